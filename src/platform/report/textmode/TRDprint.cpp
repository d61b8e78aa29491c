/*
 * Records a text-mode report as placements: Abrir empties the lists, ImpF checks a position and
 * appends, and NovaPagina moves the page number that later placements carry. Refusals and cut
 * texts go through reportaErro. Fechar stops further recording but keeps what is there for
 * rendering.
 */
#include "platform/report/textmode/TRDprint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TextoSemControles.h"

namespace zeldu {

namespace {

// Counts up to the last character that is not a space; a text of spaces alone gives 0.
qsizetype tamanhoSemBrancosFinais(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == u' ') --n;
    return n;
}

}  // namespace

// Page settings and handlers are kept, so they can be set before opening.
void TRDprint::Abrir() {
    aberto_ = true;
    pagina_ = 1;
    placements_.clear();
    erros_.clear();
}

void TRDprint::Fechar() { aberto_ = false; }

void TRDprint::ImpF(int linha, int coluna, const QString& recebido, int fonte, uint32_t /*cor*/) {
    if (!aberto_) {
        reportaErro(QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto..."));
        return;
    }
    const bool linhaValida = linha >= 1 && linha < kLimitePosicao;
    const bool colunaValida = coluna >= 1 && coluna < kLimitePosicao && coluna <= TamanhoQteColunas;
    if (!linhaValida || !colunaValida) {
        reportaErro(
            QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(linha).arg(coluna));
        return;
    }
    const QString texto = TextoSemControles(recebido);
    const int cabem = caracteresQueCabem(coluna, fonte);
    const qsizetype visiveis = tamanhoSemBrancosFinais(texto);
    // Trailing blanks do not count, so a text padded beyond the edge is not reported when its
    // visible part fits.
    if (visiveis > cabem) {
        reportaErro(
            QStringLiteral("Erro #10 - (TEXTO CORTADO) Linha %1, Coluna %2: só %3 de %4 caracteres cabem "
                           "até a coluna %5")
                .arg(linha)
                .arg(coluna)
                .arg(cabem)
                .arg(visiveis)
                .arg(TamanhoQteColunas));
    }
    placements_.append(RDPlacement{pagina_, linha, coluna, fonte, texto});
}

void TRDprint::Imp(int linha, int coluna, const QString& texto) { ImpF(linha, coluna, texto, 0); }

int TRDprint::NovaPagina() {
    if (!aberto_) {
        reportaErro(QStringLiteral("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."));
        return 0;
    }
    ++pagina_;
    // The number has already moved on, so what the handler prints lands on the new page.
    if (onNewPage_) onNewPage_(*this, pagina_);
    return pagina_;
}

QVector<RDPlacement> TRDprint::placementsDaPagina(int pagina) const {
    QVector<RDPlacement> result;
    for (const auto& p : placements_)
        if (p.pagina == pagina) result.append(p);
    return result;
}

double TRDprint::caracteresPorPolegadaPadrao() const {
    switch (FonteTamanhoPadrao) {
        case TamanhoFonte::S12cpp:
            return 12.0;
        case TamanhoFonte::S15cpp:
            return 15.0;
        case TamanhoFonte::S17cpp:
            return 17.0;
        case TamanhoFonte::S20cpp:
            return 20.0;
        case TamanhoFonte::S10cpp:
            break;
    }
    return 10.0;
}

// The sets are bit flags tested from finest to widest: 64 + 8 gives 17, and a value with none of
// these bits gives 10.
double TRDprint::caracteresPorPolegada(int fonte) const {
    if (fonte == 0) return caracteresPorPolegadaPadrao();
    if (fonte & FonteRD::Comprimido20) return 20.0;
    if (fonte & FonteRD::Comprimido17) return 17.0;
    if (fonte & FonteRD::Expandido) return 5.0;
    return 10.0;
}

// From column 71 of 80 on a grid of 10 there is one inch left: 17 characters of Comprimido17, 5 of
// Expandido. The small addend keeps a product just under a whole number from losing a character.
int TRDprint::caracteresQueCabem(int coluna, int fonte) const {
    const double polegadas = (TamanhoQteColunas - coluna + 1) / colunasPorPolegada();
    return std::max(0, static_cast<int>(std::floor(polegadas * caracteresPorPolegada(fonte) + 1e-6)));
}

void TRDprint::reportaErro(const QString& mensagem) {
    erros_.append(mensagem);
    if (onErro_) onErro_(mensagem);
}

}  // namespace zeldu
