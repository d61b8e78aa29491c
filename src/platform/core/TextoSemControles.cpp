#include "platform/core/TextoSemControles.h"

#include <algorithm>

namespace zeldu {

namespace {

bool ehQuebraOuTabulacao(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

bool ehControleOuDirecao(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString TextoSemControles(const QString& texto) {
    const auto limpo = [](QChar c) {
        return !ehQuebraOuTabulacao(c.unicode()) && !ehControleOuDirecao(c.unicode());
    };
    // Nearly every text is clean already: hand it back without a copy.
    if (std::all_of(texto.begin(), texto.end(), limpo)) return texto;
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        if (ehQuebraOuTabulacao(c.unicode()))
            resultado += u' ';
        else if (!ehControleOuDirecao(c.unicode()))
            resultado += c;
    }
    return resultado;
}

}  // namespace zeldu
