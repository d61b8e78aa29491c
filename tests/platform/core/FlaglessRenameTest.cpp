// Files written on a file system whose rename takes no flags (NFS, 9p, a FUSE mount such as sshfs), on
// a kernel without renameat2, or under a seccomp filter that refuses it. This program answers renameat2
// itself, as those systems answer it: the library's calls reach this definition before the C
// library's, and a rename without flags goes to the system as it is. It answers link and rename too,
// to play a file system without hard links, another program that takes a name at the worst moment and
// a disk that fails one step.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <utility>

#include "platform/core/SystemError.h"
#include "platform/core/WholeFile.h"
#include "support/Files.h"

namespace {

enum class RenameFlags {
    Taken,         // the system's own answers
    RefusedByNfs,  // names looked up first (ENOENT, EEXIST), then any flag refused (EINVAL)
    NoSystemCall,  // ENOSYS for any flag
    Filtered,      // EPERM for any flag
};

RenameFlags renameFlags = RenameFlags::Taken;

int systemRename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

bool hardLinksRefused = false;  // EPERM, as a file system without hard links answers

// What happens, once, when the library is about to give a file the name ending in `name`.
enum class Meanwhile {
    Nothing,
    AnotherProgramWrites,  // a file of that name appears, with content of its own
    APipeAppears,
    TheDiskFails,  // the step fails with EIO
};

struct {
    Meanwhile what = Meanwhile::Nothing;
    QByteArray name;
    QStringList folderSeen;  // the folder's names at that moment
} meanwhile;

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// False, with errno, when the step is to fail.
bool beforeTaking(const char* to) {
    if (meanwhile.what == Meanwhile::Nothing || !QByteArrayView(to).endsWith(meanwhile.name)) return true;
    const Meanwhile what = std::exchange(meanwhile.what, Meanwhile::Nothing);
    meanwhile.folderSeen = namesIn(QFileInfo(QFile::decodeName(to)).path());
    switch (what) {
        case Meanwhile::AnotherProgramWrites: {
            const int fd = ::open(to, O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd >= 0) {
                (void)!::write(fd, "PRECIOSO", 8);
                ::close(fd);
            }
            return true;
        }
        case Meanwhile::APipeAppears:
            ::mkfifo(to, 0644);
            return true;
        default:
            errno = EIO;
            return false;
    }
}

}  // namespace

