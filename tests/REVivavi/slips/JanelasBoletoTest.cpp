// The four slip windows as designed: their bands, fields, logos and rules, and how many pages a title
// takes on each with its optional sections.
#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/reVivavi021.h"
#include "REVivavi/slips/reVivavi104.h"
#include "REVivavi/slips/reVivavi5.h"
#include "REVivavi/slips/reVivavi5SemRegistro.h"
#include "TitulosBoleto.h"

namespace revivavi::testing {
namespace {

using namespace slips;

// An own fixture class gives these tests their own suite name, while the application and the clock
// come from the base. Each test builds its windows anew, so no change to a field reaches another
// test.
class JanelasBoleto : public TesteBoleto {};

// No title is filled in, so what is read back is the text the window was built with. texto throws
// when a label is missing, which fails the test instead of reading through a null pointer.
TEST_F(JanelasBoleto, AnUnfilledWindowHoldsItsDesignTexts) {
    TBoleto boleto;
    EXPECT_EQ(texto(boleto, "txtNomeBanco"), "txtNomeBanco");
    EXPECT_EQ(texto(boleto, "txtCodigoBanco3"), "000-0");
    EXPECT_EQ(texto(boleto, "txtNomeCedente"), "NOME DO BENEFICIARIO");
    EXPECT_EQ(texto(boleto, "txtNomeCedente3"), QStringLiteral("NOME DO BENEFICIÁRIO"));
    // The payer's receipt's captions lack the accent; the registration copy's and the compensation
    // slip's have it.
    const std::pair<const char*, const char*> agencia[] = {
        {"lblAgenciaCodigoCedente", "Agência/Código Beneficiario"},
        {"lblAgenciaCodigoCedente2", "Agência/Código Beneficiário"},
        {"lblAgenciaCodigoCedente3", "Agência/Código Beneficiário"},
        {"txtAgenciaCodigoCedente", "Agência / Código Cedente"},
        {"txtAgenciaCodigoCedente2", "Agência / Código Beneficiário"},
        {"txtAgenciaCodigoCedente3", "Agência / Código Beneficiário"},
    };
    // These two windows share the general window's six texts in the table, so one loop through
    // base pointers checks all three. The fourth window is left out because its QRLabel9 reads
    // differently.
    TBoleto104 caixa;
    TBoleto021 banestes;
    for (const SlipReport* janela : std::initializer_list<const SlipReport*>{&boleto, &caixa, &banestes}) {
        for (const auto& [nome, design] : agencia)
            EXPECT_EQ(texto(*janela, nome), QString::fromUtf8(design)) << nome;
        // The delivery receipt's caption has the accent too.
        EXPECT_EQ(texto(*janela, "QRLabel9"), QStringLiteral("Agência/Código Beneficiário"));
    }
    // The temporary window lives until the end of the statement, and texto returns its own
    // QString, so the comparison never reads a destroyed label.
    EXPECT_EQ(texto(TBoletoSemRegistro(), "QRLabel9"), QStringLiteral("Agência/Código Cedente"));
    // The 29 blanks are part of the caption. They are given as a count because a change in a long
    // run of spaces would be hard to see.
    EXPECT_EQ(texto(boleto, "lblRecebidoComCheque"),
              QStringLiteral("Recebimento através do cheque núm.") + QString(29, u' ') + "do banco");
    const QStringList linhas = {"Linha 1", "Linha 2", "Linha 3", "Linha 4", "Linha 5",
                                "Linha 6", "Linha 7", "Linha 8", "Linha 9"};
    EXPECT_EQ(memo(boleto, "txtInstrucoes2").Lines, linhas);
    EXPECT_EQ(texto(boleto, "lblAutenticacaoMecanica3"),
              QStringLiteral("Autenticação mecânica - Ficha de Compensação"));
}

// Both the order and the heights matter beyond looks: the sums of these heights agree with the
// page counts expected in PagesByWindowAndOptionalSections.
TEST_F(JanelasBoleto, BandsInPrintOrderWithTheirHeights) {
    struct Caso {
        const char* janela;
        std::unique_ptr<TJanelaBoleto> boleto;
        std::array<int, 4> alturas;
    };
    Caso casos[] = {
        {"geral", std::make_unique<TBoleto>(), {187, 367, 339, 378}},
        {"104", std::make_unique<TBoleto104>(), {187, 390, 339, 380}},
        {"021", std::make_unique<TBoleto021>(), {187, 367, 339, 378}},
        {"399", std::make_unique<TBoletoSemRegistro>(), {187, 388, 339, 378}},
    };
    // The names are the same in the four windows: delivery receipt, payer's receipt, registration
    // copy and compensation slip, from top to bottom.
    const QStringList nomes = {"QRBandComprovanteEntrega", "QRSubDetail1", "QRFichaRegistro", "bandDetalhe"};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.janela);
        // An assertion, not an expectation: the loop below indexes four bands and must not run on
        // a shorter list.
        ASSERT_EQ(caso.boleto->Bands().size(), 4u);
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(caso.boleto->Bands()[b]->objectName(), nomes[b]);
            EXPECT_EQ(caso.boleto->Bands()[b]->Height, caso.alturas[b]);
        }
    }
}

