#pragma once
// Decompression of HTTP answers announced with "Content-Encoding: gzip, compress or deflate". The
// format is recognised by its signature: gzip, zlib, the first entry of a zip archive, else raw
// deflate. The result is capped, so a small hostile answer cannot fill the memory.
#include <QByteArray>

namespace revivavi::pix {

inline constexpr qsizetype kMaxCorpoHttp = 16 * 1024 * 1024;

bool ContentEncodingComprimido(const QByteArray& contentEncoding);

// Throws EPixHttpException on corrupt data or when the result would pass the cap.
QByteArray DescomprimirCorpo(const QByteArray& body, qsizetype maxBytes = kMaxCorpoHttp);

}  // namespace revivavi::pix
