#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <functional>
#include <stdexcept>

#include "platform/core/Exception.h"
#include "platform/core/FatalSignals.h"
#include "platform/core/SystemBytes.h"
#include "platform/core/WholeFile.h"
#include "support/ByteNamedFolder.h"
#include "support/CurrentFolder.h"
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
         "o arquivo passou do tamanho permitido"},
        // A writer that gives up because the file refused its bytes: the file's reason is told, not
        // the writer's own words.
        {"a writer stopped by a full disk", target,
         [](QIODevice& d) -> bool {
             FullDisk full;
             writesContent(d);
             throw Exception(QStringLiteral("Não foi possível gravar o PDF"));
         },
         "o arquivo passou do tamanho permitido"},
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

// A target that is not a regular file, one the run reads, or one whose mode lets no one write it is
// refused before anything is written, whoever runs the test: the checks look at the file's type,
// identity and mode bits, which root's rights do not bypass.
TEST(WholeFile, RefusesTargetsThatMustNotBeReplaced) {
    QTemporaryDir dir;
    const auto name = [&](const char* file) { return dir.filePath(QString::fromLatin1(file)); };
    const auto path = [&](const char* file) { return QFile::encodeName(name(file)); };
    ASSERT_TRUE(writeFile(name("protegido.pdf"), "kept"));
    ASSERT_EQ(::chmod(path("protegido.pdf").constData(), 0444), 0);
    ASSERT_EQ(::mkfifo(path("fila").constData(), 0666), 0);
    ASSERT_EQ(::symlink(path("fila").constData(), path("ligacao-fila").constData()), 0);
    ASSERT_TRUE(writeFile(name("titulos.json"), "input"));
    ASSERT_EQ(::symlink(path("titulos.json").constData(), path("ligacao.json").constData()), 0);
    ASSERT_EQ(::link(path("titulos.json").constData(), path("outro-nome.json").constData()), 0);
    const RunInputs inputs({name("titulos.json"), name("ainda-nao-existe.json")});
    const struct {
        const char* target;
        const char* reason;
    } cases[] = {
        {"protegido.pdf", "somente leitura"},
        {"fila", "não é um arquivo comum"},
        {"ligacao-fila", "não é um arquivo comum"},
        {"titulos.json", "é um dos arquivos que esta execução lê"},
        {"ligacao.json", "é um dos arquivos que esta execução lê"},
        {"outro-nome.json", "é um dos arquivos que esta execução lê"},
    };
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const auto& c : cases) {
        try {
            writeWholeFile(name(c.target), writesContent);
            ADD_FAILURE() << "written: " << c.target;
        } catch (const FileWriteError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.reason)))
                << c.target << ": " << error.what();
        }
    }
    EXPECT_EQ(readFile(name("protegido.pdf")), "kept");
    EXPECT_EQ(readFile(name("titulos.json")), "input");
    struct stat fifo {};
    ASSERT_EQ(::stat(path("fila").constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        before);
    EXPECT_NO_THROW(writeWholeFile(name("ainda-nao-existe.json"), writesContent))
        << "a name that was no file when the run started names no input";
}

TEST(WholeFile, AnInputIsFreeOnceTheRunThatReadsItEnds) {
    QTemporaryDir dir;
    const QString input = dir.filePath("entrada.json");
    ASSERT_TRUE(writeFile(input, "input"));
    {
        const RunInputs first({input});
        const RunInputs second({input});
        EXPECT_THROW(writeWholeFile(input, writesContent), FileWriteError);
    }
    writeWholeFile(input, [](QIODevice& d) { return d.write("novo") == 4; });
    EXPECT_EQ(readFile(input), "novo");
}

