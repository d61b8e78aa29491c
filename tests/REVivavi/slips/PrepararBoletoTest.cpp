// The general window filled from a title, read back as a model: headers by bank, boxes, instructions,
// QR code, sections by option and the refusals.
#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/slips/PrepararBoleto.h"
#include "REVivavi/slips/page/SlipRender.h"
#include "TitulosBoleto.h"

namespace revivavi::testing {
namespace {

using namespace slips;

// Fills a general window slip from a title with PrepararBoleto and reads the result back by field
// name: captions, memo lines, fonts, positions, pictures and the order of the children in a band.
// The fixture supplies a filled title and an untouched TBoleto. A test either changes that title
// and calls preparar(), or builds a title and a slip of its own for each case, so that no case
// sees what an earlier one filled. Fields come in sets told apart by suffix: "Entrega" for the
// delivery receipt, none for the payer's receipt, "2" for the registration copy and "3" for the
// compensation slip. The last test goes beyond the model and compares drawn pages pixel by pixel.
class PrepararBoletoGeral : public TesteBoleto {
  protected:
    // Both optional sections are switched on here because a section that is not printed keeps its
    // design captions, and tests that read "Entrega" or "2" fields would then compare against
    // those. GoogleTest builds a new fixture for each test, so changes to titulo stay within one
    // test.
    PrepararBoletoGeral() {
        preencherTituloBoleto(titulo);
        titulo.ImprimeComprovanteEntrega = aSim;
        titulo.ImprimeFichaRegistro = tSim;
    }
    // Changes to titulo have to come before this call, since the slip is filled from the title as
    // it stands at that moment.
    TBoleto& preparar() {
        PrepararBoleto(titulo, boleto);
        return boleto;
    }
    TBolTitulo titulo;
    TBoleto boleto;
};

// Each case fills a fresh title for one bank and walks the four sections with one index. It
// compares the pictures found in the band, the name, the place of payment caption and the bank
// code with the table, and falls back on the title's own bank data where the table leaves a cell
// open.
TEST_F(PrepararBoletoGeral, EachSectionShowsOnlyItsBanksLogoWithTheLabelsOfTheBank) {
    struct Caso {
        const char* banco;
        const char* correspondente;
        // An empty string means that the section must show no logo at all, not that the logo goes
        // unchecked.
        std::array<const char*, 4> logos;  // delivery, payer's receipt, registration copy, compensation slip
        // True when the name label must end up blank because the logo takes its place. Banks 399
        // and 356 have logos and still keep the name, so this cannot be derived from the logos
        // column.
        bool nomeVazio;
        // A null pointer selects the general caption built from qualquer.
        const char* localPagamento;  // "%1": the caption the name label keeps
        const char* codigo;          // "": code and check digit
        // Kept apart from codigo because the delivery receipt can differ: bank 094 expects "094-9"
        // there and "094-1" in the other three sections.
        const char* codigoEntrega;
    };
    // The name goes in after the bank's name label has been settled, so a blank name leaves its
    // space behind: bank 756 expects a caption ending in "qualquer Agência )".
    const QString qualquer =
        QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência %1)");
    // clang-format off
    const Caso casos[] = {
        {"341", "", {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"}, true,
         "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)", "341-7", "341-7"},
        {"756", "", {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"},
         true, nullptr, "", ""},
        {"399", "", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}, false,
         "Local de Pagamento (Pagar preferencialmente em agência do HSBC)", "399-9", "399-9"},
        {"356", "", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}, false,
         nullptr, "", ""},
        {"707", "", {"", "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}, true, nullptr, "", ""},
        {"224", "", {"", "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}, true, nullptr, "", ""},
        {"094", "", {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"},
         true, nullptr, "094-1", "094-9"},
        {"748", "", {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"},
         true, nullptr, "748-X", "748-X"},
        {"329", "", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}, true,
         "Local de Pagamento", "329-8", "329-8"},
        {"208", "", {"imgNomeBancoEntregaBTG", "imgNomeBancoBTG1", "imgNomeBancoBTG2", "imgNomeBancoBTG3"}, true, nullptr,
         "208-1", "208-1"},
        {"637", "", {"imgNomeBancoEntregaSofisa", "imgNomeBancoSofisa1", "imgNomeBancoSofisa2", "imgNomeBancoSofisa3"},
         true, nullptr, "", ""},
        {"643", "", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}, true,
         nullptr, "", ""},
        {"457", "", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}, true, nullptr,
         "", ""},
        {"237", "229", {"", "", "", ""}, false, "Local de Pagamento", "237-2", "237-2"},
        {"237", "707", {"", "", "", ""}, false, "Local de Pagamento", "237-4", "237-4"},
        {"237", "", {"", "", "", ""}, false, nullptr, "237-2", "237-2"},
        {"001", "", {"", "", "", ""}, false, "Local de Pagamento", "001-9", "001-9"},
        {"409", "", {"", "", "", ""}, false, "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.", "", ""},
    };
    // clang-format on
    for (const Caso& caso : casos) {
        // The correspondent belongs in the trace because bank 237 appears three times and only the
        // correspondent tells those cases apart.
        SCOPED_TRACE(std::string(caso.banco) + "/" + caso.correspondente);
        TBolTitulo t;
        preencherTituloBoleto(t, caso.banco);
        // The comparison goes through QLatin1String because == on two const char pointers would
        // compare addresses, not text. Bank 748 gets a five-digit payee code; the other banks keep
        // the one set by preencherTituloBoleto.
        if (QLatin1String(caso.banco) == QLatin1String("748"))
            t.Cedente().CodigoCedente = QStringLiteral("12345");
        // The correspondent changes what bank 237 prints: with "707" the code becomes "237-4" and
        // the caption shrinks to "Local de Pagamento", while without one it is "237-2" with the
        // general caption.
        t.Cedente().ContaBancaria().BancoCorrespondente = QString::fromUtf8(caso.correspondente);
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        TBoleto b;
        PrepararBoleto(t, b);
        const TBolBanco& banco = t.Cedente().ContaBancaria().Banco();
        // The expected name comes from the title's bank, so the table does not repeat names and
        // only says whether the label is blank.
        const QString nome = caso.nomeVazio ? QString() : banco.Nome();
        // The test on the first character tells "" from a given code. For bank 756 the cell is
        // empty, so the expected text is the bank's code, a hyphen and its check digit.
        const QString codigo =
            *caso.codigo ? QString::fromUtf8(caso.codigo) : banco.Codigo() + u'-' + banco.Digito();
        const QString codigoEntrega = *caso.codigoEntrega ? QString::fromUtf8(caso.codigoEntrega)
                                                          : banco.Codigo() + u'-' + banco.Digito();
        const QString local =
            caso.localPagamento ? QString::fromUtf8(caso.localPagamento) : qualquer.arg(nome);
        // These three arrays and caso.logos are read with the same index s, which is also cast to
        // Secao. All must keep the order delivery, payer's receipt, registration copy,
        // compensation slip, or a label would be checked against another section's band.
        const char* nomes[] = {"txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"};
        const char* locais[] = {"lblLocalPagamentoEntrega", "lblLocalPagamento", "lblLocalPagamento2",
                                "lblLocalPagamento3"};
        const char* codigos[] = {"txtCodigoBancoEntrega", "txtCodigoBanco", "txtCodigoBanco2",
                                 "txtCodigoBanco3"};
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(s);
            const SlipBand& banda = b.Banda(Secao(s));
            // With no logo expected the list is empty, so the comparison below fails on any
            // picture left in the band.
            const QStringList logo = *caso.logos[s] ? QStringList{caso.logos[s]} : QStringList();
            // The bar code of the compensation slip is an image too.
            QStringList figuras = imagensComFigura(banda);
            // removeAll does nothing where the name is absent, so the same line serves the three
            // sections that have no bar code.
            figuras.removeAll(QStringLiteral("imgCodigoBarras3"));
            EXPECT_EQ(figuras, logo);
            // A bank whose name goes has its logo brought in front of the name label.
            const bool logoNaFrente = caso.nomeVazio && !logo.isEmpty();
            // Banks 399 and 356 skip this check: their name label stays filled and lies over the
            // logo, which TheBankNameHidesTheLogoUnderItsLabel verifies on the drawn page.
            if (logoNaFrente) {
                EXPECT_GT(ordem(banda, caso.logos[s]), ordem(banda, nomes[s]));
            }
            EXPECT_EQ(texto(b, nomes[s]), nome);
            EXPECT_EQ(texto(b, locais[s]), local);
            // Section 0 is the delivery receipt, the one section that reads codigoEntrega.
            EXPECT_EQ(texto(b, codigos[s]), s == 0 ? codigoEntrega : codigo);
        }
    }
}

// Covers the size and height of the name label where no logo replaces it. Bank 594 prints the
// fixed text "ASA" in 19 points and sits higher than the others, for example at top 5 instead of
// 10 on the delivery receipt.
TEST_F(PrepararBoletoGeral, NameLabelFontsForBanksWithoutLogo) {
    struct Caso {
        const char* banco;
        const char* nome;  // nullptr: the bank's name
        double fonte;
        // Tops of the label inside its band, in the same section order as nomes below.
        std::array<int, 4> topos;
    };
    const Caso casos[] = {
        {"594", "ASA", 19, {5, 4, 1, 5}},
        {"004", nullptr, 8, {10, 6, 1, 6}},
        {"237", nullptr, 10, {10, 6, 1, 6}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.banco);
        TBolTitulo t;
        preencherTituloBoleto(t, caso.banco);
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        TBoleto b;
        PrepararBoleto(t, b);
        const char* nomes[] = {"txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"};
        for (int s = 0; s < 4; ++s) {
            // The call is qualified because the new variable has the same name as the function and
            // already hides it inside its own initializer.
            const SlipLabel& rotulo = testing::rotulo(b, nomes[s]);
            EXPECT_EQ(rotulo.Caption,
                      caso.nome ? QString::fromUtf8(caso.nome) : t.Cedente().ContaBancaria().Banco().Nome());
            EXPECT_EQ(rotulo.FontSize, caso.fonte);
            EXPECT_EQ(rotulo.Bounds.top(), caso.topos[s]);
        }
    }
    // "ASA" is brought in front of what its section holds.
    TBolTitulo t;
    // This title leaves the optional sections as preencherTituloBoleto sets them; the check below
    // needs just the compensation slip.
    preencherTituloBoleto(t, "594");
    TBoleto b;
    PrepararBoleto(t, b);
    // The last child of a band is the one in front, so being last means nothing in the section can
    // cover the name.
    EXPECT_EQ(b.bandDetalhe().Fields().back()->objectName(), "txtNomeBanco3");
}

// Builds the expected lines in three groups, generated from the amounts, written in the title, and
// added for correspondent 320, then checks for each bank and option which groups appear and in
// what order.
TEST_F(PrepararBoletoGeral, InstructionsInTheirOrder) {
    titulo.DataProtesto = dia(2026, 3, 10);
    // 123450 cents print as "R$ 1.234,50". No rebate date is set in this test, and the expected
    // line ends with the title's due date, 05/03/2026.
    titulo.ValorAbatimento = Currency::FromCents(123450);
    titulo.ValorDesconto = Currency::FromCents(1000);
    // A negative amount still produces its line, with the sign in front of the currency symbol:
    // -50 cents read "-R$ 0,50".
    titulo.ValorMoraJuros = Currency::FromCents(-50);
    titulo.DataMoraJuros = dia(2026, 3, 6);
    // Two equal lines on purpose: both must be printed, so duplicates may not be merged.
    titulo.Instrucoes = {"Linha do título", "Linha do título"};
    const QStringList geradas = {
        "Protestar em 10/03/2026",
        "Conceder abatimento de R$ 1.234,50 para pagamento até 05/03/2026",
        "Conceder desconto de R$ 10,00",
        "Cobrar juros de -R$ 0,50 por dia de atraso para pagamento a partir de 06/03/2026",
    };
    const QStringList doTitulo = titulo.Instrucoes;
    // The assignment notice names the payee and gives its document number without a mask, followed
    // by the address. It is expected just for correspondent 320 and comes after everything else.
    const QStringList cessao = {
        "Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Exemplo Ltda",
        "Frigorífico Exemplo Ltda CNPJ: 12345678000195",
        "Rua das Indústrias, 100 - 85800000 Distrito Industrial Cascavel PR",
    };
    struct Caso {
        const char* banco;
        int gerar;
        const char* correspondente;
        QStringList linhas;
    };
    // Bank 329 puts the title's own lines before the generated ones, where bank 237 does the
    // reverse. Setting gerar to 0 drops the generated lines but not the assignment notice.
    const Caso casos[] = {
        {"237", 1, "", geradas + doTitulo},
        {"329", 1, "", doTitulo + geradas},
        {"237", 0, "", doTitulo},
        {"237", 0, "320", doTitulo + cessao},
        {"237", 1, "320", geradas + doTitulo + cessao},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.banco) + " " + std::to_string(caso.gerar) + " " + caso.correspondente);
        TBolTitulo t;
        // Assign also carries over the fixture's option for the registration copy, which
        // txtInstrucoes2 needs in order to be filled.
        t.Assign(titulo);
        t.Cedente().ContaBancaria().Banco().setCodigo(caso.banco);
        t.Cedente().ContaBancaria().BancoCorrespondente = QString::fromUtf8(caso.correspondente);
        t.GeraObsevacaoPadraoVariaveis = caso.gerar;
        TBoleto b;
        PrepararBoleto(t, b);
        for (const char* nome : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"}) {
            EXPECT_EQ(memo(b, nome).Lines, caso.linhas) << nome;
        }
    }
}

// A rebate or discount with its own date prints that date: the rebate reads "até 01/03/2026"
// although the title falls due on 05/03/2026. Interest without a start date ends after "por dia de
// atraso", and 123456789 cents check the grouping of thousands, "1.234.567,89".
TEST_F(PrepararBoletoGeral, DatedDiscountAndRebateLines) {
    titulo.GeraObsevacaoPadraoVariaveis = 1;
    // Emptied so that the memo holds nothing but the generated lines and can be compared as a
    // whole.
    titulo.Instrucoes.clear();
    titulo.ValorAbatimento = Currency::FromCents(5000);
    titulo.DataAbatimento = dia(2026, 3, 1);
    titulo.ValorDesconto = Currency::FromCents(-100);
    titulo.DataDesconto = dia(2026, 2, 28);
    titulo.ValorMoraJuros = Currency::FromCents(123456789);
    preparar();
    EXPECT_EQ(memo(boleto, "txtInstrucoes").Lines,
              (QStringList{QStringLiteral("Conceder abatimento de R$ 50,00 para pagamento até 01/03/2026"),
                           "Conceder desconto de -R$ 1,00 para pagamento até 28/02/2026",
                           "Cobrar juros de R$ 1.234.567,89 por dia de atraso"}));
}

// Both conditions are needed: the option switched on and a text to encode. Either one missing
// hides the image and gives the instructions back their full width.
TEST_F(PrepararBoletoGeral, QrCodeOnlyWhenTheTitleHasAPixText) {
    struct Caso {
        int gerar;
        const char* texto;
        bool mostra;
    };
    const Caso casos[] = {{1, "00020101021226", true}, {1, "", false}, {0, "00020101021226", false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.gerar) + " " + caso.texto);
        TBolTitulo t;
        t.Assign(titulo);
        t.EmissaoQrCode().Gerar = caso.gerar;
        t.QRCodePix().QrCode = QString::fromUtf8(caso.texto);
        TBoleto b;
        PrepararBoleto(t, b);
        for (const char* sufixo : {"", "2", "3"}) {
            // The joined name is a temporary that dies at the end of this statement; the reference
            // stays valid because it refers to the image inside b.
            const SlipImage& qr = imagem(b, ("ImgQRCode" + std::string(sufixo)).c_str());
            const SlipMemo& instrucoes = memo(b, ("txtInstrucoes" + std::string(sufixo)).c_str());
            EXPECT_EQ(qr.Visible, caso.mostra);
            // The memo gives up 134 units, from 502 to 368, to make room for the QR code, and its
            // font drops from 7 to 6 points so that the lines still have a chance to fit.
            EXPECT_EQ(instrucoes.Bounds.width(), caso.mostra ? 368 : 502);
            EXPECT_EQ(instrucoes.FontSize, caso.mostra ? 6 : 7);
            if (!caso.mostra) continue;
            // One pixel a module and a quiet zone of one module: the border is white, the finder
            // pattern's corner black.
            const QImage& figura = qr.Picture;
            // A fatal check, because the pixel reads below need a real image. When it fails the
            // whole test ends, including the cases not yet run.
            ASSERT_FALSE(figura.isNull());
            EXPECT_EQ(figura.width(), figura.height());
            // A QR symbol has 21 modules a side in version 1 and grows by 4 with each version.
            // With the two border modules, version 3 gives 29 + 2 = 31 pixels, and 31 - 2 - 21 = 8
            // divides by 4; a scaled image would usually break this.
            EXPECT_EQ((figura.width() - 2 - 21) % 4, 0);
            // Walks the top row and the left column together, which works with a single index
            // because the image was just checked to be square.
            for (int i = 0; i < figura.width(); ++i) {
                EXPECT_EQ(qGray(figura.pixel(i, 0)), 255);
                EXPECT_EQ(qGray(figura.pixel(0, i)), 255);
            }
            EXPECT_EQ(qGray(figura.pixel(1, 1)), 0);
        }
    }
}

