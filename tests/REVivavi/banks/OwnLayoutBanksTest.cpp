// Check digit, free field and boxes of the banks with layouts of their own, one table per bank.
#include <gtest/gtest.h>

#include "BankCases.h"

namespace revivavi {
namespace {

using banks_testing::CasoBanco;
using banks_testing::VerificarCasos;

// Each row gives a title, a change to the base title, then the expected check digit, free field
// and printed boxes; an empty lambda tests the base values. With an agreement code of six digits
// the field is number 00000345678 + agency 1234 + account 07654321 + wallet 09, 25 places. The
// digits agree with modulo 11, weights 2 to 9 from the right: 345678 sums to 131, r = 10 -> 1.
TEST(OwnLayoutBanks, Bank001) {
    const std::vector<CasoBanco> casos = {
        {"convênio of six: 11-digit number, agency and payee in the field",
         [](auto& t, auto& ced, auto& conta) {},
         "1",
         "0000034567812340765432109",
         {"1234-5/07654321-9", "00000345678", "09", "DM", "USO"}},
        {"convênio of seven: 17-digit number, no digit in the box",
         [](auto& t, auto& ced, auto& conta) {
             // A code of seven digits switches the layout to "000000" + 17-digit number + wallet.
             // The number is only padded with zeros to 17, without this code put in front, so a
             // caller who wants it there has to supply it within NossoNumero.
             ced.CodigoConvenio = "1234567";
             t.NossoNumero = "12345678901";
         },
         "0",
         "0000000000001234567890109",
         {"1234-5/07654321-9", "00000012345678901", "09", "DM", "USO"}},
        {"convênio of seven with the digit printed",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoConvenio = "1234567";
             t.NossoNumero = "12345678901";
             // This flag changes only the box, which gains "-0"; the free field stays the same as
             // in the row before. The 0 stands for a result of two digits: 12345678901 sums to
             // 254, r = 1, and 11 - 1 = 10 is written as 0.
             conta.ImprimirDigitoBoleto = 1;
         },
         "0",
         "0000000000001234567890109",
         {"1234-5/07654321-9", "00000012345678901-0", "09", "DM", "USO"}},
        {"convênio of six with the digit printed",
         [](auto& t, auto& ced, auto& conta) { conta.ImprimirDigitoBoleto = 1; },
         "1",
         "0000034567812340765432109",
         {"1234-5/07654321-9", "00000345678-1", "09", "DM", "USO"}},
    };
    VerificarCasos("001", casos);
}

// The field is agency 1234 + account and digit 12345678 + number in seven places + its digit +
// wallet 09 + "000". For 7654321 the modulo 11 sum is 168, r = 3 -> 8, and that 8 appears both in
// the field and in the box.
TEST(OwnLayoutBanks, Bank004) {
    const std::vector<CasoBanco> casos = {
        {"wallet, account digit and number",
         [](auto& t, auto& ced, auto& conta) {},
         "1",
         "1234123456780345678109000",
         {"1234-5/7654321-9", "0345678-1", "09", "DM", "USO"}},
        {"number of seven digits",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "7654321"; },
         "8",
         "1234123456787654321809000",
         {"1234-5/7654321-9", "7654321-8", "09", "DM", "USO"}},
    };
    VerificarCasos("004", casos);
}

