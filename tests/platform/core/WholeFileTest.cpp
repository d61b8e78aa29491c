#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

#include "platform/core/WholeFile.h"
#include "support/Files.h"
#include "support/FullDisk.h"

using namespace zeldu;

namespace {

// More than the draft holds back before it writes, so the bytes reach the file at once.
bool writesContent(QIODevice& device) { return device.write(QByteArray(200 * 1024, 'x')) == 200 * 1024; }

TEST(WholeFile, WritesANewFileAndReplacesAnExistingOneKeepingItsPermissions) {
    QTemporaryDir dir;
    const QString target = dir.filePath("novo.txt");
    writeWholeFile(target, [](QIODevice& d) { return d.write("primeiro") == 8; });
    EXPECT_EQ(readFile(target), "primeiro");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat created {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &created), 0);
    EXPECT_EQ(created.st_mode & 0777, 0666 & ~mask) << "a new file gets the usual permissions";

    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    writeWholeFile(target, [](QIODevice& d) { return d.write("segundo") == 7; });
    EXPECT_EQ(readFile(target), "segundo");
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"novo.txt"});
}

// Whatever fails, the earlier file survives byte for byte and no draft is left behind.
TEST(WholeFile, AFailedWriteIsAnErrorAndLeavesTheEarlierFileAlone) {
    QTemporaryDir dir;
    const QString target = dir.filePath("anterior.pdf");
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta"));
    const struct {
        const char* name;
        QString target;
        std::function<bool(QIODevice&)> write;
        const char* reason;
    } cases[] = {
        {"content not produced", target, [](QIODevice&) { return false; }, "não pôde ser gerado"},
        {"full disk", target,
         [](QIODevice& d) {
             FullDisk full;
             return writesContent(d);
         },
         "File too large"},
        {"a folder of that name", dir.filePath("pasta"), writesContent, "é uma pasta"},
        {"a missing folder", dir.filePath("falta/x.pdf"), writesContent, "não existe"},
        {"a device", QStringLiteral("/dev/null"), writesContent, "não é um arquivo comum"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(target, "earlier report"));
        try {
            writeWholeFile(c.target, c.write);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileWriteError& error) {
            EXPECT_TRUE(error.Message().contains(c.target)) << c.name;
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.reason)))
                << c.name << ": " << error.what();
        }
        EXPECT_EQ(readFile(target), "earlier report") << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"anterior.pdf"})
            << c.name;
    }
}

// Permissions bind every user but root, who cannot run this test.
TEST(WholeFile, AReadOnlyFileOrFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes regardless of permissions";
    QTemporaryDir dir;
    const QString file = dir.filePath("protegido.pdf");
    ASSERT_TRUE(QDir(dir.path()).mkdir("fechada"));
    const QString folder = dir.filePath("fechada");
    ASSERT_TRUE(writeFile(file, "kept"));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const struct {
        QString target;
        const char* reason;
    } cases[] = {{file, "somente leitura"}, {folder + "/novo.pdf", "Permission denied"}};
    for (const auto& c : cases) {
        try {
            writeWholeFile(c.target, writesContent);
            ADD_FAILURE() << "written: " << c.target.toStdString();
        } catch (const FileWriteError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.reason))) << error.what();
        }
    }
    EXPECT_EQ(readFile(file), "kept");
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(WholeFile, AWriterThatThrowsOrADraftNeverCommittedLeavesNothing) {
    QTemporaryDir dir;
    const QString target = dir.filePath("a.txt");
    ASSERT_TRUE(writeFile(target, "earlier"));
    EXPECT_THROW(writeWholeFile(target,
                                [](QIODevice& d) -> bool {
                                    d.write("half");
                                    throw std::runtime_error("layout failed");
                                }),
                 std::runtime_error);
    {
        FileDraft draft(target);
        draft.write(writesContent);
        EXPECT_TRUE(QFile::exists(draft.path()));
    }
    EXPECT_EQ(readFile(target), "earlier");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

}  // namespace
