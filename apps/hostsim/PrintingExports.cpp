/*
 * Turns the two export lists of host/PrintExportList.h into one table, looks exports up in it by
 * name and gives the words for each document. The table is built on the first call and shared by
 * reference afterwards, while a lookup hands back a copy.
 */
#include "PrintingExports.h"

#include "host/PrintExportList.h"

namespace zeldu::hostsim {
namespace {

// The layouts that read the window's SegundoFormulario; every other one prints on one paper.
const QStringList kTwoPaperProcedures = {QStringLiteral("ImprimeGuiaTransitoGlumark"),
                                         QStringLiteral("ImprimeGuiaTransitoWennoc")};

// The procedure's prefix decides the document: "ImprimeGuiaTransitoWennoc" gives Guide with
// twoPapers true, and a name without that prefix gives Certificate.
PrintingExport printingExport(const char* name, const char* procedure, bool standaloneWindow) {
    const bool guide = QLatin1String(procedure).startsWith(QLatin1String("ImprimeGuiaTransito"));
    return {QLatin1String(name), guide ? PrintDocument::Guide : PrintDocument::Certificate, standaloneWindow,
            kTwoPaperProcedures.contains(QLatin1String(procedure))};
}

}  // namespace

const QList<PrintingExport>& printingExports() {
    static const QList<PrintingExport> exports = [] {
        QList<PrintingExport> list;
// Each list calls the macro it is given once per export; the ordinal goes unused, and name and
// procedure become strings.
#define ZELDU_HOST_CERTIFICATE_WINDOW(ordinal, name, procedure) \
    list << printingExport(#name, #procedure, false);
#define ZELDU_HOST_STANDALONE_WINDOW(ordinal, name, procedure) \
    list << printingExport(#name, #procedure, true);
        // Certificate-window exports come first, which sets the table's order.
        ZELDU_CERTIFICATE_WINDOW_EXPORTS(ZELDU_HOST_CERTIFICATE_WINDOW)
        ZELDU_STANDALONE_WINDOW_EXPORTS(ZELDU_HOST_STANDALONE_WINDOW)
#undef ZELDU_HOST_CERTIFICATE_WINDOW
#undef ZELDU_HOST_STANDALONE_WINDOW
        return list;
    }();
    return exports;
}

std::optional<PrintingExport> findPrintingExport(const QString& name) {
    for (const PrintingExport& printing : printingExports())
        if (printing.name == name) return printing;
    return std::nullopt;
}

QString documentOption(PrintDocument document) {
    return document == PrintDocument::Guide ? QStringLiteral("guide") : QStringLiteral("certificate");
}

QString documentName(PrintDocument document) {
    return document == PrintDocument::Guide ? QStringLiteral("guia de trânsito")
                                            : QStringLiteral("certificado sanitário");
}

}  // namespace zeldu::hostsim