// A section switched off is disabled and its fields are left untouched, so they still show the
// captions of the design. The payer's receipt and the compensation slip have no such option and
// stay enabled.
TEST_F(PrepararBoletoGeral, OptionalSectionsStayAsDesignedWhenNotPrinted) {
    titulo.ImprimeComprovanteEntrega = aNao;
    titulo.ImprimeFichaRegistro = tNao;
    preparar();
    EXPECT_FALSE(boleto.QRBandComprovanteEntrega().Enabled);
    EXPECT_FALSE(boleto.QRFichaRegistro().Enabled);
    EXPECT_TRUE(boleto.QRSubDetail1().Enabled);
    EXPECT_TRUE(boleto.bandDetalhe().Enabled);
    EXPECT_EQ(texto(boleto, "txtNomeCedenteEntrega"), "NOME DO BENEFICIARIO");
    EXPECT_EQ(texto(boleto, "txtNossoNumero2"), QStringLiteral("Nosso Número"));
    EXPECT_EQ(texto(boleto, "txtNomeBanco2"), "txtNomeBanco");
    // A filled field of the payer's receipt shows that the call did its work and that the design
    // captions above were left alone by choice.
    EXPECT_EQ(texto(boleto, "txtNomeCedente"), QStringLiteral("FRIGORÍFICO EXEMPLO LTDA"));
}

