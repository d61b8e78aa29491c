// The two-paper transit guides, Glumark and Wennoc: the paper the window's SegundoFormulario
// chooses decides the item area, the item columns and the lower block.
#include <gtest/gtest.h>

#include <QDateTime>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/db/DBErrors.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/guides/GuiaDoisFormularios.h"
#include "printing/guides/ImpressaoGuias.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::AreaItens;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;
using Procedimento = testsupport::ProcedimentoCertificado;

namespace {

// The phrase has 43 characters, so the 50 end inside its second copy. That is longer than the 34
// Wennoc prints, which makes a cut visible.
const QString kConsignatario50 = QString("SUPERMERCADO BOA COMPRA LTDA FILIAL CENTRO ").repeated(2).left(50);

// Observation pieces at the description's column are "O", lines of W "*" are "X".
AreaItens areaGlumark(bool segundo) {
    return segundo ? AreaItens{16, 12, 8, {{QString(128, u'*'), u'X'}}}
                   : AreaItens{15, 9, 8, {{QString(128, u'*'), u'X'}}};
}
const AreaItens kAreaWennoc{12, 12, 13, {{QString(125, u'*'), u'X'}}};

class GuiaDoisFormulariosTest : public ::testing::Test {
  protected:
    // Only fills the record. The test still has to pass it to inserePedido, and can change other
    // fields before that.
    PedidoTeste pedido(int numero, int itens, const QString& observacao = {}) {
        PedidoTeste p;
        p.numero = numero;
        p.itens = itens;
        p.observacao = observacao;
        return p;
    }
    // Loads the orders into the window and then sets the flag. The tests call it before each
    // print, also when they print the same order again.
    void prepara(const QList<int>& pedidos, bool segundo) {
        bancada.prepara(pedidos);
        janela.SegundoFormulario = segundo ? 1 : 0;
    }
    QStringList textosEm(int linha, int coluna) const {
        return testsupport::textosEm(janela.RDprint1, linha, coluna);
    }
    QString dump() const { return dumpPlacements(janela.RDprint1.placements()); }

    // The clock comes first so that it is already fixed while the bench is built; db and janela
    // refer into bancada and must be declared after it.
    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaImpressao bancada;
    testsupport::PrintingDatabase& db = bancada.db;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

// ---- one rich print per layout and paper against the dumps written from the forms' tables

TEST_F(GuiaDoisFormulariosTest, GlumarkFirstPaperRichCaseMatchesTheForm) {
    inserePedido(
        db, pedido(201, 12, QString("PEDIDO 201 PRODUTO INSPECIONADO E LIBERADO; ").repeated(5).left(179)));
    PedidoTeste b = pedido(202, 8);
    // The second order's descriptions go on after the twelve of the first, so the 20 rows stay
    // distinct. At nine rows a page they need three pages.
    b.primeiroNumeroDescricao = 13;
    b.pontoEmbarque = "SEARA - SC";
    b.marca = "FM2";
    b.placa = "DEF4G56";
    inserePedido(db, b);
    prepara({201, 202}, false);
    janela.AdrockRadioGroup1.ItemIndex = 0;
    janela.Memo1.SetText("  LINHA UM\r\nLINHA DOIS  ");
    janela.edObsGeral.SetText("  OBS GERAL  ");
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    janela.edit_remetente.SetText("   ");
    janela.edSerie.SetText("1");
    janela.edGrau1.SetText("4");
    janela.edVias.SetText("3");
    // A time is a fraction of a day: 14:30 is 870 of 1440 minutes, about 0.604.
    janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    bancada.imprime(ImprimeGuiaTransitoGlumark);
    EXPECT_TRUE(confereGolden("guia_glumark_primeiro_rico.txt", dump()));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    // Both papers print through RDprint1; RDprint2 must stay untouched whatever the flag says.
    EXPECT_TRUE(janela.RDprint2.placements().isEmpty());
    // Printing stamps the lots of the printed rows with the guide's type and number: 12 rows of
    // order 201 and 8 of order 202 give 20.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO = 'G' AND "
                       "NUMERO_DOCUMENTO = 4711"),
              "20");
}