// A folder's permissions bind every user but root.
TEST(WholeFile, AFolderThatTakesNoNewFileIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root creates files in any folder";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("fechada"));
    const QString folder = dir.filePath("fechada");
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    try {
        writeWholeFile(folder + "/novo.pdf", writesContent);
        ADD_FAILURE() << "written";
    } catch (const FileWriteError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("permissão negada"))) << error.what();
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// A writer killed between its draft and the commit leaves the draft; the next run writing into that
// folder removes it, and its drafts of other targets, and leaves the drafts of writers still running
// and the files that only look like drafts alone.
TEST(WholeFile, AWriteRemovesTheDraftsThatAKilledWriterLeft) {
    QTemporaryDir dir;
    const QString target = dir.filePath("relatorio.pdf");
    ASSERT_TRUE(writeFile(target, "earlier"));
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        FileDraft draft(target);
        draft.write(writesContent);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QDir folder(dir.path());
    const QStringList left = folder.entryList({".relatorio.pdf.*.partial"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1) << "the killed writer's draft";
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".relatorio.pdf.%1.").arg(killed)))
        << left[0].toStdString();

    const QString running = QStringLiteral(".relatorio.pdf.%1.abcdefgh.partial").arg(::getppid());
    const QString runningJournal = running + QStringLiteral("-wal");
    const QString otherTarget = QStringLiteral(".outro.pdf.%1.abcdefgh.partial").arg(killed);
    const QString notADraft = QStringLiteral(".relatorio.pdf.notes");
    const QString noWritersTag = QStringLiteral(".relatorio.pdf.%1.partial").arg(killed);
    const QString signedNumber = QStringLiteral(".relatorio.pdf.+%1.abcdefgh.partial").arg(killed);
    // A writer whose process this one cannot see (another container, another machine on the share)
    // still holds its draft's lock.
    const QString heldElsewhere = QStringLiteral(".outro.pdf.%1.zzzzzzzz.partial").arg(killed);
    // A set's drafts share their writer's number and tag; the first holds the lock for them all.
    const QString setHeldElsewhere = QStringLiteral(".p-1.png.%1.conjunto.partial").arg(killed);
    const QString setMember = QStringLiteral(".p-2.png.%1.conjunto.partial").arg(killed);
    for (const QString& name : {running, runningJournal, otherTarget, notADraft, noWritersTag, signedNumber,
                                heldElsewhere, setHeldElsewhere, setMember})
        ASSERT_TRUE(writeFile(folder.filePath(name), "x"));
    QFile held(folder.filePath(heldElsewhere));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    QFile setHeld(folder.filePath(setHeldElsewhere));
    ASSERT_TRUE(setHeld.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(setHeld.handle(), LOCK_EX | LOCK_NB), 0);
    // A database built in a draft leaves its journal beside it when its builder is killed.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        ASSERT_TRUE(writeFile(folder.filePath(left[0] + QString::fromLatin1(journal)), "x"));

    writeWholeFile(target, [](QIODevice& d) { return d.write("novo") == 4; });
    EXPECT_EQ(readFile(target), "novo");
    QStringList expected{"relatorio.pdf", running,       runningJournal,   notADraft, noWritersTag,
                         signedNumber,    heldElsewhere, setHeldElsewhere, setMember};
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// Two programs making one missing file at once: the first draft put in place stays, the second is
// told so and its draft goes, whatever the second one holds.
TEST(WholeFile, ADraftPutInPlaceOnlyWhileTheNameIsFreeNeverReplacesAFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath("zeldu.db");
    {
        FileDraft first(target);
        FileDraft second(target);
        first.write([](QIODevice& d) { return d.write("first") == 5; });
        second.write([](QIODevice& d) { return d.write("second") == 6; });
        EXPECT_TRUE(first.commitIfAbsent());
        EXPECT_FALSE(second.commitIfAbsent());
        EXPECT_EQ(readFile(target), "first");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"zeldu.db"});
}

TEST(WholeFile, ReadingAFileThatCannotBeReadNamesItAndWhyInPortuguese) {
    QTemporaryDir dir;
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.filePath("falta.json"), "arquivo ou pasta inexistente"},
        {dir.path(), "é uma pasta"},
    };
    for (const auto& c : cases) {
        for (const auto& read : {std::function<void()>([&] { readWholeFile(c.path); }),
                                 std::function<void()>([&] { checkReadableFile(c.path); })}) {
            try {
                read();
                ADD_FAILURE() << "read: " << c.path.toStdString();
            } catch (const FileReadError& error) {
                EXPECT_EQ(error.Message(), QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                               .arg(c.path, QString::fromUtf8(c.reason)));
            }
        }
    }
    const QString file = dir.filePath("titulos.json");
    ASSERT_TRUE(writeFile(file, QByteArray(100 * 1024, 'y')));
    EXPECT_EQ(readWholeFile(file), QByteArray(100 * 1024, 'y'));
}

