// Values that do not fit a bank's numeric places are refused with the bank and the field named,
// instead of losing digits or failing inside a check-digit routine.
#include <gtest/gtest.h>

#include <QDate>

#include "BankCases.h"
#include "REVivavi/BolCodigoBarra.h"
#include "REVivavi/banks/BankFields.h"
#include "REVivavi/banks/OwnLayoutBank.h"
#include "platform/core/DateSerial.h"

namespace revivavi {
namespace {

using banks_testing::MensagemDe;
using banks_testing::PreencherBase;

struct CampoRecusado {
    const char* nome;
    QString banco;
    std::function<void(TBolTitulo&)> ajustar;
    QString mensagem;
};

TEST(FieldChecks, RefusedValuesNameBankAndField) {
    const CampoRecusado casos[] = {
        {"letter in the nosso número", "341",
         [](TBolTitulo& t) {
             t.Cedente().ContaBancaria().NumeroConta = "12345";
             t.NossoNumero = "1234X678";
         },
         "O campo NossoNumero do banco 341 aceita apenas dígitos: \"1234X678\""},
        {"nosso número one digit too long", "237", [](TBolTitulo& t) { t.NossoNumero = "123456789012"; },
         "O campo NossoNumero do banco 237 não cabe em 11 dígitos: \"123456789012\""},
        {"229 is reported as the bank whose rules it uses", "229",
         [](TBolTitulo& t) { t.NossoNumero = "12.5"; },
         "O campo NossoNumero do banco 237 aceita apenas dígitos: \"12.5\""},
        {"agency of five digits", "001",
         [](TBolTitulo& t) { t.Cedente().ContaBancaria().CodigoAgencia = "12345"; },
         "O campo CodigoAgencia do banco 001 não cabe em 4 dígitos: \"12345\""},
        {"account with its digit typed in", "021",
         [](TBolTitulo& t) { t.Cedente().ContaBancaria().NumeroConta = "12-3"; },
         "O campo NumeroConta/DigitoConta do banco 021 aceita apenas dígitos: \"12-38\""},
        {"convênio of eight digits", "707", [](TBolTitulo& t) { t.Cedente().CodigoConvenio = "12345678"; },
         "O campo CodigoConvenio do banco 707 não cabe em 7 dígitos: \"12345678\""},
        {"company code with letters", "653", [](TBolTitulo& t) { t.Cedente().CodigoEmpresaBanco = "ABC"; },
         "O campo CodigoEmpresaBanco do banco 653 aceita apenas dígitos: \"ABC\""},
        {"parcel of four digits", "756",
         [](TBolTitulo& t) {
             t.Cedente().CodigoCedente = "123456";
             t.Parcela = "1000";
         },
         "O campo Parcela do banco 756 não cabe em 3 dígitos: \"1000\""},
        {"payee code without its zeros still too long", "756",
         [](TBolTitulo& t) { t.Cedente().CodigoCedente = "0001234567"; },
         "O campo CodigoCedente do banco 756 não cabe em 6 dígitos: \"1234567\""},
        {"branch post with a letter", "748",
         [](TBolTitulo& t) {
             t.Cedente().CodigoCedente = "12345";
             t.Cedente().ContaBancaria().PostoAgencia = "0A";
         },
         "O campo PostoAgencia do banco 748 aceita apenas dígitos: \"0A\""},
        {"an agency of five digits, where the digit's input gives it four", "453",
         [](TBolTitulo& t) { t.Cedente().ContaBancaria().CodigoAgencia = "12345"; },
         "O campo CodigoAgencia do banco 453 não cabe em 4 dígitos: \"12345\""},
        {"a payee code with a letter, cut to seven for the correspondent", "237",
         [](TBolTitulo& t) {
             t.Cedente().ContaBancaria().BancoCorrespondente = "707";
             t.Cedente().CodigoCedente = "12A45678";
         },
         "O campo CodigoCedente do banco 237 aceita apenas dígitos: \"12A45678\""},
        {"a number the digit reads in part but the field in full", "347",
         [](TBolTitulo& t) { t.NossoNumero = "12345678901234"; },
         "O campo NossoNumero do banco 347 não cabe em 13 dígitos: \"12345678901234\""},
        {"a number the digit refuses first", "094", [](TBolTitulo& t) { t.NossoNumero = "12345678901"; },
         "O campo NossoNumero do banco 094 não cabe em 10 dígitos: \"12345678901\""},
        {"a number wider in the digit than in the field", "275",
         [](TBolTitulo& t) { t.NossoNumero = "12345678901234"; },
         "O campo NossoNumero do banco 275 não cabe em 13 dígitos: \"12345678901234\""},
        {"a payee code only the field reads", "479",
         [](TBolTitulo& t) { t.Cedente().CodigoCedente = "ABC-1"; },
         "O campo CodigoCedente do banco 479 aceita apenas dígitos: \"ABC-1\""},
        {"a correspondent agency only the digit reads", "237",
         [](TBolTitulo& t) {
             t.Cedente().ContaBancaria().BancoCorrespondente = "320";
             t.Cedente().ContaBancaria().CodigoAgenciaCorrespondente = "123";
         },
         "O campo CodigoAgenciaCorrespondente do banco 237 não cabe em 2 dígitos: \"123\""},
        {"unregistered Julian date of five digits", "399",
         [](TBolTitulo& t) {
             t.CobrancaRegistrada = 0;
             t.DataJuliana = "12345";
         },
         "O campo DataJuliana do banco 399 não cabe em 4 dígitos: \"12345\""},
        // A value is quoted with its control characters as escapes, so that a NUL cannot cut the message
        // short nor an escape sequence drive the terminal; a long one by its start and length.
        {"a wallet with an escape sequence and a NUL", "237",
         [](TBolTitulo& t) { t.Carteira = QString("1\x1b[31mA") + QChar(u'\0') + "Z"; },
         "O campo Carteira do banco 237 aceita apenas dígitos: \"1\\x1b[31mA\\x00Z\""},
        {"an agency of a thousand digits", "001",
         [](TBolTitulo& t) { t.Cedente().ContaBancaria().CodigoAgencia = QString(1000, u'1'); },
         "O campo CodigoAgencia do banco 001 não cabe em 4 dígitos: \"" + QString(40, u'1') +
             "...\" (1000 caracteres)"},
    };
    for (const CampoRecusado& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolTitulo titulo;
        PreencherBase(titulo, caso.banco);
        caso.ajustar(titulo);
        EXPECT_EQ(MensagemDe([&] { titulo.CodigoBarra(); }), caso.mensagem);
        // Whether a title fits its bank is decided once: the check digit and the slip boxes refuse it
        // too, with the same message, whichever of them reads the field.
        EXPECT_EQ(MensagemDe([&] { titulo.CalcularDigitoNossoNumero(); }), caso.mensagem);
        EXPECT_EQ(MensagemDe([&] { banks_testing::CaixasDe(titulo); }), caso.mensagem);
        // Still a conversion error for callers that tell failures apart by kind.
        EXPECT_THROW(titulo.CodigoBarra(), EConvertError);
        EXPECT_THROW(titulo.CodigoBarra(), banks::ECampoBanco);
    }
}

// The factor's four places hold 07/10/1997 to 13/10/2049. An earlier date would put a minus sign in
// the bar code, or its last four digits would read as a due date decades later; either way the slip
// printed could not be paid as it stands.
TEST(FieldChecks, DueDatesTheFactorCannotHoldAreRefused) {
    const QString antes = QStringLiteral("é anterior a 07/10/1997, a data-base do fator de vencimento");
    const QString depois = QStringLiteral("é posterior a 13/10/2049, o último dia do fator de vencimento");
    const struct {
        QDate vencimento;
        QString mostrada;
        QString motivo;
    } casos[] = {
        {QDate(1997, 10, 6), "06/10/1997", antes},  // factor -1: would carry a minus sign
        {QDate(1995, 1, 11), "11/01/1995", antes},  // factor -1000: would read as factor 1000
        {QDate(1980, 5, 31), "31/05/1980", antes},
        {QDate(2049, 10, 14), "14/10/2049", depois},  // factor 10000: would read as no due date
        {QDate(2057, 6, 1), "01/06/2057", depois},    // would read as a date of the current cycle
        {QDate(9999, 12, 31), "31/12/9999", depois},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mostrada.toStdString());
        for (const QString banco : {"237", "229", "341"}) {
            TBolTitulo titulo;
            PreencherBase(titulo, banco);
            titulo.DataVencimento = zeldu::toDateSerial(caso.vencimento);
            const QString bancoDoCodigo = banco == "229" ? "237" : banco;
            EXPECT_EQ(MensagemDe([&] { titulo.CodigoBarra(); }),
                      QStringLiteral("O campo DataVencimento do banco %1 %2: %3")
                          .arg(bancoDoCodigo, caso.motivo, caso.mostrada));
            EXPECT_THROW(titulo.CodigoBarra(), EConvertError);
        }
    }
    // The base date itself is factor 0, and 13/10/2049 the last one.
    const std::pair<QDate, const char*> limites[] = {{QDate(1997, 10, 7), "0000"},
                                                     {QDate(2049, 10, 13), "9999"}};
    for (const auto& [vencimento, fator] : limites) {
        TBolTitulo titulo;
        PreencherBase(titulo, "237");
        titulo.DataVencimento = zeldu::toDateSerial(vencimento);
        EXPECT_EQ(titulo.CodigoBarra()->Codigo.mid(5, 4), fator);
    }
}

TEST(FieldChecks, TheCheckDigitRefusesToo) {
    TBolTitulo titulo;
    PreencherBase(titulo, "004");
    titulo.NossoNumero = "12345678";
    EXPECT_EQ(MensagemDe([&] { titulo.CalcularDigitoNossoNumero(); }),
              "O campo NossoNumero do banco 004 não cabe em 7 dígitos: \"12345678\"");
}

TEST(FieldChecks, LeadingZerosAndSurroundingBlanksAreNotDigitsLost) {
    TBolTitulo curto;
    PreencherBase(curto, "341");
    curto.Cedente().ContaBancaria().NumeroConta = "12345";
    curto.NossoNumero = "12345678";
    TBolTitulo comZeros;
    PreencherBase(comZeros, "341");
    comZeros.Cedente().ContaBancaria().NumeroConta = "0012345";
    comZeros.NossoNumero = " 0012345678 ";
    EXPECT_EQ(comZeros.CodigoBarra()->Codigo, curto.CodigoBarra()->Codigo);
    EXPECT_EQ(comZeros.CalcularDigitoNossoNumero(), curto.CalcularDigitoNossoNumero());
}

// A box that prints the first places of the nosso número shows the number the bar code carries,
// whatever blanks or extra leading zeros it was typed with.
TEST(FieldChecks, BoxesCutTheNumberTheBarCodeCarries) {
    for (const QString banco : {"094", "329", "594", "637", "748"}) {
        TBolTitulo simples;
        PreencherBase(simples, banco);
        simples.Cedente().CodigoCedente = "12345";
        simples.NossoNumero = "12345678";
        const QString codigo = simples.CodigoBarra()->Codigo;
        const QString caixa = banks_testing::CaixasDe(simples).NossoNumero;
        for (const QString digitado : {" 12345678 ", "0012345678", "000000012345678"}) {
            SCOPED_TRACE((banco + " \"" + digitado + "\"").toStdString());
            TBolTitulo titulo;
            PreencherBase(titulo, banco);
            titulo.Cedente().CodigoCedente = "12345";
            titulo.NossoNumero = digitado;
            EXPECT_EQ(titulo.CodigoBarra()->Codigo, codigo);
            EXPECT_EQ(banks_testing::CaixasDe(titulo).NossoNumero, caixa);
        }
    }
}

TEST(FieldChecks, BoxesPrintFieldsTheBarCodeDoesNotReadAsEntered) {
    // Bank Boston's free field does not carry the agency; its box prints the agency as entered.
    TBolTitulo titulo;
    PreencherBase(titulo, "479");
    titulo.Cedente().ContaBancaria().CodigoAgencia = "12-A";
    titulo.Cedente().CodigoCedente = "12345";
    EXPECT_EQ(banks_testing::CaixasDe(titulo).AgenciaCodigoCedente, "12-A/12345");
}

// Every field a bank rule reads comes from its own property and is named after it in the messages.
TEST(FieldChecks, EachFieldReadsAndNamesItsOwnProperty) {
    struct Linha {
        banks::Fonte fonte;
        QString nome;
        std::function<QString&(TBolTitulo&)> propriedade;
    };
    using F = banks::Fonte;
    const Linha linhas[] = {
        {F::CodigoAgencia, "CodigoAgencia",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().CodigoAgencia; }},
        {F::DigitoAgencia, "DigitoAgencia",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().DigitoAgencia; }},
        {F::PostoAgencia, "PostoAgencia",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().PostoAgencia; }},
        {F::NumeroConta, "NumeroConta",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().NumeroConta; }},
        {F::DigitoConta, "DigitoConta",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().DigitoConta; }},
        {F::TipoConta, "TipoConta",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().TipoConta; }},
        {F::TipoContrato, "TipoContrato",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().TipoContrato; }},
        {F::NumeroContrato, "NumeroContrato",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().NumeroContrato; }},
        {F::DigitoContrato, "DigitoContrato",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().DigitoContrato; }},
        {F::CodigoAgenciaCorrespondente, "CodigoAgenciaCorrespondente",
         [](TBolTitulo& t) -> QString& { return t.Cedente().ContaBancaria().CodigoAgenciaCorrespondente; }},
        {F::CodigoCedente, "CodigoCedente",
         [](TBolTitulo& t) -> QString& { return t.Cedente().CodigoCedente; }},
        {F::DigitoCodigoCedente, "DigitoCodigoCedente",
         [](TBolTitulo& t) -> QString& { return t.Cedente().DigitoCodigoCedente; }},
        {F::CodigoConvenio, "CodigoConvenio",
         [](TBolTitulo& t) -> QString& { return t.Cedente().CodigoConvenio; }},
        {F::CodigoEmpresaBanco, "CodigoEmpresaBanco",
         [](TBolTitulo& t) -> QString& { return t.Cedente().CodigoEmpresaBanco; }},
        {F::Carteira, "Carteira", [](TBolTitulo& t) -> QString& { return t.Carteira; }},
        {F::NossoNumero, "NossoNumero", [](TBolTitulo& t) -> QString& { return t.NossoNumero; }},
        {F::Parcela, "Parcela", [](TBolTitulo& t) -> QString& { return t.Parcela; }},
        {F::DataJuliana, "DataJuliana", [](TBolTitulo& t) -> QString& { return t.DataJuliana; }},
    };
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.nome.toStdString());
        TBolTitulo titulo;
        PreencherBase(titulo, "341");
        linha.propriedade(titulo) = "X" + linha.nome;
        const banks::CamposTitulo campos(titulo, "341");
        EXPECT_EQ(campos.Texto(linha.fonte), "X" + linha.nome);
        EXPECT_EQ(MensagemDe([&] { campos.Digitos(linha.fonte); }),
                  QStringLiteral("O campo %1 do banco 341 aceita apenas dígitos: \"X%1\"").arg(linha.nome));
    }
}

