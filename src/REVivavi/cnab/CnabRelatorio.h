#pragma once
// The file set's text report in its two parts, for a caller that prints a large return title by title
// rather than holding the whole report.
#include <QStringList>

namespace revivavi {
class TBolCobranca;
class TBolTitulo;
}  // namespace revivavi

namespace revivavi::cnab {

// The lines about the file itself, which open the report.
QStringList RelatorioDoArquivo(const TBolCobranca& cobranca);
// Appends the lines of one title.
void RelatorioDoTitulo(const TBolTitulo& titulo, QStringList& linhas);

}  // namespace revivavi::cnab
