#pragma once
// Slip output through the printers and the print preview: one title or a title list, and the PDF
// operation that may print or preview the slip after writing it.
#include <QString>
#include <QStringList>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/slips/page/SlipReport.h"

namespace revivavi::slips {

// Qt's print-preview dialog, through the dialog service, zoomed to fit the page.
void Visualizar(TBolTitulo& titulo);
void Visualizar(TBolTituloList& titulos);
// Straight to the report's printer (the default one) with one copy of every page.
void Imprimir(TBolTitulo& titulo);
void Imprimir(TBolTituloList& titulos);

// Writes the title's slip as a new PDF in the slips' temporary folder and returns its path. The lines
// of the slip's instruction memo replace those of MensagemInstrucao. Then an Operacao starting with "I"
// prints the slip and one starting with "V" previews it. Nothing is returned when a step fails: the
// failure propagates (a PDF already written stays).
QString GerarPDF(TBolTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao);
// Unless OrigemGeracao is "A", first sets the report's printer to the system's first PDF printer. Then
// writes the PDF as GravarPDFNovo does and returns its path.
QString GerarArquivoPDF(SlipReport& boleto, const QString& pasta, const QString& nome,
                        const QString& OrigemGeracao);
// The first printer, in the system's order, whose name holds "PDF" in any letter case becomes this
// report's printer; no other report and no later print is affected. None found: the printer stays.
void SelecionarImpressoraPDF(SlipReport& boleto);

}  // namespace revivavi::slips
