#include "platform/core/WholeFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QHash>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <mutex>
#include <utility>

#include "platform/core/FatalSignals.h"
#include "platform/core/SystemBytes.h"
#include "platform/core/SystemError.h"
#include "platform/core/SystemFiles.h"

namespace zeldu {
namespace {

QString systemReason() { return systemErrorText(errno); }

QString randomTag() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 8; ++i)
        tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return tag;
}

// Writes to a file descriptor and keeps the first failure. A QFile would do, were it not that a
// short write (the disk filled up in the middle of a block) reports success and leaves no error.
class DraftDevice : public QIODevice {
  public:
    explicit DraftDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~DraftDevice() override {
        if (fd_ >= 0) ::close(fd_);
    }

    // Writes what is pending and closes the file; false when a byte did not reach it.
    bool finish() {
        writePending();
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && error_ == 0) error_ = errno;
        return error_ == 0;
    }
    bool failed() const { return error_ != 0; }
    QString reason() const { return systemErrorText(error_); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (error_ != 0) return -1;
        pending_.append(data, size);
        if (pending_.size() >= kBlock) writePending();
        return error_ != 0 ? -1 : size;
    }

  private:
    static constexpr qsizetype kBlock = 64 * 1024;

    void writePending() {
        qsizetype done = 0;
        while (error_ == 0 && done < pending_.size()) {
            const ssize_t written = ::write(fd_, pending_.constData() + done, size_t(pending_.size() - done));
            if (written > 0)
                done += written;
            else if (written == 0)
                error_ = ENOSPC;  // nothing more goes in
            else if (errno != EINTR)
                error_ = errno;
        }
        pending_.clear();
    }

    int fd_;
    int error_ = 0;
    QByteArray pending_;
};

constexpr const char* kDraftSuffix = ".partial";
constexpr const char* kDraftJournals[] = {"-wal", "-shm", "-journal"};

// The longest suffix a database built in a draft gives the journal beside it.
qsizetype longestJournal() {
    qsizetype longest = 0;
    for (const char* journal : kDraftJournals) longest = std::max(longest, qsizetype(qstrlen(journal)));
    return longest;
}

