/*
 * Reads a sectioned translation file into one table per language and keeps the table of the chosen
 * language for lookups. Activation triggers the read, so the file name and language index are set
 * before it.
 */
#include "host/CxLocalizer.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace zeldu::host {

void TcxLocalizer::SetFileName(const QString& fileName) {
    fileName_ = fileName;
    if (active_) load();
}

void TcxLocalizer::SetActive(bool on) {
    // The file is not read when switching off.
    active_ = on && load();
    if (!active_) texts_.clear();
}

QString TcxLocalizer::Text(const QString& resource, const QString& fallback) const {
    if (!active_) return fallback;
    return texts_.value(resource, fallback);
}

bool TcxLocalizer::load() {
    languages_.clear();
    texts_.clear();
    QFile file(fileName_);
    if (fileName_.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    QList<QHash<QString, QString>> sections;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            languages_ << line.mid(1, line.size() - 2);
            sections.append(QHash<QString, QString>());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips an entry without a name and one that stands before the first section.
        if (equals <= 0 || sections.isEmpty()) continue;
        QString text = line.mid(equals + 1);
        // Takes off one enclosing pair of quotes; the split is at the first '=', so OK="A=B" gives
        // A=B.
        if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
            text = text.mid(1, text.size() - 2);
        sections.last().insert(line.left(equals).trimmed(), text);
    }
    if (!sections.isEmpty()) {
        // With one section, index 1 becomes 0, and the corrected index is kept.
        languageIndex_ = std::clamp(languageIndex_, 0, int(sections.size()) - 1);
        texts_ = sections[languageIndex_];
    }
    return true;
}

}  // namespace zeldu::host
