// The classic transit guides: Mirrasco, MirrascoNorte, Tolvane, Vostrel, Lasmera, Doravin and
// DoravinKelvo.
#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/Settings.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/ServerPackages.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::AreaItens;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;
using Procedimento = testsupport::ProcedimentoCertificado;

namespace {

// Blanks stand outside both ends so a test can tell whether a print trims the memo: Vostrel must
// leave it without them, Lasmera must leave it exactly as typed.
const QString kMemo = QStringLiteral("  LINHA UM\r\nLINHA DOIS  ");
// Every print here takes this as today, so the dumps do not change with the day of the run; its
// day "05" is what the billing-date test expects when the query fails.
const QDateTime kHoje(QDate(2025, 7, 5), QTime(10, 0));

// With two orders the second starts where the first stops: ten items from 1, then the next order
// from 11, so that no description number comes twice in one print.
PedidoTeste pedido(int numero, int itens, int primeiro = 1, const QString& observacao = {}) {
    PedidoTeste p;
    p.numero = numero;
    p.itens = itens;
    p.primeiroNumeroDescricao = primeiro;
    p.observacao = observacao;
    return p;
}

// A classic guide's item area on RDprint2: "S" its fill line of "*", "X" a line of 126 "X".
AreaItens area(int primeiraLinha, int linhasPorPagina, int coluna, int estrelas = 74) {
    // Both widths of stars map to "S", so a page summary does not tell the short fill line from
    // the 126-wide line that Mirrasco puts above its observation; a test that cares for the width
    // reads the text with textosEm.
    return {primeiraLinha, linhasPorPagina, coluna,
            {{QString(estrelas, u'*'), u'S'}, {QString(126, u'*'), u'S'}, {QString(126, u'X'), u'X'}}};
}

// Each test gets its own database and form from the bench, runs one or more prints and then reads
// what was placed on RDprint2, the memo or the report query. The references db and janela point
// into bancada and so have to be declared after it.
class GuiasClassicasTest : public ::testing::Test {
  protected:
    // Setting overrides and package failures live outside the fixture, so they would reach the
    // next test if they were not cleared here, also after a failed expectation.
    void TearDown() override {
        Settings::clearOverrides();
        oracle::ServerPackages::instance().clearFailures();
    }
    // Texts come in the order they were placed, over all pages, so a text printed at the same spot
    // on two pages gives two entries. Line and column must match exactly; without an argument
    // RDprint2 is read.
    QStringList textosEm(int linha, int coluna, const TRDprint* rd = nullptr) const {
        QStringList textos;
        for (const auto& pl : (rd ? *rd : janela.RDprint2).placements())
            if (pl.linha == linha && pl.coluna == coluna) textos << pl.texto;
        return textos;
    }
    QString dump() const { return dumpPlacements(janela.RDprint2.placements()); }
    void semErros() const {
        EXPECT_TRUE(janela.RDprint2.erros().isEmpty()) << janela.RDprint2.erros().join('\n').toStdString();
    }