// The number's two digits are chained modulo 11 results, the second covering the first: 345678
// gives 1, then 3456781 sums to 166, r = 1 -> 0, hence 10. The field ends with "4", "021" and a
// two-digit key. The key's first digit is modulo 10 and its second modulo 11 with weights 2 to 7.
// When the second leaves r = 1, the first goes up by one and the second is worked out again: for
// number 23, key digit 7 sums to 243, r = 1; raised to 8 it sums to 245, r = 3 -> 8, hence 88.
TEST(OwnLayoutBanks, Bank021) {
    const std::vector<CasoBanco> casos = {
        {"two-digit check digit and ASBACE key",
         [](auto& t, auto& ced, auto& conta) {},
         "10",
         "0034567800012345678402143",
         {"1234/00007654321-9", "00345678-10", "09", "DM", "USO"}},
        {"key digit raised when the remainder is 1",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "23"; },
         "05",
         "0000002300012345678402188",
         {"1234/00007654321-9", "00000023-05", "09", "DM", "USO"}},
        {"key digit 9 raised to 0",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "161"; },
         "95",
         "0000016100012345678402106",
         {"1234/00007654321-9", "00000161-95", "09", "DM", "USO"}},
        {"account and digit cut to their first eleven",
         [](auto& t, auto& ced, auto& conta) {
             // Account and digit together make twelve characters, one more than the field holds,
             // so 123456789012 becomes 12345678901 and the digit 2 drops out. The key is computed
             // after the cut.
             conta.NumeroConta = "12345678901";
             conta.DigitoConta = "2";
         },
         "10",
         "0034567812345678901402171",
         {"1234/00007654321-9", "00345678-10", "09", "DM", "USO"}},
    };
    VerificarCasos("021", casos);
}

// The field is "9" + payee code in seven places + number in twelve + digit + "0" + wallet in
// three. Seven and eight character numbers fill the twelve places alike; the difference shows in
// the box, which prints 1234567 as it is but widens 12345678 to 000012345678. A longer payee code
// keeps its full width in the box, while the field takes its last seven digits: 001234567 ->
// 1234567.
TEST(OwnLayoutBanks, Bank033) {
    const std::vector<CasoBanco> casos = {
        {"seven characters: the \"00000\" form",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "1234567"; },
         "9",
         "9765432100000123456790009",
         {"1234/7654321", "1234567-9", "009", "DM", "USO"}},
        {"eight characters: the twelve-digit form",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "12345678"; },
         "9",
         "9765432100001234567890009",
         {"1234/7654321", "000012345678-9", "009", "DM", "USO"}},
        {"payee code longer than seven widens the box",
         [](auto& t, auto& ced, auto& conta) { ced.CodigoCedente = "001234567"; },
         "1",
         "9123456700000034567810009",
         {"1234/001234567", "0345678-1", "009", "DM", "USO"}},
    };
    VerificarCasos("033", casos);
}

// The 17-digit number is split up in the field: after the payee come its digits 3 to 5, then digit
// 1, digits 6 to 8, digit 2, and the last nine. The final place is modulo 11 of the 24 before it:
// in the first row they sum to 215, r = 6 -> 5.
TEST(OwnLayoutBanks, Bank104) {
    const std::vector<CasoBanco> casos = {
        {"payee code of six and its digit",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "123456";
             t.EspecieDocumento = edDuplicataMercantil;
             t.NossoNumero = "14000000000012345";
         },
         "0",
         "1234569000100040000123455",
         {"1234/123456-9", "14000000000012345-0", "09", "DM", "USO"}},
        {"payee code of seven positions",
         [](auto& t, auto& ced, auto& conta) {
             // In this form the payee code takes seven places and its check digit leaves the
             // field, which keeps the total at 25. The box still prints the digit, as 7654321-9.
             ced.Cedente7posicoes = true;
             t.NossoNumero = "24000000000012345";
             t.EspecieDocumento = edDuplicataMercantialIndicacao;
         },
         "9",
         "7654321000200040000123453",
         {"1234/7654321-9", "24000000000012345-9", "09", "DMI", "USO"}},
        {"invoice kind and a one-character wallet",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "123456";
             t.EspecieDocumento = edFatura;
             // A wallet of one character is padded on the right with a space to fill two places in
             // the box.
             t.Carteira = "1";
         },
         "1",
         "1234569000000000003456789",
         {"1234/123456-9", "00000000000345678-1", "1 ", "FAT", "USO"}},
        {"kind without a code prints nothing",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "123456";
             t.EspecieDocumento = edOutros;
         },
         "1",
         "1234569000000000003456789",
         {"1234/123456-9", "00000000000345678-1", "09", "", "USO"}},
    };
    VerificarCasos("104", casos);
}

