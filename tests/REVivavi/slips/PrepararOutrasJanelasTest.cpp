// The windows of bank 104, bank 021 and bank 399's unregistered titles, filled and read back as models.
#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/slips/PrepararBoleto.h"
#include "TitulosBoleto.h"
#include "platform/core/Settings.h"

namespace revivavi::testing {
namespace {

using namespace slips;

// Fixture for one window type: titulo goes in, boleto comes out. A derived fixture calls preencher
// in its constructor and adds a preparar that runs its own PrepararBoleto function, so a test can
// still change titulo before the window is filled. googletest builds a new fixture for each
// TEST_F, so no title or caption carries over between tests.
template <class Janela>
class JanelaPropria : public TesteBoleto {
  protected:
    // Turns on the delivery receipt and the registration copy after the general filling, so the
    // tests can compare all four sections of a window.
    void preencher(const char* banco) {
        preencherTituloBoleto(titulo, banco);
        titulo.ImprimeComprovanteEntrega = aSim;
        titulo.ImprimeFichaRegistro = tSim;
    }
    // Reads one caption from parallel sections in a fixed order. With comEntrega, "txtCodigoBanco"
    // gives txtCodigoBancoEntrega, txtCodigoBanco, txtCodigoBanco2 and txtCodigoBanco3; without it
    // the list has the last three. Expected lists must keep this order, and components whose names
    // break the suffix pattern have to be read one by one.
    QStringList campos(const char* base, bool comEntrega = false) {
        QStringList textos;
        if (comEntrega) textos << texto(boleto, (base + std::string("Entrega")).c_str());
        for (const char* sufixo : {"", "2", "3"})
            textos << texto(boleto, (base + std::string(sufixo)).c_str());
        return textos;
    }
    TBolTitulo titulo;
    Janela boleto;
};

class Boleto104 : public JanelaPropria<TBoleto104> {
  protected:
    Boleto104() { preencher("104"); }
    void preparar() { PrepararBoleto104(titulo, boleto); }
};

TEST_F(Boleto104, TheBanksLogoAndNeverItsNameNorAQrCode) {
    // Both the request and the QR text are set, so a missing QR picture below comes from this
    // window's rules and not from missing data.
    titulo.EmissaoQrCode().Gerar = 1;
    titulo.QRCodePix().QrCode = QStringLiteral("00020101021226");
    preparar();
    // Listed in the order of the Secao values, because the loop index picks both the band and the
    // expected name.
    const char* logos[] = {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"};
    for (int s = 0; s < 4; ++s) {
        QStringList figuras = imagensComFigura(boleto.Banda(Secao(s)));
        // The bar code is a legitimate second picture, so it is taken out before comparing; where
        // a section has none, removeAll changes nothing. Comparing the whole remaining list then
        // fails on an extra picture as well as on a missing logo.
        figuras.removeAll(QStringLiteral("imgCodigoBarras3"));
        EXPECT_EQ(figuras, QStringList{logos[s]});
    }
    EXPECT_EQ(campos("txtNomeBanco", true), QStringList(4, QString()));
    EXPECT_EQ(campos("lblLocalPagamento", true), QStringList(4, QStringLiteral("Local de Pagamento")));
    EXPECT_EQ(campos("txtCodigoBanco", true), QStringList(4, QStringLiteral("104-0")));
    EXPECT_EQ(campos("txtEspecieMoeda", true), QStringList(4, QStringLiteral("R$")));
    // The leading blank and the two blanks before the bank's name are part of the expected title;
    // the comparison is exact.
    EXPECT_EQ(boleto.ReportTitle,
              QStringLiteral(" Cobrança - NF4321  Caixa Econ. Federal - Sacado: José da Conceição"));
}

TEST_F(Boleto104, InstructionCaptionsByWhoAnswersForTheTexts) {
    preparar();
    EXPECT_EQ(campos("lblInstrucoes"),
              QStringList(3, QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)")));
    // The second case works on a copy and in its own window, so the responsibility flag does not
    // touch the fixture's title or the captions already checked.
    TBolTitulo avalista;
    avalista.Assign(titulo);
    avalista.Cedente().ContaBancaria().BoletoResponsabilidade = QStringLiteral("S");
    TBoleto104 b;
    PrepararBoleto104(avalista, b);
    // Compared one by one because the second caption has a full stop before the closing
    // parenthesis, so a list of three equal texts would not match.
    EXPECT_EQ(texto(b, "lblInstrucoes"),
              QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
    EXPECT_EQ(texto(b, "lblInstrucoes2"),
              QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)"));
    EXPECT_EQ(texto(b, "lblInstrucoes3"),
              QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
}

TEST_F(Boleto104, TypeableLineOnBothSlipsAndTheCustomerServiceLines) {
    // The site is set just while janela is constructed and removed before it is filled. The text
    // expected below therefore shows that a window takes the address when it is built, not when
    // PrepararBoleto104 runs.
    zeldu::Settings::set(QStringLiteral("boleto104.site"), QStringLiteral("www.exemplo.gov.br"));
    TBoleto104 janela;
    // Clearing the value matters beyond this test: Settings::set is static, so a value left here
    // would reach windows built later in the same process.
    zeldu::Settings::set(QStringLiteral("boleto104.site"), std::nullopt);
    PrepararBoleto104(titulo, janela);
    // The expected line is computed from the title's own bar code, which ties the printed digits
    // to the title instead of to a fixed text.
    const auto codigo = titulo.CodigoBarra();
    EXPECT_EQ(texto(janela, "txtLinhaDigitavel4"), codigo->LinhaDigitavel());
    EXPECT_EQ(texto(janela, "txtLinhaDigitavel3"), codigo->LinhaDigitavel());
    EXPECT_FALSE(imagem(janela, "imgCodigoBarras3").Picture.isNull());
    EXPECT_EQ(memo(janela, "QRMemo1").Lines,
              (QStringList{"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)",
                           "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492",
                           "Ouvidoria: 0800 725 7474    www.exemplo.gov.br"}));
    // The fixture's window was constructed before the setting existed, so it shows the default
    // address.
    preparar();
    EXPECT_EQ(memo(boleto, "QRMemo1").Lines.last(),
              QStringLiteral("Ouvidoria: 0800 725 7474    www.caixa.gov.br"));
}

TEST_F(Boleto104, InstructionsAndPayeeLikeTheOtherWindows) {
    titulo.GeraObsevacaoPadraoVariaveis = 1;
    titulo.DataProtesto = dia(2026, 3, 20);
    // For this window, correspondent 320 adds the assignment line and the payee's two lines after
    // the other instructions. Bank 021 adds none of them, and bank 399's unregistered window
    // leaves out the assignment line.
    titulo.Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("320");
    titulo.Cedente().EnderecoCedente = QStringLiteral("Rua das Indústrias, 100");
    preparar();
    // Order matters: the line generated from DataProtesto (20 March 2026 gives 20/03/2026) comes
    // before the title's own instruction, and the lines for the correspondent close the list.
    const QStringList linhas = {
        "Protestar em 20/03/2026", "Não receber após 30 dias do vencimento",
        "Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Exemplo Ltda",
        "Frigorífico Exemplo Ltda CNPJ: 12345678000195",
        "Rua das Indústrias, 100 - 85800000 Distrito Industrial Cascavel PR"};
    EXPECT_EQ(memo(boleto, "txtInstrucoes").Lines, linhas);
    EXPECT_EQ(memo(boleto, "txtInstrucoes3").Lines, linhas);
    EXPECT_EQ(rotulo(boleto, "txtNomeCedente2").Bounds.topLeft(), QPoint(48, 59));
    EXPECT_TRUE(rotulo(boleto, "txtEnderecoCedente3").Visible);
    // The write-off box repeats the nosso número, so both are read from the same slip and compared
    // with each other.
    EXPECT_EQ(texto(boleto, "txtCodigoBaixa3"), texto(boleto, "txtNossoNumero3"));
    EXPECT_EQ(texto(boleto, "txtDataProcessamentoEntrega"), "10/02/2026");
}

class Boleto021 : public JanelaPropria<TBoleto021> {
  protected:
    Boleto021() { preencher("021"); }
    void preparar() { PrepararBoleto021(titulo, boleto); }
};

TEST_F(Boleto021, EverySlipSectionShowsTheAsbaceKeyEvenWithoutTheTypeableLineOnTheReceipt) {
    for (const char* opcao : {"0", "1"}) {
        SCOPED_TRACE(opcao);
        // A new title for each option, because PrepararBoleto021 writes ChaveASBACE back into the
        // title it receives; reusing one would start the second round with the key already set.
        TBolTitulo t;
        t.Assign(titulo);
        t.Cedente().LinhaDigitavelRecibPagador = QString::fromUtf8(opcao);
        // Shows that the key found after filling was computed by the call and was not supplied by
        // the test data.
        ASSERT_TRUE(t.ChaveASBACE.isEmpty());
        TBoleto021 b;
        PrepararBoleto021(t, b);
        // The key is the bar code's free field: 25 digits, the last two the ASBACE check digits.
        const QString chave = t.CodigoBarra()->Codigo.mid(19);
        // A bar code has 44 digits, and skipping the first 19 leaves the 25 compared here.
        EXPECT_EQ(t.ChaveASBACE, chave);
        for (const char* campo : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"}) {
            EXPECT_EQ(texto(b, campo), "CHAVE ASBACE: " + chave) << campo;
        }
        // The option governs the visibility of the receipt's typeable line alone; the three key
        // captions above are expected with "0" as well as with "1".
        EXPECT_EQ(rotulo(b, "txtLinhaDigitavel").Visible, QLatin1String(opcao) == QLatin1String("1"));
    }
}

TEST_F(Boleto021, LogoCipAndTheCaptionItKeeps) {
    titulo.Cedente().ContaBancaria().CIP = QStringLiteral("321");
    preparar();
    // The slip logos of this window carry the number after another word, so the names are spelled
    // out, again in Secao order.
    const char* logos[] = {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2",
                           "imgNomeBancoBanestes3"};
    for (int s = 0; s < 4; ++s) {
        QStringList figuras = imagensComFigura(boleto.Banda(Secao(s)));
        figuras.removeAll(QStringLiteral("imgCodigoBarras3"));
        EXPECT_EQ(figuras, QStringList{logos[s]});
    }
    // The middle field is spelled txtCip2, with other capitals than its neighbours, so campos
    // cannot read the three; joined, they must give 321 three times.
    EXPECT_EQ(texto(boleto, "txtCIP") + texto(boleto, "txtCip2") + texto(boleto, "txtCIP3"), "321321321");
    EXPECT_EQ(campos("lblLocalPagamento"),
              QStringList(
                  3, QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o "
                                    "vencimento)")));
    // The receipt keeps the short caption while the three slips get the long one, which is why it
    // is left out of the list above.
    EXPECT_EQ(texto(boleto, "lblLocalPagamentoEntrega"), "Local de Pagamento");
    EXPECT_EQ(campos("txtCodigoBanco", true), QStringList(4, QStringLiteral("021-3")));
    EXPECT_EQ(rotulo(boleto, "txtLocalPagamento2").FontSize, 8);
}

TEST_F(Boleto021, DaycovalOnlyOnTheRegistrationCopyAndTheAddressNeverOnTheCompensationSlip) {
    titulo.Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("707");
    titulo.Cedente().EnderecoCedente = QStringLiteral("Rua das Indústrias, 100");
    titulo.GeraObsevacaoPadraoVariaveis = 1;
    // 500 cents is the source of the "R$ 5,00" in the generated discount line below.
    titulo.ValorDesconto = Currency::FromCents(500);
    preparar();
    // The window prints the payee's name in capitals, accented letters included, while the
    // instruction lines in other tests keep the title's own case.
    const QString nome = QStringLiteral("FRIGORÍFICO EXEMPLO LTDA");
    // Entrega comes first in this list, so the third entry is the registration copy, the one place
    // where correspondent 707 is added to the name.
    EXPECT_EQ(campos("txtNomeCedente", true),
              (QStringList{nome, nome, nome + " / BANCO DAYCOVAL S.A", nome}));
    EXPECT_TRUE(rotulo(boleto, "txtEnderecoCedente").Visible);
    EXPECT_TRUE(rotulo(boleto, "txtEnderecoCedente2").Visible);
    // Hidden and empty are checked separately: a caption left in a hidden label would still be
    // part of the window's state.
    EXPECT_FALSE(rotulo(boleto, "txtEnderecoCedente3").Visible);
    EXPECT_EQ(texto(boleto, "txtEnderecoCedente3"), "");
    // With no address shown in this section, the name stands at 72, 11 below the top of its own
    // caption at 61.
    EXPECT_EQ(rotulo(boleto, "txtNomeCedente3").Bounds.topLeft(), QPoint(8, 72));
    EXPECT_EQ(rotulo(boleto, "lblNomeCedente3").Bounds.top(), 61);
    EXPECT_EQ(memo(boleto, "txtInstrucoes2").Lines,
              (QStringList{"Conceder desconto de R$ 5,00", "Não receber após 30 dias do vencimento"}));
}

TEST_F(Boleto021, NoAssignmentLinesForTheCorrespondent320) {
    titulo.Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("320");
    preparar();
    // The same correspondent adds lines in bank 104's window; here the memo must equal the title's
    // own instructions with nothing before or after them.
    EXPECT_EQ(memo(boleto, "txtInstrucoes").Lines, titulo.Instrucoes);
}

class BoletoSemRegistro : public JanelaPropria<TBoletoSemRegistro> {
  protected:
    BoletoSemRegistro() {
        preencher("399");
        // Bank 399 titles belong to this window when they are unregistered, so the flag is set
        // after the general filling.
        titulo.CobrancaRegistrada = 0;
        titulo.Parcela = QStringLiteral("2/5");
    }
    void preparar() { PrepararBoletoSemRegistro(titulo, boleto); }
};

TEST_F(BoletoSemRegistro, RegistrationBoxesStayEmptyAndTheNossoNumeroHasNoDigit) {
    // Acceptance and the check digit are both asked for, so the empty boxes and the bare 12345
    // below show that this window ignores those requests.
    titulo.AceiteDocumento = adSim;
    titulo.Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    preparar();
    for (const char* base : {"txtAceite", "txtEspecieDocumento", "txtDataProcessamento", "txtCodigoBaixa"}) {
        EXPECT_EQ(campos(base), QStringList(3, QString())) << base;
    }
    EXPECT_EQ(campos("txtNossoNumero", true), QStringList(4, QStringLiteral("12345")));
    EXPECT_EQ(campos("txtAgenciaCodigoCedente", true), QStringList(4, QStringLiteral("123456")));
    EXPECT_EQ(campos("txtParcela"), QStringList(3, QStringLiteral("2/5")));
    EXPECT_EQ(campos("txtEspecieMoeda", true), QStringList(4, QStringLiteral("REAL")));
    // The receipt keeps its processing date although the same box is empty on the three slips.
    EXPECT_EQ(texto(boleto, "txtDataProcessamentoEntrega"), "10/02/2026");
}

TEST_F(BoletoSemRegistro, HeaderOfTheBankInEverySection) {
    preparar();
    EXPECT_EQ(campos("txtNomeBanco", true), QStringList(4, QStringLiteral("HSBC")));
    EXPECT_EQ(
        campos("lblLocalPagamento", true),
        QStringList(4, QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)")));
    EXPECT_EQ(campos("txtCodigoBanco", true), QStringList(4, QStringLiteral("399-9")));
    // The last logo is named with 03 rather than 3, so these names are listed instead of being
    // built from the suffixes.
    for (const char* logo : {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"})
        EXPECT_FALSE(imagem(boleto, logo).Picture.isNull()) << logo;
    EXPECT_EQ(boleto.ReportTitle, QStringLiteral("Cobrança - NF4321 - HSBC - Sacado: José da Conceição"));
    EXPECT_EQ(
        campos("lblInstrucoes"),
        QStringList(3, QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                      "responsabilidade do beneficiário.)")));
}

TEST_F(BoletoSemRegistro, PayeeNameDocumentAndAddressLines) {
    // The street text already holds a number. The instruction line appends the address number once
    // more, which is why 100 appears twice in the expected text.
    titulo.Cedente().Endereco().Rua = QStringLiteral("Rua das Indústrias, 100 - Distrito");
    titulo.Cedente().Endereco().Complemento = QStringLiteral("Galpão 2");
    titulo.Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("320");
    preparar();
    // Correspondent 320 puts the CNPJ after the name on the three slips, while the receipt shows
    // the name alone.
    const QString comCnpj = QStringLiteral("FRIGORÍFICO EXEMPLO LTDA      CNPJ: 12345678000195");
    EXPECT_EQ(campos("txtNomeCedente"), QStringList(3, comCnpj));
    EXPECT_EQ(texto(boleto, "txtNomeCedenteEntrega"), QStringLiteral("FRIGORÍFICO EXEMPLO LTDA"));
    EXPECT_EQ(texto(boleto, "txtCedenteRuaNumeroComplementoBairro"),
              QStringLiteral("Rua das Indústrias, 100 - Distrito"));
    EXPECT_EQ(texto(boleto, "txtCedenteCEPEstado"), QStringLiteral("Galpão 2"));
    EXPECT_EQ(memo(boleto, "txtInstrucoes").Lines,
              (QStringList{
                  "Não receber após 30 dias do vencimento", "Frigorífico Exemplo Ltda CNPJ: 12345678000195",
                  "Rua das Indústrias, 100 - Distrito, 100 - 85800000 Distrito Industrial Cascavel PR"}));

    const std::pair<const char*, QString> outros[] = {
        {"707", QStringLiteral("FRIGORÍFICO EXEMPLO LTDA / BANCO DAYCOVAL S.A")},
        {"", QStringLiteral("FRIGORÍFICO EXEMPLO LTDA")},
    };
    for (const auto& [correspondente, nome] : outros) {
        TBolTitulo t;
        t.Assign(titulo);
        t.Cedente().ContaBancaria().BancoCorrespondente = QString::fromUtf8(correspondente);
        // The case without a correspondent also has no document number, so it covers a payee whose
        // line is nothing but the name.
        if (!*correspondente) t.Cedente().NumeroCPFCGC.clear();
        TBoletoSemRegistro b;
        PrepararBoletoSemRegistro(t, b);
        EXPECT_EQ(texto(b, "txtNomeCedente3"), nome) << correspondente;
    }
}

TEST_F(BoletoSemRegistro, RefusesAZeroNossoNumeroBeforeFilling) {
    titulo.NossoNumero = QStringLiteral("0");
    EXPECT_THROW(preparar(), Exception);
    // An unfilled label still holds its component name as caption. Finding it here shows that the
    // refusal came before this caption was written, so a refused title does not leave its bank
    // name in the window.
    EXPECT_EQ(texto(boleto, "txtNomeBanco"), "txtNomeBanco");
}

TEST(ModuloHsbc, AddsThreeDecimalTexts) {
    EXPECT_EQ(ModuloHsbc("1", "2", "3"), "6");
    EXPECT_EQ(ModuloHsbc("1,5", "2,25", "0"), "3,75");
    // The exact sum, 1999999999999998, has 16 digits; rounded to 15 significant digits it becomes
    // 2E15.
    EXPECT_EQ(ModuloHsbc("999999999999999", "999999999999999", "0"), "2E15");
    // Caught by hand because EXPECT_THROW would not check the message, which must quote the
    // operand that failed and not the two good ones.
    try {
        ModuloHsbc("1", "x", "3");
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'x' não é um número válido");
    }
}

}  // namespace
}  // namespace revivavi::testing
