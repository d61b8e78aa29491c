#include "platform/core/IniText.h"

#include <optional>

namespace zeldu {
namespace {

bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isAsciiSpace(QChar c) { return isBlank(c) || isLineEnd(c) || c == u'\f' || c == u'\v'; }

// Past the line end whose first character is at i - 1: "\r\n" and "\n\r" are one line end.
qsizetype pastLineEnd(QStringView text, qsizetype i) {
    if (i < text.size() && isLineEnd(text[i]) && text[i] != text[i - 1]) ++i;
    return i;
}

qsizetype pastSpaces(QStringView text, qsizetype i) {
    while (i < text.size() && isAsciiSpace(text[i])) ++i;
    return i;
}

QStringView asciiTrimmed(QStringView text) {
    while (!text.isEmpty() && isAsciiSpace(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isAsciiSpace(text.back())) text.chop(1);
    return text;
}

struct IniLine {
    QStringView text;
    qsizetype equals;  // within text, or -1
};

// The next line from pos on. Double quotes and a backslash before a line end carry it over the line
// end; a ';' outside quotes ends it, and the rest of its line is a comment, as is a line starting
// with ';'.
std::optional<IniLine> nextLine(QStringView text, qsizetype& pos) {
    qsizetype start = pastSpaces(text, pos);
    qsizetype equals = -1;
    bool quoted = false;
    qsizetype i = start;
    while (i < text.size()) {
        const QChar c = text[i++];
        if (c == u'=') {
            if (!quoted && equals < 0) equals = i - 1 - start;
        } else if (isLineEnd(c)) {
            if (!quoted) {
                --i;
                break;
            }
        } else if (c == u'\\') {
            if (i < text.size() && isLineEnd(text[i++])) i = pastLineEnd(text, i);
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u';') {
            if (i == start + 1) {
                while (i < text.size() && !isLineEnd(text[i])) ++i;
                start = i = pastSpaces(text, i);
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    if (i <= start) return std::nullopt;
    return IniLine{text.sliced(start, i - start), equals};
}

// A key or a section's name as Qt's settings class spells it: "%XX" and "%UXXXX" are the character of
// that hex code (its digits read as Qt reads them), and a backslash is the '/' between groups.
QString decodedName(QStringView written) {
    QString name;
    name.reserve(written.size());
    qsizetype i = 0;
    while (i < written.size()) {
        const QChar c = written[i];
        if (c == u'\\' || c != u'%' || i == written.size() - 1) {
            name += c == u'\\' ? QChar(u'/') : c;
            ++i;
            continue;
        }
        const bool wide = written[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code =
            first + digits <= written.size() ? written.sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            name += u'%';
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

// What "[zeldu]" puts before its keys: "zeldu/". [General] puts nothing, [%General] "General/", and an
// empty name "/", so that no name Qt's class looks up reaches its keys.
QString sectionPrefix(QStringView line) {
    const qsizetype close = line.indexOf(u']');
    const QStringView name = asciiTrimmed(close < 0 ? line.sliced(1) : line.sliced(1, close - 1));
    if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) return {};
    if (name.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0)
        return name.sliced(1).toString() + u'/';
    return decodedName(name) + u'/';
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

bool isOctalDigit(QChar c) { return c >= u'0' && c <= u'7'; }

// The escape whose backslash is at i - 1, added to value; returns where the text goes on.
qsizetype unescape(QStringView text, qsizetype i, QString& value) {
    static constexpr char16_t named[][2] = {{u'a', u'\a'}, {u'b', u'\b'},  {u'f', u'\f'},  {u'n', u'\n'},
                                            {u'r', u'\r'}, {u't', u'\t'},  {u'v', u'\v'},  {u'"', u'"'},
                                            {u'?', u'?'},  {u'\'', u'\''}, {u'\\', u'\\'}, {u';', u';'},
                                            {u',', u','}};
    if (i >= text.size()) {
        value += u'\\';
        return i;
    }
    const QChar c = text[i++];
    for (const auto& [letter, meaning] : named) {
        if (c == letter) {
            value += QChar(meaning);
            return i;
        }
    }
    if (c == u'x' && i < text.size() && hexDigit(text[i]) >= 0) {
        char16_t unit = 0;  // a UTF-16 code unit: digits beyond four push the first ones out
        for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) unit = char16_t(unit << 4 | hexDigit(text[i]));
        value += QChar(unit);
    } else if (isOctalDigit(c)) {
        char16_t unit = c.unicode() - u'0';
        for (; i < text.size() && isOctalDigit(text[i]); ++i)
            unit = char16_t(unit << 3 | (text[i].unicode() - u'0'));
        value += QChar(unit);
    } else if (isLineEnd(c)) {
        i = pastLineEnd(text, i);
    } else {
        value += u'\\';
        value += c;
    }
    return i;
}

// "@@..." stands for "@...", "@String(text)" for the text, "@ByteArray(bytes)" for the bytes (one
// character each) read as UTF-8.
QString withoutTypeMark(QString value) {
    if (!value.startsWith(u'@')) return value;
    if (value.endsWith(u')')) {
        if (value.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(QStringView(value).sliced(11).chopped(1).toLatin1());
        if (value.startsWith(QLatin1String("@String(")))
            return QStringView(value).sliced(8).chopped(1).toString();
    }
    if (value.startsWith(QLatin1String("@@"))) return value.sliced(1);
    return value;
}

}  // namespace

QString iniValue(QStringView written) {
    QString value;
    bool quoted = false;
    bool hadQuotes = false;
    // Blanks after the value end are dropped, but not those an escape wrote or that follow one.
    qsizetype keep = 0;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < written.size() && isBlank(written[i])) ++i;
        keep = value.size();
    };
    skipBlanks();
    while (i < written.size()) {
        const QChar c = written[i++];
        if (c == u'\\') {
            i = unescape(written, i, value);
            keep = value.size();
        } else if (c == u'"') {
            hadQuotes = true;
            quoted = !quoted;
            if (!quoted) skipBlanks();
        } else {
            value += c;
        }
    }
    if (!hadQuotes)
        while (value.size() > keep && isBlank(value.back())) value.chop(1);
    return withoutTypeMark(std::move(value));
}

QHash<QString, QString> iniValues(QStringView text) {
    QHash<QString, QString> values;
    QString section;
    qsizetype pos = 0;
    while (const std::optional<IniLine> line = nextLine(text, pos)) {
        if (line->text.startsWith(u'[')) {
            section = sectionPrefix(line->text);
            continue;
        }
        if (line->equals < 0) continue;
        const QStringView key = asciiTrimmed(line->text.first(line->equals));
        if (key.isEmpty()) continue;
        values.insert(section + decodedName(key), iniValue(line->text.sliced(line->equals + 1)));
    }
    return values;
}

}  // namespace zeldu