// The names of files a user gave, whatever their bytes: written, replaced, read and swept under those
// bytes, never under the UTF-8 Qt would make of them.
TEST(WholeFile, NamesThatAreNotUtf8AreTheFilesOfThoseBytes) {
    const ByteNamedFolder dir;
    const auto name = [&](const QByteArray& file) { return fromSystemBytes(dir.file(file)); };
    // The name Qt would make of "\xe9.pdf".
    ASSERT_TRUE(writeFile(QFile::decodeName(dir.file("\xef\xbf\xbd.pdf")), "another file"));

    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        FileDraft draft(name("\xe9.pdf"));
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_EQ(dir.names().size(), 2) << "the killed writer's draft";

    writeWholeFile(name("\xe9.pdf"), [](QIODevice& d) { return d.write("primeiro") == 8; });
    writeWholeFile(name("\xe9.pdf"), [](QIODevice& d) { return d.write("segundo") == 7; });
    EXPECT_EQ(readWholeFile(name("\xe9.pdf")), "segundo");
    EXPECT_EQ(readFile(QFile::decodeName(dir.file("\xef\xbf\xbd.pdf"))), "another file");
    EXPECT_EQ(dir.names(), (QByteArrayList{"\xe9.pdf", "\xef\xbf\xbd.pdf"})) << "the draft is swept";
    {
        const RunInputs inputs({name("\xe9.pdf")});
        EXPECT_THROW(writeWholeFile(name("\xe9.pdf"), writesContent), FileWriteError);
    }
    try {
        readWholeFile(name("falta\xe9.json"));
        ADD_FAILURE() << "read";
    } catch (const FileReadError& error) {
        EXPECT_TRUE(toSystemBytes(error.Message()).contains(dir.file("falta\xe9.json: ")));
    }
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

// "lnk/../x.pdf" is where the system puts it, beside the folder the link points to: the draft goes
// there too, and the file of that name in the current folder stays as it is.
TEST(WholeFile, ATargetBehindALinkIsWrittenWhereTheSystemPutsIt) {
    const ByteNamedFolder dir;
    ASSERT_EQ(::mkdir(dir.file("far").constData(), 0777), 0);
    ASSERT_EQ(::mkdir(dir.file("far/deep").constData(), 0777), 0);
    ASSERT_EQ(::symlink("far/deep", dir.file("lnk").constData()), 0);
    ASSERT_TRUE(dir.put("x.pdf", "kept here"));
    const CurrentFolder inside(dir.path());
    ASSERT_TRUE(inside.entered());
    writeWholeFile(QStringLiteral("lnk/../x.pdf"), QByteArray("through the link"));
    EXPECT_EQ(dir.read("far/x.pdf"), "through the link");
    EXPECT_EQ(dir.read("x.pdf"), "kept here");
    EXPECT_EQ(dir.names("far"), (QByteArrayList{"deep", "x.pdf"}));
    EXPECT_EQ(dir.names(), (QByteArrayList{"far", "lnk", "x.pdf"}));
}

// A folder that does not exist is named from the root, as the person would type it, and as reached
// through the link when a link leads there.
TEST(WholeFile, AMissingFolderIsNamedAsAPersonWouldTypeIt) {
    const ByteNamedFolder dir;
    ASSERT_EQ(::mkdir(dir.file("sub").constData(), 0777), 0);
    ASSERT_EQ(::symlink("falta/x.pdf", dir.file("perdido.pdf").constData()), 0);
    ASSERT_EQ(::symlink("falta/x.pdf", dir.file("sub/perdido.pdf").constData()), 0);
    ASSERT_EQ(::symlink("./falta/x.pdf", dir.file("pontos.pdf").constData()), 0);
    const CurrentFolder inside(dir.path());
    ASSERT_TRUE(inside.entered());
    const QString here = fromSystemBytes(dir.path());
    const struct {
        const char* target;
        QString reason;
    } cases[] = {
        {"falta/x.pdf", QStringLiteral("a pasta %1/falta não existe").arg(here)},
        {"./falta/x.pdf", QStringLiteral("a pasta %1/falta não existe").arg(here)},
        {"perdido.pdf", QStringLiteral("a pasta %1/falta, para onde aponta o link, não existe").arg(here)},
        {"./perdido.pdf", QStringLiteral("a pasta %1/falta, para onde aponta o link, não existe").arg(here)},
        {"pontos.pdf", QStringLiteral("a pasta %1/falta, para onde aponta o link, não existe").arg(here)},
        {"sub/perdido.pdf",
         QStringLiteral("a pasta %1/sub/falta, para onde aponta o link, não existe").arg(here)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        try {
            writeWholeFile(QString::fromUtf8(c.target), QByteArray("x"));
            ADD_FAILURE() << "written";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(c.target, c.reason));
        }
    }
}

// A link given as the output is written through, as a shell's ">" writes: the file at the end of its
// links gets the content (made when the link names no file yet, in a folder that exists), and the link
// stays as it was.
TEST(WholeFile, ALinkIsWrittenThroughAndStaysALink) {
    const ByteNamedFolder dir;
    ASSERT_EQ(::mkdir(dir.file("c").constData(), 0777), 0);
    ASSERT_TRUE(dir.put("c/real.pdf", "old"));
    ASSERT_EQ(::chmod(dir.file("c/real.pdf").constData(), 0640), 0);
    const struct {
        const char* link;
        QByteArray to;        // the link's text
        const char* written;  // where the content lands; empty: the write is refused
        const char* reason = "";
    } cases[] = {
        {"out.pdf", "c/real.pdf", "c/real.pdf"},
        {"de-longe.pdf", dir.file("c/real.pdf"), "c/real.pdf"},
        {"cadeia.pdf", "out.pdf", "c/real.pdf"},
        {"novo.pdf", "c/ainda-nao.pdf", "c/ainda-nao.pdf"},
        {"c/vizinho.pdf", "irmao.pdf", "c/irmao.pdf"},
        {"perdido.pdf", "falta/x.pdf", "", "a pasta"},
        {"roda.pdf", "roda.pdf", "", "ligações simbólicas demais no caminho"},
    };
    for (const auto& c : cases)
        ASSERT_EQ(::symlink(c.to.constData(), dir.file(c.link).constData()), 0) << c.link;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const QString target = fromSystemBytes(dir.file(c.link));
        const QByteArray content = QByteArray("through ") + c.link;
        if (!*c.written) {
            try {
                writeWholeFile(target, content);
                ADD_FAILURE() << "written";
            } catch (const FileWriteError& error) {
                EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.reason))) << error.what();
            }
        } else {
            writeWholeFile(target, content);
            EXPECT_EQ(dir.read(c.written), content);
        }
        struct stat link {};
        ASSERT_EQ(::lstat(dir.file(c.link).constData(), &link), 0);
        EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link stays a link";
    }
    struct stat real {};
    ASSERT_EQ(::stat(dir.file("c/real.pdf").constData(), &real), 0);
    EXPECT_EQ(real.st_mode & 0777, 0640u) << "the file at the end keeps its permissions";
    EXPECT_EQ(dir.names("c"), (QByteArrayList{"ainda-nao.pdf", "irmao.pdf", "real.pdf", "vizinho.pdf"}));
    EXPECT_EQ(dir.names(), (QByteArrayList{"c", "cadeia.pdf", "de-longe.pdf", "novo.pdf", "out.pdf",
                                           "perdido.pdf", "roda.pdf"}))
        << "no draft is left";
}

