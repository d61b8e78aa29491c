/*
 * Makes a text fit to show by testing each UTF-16 unit against two sets: breaks and tabs, and the
 * remaining controls with the bidirectional marks. TextoSemControles blanks the first set and
 * drops the second, while ControlesVisiveis writes both as escapes. TrechoVisivel and ValorCitado
 * cut a long value first and escape it afterwards, so the limit counts the value's own characters
 * and no escape is cut in half.
 */
#include "platform/core/TextoSemControles.h"

#include <algorithm>

namespace zeldu {

bool EhQuebraOuTabulacao(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r' || u == 0x85 || u == 0x2028 ||
           u == 0x2029;
}

namespace {

// These ranges take in the tab and the line feed but not U+2028 and U+2029, so semControle has to
// ask both tests.
bool ehControleOuDirecao(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool semControle(QChar c) { return !EhQuebraOuTabulacao(c) && !ehControleOuDirecao(c.unicode()); }

void acrescentarEscape(QString& resultado, char16_t c) {
    switch (c) {
        case u'\n':
            resultado += QLatin1StringView("\\n");
            return;
        case u'\r':
            resultado += QLatin1StringView("\\r");
            return;
        case u'\t':
            resultado += QLatin1StringView("\\t");
            return;
        default:
            break;
    }
    resultado += c <= 0xFF ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QChar(u'0'))
                           : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QChar(u'0'));
}

}  // namespace

bool EhControle(QChar c) { return !semControle(c); }

QString TextoSemControles(const QString& texto) {
    // Nearly every text is clean already: hand it back without a copy.
    if (std::all_of(texto.begin(), texto.end(), semControle)) return texto;
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        // Breaks must be tested first: a tab or line feed also passes ehControleOuDirecao and
        // would be dropped, joining the words on either side.
        if (EhQuebraOuTabulacao(c))
            resultado += u' ';
        else if (!ehControleOuDirecao(c.unicode()))
            resultado += c;
    }
    return resultado;
}

QString ControlesVisiveis(const QString& texto) {
    if (std::all_of(texto.begin(), texto.end(), semControle)) return texto;
    QString resultado;
    resultado.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        if (semControle(c))
            resultado += c;
        else
            acrescentarEscape(resultado, c.unicode());
    }
    return resultado;
}

namespace {

// Characters as a person counts them: a pair of surrogates (an emoji) is one.
qsizetype caracteres(const QString& valor) {
    // A pair holds exactly one low surrogate: a letter, an emoji and a letter are 4 units less 1,
    // so 3 characters.
    return valor.size() -
           std::count_if(valor.begin(), valor.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// A long value's first `maximo` characters, with no pair of surrogates cut in half.
QString inicio(const QString& valor, qsizetype maximo) {
    // fim counts units and contados counts characters: for "a", an emoji and "b" with maximo 2,
    // fim goes 0, 1, 3 and the emoji stays whole.
    qsizetype fim = 0;
    for (qsizetype contados = 0; fim < valor.size() && contados < maximo; ++contados)
        fim +=
            valor[fim].isHighSurrogate() && fim + 1 < valor.size() && valor[fim + 1].isLowSurrogate() ? 2 : 1;
    return valor.first(fim);
}

QString tamanho(qsizetype caracteres) { return QStringLiteral(" (%1 caracteres)").arg(caracteres); }

}  // namespace

QString TrechoVisivel(const QString& valor, qsizetype maximo) {
    const qsizetype total = caracteres(valor);
    if (total <= maximo) return ControlesVisiveis(valor);
    return ControlesVisiveis(inicio(valor, maximo)) + QStringLiteral("...") + tamanho(total);
}

QString ValorCitado(const QString& valor, qsizetype maximo) {
    const qsizetype total = caracteres(valor);
    if (total <= maximo) return u'"' + ControlesVisiveis(valor) + u'"';
    // The dots go inside the quotes and the length outside. At the default limit, a value of 41
    // characters shows its first 40, then the dots, the closing quote and " (41 caracteres)".
    return u'"' + ControlesVisiveis(inicio(valor, maximo)) + QStringLiteral("...\"") + tamanho(total);
}

}  // namespace zeldu