// The digit is modulo 10 over number, agency and account: the products of 345678, 1234 and 1234567
// add up to 70 -> 0. It is printed beside the number, while the 8 inside the field is the
// account's own digit. The wallet box drops the leading zero of 09.
TEST(OwnLayoutBanks, Bank275) {
    const std::vector<CasoBanco> casos = {
        {"number, agency and account",
         [](auto& t, auto& ced, auto& conta) {},
         "0",
         "1234123456780000000345678",
         {"1234/1234567-8", "000000000345678-0", "9", "", "USO"}},
    };
    VerificarCasos("275", casos);
}

// The field is wallet 109 + number 12345678 + digit 4 + agency 1234 + account 12345 + digit 1 +
// "000". Both digits are modulo 10: the first covers agency, account, wallet and number (sum 86 ->
// 4), the second only agency and account (sum 29 -> 1). The box prints the last five digits of
// payee code 7654321.
TEST(OwnLayoutBanks, Bank341) {
    const std::vector<CasoBanco> casos = {
        {"wallet 109",
         [](auto& t, auto& ced, auto& conta) {
             t.Carteira = "109";
             t.NossoNumero = "12345678";
             conta.NumeroConta = "12345";
         },
         "4",
         "1091234567841234123451000",
         {"1234/54321-9", "109/12345678-4", "109", "DM", "USO"}},
    };
    VerificarCasos("341", casos);
}

// The digit that closes the agency box also sits in the field, between payee and number. It is
// modulo 10 over number, agency and payee code: sum 70 -> 0 in the base case. It is separate from
// the number's own check digit, the 6 or 9 of these rows, which is not printed.
TEST(OwnLayoutBanks, Bank347) {
    const std::vector<CasoBanco> casos = {
        {"receipt",
         [](auto& t, auto& ced, auto& conta) {},
         "6",
         "1234765432100000000345678",
         {"1234.7654321.0", "0000000345678", "09", "05", "USO"}},
        {"mercantile invoice",
         [](auto& t, auto& ced, auto& conta) { t.EspecieDocumento = edDuplicataMercantil; },
         "6",
         "1234765432100000000345678",
         {"1234.7654321.0", "0000000345678", "09", "01", "USO"}},
        {"service invoice on indication",
         [](auto& t, auto& ced, auto& conta) { t.EspecieDocumento = edDuplicataServicoIndicacao; },
         "6",
         "1234765432100000000345678",
         {"1234.7654321.0", "0000000345678", "09", "08", "USO"}},
        {"insurance note",
         [](auto& t, auto& ced, auto& conta) { t.EspecieDocumento = edNotaSeguro; },
         "6",
         "1234765432100000000345678",
         {"1234.7654321.0", "0000000345678", "09", "03", "USO"}},
        {"other kinds print nothing",
         [](auto& t, auto& ced, auto& conta) { t.EspecieDocumento = edCheque; },
         "6",
         "1234765432100000000345678",
         {"1234.7654321.0", "0000000345678", "09", "", "USO"}},
        {"thirteen digits: the check digit covers the last six",
         [](auto& t, auto& ced, auto& conta) {
             // With all thirteen places filled, the modulo 10 sum over number, agency and payee
             // code becomes 95, so the digit in field and agency box changes from 0 to 5.
             t.NossoNumero = "1234567890123";
             t.Carteira = "1";
         },
         "9",
         "1234765432151234567890123",
         {"1234.7654321.5", "1234567890123", "1 ", "05", "USO"}},
    };
    VerificarCasos("347", casos);
}

// Two modulo 10 digits are computed over number, agency and account, with different lengths of
// number. The field's digit takes all thirteen digits (sum 95 -> 5); the one in the agency box
// takes only the printed last seven, 7890123 (sum 71 -> 9).
TEST(OwnLayoutBanks, Bank356) {
    const std::vector<CasoBanco> casos = {
        {"the box digit covers seven digits",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "1234567890123"; },
         "5",
         "1234123456751234567890123",
         {"1234/1234567-9", "7890123", "09", "DM", "USO"}},
    };
    VerificarCasos("356", casos);
}

