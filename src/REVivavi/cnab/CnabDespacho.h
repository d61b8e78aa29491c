#pragma once
// How the file set finds the bank that writes or reads its file.
#include <QString>

namespace revivavi {
class TBolBancoPlugin;
class TBolCobranca;
}  // namespace revivavi

namespace revivavi::cnab {

// The bank registered under exactly this three-digit code (file work maps no code onto another);
// raises "Processamento de arquivos remessa / retorno ..." when there is none.
const TBolBancoPlugin& BancoDosArquivos(const QString& codigo);

// The layout of a return file by the length of its first record, and the bank code at its place in
// that layout, unchanged. Sets LayoutArquivo (laOutro before refusing a length that is neither) and
// refuses a first record that is not a collection return.
QString IdentificarRetorno(TBolCobranca& cobranca, const QString& primeiraLinha);

}  // namespace revivavi::cnab
