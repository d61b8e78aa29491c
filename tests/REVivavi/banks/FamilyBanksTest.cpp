// Check digit, free field and boxes of the family banks, one table per bank.
#include <gtest/gtest.h>

#include "BankCases.h"

namespace revivavi {
namespace {

using banks_testing::CasoBanco;
using banks_testing::VerificarCasos;

// Field: agency 4, wallet 2, number 11, account 7 and a closing 0, so the base title gives 1234 09
// 00000345678 1234567 0. The digit weighs wallet and number from the right by 2 to 7, repeating:
// the sum is 194, remainder 7 by 11, and 11 - 7 = 4. Remainder 1 gives P (number 2, sum 67) and
// remainder 0 gives 0 (number 7, sum 77).
TEST(BradescoFamily, Bank237) {
    // Each row gives the case name, the changes to the base title, the digit, the free field, and
    // the boxes in the order agency and payee, number, wallet, document kind, bank use.
    const std::vector<CasoBanco> casos = {
        {"no correspondent",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"long nosso-número form",
         [](auto& t, auto& ced, auto& conta) {
             // This form prints the number in groups of four and seven, 12345678901 as
             // 1234/5678901, with the wallet in three places; the free field keeps the two-place
             // wallet.
             conta.NossoNumeroRegraPadrao = 1;
             t.NossoNumero = "12345678901";
             // Trimmed, then filled with zeros to seven places: 0000077.
             conta.UsoBanco = " 77 ";
         },
         "0",
         "1234091234567890112345670",
         {"1234-5/7654321-9", "009/1234/5678901-0", "009", "DM", "0000077"}},
        {"long form keeps the caller's uso do banco when blank",
         [](auto& t, auto& ced, auto& conta) {
             conta.NossoNumeroRegraPadrao = 1;
             conta.UsoBanco = "  ";
         },
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "009/3456/0345678-4", "009", "DM", "(uso)"}},
        {"ceded to 320",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "320"; },
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"ceded to 320: the digit covers the last nine digits of an eleven-digit number",
         [](auto& t, auto& ced, auto& conta) {
             // In the digit's input the correspondent agency 77 replaces the number's first two
             // digits: 09, 77 and 345678901 weigh 336, remainder 6, digit 5, where the whole
             // number would weigh 275 and give 0. The previous case cannot tell the rules apart,
             // since 77 adds 35 + 42 = 77, a multiple of 11.
             conta.BancoCorrespondente = "320";
             t.NossoNumero = "12345678901";
         },
         "5",
         "1234091234567890112345670",
         {"1234-5/7654321-9", "09/12345678901-5", "09", "DM", " USO "}},
        {"Safra 422 with the year of the call",
         [](auto& t, auto& ced, auto& conta) {
             // The eleven number places now hold year 26, number 00345678 and that number's own
             // digit 1 (sum 131, remainder 10). The printed digit covers 09 and 26003456781: 253
             // is a multiple of 11, hence 0.
             conta.BancoCorrespondente = "422";
             conta.UsoBanco = "";
         },
         "0",
         "1234092600345678112345670",
         {"1234-5/7654321-9", "09/26003456781-0", "09", "DM", "CIP130"}},
        {"Safra 422 with uso do banco",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "422"; },
         "0",
         "1234092600345678112345670",
         {"1234-5/7654321-9", "09/26003456781-0", "09", "DM", "USO"}},
        {"payee code instead of the account for 707",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "707"; },
         "4",
         "1234090000034567876543210",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"payee code instead of the account for 229",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "229"; },
         "4",
         "1234090000034567876543210",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"payee code longer than seven for 707: whole in the box, its last seven in the field",
         [](auto& t, auto& ced, auto& conta) {
             // 707 and 229 put the payee code where the account stood. Seven places take its last
             // seven digits, so 12345678 becomes 2345678.
             conta.BancoCorrespondente = "707";
             ced.CodigoCedente = "12345678";
         },
         "4",
         "1234090000034567823456780",
         {"1234-5/12345678-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"payee code longer than seven for 229",
         [](auto& t, auto& ced, auto& conta) {
             conta.BancoCorrespondente = "229";
             ced.CodigoCedente = "912345678";
         },
         "4",
         "1234090000034567823456780",
         {"1234-5/912345678-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"other correspondent",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "001"; },
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"remainder 1 gives P",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "2"; },
         "P",
         "1234090000000000212345670",
         {"1234-5/7654321-9", "09/00000000002-P", "09", "DM", " USO "}},
        {"remainder 0 gives 0",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "7"; },
         "0",
         "1234090000000000712345670",
         {"1234-5/7654321-9", "09/00000000007-0", "09", "DM", " USO "}},
        {"payee code longer than seven",
         [](auto& t, auto& ced, auto& conta) {
             // Without such a correspondent the field reads the account, so the long payee code
             // appears only in the box. The account is changed to 7654321 to make its place in the
             // field visible.
             ced.CodigoCedente = "123456789";
             conta.NumeroConta = "7654321";
         },
         "4",
         "1234090000034567876543210",
         {"1234-5/123456789-9", "09/00000345678-4", "09", "DM", " USO "}},
    };
    VerificarCasos("237", casos);
}