// The registered field is number + digit + agency + account with digit in seven places + "001".
// The digit uses weights 2 to 7 from the right: 1234567890 sums to 195, r = 8 -> 3. Values in
// parentheses are the texts already in the boxes, so finding one means that the bank's rules left
// that box alone.
TEST(OwnLayoutBanks, Bank399) {
    const std::vector<CasoBanco> casos = {
        {"registered",
         [](auto& t, auto& ced, auto& conta) {
             t.NossoNumero = "1234567890";
             conta.NumeroConta = "12345";
             conta.DigitoConta = "67";
         },
         "3",
         "1234567890312341234567001",
         {"1234/12345-67", "1234567890-3", "(cart)", "", "USO"}},
        {"Sofisa account with a one-digit check digit",
         [](auto& t, auto& ced, auto& conta) {
             t.NossoNumero = "1234567890";
             // Six account digits plus one check digit fill the same seven places as five plus two
             // in the next row, so both rows expect 1234567 in the field.
             conta.NumeroConta = "123456";
             conta.DigitoConta = "7";
             conta.BancoCorrespondente = "637";
         },
         "3",
         "1234567890312341234567001",
         {"1234/123456-7", "1234567890-3", "(cart)", "", "USO"}},
        {"Sofisa account with a two-digit check digit",
         [](auto& t, auto& ced, auto& conta) {
             t.NossoNumero = "1234567890";
             conta.NumeroConta = "12345";
             conta.DigitoConta = "67";
             conta.BancoCorrespondente = "637";
         },
         "3",
         "1234567890312341234567001",
         {"1234/12345-67", "1234567890-3", "(cart)", "", "USO"}},
        {"unregistered: the number loses its last three",
         [](auto& t, auto& ced, auto& conta) {
             // The unregistered field is payee code 7654321 + the number's first thirteen digits +
             // DataJuliana + "2". The sixteen-digit number loses 456 to fit, and DataJuliana goes
             // in exactly as given here.
             t.CobrancaRegistrada = 0;
             t.NossoNumero = "1234567890123456";
             t.DataJuliana = "0656";
         },
         "5",
         "7654321123456789012306562",
         {"(ag)", "(nn)", "(cart)", "", "(uso)"}},
        {"registration flag 2: registered field, only the espécie box set",
         [](auto& t, auto& ced, auto& conta) {
             // Flag 2 parts the two decisions: the field is built as for a registered title, but
             // the boxes are not filled as for one. Only the espécie box changes, from its earlier
             // text to empty.
             t.CobrancaRegistrada = 2;
             t.NossoNumero = "1234567890";
             conta.NumeroConta = "12345";
             conta.DigitoConta = "67";
         },
         "3",
         "1234567890312341234567001",
         {"(ag)", "(nn)", "(cart)", "", "(uso)"}},
    };
    VerificarCasos("399", casos);
}

// The field is "04" + due date as yymmdd (260305) + agency and digit 12345 + number and digit
// 12345678900 + a last digit. That last digit is modulo 11 over "1" + number + digit: sum 257, r =
// 4 -> 7. The box shows the same parts between slashes, and the payee code is cut to its last six
// digits.
TEST(OwnLayoutBanks, Bank409) {
    const std::vector<CasoBanco> casos = {
        {"due date in the field",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "1234567890"; },
         "0",
         "0426030512345123456789007",
         {"1234-5/654321-9", "1/12345678900/7", "09 ", "DM", "USO"}},
    };
    VerificarCasos("409", casos);
}

