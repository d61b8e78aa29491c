/*
 * Tests the Quenrat form and its Parvose and Brunzo versions: whole prints against goldens, the
 * split of the item area among items, fill and observation, the sources of the lower block, the
 * stamping of lots and what remains after a failure. A test inserts or picks orders, calls
 * prepara, changes the window's edits and calls imprime, then reads RDprint1 or the database. The
 * bench owns database, window and collected messages, and the fixture's other members refer to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/EAbort.h"
#include "platform/db/DBErrors.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/certificates/LayoutQuenrat.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::AreaItens;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;

namespace {

using Procedimento = testsupport::ProcedimentoCertificado;

// Has blanks at both ends and a line break inside, so the goldens fix how a memo typed that way
// joins the observation.
const QString kMemo = QStringLiteral("  LINHA UM\r\nLINHA DOIS  ");

// The item area of a Quenrat form: observation pieces and "x" fill lines at column 8.
AreaItens area(int primeiraLinha, int linhasPorPagina) {
    return {primeiraLinha, linhasPorPagina, 8, {{QString(120, u'x'), u'X'}}};
}

QString resumo(const TRDprint& rd, int primeiraLinha, int linhasPorPagina) {
    return testsupport::resumoPaginas(rd, area(primeiraLinha, linhasPorPagina));
}

class QuenratTest : public ::testing::Test {
  protected:
    // The default of 160 columns leaves room for the form's rightmost texts, which reach column
    // 150; a narrower page loses them.
    void prepara(const QList<int>& pedidos, int numeroDocumento = 4711, const QString& lacre = "L-889",
                 int colunas = 160) {
        bancada.prepara(pedidos, numeroDocumento, lacre, colunas);
    }
    void imprime(Procedimento procedimento) { bancada.imprime(procedimento); }
    QString lote(int id) { return bancada.lote(id); }
    // Two orders of 12 and 5 items; the first one's observation makes 200 characters with the memo.
    void pedidosRicos(bool comestivel) {
        PedidoTeste a;
        a.numero = 201;
        a.itens = 12;
        a.comestivel = comestivel;
        // 179 characters here leave 21 for the memo and what joins it. The resulting 200 need two
        // lines of 120, so page 1 has room for 16 rows and the 17th of the two orders goes to page
        // 2.
        a.observacao = QString("PEDIDO 201 PRODUTO INSPECIONADO E LIBERADO; ").repeated(5).left(179);
        inserePedido(db, a);
        PedidoTeste b;
        b.numero = 202;
        b.itens = 5;
        b.comestivel = comestivel;
        b.primeiroNumeroDescricao = 13;
        // 130 characters; the closing Z makes a lost last character visible in the golden.
        b.observacao = QString("PEDIDO 202 MANTER CONGELADO A -18 GRAUS; ").repeated(5).left(129) + "Z";
        b.pontoEmbarque = "SEARA - SC";
        b.marca = "FM2";
        b.placa = "DEF4G56";
        inserePedido(db, b);
    }

    testsupport::BancadaImpressao bancada;
    // The references bind to parts of bancada, which must therefore stay declared above them.
    testsupport::PrintingDatabase& db = bancada.db;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
    QStringList& mensagens = bancada.mensagens;
};

TEST_F(QuenratTest, RichCaseMatchesTheForm) {
    pedidosRicos(true);
    prepara({201, 202});
    janela.Memo1.SetText(kMemo);
    janela.edit_destino.SetText("DESTINO INFORMADO");
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    janela.edit_remetente.SetText("   ");
    janela.edSerie.SetText("1");
    janela.edGrau1.SetText("4");
    janela.edVias.SetText("3");
    janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    imprime(ImprimeCertificadoSanitarioQuenrat);
    EXPECT_TRUE(confereGolden("quenrat_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    EXPECT_TRUE(janela.Diversos);
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    EXPECT_TRUE(janela.RDprint2.placements().isEmpty());
}

TEST_F(QuenratTest, BrunzoRichCaseMatchesTheForm) {
    pedidosRicos(false);  // inedible products still print on the edible form
    prepara({201, 202}, 4711, "L-12");
    janela.Memo1.SetText(kMemo);
    // Ticks the transfer split, whose four edt texts follow. The consignee is typed in its
    // ordinary edit, so the golden holds texts from both groups.
    janela.CheckBox2.Checked = true;
    janela.edtPontoEmbarque.SetText("PONTO TRANSFERENCIA");
    janela.edtRemetente.SetText("REMETENTE TRANSFERENCIA");
    janela.edtEstabelecimentoOrigem.SetText("ESTAB TRANSFERENCIA");
    janela.edtEmbarcador.SetText("EMBARCADOR TRANSFERENCIA");
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO");
    janela.edSerie.SetText("2");
    janela.edVias.SetText("0");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    imprime(ImprimeCertificadoSanitarioQuenratBrunzo);
    EXPECT_TRUE(confereGolden("quenratbrunzo_rico.txt", dumpPlacements(janela.RDprint1.placements())));
}

TEST_F(QuenratTest, ParvoseRichCaseMatchesTheForm) {
    // No issue date is typed in this case, so the clock is held still for the whole print.
    ScopedFixedClock relogio(QDateTime(QDate(2025, 7, 5), QTime(10, 0)));
    PedidoTeste a;
    a.numero = 301;
    a.itens = 8;
    a.comestivel = false;
    a.observacao = QString("PEDIDO 301 SEBO PARA USO INDUSTRIAL; ").repeated(6).left(179);
    inserePedido(db, a);
    PedidoTeste b;
    b.numero = 302;
    b.itens = 3;
    b.comestivel = false;
    b.primeiroNumeroDescricao = 9;
    b.observacao = QString("PEDIDO 302 SEM OBSERVACAO ADICIONAL ").repeated(3).left(95);
    b.pontoEmbarque = "SEARA - SC";
    b.marca = "FM2";
    b.placa = "DEF4G56";
    inserePedido(db, b);
    prepara({301, 302}, 90, "");
    janela.Memo1.SetText(kMemo);
    janela.edGrau1.SetText("2");
    // The blanks around the number are deliberate: the golden shows how the typed value prints.
    janela.EdtSIF.SetText("  4321 ");
    janela.edVias.SetText("2");
    // 06:05 as a fraction of a day, 365 minutes of 1440.
    janela.AdrockDateTimeEdit3.Time = (6 * 60 + 5) / 1440.0;
    imprime(ImprimeCertificadoSanitarioQuenratParvose);
    EXPECT_TRUE(confereGolden("quenratparvose_rico.txt", dumpPlacements(janela.RDprint1.placements())));
}

TEST(QuenratReserva, ObservationLinesByLength) {
    struct Case {
        int comprimento;
        ReservaObservacao esperado;
    };
    const Case cases[] = {{0, {0, 33}},   {1, {1, 32}},   {120, {1, 32}}, {121, {2, 31}}, {240, {2, 31}},
                          {241, {3, 30}}, {840, {7, 26}}, {841, {8, 25}}, {960, {8, 25}}, {961, {0, 16}}};
    for (const Case& c : cases)
        EXPECT_EQ(reservaObservacao(c.comprimento, 16, 18), c.esperado) << c.comprimento;
    EXPECT_EQ(reservaObservacao(0, 17, 12), (ReservaObservacao{0, 28}));
    EXPECT_EQ(reservaObservacao(200, 17, 12), (ReservaObservacao{2, 26}));
    EXPECT_EQ(reservaObservacao(1000, 17, 12), (ReservaObservacao{0, 17}));
}

TEST_F(QuenratTest, ThresholdsOfObservationAndPageBreaks) {
    struct Case {
        int itens;
        int observacao;
        bool comestivel;
        Procedimento procedimento;
        int F, N;
        QString esperado;
    };
    const Procedimento quenrat = ImprimeCertificadoSanitarioQuenrat;
    const Case cases[] = {
        {3, 0, true, quenrat, 16, 18, "p1: I16-18 X19-33 R"},
        {3, 1, true, quenrat, 16, 18, "p1: I16-18 X19-32 O33 R"},
        {3, 120, true, quenrat, 16, 18, "p1: I16-18 X19-32 O33 R"},
        {3, 121, true, quenrat, 16, 18, "p1: I16-18 X19-31 O32-33 R"},
        {3, 960, true, quenrat, 16, 18, "p1: I16-18 X19-25 O26-33 R"},
        {3, 961, true, quenrat, 16, 18, "p1: I16-18 O19-27 B28-33 R"},  // no reservation, no fill
        {16, 200, true, quenrat, 16, 18, "p1: I16-31 O32-33 R"},        // exact fit: no "x" line
        {18, 0, true, quenrat, 16, 18, "p1: I16-33 R"},                 // full page, nothing follows
        {19, 0, true, quenrat, 16, 18, "p1: I16-33 R | p2: I16 X17-33 R"},
        {33, 200, true, quenrat, 16, 18, "p1: I16-31 O32-33 R | p2: I16-32 O33 R | p3: X16-31 O32 B33 R"},
        {17, 961, true, quenrat, 16, 18, "p1: I16-32 O33 R | p2: X16 O17-24 B25-33 R"},
        {3, 0, false, quenrat, 19, 14, "p1: I19-21 X22-32 R"},
        {3, 0, true, ImprimeCertificadoSanitarioQuenratParvose, 17, 12, "p1: I17-19 X20-28 R"},
        {3, 0, false, ImprimeCertificadoSanitarioQuenratBrunzo, 16, 18, "p1: I16-18 X19-33 R"},
    };
    // Each case inserts its own order, as the database is kept from one case to the next.
    int numero = 400;
    for (const Case& c : cases) {
        PedidoTeste pedido;
        pedido.numero = ++numero;
        pedido.itens = c.itens;
        pedido.comestivel = c.comestivel;
        pedido.observacao = QString(c.observacao, u'o');
        inserePedido(db, pedido);
        prepara({numero});
        imprime(c.procedimento);
        EXPECT_EQ(resumo(janela.RDprint1, c.F, c.N), c.esperado) << c.itens << " items, " << c.observacao;
    }
}

TEST_F(QuenratTest, LowerBlockShowsTheTotalsOfItsOwnPage) {
    PedidoTeste pedido;
    pedido.numero = 501;
    pedido.itens = 19;
    inserePedido(db, pedido);
    prepara({501});
    imprime(ImprimeCertificadoSanitarioQuenrat);
    QStringList pesos, quantidades;
    for (const auto& pl : janela.RDprint1.placements()) {
        if (pl.linha == 35 && pl.coluna == 80) pesos << pl.texto;
        if (pl.linha == 35 && pl.coluna == 103) quantidades << pl.texto;
    }
    // Page 1: items 1..18 (171 and 17.109,000); page 2: item 19.
    EXPECT_EQ(pesos, (QStringList{"     17.109,000", "      1.900,500"}));
    EXPECT_EQ(quantidades, (QStringList{"    171,00", "     19,00"}));
}

TEST_F(QuenratTest, ObservationOnlyOnTheLastRowGoesOnToAContinuationPage) {
    // The first row has no observation, so no line of its pages is kept for one; the last row's
    // observation keeps lines by its own length on one more page, and the print ends there.
    PedidoTeste a;
    a.numero = 601;
    inserePedido(db, a);
    PedidoTeste b;
    b.numero = 602;
    b.observacao = "OBSERVACAO SO DO ULTIMO PEDIDO";
    inserePedido(db, b);
    prepara({601, 602});
    imprime(ImprimeCertificadoSanitarioQuenrat);
    EXPECT_EQ(resumo(janela.RDprint1, 16, 18), "p1: I16-17 X18-33 R | p2: X16-32 O33 R");
    const auto pagina2 = janela.RDprint1.placementsDaPagina(2);
    EXPECT_TRUE(std::any_of(pagina2.begin(), pagina2.end(), [](const RDPlacement& pl) {
        return pl.linha == 33 && pl.texto == "OBSERVACAO SO DO ULTIMO PEDIDO";
    }));
}

TEST_F(QuenratTest, LastRowGivesTheLastPagesObservationAndLowerBlock) {
    // Order 101 has an observation and order 102 none: the first row reserves one line for it, the
    // text is built again from the last row after the items, so the reserved line stays blank, and
    // the lower block at the end reads the last row (invoice 55102).
    prepara({101, 102});
    imprime(ImprimeCertificadoSanitarioQuenrat);
    EXPECT_EQ(resumo(janela.RDprint1, 16, 18), "p1: I16-18 X19-32 B33 R");
    QStringList notas;
    for (const auto& pl : janela.RDprint1.placements())
        if (pl.linha == 35 && pl.coluna == 30) notas << pl.texto;
    EXPECT_EQ(notas, QStringList{"55102"});
}

TEST_F(QuenratTest, StampsEveryPrintedRowsLotsWithTheDocumentChoice) {
    struct Case {
        Procedimento procedimento;
        int itemIndex;
        QString tipo;
    };
    // The first choice of the radio group stamps G, the second and third stamp C.
    const Case cases[] = {
        {ImprimeCertificadoSanitarioQuenrat, 0, "G"},
        {ImprimeCertificadoSanitarioQuenrat, 1, "C"},
        {ImprimeCertificadoSanitarioQuenrat, 2, "C"},
        {ImprimeCertificadoSanitarioQuenratParvose, 0, "G"},
        {ImprimeCertificadoSanitarioQuenratBrunzo, 0, "G"},
        {ImprimeCertificadoSanitarioQuenratBrunzo, 2, "C"},
    };
    // Each case has its own document number, 301 onwards, so a stamp left by the case before
    // cannot satisfy the next one.
    int documento = 300;
    for (const Case& c : cases) {
        prepara({101, 102}, ++documento);
        janela.AdrockRadioGroup1.ItemIndex = c.itemIndex;
        imprime(c.procedimento);
        const QString esperado = QStringLiteral("%1/%2").arg(c.tipo).arg(documento);
        for (int id : {3011, 3013, 3021}) EXPECT_EQ(lote(id), esperado) << id;
        EXPECT_EQ(lote(3012), "/");  // bought from another plant
        EXPECT_EQ(lote(3031), "/");  // order not printed
    }
}

TEST_F(QuenratTest, StampsRowsOnContinuationPagesToo) {
    // The 179 characters keep two lines on page 1, so 16 of the 17 rows print there and the last
    // on page 2. A count of 17 shows that its lot was stamped as well.
    pedidosRicos(true);
    prepara({201, 202}, 55);
    imprime(ImprimeCertificadoSanitarioQuenrat);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE NUMERO_DOCUMENTO = 55"), "17");
}

TEST_F(QuenratTest, WithoutProductsShowsTheMessageAbortsAndLeavesNoTrace) {
    for (Procedimento p : {ImprimeCertificadoSanitarioQuenrat, ImprimeCertificadoSanitarioQuenratParvose,
                           ImprimeCertificadoSanitarioQuenratBrunzo}) {
        // The list of messages is shared by the three rounds, so it is emptied for each one to
        // have exactly one message.
        mensagens.clear();
        prepara({104});  // the order has no invoice
        EXPECT_THROW(imprime(p), zeldu::EAbort);
        EXPECT_EQ(mensagens, QStringList{"Não há produtos para imprimir!"});
        EXPECT_TRUE(janela.RDprint1.placements().isEmpty());
        // The abort must come before the stamp: no lot may carry a document type afterwards.
        EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
                  "0");
    }
}

TEST_F(QuenratTest, DesignWidthOfTheWindowLosesTheFarColumns) {
    prepara({101}, 1, "L", 136);
    janela.RDprint1.TamanhoQteColunas = 136;  // the window's design value, as if the host kept it
    // A text beyond the page width does not stop the print: the component records an error with
    // its line and column, and no placement remains past column 136.
    imprime(ImprimeCertificadoSanitarioQuenrat);
    EXPECT_TRUE(janela.RDprint1.erros().contains(
        QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha 50, Coluna 150")))
        << janela.RDprint1.erros().join(u'\n').toStdString();
    for (const auto& pl : janela.RDprint1.placements()) EXPECT_LE(pl.coluna, 136);
}

TEST_F(QuenratTest, LowerBlockConditionsAndSources) {
    struct Case {
        const char* nome;
        std::function<void(hostwin::TF_CertificadoInspecao&)> ajusta;
        int linha, coluna;
        QString esperado;  // "<none>" when nothing may be placed there
    };
    const Case cases[] = {
        {"copies 0", [](auto& j) { j.edVias.SetText("0"); }, 47, 99, "<none>"},
        {"copies untouched", [](auto& j) { j.edVias.SetText("edVias"); }, 47, 99, "<none>"},
        {"copies 3", [](auto& j) { j.edVias.SetText("3"); }, 47, 99, "03"},
        {"temperature 0", [](auto& j) { j.edGrau1.SetText("0"); }, 35, 122, "<none>"},
        {"temperature 4", [](auto& j) { j.edGrau1.SetText("4"); }, 35, 122, "4 GRAUS"},
        {"seal time 0", [](auto& j) { j.AdrockDateTimeEdit3.Time = 0; }, 45, 49, "<none>"},
        {"invoice override of blanks", [](auto& j) { j.edit_notas.SetText("  "); }, 35, 30, "  "},
        {"invoice from the query", [](auto& j) { j.edit_notas.SetText(""); }, 35, 30, "55101"},
        {"typed S.I.F.", [](auto& j) { j.EdtSIF.SetText("999"); }, 41, 49, "SIF - 999"},
        {"blank typed S.I.F.", [](auto& j) { j.EdtSIF.SetText(" \r\n"); }, 41, 49, "SIF - 1234"},
        {"split ticked, edits empty", [](auto& j) { j.CheckBox2.Checked = true; }, 37, 37, ""},
        {"split ticked, establishment", [](auto& j) { j.CheckBox2.Checked = true; }, 41, 49, ""},
        {"consignee override", [](auto& j) { j.edit_consignatario.SetText("X"); }, 39, 106, "X"},
        {"issue date override", [](auto& j) { j.edit_data_emissao.Date = toDateSerial(QDate(2024, 2, 9)); },
         50, 115, "Fevereiro"},
        {"city", [](auto&) {}, 50, 64, QString(23, u' ') + "CHAPECO"},
    };
    for (const Case& c : cases) {
        prepara({101});
        c.ajusta(janela);
        imprime(ImprimeCertificadoSanitarioQuenrat);
        QStringList achados;
        for (const auto& pl : janela.RDprint1.placements())
            if (pl.linha == c.linha && pl.coluna == c.coluna) achados << pl.texto;
        // Compares the whole list, so a text placed twice at the same position fails as well.
        EXPECT_EQ(achados, c.esperado == "<none>" ? QStringList{} : QStringList{c.esperado}) << c.nome;
    }
}

TEST_F(QuenratTest, MissingReportColumnStopsThePrintAndKeepsWhatWasDone) {
    prepara({101});
    // The host's query text lacks PLACAS: the first lower block fails after the items were placed.
    QStringList sql = hostwin::sqlRelatorioCertificado();
    for (QString& linha : sql) linha.replace("PED.PLACA_VEICULO PLACAS,", "");
    // The query is closed before its text changes, and the seal parameter is given again for the
    // new text before it opens.
    janela.Q_Relatorio.Close();
    janela.Q_Relatorio.SQL().Assign(sql);
    janela.Q_Relatorio.ParamByName("P_NUMERO_LACRE").SetAsString("L");
    janela.Q_Relatorio.Open();
    EXPECT_THROW(imprime(ImprimeCertificadoSanitarioQuenrat), EDatabaseError);
    // The summary ends without the R that closes finished pages, since the exception came inside
    // the lower block.
    EXPECT_EQ(resumo(janela.RDprint1, 16, 18), "p1: I16-17 X18-32 O33 R");  // placed up to the failing text
    // The stamp is written before the lower block prints and is not undone by the exception, so
    // both lots keep C and the default document 4711.
    EXPECT_EQ(lote(3011), "C/4711");
    EXPECT_EQ(lote(3013), "C/4711");
}

TEST_F(QuenratTest, DatabaseErrorOfTheStampLeavesThePageEmpty) {
    prepara({101});
    // With the table gone the stamp itself fails. As no placement exists afterwards, the stamp has
    // to run before the first text is placed.
    db.executa("DROP TABLE ZELDU_PCP.LOTE_ENTRADA");
    EXPECT_THROW(imprime(ImprimeCertificadoSanitarioQuenrat), oracle::OracleError);
    EXPECT_TRUE(janela.RDprint1.placements().isEmpty());
}

}  // namespace