    // Declared first, so the clock is already fixed while the bench is built and stays fixed until
    // the bench is gone.
    ScopedFixedClock relogio{kHoje};
    testsupport::BancadaImpressao bancada;
    testsupport::PrintingDatabase& db = bancada.db;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

// ---- one rich print per layout against the dump written from its tables

TEST_F(GuiasClassicasTest, MirrascoRichCaseMatchesTheForm) {
    // Ten and eight rows make 18, more than the 15 item lines of a Mirrasco page, so the dump
    // includes a page break and the second order's rows.
    inserePedido(db, pedido(501, 10));
    inserePedido(db, pedido(502, 8, 11));
    bancada.prepara({501, 502});
    // The text is 66 characters long; three copies cut to 150 make 126 + 4 + 150 = 280 characters
    // with the stars and "OBS:", which reserves three lines of 126.
    janela.Memo1.SetText(
        QString("OBSERVACAO DO EMBARQUE COM CARGA REFRIGERADA E LACRADA NA ORIGEM; ").repeated(3).left(150));
    janela.edit_consignatario.SetText("  ");
    janela.edit_remetente.SetText("REMETENTE INFORMADO");
    janela.edSerie.SetText("1");
    janela.edGrau1.SetText("4");
    janela.edVias.SetText("2");
    bancada.imprime(ImprimeGuiaTransitoMirrasco);
    EXPECT_TRUE(confereGolden("guia_mirrasco_rico.txt", dump()));
    semErros();
    EXPECT_TRUE(janela.RDprint1.placements().isEmpty());
    // The report query keeps the guide's own statement.
    EXPECT_EQ(janela.Q_Relatorio.SQL().Text().trimmed(), sqlRelatorioGuiaMirrasco().first());
}

TEST_F(GuiasClassicasTest, MirrascoNorteRichCaseMatchesTheForm) {
    PedidoTeste a = pedido(511, 8);
    a.estabelecimento = "ESTAB. 77";
    inserePedido(db, a);
    PedidoTeste b = pedido(512, 5, 9);
    b.estabelecimento = "ESTAB. 77";
    inserePedido(db, b);
    bancada.prepara({511, 512}, 4711, "L-511");
    janela.Memo1.SetText(kMemo);
    janela.edSerie.SetText("2");
    janela.edVias.SetText("0");
    // The time is a fraction of a day: 6 * 60 + 5 = 365 minutes of 1440. Both hour and minute have
    // one digit, so the dump also fixes how they are padded.
    janela.AdrockDateTimeEdit3.Time = (6 * 60 + 5) / 1440.0;
    bancada.imprime(ImprimeGuiaTransitoMirrascoNorte);
    EXPECT_TRUE(confereGolden("guia_mirrasconorte_rico.txt", dump()));
    semErros();
    // The memo keeps its text, the filler and no more than its first eight lines.
    EXPECT_EQ(janela.Memo1.LinesCount(), 8);
    // The outer blanks of the memo must be gone before the filler is appended; otherwise the text
    // would start with two blanks and have more than one between "DOIS" and the first "X".
    EXPECT_TRUE(janela.Memo1.Text().startsWith("LINHA UM\r\nLINHA DOIS X X"));
}

TEST_F(GuiasClassicasTest, TolvaneRichCaseMatchesTheForm) {
    inserePedido(db, pedido(521, 3));
    inserePedido(db, pedido(522, 4, 4));
    bancada.prepara({521, 522});
    janela.Memo1.SetText("OBSERVACAO DA GUIA TOLVANE");
    janela.edSerie.SetText("3");
    janela.edGrau1.SetText("2");
    janela.edVias.SetText("1");
    bancada.imprime(ImprimeGuiaTransitoTolvane);
    EXPECT_TRUE(confereGolden("guia_tolvane_rico.txt", dump()));
    semErros();
    // The one line typed has grown to ten, and the print leaves them in the memo; the
    // MirrascoNorte guide stops at eight.
    EXPECT_EQ(janela.Memo1.LinesCount(), 10);
}

TEST_F(GuiasClassicasTest, VostrelRichCaseMatchesTheForm) {
    Settings::set("guia_transito.vostrel.sif", QStringLiteral("3344"));
    inserePedido(db, pedido(531, 20, 1, "PEDIDO 531 CARGA PALETIZADA E LACRADA"));
    bancada.prepara({531}, 4711, "L-531");
    janela.Memo1.SetText(kMemo);
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    janela.edSerie.SetText("4");
    janela.edVias.SetText("3");
    janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    janela.Diversos = true;  // left by an earlier print; decided again by this one
    janela.DiversosVerificado = false;
    bancada.imprime(ImprimeGuiaTransitoVostrel);
    EXPECT_TRUE(confereGolden("guia_vostrel_rico.txt", dump()));
    semErros();
    // The print sets the page itself: 68 lines at eight to the inch are 8.5 inches of paper. The
    // item lines and the lower block are placed by line number, so they depend on this length.
    EXPECT_EQ(janela.RDprint2.TamanhoQteLinhas, 68);
    EXPECT_EQ(janela.RDprint2.TamanhoQteLPP, LinhasPorPolegada::Oito);
    EXPECT_EQ(janela.RDprint2.FonteTamanhoPadrao, TamanhoFonte::S17cpp);
    // The memo is set back, trimmed, and the "several" flags are cleared for the next print.
    EXPECT_EQ(janela.Memo1.Text(), "LINHA UM\r\nLINHA DOIS");
    EXPECT_FALSE(janela.Diversos);
    EXPECT_FALSE(janela.DiversosVerificado);
}

TEST_F(GuiasClassicasTest, LasmeraRichCaseMatchesTheForm) {
    Settings::set("guia_transito.lasmera.sif", QStringLiteral("5566"));
    inserePedido(db, pedido(541, 10, 1, "PEDIDO 541"));
    bancada.prepara({541}, 4711, "L-541");
    janela.Memo1.SetText(kMemo);
    // With the box checked, the transfer edits below take the place of the ordinary sender and
    // place of loading.
    janela.CheckBox2.Checked = true;
    janela.edtPontoEmbarque.SetText("PORTO DE ITAJAI - TERMINAL 2");
    janela.edtRemetente.SetText("REMETENTE TRANSFERENCIA");
    janela.edSerie.SetText("5");
    janela.edGrau1.SetText("-18");
    janela.edVias.SetText("2 vias");
    bancada.imprime(ImprimeGuiaTransitoLasmera);
    EXPECT_TRUE(confereGolden("guia_lasmera_rico.txt", dump()));
    semErros();
    // Each lower block puts the company's city, right-aligned in 30, on RDprint1.
    const QString cidade = QString(23, u' ') + "CHAPECO";
    // "CHAPECO" has seven letters, so 23 blanks fill it up to 30. Two entries mean two lower
    // blocks: the ten items fill the page of ten lines, and the memo and the order's observation
    // go on to a second page.
    EXPECT_EQ(textosEm(35, 33, &janela.RDprint1), (QStringList{cidade, cidade}));
    EXPECT_EQ(janela.Memo1.Text(), kMemo);
}

TEST_F(GuiasClassicasTest, DoravinRichCaseMatchesTheForm) {
    PedidoTeste p = pedido(551, 4, 1, "PEDIDO 551 LIBERADO");
    p.placa = "DEF4G56";
    inserePedido(db, p);
    bancada.prepara({551}, 4711, "L-551");
    janela.Memo1.SetText("OBS DORAVIN");
    janela.edit_remetente.SetText("REMETENTE INFORMADO");
    janela.edSerie.SetText("6");
    janela.AdrockDateTimeEdit3.Time = (6 * 60 + 5) / 1440.0;
    bancada.imprime(ImprimeGuiaTransitoDoravin);
    EXPECT_TRUE(confereGolden("guia_doravin_rico.txt", dump()));
    semErros();
    // The order's own observation is printed with the memo but must not stay in it; a second print
    // would otherwise carry it twice.
    EXPECT_EQ(janela.Memo1.Text(), "OBS DORAVIN");
}

TEST_F(GuiasClassicasTest, DoravinKelvoRichCaseMatchesTheForm) {
    inserePedido(db, pedido(561, 10));
    inserePedido(db, pedido(562, 3, 11));
    bancada.prepara({561, 562}, 4711, "L-561");
    janela.Memo1.SetText(kMemo + "\r\nLINHA TRES");
    janela.edSerie.SetText("7");
    janela.edGrau1.SetText("3");
    bancada.imprime(ImprimeGuiaTransitoDoravinKelvo);
    EXPECT_TRUE(confereGolden("guia_doravinkelvo_rico.txt", dump()));
    semErros();
    // Only the ends of the whole text are trimmed. The blanks after "LINHA DOIS" were at the end
    // of kMemo but are now inside the text, so they stay.
    EXPECT_EQ(janela.Memo1.Text(), "LINHA UM\r\nLINHA DOIS  \r\nLINHA TRES");
}

// ---- the observation forms

TEST(GuiasClassicasObservacao, MirrascoReservesTheLinesOfStarsObsAndTheMemo) {
    // Nothing is reserved for an empty memo, although the print still puts one line of stars after
    // the items when there is room, as the case of the empty memo below shows.
    EXPECT_EQ(reservaObservacaoMirrasco(""), 0);
    EXPECT_EQ(reservaObservacaoMirrasco("a"), 2);               // 126 + 4 + 1 characters
    EXPECT_EQ(reservaObservacaoMirrasco(QString(122, u'a')), 2);  // 252
    // One character more than two full lines: 126 + 4 + 123 = 253, so a third line is needed.
    EXPECT_EQ(reservaObservacaoMirrasco(QString(123, u'a')), 3);
}

// Each form on a few memos, condensed to what its page breaks decide.
TEST_F(GuiasClassicasTest, ObservationFormsPlaceTheMemoAsTheirFormSays) {
    // The area has to fit the procedure's form, since its first line, page length and column
    // decide what the summary sees. In esperado, "S" and "X" are the fill lines and "O" Mirrasco's
    // and MirrascoNorte's observation lines; "I" covers the other texts in the item column, which
    // includes the memo lines of Lasmera, Tolvane and DoravinKelvo.
    struct Case {
        const char* nome;
        Procedimento procedimento;
        int itens;
        QString memo;
        QString observacaoPedido;
        AreaItens area;
        QString esperado;
    };
    const Procedimento mirrasco = ImprimeGuiaTransitoMirrasco;
    const Procedimento norte = ImprimeGuiaTransitoMirrascoNorte;
    const Procedimento tolvane = ImprimeGuiaTransitoTolvane;
    const Procedimento lasmera = ImprimeGuiaTransitoLasmera;
    const Procedimento kelvo = ImprimeGuiaTransitoDoravinKelvo;
    const Case cases[] = {
        // A: the reserved lines follow the items where they reach them, on every page.
        {"A, one character: reserved but never printed after the items", mirrasco, 3, "a", "",
         area(12, 15, 5), "p1: I12-14 R"},
        {"A, one character on a page of 13 rows", mirrasco, 13, "a", "", area(12, 15, 5),
         "p1: I12-24 S25 O26 R"},
        {"A, two lines reserved, 14 rows", mirrasco, 14, "ab", "", area(12, 15, 5),
         "p1: I12-24 S25 O26 R | p2: I12 S13 O14 X15-26 R"},
        {"A, an empty memo: one line of stars", mirrasco, 2, "", "", area(12, 15, 5), "p1: I12-13 S14 R"},
        {"A, longer than the page: cut at its end", mirrasco, 1, QString(2000, u'm'), "", area(12, 15, 5),
         "p1: I12 S13 O14-26 R"},
        // B: the filler gives MirrascoNorte its 8 lines; Tolvane's empty memo prints nothing.
        {"B, empty memo, MirrascoNorte", norte, 2, "", "", area(11, 12, 9), "p1: I11-12 S13 O14-21 R"},
        {"B, empty memo, Tolvane", tolvane, 2, "", "", area(12, 15, 5), "p1: I12-13 S14 R"},
        // Its memo text stands right of "OBS:"; lines past the fifth piece only take up their line.
        {"B, Tolvane: ten lines, going on to a new page", tolvane, 10, "x", "", area(12, 15, 5),
         "p1: I12-21 S22 I23-26 R | p2: I12 R"},
        // C: the order's observation joins the memo; "OBS:" again on a new page.
        {"C, a full page and a memo of two lines", lasmera, 10, kMemo, "", area(14, 10, 6),
         "p1: I14-23 R | p2: I14-15 R"},
        {"C, an order observation of blanks leaves the memo alone", lasmera, 3, "", "   ", area(14, 10, 6),
         "p1: I14-16 S17 R"},
        {"C, more lines than the page holds", kelvo, 12, QString(67 * 5, u'm'), "", area(15, 14, 4),
         "p1: I15-26 S27 I28 R | p2: I15-18 R"},
    };
    // The orders of all cases share one database, so each needs its own number; the first one is
    // 701. Only that number is prepared, so earlier orders do not show up in the print.
    int numero = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        inserePedido(db, pedido(++numero, c.itens, 1, c.observacaoPedido));
        bancada.prepara({numero});
        // The memo is set anew in every case, because prints change it and a filler from the last
        // case would alter the line count.
        janela.Memo1.SetText(c.memo);
        bancada.imprime(c.procedimento);
        EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint2, c.area), c.esperado);
        semErros();
    }
}