TEST(WholeFile, ASetOfFilesReplacesItsTargetsAllOrNone) {
    QTemporaryDir dir;
    const QStringList targets{dir.filePath("p-1.png"), dir.filePath("p-2.png"), dir.filePath("p-3.png")};
    ASSERT_TRUE(writeFile(targets[0], "old 1"));
    ASSERT_TRUE(writeFile(targets[1], "old 2"));
    {
        DraftSet set;
        for (const QString& target : targets)
            set.add(target).write(QByteArray("new ") + target.right(5).toLatin1());
        // A folder takes the first page's name meanwhile. Its draft, the one that keeps the set's lock,
        // is put in place last: the two before it were already, and go back.
        ASSERT_TRUE(QFile::remove(targets[0]));
        ASSERT_TRUE(QDir(dir.path()).mkdir("p-1.png"));
        try {
            set.commit();
            ADD_FAILURE() << "committed";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Não foi possível gravar o arquivo %1: é uma pasta").arg(targets[0]));
        }
    }
    EXPECT_TRUE(QFileInfo(targets[0]).isDir());
    EXPECT_EQ(readFile(targets[1]), "old 2");
    EXPECT_FALSE(QFile::exists(targets[2]));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"p-1.png", "p-2.png"}));

    ASSERT_TRUE(QDir(dir.path()).rmdir("p-1.png"));
    {
        DraftSet set;
        for (const QString& target : targets)
            set.add(target).write(QByteArray("new ") + target.right(5).toLatin1());
        set.commit();
    }
    for (const QString& target : targets) EXPECT_EQ(readFile(target), "new " + target.right(5).toLatin1());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"p-1.png", "p-2.png", "p-3.png"}));
}