// The number is checked before the slip is touched, so a refused title leaves the design captions
// and an empty report title. The message quotes the number as given, which for an empty one leaves
// "()".
TEST_F(PrepararBoletoGeral, AnEmptyOrZeroNossoNumeroStopsBeforeAnythingIsFilled) {
    // Zero counts as missing however it is written: "000" and the decimal "0,0" are refused just
    // like an empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"", "Nosso Número em branco ou Inválido ()!"},
        {"000", "Nosso Número em branco ou Inválido (000)!"},
        {"0,0", "Nosso Número em branco ou Inválido (0,0)!"},
    };
    for (const auto& [nossoNumero, mensagem] : casos) {
        SCOPED_TRACE(nossoNumero);
        titulo.NossoNumero = QString::fromUtf8(nossoNumero);
        TBoleto b;
        try {
            PrepararBoleto(titulo, b);
            // Reached when nothing was thrown. It records a failure without ending the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
        EXPECT_EQ(texto(b, "txtNomeBanco"), "txtNomeBanco");
        EXPECT_TRUE(b.ReportTitle.isEmpty());
        EXPECT_TRUE(b.QRBandComprovanteEntrega().Enabled);
    }
    // Text that is neither empty nor a number takes another path: the conversion fails with
    // EConvertError and its own message, again before any field is filled.
    titulo.NossoNumero = QStringLiteral("12a");
    TBoleto b;
    try {
        PrepararBoleto(titulo, b);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Nosso Número: '12a' não é um número válido");
    }
    EXPECT_EQ(texto(b, "txtNomeBanco"), "txtNomeBanco");
}

