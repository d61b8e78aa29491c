#include "platform/core/TextoSemControles.h"

#include <algorithm>

namespace zeldu {

bool EhQuebraOuTabulacao(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r' || u == 0x85 || u == 0x2028 ||
           u == 0x2029;
}

namespace {

bool ehControleOuDirecao(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString TextoSemControles(const QString& texto) {
    const auto limpo = [](QChar c) { return !EhQuebraOuTabulacao(c) && !ehControleOuDirecao(c.unicode()); };
    // Nearly every text is clean already: hand it back without a copy.
    if (std::all_of(texto.begin(), texto.end(), limpo)) return texto;
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        if (EhQuebraOuTabulacao(c))
            resultado += u' ';
        else if (!ehControleOuDirecao(c.unicode()))
            resultado += c;
    }
    return resultado;
}

}  // namespace zeldu
