#include <algorithm>

#include "platform/report/textmode/RDRender.h"

namespace zeldu {

namespace {

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar ch : text) {
        switch (ch.unicode()) {
            case u'"':
                out += QStringLiteral("\\\"");
                break;
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += ch;
        }
    }
    out += u'"';
    return out;
}

}  // namespace

QString dumpPlacement(const RDPlacement& p) {
    return QStringLiteral("p%1 L%2 C%3 F%4 %5")
        .arg(p.pagina)
        .arg(p.linha)
        .arg(p.coluna)
        .arg(p.fonte)
        .arg(quoted(p.texto));
}

QString dumpPlacements(const QVector<RDPlacement>& placements) {
    QString out;
    for (const auto& p : placements) out += dumpPlacement(p) + u'\n';
    return out;
}

QStringList gradeDaPagina(const TRDprint& report, int pagina) {
    const auto placements = report.placementsDaPagina(pagina);
    int linhas = std::max(report.TamanhoQteLinhas, 0);
    for (const auto& p : placements) linhas = std::max(linhas, p.linha);
    const int colunas = std::max(report.TamanhoQteColunas, 0);
    QVector<QString> grade(linhas, QString(colunas, u' '));
    for (const auto& p : placements) {
        QString& row = grade[p.linha - 1];
        for (int i = 0; i < p.texto.size() && p.coluna - 1 + i < colunas; ++i)
            row[p.coluna - 1 + i] = p.texto.at(i);
    }
    QStringList out;
    const int largura = QString::number(linhas).size();
    for (int i = 0; i < linhas; ++i) {
        QString row = grade[i];
        while (!row.isEmpty() && row.back() == u' ') row.chop(1);
        out << QStringLiteral("%1|%2").arg(i + 1, largura, 10, QChar(u' ')).arg(row);
    }
    return out;
}

QString dumpTexto(const TRDprint& report) {
    QString out;
    for (int pagina = 1; pagina <= report.quantidadePaginas(); ++pagina) {
        out += QStringLiteral("=== page %1 (%2 lines x %3 columns) ===\n")
                   .arg(pagina)
                   .arg(report.TamanhoQteLinhas)
                   .arg(report.TamanhoQteColunas);
        out += dumpPlacements(report.placementsDaPagina(pagina));
        out += QStringLiteral("---\n");
        out += gradeDaPagina(report, pagina).join(u'\n') + u'\n';
    }
    return out;
}

}  // namespace zeldu
