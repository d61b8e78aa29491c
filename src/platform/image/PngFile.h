#pragma once
// Pictures kept as PNG files. The picture is encoded in memory and its file written whole
// (platform/core/WholeFile.h): a disk that refuses the bytes is told once, naming the file and the
// reason, and the image library never prints a complaint of its own on the standard error.
#include <QByteArray>
#include <QString>

class QImage;

namespace zeldu {

// The picture's PNG; Exception when it cannot be encoded.
QByteArray pngOf(const QImage& picture);
// Writes the picture's PNG whole to `target`; FileWriteError naming the file and the reason.
void writePngFile(const QString& target, const QImage& picture);

}  // namespace zeldu
