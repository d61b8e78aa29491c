// Check digits, free fields and boxes below were worked out by hand from the banks' layouts.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"
#include "TitulosExemplo.h"
#include "platform/core/Clock.h"

namespace revivavi {
namespace {

// Turns a thrown Exception into its text, so a test can compare messages with EXPECT_EQ. An action
// that throws nothing gives "(no error)", which matches no expected message; an exception of
// another type passes through and fails the test.
QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

TEST(TBolBancoRegistro, ServesRegisteredCodesOnly) {
    const TBolBancoRegistro& registro = TBolBancoRegistro::Instance();
    EXPECT_NE(registro.Find("237"), nullptr);
    EXPECT_NE(registro.Find("341"), nullptr);
    EXPECT_EQ(registro.Find("229"), nullptr);  // only the title operations map 229
    EXPECT_EQ(registro.Find("41"), nullptr);
    // Each listed code must lead back to a plugin that reports the same code, so key and plugin
    // cannot drift apart.
    for (const QString& codigo : registro.Codigos()) EXPECT_EQ(registro.Find(codigo)->Codigo(), codigo);
}

TEST(TBolBancoRegistro, RefusesASecondBankUnderOneCode) {
    // A registry of its own keeps the duplicate registration away from the shared Instance() that
    // the other tests read.
    TBolBancoRegistro registro;
    // This first round has to succeed; only the repeat, where the codes are already taken, may
    // throw.
    RegistrarBancos(registro);
    EXPECT_THROW(RegistrarBancos(registro), Exception);
}

// The messages pad the code with zeros to three places: "41" is shown as 041 and an empty code as
// 000. Slip operations and the bank's name use different sentences for the same missing bank.
TEST(BankLookup, MissingBankMessagesNameTheThreeDigitCode) {
    struct Case {
        QString codigo;
        QString shown;
    };
    const Case cases[] = {{"999", "999"}, {"", "000"}, {"41", "041"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo.toStdString());
        TBolTitulo titulo;
        // The code is the only field set: the missing bank has to be reported before the rest of
        // the title matters.
        titulo.Cedente().ContaBancaria().Banco().setCodigo(c.codigo);
        const QString slips = QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(c.shown);
        EXPECT_EQ(messageOf([&] { titulo.CodigoBarra(); }), slips);
        EXPECT_EQ(messageOf([&] { titulo.CalcularDigitoNossoNumero(); }), slips);
        EXPECT_EQ(messageOf([&] { titulo.Cedente().ContaBancaria().Banco().Nome(); }),
                  QStringLiteral("O banco %1 não está disponível").arg(c.shown));
    }
}

TEST(BankLookup, NamesOfTheRegisteredBanks) {
    const std::pair<QString, QString> cases[] = {
        {"237", "BRADESCO S.A."}, {"229", "BRADESCO S.A."}, {"341", "Banco Itaú S.A."}};
    for (const auto& [codigo, nome] : cases) {
        TBolBanco banco;
        banco.setCodigo(codigo);
        EXPECT_EQ(banco.Nome(), nome);
    }
}

TEST(BankLookup, ErrorsOfTheRulesPassThrough) {
    TBolTitulo titulo;
    testing::preencherItau(titulo);
    // The X makes the Itaú rule itself fail, which separates an error of the rule from a missing
    // bank.
    titulo.NossoNumero = "1234X678";
    const TBolBancoPlugin& itau = *TBolBancoRegistro::Instance().Find("341");
    // The expected text is taken from the plugin called directly, so the test holds whatever the
    // wording is; the title must hand on that same text and not replace it with its "not
    // available" sentence.
    const QString ruleMessage = messageOf([&] { itau.CalcularDigitoNossoNumero(titulo); });
    // Without this stop, a rule that accepted the X would give "(no error)" on every side and the
    // comparisons below would pass for nothing.
    ASSERT_NE(ruleMessage, "(no error)");
    EXPECT_EQ(messageOf([&] { titulo.CalcularDigitoNossoNumero(); }), ruleMessage);
    EXPECT_EQ(messageOf([&] { titulo.CodigoBarra(); }), ruleMessage);
}

// A bank that exists only to show how each kind of bank without file layouts answers.
class BancoSemLayout : public TBolBancoPlugin {
  public:
    explicit BancoSemLayout(TArquivoSemLayout kind) : TBolBancoPlugin("347", kind) {}
    QString GetNomeBanco() const override { return "SUDAMERIS"; }
    // 25 digits is the length of the free field: the 44 of the bar code less the 19 before it.
    QString GetCampoLivreCodigoBarra(const TBolTitulo&) const override { return QString(25, u'0'); }
    QString CalcularDigitoNossoNumero(const TBolTitulo&) const override { return "0"; }
    void FormatarBoleto(const TBolTitulo&, TBolCaixasBoleto&) const override {}
};

TEST(FileOperationsWithoutLayout, EachKindAnswersAsItSays) {
    struct Case {
        // The kind given to the constructor alone decides the answer, since BancoSemLayout
        // overrides neither GerarRemessa nor LerRetorno.
        TArquivoSemLayout kind;
        QString remessa;
        QString retorno;
    };
    const QString remessaText = "Geração de arquivo remessa não está disponível para o banco 347 - SUDAMERIS";
    const Case cases[] = {
        {TArquivoSemLayout::Recusa, remessaText,
         "Processamento de arquivo retorno não está disponível para o banco 347 - SUDAMERIS"},
        {TArquivoSemLayout::RecusaRetornoComRemessa, remessaText,
         "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"},
    };
    for (const Case& c : cases) {
        BancoSemLayout banco(c.kind);
        TBolCobranca cobranca;
        // A marker line shows that a refused operation leaves the caller's list as it was, neither
        // cleared nor extended.
        QStringList lines{"keep"};
        EXPECT_EQ(messageOf([&] { banco.GerarRemessa(cobranca, lines); }), c.remessa);
        // RecusaRetornoComRemessa is the odd one: reading a return file is refused with a sentence
        // that speaks of the "remessa" file.
        EXPECT_EQ(messageOf([&] { banco.LerRetorno(cobranca, lines); }), c.retorno);
        EXPECT_EQ(lines, QStringList{"keep"});
    }

    // The third kind throws nothing: both operations return false and leave the lines and the
    // collection's titles untouched, so the caller has to check the result.
    BancoSemLayout quiet(TArquivoSemLayout::RetornaFalso);
    TBolCobranca cobranca;
    QStringList lines{"keep"};
    EXPECT_FALSE(quiet.GerarRemessa(cobranca, lines));
    EXPECT_FALSE(quiet.LerRetorno(cobranca, lines));
    EXPECT_EQ(lines, QStringList{"keep"});
    EXPECT_EQ(cobranca.Titulos().Count(), 0);
}

// The real banks differ: 237 answers false in silence, while 001 throws on GerarRemessa. Code that
// handles only one of these ways misses the other.
TEST(FileOperationsWithoutLayout, RegisteredBanks) {
    TBolCobranca cobranca;
    QStringList lines;
    const TBolBancoPlugin& bradesco = *TBolBancoRegistro::Instance().Find("237");
    EXPECT_FALSE(bradesco.GerarRemessa(cobranca, lines));
    EXPECT_FALSE(bradesco.LerRetorno(cobranca, lines));
    const TBolBancoPlugin& brasil = *TBolBancoRegistro::Instance().Find("001");
    EXPECT_EQ(messageOf([&] { brasil.GerarRemessa(cobranca, lines); }),
              "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA");
}

TBolCaixasBoleto caixasDe(const TBolTitulo& titulo) {
    // Each box starts with a marker, so a box that FormatarBoleto does not write can be told from
    // one it sets to empty. The long form with a blank uso do banco relies on this: its expected
    // value is the marker "uso".
    TBolCaixasBoleto caixas{"ag", "nn", "cart", "esp", "uso"};
    PluginDoTitulo(titulo, "%1").FormatarBoleto(titulo, caixas);
    return caixas;
}

// One row of the table: the fields from correspondente to usoBanco go into the title, except
// nothing else of the title changes but the payee code for 707 and 229; digito, campoLivre and
// caixas are what must come out.
struct BradescoCase {
    const char* name;
    QString correspondente;
    int regraPadrao;
    QString nossoNumero;
    QString usoBanco;
    QString digito;
    QString campoLivre;
    TBolCaixasBoleto caixas;
};

TEST(Bank237, CorrespondentRules) {
    // The Safra rows depend on the current year: 123 becomes 26 + 00000123 + 6, where 6 is the
    // Bradesco modulo 11 of 00000123. Without a fixed clock they would fail in any year but 2026.
    zeldu::ScopedFixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
    const BradescoCase cases[] = {
        {"no correspondent",
         "",
         0,
         "123",
         " X1 ",
         "9",
         "1234090000000012300123450",
         {"1234-5/0012345-6", "09/00000000123-9", "09", "DM", " X1 "}},
        {"long nosso-número form",
         "",
         1,
         "12345678901",
         " 77 ",
         "0",
         "1234091234567890100123450",
         {"1234-5/0012345-6", "009/1234/5678901-0", "009", "DM", "0000077"}},
        {"long form keeps an empty uso do banco",
         "",
         1,
         "123",
         " ",
         "9",
         "1234090000000012300123450",
         {"1234-5/0012345-6", "009/0123/0000123-9", "009", "DM", "uso"}},
        {"cession to 320",
         "320",
         0,
         "123",
         "",
         "9",
         "1234090000000012300123450",
         {"1234-5/0012345-6", "09/00000000123-9", "09", "DM", ""}},
        {"Safra 422",
         "422",
         0,
         "123",
         "",
         "4",
         "1234092600000123600123450",
         {"1234-5/0012345-6", "09/26000001236-4", "09", "DM", "CIP130"}},
        {"Safra 422 with uso do banco",
         "422",
         0,
         "123",
         " CIP9 ",
         "4",
         "1234092600000123600123450",
         {"1234-5/0012345-6", "09/26000001236-4", "09", "DM", "CIP9"}},
        {"payee code for 707",
         "707",
         0,
         "123",
         "",
         "9",
         "1234090000000012376543210",
         {"1234-5/7654321-6", "09/00000000123-9", "09", "DM", ""}},
        {"payee code for 229",
         "229",
         0,
         "123",
         "",
         "9",
         "1234090000000012376543210",
         {"1234-5/7654321-6", "09/00000000123-9", "09", "DM", ""}},
        {"other correspondent",
         "001",
         0,
         "123",
         "",
         "9",
         "1234090000000012300123450",
         {"1234-5/0012345-6", "09/00000000123-9", "09", "DM", ""}},
        {"check digit P",
         "",
         0,
         "2",
         "",
         "P",
         "1234090000000000200123450",
         {"1234-5/0012345-6", "09/00000000002-P", "09", "DM", ""}},
        {"check digit 0",
         "",
         0,
         "7",
         "",
         "0",
         "1234090000000000700123450",
         {"1234-5/0012345-6", "09/00000000007-0", "09", "DM", ""}},
    };
    for (const BradescoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBolTitulo titulo;
        testing::preencherBradesco(titulo);
        TBolContaBancaria& conta = titulo.Cedente().ContaBancaria();
        conta.BancoCorrespondente = c.correspondente;
        conta.NossoNumeroRegraPadrao = c.regraPadrao;
        // Blanks matter here: the short form shows " X1 " untouched, the long form trims " 77 "
        // and pads it to 0000077, and 422 trims " CIP9 " but puts CIP130 when nothing is given.
        conta.UsoBanco = c.usoBanco;
        // Set in every row, yet the agency box stays 1234-5 in all of them: the correspondent's
        // agency must not replace the payee's.
        conta.CodigoAgenciaCorrespondente = "77";
        // For these two the payee code takes the account's seven places in the free field: 1234 09
        // 00000000123 7654321 0 in place of 1234 09 00000000123 0012345 0.
        if (c.correspondente == "707" || c.correspondente == "229")
            titulo.Cedente().CodigoCedente = "7654321";
        titulo.NossoNumero = c.nossoNumero;

        // Weights 2 to 7 run from the right over wallet and number. For 09 and 123 the sum is 79,
        // remainder 2, digit 9; number 2 gives 67, remainder 1, shown as P; number 7 gives 77,
        // remainder 0, digit 0.
        EXPECT_EQ(titulo.CalcularDigitoNossoNumero(), c.digito);
        // The free field starts after 19 digits: bank 3, currency 1, general digit 1, factor 4 and
        // value 10.
        EXPECT_EQ(titulo.CodigoBarra()->Codigo.mid(19), c.campoLivre);
        const TBolCaixasBoleto caixas = caixasDe(titulo);
        EXPECT_EQ(caixas.AgenciaCodigoCedente, c.caixas.AgenciaCodigoCedente);
        EXPECT_EQ(caixas.NossoNumero, c.caixas.NossoNumero);
        EXPECT_EQ(caixas.Carteira, c.caixas.Carteira);
        EXPECT_EQ(caixas.EspecieDocumento, c.caixas.EspecieDocumento);
        EXPECT_EQ(caixas.UsoBanco, c.caixas.UsoBanco);
    }
}

TEST(Bank237, BradescoManualExample) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    // Wallet 19 with number 2 sums 2 x 2 + 9 x 7 + 1 x 2 = 69; the remainder is 3 and 11 - 3 = 8.
    titulo.Carteira = "19";
    titulo.NossoNumero = "00000000002";
    EXPECT_EQ(titulo.CalcularDigitoNossoNumero(), "8");
}

// The year is read at each call and not stored: the same title gives two different codes one
// minute apart, across New Year.
TEST(Bank237, Safra422DependsOnTheYearOfTheCall) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    titulo.Cedente().ContaBancaria().BancoCorrespondente = "422";
    QString code2026, code2027;
    {
        // The block ends this clock before the next one begins.
        zeldu::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
        code2026 = titulo.CodigoBarra()->Codigo;
    }
    {
        zeldu::ScopedFixedClock clock(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        code2027 = titulo.CodigoBarra()->Codigo;
    }
    // The year's two digits follow the 19 leading digits, the agency's 4 and the wallet's 2, hence
    // index 25.
    EXPECT_EQ(code2026.mid(25, 2), "26");
    EXPECT_EQ(code2027.mid(25, 2), "27");
}

TEST(Bank237, LongPayeeCodeWidensItsBox) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    // Nine digits, two more than the box has in the table above: the code must appear whole, not
    // cut to seven.
    titulo.Cedente().CodigoCedente = "123456789";
    EXPECT_EQ(caixasDe(titulo).AgenciaCodigoCedente, "1234-5/123456789-6");
}

TEST(Bank341, DigitFreeFieldAndBoxes) {
    TBolTitulo titulo;
    testing::preencherItau(titulo);
    titulo.Cedente().ContaBancaria().UsoBanco = "  ITAU ";
    EXPECT_EQ(titulo.CalcularDigitoNossoNumero(), "0");
    // Reads as wallet 109, number 12345678 and its digit 0, agency 0057, account 12345 and its
    // digit 7, then 000: 25 places.
    EXPECT_EQ(titulo.CodigoBarra()->Codigo.mid(19), "1091234567800057123457000");
    const TBolCaixasBoleto caixas = caixasDe(titulo);
    EXPECT_EQ(caixas.AgenciaCodigoCedente, "0057/12345-7");
    EXPECT_EQ(caixas.NossoNumero, "109/12345678-0");
    EXPECT_EQ(caixas.Carteira, "109");
    EXPECT_EQ(caixas.EspecieDocumento, "DM");
    // Unlike the short Bradesco form, this bank trims the text.
    EXPECT_EQ(caixas.UsoBanco, "ITAU");
}

}  // namespace
}  // namespace revivavi