// Compares every box that the payer's receipt, registration copy and compensation slip have in
// common, then the few that differ in name or exist in one section.
TEST_F(PrepararBoletoGeral, TheBoxesOfTheSlipSections) {
    titulo.AceiteDocumento = adSim;
    titulo.DescontoAbatimento = Currency::FromCents(1050);
    // Zero and negative amounts leave their boxes blank: 0 here gives an empty txtValorCobrado,
    // and the -5 cents of the next line an empty txtValorMoraMultaB, while the 1050 cents above
    // print as "10,50".
    titulo.ValorCobrado = Currency::FromCents(0);
    titulo.ValorOutrosCreditos = Currency::FromCents(-5);
    titulo.Cedente().ContaBancaria().CIP = QStringLiteral("865");
    preparar();
    const TBolBancoPlugin& banco = *TBolBancoRegistro::Instance().Find("237");
    // These are the starting boxes handed to the bank's plugin, which may rewrite them. The checks
    // below use what it leaves, so they show that the slip prints the plugin's result and do not
    // test the plugin's own rules. Values it does not change must match those PrepararBoleto
    // starts from.
    TBolCaixasBoleto caixas{"1234/123456", "12345", "09", "", ""};
    banco.FormatarBoleto(titulo, caixas);
    for (const char* sufixo : {"", "2", "3"}) {
        SCOPED_TRACE(sufixo);
        // Joins the base name with the suffix of the current section, so one list of checks serves
        // all three.
        auto campo = [&](const char* base) { return texto(boleto, (base + std::string(sufixo)).c_str()); };
        EXPECT_EQ(campo("txtLocalPagamento"), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
        EXPECT_EQ(campo("txtDataVencimento"), "05/03/2026");
        EXPECT_EQ(campo("txtNomeCedente"), QStringLiteral("FRIGORÍFICO EXEMPLO LTDA"));
        EXPECT_EQ(campo("txtAgenciaCodigoCedente"), caixas.AgenciaCodigoCedente);
        EXPECT_EQ(campo("txtNossoNumero"), caixas.NossoNumero);
        EXPECT_EQ(campo("txtCarteira"), caixas.Carteira);
        EXPECT_EQ(campo("txtEspecieDocumento"), caixas.EspecieDocumento);
        EXPECT_EQ(campo("txtDataDocumento"), "02/02/2026");
        EXPECT_EQ(campo("txtNumeroDocumento"), "NF4321");
        EXPECT_EQ(campo("txtAceite"), "S");
        EXPECT_EQ(campo("txtDataProcessamento"), "10/02/2026");
        EXPECT_EQ(campo("txtEspecieMoeda"), "R$");
        EXPECT_EQ(campo("txtQuantidadeMoeda"), "");
        EXPECT_EQ(campo("txtValorMoeda"), "");
        EXPECT_EQ(campo("txtValorDocumento"), "1.234,50");
        EXPECT_EQ(campo("txtValorDescontoAbatimento"), "10,50");
        EXPECT_EQ(campo("txtValorCobrado"), "");
        EXPECT_EQ(campo("txtValorMoraMultaB"), "");
        EXPECT_EQ(campo("txtValorDescontoAbatimentoB"), "");
        EXPECT_EQ(campo("txtValorMoraMulta"), "");
        // The box shows the payer's name in capitals, accents included, while the report title
        // further down keeps it as written.
        EXPECT_EQ(campo("txtSacadoNome"), QStringLiteral("JOSÉ DA CONCEIÇÃO"));
        EXPECT_EQ(campo("txtSacadoCPFCGC"), "CPF: 123.456.789-09");
        EXPECT_EQ(campo("txtSacadoRuaNumeroComplemento"), "AV. BRASIL, 500   AP 12");
        EXPECT_EQ(campo("txtSacadoCEPBairroCidadeEstado"), "85900-123    CENTRO    TOLEDO    PR");
        EXPECT_EQ(campo("txtCodigoBaixa"), caixas.NossoNumero);
        // This is the wording that makes the payee responsible; BoletoResponsabilidade "S"
        // switches it to the guarantor, as the test of the typeable line shows.
        EXPECT_EQ(campo("lblInstrucoes"),
                  QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                 "responsabilidade do beneficiário.)"));
    }
    // Checked one by one because the field of the registration copy is spelled "txtCip2", with a
    // different case that the shared lambda could not build.
    EXPECT_EQ(texto(boleto, "txtCIP"), "865");
    EXPECT_EQ(texto(boleto, "txtCip2"), "865");
    EXPECT_EQ(texto(boleto, "txtCIP3"), "865");
    EXPECT_EQ(boleto.ReportTitle,
              QStringLiteral(" Cobrança - NF4321  BRADESCO S.A. - Sacado: José da Conceição"));
    const auto codigo = titulo.CodigoBarra();
    EXPECT_EQ(texto(boleto, "txtLinhaDigitavel3"), codigo->LinhaDigitavel());
    // Only the size of the bar code picture is compared, not its bars.
    EXPECT_EQ(imagem(boleto, "imgCodigoBarras3").Picture.size(), codigo->Imagem().size());
}