// The field opens with "7" and the five-place agency and closes with "2". The number goes in with
// its digit: 12345678 sums to 156, r = 2 -> 9, giving 123456789.
TEST(OwnLayoutBanks, Bank422) {
    const std::vector<CasoBanco> casos = {
        {"Safra",
         [](auto& t, auto& ced, auto& conta) {
             t.NossoNumero = "12345678";
             conta.NumeroConta = "12345678";
             conta.CodigoAgencia = "12345";
         },
         "9",
         "7123451234567891234567892",
         {"12345/07654321-9", "12345678-9", "09", "DM", "USO"}},
    };
    VerificarCasos("422", casos);
}

// The field starts with "0" and the agency's last three digits, so 1234 appears as 0234, then ten
// places of contract, the number in seven, its digit and "000". The digit uses all four agency
// places: only the agency differs between the first two rows, and the digit moves from 3 to 0. The
// bank-use text is padded with zeros to ten places.
TEST(OwnLayoutBanks, Bank453) {
    const std::vector<CasoBanco> casos = {
        {"four-digit agency: four places in the digit, its last three in the field",
         [](auto& t, auto& ced, auto& conta) {},
         "3",
         "0234023456789103456783000",
         {"1234 01.1234567-8", "0345678-3", "CV", "DM", "0000000USO"}},
        {"contract in digit and field",
         [](auto& t, auto& ced, auto& conta) { conta.CodigoAgencia = "0123"; },
         "0",
         "0123023456789103456780000",
         {"0123 01.1234567-8", "0345678-0", "CV", "DM", "0000000USO"}},
        {"weighted sum a multiple of ten gives 0",
         [](auto& t, auto& ced, auto& conta) {
             conta.CodigoAgencia = "0123";
             t.NossoNumero = "6";
         },
         "7",
         "0123023456789100000067000",
         {"0123 01.1234567-8", "0000006-7", "CV", "DM", "0000000USO"}},
    };
    VerificarCasos("453", casos);
}

// The number fills fourteen places in both outputs, but with zeros in the field and spaces in the
// box. Its digit 1 follows it in the field, and a closing "8" completes the 25 places.
TEST(OwnLayoutBanks, Bank479) {
    const std::vector<CasoBanco> casos = {
        {"payee code and fourteen-digit number",
         [](auto& t, auto& ced, auto& conta) { ced.CodigoCedente = "123456789"; },
         "1",
         "1234567890000000034567818",
         {"1234/123456789", "        345678-1", "09 ", "DM", "USO"}},
    };
    VerificarCasos("479", casos);
}

// The expected digit 7 agrees with modulo 10 of 345678 (sum 33 -> 7) but is not printed: the
// number box holds just the eight padded places.
TEST(OwnLayoutBanks, Bank653) {
    const std::vector<CasoBanco> casos = {
        {"company code in the field",
         [](auto& t, auto& ced, auto& conta) {},
         "7",
         "3000000345678876543210000",
         {"1234/007654321-9", "00345678", "009", "DM", "USO"}},
    };
    VerificarCasos("653", casos);
}

// The field is "3" + wallet in three places + agreement code in nine + number in eleven + digit.
// The box pads the same number to ten places only.
TEST(OwnLayoutBanks, Bank745) {
    const std::vector<CasoBanco> casos = {
        {"mercantile invoice",
         [](auto& t, auto& ced, auto& conta) {
             t.EspecieDocumento = edDuplicataMercantil;
             // The spaces around the code must be trimmed before padding, or they would end up in
             // the numeric field. The shorter 123456 of the other rows is filled with zeros to
             // 000123456.
             ced.CodigoConvenio = " 123456789 ";
         },
         "1",
         "3009123456789000003456781",
         {"1234/123456789", "0000345678-1", "(cart)", "DM", "USO"}},
        {"mercantile invoice on indication",
         [](auto& t, auto& ced, auto& conta) { t.EspecieDocumento = edDuplicataMercantialIndicacao; },
         "1",
         "3009000123456000003456781",
         {"1234/000123456", "0000345678-1", "(cart)", "DMI", "USO"}},
        {"other kinds keep the caller's espécie",
         [](auto& t, auto& ced, auto& conta) { t.EspecieDocumento = edRecibo; },
         "1",
         "3009000123456000003456781",
         {"1234/000123456", "0000345678-1", "(cart)", "(esp)", "USO"}},
    };
    VerificarCasos("745", casos);
}