QStringList everyName(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A set removes, as it puts its drafts in place, the names it was given: a link goes itself, and the
// file it reaches stays, in the folder or out of it; a name of no file, a file one of the drafts
// replaces and a file gone meanwhile are left alone. When a draft cannot be put in place, every name
// to remove is back as it was.
TEST(WholeFile, ASetRemovesTheFilesItIsGivenAllOrNone) {
    QTemporaryDir dir;
    const auto name = [&](const char* file) { return dir.filePath(QString::fromLatin1(file)); };
    ASSERT_TRUE(QDir(dir.path()).mkdir("c"));
    for (const char* file : {"p-1.png", "p-3.png", "p-4.png", "p-5.png", "c/real.png"})
        ASSERT_TRUE(writeFile(name(file), QByteArray("old ") + file));
    ASSERT_EQ(::symlink("c/real.png", QFile::encodeName(name("p-6.png")).constData()), 0);
    ASSERT_EQ(::symlink("p-1.png", QFile::encodeName(name("p-9.png")).constData()), 0);
    ASSERT_EQ(::symlink("gone.png", QFile::encodeName(name("p-7.png")).constData()), 0);
    const auto removingSet = [&](DraftSet& set) {
        for (const char* target : {"p-1.png", "p-2.png"})
            set.add(name(target)).write(QByteArray("new ") + target);
        for (const char* old : {"p-3.png", "p-4.png", "p-5.png", "p-6.png", "p-7.png", "p-8.png", "p-9.png"})
            set.removeOnCommit(name(old));
    };
    const QStringList before = everyName(dir.path());
    {
        DraftSet set;
        removingSet(set);
        // The second page's draft is put in place first, then a folder that took the first page's name
        // stops the set.
        ASSERT_TRUE(QFile::remove(name("p-1.png")));
        ASSERT_TRUE(QDir(dir.path()).mkdir("p-1.png"));
        EXPECT_THROW(set.commit(), FileWriteError);
        EXPECT_EQ(set.removed(), QStringList{});
    }
    for (const char* file : {"p-3.png", "p-4.png", "p-5.png", "c/real.png"})
        EXPECT_EQ(readFile(name(file)), QByteArray("old ") + file);
    EXPECT_EQ(everyName(dir.path()), before) << "nothing is left behind";
    EXPECT_EQ(everyName(name("c")), QStringList{"real.png"});

    ASSERT_TRUE(QDir(dir.path()).rmdir("p-1.png"));
    ASSERT_TRUE(writeFile(name("p-1.png"), "old p-1.png"));
    DraftSet set;
    removingSet(set);
    ASSERT_TRUE(QFile::remove(name("p-5.png")));
    set.commit();
    EXPECT_EQ(set.removed(), (QStringList{name("p-3.png"), name("p-4.png"), name("p-6.png"), name("p-7.png"),
                                          name("p-9.png")}));
    EXPECT_EQ(readFile(name("p-1.png")), "new p-1.png");
    EXPECT_EQ(readFile(name("p-2.png")), "new p-2.png");
    EXPECT_EQ(everyName(dir.path()), (QStringList{"c", "p-1.png", "p-2.png"}));
    EXPECT_EQ(readFile(name("c/real.png")), "old c/real.png") << "the file at the end of a link stays";
}

// A link on a draft's way to its file stays though it is given to remove: removing it would leave the
// target's name pointing at nothing, and the new file out of its reach.
TEST(WholeFile, ASetKeepsTheLinksOnItsTargetsWay) {
    QTemporaryDir dir;
    const auto name = [&](const char* file) { return dir.filePath(QString::fromLatin1(file)); };
    ASSERT_TRUE(writeFile(name("real.png"), "old"));
    ASSERT_EQ(::symlink("real.png", QFile::encodeName(name("p-1.png")).constData()), 0);
    ASSERT_EQ(::symlink("p-1.png", QFile::encodeName(name("p.png")).constData()), 0);
    ASSERT_TRUE(writeFile(name("p-2.png"), "stale"));
    DraftSet set;
    set.add(name("p.png")).write("new");
    for (const char* old : {"p-1.png", "p-2.png"}) set.removeOnCommit(name(old));
    set.commit();
    EXPECT_EQ(set.removed(), QStringList{name("p-2.png")});
    EXPECT_EQ(readFile(name("p.png")), "new");
    EXPECT_TRUE(QFileInfo(name("p-1.png")).isSymLink());
}

// A file the set would remove is checked as a target is: one the run reads, or one made read-only,
// is refused when it is given, whoever runs the test; so is a name that is neither a file nor a link.
// A link to a file the run reads goes, and the file stays.
TEST(WholeFile, ASetRefusesToRemoveAnInputOrAReadOnlyFile) {
    QTemporaryDir dir;
    const QString input = dir.filePath("titulos.json");
    const QString readOnly = dir.filePath("p-2.png");
    ASSERT_TRUE(writeFile(input, "input"));
    ASSERT_TRUE(writeFile(readOnly, "kept"));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    ASSERT_EQ(::symlink("titulos.json", QFile::encodeName(dir.filePath("p-3.png")).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("p-4.png"));
    const RunInputs inputs({input});
    const struct {
        QString removed;
        const char* reason;
    } cases[] = {
        {readOnly, "o arquivo é somente leitura"},
        {input, "é um dos arquivos que esta execução lê"},
        {dir.filePath("p-4.png"), "não é um arquivo nem um link"},
    };
    for (const auto& c : cases) {
        DraftSet set;
        try {
            set.removeOnCommit(c.removed);
            ADD_FAILURE() << "taken: " << c.removed.toStdString();
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Não foi possível remover o arquivo %1: %2").arg(c.removed, c.reason));
        }
    }
    DraftSet set;
    set.removeOnCommit(dir.filePath("p-3.png"));
    set.commit();
    EXPECT_FALSE(QFileInfo(dir.filePath("p-3.png")).isSymLink());
    EXPECT_EQ(readFile(input), "input");
    EXPECT_EQ(readFile(readOnly), "kept");
}

// "p-1.png" to "p-N.png" in the folder, as one set that removes the files named `removed`.
void writePages(const QTemporaryDir& dir, int pages, const QStringList& removed = {}) {
    DraftSet set;
    for (const QString& file : removed) set.removeOnCommit(file);
    for (int i = 1; i <= pages; ++i)
        set.add(dir.filePath(QStringLiteral("p-%1.png").arg(i))).write(QByteArray::number(i));
    set.commit();
}

// A signal that would end the run while a set is being put in place waits until every file is: the
// writer is killed once the first file landed, and then finds every file there, or (killed before)
// none, and no draft.
TEST(WholeFile, ASignalWhileASetIsPutInPlaceLeavesEveryFileOrNone) {
    QTemporaryDir dir;
    constexpr int kFiles = 3000;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        removeDraftsOnFatalSignals();
        writePages(dir, kFiles);
        ::_exit(0);
    }
    const QDir folder(dir.path());
    int status = 0;
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        if (!folder.entryList(QDir::Files).isEmpty()) {
            ::kill(writer, SIGTERM);
            ASSERT_EQ(::waitpid(writer, &status, 0), writer);
            break;
        }
    }
    const qsizetype landed = folder.entryList(QDir::Files).size();
    EXPECT_TRUE(landed == 0 || landed == kFiles) << landed << " of " << kFiles;
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), landed) << "no draft is left";
}