// The receipt repeats values of the payer's receipt, so the account and Nosso Número boxes are
// compared with that section instead of with fixed texts. Correspondent 707 shows that its
// addition to the payee's name reaches this section too.
TEST_F(PrepararBoletoGeral, TheDeliveryReceipt) {
    titulo.Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("707");
    titulo.LocalPagamento = QStringLiteral("Pagável em qualquer agência");
    preparar();
    EXPECT_EQ(texto(boleto, "txtLocalPagamentoEntrega"), QStringLiteral("PAGÁVEL EM QUALQUER AGÊNCIA"));
    EXPECT_EQ(texto(boleto, "txtDataVencimentoEntrega"), "05/03/2026");
    EXPECT_EQ(texto(boleto, "txtNomeCedenteEntrega"),
              QStringLiteral("FRIGORÍFICO EXEMPLO LTDA / BANCO DAYCOVAL S.A"));
    EXPECT_EQ(texto(boleto, "txtAgenciaCodigoCedenteEntrega"), texto(boleto, "txtAgenciaCodigoCedente"));
    EXPECT_EQ(texto(boleto, "txtNumeroDocumentoEntrega"), "NF4321");
    EXPECT_EQ(texto(boleto, "txtDataProcessamentoEntrega"), "10/02/2026");
    EXPECT_EQ(texto(boleto, "txtNossoNumeroEntrega"), texto(boleto, "txtNossoNumero"));
    EXPECT_EQ(texto(boleto, "txtEspecieMoedaEntrega"), "R$");
    EXPECT_EQ(texto(boleto, "txtValorDocumentoEntrega"), "1.234,50");
    EXPECT_EQ(texto(boleto, "txtSacadoNomeEntrega"), QStringLiteral("JOSÉ DA CONCEIÇÃO"));
}

