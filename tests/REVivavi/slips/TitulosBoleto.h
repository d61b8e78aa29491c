#pragma once
// Complete titles for the slip windows: a payee with its address and account, a payer, values and dates,
// so every box of a slip has something to show.
#include <QDate>

#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace revivavi::testing {

inline TDateTime dia(int ano, int mes, int d) { return zeldu::toDateSerial(QDate(ano, mes, d)); }

// Bank 237 unless another is given; the account and codes fit every bank the tests print.
inline void preencherTituloBoleto(TBolTitulo& t, const QString& banco = QStringLiteral("237")) {
    TBolCedente& c = t.Cedente();
    c.Nome = QStringLiteral("Frigorífico Exemplo Ltda");
    c.RazaoSocial = QStringLiteral("Frigorífico Exemplo Ltda");
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = QStringLiteral("12345678000195");
    c.CodigoCedente = QStringLiteral("123456");
    c.DigitoCodigoCedente = QStringLiteral("7");
    c.Endereco().Rua = QStringLiteral("Rua das Indústrias");
    c.Endereco().Numero = QStringLiteral("100");
    c.Endereco().Complemento = QStringLiteral("Galpão 2");
    c.Endereco().Bairro = QStringLiteral("Distrito Industrial");
    c.Endereco().Cidade = QStringLiteral("Cascavel");
    c.Endereco().Estado = QStringLiteral("PR");
    c.Endereco().CEP = QStringLiteral("85800000");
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
    s.Endereco().Rua = QStringLiteral("Av. Brasil");
    s.Endereco().Numero = QStringLiteral("500");
    s.Endereco().Complemento = QStringLiteral("ap 12");
    s.Endereco().Bairro = QStringLiteral("Centro");
    s.Endereco().Cidade = QStringLiteral("Toledo");
    s.Endereco().Estado = QStringLiteral("PR");
    s.Endereco().CEP = QStringLiteral("85900123");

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
