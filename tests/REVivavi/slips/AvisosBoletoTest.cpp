// The warnings of a slip that does not print its title's texts whole, as the tools show them.
#include <gtest/gtest.h>

#include <QBuffer>

#include "BoletoTeste.h"
#include "REVivavi/slips/AvisosBoleto.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/page/SlipText.h"
#include "TitulosBoleto.h"

namespace revivavi::testing {
namespace {

using namespace slips;

QStringList linhasNumeradas(int quantas) {
    QStringList linhas;
    for (int i = 1; i <= quantas; ++i) linhas << QStringLiteral("linha %1").arg(i);
    return linhas;
}

class AvisosBoleto : public TesteBoleto {};

TEST_F(AvisosBoleto, EachTextThatDoesNotPrintWholeOnceWithItsSections) {
    const QString ns = QStringLiteral("N").repeated(300);
    const QString cortado = QStringLiteral("\"%1...\" (300 caracteres)").arg(ns.left(40));
    const QString xs = QStringLiteral("x").repeated(2000);
    struct Caso {
        const char* nome;
        const char* banco;
        std::function<void(TBolTitulo&)> mudar;
        QStringList avisos;
    };
    const Caso casos[] = {
        {"nothing to tell", "237", [](TBolTitulo&) {}, {}},
        {"a payer's name in every section",
         "237",
         [&](TBolTitulo& t) {
             t.Sacado().Nome = ns.toLower();
             t.ImprimeComprovanteEntrega = aSim;
             t.ImprimeFichaRegistro = tSim;
         },
         {"txtSacadoNomeEntrega (comprovante de entrega): o texto não coube na largura do campo: " + cortado,
          "txtSacadoNome (recibo do pagador, ficha de registro, ficha de compensação): o texto não coube na "
          "largura do campo: " +
              cortado}},
        // 9 lines of 7 points in the general window's memo, 11 of 6 points in bank 104's, 8 in bank 021's
        // shorter one.
        {"instructions past the memo",
         "237",
         [](TBolTitulo& t) { t.Instrucoes = linhasNumeradas(30); },
         {"txtInstrucoes (recibo do pagador, ficha de compensação): couberam 9 de 30 linhas; ficaram de fora "
          "as linhas 10 a 30: \"linha 10\""}},
        {"instructions past bank 104's memo",
         "104",
         [](TBolTitulo& t) { t.Instrucoes = linhasNumeradas(30); },
         {"txtInstrucoes (recibo do pagador, ficha de compensação): couberam 11 de 30 linhas; ficaram de "
          "fora as linhas 12 a 30: \"linha 12\""}},
        {"instructions past bank 021's memo",
         "021",
         [](TBolTitulo& t) { t.Instrucoes = linhasNumeradas(30); },
         {"txtInstrucoes (recibo do pagador, ficha de compensação): couberam 8 de 30 linhas; ficaram de fora "
          "as linhas 9 a 30: \"linha 9\""}},
        // 107 letters "x" fill a line of the memo: 9 lines show 963 of them.
        {"a line cut inside",
         "237",
         [&](TBolTitulo& t) {
             t.Instrucoes = {xs, QStringLiteral("depois")};
         },
         {"txtInstrucoes (recibo do pagador, ficha de compensação): a linha 1 de 2 coube só até o caractere "
          "963 de 2000, e ficou de fora a linha 2: \"" +
          xs.left(40) + "...\" (2000 caracteres)"}},
        // A first line of 963 letters fills the memo: one line fits, and the count says so in the singular.
        {"a first line that fills the memo",
         "237",
         [&](TBolTitulo& t) {
             t.Instrucoes = {xs.left(963), QStringLiteral("depois")};
         },
         {"txtInstrucoes (recibo do pagador, ficha de compensação): coube 1 de 2 linhas; ficou de fora a "
          "linha 2: \"depois\""}},
        // Composed, as the layout counts, the line has 2000 characters: an accent given apart from its
        // letter and an emoji count one each, in the quote as in the count of the cut.
        {"a line cut inside, of accents apart and emoji",
         "237",
         [&](TBolTitulo& t) {
             t.Instrucoes = {xs.left(1950) + QStringLiteral("e\u0301").repeated(25) +
                                 QStringLiteral("\U0001F600").repeated(25),
                             QStringLiteral("depois")};
         },
         {"txtInstrucoes (recibo do pagador, ficha de compensação): linha 1: a fonte do boleto não tem "
          "\"😀\" (U+1F600): \"" +
              xs.left(40) + "...\" (2000 caracteres)",
          "txtInstrucoes (recibo do pagador, ficha de compensação): a linha 1 de 2 coube só até o caractere "
          "963 de 2000, e ficou de fora a linha 2: \"" +
              xs.left(40) + "...\" (2000 caracteres)"}},
        {"characters the font lacks",
         "237",
         [](TBolTitulo& t) {
             t.Sacado().Nome = QStringLiteral("José 😀");
             t.Instrucoes = {QStringLiteral("ok"), QStringLiteral("牛肉 ok")};
         },
         {"txtInstrucoes (recibo do pagador, ficha de compensação): linha 2: a fonte do boleto não tem "
          "\"牛\" "
          "(U+725B), \"肉\" (U+8089): \"牛肉 ok\"",
          "txtSacadoNome (recibo do pagador, ficha de compensação): a fonte do boleto não tem \"😀\" "
          "(U+1F600): \"JOSÉ 😀\""}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolTitulo titulo;
        preencherTituloBoleto(titulo, QString::fromUtf8(caso.banco));
        caso.mudar(titulo);
        EXPECT_EQ(AvisosTextos(*BoletoPreenchido(titulo)), caso.avisos);
    }
}

// The bank's name is the system's text: a name wider than its box is no warning about the title.
TEST_F(AvisosBoleto, TheBanksOwnNameIsNotTheTitlesText) {
    TBolTitulo titulo;
    preencherTituloBoleto(titulo, QStringLiteral("356"));
    const auto boleto = BoletoPreenchido(titulo);
    bool nomeLargo = false;
    for (const UnshownText& t : UnshownTexts(*boleto))
        nomeLargo = nomeLargo ||
                    (t.field->key() == QStringLiteral("txtNomeBanco") && t.why == UnshownText::Why::TooWide);
    ASSERT_TRUE(nomeLargo) << "the case needs a bank name wider than its box";
    EXPECT_TRUE(AvisosTextos(*boleto).isEmpty()) << AvisosTextos(*boleto).join(u'\n').toStdString();
}

// The slips of a list are all written; each warning names its title as a failure would.
TEST_F(AvisosBoleto, APdfOfAListTellsEachTitlesWarningsAndIsWrittenWhole) {
    TBolTituloList titulos;
    for (int i = 1; i <= 2; ++i) {
        TBolTitulo titulo;
        preencherTituloBoleto(titulo);
        titulo.NumeroDocumento = QStringLiteral("NF%1").arg(i);
        if (i == 2) titulo.Instrucoes = linhasNumeradas(10);
        titulos.Add(titulo);
    }
    QStringList avisos;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    EXPECT_EQ(EscreverBoletosPDF(titulos, pdf, [&](const QString& aviso) { avisos << aviso; }), 2);
    EXPECT_EQ(avisos, QStringList{"Título 2 (documento NF2): txtInstrucoes (recibo do pagador, ficha de "
                                  "compensação): couberam 9 de 10 linhas; ficou de fora a linha 10: "
                                  "\"linha 10\""});
}

// A title is named by its place and the start of its document number, its control characters shown as
// escapes: a number from the titles file can neither forge a line of its own, nor drive the terminal,
// nor repeat a megabyte on every warning and failure.
TEST_F(AvisosBoleto, ATitleIsNamedByTheStartOfItsDocumentNumberWithItsControlsShown) {
    TBolTitulo cortado;
    preencherTituloBoleto(cortado);
    cortado.Instrucoes = linhasNumeradas(10);
    const auto boleto = BoletoPreenchido(cortado);
    const QString aviso = QStringLiteral(
        "txtInstrucoes (recibo do pagador, ficha de compensação): couberam 9 de 10 linhas; ficou de fora a "
        "linha 10: \"linha 10\"");
    const struct {
        QString documento;
        const char* nome;
    } casos[] = {
        {QStringLiteral("NF4321"), "NF4321"},
        {QStringLiteral("NF1\nslips: tudo certo"), "NF1\\nslips: tudo cert... (21 caracteres)"},
        {QStringLiteral("NF\x1b[2J\x1b]0;x\x07"), "NF\\x1b[2J\\x1b]0;x\\x07"},
        {QStringLiteral("12345678901234567890"), "12345678901234567890"},
        {QString(1 << 20, u'9'), "99999999999999999999... (1048576 caracteres)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString inicio = QStringLiteral("Título 1 (documento %1): ").arg(QString::fromUtf8(caso.nome));
        TBolTituloList titulos;
        TBolTitulo titulo;
        preencherTituloBoleto(titulo, "104");
        titulo.NumeroDocumento = caso.documento;
        titulos.Add(titulo);
        EXPECT_EQ(AvisosDaLista(titulos, 0, *boleto), QStringList{inicio + aviso});
        titulos.GetItem(0).NossoNumero.clear();
        try {
            BoletoDaLista(titulos, 0);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), inicio + QStringLiteral("Nosso Número em branco ou Inválido ()!"));
        }
    }
}

}  // namespace
}  // namespace revivavi::testing
