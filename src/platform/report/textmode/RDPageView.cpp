// The page of a text dump as it prints: every glyph where the form printer puts it, at its font set's
// pitch on the form's column grid.
#include <QVector>
#include <algorithm>
#include <cmath>

#include "platform/report/textmode/RDRender.h"

namespace zeldu {

namespace {

constexpr double kFolga = 1e-9;

// One printed character: where it starts and how wide it is, in cells.
struct Glifo {
    double inicio = 0.0;
    double largura = 1.0;
    QChar caractere;
    int colocacao = 0;  // the placement that printed it, in call order
    int celula() const { return static_cast<int>(std::floor(inicio + 0.5 + kFolga)); }
};

// Two glyphs of different texts on the same spot: the printer strikes both, and unless they are the
// same character at the same place the paper shows neither clearly.
bool colidem(const Glifo& a, const Glifo& b) {
    if (a.colocacao == b.colocacao) return false;
    if (a.inicio >= b.inicio + b.largura - kFolga || b.inicio >= a.inicio + a.largura - kFolga) return false;
    const bool mesmoGlifo = a.caractere == b.caractere && std::abs(a.inicio - b.inicio) < kFolga &&
                            std::abs(a.largura - b.largura) < kFolga;
    return !mesmoGlifo;
}

QString desenhaLinha(QVector<Glifo> glifos, int celulas) {
    QString linha(celulas, u' ');
    for (const Glifo& g : glifos)
        if (g.celula() < celulas) linha[g.celula()] = g.caractere;
    std::sort(glifos.begin(), glifos.end(),
              [](const Glifo& a, const Glifo& b) { return a.inicio < b.inicio; });
    for (qsizetype i = 0; i < glifos.size(); ++i) {
        for (qsizetype j = i + 1;
             j < glifos.size() && glifos[j].inicio < glifos[i].inicio + glifos[i].largura; ++j) {
            if (!colidem(glifos[i], glifos[j])) continue;
            for (const Glifo* g : {&glifos[i], &glifos[j]})
                if (g->celula() < celulas) linha[g->celula()] = kMarcaColisao;
        }
    }
    while (!linha.isEmpty() && linha.back() == u' ') linha.chop(1);
    return linha;
}

}  // namespace

double celulasPorPolegada(const TRDprint& report) {
    double maisFina = report.colunasPorPolegada();
    for (const RDPlacement& p : report.placements())
        maisFina = std::max(maisFina, report.caracteresPorPolegada(p.fonte));
    return maisFina;
}

int celulasDaLinha(const TRDprint& report) {
    const double porColuna = celulasPorPolegada(report) / report.colunasPorPolegada();
    return static_cast<int>(std::ceil(std::max(report.TamanhoQteColunas, 0) * porColuna - 1e-6));
}

QStringList gradeDaPagina(const TRDprint& report, int pagina) {
    const auto placements = report.placementsDaPagina(pagina);
    int linhas = std::max(report.TamanhoQteLinhas, 0);
    for (const auto& p : placements) linhas = std::max(linhas, p.linha);
    const double cpi = celulasPorPolegada(report);
    const double celulasPorColuna = cpi / report.colunasPorPolegada();
    QVector<QVector<Glifo>> glifos(linhas);
    for (int k = 0; k < placements.size(); ++k) {
        const RDPlacement& p = placements[k];
        const double largura = cpi / report.caracteresPorPolegada(p.fonte);
        const double inicio = (p.coluna - 1) * celulasPorColuna;
        // What runs past the page's last column is cut as the form cuts it.
        const QString texto = p.texto.left(report.caracteresQueCabem(p.coluna, p.fonte));
        for (qsizetype i = 0; i < texto.size(); ++i) {
            // A blank moves the head on and leaves the paper as it was.
            if (texto.at(i).isSpace()) continue;
            glifos[p.linha - 1].append({inicio + i * largura, largura, texto.at(i), k});
        }
    }
    const int celulas = celulasDaLinha(report);
    QStringList out;
    const int largura = QString::number(linhas).size();
    for (int i = 0; i < linhas; ++i)
        out << QStringLiteral("%1|%2")
                   .arg(i + 1, largura, 10, QChar(u' '))
                   .arg(desenhaLinha(glifos[i], celulas));
    return out;
}

}  // namespace zeldu
