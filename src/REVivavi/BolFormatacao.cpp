#include "REVivavi/BolFormatacao.h"

#include <QVector>

namespace revivavi {
namespace {

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isPermitted(QChar c) {
    static const QString kSymbols = QStringLiteral(" #$%^&*()_-+=|/\\{}[]:;,.<>!@`~'\"");
    return isAsciiLetterOrDigit(c) || kSymbols.contains(c);
}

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

// Character by character, so that no character turns into two (the original kept "ß" as one).
QString upperEachCharacter(const QString& text) {
    QString result = text;
    for (QChar& c : result) c = c.toUpper();
    return result;
}

QString trimControlAndBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= u' ') ++first;
    while (last > first && text[last - 1].unicode() <= u' ') --last;
    return text.mid(first, last - first);
}

}  // namespace

QString FormatarCampo(const QString& texto, int largura, bool alinharEsquerda, QChar preenchimento) {
    const QChar fill = isAsciiLetterOrDigit(preenchimento) ? preenchimento : QChar(u' ');
    QString text = trimControlAndBlanks(upperEachCharacter(texto));
    for (QChar& c : text) {
        if (!isPermitted(c)) c = foldOrBlank(c);
    }
    const qsizetype width = qMax(largura, 0);
    const QString padding(qMax<qsizetype>(width - text.size(), 0), fill);
    const QString result = alinharEsquerda ? text.left(width) + padding : padding + text.right(width);
    return upperEachCharacter(result);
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
