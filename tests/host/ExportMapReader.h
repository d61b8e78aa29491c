/*
 * Parses the linker version script into a name-to-ordinal map that tests can compare with the
 * compiled export table. The script's path is fixed at build time through ZELDU_SOURCE_DIR, and an
 * unreadable file throws, so it can't pass for an empty list.
 */
#pragma once
// Reads the names and ordinals that src/host/exports.map lists ("name;  /* ordinal */" lines).
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <stdexcept>

namespace zeldu::host::testing {

inline std::map<QString, int> readExportMap(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression entry(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*);\s*/\*\s*(\d+)\s*\*/)"),
        QRegularExpression::MultilineOption);
    std::map<QString, int> names;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // emplace keeps the first ordinal if a name is listed twice.
        names.emplace(match.captured(1), match.captured(2).toInt());
    }
    return names;
}

inline QString exportMapPath() { return QStringLiteral(ZELDU_SOURCE_DIR "/src/host/exports.map"); }

}  // namespace zeldu::host::testing
