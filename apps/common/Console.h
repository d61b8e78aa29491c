#pragma once
// A tool's standard output and error as text streams that hand the system back the bytes it gave: a
// file name that is not UTF-8 is shown as it was typed (see platform/core/SystemBytes.h), where Qt's
// own stream would write U+FFFD in its place. The streams fail as a file does (a full disk, a closed
// pipe), which outputReachedItsFile tells.
#include <QByteArrayView>
#include <QTextStream>
#include <memory>

namespace zeldu::tools {

class Console {
    class Device;
    std::unique_ptr<Device> outDevice_;  // before the streams, which write to them until they go
    std::unique_ptr<Device> errDevice_;

  public:
    Console();
    ~Console();  // flushes both
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    QTextStream out;
    QTextStream err;

    friend bool writeBytes(QTextStream& stream, QByteArrayView bytes);
};

// Bytes that already are what the output must hold (UTF-8 a tool made, a large output written in
// pieces) go to a Console stream as they are, to any other stream's device as they are, and into a
// stream on a string as text (fromSystemBytes). False (errno says why) when they did not all go out.
bool writeBytes(QTextStream& stream, QByteArrayView bytes);

}  // namespace zeldu::tools
