#pragma once
// Titles and file sets as JSON, the form the command-line tools read titles in (slips, cnab) and the
// cnab tool prints them in. Keys are the engine's property names; amounts are decimal texts
// ("1234.50"), dates "yyyy-mm-dd" (with "Thh:mm:ss" or "Thh:mm" when the time matters; nothing else
// may follow, and a time runs from 00:00:00 to 23:59:59), enumerations their names
// ("toRemessaRegistrar", "aSim", "tiPessoaFisica"):
//
//   {"NumeroArquivo": 42, "DataArquivo": "2026-03-01T10:20:30", "TipoMovimento": "tmRemessa",
//    "Titulos": [{"NossoNumero": "123456", "ValorDocumento": "1234.50", "DataVencimento": "2026-03-05",
//                 "Cedente": {"Nome": "...", "CodigoCedente": "123456",
//                             "ContaBancaria": {"Banco": "341", "CodigoAgencia": "57"}},
//                 "Sacado": {"Nome": "...", "Endereco": {"Cidade": "..."}},
//                 "EmissaoQrCode": {"Gerar": 1}, "QRCodePix": {"QrCode": "000201..."}}]}
//
// Members left out keep a new title's values; printing leaves out the members equal to them. No
// secret is read or printed: of the PIX settings only "Gerar" is a key.
#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace revivavi {
class TBolCobranca;
class TBolTitulo;
}  // namespace revivavi

namespace zeldu::titulosjson {

// Failures throw zeldu::Exception naming where the fault is, the file `origem` first when given, then
// the line and, inside a title, the title counted from 1 and the key ("titulos.json, linha 14, título 2,
// Cedente.Nome: esperado um texto"; "..., linha 3, coluna 7: JSON inválido: ..."): for malformed JSON,
// a key given twice in one object, an unknown key, a value of the wrong kind, an amount or date that
// does not read, a name the enumeration lacks, or a text longer than its field (the bank's code, the
// state, the CEP, which may be written "85900-123" or "85.900-123"); nothing is added or set then.

// Adds the titles and sets the file values (NumeroArquivo, DataArquivo, TipoMovimento) the JSON gives.
// Every tool that takes titles reads them here, so a file one takes (what `cnab read` prints, too) the
// others take; the file values matter only to a remittance.
void LerCobrancaJson(const QByteArray& json, revivavi::TBolCobranca& cobranca, const QString& origem = {});
// Indented JSON of the file set's values and titles.
std::string CobrancaParaJson(const revivavi::TBolCobranca& cobranca);

// The same text a piece at a time, for a return too large to hold as one document: the file values
// first, then each title as it comes, then the end. Each piece goes to `saida` as soon as it is made.
class EscritorCobrancaJson {
  public:
    explicit EscritorCobrancaJson(std::function<void(std::string_view)> saida);
    void Inicio(const revivavi::TBolCobranca& cobranca);
    void Titulo(const revivavi::TBolTitulo& titulo);
    void Fim();

  private:
    std::function<void(std::string_view)> saida_;
    std::string texto_;  // the piece being made, kept for its capacity
    bool primeiro_ = true;
};

}  // namespace zeldu::titulosjson
