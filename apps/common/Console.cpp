#include "common/Console.h"

#include <unistd.h>

#include <QFileDevice>
#include <QIODevice>
#include <QStringConverter>
#include <cerrno>
#include <cstring>

#include "platform/core/SystemBytes.h"

namespace zeldu::tools {

// Takes the stream's text as UTF-16, which carries every code unit the text holds, and writes its
// system bytes to the file descriptor.
class Console::Device : public QIODevice {
  public:
    explicit Device(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool writeRaw(QByteArrayView bytes) {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd_, bytes.data() + done, size_t(bytes.size() - done));
            if (written > 0)
                done += written;
            else if (written == 0)
                return (errno = ENOSPC), false;
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        pending_.append(data, size);
        // Whole code units, and a surrogate pair never cut in two.
        qsizetype units = pending_.size() / 2;
        if (units > 0 && QChar::isHighSurrogate(unitAt(units - 1))) --units;
        QString text(units, Qt::Uninitialized);
        std::memcpy(text.data(), pending_.constData(), size_t(units) * 2);
        pending_.remove(0, units * 2);
        return writeRaw(toSystemBytes(text)) ? size : -1;
    }

  private:
    char16_t unitAt(qsizetype index) const {
        char16_t unit;
        std::memcpy(&unit, pending_.constData() + index * 2, 2);
        return unit;
    }

    int fd_;
    QByteArray pending_;
};

namespace {

void attach(QTextStream& stream, QIODevice* device) {
    stream.setDevice(device);
    stream.setEncoding(QStringConverter::Utf16);
    stream.setGenerateByteOrderMark(false);
}

}  // namespace

Console::Console()
    : outDevice_(std::make_unique<Device>(STDOUT_FILENO)),
      errDevice_(std::make_unique<Device>(STDERR_FILENO)) {
    attach(out, outDevice_.get());
    attach(err, errDevice_.get());
}

Console::~Console() {
    out.flush();
    err.flush();
}

bool writeBytes(QTextStream& stream, QByteArrayView bytes) {
    QIODevice* device = stream.device();
    if (!device) {
        stream << fromSystemBytes(bytes);
        return true;
    }
    stream.flush();
    if (auto* console = dynamic_cast<Console::Device*>(device)) return console->writeRaw(bytes);
    if (device->write(bytes.data(), bytes.size()) != bytes.size()) return false;
    // A file's own buffer holds the bytes back: a full disk shows only when it lets them go.
    auto* file = qobject_cast<QFileDevice*>(device);
    return !file || file->flush();
}

}  // namespace zeldu::tools
