// One bar code and typeable line per family of bank rules, worked out by hand from the FEBRABAN
// collection rules and the bank's public layout. Every title is due 2026-03-05 for 1.234,50:
//   factor: 2025-02-22 is 1000; to 2026-02-22 is 365 days, to 2026-03-05 another 11 -> 1376;
//   value: 0000123450.
// The general digit (position 5) is modulo 11 of the other 43 digits, weights 2..9 from the right,
// 11 - r (1 for r of 0, 1 or 10). Each of the first three groups of the line ends with its modulo-10
// digit (weights 2, 1 from the right, products' digits added, 10 - s mod 10).
#include <gtest/gtest.h>

#include <QDate>

#include "BankCases.h"
#include "REVivavi/BolCodigoBarra.h"
#include "platform/core/DateSerial.h"

namespace revivavi {
namespace {

struct CodigoCalculado {
    const char* familia;
    std::function<void(TBolTitulo&, TBolCedente&, TBolContaBancaria&)> preencher;
    QString codigo;
    QString linha;
};

TEST(HandComputedBarCodes, OnePerFamily) {
    const CodigoCalculado casos[] = {
        // Banco do Brasil, convênio of 7 (a layout of its own): free field "000000" + the 17-digit number
        // (convênio 1234567 + sequence 0000000123) + wallet 18 = 0000001234567000000012318.
        // 43 digits 001 9 1376 0000123450 + free field: weighted sum 487, r = 3 -> digit 8.
        // Groups: 001900000 sum 11 -> 9; 0123456700 sum 26 -> 4; 0000012318 sum 18 -> 2.
        {"own layout, bank 001",
         [](TBolTitulo& t, TBolCedente& ced, TBolContaBancaria& conta) {
             conta.Banco().setCodigo("001");
             ced.CodigoConvenio = "1234567";
             t.NossoNumero = "12345670000000123";
             t.Carteira = "18";
         },
         "00198137600001234500000001234567000000012318",
         "00190.00009 01234.567004 00000.123182 8 13760000123450"},
        // Bradesco: agency 1234 + wallet 09 + number 00000000123 + account 0012345 + "0"
        // = 1234090000000012300123450. Weighted sum 491, r = 7 -> digit 4.
        // Groups: 237912340 sum 35 -> 5; 9000000001 sum 11 -> 9; 2300123450 sum 29 -> 1.
        {"Bradesco family, bank 237",
         [](TBolTitulo& t, TBolCedente& ced, TBolContaBancaria& conta) {
             conta.Banco().setCodigo("237");
             conta.CodigoAgencia = "1234";
             conta.NumeroConta = "12345";
             t.Carteira = "09";
             t.NossoNumero = "123";
         },
         "23794137600001234501234090000000012300123450",
         "23791.23405 90000.000019 23001.234501 4 13760000123450"},
        // C6 (Bradesco-style): payee 000000012345 + number 1234567890 + wallet 09 + "4" (printed by the
        // payee) = 0000000123451234567890094. Weighted sum 701, r = 8 -> digit 3.
        // Groups: 336900000 sum 21 -> 9; 0012345123 sum 31 -> 9; 4567890094 sum 50 -> 0.
        {"Bradesco-style family, bank 336",
         [](TBolTitulo& t, TBolCedente& ced, TBolContaBancaria& conta) {
             conta.Banco().setCodigo("336");
             ced.CodigoCedente = "12345";
             t.Carteira = "09";
             t.NossoNumero = "1234567890";
             t.TipoImpressaoBoleto = 1;
         },
         "33693137600001234500000000123451234567890094",
         "33690.00009 00123.451239 45678.900940 3 13760000123450"},
        // Daycoval (agency and wallet): number digit = modulo 10 of 1234 109 0000000123 -> 5; free field
        // 1234 + 109 + convênio 7654321 + 0000000123 + 5. Weighted sum 598, r = 4 -> digit 7.
        // Groups: 707912341 sum 35 -> 5; 0976543210 sum 40 -> 0; 0000001235 sum 9 -> 1.
        {"agency-and-wallet family, bank 707",
         [](TBolTitulo& t, TBolCedente& ced, TBolContaBancaria& conta) {
             conta.Banco().setCodigo("707");
             conta.CodigoAgencia = "1234";
             ced.CodigoConvenio = "7654321";
             t.Carteira = "109";
             t.NossoNumero = "123";
         },
         "70797137600001234501234109765432100000001235",
         "70791.23415 09765.432100 00000.012351 7 13760000123450"},
        // Sicredi: number digit = modulo 11 (weights to 9) of 0101 07 12345 26123456: sum 254, r = 1 -> 0.
        // y = 1 (registered) + wallet 1 + 261234560 + 0101 07 12345 + "10"; its digit: sum 344, r = 3 -> 8.
        // Free field 1126123456001010712345108. Weighted sum 630, r = 3 -> digit 8.
        // Groups: 748911261 sum 40 -> 0; 2345600101 sum 23 -> 7; 0712345108 sum 35 -> 5.
        {"cooperative bank 748",
         [](TBolTitulo& t, TBolCedente& ced, TBolContaBancaria& conta) {
             conta.Banco().setCodigo("748");
             conta.CodigoAgencia = "0101";
             conta.PostoAgencia = "07";
             ced.CodigoCedente = "12345";
             t.Carteira = "1";
             t.NossoNumero = "26123456";
         },
         "74898137600001234501126123456001010712345108",
         "74891.12610 23456.001017 07123.451085 8 13760000123450"},
        // Sicoob: number digit over 4321 000123456 7 0000089 weighted 3,1,9,7 from the left:
        // 12+3+18+7+0+0+0+7+6+3+36+35+18+7+0+0+0+0+0+56+27 = 235, r = 4 -> 7.
        // Free field: wallet 1 + 4321 + 01 + client 123456 + 7 + 0000089 + 7 + parcel "100".
        // Weighted sum 724, r = 9 -> digit 2. Groups: 756914321 sum 38 -> 2; 0112345670 sum 33 -> 7;
        // 0000897100 sum 26 -> 4.
        {"cooperative bank 756",
         [](TBolTitulo& t, TBolCedente& ced, TBolContaBancaria& conta) {
             conta.Banco().setCodigo("756");
             conta.CodigoAgencia = "4321";
             ced.CodigoCedente = "123456";
             ced.DigitoCodigoCedente = "7";
             t.Carteira = "01";
             t.NossoNumero = "89";
             t.Parcela = "1";
         },
         "75692137600001234501432101123456700000897100",
         "75691.43212 01123.456707 00008.971004 2 13760000123450"},
    };
    for (const CodigoCalculado& caso : casos) {
        SCOPED_TRACE(caso.familia);
        TBolTitulo titulo;
        titulo.DataVencimento = zeldu::toDateSerial(QDate(2026, 3, 5));
        titulo.ValorDocumento = Currency::FromCents(123450);
        caso.preencher(titulo, titulo.Cedente(), titulo.Cedente().ContaBancaria());
        const auto codigoBarra = titulo.CodigoBarra();
        EXPECT_EQ(codigoBarra->Codigo, caso.codigo);
        EXPECT_EQ(codigoBarra->LinhaDigitavel(), caso.linha);
    }
}

}  // namespace
}  // namespace revivavi