// Correspondent 707 appends a bank name to the payee and 637 appends the payee's CNPJ in plain
// digits; without a correspondent the name stands alone.
TEST_F(PrepararBoletoGeral, PayeeNameWithTheCorrespondentsTexts) {
    const std::pair<const char*, const char*> casos[] = {
        {"707", "FRIGORÍFICO EXEMPLO LTDA / BANCO DAYCOVAL S.A"},
        {"637", "FRIGORÍFICO EXEMPLO LTDA      CNPJ: 12345678000195"},
        {"", "FRIGORÍFICO EXEMPLO LTDA"},
    };
    for (const auto& [correspondente, nome] : casos) {
        SCOPED_TRACE(correspondente);
        TBolTitulo t;
        t.Assign(titulo);
        t.Cedente().ContaBancaria().BancoCorrespondente = QString::fromUtf8(correspondente);
        TBoleto b;
        PrepararBoleto(t, b);
        for (const char* campo : {"txtNomeCedente", "txtNomeCedente2", "txtNomeCedente3"})
            EXPECT_EQ(texto(b, campo), QString::fromUtf8(nome)) << campo;
    }
    titulo.Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("637");
    // With no document number the whole addition goes, the "CNPJ:" caption as well as the digits.
    titulo.Cedente().NumeroCPFCGC.clear();
    preparar();
    EXPECT_EQ(texto(boleto, "txtNomeCedente"), QStringLiteral("FRIGORÍFICO EXEMPLO LTDA"));
}

// Each block has its own scope and its own title, so one bank's settings cannot reach the next.
TEST_F(PrepararBoletoGeral, BankRulesOnTheBoxes) {
    // Itaú without registration leaves the boxes of registered collection blank.
    {
        TBolTitulo t;
        preencherTituloBoleto(t, "341");
        // Captions such as lblOutrasDeducoes are blanked along with the amounts. The amounts are
        // set all the same, to prove that the rule hides them and not a zero value.
        t.CobrancaRegistrada = 0;
        t.DescontoAbatimento = Currency::FromCents(100);
        t.ValorCobrado = Currency::FromCents(200);
        t.ValorOutrosCreditos = Currency::FromCents(300);
        TBoleto b;
        PrepararBoleto(t, b);
        for (const char* campo :
             {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado", "txtValorMoraMultaB",
              "lblOutrasDeducoes", "lblOutrosAcrescimos", "txtCarteira3", "lblOutrosAcrescimos3"}) {
            EXPECT_EQ(texto(b, campo), "") << campo;
        }
        // The same title with one option changed: everything that was blank now prints, so
        // registration alone makes the difference.
        t.CobrancaRegistrada = 1;
        TBoleto registrado;
        PrepararBoleto(t, registrado);
        EXPECT_EQ(texto(registrado, "txtValorDescontoAbatimento"), "1,00");
        EXPECT_EQ(texto(registrado, "txtValorCobrado"), "2,00");
        EXPECT_EQ(texto(registrado, "txtValorMoraMultaB"), "3,00");
        EXPECT_EQ(texto(registrado, "lblOutrasDeducoes"), QStringLiteral("(-) Outras Deduções"));
        EXPECT_EQ(texto(registrado, "lblOutrosAcrescimos"), QStringLiteral("(+) Outros Acréscimos"));
    }
    // Santander's wallet 101 prints as "RCR".
    {
        TBolTitulo t;
        preencherTituloBoleto(t, "033");
        t.Carteira = QStringLiteral("101");
        TBoleto b;
        PrepararBoleto(t, b);
        EXPECT_EQ(texto(b, "txtCarteira"), "RCR");
        EXPECT_EQ(texto(b, "txtCarteira3"), "RCR");
    }
    // A registered HSBC title: species "PD", currency "REAL", and the write-off code.
    {
        TBolTitulo t;
        preencherTituloBoleto(t, "399");
        // Needed because two "Entrega" fields are read below, and they are filled only when the
        // receipt is printed.
        t.ImprimeComprovanteEntrega = aSim;
        TBoleto b;
        PrepararBoleto(t, b);
        EXPECT_EQ(texto(b, "txtEspecieDocumento"), "PD");
        EXPECT_EQ(texto(b, "txtEspecieMoeda3"), "REAL");
        EXPECT_EQ(texto(b, "txtEspecieMoedaEntrega"), "REAL");
        EXPECT_EQ(texto(b, "txtCodigoBaixa"), texto(b, "txtNossoNumero"));
        // Two empty texts would also be equal, so the comparison above proves something only
        // together with this check.
        EXPECT_FALSE(texto(b, "txtCodigoBaixa").isEmpty());
        EXPECT_EQ(texto(b, "txtAgenciaCodigoCedente3"), texto(b, "txtAgenciaCodigoCedenteEntrega"));
    }
    // Banco do Brasil's place of payment in 7 points; Unibanco's as written.
    {
        TBolTitulo t;
        preencherTituloBoleto(t, "001");
        TBoleto b;
        PrepararBoleto(t, b);
        EXPECT_EQ(rotulo(b, "txtLocalPagamento").FontSize, 7);
        // The title is filled again for another bank, but the result goes to a new slip, so the 7
        // points set for bank 001 cannot carry over.
        preencherTituloBoleto(t, "409");
        t.LocalPagamento = QStringLiteral("Pagável em qualquer banco");
        TBoleto unibanco;
        PrepararBoleto(t, unibanco);
        EXPECT_EQ(texto(unibanco, "txtLocalPagamento3"), QStringLiteral("Pagável em qualquer banco"));
        EXPECT_EQ(rotulo(unibanco, "txtLocalPagamento").FontSize, 8);
    }
}

