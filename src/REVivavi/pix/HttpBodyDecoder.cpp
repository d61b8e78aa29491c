/*
 * Turns a compressed HTTP body back into plain bytes under a size cap. DescomprimirCorpo picks the
 * format from the first bytes of the body, not from the header text, and sends gzip, zlib and raw
 * deflate to inflateWith; a zip archive goes through firstZipEntry, which finds the data of its
 * first entry. Corrupt input and results over the cap end in EPixHttpException.
 */
#include "REVivavi/pix/HttpBodyDecoder.h"

#include <zlib.h>

#include "REVivavi/pix/PixExceptions.h"

namespace revivavi::pix {
namespace {

// windowBits: 15 + 16 gzip, 15 zlib, -15 raw deflate.
QByteArray inflateWith(const QByteArray& data, int windowBits, qsizetype maxBytes) {
    // Once inflateInit2 succeeds, zlib holds memory that only inflateEnd releases, so each throw
    // below is preceded by that call.
    z_stream zs{};
    if (inflateInit2(&zs, windowBits) != Z_OK)
        throw EPixHttpException(QStringLiteral("Falha ao iniciar zlib"));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    QByteArray out;
    char chunk[64 * 1024];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        // inflate answers Z_BUF_ERROR when it can make no progress, so a stream cut short can end
        // here as well as in the test below.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw EPixHttpException(QStringLiteral("Resposta HTTP comprimida inválida"));
        }
        const qsizetype produced = qsizetype(sizeof(chunk) - zs.avail_out);
        // Tested before the append, so the result never exceeds maxBytes and at most one 64 KiB
        // chunk is inflated beyond it.
        if (out.size() + produced > maxBytes) {
            inflateEnd(&zs);
            throw EPixHttpException(
                QStringLiteral("Resposta HTTP descomprimida excede o limite de %1 bytes").arg(maxBytes));
        }
        out.append(chunk, produced);
        if (rc == Z_OK && zs.avail_in == 0 && produced == 0) {
            inflateEnd(&zs);
            throw EPixHttpException(QStringLiteral("Resposta HTTP comprimida incompleta"));
        }
    }
    inflateEnd(&zs);
    return out;
}

// Reads a little-endian number of up to 4 bytes: 34 12 (hex) gives 0x12, then 0x1234. The quint8
// cast keeps bytes above 0x7F from becoming negative.
quint32 le(const QByteArray& d, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | quint8(d.at(at + i));
    return v;
}

QByteArray firstZipEntry(const QByteArray& zip, qsizetype maxBytes) {
    constexpr qsizetype kLocalHeader = 30;
    // This test is what keeps the fixed offsets read below inside the data.
    if (zip.size() < kLocalHeader)
        throw EPixHttpException(QStringLiteral("Resposta HTTP comprimida inválida"));
    const quint32 method = le(zip, 8, 2);
    const quint32 compressedSize = le(zip, 18, 4);
    // The entry's data follows the fixed header, the name and the extra field: a name of 8 bytes
    // and no extra field give 30 + 8 + 0 = 38.
    const qsizetype start = kLocalHeader + le(zip, 26, 2) + le(zip, 28, 2);
    if (start > zip.size()) throw EPixHttpException(QStringLiteral("Resposta HTTP comprimida inválida"));
    // A size of 0 here can mean that the archive was written as a stream, with the size stored
    // after the data. The rest of the body is taken then, and inflate finds the end by itself.
    const QByteArray data = zip.mid(start, compressedSize ? qsizetype(compressedSize) : -1);
    if (method == 0) {
        if (data.size() > maxBytes)
            throw EPixHttpException(
                QStringLiteral("Resposta HTTP descomprimida excede o limite de %1 bytes").arg(maxBytes));
        return data;
    }
    if (method != 8) throw EPixHttpException(QStringLiteral("Resposta HTTP comprimida inválida"));
    return inflateWith(data, -15, maxBytes);
}

}  // namespace

// A search inside the text, so "x-gzip" and lists of several encodings count too.
bool ContentEncodingComprimido(const QByteArray& contentEncoding) {
    const QByteArray ce = contentEncoding.toLower();
    return ce.contains("gzip") || ce.contains("compress") || ce.contains("deflate");
}

QByteArray DescomprimirCorpo(const QByteArray& body, qsizetype maxBytes) {
    if (body.isEmpty()) return body;
    if (body.startsWith("\x1f\x8b")) return inflateWith(body, 15 + 16, maxBytes);
    if (body.startsWith("PK\x03\x04")) return firstZipEntry(body, maxBytes);
    const quint8 cmf = quint8(body.at(0));
    // A zlib stream starts with method 8 in the low four bits and a two-byte header divisible by
    // 31: 78 9C (hex) is 30876, or 31 * 996. Raw deflate has no signature, so it is the last
    // resort.
    if (body.size() >= 2 && (cmf & 0x0F) == 8 && ((cmf << 8) | quint8(body.at(1))) % 31 == 0)
        return inflateWith(body, 15, maxBytes);
    return inflateWith(body, -15, maxBytes);
}

}  // namespace revivavi::pix
