#pragma once
// How the file set finds the bank that writes or reads its file.
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace revivavi {
class TBolBancoPlugin;
class TBolCobranca;
}  // namespace revivavi

namespace revivavi::cnab {

class LinhasArquivo;
class DestinoTitulos;

// The longest record of the layouts: a return is read no further than a line longer than this.
inline constexpr int kMaiorRegistro = 400;

// The bank registered under exactly this three-digit code (file work maps no code onto another);
// raises "Processamento de arquivos remessa / retorno ..." when there is none.
const TBolBancoPlugin& BancoDosArquivos(const QString& codigo);

// GerarRemessa without the file: the remittance's lines, written by the bank of the first title; False,
// and no line, when that bank writes no remittance. Refuses an empty title list.
bool LinhasRemessa(TBolCobranca& cobranca, QStringList& remessa);

// The layout of a return file by its first record, and the bank code at its place in that layout,
// unchanged. Sets LayoutArquivo (laOutro before refusing a record that is of neither layout) and
// refuses a first record that is not a collection return.
QString IdentificarRetorno(TBolCobranca& cobranca, QLatin1StringView primeiraLinha);

// LerRetorno once the file's lines are loaded: refuses a file whose reading stopped at a line longer
// than any record, returns False for fewer than three lines, identifies the layout and the bank, and
// has the bank read the titles into `destino`.
bool LerRetornoDasLinhas(TBolCobranca& cobranca, const LinhasArquivo& linhas, DestinoTitulos& destino);

}  // namespace revivavi::cnab