// A free field of another length than 25 would give a bar code of 43 or 45 digits, whose general
// digit and typeable line stand on the wrong positions: a slip no bank reads, printed as if it were
// good. The bank's rules are refused instead, naming the bank.
class BancoDeCampoCurto : public banks::TBolBancoProprio {
  public:
    BancoDeCampoCurto()
        : TBolBancoProprio(
              {QStringLiteral("999"), QStringLiteral("Banco de teste"), TArquivoSemLayout::Recusa, {}}) {}

  protected:
    QString Digito(const banks::CamposTitulo&) const override { return QStringLiteral("0"); }
    QString CampoLivre(const banks::CamposTitulo&, const QString&) const override {
        return QString(24, u'1');
    }
};

TEST(FieldChecks, AFreeFieldThatIsNot25LongIsRefused) {
    const BancoDeCampoCurto banco;
    TBolTitulo titulo;
    PreencherBase(titulo, "237");
    EXPECT_EQ(MensagemDe([&] { banco.GetCampoLivreCodigoBarra(titulo); }),
              "O campo livre do código de barras do banco 999 tem 24 caracteres em vez de 25");
    EXPECT_EQ(MensagemDe([&] { banco.CalcularDigitoNossoNumero(titulo); }),
              "O campo livre do código de barras do banco 999 tem 24 caracteres em vez de 25");
}

}  // namespace
}  // namespace revivavi
