#pragma once
// EMV merchant-presented payloads written and read independently of the code under test: two-digit
// id, two-digit length (in bytes), value; the CRC-16/CCITT-FALSE of field 63. The reader throws on a
// length that runs past the text. The local PIX server writes its copy-and-paste codes with the same helpers.
#include <QMap>
#include <QString>
#include <stdexcept>

namespace pixtest {

inline QMap<QString, QString> ReadTlv(const QString& text) {
    // A payer's app reads the bytes the QR code holds: ids and lengths count bytes of UTF-8.
    const QByteArray bytes = text.toUtf8();
    QMap<QString, QString> fields;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (at + 4 > bytes.size()) throw std::runtime_error("truncated TLV header");
        const QString id = QString::fromLatin1(bytes.mid(at, 2));
        bool ok = false;
        const int len = bytes.mid(at + 2, 2).toInt(&ok);
        if (!ok || at + 4 + len > bytes.size()) throw std::runtime_error("bad TLV length");
        if (fields.contains(id)) throw std::runtime_error("repeated TLV id");
        fields.insert(id, QString::fromUtf8(bytes.mid(at + 4, len)));
        at += 4 + len;
    }
    return fields;
}

// Polynomial 0x1021, initial value 0xFFFF, no reflection, over the UTF-8 bytes.
inline QString Crc16Text(const QString& text) {
    unsigned crc = 0xFFFF;
    for (const unsigned char byte : text.toUtf8()) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool top = ((crc >> 15) & 1) != ((byte >> bit) & 1);
            crc = (crc << 1) & 0xFFFF;
            if (top) crc ^= 0x1021;
        }
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QChar(u'0')).toUpper();
}

// The payload ends in "6304" and the CRC of everything up to and including it.
inline bool CrcOk(const QString& payload) {
    return payload.size() > 8 && payload.mid(payload.size() - 8, 4) == QStringLiteral("6304") &&
           Crc16Text(payload.left(payload.size() - 4)) == payload.right(4);
}

inline QString Tlv(const QString& id, const QString& value) {
    return id + QStringLiteral("%1").arg(value.toUtf8().size(), 2, 10, QChar(u'0')) + value;
}

// A dynamic code as a PSP would return it for a location.
inline QString DynamicPayload(const QString& location, const QString& name, const QString& city) {
    const QString body = Tlv("00", "01") + Tlv("01", "12") +
                         Tlv("26", Tlv("00", "br.gov.bcb.pix") + Tlv("25", location)) + Tlv("52", "0000") +
                         Tlv("53", "986") + Tlv("58", "BR") + Tlv("59", name) + Tlv("60", city) +
                         Tlv("62", Tlv("05", "***")) + "6304";
    return body + Crc16Text(body);
}

}  // namespace pixtest