TEST_F(GuiasClassicasTest, MirrascoCutsAnObservationLongerThanThePageWithDots) {
    inserePedido(db, pedido(801, 1));
    bancada.prepara({801});
    janela.Memo1.SetText(QString(2000, u'm'));
    bancada.imprime(ImprimeGuiaTransitoMirrasco);
    EXPECT_EQ(textosEm(13, 5), QStringList{QString(126, u'*')});
    EXPECT_EQ(textosEm(26, 5), QStringList{QString(123, u'm') + "..."});
}

// ---- sender, shipper and dates

TEST_F(GuiasClassicasTest, TravolenOrdersNameCompanyThreeAndTheFixedShipper) {
    PedidoTeste p = pedido(811, 2);
    inserePedido(db, p);
    db.executa("INSERT INTO ZELDU_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'FRIGORIFICO TRAVOLEN SA')");
    // The name of company 1 switches the rule on, and the sender's name is then read from company
    // 3, so both rows are needed.
    db.executa("UPDATE ZELDU_FIS.EMPRESA SET RAZAO_SOCIAL = 'TRAVOLEN' WHERE CODIGO_EMPRESA = 1");
    bancada.prepara({811});
    janela.edit_remetente.SetText("IGNORADO");
    janela.edit_embarcador.SetText("IGNORADO");
    bancada.imprime(ImprimeGuiaTransitoMirrasco);
    // Neither typed "IGNORADO" may appear: for this company the sender and shipper edits are
    // passed over.
    EXPECT_EQ(textosEm(29, 84), QStringList{"FRIGORIFICO TRAVOLEN SA"});
    EXPECT_EQ(textosEm(32, 86), QStringList{"FRIGORIFICO MIRRASCO LTDA"});

    // The transfer-split edits still win at their places; another case of the name does not count.
    bancada.prepara({811});
    janela.CheckBox2.Checked = true;
    janela.edtRemetente.SetText("REMETENTE TRANSFERENCIA");
    bancada.imprime(ImprimeGuiaTransitoMirrasco);
    EXPECT_EQ(textosEm(29, 84), QStringList{"REMETENTE TRANSFERENCIA"});
    // The transfer shipper was not filled in, and with the box checked that empty edit wins over
    // the fixed shipper. One empty text is still placed, which is not the same as an empty list.
    EXPECT_EQ(textosEm(32, 86), QStringList{""});

    // The comparison is exact, so in this spelling the company counts as any other and prints its
    // own name.
    db.executa("UPDATE ZELDU_FIS.EMPRESA SET RAZAO_SOCIAL = 'Travolen' WHERE CODIGO_EMPRESA = 1");
    bancada.prepara({811});
    bancada.imprime(ImprimeGuiaTransitoTolvane);
    EXPECT_EQ(textosEm(29, 84), QStringList{"Travolen"});
}

