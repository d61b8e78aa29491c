#include "platform/core/SystemBytes.h"

#include <QStringDecoder>

namespace zeldu {
namespace {

constexpr char16_t kEscapedByte = 0xDC00;  // + the byte, for bytes 0x80 to 0xFF

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of `bytes` (0 when there is none): shortest
// forms only, no encoded surrogate, nothing past U+10FFFF.
qsizetype validSequence(const unsigned char* bytes, qsizetype available) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (available < length || bytes[1] < low || bytes[1] > high) return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (!continuation(bytes[i])) return 0;
    return length;
}

QString decodeKeepingEveryByte(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = validSequence(data + i, bytes.size() - i);
        if (length == 0) {
            text += QChar(char16_t(kEscapedByte + data[i]));
            ++i;
        } else {
            char32_t point = length == 1 ? data[i] : data[i] & (0x7F >> length);
            for (qsizetype k = 1; k < length; ++k) point = (point << 6) | (data[i + k] & 0x3F);
            text += QChar::fromUcs4(point);
            i += length;
        }
    }
    return text;
}

}  // namespace

QString fromSystemBytes(QByteArrayView bytes) {
    // Nearly every name is UTF-8: Qt's decoder takes it whole; the rest is decoded byte by byte.
    // A byte-order mark is a name's first character like any other, not a mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return decodeKeepingEveryByte(bytes);
}

QByteArray toSystemBytes(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype start = 0;  // of the run of text that is plain UTF-16
    const auto flushRun = [&](qsizetype end) {
        if (end > start) bytes += text.sliced(start, end - start).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (!QChar::isSurrogate(unit)) continue;
        flushRun(i);
        start = i + 1;
        if (unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF)
            bytes += char(unit - kEscapedByte);
        else
            bytes += "\xEF\xBF\xBD";
    }
    flushRun(text.size());
    return bytes;
}

QString withSystemBytesEscaped(QStringView text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF)
            escaped += QStringLiteral("\\x%1").arg(unit - kEscapedByte, 2, 16, QChar(u'0'));
        else
            escaped += c;
    }
    return escaped;
}

QStringList argumentsFromSystem(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << fromSystemBytes(argv[i]);
    return arguments;
}

}  // namespace zeldu