// The payer's document follows its kind, while the guarantor's takes the company mask in each
// case. "EX-99" shows how that mask fills: its 14 places are taken from the right, so nine blanks
// come first, then "EX-" ends the group of four and "99" the group of two, giving "/ EX--99".
TEST_F(PrepararBoletoGeral, PayerAndGuarantorDocuments) {
    struct Caso {
        TTipoInscricao tipo;
        const char* numero;
        const char* sacado;
        const char* avalista;
    };
    const Caso casos[] = {
        {tiPessoaFisica, "12345678909", "CPF: 123.456.789-09", "CPF: 123.456.789-09"},
        {tiPessoaJuridica, "12345678000195", "CNPJ: 12.345.678/0001-95", "CNPJ: 12.345.678/0001-95"},
        {tiOutro, "EX-99", "EX-99", "CNPJ:   .   .   / EX--99"},
        // The guarantor prints as a company whatever its kind; no document loses a digit to a mask too
        // short for it.
        {tiPessoaFisica, "12345678000195", "CPF: 12345678000195", "CNPJ: 12.345.678/0001-95"},
        {tiPessoaJuridica, "123456780001950", "CNPJ: 123456780001950", "CNPJ: 123456780001950"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero);
        TBolTitulo t;
        t.Assign(titulo);
        t.Sacado().TipoInscricao = caso.tipo;
        t.Sacado().NumeroCPFCGC = QString::fromUtf8(caso.numero);
        t.SacadoAvalista().Nome = QStringLiteral("Avalista São Jorge");
        t.SacadoAvalista().TipoInscricao = caso.tipo;
        t.SacadoAvalista().NumeroCPFCGC = QString::fromUtf8(caso.numero);
        TBoleto b;
        PrepararBoleto(t, b);
        EXPECT_EQ(texto(b, "txtSacadoCPFCGC"), QString::fromUtf8(caso.sacado));
        // Just the payer's receipt and the compensation slip are checked for the guarantor.
        for (const char* sufixo : {"", "3"}) {
            EXPECT_EQ(texto(b, ("txtSacadoAvalistaNome" + std::string(sufixo)).c_str()),
                      QStringLiteral("AVALISTA SÃO JORGE"));
            EXPECT_EQ(texto(b, ("txtSacadoAvalistaCPFCGC" + std::string(sufixo)).c_str()),
                      QString::fromUtf8(caso.avalista));
            EXPECT_EQ(texto(b, ("lblSacadoAvalista" + std::string(sufixo)).c_str()), "Sacador / Avalista ");
        }
    }
    // The fixture's own title has no guarantor, so its caption must vanish too, not only the name
    // and the document.
    preparar();
    for (const char* campo : {"lblSacadoAvalista", "txtSacadoAvalistaNome", "txtSacadoAvalistaCPFCGC",
                              "lblSacadoAvalista3", "txtSacadoAvalistaNome3", "txtSacadoAvalistaCPFCGC3"}) {
        EXPECT_EQ(texto(boleto, campo), "") << campo;
    }
}

// With an address the payee's name moves up and to the right to share the box; without one it
// drops to the usual line at the left. On the payer's receipt the name is at top 61 and left 48
// with an address, and at top 71 and left 8 without.
TEST_F(PrepararBoletoGeral, PayeeAddressMovesTheName) {
    struct Topos {
        const char *nome, *endereco, *titulo;
        // Tops with and without an address, each in the order name, address, caption of the box.
        // The address keeps its top in both, since it is merely hidden.
        int com[3], sem[3];
    };
    const Topos secoes[] = {
        {"txtNomeCedente", "txtEnderecoCedente", "lblNomeCedente", {61, 74, 63}, {71, 74, 61}},
        {"txtNomeCedente2", "txtEnderecoCedente2", "lblNomeCedente2", {59, 72, 61}, {68, 72, 59}},
        {"txtNomeCedente3", "txtEnderecoCedente3", "lblNomeCedente3", {63, 76, 65}, {72, 76, 61}},
    };
    for (const QString& endereco : {QStringLiteral("Rua das Indústrias, 100 - Cascavel/PR"), QString()}) {
        SCOPED_TRACE(endereco.toStdString());
        TBolTitulo t;
        t.Assign(titulo);
        t.Cedente().EnderecoCedente = endereco;
        TBoleto b;
        PrepararBoleto(t, b);
        const bool com = !endereco.isEmpty();
        for (const Topos& s : secoes) {
            const int* topos = com ? s.com : s.sem;
            EXPECT_EQ(rotulo(b, s.nome).Bounds.topLeft(), QPoint(com ? 48 : 8, topos[0]));
            EXPECT_EQ(rotulo(b, s.endereco).Bounds.top(), topos[1]);
            EXPECT_EQ(rotulo(b, s.titulo).Bounds.top(), topos[2]);
            EXPECT_EQ(rotulo(b, s.endereco).Visible, com);
            EXPECT_EQ(rotulo(b, s.endereco).Caption, endereco);
        }
    }
}