// The espécie box over every kind of document, for the three banks that print it by kind: 104 and 347
// print nothing for a kind they do not list, 745 leaves the caller's text.
TEST(OwnLayoutBanks, EspecieBoxByKindOfDocument) {
    // One row holds a kind of document and the espécie text expected from each bank.
    struct Linha {
        TEspecieDocumento especie;
        QString banco104;
        QString banco347;
        QString banco745;
    };
    const Linha linhas[] = {
        {edAluguel, "", "", "(esp)"},
        {edApoliceSeguro, "AP", "", "(esp)"},
        {edCheque, "CH", "", "(esp)"},
        {edContrato, "", "", "(esp)"},
        {edContribuicaoConfederativa, "", "", "(esp)"},
        {edCosseguros, "", "", "(esp)"},
        {edDividaAtivaEstado, "", "", "(esp)"},
        {edDividaAtivaMunicipio, "", "", "(esp)"},
        {edDividaAtivaUniao, "", "", "(esp)"},
        {edDuplicataMercantil, "DM", "01", "DM"},
        {edDuplicataMercantialIndicacao, "DMI", "01", "DMI"},
        {edDuplicataRural, "DR", "", "(esp)"},
        {edDuplicataServico, "DS", "08", "(esp)"},
        {edDuplicataServicoIndicacao, "DSI", "08", "(esp)"},
        {edFatura, "FAT", "", "(esp)"},
        {edLetraCambio, "LC", "", "(esp)"},
        {edMensalidadeEscolar, "ME", "", "(esp)"},
        {edNotaCreditoComercial, "NCC", "", "(esp)"},
        {edNotaCreditoExportacao, "NCE", "", "(esp)"},
        {edNotaCreditoIndustrial, "NCI", "", "(esp)"},
        {edNotaCreditoRural, "NCR", "", "(esp)"},
        {edNotaDebito, "ND", "", "(esp)"},
        {edNotaPromissoria, "NP", "", "(esp)"},
        {edNotaPromissoriaRural, "NPR", "", "(esp)"},
        {edNotaSeguro, "NS", "03", "(esp)"},
        {edOutros, "", "", "(esp)"},
        {edParcelaConsorcio, "PC", "", "(esp)"},
        {edRecibo, "RC", "05", "(esp)"},
        {edTriplicataMercantil, "TM", "", "(esp)"},
        {edTriplicataServico, "TS", "", "(esp)"},
        {edWarrant, "", "", "(esp)"},
    };
    for (const Linha& linha : linhas) {
        // The three pairs must deduce to the same type for the braced list to be iterable, which
        // is why each bank number is a QString like the expected text.
        for (const auto& [banco, esperado] : {std::pair{QStringLiteral("104"), linha.banco104},
                                              std::pair{QStringLiteral("347"), linha.banco347},
                                              std::pair{QStringLiteral("745"), linha.banco745}}) {
            // The trace names the bank and the numeric value of the kind, since a failure inside
            // these nested loops would otherwise not tell which combination it belongs to.
            SCOPED_TRACE(QStringLiteral("bank %1, kind %2").arg(banco).arg(int(linha.especie)).toStdString());
            // A new title for each bank keeps the box text written under one bank's rules from
            // reaching the next.
            TBolTitulo titulo;
            banks_testing::PreencherBase(titulo, banco);
            // The base payee code has seven digits: Caixa reads it whole only in its seven-place form.
            titulo.Cedente().Cedente7posicoes = true;
            // The kind is assigned after the base fill, so the value under test is the one in
            // place when the boxes are produced.
            titulo.EspecieDocumento = linha.especie;
            EXPECT_EQ(banks_testing::CaixasDe(titulo).EspecieDocumento, esperado);
        }
    }
}

}  // namespace
}  // namespace revivavi