TEST_F(GuiaDoisFormulariosTest, GlumarkSecondPaperRichCaseMatchesTheForm) {
    PedidoTeste p = pedido(203, 3);
    p.estabelecimento = "FRIGORIFICO MODELO - UNIDADE 2";
    inserePedido(db, p);
    prepara({203}, true);
    // Long enough to leave the page: with "OBS: " in front, more than 1,200 characters need ten
    // pieces of 128. Three rows and nine pieces fill the paper's twelve lines, and the tenth piece
    // opens page 2.
    janela.Memo1.SetText(QString("CARGA LACRADA NA ORIGEM; ").repeated(60).left(1200) + "\r\nFIM");
    janela.CheckBox2.Checked = true;
    janela.edit_consignatario.SetText(kConsignatario50);
    janela.edtPontoEmbarque.SetText("PORTO DE ITAJAI");
    janela.edtRemetente.SetText("REMETENTE DESDOBRADO");
    janela.edtMarca.SetText("MARCA DESDOBRADA");
    janela.edtEstabelecimentoOrigem.SetText("ORIGEM DESDOBRADA");
    janela.edtEmbarcador.SetText("EMBARCADOR DESDOBRADO");
    janela.edit_destino.SetText("DESTINO INFORMADO");
    janela.edit_notas.SetText("NF 55203");
    // Qt reads a valid date with a null time as midnight, so the edit gets the bare day.
    janela.edit_data_emissao.Date = toDateSerial(QDateTime(QDate(2025, 12, 1), QTime()));
    bancada.imprime(ImprimeGuiaTransitoGlumark);
    EXPECT_TRUE(confereGolden("guia_glumark_segundo_rico.txt", dump()));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
}

// Wennoc's two papers are one form: either flag gives the same print.
TEST_F(GuiaDoisFormulariosTest, WennocRichCaseMatchesTheFormOnEitherPaper) {
    inserePedido(db, pedido(211, 9));
    // Nine rows and these four make thirteen, one more than the twelve lines of the area, so the
    // golden includes a page break.
    PedidoTeste b = pedido(212, 4);
    b.primeiroNumeroDescricao = 10;
    b.marca = "FM2";
    inserePedido(db, b);
    // Both passes compare with the same golden file, so any difference between the papers fails
    // one of them. The edits are filled again after each prepara.
    for (bool segundo : {false, true}) {
        prepara({211, 212}, segundo);
        janela.Memo1.SetText(QString("MANTER CONGELADO A -18 GRAUS; ").repeated(10).left(300));
        janela.edit_consignatario.SetText(kConsignatario50);
        janela.edVias.SetText("2");
        janela.edGrau1.SetText("-18");
        janela.AdrockDateTimeEdit3.Time = (6 * 60 + 5) / 1440.0;
        bancada.imprime(ImprimeGuiaTransitoWennoc);
        EXPECT_TRUE(confereGolden("guia_wennoc_rico.txt", dump())) << "second paper: " << segundo;
        EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    }
}

// ---- the split between the papers

TEST(GuiaDoisFormularios, TheFlagChoosesThePaper) {
    // No database is needed here: the choice is made from a bare window in which only the flag is
    // set.
    hostwin::TF_CertificadoInspecao janela;
    const struct {
        const LayoutDoisFormularios* layout;
        int flag;
        int primeiraLinha;
        int linhasPorPagina;
        int colunaNatureza;
        int colunaNotas;  // the lower block's first text
    } cases[] = {
        {&kGuiaGlumark, 0, 15, 9, 110, 25},    // first paper
        {&kGuiaGlumark, 1, 16, 12, 114, 32},   // second paper
        {&kGuiaGlumark, -1, 16, 12, 114, 32},  // any value but 0 is set
        {&kGuiaWennoc, 0, 12, 12, 119, 33},    // one form
        {&kGuiaWennoc, 1, 12, 12, 119, 33},    // on both papers
    };
    for (const auto& c : cases) {
        janela.SegundoFormulario = c.flag;
        const PapelGuia& papel = papelEscolhido(janela, *c.layout);
        EXPECT_EQ(papel.primeiraLinha, c.primeiraLinha) << c.layout->nome << " " << c.flag;
        EXPECT_EQ(papel.linhasPorPagina, c.linhasPorPagina) << c.layout->nome << " " << c.flag;
        EXPECT_EQ(papel.itens.natureza, c.colunaNatureza) << c.layout->nome << " " << c.flag;
        // front() needs a block with at least one entry. The notes open the block on each paper,
        // so their column tells which block was chosen.
        EXPECT_EQ(papel.rodape.front().item, ItemRodape::Notas);
        EXPECT_EQ(papel.rodape.front().coluna, c.colunaNotas) << c.layout->nome << " " << c.flag;
    }
}

