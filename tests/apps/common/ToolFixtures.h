#pragma once
// Inputs the tools' process tests give them.

namespace zeldu::toolfixtures {

// One title of bank 341 that its CNAB 400 remittance takes.
inline constexpr const char* kTitulos341 = R"({"Titulos": [
    {"NossoNumero": "123456", "Carteira": "109", "ValorDocumento": "1234.50", "DataVencimento": "2026-03-05",
     "DataDocumento": "2026-02-01", "EspecieDocumento": "edDuplicataMercantil",
     "Cedente": {"TipoInscricao": "tiPessoaJuridica", "NumeroCPFCGC": "12345678000195", "Nome": "Frigorífico",
                 "ContaBancaria": {"CodigoAgencia": "57", "NumeroConta": "1234", "DigitoConta": "5"}},
     "Sacado": {"Nome": "José da Silva", "Endereco": {"Cidade": "Blumenau", "Estado": "SC", "CEP": "89010000"}}}]})";

}  // namespace zeldu::toolfixtures
