/*
 * Prints a report by way of renderizaPaginas: the overload that takes a name prepares a
 * high-resolution printer and passes it to the other, which titles the job and gives up on an
 * invalid printer.
 */
#include "platform/report/textmode/RDPrinter.h"

#include <QPrinter>

#include "platform/report/textmode/RDRender.h"

namespace zeldu {

bool imprimeNaImpressora(const TRDprint& report, const QString& impressora) {
    QPrinter printer(QPrinter::HighResolution);
    if (!impressora.isEmpty()) printer.setPrinterName(impressora);
    return imprimeNaImpressora(report, printer);
}

bool imprimeNaImpressora(const TRDprint& report, QPrinter& printer) {
    printer.setDocName(report.Titulo.isEmpty() ? QStringLiteral("Relatório") : report.Titulo);
    if (!printer.isValid()) return false;
    return renderizaPaginas(report, printer);
}

}  // namespace zeldu
