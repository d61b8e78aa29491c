// Names and messages keep the system's bytes through text and back, whatever the bytes are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <climits>
#include <cstdlib>

#include "platform/core/SystemBytes.h"
#include "platform/core/SystemFiles.h"
#include "support/ByteNamedFolder.h"
#include "support/CurrentFolder.h"

using namespace zeldu;

namespace {

TEST(SystemBytes, EveryByteStringComesBackAsItWas) {
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype characters;  // of the text
    } cases[] = {
        {"empty", "", 0},
        {"ASCII", "boletos.pdf", 11},
        {"UTF-8 accents", "relat\xc3\xb3rio.pdf", 13},
        {"a Latin-1 byte", "\xe9.pdf", 5},
        {"Latin-1 in a name", "t\xe9.json", 7},
        {"a byte-order mark is a character", "\xef\xbb\xbfnome", 5},
        {"an encoded surrogate is three bytes", "\xed\xb3\xa9", 3},
        {"an overlong slash",
         "a\xc0\xaf"
         "b",
         4},
        {"past U+10FFFF", "\xf4\x90\x80\x80", 4},
        {"a sequence cut short", "a\xe2\x82", 3},
        {"an emoji", "\xf0\x9f\x98\x80.png", 6},
        {"bytes that start nothing", "\xff\xfe\x80", 3},
        {"U+FFFD itself", "\xef\xbf\xbd.pdf", 5},
    };
    for (const auto& c : cases) {
        const QString text = fromSystemBytes(c.bytes);
        EXPECT_EQ(text.size(), c.characters) << c.name;
        EXPECT_EQ(toSystemBytes(text), c.bytes) << c.name;
    }
    EXPECT_EQ(fromSystemBytes("relat\xc3\xb3rio"), QStringLiteral("relatório"));
    EXPECT_NE(fromSystemBytes("\xe9.pdf"), fromSystemBytes("\xef\xbf\xbd.pdf"))
        << "a byte that is not UTF-8 is not the replacement character";
    EXPECT_EQ(toSystemBytes(QString(QChar(0xD800))), "\xef\xbf\xbd") << "a surrogate no name makes";
}

TEST(SystemBytes, TheCommandLineIsReadWithoutTheProgramName) {
    const char* argv[] = {"slips", "--out", "\xe9.pdf"};
    const QStringList arguments = argumentsFromSystem(3, argv);
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(toSystemBytes(arguments[1]), "\xe9.pdf");
}

// Asked by the name's bytes, the system answers about that file, not about the one named in UTF-8.
TEST(SystemFiles, NamesAreAskedAboutByTheirOwnBytes) {
    const ByteNamedFolder dir;
    ASSERT_EQ(::mkdir(dir.file("\xef\xbf\xbd").constData(), 0777), 0) << "the name Qt would make";
    const QString latin1 = fromSystemBytes(dir.file("\xe9"));
    EXPECT_FALSE(pathExists(latin1));
    EXPECT_FALSE(isFolder(latin1));
    ASSERT_EQ(::mkdir(dir.file("\xe9").constData(), 0777), 0);
    EXPECT_TRUE(pathExists(latin1));
    EXPECT_TRUE(isFolder(latin1));

    QStringList names = namesInFolder(fromSystemBytes(dir.file(""))).value_or(QStringList());
    names.sort();
    EXPECT_EQ(names, (QStringList{latin1.mid(latin1.lastIndexOf(u'/') + 1), QStringLiteral("\ufffd")}));
    // A folder that cannot be read is told apart from an empty one: none of its names can be trusted.
    EXPECT_EQ(namesInFolder(latin1 + QStringLiteral("/nada")), std::nullopt);

    QFile file;
    EXPECT_FALSE(openForReading(file, latin1 + QStringLiteral("/nada")));
    QString absolute;
    QString folderOfFile;
    {
        const CurrentFolder inside(dir.file("\xe9"));
        ASSERT_TRUE(inside.entered());
        absolute = absolutePath(QStringLiteral("y.pdf"));
        folderOfFile = absolutePath(QStringLiteral("out/"));
    }
    EXPECT_EQ(toSystemBytes(absolute), dir.file("\xe9/y.pdf")) << "the current folder by its bytes";
    EXPECT_EQ(toSystemBytes(folderOfFile), dir.file("\xe9/out/")) << "a final slash names a folder";
}

// "lnk/.." is the folder above the one the link points to, as the system goes there: a name is never
// resolved by its text, and a folder that does not exist is left as it was written.
TEST(SystemFiles, NamesAreResolvedAsTheSystemResolvesThem) {
    const ByteNamedFolder dir;
    char* real = ::realpath(dir.path().constData(), nullptr);
    ASSERT_TRUE(real);
    const QByteArray root(real);
    std::free(real);
    ASSERT_EQ(::mkdir(dir.file("far").constData(), 0777), 0);
    ASSERT_EQ(::mkdir(dir.file("far/deep").constData(), 0777), 0);
    ASSERT_EQ(::symlink("far/deep", dir.file("lnk").constData()), 0);
    const CurrentFolder inside(dir.path());
    ASSERT_TRUE(inside.entered());
    const struct {
        const char* path;
        QByteArray absolute;
        QByteArray folder;  // absoluteFolderOf
    } cases[] = {
        {"lnk/../x.pdf", root + "/far/x.pdf", root + "/far"},
        {"lnk/x.pdf", root + "/far/deep/x.pdf", root + "/far/deep"},
        {"lnk/..", root + "/far", root + "/far/deep"},
        {"x.pdf", root + "/x.pdf", root},
        {"falta/../x.pdf", root + "/falta/../x.pdf", root + "/falta/.."},
    };
    for (const auto& c : cases) {
        const QString path = fromSystemBytes(c.path);
        EXPECT_EQ(toSystemBytes(absolutePath(path)), c.absolute) << c.path;
        EXPECT_EQ(toSystemBytes(absoluteFolderOf(path)), c.folder) << c.path;
    }
}

}  // namespace