TEST_F(GuiasClassicasTest, BillingDateDatesVostrelAndLasmeraOrTodayWhenItFails) {
    inserePedido(db, pedido(821, 1));
    // The billing date falls on the 14th and the fixed clock on the 5th, so the day alone tells
    // which date a guide took.
    const struct {
        const char* nome;
        bool falha;
        Procedimento procedimento;
        int linha, coluna;
        QStringList esperado;  // day, month, year
    } cases[] = {
        {"Vostrel, billing date", false, ImprimeGuiaTransitoVostrel, 54, 97, {"14"}},
        {"Vostrel, failing query", true, ImprimeGuiaTransitoVostrel, 54, 97, {"05"}},
        {"Lasmera, a billing date: the first row's issue date", false, ImprimeGuiaTransitoLasmera, 35, 88, {"14"}},
        {"Lasmera, failing query", true, ImprimeGuiaTransitoLasmera, 35, 88, {"05"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        // The failure stays set until it is replaced, so a case without one has to clear it with
        // nullopt; the first Lasmera case would otherwise inherit the failure of the Vostrel case
        // before it.
        oracle::ServerPackages::instance().setFailure(
            "ZELDU_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO",
            c.falha ? std::optional<QString>("ORA-20001: sem faturamento") : std::nullopt);
        bancada.prepara({821});
        bancada.imprime(c.procedimento);
        EXPECT_EQ(textosEm(c.linha, c.coluna), c.esperado);
    }
}

// ---- failures

TEST_F(GuiasClassicasTest, VostrelSetsTheMemoBackWhenALowerBlockFails) {
    inserePedido(db, pedido(831, 20, 1, "PEDIDO 831"));
    bancada.prepara({831});
    janela.Memo1.SetText("  MEMO  ");
    // The report lost a column the lower block prints: the block of page 1 fails part-way.
    janela.Q_Relatorio.Close();
    QStringList sql = janela.Q_Relatorio.SQL().Lines();
    // The comma goes with the column, so the statement stays valid and opens; the error comes only
    // when the lower block asks for the field, after rows have been placed.
    for (QString& linha : sql) linha.replace("PED.MEIO_TRANSPORTE,", "");
    janela.Q_Relatorio.SQL().Assign(sql);
    janela.Q_Relatorio.ParamByName("P_NUMERO_LACRE").SetAsString("L-1");
    janela.Q_Relatorio.Open();
    EXPECT_THROW(bancada.imprime(ImprimeGuiaTransitoVostrel), std::exception);
    // The trimmed text comes back even though an exception passes through the print. With 20 rows
    // on the order, the failure happens at a page break, while the print is still using the memo.
    EXPECT_EQ(janela.Memo1.Text(), "MEMO");
    EXPECT_FALSE(janela.RDprint2.placements().isEmpty());  // what was placed stays
}

TEST_F(GuiasClassicasTest, AFailingReplacementStatementLeavesTheQueryClosedWithItsText) {
    // Preparing the form works without this table; the guide's own statement needs it and fails on
    // opening. By then the query has been closed and given the new text, and no text has been
    // placed yet.
    db.executa("DROP TABLE ZELDU_VEN.COMPOSICAO_CERTIFICADO");
    bancada.prepara({101});
    EXPECT_THROW(bancada.imprime(ImprimeGuiaTransitoMirrasco), std::exception);
    EXPECT_FALSE(janela.Q_Relatorio.Active());
    EXPECT_EQ(janela.Q_Relatorio.SQL().Text().trimmed(), sqlRelatorioGuiaMirrasco().first());
    EXPECT_TRUE(janela.RDprint2.placements().isEmpty());
}

// ---- Tolvane's clause refill

TEST_F(GuiasClassicasTest, TolvaneRefillsClauseKeyZeroFromTheSelectedOrders) {
    bancada.prepara({101, 102, 103});
    // All three orders are prepared but only two stay selected, which shows that the refill
    // follows the grid's selection and not the list of prepared orders.
    janela.DBGrid2.SelectedRows.erase(janela.DBGrid2.SelectedRows.begin() + 1);  // 102 not selected
    bancada.imprime(ImprimeGuiaTransitoTolvane);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 0"), "2");
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO = 102"), "0");
    // Two invoices: the first page closes with the invoice-change block of 55101.
    EXPECT_EQ(textosEm(24, 22), QStringList{"55101"});

    bancada.prepara({101, 102, 103});
    janela.DBGrid2.SelectedRows.clear();
    bancada.imprime(ImprimeGuiaTransitoTolvane);
    // The rows of key zero are removed before the refill, so the two of the print above are gone
    // although no selected order replaces them. The report then has no rows, and the print still
    // ends without an exception.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 0"), "0");
    EXPECT_TRUE(janela.Q_Relatorio.IsEmpty());
}

// ---- the replacement report statements on the demo orders

// The rows of a statement, a few columns each joined by "|"; rows whose CODIGO_PRODUTO ties keep the
// order of their description, which the statements leave open.
QStringList linhasDaConsulta(const QStringList& sql, const QStringList& colunas) {
    TQuery consulta;
    consulta.SetDatabaseName("Data_Base");
    consulta.SQL().Assign(sql);
    consulta.Open();
    QList<QPair<QString, QString>> linhas;
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        QStringList valores;
        for (const QString& coluna : colunas) valores << consulta.FieldByName(coluna).AsString();
        // The sort key is plain text made of invoice, product code and description, so a statement
        // passed here must return these three columns even when colunas does not ask for them. The
        // rows no longer show the statement's own order, which is why the ORDER BY line is checked
        // on its own below.
        linhas.append({consulta.FieldByName("NOTAS").AsString() + consulta.FieldByName("CODIGO_PRODUTO").AsString() +
                           consulta.FieldByName("DESCRICAO").AsString(),
                       valores.join(u'|')});
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList resultado;
    for (const auto& linha : linhas) resultado << linha.second;
    return resultado;
}

// The last two columns repeat on every row: QUANTIDADE_TOTAL is 5, the number of rows and not the
// sum of 280 pieces, while PESO_TOTAL is the sum of the weights, 2400,5 + 1650,25 + 164 + 246 +
// 1850,75 = 6311,5.
const QStringList kColunas{"DESCRICAO", "QUANTIDADE", "PESO",    "NOTAS",        "CONSIGNATARIO", "DESTINO",
                           "SIF",       "MEIO_TRANSPORTE", "NUMERO_LACRE", "QUANTIDADE_TOTAL", "PESO_TOTAL"};

TEST_F(GuiasClassicasTest, ReplacementStatementsGiveOneRowPerProductLineWithItsComposition) {
    // Order 104 has no invoice and adds no row. The offal of one product line comes as heart and
    // liver: each part repeats the quantity of 35, while the weight of 410 is shared as 164 and
    // 246.
    bancada.prepara({101, 102, 103, 104});
    const QString scania = "Scania P310 Baú Frigorífico PLACA: ABC1D23";
    const QString volvo = "Volvo VM 270 Refrigerado PLACA: DEF4G56";
    const auto linha = [](QStringList valores) { return valores.join(u'|'); };
    // Mirrasco: the invoices' lowest and highest number; the offal certified in its two parts.
    EXPECT_EQ(linhasDaConsulta(sqlRelatorioGuiaMirrasco(), kColunas),
              (QStringList{
                  linha({"TRASEIRO BOVINO CONGELADO", "120", "2400,5", "55101 a 55103", "SUPERMERCADO BOA COMPRA LTDA",
                         "SAO PAULO - SP", "1234", scania, "004471", "5", "6311,5"}),
                  linha({"CARNE BOVINA CONGELADA - DIANTEIRO", "80", "1650,25", "55101 a 55103",
                         "SUPERMERCADO BOA COMPRA LTDA", "SAO PAULO - SP", "1234", scania, "004471", "5", "6311,5"}),
                  linha({"CORACAO BOVINO CONGELADO", "35", "164", "55101 a 55103", "ATACADO CENTRAL SA",
                         "CURITIBA - PR", "1234", scania, "004471", "5", "6311,5"}),
                  linha({"FIGADO BOVINO CONGELADO", "35", "246", "55101 a 55103", "ATACADO CENTRAL SA",
                         "CURITIBA - PR", "1234", scania, "004471", "5", "6311,5"}),
                  linha({"SEBO BOVINO INDUSTRIAL", "10", "1850,75", "55101 a 55103", "INDUSTRIA DE SABOES RIO",
                         "PORTO ALEGRE - RS", "1234", volvo, "004472", "5", "6311,5"}),
              }));
    // Tolvane: each row its own invoice, ordered by invoice.
    const QStringList tolvane = linhasDaConsulta(sqlRelatorioGuiaTolvane(), {"DESCRICAO", "NOTAS", "SIF"});
    EXPECT_EQ(tolvane, (QStringList{"TRASEIRO BOVINO CONGELADO|55101|1234",
                                    "CARNE BOVINA CONGELADA - DIANTEIRO|55101|1234",
                                    "CORACAO BOVINO CONGELADO|55102|1234", "FIGADO BOVINO CONGELADO|55102|1234",
                                    "SEBO BOVINO INDUSTRIAL|55103|1234"}));
    // Tolvane's statement is kept line by line and Mirrasco's as one text, so first() gives the
    // whole of the latter, as the tests above rely on.
    EXPECT_EQ(sqlRelatorioGuiaTolvane().size(), 75);
    EXPECT_EQ(sqlRelatorioGuiaTolvane().last(), " ORDER BY NOTAS, CODIGO_PRODUTO");
    EXPECT_EQ(sqlRelatorioGuiaMirrasco().size(), 1);

    // One invoice: its number alone.
    bancada.prepara({103});
    // Lowest and highest number are the same here, so the form "55101 a 55103" must shrink to a
    // single number.
    EXPECT_EQ(linhasDaConsulta(sqlRelatorioGuiaMirrasco(), {"NOTAS", "PESO"}), QStringList{"55103|1850,75"});
    // Only an order without an invoice, or invoices in another state: no row.
    bancada.prepara({104});
    EXPECT_TRUE(linhasDaConsulta(sqlRelatorioGuiaMirrasco(), {"NOTAS"}).isEmpty());
    // The same order gave a row just above; only the state of its invoice has changed, so that
    // alone must drop it.
    db.executa("UPDATE ZELDU_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 7103");
    bancada.prepara({103});
    EXPECT_TRUE(linhasDaConsulta(sqlRelatorioGuiaTolvane(), {"NOTAS"}).isEmpty());
}

}  // namespace
