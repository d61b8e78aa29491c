#pragma once
// Titles and file sets the CNAB tests write, and the return records they read.
#include <QDate>
#include <QDateTime>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace revivavi::cnab_testing {

// The message the call raises, or "(nothing raised)".
template <class F>
QString MensagemDe(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(nothing raised)";
}

inline TDateTime Dia(int ano, int mes, int dia) { return zeldu::toDateSerial(QDate(ano, mes, dia)); }

// A company payee with a short agency and account (so zero-filling shows), a payer with an accented
// name and a full address, due 2026-03-05, 1.234,50.
inline void PreencherTitulo(TBolTitulo& t, const QString& banco) {
    TBolCedente& cedente = t.Cedente();
    cedente.TipoInscricao = tiPessoaJuridica;
    cedente.NumeroCPFCGC = "12345678000195";
    cedente.Nome = "Frigorífico Exemplo Ltda";
    cedente.CodigoCedente = "123456";
    cedente.DigitoCodigoCedente = "7";
    TBolContaBancaria& conta = cedente.ContaBancaria();
    conta.Banco().setCodigo(banco);
    conta.CodigoAgencia = "57";
    conta.DigitoAgencia = "3";
    conta.NumeroConta = "1234";
    conta.DigitoConta = "5";

    t.TipoOcorrencia = toRemessaRegistrar;
    t.SeuNumero = "NF-1001";
    t.NossoNumero = "123456";
    t.Carteira = "109";
    t.NumeroDocumento = "1001";
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = adNao;
    t.DataDocumento = Dia(2026, 2, 1);
    t.DataVencimento = Dia(2026, 3, 5);
    t.ValorDocumento = Currency::FromCents(123450);
    t.ValorMoraJuros = Currency::FromCents(41);

    TBolPessoa& sacado = t.Sacado();
    sacado.TipoInscricao = tiPessoaFisica;
    sacado.NumeroCPFCGC = "12345678909";
    sacado.Nome = "José da Silva";
    sacado.Endereco().Rua = "Rua das Flores";
    sacado.Endereco().Numero = "100";
    sacado.Endereco().Complemento = "apto 2";
    sacado.Endereco().Bairro = "Centro";
    sacado.Endereco().CEP = "8901000";
    sacado.Endereco().Cidade = "Blumenau";
    sacado.Endereco().Estado = "SC";
}

// A file set of 2026-03-01 10:20:30, number 42, holding a copy of each title given.
inline void PreencherCobranca(TBolCobranca& cobranca) {
    cobranca.NumeroArquivo = 42;
    cobranca.DataArquivo = zeldu::toDateSerial(QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30)));
}

}  // namespace revivavi::cnab_testing
