#pragma once
// The printing exports the host can call: which document each prints and which of the host's two
// windows it prints from.
#include <QList>
#include <QString>
#include <optional>

namespace zeldu::hostsim {

// Which document the operator chose on the certificate window (its radio group).
enum class PrintDocument { Certificate, Guide };

struct PrintingExport {
    QString name;
    PrintDocument document;
    bool standaloneWindow;  // the stand-alone certificate window: no orders, one paper
    bool twoPapers;         // prints on the first or the second pre-printed paper (SegundoFormulario)
};

// The 38, in the library's order.
const QList<PrintingExport>& printingExports();
std::optional<PrintingExport> findPrintingExport(const QString& name);

// The document's word on the command line ("certificate", "guide") and in Portuguese.
QString documentOption(PrintDocument document);
QString documentName(PrintDocument document);

}  // namespace zeldu::hostsim
