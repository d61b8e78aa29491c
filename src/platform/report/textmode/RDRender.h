#pragma once
// Ways to see a text-mode report: a text dump for tests and review, PDF, or any paged device (a
// printer is one).
#include <QString>

#include "platform/report/textmode/TRDprint.h"

class QIODevice;
class QPagedPaintDevice;

namespace zeldu {

// One line per placement, in call order: p<page> L<line> C<column> F<font set> "<text>".
QString dumpPlacement(const RDPlacement& placement);
QString dumpPlacements(const QVector<RDPlacement>& placements);

// One page as it prints, as a grid of characters. A cell is as wide as the finest print of the
// report: one column of the form's grid where nothing prints finer than the grid (the usual case), a
// character of that print otherwise (celulasDaLinha cells a line). Each glyph stands in the cell
// where the printer strikes it, so a text of a wider font set takes its real room (a character of
// normal print 1.7 cells of a 17-a-inch grid, with gaps between); blanks strike nothing, so they
// erase nothing printed before; a text is cut at the page's last column as the PDF cuts it. Where
// glyphs of two texts strike the same spot (other than the same character at the same place) the
// cells show kMarcaColisao. Each row is "<line>|<cells>", with trailing blanks removed, from line 1
// to the page length (or the last line used beyond it).
inline constexpr QChar kMarcaColisao = u'\u2592';  // ▒
double celulasPorPolegada(const TRDprint& report);
int celulasDaLinha(const TRDprint& report);
QStringList gradeDaPagina(const TRDprint& report, int pagina);

// Every page: a header, its placements, then its grid (after a "---" line that gives the cells'
// width when they are not the form's columns).
QString dumpTexto(const TRDprint& report);

// Draws every page on the device (a QPdfWriter or a QPrinter), one form per device page on the
// smallest usual paper that holds it, each text in a monospace face at its font set's pitch, the
// columns at the page's column grid; a text is cut at the page's last column (the component reported
// that when it was placed). Returns false when the device cannot be painted on.
bool renderizaPaginas(const TRDprint& report, QPagedPaintDevice& device);
// The PDF of every page, written to the device (a file, a buffer).
bool escrevePdf(const TRDprint& report, QIODevice& destino);
// The report in the format its file's name asks for: ".pdf" (any case) as PDF, anything else as the
// text dump (UTF-8), written to the device.
bool escreveRelatorio(const TRDprint& report, const QString& arquivo, QIODevice& destino);
// Write the file whole or not at all (see WholeFile.h): zeldu::FileWriteError, naming the file and
// the reason, when it cannot be written; an existing file of that name is then left as it was.
void salvaPdf(const TRDprint& report, const QString& arquivo);
void salvaRelatorio(const TRDprint& report, const QString& arquivo);

}  // namespace zeldu
