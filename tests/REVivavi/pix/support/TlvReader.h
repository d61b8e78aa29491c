#pragma once
// Reads an EMV merchant-presented payload back into its fields, independently of the code that wrote
// it: two-digit id, two-digit length, value. Throws on a length that runs past the text.
#include <QMap>
#include <QString>
#include <stdexcept>

namespace pixtest {

inline QMap<QString, QString> ReadTlv(const QString& text) {
    QMap<QString, QString> fields;
    int at = 0;
    while (at < text.size()) {
        if (at + 4 > text.size()) throw std::runtime_error("truncated TLV header");
        const QString id = text.mid(at, 2);
        bool ok = false;
        const int len = text.mid(at + 2, 2).toInt(&ok);
        if (!ok || at + 4 + len > text.size()) throw std::runtime_error("bad TLV length");
        if (fields.contains(id)) throw std::runtime_error("repeated TLV id");
        fields.insert(id, text.mid(at + 4, len));
        at += 4 + len;
    }
    return fields;
}

}  // namespace pixtest
