#include "platform/core/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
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

// ".NAME." : what every draft of the target starts with; the writer's process number follows.
QString draftPrefix(const QString& targetName) { return u'.' + targetName + u'.'; }

// Whether the process that made a draft still runs. A process of another user counts as running
// (EPERM), and a number reused by a later process keeps the draft: only what surely has no writer goes.
bool writerAlive(qint64 pid) {
    if (pid <= 0 || pid == ::getpid()) return true;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

constexpr const char* kDraftJournals[] = {"-wal", "-shm", "-journal"};

// Whether a writer still holds the draft: a live writer keeps a lock on it whatever process numbers it
// and the sweeper see. A draft already gone is held by nobody.
bool draftHeld(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno != ENOENT;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// The process that wrote a draft, from its name without a journal's suffix: ".NAME.PID.XXXXXXXX.partial",
// where NAME may hold dots, PID is digits and the tag eight small letters or digits; 0 when the name is
// not a draft's.
qint64 draftWriter(const QString& draftName) {
    if (!draftName.startsWith(u'.') || !draftName.endsWith(QLatin1String(kDraftSuffix))) return 0;
    const QStringList parts = draftName.chopped(qsizetype(qstrlen(kDraftSuffix))).split(u'.');
    // "", the name's pieces, PID, tag
    if (parts.size() < 4) return 0;
    const QString& pid = parts[parts.size() - 2];
    const QString& tag = parts.back();
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto tagLetter = [&](QChar c) { return digit(c) || (c >= u'a' && c <= u'z'); };
    if (tag.size() != 8 || !std::all_of(tag.begin(), tag.end(), tagLetter)) return 0;
    if (pid.isEmpty() || pid.size() > 18 || !std::all_of(pid.begin(), pid.end(), digit)) return 0;
    return pid.toLongLong();
}

// The hidden names of a folder, as the system spells them.
QStringList hiddenNames(const QString& folder) {
    QStringList names;
    DIR* listing = ::opendir(toSystemBytes(folder).constData());
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name.startsWith('.') && name != "." && name != "..") names << fromSystemBytes(name);
    }
    ::closedir(listing);
    return names;
}

// The drafts that runs killed before their commit left in the folder, whatever their target, with a
// database draft's journal beside it, and only those whose writer is surely gone.
void removeDraftsOfGoneWriters(const QString& folder) {
    for (const QString& name : hiddenNames(folder)) {
        QString draftName = name;
        for (const char* journal : kDraftJournals)
            if (draftName.endsWith(QLatin1String(journal))) draftName.chop(qsizetype(qstrlen(journal)));
        const qint64 pid = draftWriter(draftName);
        if (pid <= 0 || writerAlive(pid) || draftHeld(toSystemBytes(folder + u'/' + draftName))) continue;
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

}  // namespace

FileDraft::FileDraft(const QString& target) : target_(target), absoluteTarget_(absolutePath(target)) {
    const qsizetype slash = absoluteTarget_.lastIndexOf(u'/');
    const QString folder = slash == 0 ? QStringLiteral("/") : absoluteTarget_.left(slash);
    const QString fileName = absoluteTarget_.mid(slash + 1);
    const QByteArray targetName = toSystemBytes(absoluteTarget_);
    struct stat existing {};
    const bool replaces = ::stat(targetName.constData(), &existing) == 0;
    if (!replaces && errno != ENOENT) fail(systemReason());
    if (replaces) {
        if (S_ISDIR(existing.st_mode)) fail(QStringLiteral("é uma pasta"));
        // A device or a pipe is never replaced by a regular file.
        if (!S_ISREG(existing.st_mode))
            fail(QStringLiteral("não é um arquivo comum (é um dispositivo ou um pipe)"));
        if (isRunInput(existing)) fail(QStringLiteral("é um dos arquivos que esta execução lê"));
        // Root passes access() whatever the mode says; the mode bits keep a read-only file for everyone.
        if ((existing.st_mode & 0222) == 0) fail(QStringLiteral("o arquivo é somente leitura"));
        if (::access(targetName.constData(), W_OK) != 0) fail(systemReason());
    }
    if (!isFolder(folder)) fail(QStringLiteral("a pasta %1 não existe").arg(folder));
    sweepFolderOnce(folder);
    // The draft gets the permissions a new file would get (0666 less the umask), or the target's own.
    const QString prefix = draftPrefix(fileName) + QString::number(::getpid()) + u'.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = QDir(folder).filePath(prefix + randomTag() + QLatin1String(kDraftSuffix));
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
        if (fd < 0 && openError == EEXIST) continue;
        if (fd < 0) fail(systemErrorText(openError));
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        if (replaces) (void)::fchmod(fd, existing.st_mode & 07777);
        lock_ = fd;
        path_ = candidate;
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

void FileDraft::commit() {
    syncToDisk();
    if (::rename(toSystemBytes(path_).constData(), toSystemBytes(absoluteTarget_).constData()) != 0)
        fail(systemReason());
    committed_ = true;
}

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
