/*
 * Checks the shared print-layout routines from two sides: the SQL they build is compared as text,
 * and what they do is read back from a test database or from the window. A fixture test first
 * calls prepara, which loads the chosen orders into janela, then runs a routine on that window,
 * then looks at db or at the window's fields. The routines take their input from the window's
 * state, such as the current report row, the radio group and the grid selection. The all-orders
 * statements also depend on the rows of ZELDU.CLAUSULA_IN under key 0. The plain TEST cases need
 * no fixture database.
 */
#include <gtest/gtest.h>

#include "../support/PrintingDatabase.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/core/EAbort.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"

using namespace zeldu;
using namespace zeldu::printing;

namespace {

class BlocosLayoutTest : public ::testing::Test {
  protected:
    // May be called again within one test to switch to other orders. The default number 4711 is
    // what the stamp tests later find in the lots, as in "C/4711".
    void prepara(const QList<int>& pedidos, int numeroDocumento = 4711) {
        hostwin::PreparoImpressao preparo;
        preparo.pedidos = pedidos;
        preparo.numeroDocumento = numeroDocumento;
        preparo.numeroLacre = "L-889";
        hostwin::preparaImpressao(janela, preparo);
    }
    // Reads a lot's stamp as one text, type, slash, number. Oracle's || treats null as empty, so a
    // lot that was never stamped reads as "/", which is how the tests express "not touched".
    QString lote(int id) {
        return db.valor(QStringLiteral("SELECT TIPO_DOCUMENTO || '/' || TO_CHAR(NUMERO_DOCUMENTO) FROM "
                                       "ZELDU_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1")
                            .arg(id));
    }

    // Members are built in this order and destroyed in reverse, so the database exists before the
    // window and is still there while the window is torn down.
    testsupport::PrintingDatabase db;
    hostwin::TF_CertificadoInspecao janela;
};

TEST_F(BlocosLayoutTest, StampPerRowMarksOnlyTheRowsOwnPlantLots) {
    prepara({101, 102});
    // Index 1 selects document type C; the case table of the next test shows the letter for each
    // index.
    janela.AdrockRadioGroup1.ItemIndex = 1;
    // The per-row stamp filters by order and product, so the expectations below only hold while
    // the report stands on product 501. The assertion stops the test if the starting row is
    // another one.
    ASSERT_EQ(janela.Q_Relatorio.FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), 501);
    CarimbaLotes(janela, {EscopoCarimbo::PorLinha, "6111", false});
    EXPECT_EQ(lote(3011), "C/4711");
    EXPECT_EQ(lote(3012), "/");  // another plant's S.I.F.
    EXPECT_EQ(lote(3013), "/");  // another product of the order
    EXPECT_EQ(lote(3021), "/");  // another order
}

TEST_F(BlocosLayoutTest, StampAllOrdersByDocumentChoice) {
    struct Case {
        int itemIndex;
        QString esperado;
    };
    // The three passes stamp the same lots in the same database, so going from "G/77" to "C/77"
    // needs the second stamp to replace the first. Index 0 gives G, while 1 and 2 both give C.
    for (const Case& c : {Case{0, "G/77"}, Case{1, "C/77"}, Case{2, "C/77"}}) {
        prepara({101, 102}, 77);
        janela.AdrockRadioGroup1.ItemIndex = c.itemIndex;
        // The first character of the expected stamp is the document type, so "G/77" serves both
        // this check and the check of the lots.
        EXPECT_EQ(TipoDocumentoLote(janela), c.esperado.left(1));
        CarimbaLotes(janela, {EscopoCarimbo::TodosPedidos, "", false});
        // Lots 3011 and 3013 belong to different products and 3021 to another order: this scope
        // drops the row's product filter and covers both printed orders. The plant comparison
        // stays, which is why 3012 is still unstamped.
        for (int id : {3011, 3013, 3021}) EXPECT_EQ(lote(id), c.esperado) << id;
        EXPECT_EQ(lote(3012), "/");
        EXPECT_EQ(lote(3031), "/");  // order 103 is not printed
    }
}

