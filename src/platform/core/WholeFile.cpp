#include "platform/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <utility>

namespace zeldu {
namespace {

QString systemReason() { return qt_error_string(errno); }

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
    QString reason() const { return qt_error_string(error_); }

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

}  // namespace

FileDraft::FileDraft(const QString& target) : target_(target) {
    const QFileInfo info(target);
    if (info.isDir()) fail(QStringLiteral("é uma pasta"));
    // A device or a pipe is never replaced by a regular file.
    if (info.exists() && !info.isFile()) fail(QStringLiteral("não é um arquivo comum"));
    // A file its owner made read-only is kept, as writing it in place would fail.
    if (info.exists() && !info.isWritable()) fail(QStringLiteral("o arquivo é somente leitura"));
    if (!info.absoluteDir().exists()) fail(QStringLiteral("a pasta %1 não existe").arg(info.absolutePath()));
    // The draft gets the permissions a new file would get (0666 less the umask), or the target's own.
    struct stat existing {};
    const QByteArray targetName = QFile::encodeName(info.absoluteFilePath());
    const bool replaces = ::stat(targetName.constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            info.absoluteDir().filePath(QStringLiteral(".%1.%2.partial").arg(info.fileName(), randomTag()));
        const int fd =
            ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) fail(systemReason());
        if (replaces) (void)::fchmod(fd, existing.st_mode & 07777);
        ::close(fd);
        path_ = candidate;
        return;
    }
    fail(QStringLiteral("nenhum nome livre para o rascunho"));
}

FileDraft::~FileDraft() {
    if (!committed_ && !path_.isEmpty()) ::unlink(QFile::encodeName(path_).constData());
}

void FileDraft::write(const std::function<bool(QIODevice& device)>& write) {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) fail(systemReason());
    DraftDevice device(fd);
    const bool produced = write(device);
    if (!device.finish()) fail(device.reason());
    if (!produced) fail(QStringLiteral("o conteúdo não pôde ser gerado"));
}

void FileDraft::commit() {
    const QByteArray draft = QFile::encodeName(path_);
    const int fd = ::open(draft.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(systemReason());
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    if (!synced) {
        errno = syncError;
        fail(systemReason());
    }
    if (::rename(draft.constData(), QFile::encodeName(QFileInfo(target_).absoluteFilePath()).constData()) !=
        0)
        fail(systemReason());
    committed_ = true;
}

void FileDraft::fail(const QString& reason) const {
    throw FileWriteError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(target_, reason));
}

void writeWholeFile(const QString& target, const std::function<bool(QIODevice& device)>& write) {
    FileDraft draft(target);
    draft.write(write);
    draft.commit();
}

}  // namespace zeldu
