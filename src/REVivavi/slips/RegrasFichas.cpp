#include "REVivavi/slips/RegrasFichas.h"

namespace revivavi::slips {
namespace {

struct Vertical {
    int de, ate;
};

// Per section, as the layout gives them: the rules, then the y ranges of the vertical rules of the
// document row (carteira, 230 and 382), of x 310, of the currency rule and of the CIP box.
struct MedidasSecao {
    RegrasSecao regras;
    Vertical documento, aceite, moeda, cip;
};

MedidasSecao medidas(Secao secao) {
    switch (secao) {
        case Ficha:
            return {{{30, 55, 80, 104, 128, 248, 304}, {153, 176, 200, 224}, 31, 304, 513, 31, 248, {}},
                    {81, 129},
                    {81, 105},
                    {105, 129},
                    {105, 130}};
        case Compensacao:
            return {{{36, 59, 84, 108, 132, 252, 309}, {156, 180, 204, 228}, 37, 310, 513, 37, 253, {}},
                    {85, 133},
                    {85, 109},
                    {109, 133},
                    {109, 134}};
        default:
            return {{{35, 58, 83, 108, 132, 252, 309}, {156, 180, 204, 228}, 36, 309, 513, 36, 252, {}},
                    {84, 132},
                    {84, 108},
                    {109, 133},
                    {109, 134}};
    }
}

}  // namespace

std::vector<ComponentSpec> RegrasFichas(Secao secao, const ColunasFichas& colunas) {
    MedidasSecao m = medidas(secao);
    auto vertical = [&](int x, Vertical v) { m.regras.outras.emplace_back(x, v.de, x, v.ate); };
    for (int x : {colunas.carteira, 230, 382}) vertical(x, m.documento);
    if (secao == Ficha && colunas.fichaDobrada) vertical(colunas.carteira + 1, m.documento);
    vertical(310, m.aceite);
    vertical(colunas.moeda, m.moeda);
    if (colunas.caixaCIP) vertical(97, m.cip);
    return Regras(secao, m.regras);
}

}  // namespace revivavi::slips