TEST(SqlCarimbaLotes, TagsGoWhereTheLayoutWritesThem) {
    // The second field is the tag and the third decides whether the UPDATE carries it too; the
    // SELECT gets it in either case. The size is asserted first because the fixed indexes below
    // would otherwise read past the end of a shorter list.
    const QStringList brunzo = sqlCarimbaLotes({EscopoCarimbo::PorLinha, "8274", true});
    ASSERT_EQ(brunzo.size(), 21);
    EXPECT_EQ(brunzo[1], "FOR REG IN (SELECT /*PRG# 8274*/ LE.ID_LOTE_ENTRADA");
    EXPECT_EQ(brunzo[15], "   UPDATE /*PRG# 8274*/ ZELDU_PCP.LOTE_ENTRADA");
    const QStringList quenrat = sqlCarimbaLotes({EscopoCarimbo::PorLinha, "6111", false});
    EXPECT_EQ(quenrat[1], "FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA");
    EXPECT_EQ(quenrat[15], "   UPDATE ZELDU_PCP.LOTE_ENTRADA");
    // One line fewer than the per-row form: the separate conditions on order and product (indexes
    // 12 and 13) become a single IN over key 0, so 21 lines become 20. An empty tag leaves out the
    // whole hint comment, not just its number.
    const QStringList todos = sqlCarimbaLotes({EscopoCarimbo::TodosPedidos, "", false});
    ASSERT_EQ(todos.size(), 20);
    EXPECT_EQ(todos[1], "FOR REG IN (SELECT LE.ID_LOTE_ENTRADA");
    EXPECT_EQ(
        todos[12],
        "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from zeldu.clausula_in where chave = 0))");
}

TEST(SqlBlocos, StatementsGoOutLineForLine) {
    // The expected texts are written out in full, so blanks count, including those at the end of
    // some lines in the lists below. A change to the spacing of a statement has to be made here as
    // well.
    const QStringList carimboPorLinha{
        "BEGIN",
        "FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA",
        "              FROM ZELDU_FIS.EMPRESA E,",
        "                   ZELDU_VEN.PEDIDO P,",
        "                   ZELDU_VEN.ITEM_PEDIDO IP,",
        "                   ZELDU_VEN.ITEM_PEDIDO_LOTE IPL,",
        "                   ZELDU_PCP.LOTE_ENTRADA LE",
        "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
        "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO",
        "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO",
        "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE",
        "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF",
        "               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
        "               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)",
        " LOOP",
        "   UPDATE ZELDU_PCP.LOTE_ENTRADA",
        "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,",
        "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO",
        "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;",
        " END LOOP;",
        "END;"};
    const QStringList comestiveisDoPedido{"SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ",
                                          "  FROM ZELDU_MAT.NOTA_SAIDA NOTA ",
                                          "     , ZELDU_VEN.ITEM_SAIDA_PRODUTO ITEM ",
                                          "     , ZELDU_VEN.PRODUTO PROD",
                                          " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
                                          "   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO ",
                                          "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO"};
    // With no tag passed, the all-orders statement still carries 8641, whereas the first-order
    // statement has no hint at all.
    const QStringList comestiveisDeTodos{
        "SELECT /*PRG#8641*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ",
        "  FROM ZELDU_MAT.NOTA_SAIDA         NOTA,",
        "       ZELDU_VEN.ITEM_SAIDA_PRODUTO ITEM,",
        "       ZELDU_VEN.PRODUTO            PROD",
        " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
        "   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
        "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE=0)"};
    QStringList comestiveisGlumark = comestiveisDeTodos;
    comestiveisGlumark[0].replace("8641", "8936");
    QStringList comestiveisDoPedidoComTag = comestiveisDoPedido;
    comestiveisDoPedidoComTag[0] = "SELECT /*PRG# 8273*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ";

    struct Case {
        const char* nome;
        QStringList enviado, esperado;
    };
    const Case cases[] = {
        {"stamp per row, tag 6111", sqlCarimbaLotes({EscopoCarimbo::PorLinha, "6111", false}),
         carimboPorLinha},
        {"edible check of the first order", sqlVerificaComestiveis(EscopoComestiveis::PrimeiroPedido),
         comestiveisDoPedido},
        {"edible check of the first order, own tag",
         sqlVerificaComestiveis(EscopoComestiveis::PrimeiroPedido, "8273"), comestiveisDoPedidoComTag},
        {"edible check of all orders", sqlVerificaComestiveis(EscopoComestiveis::TodosPedidos),
         comestiveisDeTodos},
        {"edible check of all orders, own tag",
         sqlVerificaComestiveis(EscopoComestiveis::TodosPedidos, "8936"), comestiveisGlumark},
    };
    // Each list is joined into one text, so a mismatch is reported as whole statements together
    // with the case name.
    for (const Case& c : cases)
        EXPECT_EQ(c.enviado.join(u'\n').toStdString(), c.esperado.join(u'\n').toStdString()) << c.nome;
}