// The same for a set that also removes files: killed once the first file was removed, the writer
// leaves its pages and none of the files to remove, or (killed before) every file to remove and no
// page, and nothing hidden.
TEST(WholeFile, ASignalWhileASetRemovesFilesLeavesTheNewSetOrTheOld) {
    QTemporaryDir dir;
    constexpr int kFiles = 2000;
    QStringList old;
    for (int i = 1; i <= kFiles; ++i) {
        old << dir.filePath(QStringLiteral("q-%1.png").arg(i));
        ASSERT_TRUE(writeFile(old.back(), "old"));
    }
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        removeDraftsOnFatalSignals();
        writePages(dir, kFiles, old);
        ::_exit(0);
    }
    const QDir folder(dir.path());
    int status = 0;
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        if (folder.entryList(QDir::Files).size() != kFiles) {
            ::kill(writer, SIGTERM);
            ASSERT_EQ(::waitpid(writer, &status, 0), writer);
            break;
        }
    }
    const qsizetype pages = folder.entryList({"p-*"}, QDir::Files).size();
    const qsizetype kept = folder.entryList({"q-*"}, QDir::Files).size();
    EXPECT_TRUE((pages == 0 && kept == kFiles) || (pages == kFiles && kept == 0))
        << pages << " pages, " << kept << " old files";
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), pages + kept) << "nothing hidden is left";
}

