/*
 * Packs a byte array in one pass as gzip, zlib, raw deflate or a minimal zip entry. All four forms
 * go through Deflate, where the window bits select the wrapper, and ZipEntry puts a local header
 * in front of the raw form.
 */
#pragma once
// Compressed bodies for the tests, written with zlib directly.
#include <zlib.h>

#include <QByteArray>
#include <stdexcept>

namespace pixtest {

// windowBits: 15 + 16 gzip, 15 zlib, -15 raw deflate.
inline QByteArray Deflate(const QByteArray& data, int windowBits) {
    // Zeroing matters: null allocator fields make zlib use its default ones.
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can reach the
    // end of the stream.
    QByteArray out(int(deflateBound(&zs, uLong(data.size()))), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
    // Cuts the unused rest of the worst-case buffer.
    out.truncate(int(zs.total_out));
    deflateEnd(&zs);
    return out;
}

inline QByteArray Gzip(const QByteArray& data) { return Deflate(data, 15 + 16); }
inline QByteArray Zlib(const QByteArray& data) { return Deflate(data, 15); }
inline QByteArray RawDeflate(const QByteArray& data) { return Deflate(data, -15); }

// A zip archive's first local entry (method 8), enough for a decoder that reads the first entry.
inline QByteArray ZipEntry(const QByteArray& data) {
    const QByteArray packed = RawDeflate(data);
    // Lowest byte first, as zip headers require: le(8, 2) gives 08 00.
    auto le = [](quint32 v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    const QByteArray name = "body.json";
    QByteArray zip = "PK\x03\x04";
    zip += le(20, 2) + le(0, 2) + le(8, 2) + le(0, 2) + le(0, 2);
    // The checksum covers the unpacked data, not the packed bytes.
    zip += le(quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()))), 4);
    zip += le(quint32(packed.size()), 4) + le(quint32(data.size()), 4);
    zip += le(quint32(name.size()), 2) + le(0, 2) + name + packed;
    return zip;
}

}  // namespace pixtest