// Pins x, y, width and height of chosen fields, mostly ones whose place differs between windows.
// For example, imgCodigoBarras3 is 415 wide in the general window, 413 in bank 104's and 389 in
// the unregistered one.
TEST_F(JanelasBoleto, FieldsStandWhereTheGridPutsThem) {
    TBoleto geral;
    TBoleto104 caixa;
    TBoleto021 banestes;
    TBoletoSemRegistro semRegistro;
    // Heights that depend on the font are asked from AlturaFonte rather than written as numbers,
    // so the table states the point size of a label and not its pixels.
    const int linha6 = AlturaFonte(6);
    const int linha8 = AlturaFonte(8);
    struct Caso {
        // A reference, so the windows above have to outlive the table.
        const SlipReport& janela;
        const char* nome;
        QRect caixa;
    };
    // A position of -1 is meant: such a field starts just left of its band's edge. An empty
    // rectangle says that the window must not have the field at all.
    const Caso casos[] = {
        {geral, "txtNomeBanco", {5, 6, 128, AlturaFonte(10)}},
        {geral, "txtNomeBanco3", {-1, 6, 136, AlturaFonte(10)}},
        {geral, "txtCodigoBanco2", {136, 1, 84, 30}},
        {geral, "txtAceite", {309, 95, 71, linha8}},
        {geral, "txtAceite2", {310, 92, 71, linha8}},
        {geral, "txtCip2", {99, 116, 25, linha8}},
        {geral, "lblMoraMulta3", {516, 181, 190, linha6}},
        {geral, "ImgQRCode2", {381, 140, 123, 97}},
        {geral, "txtInstrucoes3", {8, 145, 502, 105}},
        {geral, "imgCodigoBarras3", {0, 316, 415, 49}},
        {geral, "txtNomeBancoEntrega", {3, 10, 137, 31}},
        {geral, "imgNomeBanco03", {4, 4, 120, 27}},
        {caixa, "txtDataDocumento2", {8, 92, 100, linha8}},
        {caixa, "lblCarteira3", {116, 109, 46, linha6}},
        {caixa, "txtLinhaDigitavel4", {224, 16, 481, AlturaFonte(12)}},
        {caixa, "imgCodigoBarras3", {21, 316, 413, 50}},
        {caixa, "QRMemo1", {43, 343, 633, 36}},
        {caixa, "imgNomeBancoEntrega", {3, 3, 136, 32}},
        {banestes, "txtChaveASBACE2", {5, 236, 504, linha6}},
        {banestes, "txtInstrucoes3", {8, 145, 502, 95}},
        {banestes, "imgNomeBancoBanestes2", {1, 0, 132, 28}},
        {banestes, "txtCodigoBanco", {135, 6, 84, AlturaFonte(18)}},
        {banestes, "txtCodigoBanco3", {136, 6, 84, AlturaFonte(18)}},
        {banestes, "lblCarteira", {132, 109, 45, linha6}},
        {banestes, "imgCodigoBarras3", {0, 316, 415, 49}},
        {banestes, "txtSacadoNomeEntrega", {3, 71, 291, AlturaFonte(7)}},
        {semRegistro, "txtParcela3", {519, 47, 78, AlturaFonte(9)}},
        {semRegistro, "lblOutrasDeducoes", {}},
        {semRegistro, "QRLabel11", {516, 155, 190, linha6}},
        {semRegistro, "txtAgenciaCodigoCedente2", {517, 68, 179, linha8}},
        {semRegistro, "imgCodigoBarras3", {0, 316, 389, 49}},
        {semRegistro, "txtNomeBancoEntrega", {2, 5, 137, AlturaFonte(9)}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const SlipComponent* c = caso.janela.Find(QString::fromUtf8(caso.nome));
        // A default QRect has zero width and height, which isNull recognises. The case then ends
        // here, since there are no bounds to compare.
        if (caso.caixa.isNull()) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        // Stops the test before the pointer is used on the next line.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Bounds, caso.caixa);
    }
}

// Find returns null for a name the window lacks, so code that works on several windows must test
// the result before using it. The lists name fields that one window has and another does not.
TEST_F(JanelasBoleto, EachWindowHasOnlyItsOwnFields) {
    TBoleto geral;
    TBoleto104 caixa;
    TBoleto021 banestes;
    TBoletoSemRegistro semRegistro;
    for (const char* nome : {"ImgQRCode", "txtCIP", "txtCip2", "QRLabel2", "lblReciboPagador",
                             "txtLinhaDigitavel", "txtEnderecoCedente3"}) {
        EXPECT_NE(geral.Find(nome), nullptr) << nome;
    }
    // The QR code images and the CIP fields belong to the general window's design, and
    // txtChaveASBACE1 to that of bank 021; bank 104's window has neither.
    for (const char* nome : {"ImgQRCode", "ImgQRCode3", "txtCIP", "txtCip2", "lblReciboPagador",
                             "txtLinhaDigitavel", "txtChaveASBACE1"}) {
        EXPECT_EQ(caixa.Find(nome), nullptr) << nome;
    }
    // This window has no label for the bank's name; a logo such as imgNomeBancoBanestes2 stands
    // there instead. QRMemo1 and txtLinhaDigitavel4 are fields of bank 104's window.
    for (const char* nome : {"txtNomeBanco", "txtNomeBanco3", "txtNomeBancoEntrega", "QRMemo1",
                             "txtLinhaDigitavel4", "imgNomeBanco", "ImgQRCode2"}) {
        EXPECT_EQ(banestes.Find(nome), nullptr) << nome;
    }
    for (const char* nome :
         {"txtCIP", "txtCip2", "lblReciboPagador", "txtLinhaDigitavel", "txtChaveASBACE3"}) {
        EXPECT_NE(banestes.Find(nome), nullptr) << nome;
    }
    for (const char* nome : {"txtEnderecoCedente", "ImgQRCode", "txtCIP", "txtLinhaDigitavel", "QRMemo1"}) {
        EXPECT_EQ(semRegistro.Find(nome), nullptr) << nome;
    }
    EXPECT_EQ(geral.Find("lblSacadoAvalista2"), nullptr);
}

// The names are written out because they follow no single pattern: compare imgNomeBanco03 with
// imgNomeBanco2, or the small b in imgNomebancoFibra2. A name put together from bank and section
// would miss some of them.
TEST_F(JanelasBoleto, GeneralWindowHoldsEveryBanksLogoInEverySection) {
    TBoleto boleto;
    for (const char* nome : {"imgNomeBanco",
                             "imgNomeBanco2",
                             "imgNomeBanco03",
                             "imgNomeBancoEntrega",
                             "imgNomeBancoItau",
                             "imgNomeBancoItau2",
                             "imgNomeBancoItau3",
                             "imgNomeBancoEntregaItau",
                             "imgNomeBancoDaycoval1",
                             "imgNomeBancoDaycoval2",
                             "imgNomeBancoDaycoval3",
                             "imgNomeBancoFibra1",
                             "imgNomebancoFibra2",
                             "imgNomeBancoFibra3",
                             "imgNomeBancoPine1",
                             "imgNomeBancoEntregaPine",
                             "imgNomeBancoUY32",
                             "imgNomeBancoBTG1",
                             "imgNomeBancoSofisa3",
                             "imgNomeBancoEntregaC6Bank",
                             "imgNomeBancoEntregaVoiter"}) {
        SCOPED_TRACE(nome);
        // imagem throws if the image is missing, so this line checks presence and the next one
        // that a picture was loaded.
        const SlipImage& logo = imagem(boleto, nome);
        EXPECT_FALSE(logo.Picture.isNull());
    }
    // These two banks have logos in the other sections but none in the delivery receipt.
    EXPECT_EQ(boleto.Find("imgNomeBancoEntregaDaycoval"), nullptr);
    EXPECT_EQ(boleto.Find("imgNomeBancoEntregaFibra"), nullptr);
    EXPECT_EQ(imagem(boleto, "imgNomeBancoEntregaVoiter").Bounds.width(), 96);
    // Stretch is set image by image, even for one bank: it is off in imgNomeBancoSicredi and on in
    // imgNomeBancoSicredi2.
    EXPECT_FALSE(imagem(boleto, "imgNomeBancoItau").Stretch);
    EXPECT_FALSE(imagem(boleto, "imgNomeBancoSicredi").Stretch);
    EXPECT_TRUE(imagem(boleto, "imgNomeBancoSicredi2").Stretch);
}

// A band draws its fields in list order, so a higher position lies on top. Moving a field within
// the list can therefore hide the name or a logo without changing any bounds.
TEST_F(JanelasBoleto, OnlyTheBtgAndSofisaLogosLieOverTheBankName) {
    TBoleto boleto;
    const SlipBand& recibo = boleto.QRSubDetail1();
    const int nome = ordem(recibo, "txtNomeBanco");
    EXPECT_LT(ordem(recibo, "imgNomeBancoItau"), nome);
    EXPECT_LT(ordem(recibo, "imgNomeBancoSicoob"), nome);
    EXPECT_GT(ordem(recibo, "imgNomeBancoBTG1"), nome);
    EXPECT_GT(ordem(recibo, "imgNomeBancoSofisa1"), nome);
    const SlipBand& entrega = boleto.QRBandComprovanteEntrega();
    // The order is a matter of each band: Sicoob's logo lies under the bank's name in the payer's
    // receipt but over it here.
    EXPECT_GT(ordem(entrega, "imgNomeBancoEntregaSicoob"), ordem(entrega, "txtNomeBancoEntrega"));
}

TEST_F(JanelasBoleto, RulesAndCutLines) {
    // A missing line gives a null QLine, which equals none of the expected ones, so the check
    // fails with both values shown.
    auto linha = [](const SlipReport& janela, const char* nome) {
        const auto* l = janela.Find<SlipLine>(QString::fromUtf8(nome));
        return l ? l->Line : QLine();
    };
    // Looks for a rule by its geometry instead of its name. The match is exact and has a
    // direction: x is the same at both ends, and the line must run from de down to ate.
    auto temVertical = [](const SlipBand& banda, int x, int de, int ate) {
        for (const SlipLine* l : banda.Rules())
            if (l->Line == QLine(x, de, x, ate)) return true;
        return false;
    };
    TBoleto geral;
    TBoleto104 caixa;
    TBoleto021 banestes;
    TBoletoSemRegistro semRegistro;
    // Cut lines: delivery receipt, payer's receipt, registration copy.
    EXPECT_EQ(linha(geral, "QRShape2"), QLine(1, 343, 722, 343));
    // The cut follows the height of its band: 333 of 339 here, and for the payer's receipts 343 of
    // 367 in the general window, 380 of 390 in bank 104's and 383 of 388 in the unregistered one.
    EXPECT_EQ(linha(geral, "QRShape3"), QLine(-1, 333, 720, 333));
    EXPECT_EQ(linha(caixa, "QRShape2"), QLine(1, 380, 722, 380));
    EXPECT_EQ(linha(banestes, "QRShape2"), QLine(1, 343, 722, 343));
    EXPECT_EQ(linha(semRegistro, "QRShape2"), QLine(1, 383, 722, 383));
    EXPECT_TRUE(temVertical(geral.QRFichaRegistro(), 127, 81, 129));
    EXPECT_TRUE(temVertical(geral.bandDetalhe(), 97, 109, 134));
    EXPECT_TRUE(temVertical(caixa.QRSubDetail1(), 111, 84, 132));
    // The general window has a rule at this place in its compensation slip. The absence checks
    // make sure that a window's own grid replaces such a rule and is not drawn on top of it.
    EXPECT_FALSE(temVertical(caixa.QRSubDetail1(), 97, 109, 134));
    EXPECT_TRUE(temVertical(banestes.QRFichaRegistro(), 97, 105, 130));
    EXPECT_FALSE(temVertical(banestes.QRFichaRegistro(), 127, 81, 129));
    EXPECT_TRUE(temVertical(semRegistro.QRSubDetail1(), 604, 35, 60));
}

// Only the bank code and the registration flag are set, so the choice has to follow from these
// two. The flag matters for bank 399: 0 picks the unregistered window, 1 the general one. Bank 104
// keeps its own window either way.
TEST_F(JanelasBoleto, TheTitlePicksItsWindow) {
    struct Caso {
        const char* banco;
        int registrada;
        TipoJanela janela;
    };
    const Caso casos[] = {
        {"399", 0, TipoJanela::SemRegistro399}, {"399", 1, TipoJanela::Geral},
        {"104", 0, TipoJanela::Banco104},       {"104", 1, TipoJanela::Banco104},
        {"021", 1, TipoJanela::Banco021},       {"237", 0, TipoJanela::Geral},
        {"341", 1, TipoJanela::Geral},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.banco) + " " + std::to_string(caso.registrada));
        TBolTitulo titulo;
        titulo.Cedente().ContaBancaria().Banco().setCodigo(caso.banco);
        titulo.CobrancaRegistrada = caso.registrada;
        EXPECT_EQ(JanelaDoTitulo(titulo), caso.janela);
    }
}