// The longest name the folder takes.
qsizetype longestName(const QString& folder) {
    const long longest = ::pathconf(toSystemBytes(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : qsizetype(NAME_MAX);
}

constexpr qsizetype kDigestLength = 16;

// The draft's name: ".NAME.PID.TAG.partial". A target's name so long that this, with a journal after
// it, would not fit in the folder keeps its start, cut where a character begins, and then "~" and a
// digest of the whole name, so the drafts of long names differing only at their end stay apart.
QByteArray draftName(const QByteArray& targetName, const QByteArray& writer, qsizetype longest) {
    const QByteArray tail = '.' + writer + kDraftSuffix;
    const qsizetype room = longest - 1 - tail.size() - longestJournal();
    if (targetName.size() <= room) return '.' + targetName + tail;
    qsizetype kept = std::max<qsizetype>(0, room - 1 - kDigestLength);
    while (kept > 0 && (uchar(targetName[kept]) & 0xC0) == 0x80) --kept;
    const QByteArray digest =
        QCryptographicHash::hash(targetName, QCryptographicHash::Sha256).toHex().left(kDigestLength);
    return '.' + targetName.left(kept) + '~' + digest + tail;
}

// Whether the process that made a draft still runs. A process of another user counts as running
// (EPERM), and a number reused by a later process keeps the draft: only what surely has no writer goes.
bool writerAlive(qint64 pid) {
    if (pid <= 0 || pid == ::getpid()) return true;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// Whether a writer still holds the draft: a live writer keeps a lock on it whatever process numbers it
// and the sweeper see. A draft already gone is held by nobody.
bool draftHeld(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno != ENOENT;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// Who wrote a draft, from its name without a journal's suffix: ".NAME.PID.XXXXXXXX.partial", where
// NAME may hold dots, PID is digits and the tag eight small letters or digits.
struct DraftWriter {
    qint64 pid = 0;  // 0 when the name is not a draft's
    QString group;   // "PID.TAG": the drafts of one set share it
};

DraftWriter draftWriter(const QString& draftName) {
    if (!draftName.startsWith(u'.') || !draftName.endsWith(QLatin1String(kDraftSuffix))) return {};
    const QStringList parts = draftName.chopped(qsizetype(qstrlen(kDraftSuffix))).split(u'.');
    // "", the name's pieces, PID, tag
    if (parts.size() < 4) return {};
    const QString& pid = parts[parts.size() - 2];
    const QString& tag = parts.back();
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto tagLetter = [&](QChar c) { return digit(c) || (c >= u'a' && c <= u'z'); };
    if (tag.size() != 8 || !std::all_of(tag.begin(), tag.end(), tagLetter)) return {};
    if (pid.isEmpty() || pid.size() > 18 || !std::all_of(pid.begin(), pid.end(), digit)) return {};
    return {pid.toLongLong(), pid + u'.' + tag};
}

// The hidden names of a folder, as the system spells them.
QStringList hiddenNames(const QString& folder) {
    QStringList names = namesInFolder(folder).value_or(QStringList());
    names.removeIf([](const QString& name) { return !name.startsWith(u'.'); });
    return names;
}

QString withoutJournal(const QString& name) {
    for (const char* journal : kDraftJournals)
        if (name.endsWith(QLatin1String(journal))) return name.chopped(qsizetype(qstrlen(journal)));
    return name;
}

// The drafts that runs killed before their commit left in the folder, whatever their target, with a
// database draft's journal beside it, and only those whose writer is surely gone: its process is not
// running here and no draft of its set holds the lock.
void removeDraftsOfGoneWriters(const QString& folder) {
    const QStringList names = hiddenNames(folder);
    QHash<QString, QStringList> drafts;  // of each gone writer's set
    for (const QString& name : names) {
        const DraftWriter writer = draftWriter(name);
        if (writer.pid > 0 && !writerAlive(writer.pid)) drafts[writer.group] << name;
    }
    QHash<QString, bool> held;
    const auto setHeld = [&](const QString& group) {
        const auto known = held.constFind(group);
        if (known != held.constEnd()) return *known;
        const QStringList& members = drafts[group];
        const bool locked = std::any_of(members.begin(), members.end(), [&](const QString& draft) {
            return draftHeld(toSystemBytes(folder + u'/' + draft));
        });
        held.insert(group, locked);
        return locked;
    };
    for (const QString& name : names) {
        const DraftWriter writer = draftWriter(withoutJournal(name));
        if (writer.pid <= 0 || writerAlive(writer.pid)) continue;
        if (setHeld(writer.group)) continue;
        const QByteArray path = toSystemBytes(folder + u'/' + name);
        struct stat draft {};
        if (::lstat(path.constData(), &draft) == 0 && S_ISREG(draft.st_mode)) ::unlink(path.constData());
    }
}

// A folder is swept once a run, at its first draft: a run writing thousands of files into one folder
// (the pages of a slip set) would otherwise list the folder again for each.
void sweepFolderOnce(const QString& folder) {
    static std::mutex mutex;
    static QSet<QString> swept;
    {
        const std::lock_guard lock(mutex);
        if (swept.contains(folder)) return;
        swept.insert(folder);
    }
    removeDraftsOfGoneWriters(folder);
}

std::mutex& inputsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::pair<unsigned long long, unsigned long long>>& runInputs() {
    static std::vector<std::pair<unsigned long long, unsigned long long>> inputs;
    return inputs;
}

bool isRunInput(const struct stat& file) {
    const std::pair<unsigned long long, unsigned long long> identity{file.st_dev, file.st_ino};
    const std::lock_guard lock(inputsMutex());
    const auto& inputs = runInputs();
    return std::find(inputs.begin(), inputs.end(), identity) != inputs.end();
}

[[noreturn]] void failRead(const QString& path, const QString& reason) { throw FileReadError(path, reason); }

// `name`'s last part in `folder`, a folder from the root.
QString inFolder(const QString& folder, const QString& name) {
    return (folder == u'/' ? QString() : folder) + u'/' + name.mid(name.lastIndexOf(u'/') + 1);
}

const char* const kReadOnly = "o arquivo é somente leitura";
const char* const kRunInput = "é um dos arquivos que esta execução lê";
const char* const kNotAFile = "não é um arquivo nem um link";

}  // namespace

FileDraft::FileDraft(const QString& target) : FileDraft(target, nullptr) {}

FileDraft::FileDraft(const QString& target, DraftSet* set) : target_(target) {
    // The target as the system reaches it by the name given, from the current folder.
    const QByteArray targetName = toSystemBytes(target);
    struct stat existing {};
    const bool replaces = ::stat(targetName.constData(), &existing) == 0;
    if (!replaces && errno != ENOENT) fail(systemReason());
    if (replaces) {
        if (S_ISDIR(existing.st_mode)) fail(QStringLiteral("é uma pasta"));
        // A device or a pipe is never replaced by a regular file.
        if (!S_ISREG(existing.st_mode))
            fail(QStringLiteral("não é um arquivo comum (é um dispositivo ou um pipe)"));
        if (isRunInput(existing)) fail(QString::fromUtf8(kRunInput));
        // Root passes access() whatever the mode says; the mode bits keep a read-only file for everyone.
        if ((existing.st_mode & 0222) == 0) fail(QString::fromUtf8(kReadOnly));
        if (::access(targetName.constData(), W_OK) != 0) fail(systemReason());
    }
    // A link is written through, as a shell's ">" writes: the file at its end is replaced, or made when
    // no file has that name yet, and the link stays a link.
    const QString written = nameThroughLinks(target);
    if (written.isEmpty()) fail(systemReason());
    folder_ = resolvedFolder(folderPartOf(written));
    if (folder_.isEmpty()) {
        const QString missing = absoluteFolderOf(written);
        if (written == target) fail(QStringLiteral("a pasta %1 não existe").arg(missing));
        fail(QStringLiteral("a pasta %1, para onde aponta o link, não existe").arg(missing));
    }
    absoluteTarget_ = inFolder(folder_, written);
    sweepFolderOnce(folder_);
    // The draft gets the permissions a new file would get (0666 less the umask), or the target's own.
    create(set, replaces ? int(existing.st_mode & 07777) : -1);
}

// Makes the draft on disk. A draft of a set takes the set's tag, and the first of the set in a folder
// keeps its lock for them all; a draft alone, or one whose name the set's tag cannot give (the same
// target twice), has a tag and a lock of its own.
void FileDraft::create(DraftSet* set, int mode) {
    const QByteArray targetName = toSystemBytes(absoluteTarget_.mid(absoluteTarget_.lastIndexOf(u'/') + 1));
    const qsizetype longest = longestName(folder_);
    const QByteArray pid = QByteArray::number(::getpid());
    bool setsTag = set && !set->tag_.isEmpty();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString tag = setsTag ? set->tag_ : randomTag();
        const QString candidate =
            folder_ + u'/' + fromSystemBytes(draftName(targetName, pid + '.' + tag.toLatin1(), longest));
        const QByteArray candidateName = toSystemBytes(candidate);
        int fd = -1;
        int openError = 0;
        {
            // Made and noted in one step: a signal in between would leave it on disk for good.
            const SignalsHeld held;
            fd = ::open(candidateName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            openError = errno;
            if (fd >= 0) note_ = noteDraft(candidateName);
        }
        if (fd < 0 && openError == EEXIST) {
            setsTag = false;
            continue;
        }
        if (fd < 0) fail(systemErrorText(openError));
        path_ = candidate;
        if (mode >= 0) (void)::fchmod(fd, mode_t(mode));
        if (set && set->tag_.isEmpty()) {
            set->tag_ = tag;
            setsTag = true;
        }
        const bool keepsTheLock = !setsTag || !set->lockedFolders_.contains(folder_);
        if (!keepsTheLock) {
            ::close(fd);
            return;
        }
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        lock_ = fd;
        if (setsTag) {
            set->lockedFolders_ << folder_;
            keepsSetLock_ = true;
        }
        return;
    }
    fail(QStringLiteral("nenhum nome livre para o rascunho"));
}

FileDraft::~FileDraft() {
    if (!path_.isEmpty()) {
        const QByteArray draft = toSystemBytes(path_);
        const SignalsHeld held;
        if (!committed_) {
            ::unlink(draft.constData());
            // A database built in the draft may have left its journal beside it.
            for (const char* journal : kDraftJournals) ::unlink((draft + journal).constData());
        }
        forgetDraft(note_);
    }
    if (lock_ >= 0) ::close(lock_);
}

void FileDraft::write(const std::function<bool(QIODevice& device)>& write) {
    const int fd = ::open(toSystemBytes(path_).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) fail(systemReason());
    DraftDevice device(fd);
    bool produced = false;
    try {
        produced = write(device);
    } catch (const std::exception&) {
        // A writer stopped by the file that refused its bytes (a full disk, the file-size limit) says
        // only that it could not go on: the file's own reason is the one to tell.
        if (device.failed()) fail(device.reason());
        throw;
    }
    if (!device.finish()) fail(device.reason());
    if (!produced) fail(QStringLiteral("o conteúdo não pôde ser gerado"));
}

void FileDraft::write(const QByteArray& content) {
    write([&](QIODevice& device) { return device.write(content) == content.size(); });
}

void FileDraft::syncToDisk() const {
    const int fd = ::open(toSystemBytes(path_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(systemReason());
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    if (!synced) {
        errno = syncError;
        fail(systemReason());
    }
}

namespace {

// How a draft took its target's place, so that the set's commit can be undone up to the last rename.
enum class Placed {
    Exchanged,  // with the file it replaces, which now has the draft's name
    Moved,      // to a name no file had
    Linked,     // to a name no file had, as a second name of the draft, which keeps its own
    BackedUp,   // over the file, which keeps a name of this run (the backup) until the set is in place
    Replaced,   // over the file, on a file system without hard links: there is no way back
};

struct Placement {
    Placed how = Placed::Replaced;
    QByteArray backup;  // the replaced file's name of this run, when BackedUp
};

bool renameWith(const QByteArray& from, const QByteArray& to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags) == 0;
}

// Whether a rename failed only because it was asked with a flag: a file system that takes none (NFS,
// 9p, a FUSE mount without it) answers EINVAL, a kernel without renameat2 ENOSYS, a seccomp filter that
// refuses the call EPERM. A plain rename is then the way left; where the failure had another cause, it
// fails too and tells it.
bool flagUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EPERM; }

// Whether a hard link failed because the file system makes none (FAT, some FUSE mounts), the system
// refuses it for this file (protected hard links) or the file has all the links it may have.
bool hardLinkUnsupported(int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EXDEV || error == EMLINK;
}

// Only a regular file (or a link to one) is replaced: a folder or a device that took the target's name
// since the draft was made stays where it is. False, with errno saying why, for anything else.
bool replaceable(const struct stat& file) {
    if (S_ISREG(file.st_mode) || S_ISLNK(file.st_mode)) return true;
    errno = S_ISDIR(file.st_mode) ? EISDIR : EEXIST;
    return false;
}

bool sameFile(const QByteArray& one, const QByteArray& other) {
    struct stat a {
    }, b{};
    return ::lstat(one.constData(), &a) == 0 && ::lstat(other.constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Gives `file` a name of this run beside it, in the drafts' form, so that a sweep removes it should the
// run be killed outright: `take` gives it in one step that replaces no file of that name. The writer is
// the draft's (its set's lock then keeps the name from a sweep on another machine), or a new one when
// there is no draft. False, with errno, when no name could be given.
bool nameOfThisRun(const QByteArray& file, const QByteArray& draft, QByteArray& name,
                   bool (*take)(const QByteArray& from, const QByteArray& to)) {
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = file.left(slash + 1);
    const QByteArray fileName = file.mid(slash + 1) + "~";
    const QByteArray pid = QByteArray::number(::getpid());
    const qsizetype longest = longestName(fromSystemBytes(folder.isEmpty() ? QByteArray(".") : folder));
    QByteArray writer = pid + '.' + randomTag().toLatin1();
    if (!draft.isEmpty()) {
        const QByteArray draftWriter = draft.mid(draft.lastIndexOf('/') + 1).chopped(qstrlen(kDraftSuffix));
        writer = pid + draftWriter.mid(draftWriter.lastIndexOf('.'));
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + draftName(fileName, writer, longest);
        if (take(file, name)) return true;
        if (errno != EEXIST) return false;
        writer = pid + '.' + randomTag().toLatin1();
    }
    return false;
}

// The name of this run under which a replaced file waits until its set is in place, made by a hard
// link. False, with errno, when no link could be made.
bool linkBackup(const QByteArray& target, const QByteArray& draft, QByteArray& backup) {
    return nameOfThisRun(target, draft, backup, [](const QByteArray& from, const QByteArray& to) {
        return ::link(from.constData(), to.constData()) == 0;
    });
}

// Moves a file to a name no file has; false, with errno, when it cannot be.
bool moveToFreeName(const QByteArray& from, const QByteArray& to) {
    if (renameWith(from, to, RENAME_NOREPLACE)) return true;
    if (!flagUnsupported(errno)) return false;
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// Puts a draft in place without replacing anything; false with errno EEXIST when a file has the name.
bool placeUnderFreeName(const QByteArray& draft, const QByteArray& target, Placement& placed) {
    // A hard link takes only a free name, in one step: a file another program makes meanwhile is never
    // replaced unchecked.
    if (::link(draft.constData(), target.constData()) == 0) {
        placed.how = Placed::Linked;
        return true;
    }
    if (!hardLinkUnsupported(errno)) return false;
    // Without hard links only a plain rename is left; it replaces a file made since the look.
    struct stat existing {};
    if (::lstat(target.constData(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    placed.how = Placed::Moved;
    return ::rename(draft.constData(), target.constData()) == 0;
}

// Puts a draft over the file of its target's name, keeping the file under a backup name while it can.
bool placeOverFile(const QByteArray& draft, const QByteArray& target, Placement& placed) {
    struct stat existing {};
    if (::lstat(target.constData(), &existing) != 0) return false;
    if (!replaceable(existing)) return false;
    if (linkBackup(target, draft, placed.backup)) {
        // What is judged is the file the backup holds: what a rename now replaces can be undone.
        if (::lstat(placed.backup.constData(), &existing) != 0 || !replaceable(existing)) {
            const int error = errno;
            ::unlink(placed.backup.constData());
            errno = error;
            return false;
        }
        placed.how = Placed::BackedUp;
    } else if (hardLinkUnsupported(errno)) {
        placed.backup.clear();
        placed.how = Placed::Replaced;
    } else {
        return false;
    }
    if (::rename(draft.constData(), target.constData()) == 0) return true;
    const int error = errno;
    if (placed.how == Placed::BackedUp) ::unlink(placed.backup.constData());
    errno = error;
    return false;
}

// Puts a draft in place; false (errno says why) when it cannot be.
bool place(const QByteArray& draft, const QByteArray& target, Placement& placed) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (renameWith(draft, target, RENAME_EXCHANGE)) {
            struct stat replaced {};
            if (::lstat(draft.constData(), &replaced) == 0 && !replaceable(replaced)) {
                const int error = errno;
                renameWith(draft, target, RENAME_EXCHANGE);
                errno = error;
                return false;
            }
            placed.how = Placed::Exchanged;
            return true;
        }
        if (flagUnsupported(errno)) break;
        if (errno != ENOENT) return false;
        if (renameWith(draft, target, RENAME_NOREPLACE)) {
            placed.how = Placed::Moved;
            return true;
        }
        if (flagUnsupported(errno)) break;
        if (errno != EEXIST) return false;  // made meanwhile: exchanged with it on the next turn
    }
    // Without the flags: a free name is taken by a hard link, a file is replaced with a backup of it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (placeUnderFreeName(draft, target, placed)) return true;
        if (errno != EEXIST) return false;
        if (placeOverFile(draft, target, placed)) return true;
        if (errno != ENOENT) return false;  // gone meanwhile: a free name again
    }
    return false;
}

void undo(const QByteArray& draft, const QByteArray& target, const Placement& placed) {
    switch (placed.how) {
        case Placed::Exchanged:
            renameWith(draft, target, RENAME_EXCHANGE);
            break;
        case Placed::Moved:
            // The draft's name is this run's own: nothing else takes it meanwhile.
            if (!renameWith(target, draft, RENAME_NOREPLACE) && flagUnsupported(errno))
                ::rename(target.constData(), draft.constData());
            break;
        case Placed::Linked:
            // The draft keeps the content; only a name that still holds it goes.
            if (sameFile(draft, target)) ::unlink(target.constData());
            break;
        case Placed::BackedUp:
            ::rename(placed.backup.constData(), target.constData());
            break;
        case Placed::Replaced:
            break;
    }
}

[[noreturn]] void failRemoval(const QString& name, const QString& reason) {
    throw FileWriteError(QStringLiteral("Não foi possível remover o arquivo %1: %2").arg(name, reason));
}

// A file a set removes, under a name of this run until the set is in place.
struct SetAside {
    QString name;  // as given
    QByteArray file;
    QByteArray aside;
};

void putBack(const std::vector<SetAside>& asides) {
    for (auto one = asides.rbegin(); one != asides.rend(); ++one) moveToFreeName(one->aside, one->file);
}

// Moves the files a set removes out of the way, each to a name of this run beside it: those that are
// still regular files and that none of the set's drafts replaces. When one cannot be moved, the others
// come back and FileWriteError names it.
std::vector<SetAside> setAside(const std::vector<std::pair<QString, QString>>& removals,
                               const QSet<QString>& targets, const QByteArray& writerDraft) {
    std::vector<SetAside> asides;
    for (const auto& [name, file] : removals) {
        if (targets.contains(file)) continue;
        SetAside one{name, toSystemBytes(file), {}};
        struct stat existing {};
        if (::lstat(one.file.constData(), &existing) != 0) continue;  // gone meanwhile
        if (!nameOfThisRun(one.file, writerDraft, one.aside, moveToFreeName)) {
            if (errno == ENOENT) continue;  // gone meanwhile
            const int error = errno;
            putBack(asides);
            failRemoval(name, systemErrorText(error));
        }
        asides.push_back(one);
    }
    return asides;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(toSystemBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);  // some file systems sync no folder; the renames are made all the same
    ::close(fd);
}

}  // namespace

void FileDraft::commitTogether(const std::vector<FileDraft*>& drafts, DraftSet* set) {
    for (const FileDraft* draft : drafts) draft->syncToDisk();
    // The drafts that keep their set's lock go last: until then the lock keeps the others from a
    // sweep on another machine.
    std::vector<FileDraft*> order(drafts);
    std::stable_partition(order.begin(), order.end(),
                          [](const FileDraft* draft) { return draft->lock_ < 0; });
    std::vector<Placement> placed;
    std::vector<SetAside> asides;
    {
        // A signal now waits until every draft is in place, or none.
        const SignalsHeld held;
        // The files the set removes go first, to names of this run: they come back should a draft fail.
        if (set && !set->removals_.empty()) {
            // A name on a target's way to its file is no stale name: removing it would cut the way.
            QSet<QString> targets;
            for (const FileDraft* draft : order) {
                targets.insert(draft->absoluteTarget_);
                for (const QString& name : namesOnTheWay(draft->target_)) targets.insert(absolutePath(name));
            }
            asides = setAside(set->removals_, targets,
                              order.empty() ? QByteArray() : toSystemBytes(order.front()->path_));
        }
        for (const FileDraft* draft : order) {
            Placement how;
            if (!place(toSystemBytes(draft->path_), toSystemBytes(draft->absoluteTarget_), how)) {
                const int error = errno;
                QStringList replacedForGood;
                for (size_t i = placed.size(); i-- > 0;) {
                    undo(toSystemBytes(order[i]->path_), toSystemBytes(order[i]->absoluteTarget_), placed[i]);
                    if (placed[i].how == Placed::Replaced) replacedForGood.prepend(order[i]->target_);
                }
                putBack(asides);
                errno = error;
                if (replacedForGood.isEmpty()) draft->fail(systemReason());
                // Without hard links nothing kept the files already replaced: the person is told which.
                draft->fail(QStringLiteral("%1 (sem links físicos neste sistema de arquivos, os arquivos já "
                                           "substituídos não puderam voltar ao que eram: %2)")
                                .arg(systemReason(), replacedForGood.join(QStringLiteral(", "))));
            }
            placed.push_back(how);
        }
        for (size_t i = 0; i < order.size(); ++i) {
            // What the draft's name holds now is the file it replaced, or the new file by a second name.
            if (placed[i].how == Placed::Exchanged || placed[i].how == Placed::Linked)
                ::unlink(toSystemBytes(order[i]->path_).constData());
            if (placed[i].how == Placed::BackedUp) ::unlink(placed[i].backup.constData());
            order[i]->committed_ = true;
            forgetDraft(std::exchange(order[i]->note_, nullptr));
        }
        for (const SetAside& one : asides) {
            ::unlink(one.aside.constData());
            set->removed_ << one.name;
        }
    }
    QStringList folders;
    for (const FileDraft* draft : order)
        if (!folders.contains(draft->folder_)) folders << draft->folder_;
    for (const SetAside& one : asides) {
        const QString folder = fromSystemBytes(one.file.left(one.file.lastIndexOf('/')));
        if (!folders.contains(folder)) folders << folder;
    }
    for (const QString& folder : folders) syncFolder(folder);
}

void FileDraft::commit() { commitTogether({this}, nullptr); }

bool FileDraft::commitIfAbsent() {
    syncToDisk();
    // A hard link is made only under a free name, in one step: of two drafts of one target the first
    // linked stays, whatever the timing.
    const QByteArray draft = toSystemBytes(path_);
    if (::link(draft.constData(), toSystemBytes(absoluteTarget_).constData()) != 0) {
        if (errno == EEXIST) return false;
        fail(systemReason());
    }
    ::unlink(draft.constData());
    committed_ = true;
    return true;
}

DraftSet::DraftSet() = default;
DraftSet::~DraftSet() = default;

FileDraft& DraftSet::add(const QString& target) {
    drafts_.push_back(std::unique_ptr<FileDraft>(new FileDraft(target, this)));
    return *drafts_.back();
}

void DraftSet::keepFirst(size_t count) {
    // From the last: the draft that keeps a folder's lock is the set's first there, and goes last.
    while (drafts_.size() > count) {
        if (drafts_.back()->keepsSetLock_) lockedFolders_.removeOne(drafts_.back()->folder_);
        drafts_.pop_back();
    }
}

void DraftSet::removeOnCommit(const QString& name) {
    struct stat existing {};
    if (::lstat(toSystemBytes(name).constData(), &existing) != 0) {
        if (errno == ENOENT) return;  // gone meanwhile
        failRemoval(name, systemErrorText(errno));
    }
    // A link goes as a name does, whatever it reaches: the file behind it may be anyone's, anywhere.
    if (!S_ISLNK(existing.st_mode)) {
        if (!S_ISREG(existing.st_mode)) failRemoval(name, QString::fromUtf8(kNotAFile));
        if (isRunInput(existing)) failRemoval(name, QString::fromUtf8(kRunInput));
        if ((existing.st_mode & 0222) == 0) failRemoval(name, QString::fromUtf8(kReadOnly));
    }
    const QString folder = resolvedFolder(folderPartOf(name));
    if (folder.isEmpty()) failRemoval(name, systemErrorText(errno));
    removals_.emplace_back(name, inFolder(folder, name));
}

void DraftSet::commit() {
    std::vector<FileDraft*> drafts;
    for (const auto& draft : drafts_) drafts.push_back(draft.get());
    FileDraft::commitTogether(drafts, this);
}

void FileDraft::fail(const QString& reason) const {
    throw FileWriteError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(target_, reason));
}

FileReadError::FileReadError(const QString& path, const QString& reason)
    : Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, reason)), reason_(reason) {}

void writeWholeFile(const QString& target, const std::function<bool(QIODevice& device)>& write) {
    FileDraft draft(target);
    draft.write(write);
    draft.commit();
}

void writeWholeFile(const QString& target, const QByteArray& content) {
    FileDraft draft(target);
    draft.write(content);
    draft.commit();
}

RunInputs::RunInputs(const QStringList& paths) {
    for (const QString& path : paths) {
        struct stat file {};
        if (path.isEmpty() || ::stat(toSystemBytes(path).constData(), &file) != 0) continue;
        files_.emplace_back(file.st_dev, file.st_ino);
    }
    const std::lock_guard lock(inputsMutex());
    runInputs().insert(runInputs().end(), files_.begin(), files_.end());
}

RunInputs::~RunInputs() {
    const std::lock_guard lock(inputsMutex());
    auto& inputs = runInputs();
    for (const auto& file : files_) inputs.erase(std::find(inputs.begin(), inputs.end(), file));
}

QByteArray readWholeFile(const QString& path) {
    checkReadableFile(path);
    const int fd = ::open(toSystemBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failRead(path, systemReason());
    QByteArray content;
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got > 0) {
            content.append(block, got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            failRead(path, systemErrorText(error));
        }
    }
    ::close(fd);
    return content;
}

void checkReadableFile(const QString& path) {
    const QByteArray name = toSystemBytes(path);
    struct stat file {};
    if (::stat(name.constData(), &file) != 0) failRead(path, systemReason());
    if (S_ISDIR(file.st_mode)) failRead(path, QStringLiteral("é uma pasta"));
    if (::access(name.constData(), R_OK) != 0) failRead(path, systemReason());
}

}  // namespace zeldu
