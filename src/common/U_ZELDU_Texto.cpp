/*
 * Trims, joins, replaces and checks text without keeping any state. LinhasEmUmaLinha and
 * EmailValido both rely on TrimBlanksAndControls, so a change to what counts as blank there
 * changes their results too.
 */
#include "common/U_ZELDU_Texto.h"

#include <QStringList>

namespace zeldu {
namespace {
bool isBlankOrControl(QChar c) { return c.unicode() <= 0x20; }
}  // namespace

QString TrimBlanksAndControls(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrControl(text[first])) ++first;
    while (last > first && isBlankOrControl(text[last - 1])) --last;
    return text.mid(first, last - first);
}

QString SubstituiTexto(const QString& text, const QString& searched, const QString& replacement) {
    // An empty search text would match at the same place forever, since the position would never
    // advance.
    if (searched.isEmpty()) return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = text.indexOf(searched, from, Qt::CaseSensitive);
        if (found < 0) break;
        result += QStringView(text).mid(from, found - from);
        result += replacement;
        // Going on after the match, in the source text, keeps inserted text out of the search:
        // "aaa" with "aa" replaced by "a" gives "aa".
        from = found + searched.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString LinhasEmUmaLinha(const QString& text) {
    // The text is read through a string list: a final line break adds no empty line.
    QString normalised = text;
    // CR LF goes first; otherwise its CR would become a second line break and add an empty line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = normalised.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QString joined;
    for (const QString& line : lines) {
        // An empty line inside the text still adds its blank: the lines "a", "" and "b" give "a
        // b" with two blanks.
        joined += TrimBlanksAndControls(line);
        joined += u' ';
    }
    return TrimBlanksAndControls(joined);
}

bool CaracteresValidosEmail(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool valid = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                           u == u'_' || u == u'-' || u == u'.';
        if (!valid) return false;
    }
    return true;
}

bool EmailValido(const QString& address) {
    if (TrimBlanksAndControls(address).isEmpty()) return true;
    const qsizetype at = address.indexOf(u'@');
    if (at < 0) return false;
    const QString local = address.left(at);
    const QString domain = address.mid(at + 1);
    if (local.isEmpty() || domain.size() < 5) return false;
    const qsizetype dot = domain.indexOf(u'.');
    if (dot < 0) return false;
    // In "ab.cd" the dot is at 2, and 3 > 3 is false, so it passes; "abc.d" gives 4 > 3 and fails.
    if (dot + 1 > domain.size() - 2) return false;  // fewer than two characters follow the dot
    // The split was at the first at-sign, so a second one lies in the domain and is refused here.
    return CaracteresValidosEmail(local) && CaracteresValidosEmail(domain);
}

}  // namespace zeldu