TEST_F(JanelasBoleto, PagesByWindowAndOptionalSections) {
    struct Caso {
        const char* banco;
        int registrada;
        bool entrega, ficha;
        int paginas;
        // Pages count from zero here, so 1 means the second page, while paginas is a plain count.
        int paginaDaCompensacao;
    };
    // The band heights explain the cases. With the registration copy, the general window needs 367
    // + 339 + 378 = 1084 and stays on one page, but bank 104's needs 390 + 339 + 380 = 1109 and
    // bank 399's 388 + 339 + 378 = 1105, and both take two. Adding the delivery receipt's 187
    // brings the general window to 1271, also two pages.
    const Caso casos[] = {
        {"237", 1, false, false, 1, 0}, {"237", 1, true, false, 1, 0},  {"237", 1, false, true, 1, 0},
        {"237", 1, true, true, 2, 1},   {"104", 1, false, false, 1, 0}, {"104", 1, true, false, 1, 0},
        {"104", 1, false, true, 2, 1},  {"104", 1, true, true, 2, 1},   {"021", 1, false, false, 1, 0},
        {"021", 1, true, false, 1, 0},  {"021", 1, false, true, 1, 0},  {"021", 1, true, true, 2, 1},
        {"399", 0, false, false, 1, 0}, {"399", 0, true, false, 1, 0},  {"399", 0, false, true, 2, 1},
        {"399", 0, true, true, 2, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.banco) + (caso.entrega ? " entrega" : "") +
                     (caso.ficha ? " ficha" : ""));
        TBolTitulo titulo;
        // Fills the whole title first; the settings of the case come after it so that they have
        // the last word.
        preencherTituloBoleto(titulo, caso.banco);
        titulo.CobrancaRegistrada = caso.registrada;
        // The two options have different yes and no values: aSim and aNao for the delivery
        // receipt, tSim and tNao for the registration copy.
        titulo.ImprimeComprovanteEntrega = caso.entrega ? aSim : aNao;
        titulo.ImprimeFichaRegistro = caso.ficha ? tSim : tNao;
        const auto boleto = BoletoPreenchido(titulo);
        EXPECT_EQ(boleto->PageCount(), caso.paginas);
        const auto layout = boleto->Layout();
        // The payer's receipt and the compensation slip are always laid out, and each true flag
        // adds one: 2 + 1 + 1 = 4 with both sections.
        EXPECT_EQ(layout.size(), 2u + caso.entrega + caso.ficha);
        // Compares addresses: the layout refers to the window's own bands, and the compensation
        // slip has to be the last of them whatever sections precede it.
        EXPECT_EQ(layout.back().band, &boleto->bandDetalhe());
        EXPECT_EQ(layout.back().page, caso.paginaDaCompensacao);
    }
}

}  // namespace
}  // namespace revivavi::testing
