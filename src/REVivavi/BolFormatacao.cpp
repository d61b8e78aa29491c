#include "REVivavi/BolFormatacao.h"

#include <QVector>
#include <algorithm>
#include <array>

namespace revivavi {
namespace {

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// The characters a field keeps as they are; every other one is folded or blanked.
constexpr bool isPermittedAscii(char16_t u) {
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) return true;
    for (char16_t symbol : u" #$%^&*()_-+=|/\\{}[]:;,.<>!@`~'\"") {
        if (symbol != 0 && symbol == u) return true;
    }
    return false;
}

constexpr auto kPermittedAscii = [] {
    std::array<bool, 128> table{};
    for (char16_t u = 0; u < 128; ++u) table[u] = isPermittedAscii(u);
    return table;
}();

// Accented capitals the banks accept in their plain form; anything else outside the set is a blank.
QChar foldOrBlank(QChar c) {
    static const struct {
        const char16_t* accented;
        char16_t plain;
    } kFolds[] = {
        {u"ÀÁÂÃÄ", u'A'}, {u"Ç", u'C'},     {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'},
        {u"Ñ", u'N'},     {u"ÒÓÔÕÖ", u'O'}, {u"ÙÚÛÜ", u'U'},
    };
    for (const auto& fold : kFolds) {
        if (QStringView(fold.accented).contains(c)) return QChar(fold.plain);
    }
    return QChar(u' ');
}

// One character as the field prints it: upper-cased one for one (so no character turns into two,
// as "ß" would as a whole string), then kept, folded or blanked.
QChar fieldCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128) {
        const char16_t upper = (u >= u'a' && u <= u'z') ? char16_t(u - (u'a' - u'A')) : u;
        return kPermittedAscii[upper] ? QChar(upper) : QChar(u' ');
    }
    const QChar upper = c.toUpper();
    if (upper.unicode() < 128) return kPermittedAscii[upper.unicode()] ? upper : QChar(u' ');
    return foldOrBlank(upper);
}

}  // namespace

QString FormatarCampo(const QString& texto, int largura, bool alinharEsquerda, QChar preenchimento) {
    const QChar fill = isAsciiLetterOrDigit(preenchimento) ? fieldCharacter(preenchimento) : QChar(u' ');
    // Blanks and control characters at either end go; upper-casing never turns one into a letter.
    qsizetype first = 0;
    qsizetype last = texto.size();
    while (first < last && texto[first].unicode() <= u' ') ++first;
    while (last > first && texto[last - 1].unicode() <= u' ') --last;

    const qsizetype width = qMax(largura, 0);
    const qsizetype kept = qMin(last - first, width);
    const qsizetype padding = width - kept;
    const qsizetype from = alinharEsquerda ? first : last - kept;

    QString result(width, Qt::Uninitialized);
    QChar* out = result.data();
    if (!alinharEsquerda) out = std::fill_n(out, padding, fill);
    for (qsizetype i = 0; i < kept; ++i) *out++ = fieldCharacter(texto[from + i]);
    if (alinharEsquerda) std::fill_n(out, padding, fill);
    return result;
}

QString AplicarMascara(const QString& mascara, const QString& texto) {
    // Sections: the mask itself, whether the text already holds the literals, the blank character.
    const QStringList sections = mascara.split(u';');
    const QString pattern = sections.value(0);
    const bool textHoldsLiterals = sections.size() > 1 && sections[1] != QStringLiteral("0");
    const QChar blank = sections.size() > 2 && !sections[2].isEmpty() ? sections[2][0] : QChar(u'_');

    enum class Case { Keep, Upper, Lower };
    struct Slot {
        bool literal;
        QChar character;  // the literal, or unused for a position
        Case letterCase;
    };
    static const QString kPositionChars = QStringLiteral("LlAaCc09#");
    QVector<Slot> cells;
    bool rightAligned = false;
    Case letterCase = Case::Keep;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'!') {
            rightAligned = true;
        } else if (c == u'>') {
            letterCase = Case::Upper;
        } else if (c == u'<') {
            const bool pairClosed = i + 1 < pattern.size() && pattern[i + 1] == u'>';
            letterCase = pairClosed ? Case::Keep : Case::Lower;
            if (pairClosed) ++i;
        } else if (c == u'\\') {
            if (i + 1 < pattern.size()) cells.push_back({true, pattern[++i], Case::Keep});
        } else if (c == u'_') {
            cells.push_back({true, QChar(u' '), Case::Keep});
        } else if (kPositionChars.contains(c)) {
            cells.push_back({false, QChar(), letterCase});
        } else {
            cells.push_back({true, c, Case::Keep});
        }
    }

    // The characters that go into positions, in order.
    QString values;
    if (textHoldsLiterals) {
        for (qsizetype i = 0; i < cells.size() && i < texto.size(); ++i) {
            if (!cells[i].literal) values += texto[i];
        }
    } else {
        values = texto;
    }
    qsizetype positions = 0;
    for (const Slot& slot : cells) positions += slot.literal ? 0 : 1;
    values = values.left(positions);
    qsizetype missing = positions - values.size();

    QString result;
    qsizetype next = 0;
    for (const Slot& slot : cells) {
        if (slot.literal) {
            result += slot.character;
        } else if (rightAligned && missing > 0) {
            result += blank;
            --missing;
        } else if (next < values.size()) {
            const QChar c = values[next++];
            result += slot.letterCase == Case::Upper   ? c.toUpper()
                      : slot.letterCase == Case::Lower ? c.toLower()
                                                       : c;
        } else {
            result += blank;
        }
    }
    return result;
}

QString RemoverZerosEsquerda(const QString& texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'-' || (c >= u'1' && c <= u'9')) return texto.mid(i);
    }
    return QString();
}

}  // namespace revivavi
