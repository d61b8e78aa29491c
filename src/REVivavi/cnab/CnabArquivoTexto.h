#pragma once
// Remittance and return files as lines of text. Every record ends with CR LF, the last one too.
// Files are read byte for byte (Latin-1), so a position in a record is a position in the file's
// line whatever bytes the bank sent; written records hold only ASCII.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace revivavi::cnab {

// The lines of a file's contents; CR LF, LF and a lone CR each end a line, and the end of the
// last line does not start another.
QStringList DividirLinhas(const QByteArray& conteudo);
// The lines of the file; raises when it cannot be read.
QStringList LerLinhasDoArquivo(const QString& nomeArquivo);
// Writes the lines, each followed by CR LF, replacing the file only once all of it is written.
void GravarLinhas(const QString& nomeArquivo, const QStringList& linhas);

}  // namespace revivavi::cnab
