#pragma once
// A file set and its titles as JSON, the form the cnab tool reads titles from and prints them in.
// Keys are the engine's property names; amounts are decimal texts ("1234.50"), dates "yyyy-mm-dd"
// (with "Thh:mm:ss" when the time matters), enumerations their names ("toRemessaRegistrar"):
//
//   {"NumeroArquivo": 42, "DataArquivo": "2026-03-01T10:20:30", "TipoMovimento": "tmRemessa",
//    "Titulos": [{"NossoNumero": "123456", "ValorDocumento": "1234.50", "DataVencimento": "2026-03-05",
//                 "Cedente": {"Nome": "...", "ContaBancaria": {"Banco": "341", "CodigoAgencia": "57"}},
//                 "Sacado": {"Nome": "...", "Endereco": {"Cidade": "..."}}}]}
//
// Members left out keep a new title's values; printing leaves out the members equal to them.
#include <QByteArray>
#include <string>

namespace revivavi {
class TBolCobranca;
}

namespace zeldu::cnabtool {

// Adds the titles and sets the file values the JSON gives. Throws std::invalid_argument naming the
// key at fault for malformed JSON, an unknown key, a value of the wrong kind or a name the
// enumeration lacks.
void LerCobrancaJson(const QByteArray& json, revivavi::TBolCobranca& cobranca);
// Indented JSON of the file set's values and titles.
std::string CobrancaParaJson(const revivavi::TBolCobranca& cobranca);

}  // namespace zeldu::cnabtool