TEST_F(GuiaDoisFormulariosTest, PagesBreakAndBlocksStandWhereThePaperSays) {
    const struct {
        const char* nome;
        Procedimento procedimento;
        bool segundo;
        int itens;
        int observacao;  // characters of the order's observation
        AreaItens area;
        QString esperado;
        int linhaNotas;     // the lower block's first line on the last page
        int linhaData;      // its date line
        int linhaContinua;  // "CONTINUA..." of the first page, 0 for none
    } cases[] = {
        // Nine rows fill the first paper: no fill line, the block on lines 25 to 35.
        {"Glumark, first paper, 9 rows", ImprimeGuiaTransitoGlumark, false, 9, 0, areaGlumark(false),
         "p1: I15-23 R", 25, 35, 0},
        {"Glumark, second paper, 1 row", ImprimeGuiaTransitoGlumark, true, 1, 0, areaGlumark(true),
         "p1: I16 X17-27 R", 29, 49, 0},
        {"Glumark, first paper, 10 rows", ImprimeGuiaTransitoGlumark, false, 10, 0, areaGlumark(false),
         "p1: I15-23 R | p2: I15 X16-23 R", 25, 35, 26},
        {"Glumark, second paper, 13 rows", ImprimeGuiaTransitoGlumark, true, 13, 0, areaGlumark(true),
         "p1: I16-27 R | p2: I16 X17-27 R", 29, 49, 30},
        // The observation breaks the page like a row.
        {"Glumark, first paper, observation over the page end", ImprimeGuiaTransitoGlumark, false, 8, 200,
         areaGlumark(false), "p1: I15-22 O23 R | p2: O15 X16-23 R", 25, 35, 26},
        {"Wennoc, 13 rows", ImprimeGuiaTransitoWennoc, false, 13, 0, kAreaWennoc,
         "p1: I12-23 R | p2: I12 X13-23 R", 24, 33, 24},
        {"Wennoc, second paper, 12 rows", ImprimeGuiaTransitoWennoc, true, 12, 0, kAreaWennoc, "p1: I12-23 R",
         24, 33, 0},
    };
    // Raised before each insert, so every case has an order of its own, from 301 on, and its rows
    // can't mix with those of another case.
    int numero = 300;
    for (const auto& c : cases) {
        inserePedido(db, pedido(++numero, c.itens, QString(c.observacao, u'o')));
        prepara({numero}, c.segundo);
        bancada.imprime(c.procedimento);
        EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, c.area), c.esperado) << c.nome;
        const int ultima = janela.RDprint1.quantidadePaginas();
        QList<int> notas, datas, continua;
        for (const auto& pl : janela.RDprint1.placements()) {
            // Entries are found by their text, not their position: the first order's invoice
            // prints as "55301", and "Julho" comes from the fixed clock. The block is looked for
            // on the last page, the continuation mark on the first.
            if (pl.texto == QStringLiteral("55%1").arg(numero) && pl.pagina == ultima) notas << pl.linha;
            if (pl.texto == "Julho" && pl.pagina == ultima) datas << pl.linha;
            if (pl.texto == "CONTINUA..." && pl.pagina == 1) continua << pl.linha;
        }
        // Whole lists are compared, so an entry that is missing or printed twice on that page
        // fails as well as one on the wrong line.
        EXPECT_EQ(notas, QList<int>{c.linhaNotas}) << c.nome;
        EXPECT_EQ(datas, QList<int>{c.linhaData}) << c.nome;
        // An expected 0 turns into an empty list: a print of one page must not carry the mark at
        // all.
        EXPECT_EQ(continua, c.linhaContinua ? QList<int>{c.linhaContinua} : QList<int>{}) << c.nome;
        EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << c.nome;
        EXPECT_TRUE(janela.RDprint2.placements().isEmpty()) << c.nome;
    }
}

// ---- the lower blocks' texts

