#pragma once
// Small titles whose bar codes and boxes were worked out by hand from the banks' public layouts.
#include <QDate>

#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace revivavi::testing {

// Bradesco: agency 1234-5, wallet 09, nosso número 123, account 12345, payee 12345-6,
// due 2026-03-05, 1.234,50.
inline void preencherBradesco(TBolTitulo& t) {
    TBolCedente& c = t.Cedente();
    c.ContaBancaria().Banco().setCodigo("237");
    c.ContaBancaria().CodigoAgencia = "1234";
    c.ContaBancaria().DigitoAgencia = "5";
    c.ContaBancaria().NumeroConta = "12345";
    c.CodigoCedente = "12345";
    c.DigitoCodigoCedente = "6";
    t.Carteira = "09";
    t.NossoNumero = "123";
    t.DataVencimento = zeldu::toDateSerial(QDate(2026, 3, 5));
    t.ValorDocumento = Currency::FromCents(123450);
}

// Itaú: agency 0057, account 12345, wallet 109, nosso número 12345678, due 2026-01-15, 99,99.
inline void preencherItau(TBolTitulo& t) {
    TBolCedente& c = t.Cedente();
    c.ContaBancaria().Banco().setCodigo("341");
    c.ContaBancaria().CodigoAgencia = "57";
    c.ContaBancaria().NumeroConta = "12345";
    c.CodigoCedente = "12345";
    c.DigitoCodigoCedente = "7";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    t.DataVencimento = zeldu::toDateSerial(QDate(2026, 1, 15));
    t.ValorDocumento = Currency::FromCents(9999);
}

}  // namespace revivavi::testing