TEST_F(BlocosLayoutTest, EdibleCheckGivesTheFirstRowsValue) {
    prepara({101});
    EXPECT_EQ(VerificaComestiveis(janela, EscopoComestiveis::PrimeiroPedido), 1);
    prepara({103});
    EXPECT_EQ(VerificaComestiveis(janela, EscopoComestiveis::PrimeiroPedido), 0);
    // Order 103 alone gave 0 above, so the 1 must come from order 101, which the all-orders scope
    // reads as well.
    prepara({103, 101});
    EXPECT_EQ(VerificaComestiveis(janela, EscopoComestiveis::TodosPedidos, "8641"), 1);
}

TEST_F(BlocosLayoutTest, EdibleCheckWithoutProductsShowsTheMessageAndAbortsSilently) {
    QStringList mostradas;
    // The replacement handler collects the texts instead of showing them. It refers to the local
    // list mostradas, so the previous handler has to be put back before the test returns.
    auto anterior = instalaMostraMensagemErro([&](const QString& t) { mostradas << t; });
    prepara({104});  // an order without an invoice: the report is empty
    EXPECT_THROW(VerificaComestiveis(janela, EscopoComestiveis::PrimeiroPedido), zeldu::EAbort);
    EXPECT_THROW(VerificaComestiveis(janela, EscopoComestiveis::TodosPedidos, "8641"), zeldu::EAbort);
    // Two entries for two calls: each scope reports once and then throws EAbort.
    EXPECT_EQ(mostradas, (QStringList{"Não há produtos para imprimir!", "Não há produtos para imprimir!"}));
    instalaMostraMensagemErro(anterior);
}

TEST(RegrasDeTexto, OverrideRules) {
    hostwin::TF_CertificadoInspecao janela;
    // The last three columns are the results of three functions for the same edit text and the
    // default "valor": vazio for TextoSeNaoVazio, branco for TextoSeNaoBranco and comDiversos for
    // TextoDiversos. TextoDiversos uses the plain empty test, so a lone line break still counts as
    // an override and keeps "DIVERSOS" away.
    struct Case {
        QString edicao;
        bool diversos;
        QString vazio, branco, comDiversos;
    };
    const Case cases[] = {
        {"", false, "valor", "valor", "valor"},
        {"", true, "valor", "valor", "DIVERSOS"},
        {"   ", false, "   ", "valor", "   "},  // blanks are a text for the empty test only
        {"\r\n", true, "\r\n", "valor", "\r\n"},
        {"OUTRO", true, "OUTRO", "OUTRO", "OUTRO"},  // the override wins over DIVERSOS
    };
    for (const Case& c : cases) {
        janela.edit_consignatario.SetText(c.edicao);
        janela.Diversos = c.diversos;
        EXPECT_EQ(TextoSeNaoVazio(janela.edit_consignatario, "valor"), c.vazio);
        EXPECT_EQ(TextoSeNaoBranco(janela.edit_consignatario, "valor"), c.branco);
        EXPECT_EQ(TextoDiversos(janela, janela.edit_consignatario, "valor"), c.comDiversos);
    }
    // With the box checked an empty edit stays empty; unchecked, the same edit falls back to the
    // default text.
    janela.edtMarca.SetText("");
    janela.CheckBox2.Checked = true;
    EXPECT_EQ(TextoDesdobramento(janela, janela.edtMarca, "MARCA"), "");
    janela.CheckBox2.Checked = false;
    EXPECT_EQ(TextoDesdobramento(janela, janela.edtMarca, "MARCA"), "MARCA");
}

