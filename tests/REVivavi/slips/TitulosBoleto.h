#pragma once
// Complete titles for the slip windows: a payee with its address and account, a payer, values and dates,
// so every box of a slip has something to show.
#include <QDate>

#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace revivavi::testing {

inline TDateTime dia(int ano, int mes, int d) { return zeldu::toDateSerial(QDate(ano, mes, d)); }

inline void preencherEndereco(TBolEndereco& e, const char* rua, const char* numero, const char* complemento,
                              const char* bairro, const char* cidade, const char* cep) {
    e.Rua = QString::fromUtf8(rua);
    e.Numero = QString::fromUtf8(numero);
    e.Complemento = QString::fromUtf8(complemento);
    e.Bairro = QString::fromUtf8(bairro);
    e.Cidade = QString::fromUtf8(cidade);
    e.Estado = QStringLiteral("PR");
    e.CEP = QString::fromUtf8(cep);
}

// Bank 237 unless another is given; the account and codes fit every bank the tests print.
inline void preencherTituloBoleto(TBolTitulo& t, const QString& banco = QStringLiteral("237")) {
    TBolCedente& c = t.Cedente();
    c.Nome = QStringLiteral("Frigorífico Exemplo Ltda");
    c.RazaoSocial = QStringLiteral("Frigorífico Exemplo Ltda");
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = QStringLiteral("12345678000195");
    c.CodigoCedente = QStringLiteral("123456");
    c.DigitoCodigoCedente = QStringLiteral("7");
    preencherEndereco(c.Endereco(), "Rua das Indústrias", "100", "Galpão 2", "Distrito Industrial",
                      "Cascavel", "85800000");
    TBolContaBancaria& conta = c.ContaBancaria();
    conta.Banco().setCodigo(banco);
    conta.CodigoAgencia = QStringLiteral("1234");
    conta.DigitoAgencia = QStringLiteral("5");
    conta.NumeroConta = QStringLiteral("12345");
    conta.DigitoConta = QStringLiteral("6");

    TBolPessoa& s = t.Sacado();
    s.Nome = QStringLiteral("José da Conceição");
    s.TipoInscricao = tiPessoaFisica;
    s.NumeroCPFCGC = QStringLiteral("12345678909");
    preencherEndereco(s.Endereco(), "Av. Brasil", "500", "ap 12", "Centro", "Toledo", "85900123");

    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QStringLiteral("12345");
    t.NumeroDocumento = QStringLiteral("NF4321");
    t.DataJuliana = QStringLiteral("0646");
    t.DataDocumento = dia(2026, 2, 2);
    t.DataVencimento = dia(2026, 3, 5);
    t.ValorDocumento = Currency::FromCents(123450);
    t.Instrucoes = {QStringLiteral("Não receber após 30 dias do vencimento")};
}

}  // namespace revivavi::testing
