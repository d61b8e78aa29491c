/*
 * Keeps a list of lines and a joined text made from it on demand. Each edit ends in changed(),
 * which marks the joined text stale and then calls the owner's handler. SetText and SetValue are
 * built on the basic edits, so they notify the owner the same way.
 */
#include "platform/db/TStrings.h"

#include <QRegularExpression>

#include "platform/db/DBErrors.h"

namespace zeldu {

const QString& TStrings::operator[](int index) const {
    if (index < 0 || index >= lines_.size())
        throw EDatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return lines_[index];
}

void TStrings::changed() {
    // Must come before the handler, which may call Text() at once, as a query does to find its
    // parameters again.
    textValid_ = false;
    if (onChange_) onChange_();
}

void TStrings::Add(const QString& line) {
    lines_.append(line);
    changed();
}

void TStrings::Insert(int index, const QString& line) {
    if (index < 0 || index > lines_.size())
        throw EDatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    lines_.insert(index, line);
    changed();
}

// The discarded lookup is there for its range check, which throws before anything is altered.
void TStrings::Delete(int index) {
    (void)(*this)[index];
    lines_.removeAt(index);
    changed();
}

void TStrings::Put(int index, const QString& line) {
    (void)(*this)[index];
    lines_[index] = line;
    changed();
}

void TStrings::Clear() {
    lines_.clear();
    changed();
}

void TStrings::Assign(const QStringList& lines) {
    lines_ = lines;
    changed();
}

int TStrings::IndexOf(const QString& line) const { return int(lines_.indexOf(line)); }

QString TStrings::Text() const {
    if (!textValid_) {
        qsizetype size = 0;
        for (const QString& line : lines_) size += line.size() + 2;
        QString text;
        text.reserve(size);
        for (const QString& line : lines_) {
            text += line;
            text += QStringLiteral("\r\n");
        }
        text_ = std::move(text);
        textValid_ = true;
    }
    return text_;
}

void TStrings::SetText(const QString& text) {
    // CR LF stands first so that it counts as one break, not two with an empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A text that ends with a line break has no empty last line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    Assign(lines);
}

int TStrings::IndexOfName(const QString& name) const {
    for (int i = 0; i < lines_.size(); ++i) {
        const int eq = int(lines_[i].indexOf(u'='));
        if (eq >= 0 && lines_[i].left(eq).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString TStrings::Values(const QString& name) const {
    const int i = IndexOfName(name);
    // Cuts at the first equals sign, so the line A=b=c gives b=c.
    return i < 0 ? QString() : lines_[i].mid(lines_[i].indexOf(u'=') + 1);
}

void TStrings::SetValue(const QString& name, const QString& value) {
    const int i = IndexOfName(name);
    // Removing a name that is not there changes nothing, so the handler is not called.
    if (value.isEmpty()) {
        if (i >= 0) Delete(i);
    } else if (i >= 0) {
        Put(i, name + u'=' + value);
    } else {
        Add(name + u'=' + value);
    }
}

}  // namespace zeldu