TEST_F(GuiaDoisFormulariosTest, ObservationIsCutInPiecesFilledWithStars) {
    inserePedido(db, pedido(401, 1));
    prepara({401}, false);
    janela.Memo1.SetText(QString(300, u'm'));
    bancada.imprime(ImprimeGuiaTransitoWennoc);
    // "OBS: " and 300 characters: pieces of 125, 125 and 55 followed by 70 "*".
    EXPECT_EQ(textosEm(13, 13), QStringList{"OBS: " + QString(120, u'm')});
    EXPECT_EQ(textosEm(14, 13), QStringList{QString(125, u'm')});
    EXPECT_EQ(textosEm(15, 13), QStringList{QString(55, u'm') + QString(70, u'*')});

    // The three sources are trimmed and glued without a blank; line breaks become one blank.
    db.executa(
        "UPDATE ZELDU_VEN.PEDIDO SET OBSERVACAO_CERTIFICADO = ' do pedido' WHERE SEQUENCIAL_PEDIDO = 401");
    // The order is loaded again so that the report sees the observation just written to the
    // database.
    prepara({401}, false);
    janela.edObsGeral.SetText("  GERAL ");
    janela.Memo1.SetText(" corpo\r\n  segunda linha \r\n");
    bancada.imprime(ImprimeGuiaTransitoGlumark);
    // The order is general observation, memo, then the order's own text. These are 38 characters,
    // so 90 "*" complete the 128. The line break and the two blanks after it together leave one
    // blank.
    const QString obs = "OBS: GERALcorpo segunda linhado pedido";
    EXPECT_EQ(textosEm(16, 8), QStringList{obs + QString(128 - obs.size(), u'*')});
}

TEST_F(GuiaDoisFormulariosTest, OperatorsConsigneeWholeInGlumarkAndCutInWennoc) {
    // The consignee has its own line in each block: three below the first on Glumark's first
    // paper, four on its second, two on Wennoc's.
    inserePedido(db, pedido(402, 1));
    const struct {
        Procedimento procedimento;
        bool segundo;
        int linha, coluna;
        QString esperado;
    } cases[] = {
        {ImprimeGuiaTransitoGlumark, false, 28, 97, kConsignatario50},
        {ImprimeGuiaTransitoGlumark, true, 33, 103, kConsignatario50},
        {ImprimeGuiaTransitoWennoc, false, 26, 104, kConsignatario50.left(34)},
    };
    for (const auto& c : cases) {
        prepara({402}, c.segundo);
        janela.edit_consignatario.SetText(kConsignatario50);
        bancada.imprime(c.procedimento);
        EXPECT_EQ(textosEm(c.linha, c.coluna), QStringList{c.esperado});
    }
    // Without the operator's text: the first row's consignee.
    prepara({402}, false);
    janela.edit_consignatario.SetText("  ");  // blanks are a text here, trimmed only in the header
    bancada.imprime(ImprimeGuiaTransitoWennoc);
    EXPECT_EQ(textosEm(26, 104), QStringList{"  "});
    prepara({402}, false);
    // Only a truly empty edit falls back to the report; the blanks above were printed as they
    // stood.
    janela.edit_consignatario.SetText("");
    bancada.imprime(ImprimeGuiaTransitoWennoc);
    EXPECT_EQ(textosEm(26, 104), QStringList{"CLIENTE 402"});
}

TEST_F(GuiaDoisFormulariosTest, TransferSplitMovesWennocsBrandAndReplacesTheReportsTexts) {
    PedidoTeste p = pedido(403, 1);
    p.marca = "FM3";
    inserePedido(db, p);
    // The same order is printed with and without the split, with both split edits left empty to
    // show that they win even then.
    for (bool desdobra : {false, true}) {
        prepara({403}, false);
        janela.CheckBox2.Checked = desdobra;
        janela.edtMarca.SetText("");
        janela.edtEstabelecimentoOrigem.SetText("");
        bancada.imprime(ImprimeGuiaTransitoWennoc);
        // Block of the last page on line 24: brand on line 26, origin on line 27.
        EXPECT_EQ(textosEm(26, 34), desdobra ? QStringList{} : QStringList{"FM3"});
        // An empty list means that nothing was placed there, while a list with one empty string
        // means an entry was placed with no text. So the brand moves from column 34 to 30 under
        // the split, and still counts as printed.
        EXPECT_EQ(textosEm(26, 30), desdobra ? QStringList{""} : QStringList{});
        // The split's edits print empty rather than the report's values.
        EXPECT_EQ(textosEm(27, 44), desdobra ? QStringList{""} : QStringList{"FM3 - S.I.F 1234"});
    }
}

