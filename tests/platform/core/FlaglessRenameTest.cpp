// Files written on a file system whose rename takes no flags (NFS, 9p, a FUSE mount such as sshfs), on
// a kernel without renameat2, or under a seccomp filter that refuses it. This program answers renameat2
// itself, as those systems answer it: the library's calls reach this definition before the C
// library's, and a rename without flags goes to the system as it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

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

}  // namespace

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

QStringList everyName(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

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

}  // namespace