// The drafts of a set keep no descriptor open each: a set of many more files than a process may open
// at once is written and put in place.
TEST(WholeFile, ASetOfMoreFilesThanAProcessMayOpenIsWritten) {
    QTemporaryDir dir;
    constexpr int kFiles = 500;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        rlimit few{};
        ::getrlimit(RLIMIT_NOFILE, &few);
        few.rlim_cur = 64;
        ::setrlimit(RLIMIT_NOFILE, &few);
        try {
            writePages(dir, kFiles);
        } catch (const FileWriteError&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kFiles);
}

// A name as long as the folder takes leaves no room for the draft's additions: the draft keeps the
// name's start, cut where a character begins, and a digest of the whole, so it fits, stays apart from
// the drafts of names that differ only at their end, and is swept like any other draft.
TEST(WholeFile, ANameAsLongAsTheFolderTakesIsWritten) {
    const ByteNamedFolder dir;
    QByteArray accents;
    for (int i = 0; i < 127; ++i) accents += "\xc3\xa9";
    const struct {
        const char* name;
        QByteArrayList files;  // written as one set
    } cases[] = {
        {"255 letters", {QByteArray(255, 'a')}},
        {"255 bytes of two-byte letters", {accents + 'p'}},
        {"pages differing at their end", {QByteArray(249, 'b') + "-1.png", QByteArray(249, 'b') + "-2.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DraftSet set;
        for (const QByteArray& file : c.files) {
            FileDraft& draft = set.add(fromSystemBytes(dir.file(file)));
            const QByteArray draftName = toSystemBytes(draft.path()).mid(dir.path().size() + 1);
            EXPECT_LE(draftName.size(), 255 - 8) << "room for a journal's suffix";
            EXPECT_TRUE(draftName.startsWith('.' + file.left(100)));
            EXPECT_EQ(fromSystemBytes(draftName), QString::fromUtf8(draftName)) << "whole characters";
            draft.write(file.right(6));
        }
        set.commit();
        for (const QByteArray& file : c.files) EXPECT_EQ(dir.read(file), file.right(6));
        QByteArrayList expected = c.files;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dir.names(), expected);
        for (const QByteArray& file : c.files) ::unlink(dir.file(file).constData());
    }

    // A folder is swept at the run's first draft there.
    ASSERT_EQ(::mkdir(dir.file("killed").constData(), 0777), 0);
    const QString longName = fromSystemBytes(dir.file("killed/" + QByteArray(255, 'c')));
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        FileDraft draft(longName);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_EQ(dir.names("killed").size(), 1) << "the killed writer's draft";
    writeWholeFile(longName, QByteArray("whole"));
    EXPECT_EQ(dir.names("killed"), QByteArrayList{QByteArray(255, 'c')}) << "the draft is swept";
}

}  // namespace
