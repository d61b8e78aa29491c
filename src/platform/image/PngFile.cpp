/*
 * Encodes a picture as PNG in memory and passes the finished bytes to the file writer, so a
 * picture that cannot be encoded throws before the target is touched.
 */
#include "platform/image/PngFile.h"

#include <QBuffer>
#include <QImage>

#include "platform/core/Exception.h"
#include "platform/core/WholeFile.h"

namespace zeldu {

QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) throw Exception(QStringLiteral("a imagem não pôde ser gerada"));
    return png;
}

void writePngFile(const QString& target, const QImage& picture) { writeWholeFile(target, pngOf(picture)); }

}  // namespace zeldu