// Shares digit and field with 237, but the boxes ignore the correspondent: for 422 the number
// prints as 00000345678 beside digit 0, which was computed over 26003456781.
TEST(BradescoFamily, Bank208) {
    const std::vector<CasoBanco> casos = {
        {"no correspondent",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"Safra 422: Bradesco digit and field, plain boxes",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "422"; },
         "0",
         "1234092600345678112345670",
         {"1234-5/7654321-9", "09/00000345678-0", "09", "DM", " USO "}},
        {"payee code for 229",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "229"; },
         "4",
         "1234090000034567876543210",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
        {"payee code longer than seven for 229",
         [](auto& t, auto& ced, auto& conta) {
             conta.BancoCorrespondente = "229";
             ced.CodigoCedente = "12345678";
         },
         "4",
         "1234090000034567823456780",
         {"1234-5/12345678-9", "09/00000345678-4", "09", "DM", " USO "}},
    };
    VerificarCasos("208", casos);
}

TEST(BradescoStyleFamily, Bank133) {
    const std::vector<CasoBanco> casos = {
        {"Bradesco layout",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
    };
    VerificarCasos("133", casos);
}

TEST(BradescoStyleFamily, Bank274) {
    const std::vector<CasoBanco> casos = {
        {"Bradesco layout",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
    };
    VerificarCasos("274", casos);
}

// At 237 and 208 a correspondent of 422 brings the year into the field; here the result must equal
// that of a title without one.
TEST(BradescoStyleFamily, Bank457) {
    const std::vector<CasoBanco> casos = {
        {"Bradesco layout, correspondent ignored",
         [](auto& t, auto& ced, auto& conta) { conta.BancoCorrespondente = "422"; },
         "4",
         "1234090000034567812345670",
         {"1234-5/7654321-9", "09/00000345678-4", "09", "DM", " USO "}},
    };
    VerificarCasos("457", casos);
}

// Bradesco digit and field with other boxes: agency without its digit, number without the wallet,
// and bank use filled to seven places.
TEST(BradescoStyleFamily, Bank329) {
    const std::vector<CasoBanco> casos = {
        {"eleven-digit number",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "12345678901"; },
         "0",
         "1234091234567890112345670",
         {"1234/7654321-9", "12345678901-0", "009", "DM", "0000USO"}},
        {"blank uso do banco stays the caller's",
         [](auto& t, auto& ced, auto& conta) { conta.UsoBanco = " "; },
         "4",
         "1234090000034567812345670",
         {"1234/7654321-9", "00000345678-4", "009", "DM", "(uso)"}},
    };
    VerificarCasos("329", casos);
}

// Field: payee code 12, number 10, wallet 2 and a closing 3. With a ten-place number the wallet's
// 9 weighs 6 instead of 7: 131 + 54 = 185, remainder 9, digit 2, where 237 gives 4.
TEST(BradescoStyleFamily, Bank094) {
    const std::vector<CasoBanco> casos = {
        {"payee code leads the field",
         [](auto& t, auto& ced, auto& conta) { ced.CodigoCedente = "123456789012"; },
         "2",
         "1234567890120000345678093",
         {"1234-5/123456789012-9", "0000345678-2", "09", "DM", "0000USO"}},
    };
    VerificarCasos("094", casos);
}

// Same field as 094, except that TipoImpressaoBoleto picks the last place. The number box joins
// wallet 009, number 0000345678 and digit 2 without separators.
TEST(BradescoStyleFamily, Bank336) {
    const std::vector<CasoBanco> casos = {
        {"printed by the bank ends in 3",
         [](auto& t, auto& ced, auto& conta) { t.TipoImpressaoBoleto = 0; },
         "2",
         "0000076543210000345678093",
         {"1234-5/7654321-9", "00900003456782", "009", "DM", " USO "}},
        {"printed by the payee ends in 4",
         [](auto& t, auto& ced, auto& conta) { t.TipoImpressaoBoleto = 1; },
         "2",
         "0000076543210000345678094",
         {"1234-5/7654321-9", "00900003456782", "009", "DM", " USO "}},
    };
    VerificarCasos("336", casos);
}

// Field of this family: agency 4, wallet 3, convênio 7, number 10 and its digit. The digit weighs
// agency, wallet and number by 2 and 1 in turn from the right, adding the digits of two-digit
// products: the sum is 56, and 4 more reach 60. The banks below differ in their boxes.
TEST(AgencyWalletFamily, Bank707) {
    const std::vector<CasoBanco> casos = {
        {"agency-and-wallet",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234009012345600003456784",
         {"1234-5/7654321-9", "12345/009/0000345678-4", "009", "DM", " USO "}},
    };
    VerificarCasos("707", casos);
}

// Payee code and digit are joined and filled to ten places, and the number box opens with the
// agency without its digit.
TEST(AgencyWalletFamily, Bank224) {
    const std::vector<CasoBanco> casos = {
        {"agency-and-wallet",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234009012345600003456784",
         {"1234/0076543219", "1234/009/0000345678-4", "009", "DM", " USO "}},
    };
    VerificarCasos("224", casos);
}

// The boxes write the agency differently: 01234 is filled to five places, 12345 is the agency
// followed by its digit.
TEST(AgencyWalletFamily, Bank212) {
    const std::vector<CasoBanco> casos = {
        {"agency-and-wallet",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234009012345600003456784",
         {"01234/076543219", "12345/009/0000345678-4", "009", "DM", "USO"}},
    };
    VerificarCasos("212", casos);
}

TEST(AgencyWalletFamily, Bank246) {
    const std::vector<CasoBanco> casos = {
        {"agency-and-wallet",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234009012345600003456784",
         {"01234/076543219", "12345/009/0000345678-4", "009", "DM", "USO"}},
    };
    VerificarCasos("246", casos);
}

// Differs from 212 and 246 only in the first box, where the agency carries its digit instead of a
// leading zero.
TEST(AgencyWalletFamily, Bank604) {
    const std::vector<CasoBanco> casos = {
        {"agency-and-wallet",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234009012345600003456784",
         {"12345/076543219", "12345/009/0000345678-4", "009", "DM", "USO"}},
    };
    VerificarCasos("604", casos);
}

// The payee's digit is left out, and the number's digit follows without a dash.
TEST(AgencyWalletFamily, Bank643) {
    const std::vector<CasoBanco> casos = {
        {"agency-and-wallet",
         [](auto& t, auto& ced, auto& conta) {},
         "4",
         "1234009012345600003456784",
         {"1234/7654321", "1234/009/00003456784", "009", "DM", " USO "}},
    };
    VerificarCasos("643", casos);
}

// The number has ten places in the field but eleven in the box. For 1234567890 the weighed sum is
// 70, already a multiple of ten, so the digit is 0.
TEST(AgencyWalletFamily, Bank594) {
    const std::vector<CasoBanco> casos = {
        {"ten-digit number in an eleven-place box",
         [](auto& t, auto& ced, auto& conta) { t.NossoNumero = "1234567890"; },
         "0",
         "1234009012345612345678900",
         {"1234/7654321-9", "01234567890-0", "009", "DM", "0000USO"}},
        {"blank uso do banco stays the caller's",
         [](auto& t, auto& ced, auto& conta) { conta.UsoBanco = ""; },
         "4",
         "1234009012345600003456784",
         {"1234/7654321-9", "00000345678-4", "009", "DM", "(uso)"}},
    };
    VerificarCasos("594", casos);
}

TEST(AgencyWalletFamily, Bank637) {
    const std::vector<CasoBanco> casos = {
        {"ten-digit number and a long payee code",
         [](auto& t, auto& ced, auto& conta) {
             t.NossoNumero = "1234567890";
             // Nine digits pass whole into the box, with payee digit 9 appended; the field carries
             // the convênio instead.
             ced.CodigoCedente = "123456789";
         },
         "0",
         "1234009012345612345678900",
         {"1234/1234567899", "1234/009/1234567890-0", "009", "DM", "0000USO"}},
        {"blank uso do banco stays the caller's",
         [](auto& t, auto& ced, auto& conta) { conta.UsoBanco = ""; },
         "4",
         "1234009012345600003456784",
         {"1234/76543219", "1234/009/0000345678-4", "009", "DM", "(uso)"}},
    };
    VerificarCasos("637", casos);
}

// The number's digit weighs agency, post, payee and number from the right by 2 to 9, repeating:
// 294, remainder 8, digit 3. The field's last place is a second digit of that kind over the 24
// places before it.
TEST(CooperativeBank748, Bank748) {
    const std::vector<CasoBanco> casos = {
        {"registered",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "12345";
             t.NossoNumero = "26123456";
         },
         "3",
         "1926123456312340712345101",
         {"1234.07.12345", "26/123456-3", "009", "DM", "0000USO"}},
        {"payee code of zeros takes the account",
         [](auto& t, auto& ced, auto& conta) {
             // The account replaces the zeros in both digit and field, giving sum 314, remainder 6
             // and digit 5, while the box still prints 00000.
             ced.CodigoCedente = "00000";
             t.NossoNumero = "26123456";
             conta.NumeroConta = "54321";
         },
         "5",
         "1926123456512340754321100",
         {"1234.07.00000", "26/123456-5", "009", "DM", "0000USO"}},
        {"unregistered starts with 3",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "12345";
             // The first place goes from 1 to 3, which adds 2 times 9 to the closing digit's sum:
             // 461 becomes 479, so that digit goes from 1 to 5. The number's digit does not
             // change.
             t.CobrancaRegistrada = 0;
             t.NossoNumero = "26123456";
             conta.UsoBanco = "";
         },
         "3",
         "3926123456312340712345105",
         {"1234.07.12345", "26/123456-3", "009", "DM", "(uso)"}},
    };
    VerificarCasos("748", casos);
}