// The typeable line takes the place of the "Recibo Sacado" caption only for the option "1"; "0"
// and an empty option both leave the receipt as it was.
TEST_F(PrepararBoletoGeral, TypeableLineOnThePayersReceiptWhenThePayeeAsks) {
    for (const char* opcao : {"1", "0", ""}) {
        SCOPED_TRACE(opcao);
        TBolTitulo t;
        t.Assign(titulo);
        t.Cedente().LinhaDigitavelRecibPagador = QString::fromUtf8(opcao);
        t.Cedente().ContaBancaria().BoletoResponsabilidade = QStringLiteral("S");
        TBoleto b;
        PrepararBoleto(t, b);
        const bool mostra = QLatin1String(opcao) == QLatin1String("1");
        const SlipBand& recibo = b.QRSubDetail1();
        EXPECT_EQ(rotulo(b, "txtLinhaDigitavel").Visible, mostra);
        EXPECT_EQ(texto(b, "txtLinhaDigitavel"), mostra ? t.CodigoBarra()->LinhaDigitavel() : QString());
        EXPECT_EQ(rotulo(b, "lblReciboSacado").Visible, !mostra);
        EXPECT_EQ(rotulo(b, "lblReciboPagador").Visible, mostra);
        EXPECT_EQ(texto(b, "lblReciboPagador"), mostra ? "Recibo Pagador" : "");
        const char* naFrente = mostra ? "txtLinhaDigitavel" : "lblReciboSacado";
        const char* atras = mostra ? "lblReciboSacado" : "txtLinhaDigitavel";
        // Hiding is not the whole rule: the label that is not wanted goes to the very back of the
        // band, and the wanted one comes in front of the bank code.
        EXPECT_EQ(ordem(recibo, atras), 0);
        EXPECT_GT(ordem(recibo, naFrente), ordem(recibo, "txtCodigoBanco"));
        EXPECT_EQ(texto(b, "lblInstrucoes2"),
                  QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                 "responsabilidade do Sacador/Avalista.)"));
    }
}

// Banks 399 and 356 keep their name in the label that lies over their logo: the label's white ground
// hides the logo across the whole label box, so the name is not printed over the logo's own picture.
TEST_F(PrepararBoletoGeral, TheBankNameHidesTheLogoUnderItsLabel) {
    // Read with the position of the band in Bands(), so the order here has to follow the order of
    // the bands.
    const char* nomes[] = {"txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"};
    for (const char* banco : {"399", "356"}) {
        SCOPED_TRACE(banco);
        TBolTitulo t;
        preencherTituloBoleto(t, banco);
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        TBoleto b;
        PrepararBoleto(t, b);
        // The same pages with every logo emptied.
        TBoleto semLogo;
        // Filled from the same title as b, so once the logos are emptied any difference between
        // the two pages comes from a logo.
        PrepararBoleto(t, semLogo);
        // The cast is unchecked and relies on keys that begin with "logo" belonging to images; a
        // label with such a key would make it undefined behaviour.
        for (SlipBand* banda : semLogo.Bands())
            for (SlipComponent* c : banda->Fields())
                if (c->key().startsWith(QStringLiteral("logo")))
                    static_cast<SlipImage*>(c)->Picture = QImage();
        // The layout tells on which page each band falls and how far down it starts, which is
        // needed to find a label on the drawn page.
        for (const BandPlacement& lugar : b.Layout()) {
            const auto secao = std::find(b.Bands().begin(), b.Bands().end(), lugar.band) - b.Bands().begin();
            SCOPED_TRACE(secao);
            // At 96 dots per inch a unit is a pixel; the band starts at the margins, at its top.
            const QImage pagina = PageImage(b, lugar.page, 96);
            const QImage paginaSemLogo = PageImage(semLogo, lugar.page, 96);
            // Label bounds are relative to their band. Adding the margins, converted from
            // millimetres to units, and the top of the band turns them into page pixels.
            const QPoint origem(qRound(SlipReport::kLeftMarginMm * SlipReport::kUnitsPerMm),
                                qRound(SlipReport::kTopMarginMm * SlipReport::kUnitsPerMm) + lugar.top);
            const SlipLabel& nome = rotulo(b, nomes[secao]);
            // Without a caption there would be no ink to look for, so the test stops here instead
            // of failing on the count below.
            ASSERT_FALSE(nome.Caption.isEmpty());
            // Inside the name's box (one pixel in from its edges) the page is the same with the logo
            // and without it, and the name is printed there.
            const QRect caixa = nome.Bounds.adjusted(1, 1, -1, -1).translated(origem);
            int diferentes = 0;
            int tinta = 0;
            // The bounds are inclusive because QRect::bottom() and right() name the last row and
            // column inside the rectangle.
            for (int y = caixa.top(); y <= caixa.bottom(); ++y) {
                for (int x = caixa.left(); x <= caixa.right(); ++x) {
                    diferentes += pagina.pixel(x, y) != paginaSemLogo.pixel(x, y);
                    // Counts pixels darker than mid grey, which leaves out the white ground and
                    // the faint edges of smoothed letters.
                    tinta += qGray(pagina.pixel(x, y)) < 128;
                }
            }
            EXPECT_EQ(diferentes, 0);
            // Equal pages alone would also pass for an empty white box; more than 20 dark pixels
            // show that the name is really drawn there.
            EXPECT_GT(tinta, 20);
        }
    }
}

}  // namespace
}  // namespace revivavi::testing
