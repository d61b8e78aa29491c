/*
 * Writes a report as text, page by page: a header with the page's size, one line per placement,
 * then the grid that gradeDaPagina draws. A report with no pages gives an empty text.
 */
#include "platform/report/textmode/RDRender.h"

namespace zeldu {

namespace {

// Line breaks and tabs are escaped so that a placement stays on one line of the dump; a"b is
// written as "a\"b".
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

// The text is filled in last, since a "%1" inside it would be taken for a placeholder by a later
// arg.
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

QString dumpTexto(const TRDprint& report) {
    QString out;
    for (int pagina = 1; pagina <= report.quantidadePaginas(); ++pagina) {
        out += QStringLiteral("=== page %1 (%2 lines x %3 columns) ===\n")
                   .arg(pagina)
                   .arg(report.TamanhoQteLinhas)
                   .arg(report.TamanhoQteColunas);
        out += dumpPlacements(report.placementsDaPagina(pagina));
        out += QStringLiteral("---");
        // Where the form prints finer than its grid, the view's cells are of that print.
        const int celulas = celulasDaLinha(report);
        // With 80 columns on a grid of 10 an inch and one text in 17, this adds " 136 cells of
        // 1/17 inch".
        if (celulas != report.TamanhoQteColunas)
            out += QStringLiteral(" %1 cells of 1/%2 inch").arg(celulas).arg(celulasPorPolegada(report));
        out += u'\n';
        out += gradeDaPagina(report, pagina).join(u'\n') + u'\n';
    }
    return out;
}

}  // namespace zeldu