// Field: last wallet digit, agency 4, wallet 2, payee with its digit 7, number 7, its digit,
// parcel 3. The digit multiplies agency, payee in ten places and number by 3, 1, 9, 7 in turn from
// the left: 339 leaves 9 and gives 2, while 309 leaves 1 and gives 0.
TEST(CooperativeBank756, Bank756) {
    const std::vector<CasoBanco> casos = {
        {"two-digit wallet: its last digit at the head, both after the agency",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "12345";
             t.Carteira = "12";
         },
         "0",
         "2123412012345903456780000",
         {"1234/0123459", "0345678", "2", "DM", "USO"}},
        {"parcel 1 becomes 100",
         [](auto& t, auto& ced, auto& conta) {
             // The typed text counts, not its value: a lone 1 fills the parcel places as 100,
             // whereas 001 is kept.
             t.Parcela = "1";
             ced.CodigoCedente = "00012";
         },
         "6",
         "9123409000012903456786100",
         {"1234/0000129", "0345678", "9", "DM", "USO"}},
        {"parcel 001 stays 001",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "123456";
             t.Parcela = "001";
         },
         "2",
         "9123409123456903456782001",
         {"1234/1234569", "0345678", "9", "DM", "USO"}},
        {"digit printed",
         [](auto& t, auto& ced, auto& conta) {
             ced.CodigoCedente = "123456";
             // Adds the digit to the number box only; the field carries it either way.
             conta.ImprimirDigitoBoleto = 1;
             t.Carteira = "1";
         },
         "2",
         "1123401123456903456782000",
         {"1234/1234569", "0345678-2", "1", "DM", "USO"}},
    };
    VerificarCasos("756", casos);
}

}  // namespace
}  // namespace revivavi