extern "C" int link(const char* from, const char* to) noexcept {
    if (!beforeTaking(to)) return -1;
    if (hardLinksRefused) {
        errno = EPERM;
        return -1;
    }
    return int(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (!beforeTaking(to)) return -1;
    return systemRename(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept {
    if (flags == 0 || renameFlags == RenameFlags::Taken)
        return systemRename(fromFolder, from, toFolder, to, flags);
    struct stat existing {};
    const bool exists = ::fstatat(toFolder, to, &existing, AT_SYMLINK_NOFOLLOW) == 0;
    switch (renameFlags) {
        case RenameFlags::RefusedByNfs:
            errno = (flags & RENAME_EXCHANGE) && !exists   ? ENOENT
                    : (flags & RENAME_NOREPLACE) && exists ? EEXIST
                                                           : EINVAL;
            break;
        case RenameFlags::NoSystemCall:
            errno = ENOSYS;
            break;
        default:
            errno = EPERM;
            break;
    }
    return -1;
}

namespace {

using zeldu::readFile;
using zeldu::writeFile;

// The file system's answers for the scope.
class RenameFlagsAnswered {
  public:
    explicit RenameFlagsAnswered(RenameFlags answers) { renameFlags = answers; }
    ~RenameFlagsAnswered() { renameFlags = RenameFlags::Taken; }
    RenameFlagsAnswered(const RenameFlagsAnswered&) = delete;
    RenameFlagsAnswered& operator=(const RenameFlagsAnswered&) = delete;
};

const struct {
    const char* name;
    RenameFlags answers;
} kFileSystems[] = {
    {"NFS", RenameFlags::RefusedByNfs},
    {"no renameat2", RenameFlags::NoSystemCall},
    {"seccomp", RenameFlags::Filtered},
};

QStringList everyName(const QTemporaryDir& dir) { return namesIn(dir.path()); }

TEST(FlaglessRename, ANewFileIsWrittenAndAnOldOneReplaced) {
    for (const auto& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("novo.pdf"));
        const RenameFlagsAnswered answered(fileSystem.answers);
        zeldu::writeWholeFile(target, QByteArray("primeiro"));
        EXPECT_EQ(readFile(target), "primeiro");
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        zeldu::writeWholeFile(target, QByteArray("segundo"));
        EXPECT_EQ(readFile(target), "segundo");
        EXPECT_FALSE(QFileInfo(target).permissions().testFlag(QFile::ReadOther))
            << "the file's permissions stay";
        EXPECT_EQ(everyName(dir), QStringList{"novo.pdf"}) << "no draft is left";
    }
}

// The new files of a set go back to their drafts when one of the set cannot be put in place, as they
// do where the flags are taken: no page of a set lands alone.
TEST(FlaglessRename, ASetOfNewFilesLandsWholeOrNotAtAll) {
    for (const auto& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        QTemporaryDir dir;
        const QStringList targets{dir.filePath("p-1.png"), dir.filePath("p-2.png"), dir.filePath("p-3.png")};
        const RenameFlagsAnswered answered(fileSystem.answers);
        {
            zeldu::DraftSet set;
            for (const QString& target : targets) set.add(target).write(QByteArray("page"));
            // The first page's draft keeps the set's lock and goes last: a folder takes its name
            // meanwhile, after the two others were put in place.
            ASSERT_TRUE(QDir(dir.path()).mkdir("p-1.png"));
            try {
                set.commit();
                ADD_FAILURE() << "committed";
            } catch (const zeldu::FileWriteError& error) {
                EXPECT_EQ(
                    error.Message(),
                    QStringLiteral("Não foi possível gravar o arquivo %1: é uma pasta").arg(targets[0]));
            }
        }
        EXPECT_EQ(everyName(dir), QStringList{"p-1.png"});

        ASSERT_TRUE(QDir(dir.path()).rmdir("p-1.png"));
        {
            zeldu::DraftSet set;
            for (const QString& target : targets) set.add(target).write(target.right(7).toLatin1());
            set.commit();
        }
        for (const QString& target : targets) EXPECT_EQ(readFile(target), target.right(7).toLatin1());
        EXPECT_EQ(everyName(dir), (QStringList{"p-1.png", "p-2.png", "p-3.png"}));
    }
}

QStringList pages(const QTemporaryDir& dir, int count) {
    QStringList targets;
    for (int page = 1; page <= count; ++page) targets << dir.filePath(QStringLiteral("p-%1.png").arg(page));
    return targets;
}

// Writes "nova" to each target as a set that removes the files `removed`, and commits it with `what`
// happening, once, at the step that gives a file the name ending in `name`; `before` runs just before
// the commit. The failure's message, or "committed".
QString failureOfSet(
    const QStringList& targets, Meanwhile what, const char* name, const std::function<void()>& before = [] {},
    const QStringList& removed = {}) {
    zeldu::DraftSet set;
    for (const QString& target : targets) set.add(target).write(QByteArray("nova"));
    for (const QString& file : removed) set.removeOnCommit(file);
    meanwhile = {what, name, {}};
    before();
    try {
        set.commit();
    } catch (const zeldu::FileWriteError& error) {
        return error.Message();
    }
    return QStringLiteral("committed");
}

QString cannotWrite(const QString& target, const QString& reason) {
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(target, reason);
}

// The old files of a set's targets come back when a later one of the set cannot be put in place,
// whether or not the file system exchanges two names; what the run keeps them under meanwhile is named
// as its drafts are, so a sweep removes it should the run be killed outright.
TEST(FlaglessRename, ASetReplacingFilesLandsWholeOrNotAtAll) {
    for (const auto& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        QTemporaryDir dir;
        const QStringList targets = pages(dir, 3);
        for (const QString& target : targets)
            ASSERT_TRUE(writeFile(target, "velha " + target.right(7).toLatin1()));
        const RenameFlagsAnswered answered(fileSystem.answers);
        // The first page goes last, after the two others replaced theirs.
        EXPECT_EQ(failureOfSet(targets, Meanwhile::TheDiskFails, "/p-1.png"),
                  cannotWrite(targets[0], zeldu::systemErrorText(EIO)));
        for (const QString& target : targets)
            EXPECT_EQ(readFile(target), "velha " + target.right(7).toLatin1());
        EXPECT_EQ(everyName(dir), (QStringList{"p-1.png", "p-2.png", "p-3.png"})) << "nothing is left behind";
        const QRegularExpression draftForm(
            QStringLiteral("^\\..+\\.%1\\.[a-z0-9]{8}\\.partial$").arg(::getpid()));
        for (const QString& name : meanwhile.folderSeen)
            EXPECT_TRUE(!name.startsWith(u'.') || draftForm.match(name).hasMatch()) << name.toStdString();
        EXPECT_GT(meanwhile.folderSeen.size(), 3) << "the drafts and the old files were there meanwhile";
    }
}

// The files a set removes come back when a draft cannot be put in place or one of them cannot be moved
// out of the way, and go once every draft is in place.
TEST(FlaglessRename, TheFilesASetRemovesGoOnlyWithTheWholeSet) {
    for (const auto& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        QTemporaryDir dir;
        const QStringList targets = pages(dir, 2);
        const QStringList old{dir.filePath("p-3.png"), dir.filePath("p-4.png")};
        for (const QString& file : old) ASSERT_TRUE(writeFile(file, "velha"));
        const RenameFlagsAnswered answered(fileSystem.answers);
        EXPECT_EQ(failureOfSet(
                      targets, Meanwhile::TheDiskFails, "/p-1.png", [] {}, old),
                  cannotWrite(targets[0], zeldu::systemErrorText(EIO)));
        // The first name the commit gives in the drafts' form is the first file's to remove.
        EXPECT_EQ(failureOfSet(
                      targets, Meanwhile::TheDiskFails, ".partial", [] {}, old),
                  QStringLiteral("Não foi possível remover o arquivo %1: %2")
                      .arg(old[0], zeldu::systemErrorText(EIO)));
        for (const QString& file : old) EXPECT_EQ(readFile(file), "velha");
        EXPECT_EQ(everyName(dir), (QStringList{"p-3.png", "p-4.png"})) << "nothing is left behind";
        EXPECT_EQ(failureOfSet(
                      targets, Meanwhile::Nothing, "", [] {}, old),
                  QStringLiteral("committed"));
        EXPECT_EQ(everyName(dir), (QStringList{"p-1.png", "p-2.png"}));
    }
}

// Where the file system makes no hard link either, nothing keeps a replaced file: the message says
// which files already have their new content.
TEST(FlaglessRename, WithoutHardLinksTheMessageNamesTheFilesAlreadyReplaced) {
    QTemporaryDir dir;
    const QStringList targets = pages(dir, 3);
    for (const QString& target : targets) ASSERT_TRUE(writeFile(target, QByteArray("velha")));
    const RenameFlagsAnswered answered(RenameFlags::RefusedByNfs);
    hardLinksRefused = true;
    EXPECT_EQ(
        failureOfSet(targets, Meanwhile::TheDiskFails, "/p-1.png"),
        cannotWrite(targets[0], QStringLiteral("%1 (sem links físicos neste sistema de arquivos, os arquivos "
                                               "já substituídos não puderam voltar ao que eram: %2, %3)")
                                    .arg(zeldu::systemErrorText(EIO), targets[1], targets[2])));
    hardLinksRefused = false;
    EXPECT_EQ(readFile(targets[0]), "velha");
    EXPECT_EQ(readFile(targets[1]), "nova");
    EXPECT_EQ(readFile(targets[2]), "nova");
    EXPECT_EQ(everyName(dir), (QStringList{"p-1.png", "p-2.png", "p-3.png"}));
}

// A file another program gives a target's name while the set is put in place is treated as one that
// was there: never lost when the set fails, and a pipe is never replaced.
TEST(FlaglessRename, ANameTakenMeanwhileIsNeverLost) {
    for (const auto& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        QTemporaryDir dir;
        const QStringList targets = pages(dir, 3);
        const RenameFlagsAnswered answered(fileSystem.answers);
        // The first page, last in place, fails once the file made meanwhile was replaced.
        EXPECT_EQ(failureOfSet(targets, Meanwhile::AnotherProgramWrites, "/p-3.png",
                               [&] { QDir(dir.path()).mkdir("p-1.png"); }),
                  cannotWrite(targets[0], QStringLiteral("é uma pasta")));
        EXPECT_EQ(readFile(targets[2]), "PRECIOSO");
        EXPECT_EQ(everyName(dir), (QStringList{"p-1.png", "p-3.png"}));
    }
    for (const auto& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        QTemporaryDir dir;
        const QStringList targets = pages(dir, 2);
        const RenameFlagsAnswered answered(fileSystem.answers);
        EXPECT_EQ(failureOfSet(targets, Meanwhile::APipeAppears, "/p-2.png"),
                  cannotWrite(targets[1], zeldu::systemErrorText(EEXIST)));
        EXPECT_TRUE(QFileInfo(targets[1]).exists() && !QFileInfo(targets[1]).isFile()) << "the pipe stays";
        EXPECT_EQ(everyName(dir), QStringList{"p-2.png"});
    }
}

}  // namespace