TEST_F(BlocosLayoutTest, ClauseKeyZeroTakesTheOrdersSelectedInTheGrid) {
    prepara({101, 102, 103});
    // Rows 1 and 3 selected, the grid on row 2: the key holds those two orders, the grid stays.
    janela.Q_Pedidos.First();
    const TBookmark primeiro = janela.Q_Pedidos.GetBookmark();
    janela.Q_Pedidos.Next();
    const TBookmark segundo = janela.Q_Pedidos.GetBookmark();
    janela.Q_Pedidos.Next();
    // The selection is a list of bookmarks, here the saved one of row 1 and that of the current
    // row 3. The grid is then moved to the unselected order 102, so the last check of this step
    // can tell a restored position from one left on a selected row.
    janela.DBGrid2.SelectedRows = {primeiro, janela.Q_Pedidos.GetBookmark()};
    janela.Q_Pedidos.GotoBookmark(segundo);
    RecarregaClausulaPedidos(janela);
    // Both counts are needed: the first shows that 101 and 103 are there, the second that nothing
    // else, such as 102, is left under the key.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO IN (101, 103)"), "2");
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 0"), "2");
    EXPECT_EQ(janela.Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 102);
    // An empty selection empties the key; it does not fall back to the current row or to all
    // orders.
    janela.DBGrid2.SelectedRows.clear();
    RecarregaClausulaPedidos(janela);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 0"), "0");
}

TEST_F(BlocosLayoutTest, ReportQueryTakesTheLayoutsStatementAndKeepsIt) {
    prepara({101, 102});
    // The alias NOTAS comes from the new statement, and the descending order on its second line
    // puts 55103 first, so the checks show that both lines were run and that the query was left
    // open.
    TrocaSQLRelatorio(janela, {"SELECT NOTA_SAIDA NOTAS FROM ZELDU_MAT.NOTA_SAIDA", " ORDER BY NOTA_SAIDA DESC"});
    EXPECT_TRUE(janela.Q_Relatorio.Active());
    EXPECT_EQ(janela.Q_Relatorio.FieldByName("NOTAS").AsInteger(), 55103);
    EXPECT_EQ(janela.Q_Relatorio.SQL().Count(), 2);
}

TEST_F(BlocosLayoutTest, ItemAccumulationWritesTheWindowsFieldsWhenAsked) {
    prepara({101, 102});
    PaginaLayout pagina(janela.RDprint1, 16, 18);
    // Without the third argument the window's totals stay at 0, but DiversosVerificado is set and
    // the report moves on, so the next call meets product 502.
    AcumulaItemRelatorio(pagina, janela);  // order 101, product 501: 120 boxes, 2.400,5 kg
    EXPECT_EQ(janela.QuantidadeAcumulada, 0.0);
    EXPECT_TRUE(janela.DiversosVerificado);
    const TextosImpressos impressos{"CONSIGNATARIO IMPRESSO", "DESTINO IMPRESSO"};
    // The window receives the page's running totals, not just this item's values: 120 + 80 = 200
    // boxes and 2400.5 + 1650.25 = 4050.75 kg. The amounts of the first call are therefore
    // included although that call did not write them to the window.
    AcumulaItemRelatorio(pagina, janela, &impressos);  // product 502: 80 boxes, 1.650,25 kg
    EXPECT_EQ(janela.ConsignatarioImpresso, "CONSIGNATARIO IMPRESSO");
    EXPECT_EQ(janela.DestinoImpresso, "DESTINO IMPRESSO");
    EXPECT_EQ(janela.QuantidadeAcumulada, 200.0);
    EXPECT_DOUBLE_EQ(janela.PesoAcumulado, 4050.75);
    EXPECT_EQ(pagina.K, 17);
    EXPECT_EQ(pagina.L, 18);
    EXPECT_EQ(janela.Q_Relatorio.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 102);
}

// The outer blanks go and a line break between words ends up as a single blank. Text made only of
// blanks and breaks gives an empty result, so the word "OBS:" is never printed alone in these
// cases.
TEST(ObservacaoOBS, JoinsTheLinesAndLeadsWithTheWordWhenThereIsText) {
    EXPECT_EQ(ObservacaoOBS("  manter\r\n congelado  "), "OBS: manter congelado");
    EXPECT_EQ(ObservacaoOBS(" \r\n "), "");
    EXPECT_EQ(ObservacaoOBS(""), "");
}

}  // namespace