// Glumark's first paper prints the shipper twice: the report's (or the split's) and the header's.
TEST_F(GuiaDoisFormulariosTest, GlumarkFirstPaperShipperTwice) {
    inserePedido(db, pedido(404, 1));
    prepara({404}, false);
    janela.edit_embarcador.SetText("DO OPERADOR");
    // Filled although CheckBox2 is not ticked: the split's text must be ignored until it is.
    janela.edtEmbarcador.SetText("DO DESDOBRAMENTO");
    bancada.imprime(ImprimeGuiaTransitoGlumark);
    EXPECT_EQ(textosEm(29, 95), QStringList{"FRIGORIFICO MODELO"});
    EXPECT_EQ(textosEm(30, 55), QStringList{"DO OPERADOR"});
    EXPECT_EQ(textosEm(30, 30), QStringList{"RODOVIARIO"});

    prepara({404}, false);
    janela.edit_embarcador.SetText("DO OPERADOR");
    janela.CheckBox2.Checked = true;
    janela.edtEmbarcador.SetText("DO DESDOBRAMENTO");
    bancada.imprime(ImprimeGuiaTransitoGlumark);
    EXPECT_EQ(textosEm(29, 95), QStringList{"DO DESDOBRAMENTO"});
    EXPECT_EQ(textosEm(30, 55), QStringList{"DO OPERADOR"});
}

TEST_F(GuiaDoisFormulariosTest, EntriesWithNothingToSayAreLeftOutButTheTemperatureIsAlwaysPrinted) {
    inserePedido(db, pedido(405, 1));
    prepara({405}, false);
    janela.edVias.SetText("0");
    // Zero stands for no time given, so a seal at exactly midnight would be left out too.
    janela.AdrockDateTimeEdit3.Time = 0.0;
    bancada.imprime(ImprimeGuiaTransitoWennoc);
    EXPECT_EQ(textosEm(29, 45), QStringList{});  // seal time
    EXPECT_EQ(textosEm(30, 87), QStringList{});  // copies
    // The temperature has no such rule: its zero is printed like any other value.
    EXPECT_EQ(textosEm(24, 119), QStringList{"0 GRAUS"});
    EXPECT_EQ(textosEm(29, 101), QStringList{"L-889"});
}

TEST_F(GuiaDoisFormulariosTest, AnEmptyReportPrintsTheFillAndTheBlockAndStampsNothing) {
    // With no row to print there is still one page: the fill takes all twelve lines, 16 to 27, and
    // no lot is touched.
    prepara({104}, true);  // an order without an invoice
    bancada.imprime(ImprimeGuiaTransitoGlumark);
    EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, areaGlumark(true)), "p1: X16-27 R");
    EXPECT_EQ(bancada.lotesCarimbados(), 0);
}

TEST_F(GuiaDoisFormulariosTest, TheWindowKeepsTheTextsAndThePagesTotals) {
    // Ten rows are one more than the first paper holds, so the last page's totals differ from
    // those of the whole print.
    inserePedido(db, pedido(406, 10));
    prepara({406}, false);
    janela.edit_consignatario.SetText("  ");
    bancada.imprime(ImprimeGuiaTransitoGlumark);
    // The header's consignee (a blank override does not count) and the first row's destination.
    EXPECT_EQ(janela.ConsignatarioImpresso, "CLIENTE 406");
    EXPECT_EQ(janela.DestinoImpresso, "DESTINO 406");
    // Row 10 alone on page 2.
    EXPECT_DOUBLE_EQ(janela.QuantidadeAcumulada, 10.0);
    // The totals start again on each page, so after the print the window holds only row 10:
    // quantity 10 and weight 1000.5. Any row of page 1 left in them would raise both.
    EXPECT_DOUBLE_EQ(janela.PesoAcumulado, 1000.5);
    EXPECT_TRUE(janela.DiversosVerificado);
    // Checked together with the flag above: a false value alone could not tell a finished check
    // from one that never ran.
    EXPECT_FALSE(janela.Diversos);
}

TEST_F(GuiaDoisFormulariosTest, AMissingColumnOfTheReportStopsThePrint) {
    inserePedido(db, pedido(407, 2));
    prepara({407}, false);
    // The query prepara left open is closed before its SQL is replaced, then opened with only
    // three columns. The weight and quantity are there as constants, so the error comes from
    // another column the print reads.
    janela.Q_Relatorio.Close();
    janela.Q_Relatorio.SQL().Assign({"SELECT DESCRICAO, 1 PESO, 1 QUANTIDADE FROM ZELDU_VEN.PRODUTO"});
    janela.Q_Relatorio.Open();
    EXPECT_THROW(bancada.imprime(ImprimeGuiaTransitoWennoc), EDatabaseError);
}

}  // namespace
