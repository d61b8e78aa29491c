#pragma once
// Titles as JSON, the form the slips tool reads them in. Keys are the engine's property names; amounts
// are decimal texts ("1234.50"), dates "yyyy-mm-dd", enumerations their names ("aSim", "tiPessoaFisica"):
//
//   {"Titulos": [{"NossoNumero": "12345", "NumeroDocumento": "NF4321", "Carteira": "09",
//                 "DataVencimento": "2026-03-05", "ValorDocumento": "1234.50",
//                 "Cedente": {"Nome": "...", "CodigoCedente": "123456",
//                             "ContaBancaria": {"Banco": "237", "CodigoAgencia": "1234"}},
//                 "Sacado": {"Nome": "...", "Endereco": {"Cidade": "..."}},
//                 "EmissaoQrCode": {"Gerar": 1}, "QRCodePix": {"QrCode": "000201..."}}]}
//
// Members left out keep a new title's values.
#include <QByteArray>

#include "REVivavi/BolArquivo.h"

namespace zeldu::slipstool {

// Adds the titles to the list. Throws zeldu::Exception naming the key at fault for malformed JSON, an
// unknown key, a value of the wrong kind or a name the enumeration lacks; the list is left as it was.
void LerTitulosJson(const QByteArray& json, revivavi::TBolTituloList& titulos);

}  // namespace zeldu::slipstool
