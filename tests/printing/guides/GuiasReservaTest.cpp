// The single-procedure transit guides: Tesquin, Quenrat, QuenratParvose and QuenratBrunzo.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>

#include "../support/KitLayout.h"
#include "host/RecordingConnection.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/EAbort.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/Schema.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/common/EsquemaImpressao.h"
#include "printing/common/ObservacaoReservada.h"
#include "printing/guides/ImpressaoGuias.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::AreaItens;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;
using Procedimento = testsupport::ProcedimentoCertificado;

namespace {

const QString kMemo = QStringLiteral("  LINHA UM\r\nLINHA DOIS  ");
// The observation is 179 characters long, so it needs a second piece in both widths used here, 120
// and Tesquin's 131.
const QString kObs201 = QString("PEDIDO 201 PRODUTO INSPECIONADO E LIBERADO; ").repeated(5).left(179);
const QDateTime kHoje(QDate(2025, 7, 5), QTime(10, 0));

// The item area of a guide form: observation pieces and "x" fill lines of the layout's width.
AreaItens area(int primeiraLinha, int linhasPorPagina, int coluna = 8, int largura = 120) {
    // A fill line counts as "X" only when its whole text matches, so the width must be the form's
    // own; Tesquin prints 131 characters from column 1, the others 120 from column 8.
    return {primeiraLinha, linhasPorPagina, coluna, {{QString(largura, u'x'), u'X'}}};
}

// The guides here print on RDprint1, and each test reads the placed texts back by line and column.
// The clock is declared before the bench so it is fixed while the bench is built; db and janela
// refer into bancada and have to come after it.
class GuiasReservaTest : public ::testing::Test {
  protected:
    // The edible flag picks between two forms of a guide with different page lengths: Quenrat has
    // 18 item lines for edible goods and 17 for inedible ones.
    PedidoTeste pedido(int numero, int itens, bool comestivel = true, const QString& observacao = {}) {
        PedidoTeste p;
        p.numero = numero;
        p.itens = itens;
        p.comestivel = comestivel;
        p.observacao = observacao;
        return p;
    }
    // The texts placed at a line and column, page after page.
    QStringList textosEm(int linha, int coluna) const {
        QStringList textos;
        for (const auto& pl : janela.RDprint1.placements())
            if (pl.linha == linha && pl.coluna == coluna) textos << pl.texto;
        return textos;
    }
    // The columns of the texts placed on a line, page after page.
    QStringList colunasDaLinha(int linha) const {
        // The page goes in front of the column, as in "p2:148", so a text that moves on the second
        // page only can be told from one that moves on both.
        QStringList colunas;
        for (const auto& pl : janela.RDprint1.placements())
            if (pl.linha == linha) colunas << QStringLiteral("p%1:%2").arg(pl.pagina).arg(pl.coluna);
        return colunas;
    }

    ScopedFixedClock relogio{kHoje};
    testsupport::BancadaImpressao bancada;
    testsupport::PrintingDatabase& db = bancada.db;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

// ---- one rich print per layout against the dump written from the layout's tables

TEST_F(GuiasReservaTest, QuenratRichCaseMatchesTheForm) {
    inserePedido(db, pedido(201, 12, true, kObs201));
    // The text is cut to 129 characters and closed with "Z", 130 in all: its second piece of 120
    // holds ten characters, and the "Z" shows in the dump that the end was not lost.
    PedidoTeste b = pedido(202, 8, true,
                           QString("PEDIDO 202 MANTER CONGELADO A -18 GRAUS; ").repeated(5).left(129) + "Z");
    // Twelve items come before, so these continue at 13. Place of loading, brand and plate also
    // differ from the first order, so the print has several values to deal with and must set
    // Diversos.
    b.primeiroNumeroDescricao = 13;
    b.pontoEmbarque = "SEARA - SC";
    b.marca = "FM2";
    b.placa = "DEF4G56";
    inserePedido(db, b);
    bancada.prepara({201, 202});
    janela.AdrockRadioGroup1.ItemIndex = 0;
    janela.Memo1.SetText(kMemo);
    janela.edit_destino.SetText("DESTINO INFORMADO");
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    // An edit of blanks counts as not filled in: the report's sender is printed.
    janela.edit_remetente.SetText("   ");
    janela.edSerie.SetText("1");
    janela.edGrau1.SetText("4");
    janela.edVias.SetText("3");
    janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    bancada.imprime(ImprimeGuiaTransitoQuenrat);
    EXPECT_TRUE(confereGolden("guia_quenrat_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    EXPECT_TRUE(janela.Diversos);
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    EXPECT_TRUE(janela.RDprint2.placements().isEmpty());
    // Every printed row stamped its lots, those of the second page too.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO = 'G' AND "
                       "NUMERO_DOCUMENTO = 4711"),
              "20");
    // The lot number is built from order 202 and its item 08, times ten: 202080, the last row of
    // the print. The stamp joins the document type and the number given to prepara.
    EXPECT_EQ(bancada.lote(20208 * 10), "G/4711");
}

TEST_F(GuiasReservaTest, TesquinRichCaseMatchesTheForm) {
    inserePedido(db, pedido(211, 10, false, kObs201));
    PedidoTeste b = pedido(212, 6, false, "PEDIDO 212 SEM RESSALVAS");
    // Ten and six rows make 16, while a Tesquin page has 14 item lines, so the dump runs over a
    // page break.
    b.primeiroNumeroDescricao = 11;
    b.placa = "GHI7J89";
    inserePedido(db, b);
    bancada.prepara({211, 212}, 4711, "L-12");
    janela.Memo1.SetText(kMemo);
    // The checked box brings in the four transfer edits below; the consignee has no such edit and
    // is still typed in the ordinary one.
    janela.CheckBox2.Checked = true;
    janela.edtPontoEmbarque.SetText("PONTO TRANSFERENCIA");
    janela.edtRemetente.SetText("REMETENTE TRANSFERENCIA");
    janela.edtEstabelecimentoOrigem.SetText("ESTAB TRANSFERENCIA");
    janela.edtEmbarcador.SetText("EMBARCADOR TRANSFERENCIA");
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO");
    janela.edSerie.SetText("2");
    janela.edVias.SetText("0");
    bancada.imprime(ImprimeGuiaTransitoTesquin);
    EXPECT_TRUE(confereGolden("guia_tesquin_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    // The page settings it writes before its first text stay on the host's component.
    EXPECT_EQ(janela.RDprint1.TamanhoQteLinhas, 48);
    // The page has 136 columns, enough for the observation pieces of 131 from column 1; 48 lines
    // at eight to the inch make a form of six inches.
    EXPECT_EQ(janela.RDprint1.TamanhoQteColunas, 136);
    EXPECT_EQ(janela.RDprint1.TamanhoQteLPP, LinhasPorPolegada::Oito);
    EXPECT_EQ(janela.RDprint1.FonteTamanhoPadrao, TamanhoFonte::S17cpp);
}

TEST_F(GuiasReservaTest, QuenratParvoseRichCaseMatchesTheForm) {
    inserePedido(
        db, pedido(301, 8, false, QString("PEDIDO 301 SEBO PARA USO INDUSTRIAL; ").repeated(6).left(179)));
    PedidoTeste b = pedido(302, 6, false, "PEDIDO 302");
    // Eight items come before. The 14 rows in all exceed the 12 lines of this guide's inedible
    // form, so there is a break between rows.
    b.primeiroNumeroDescricao = 9;
    b.pontoEmbarque = "SEARA - SC";
    b.marca = "FM2";
    b.placa = "DEF4G56";
    inserePedido(db, b);
    bancada.prepara({301, 302}, 4711, "L-7");
    janela.Memo1.SetText(kMemo);
    janela.edGrau1.SetText("2");
    // The number is typed with blanks around it, so the dump also fixes what becomes of them.
    janela.EdtSIF.SetText("  4321 ");
    janela.edVias.SetText("2");
    janela.edit_notas.SetText("NF 55301/55302");
    janela.AdrockDateTimeEdit3.Time = (6 * 60 + 5) / 1440.0;
    bancada.imprime(ImprimeGuiaTransitoQuenratParvose);
    EXPECT_TRUE(confereGolden("guia_quenratparvose_rico.txt", dumpPlacements(janela.RDprint1.placements())));
}

TEST_F(GuiasReservaTest, QuenratBrunzoRichCaseMatchesTheForm) {
    PedidoTeste a = pedido(401, 20, true, "PEDIDO 401 CARGA PALETIZADA");
    // Both orders carry the same establishment, while the second has its own plate, so one print
    // includes a shared value and a differing one.
    a.estabelecimento = "ESTAB. 77";
    inserePedido(db, a);
    PedidoTeste b =
        pedido(402, 15, true, QString("PEDIDO 402 TRANSPORTE REFRIGERADO; ").repeated(4).left(110));
    b.primeiroNumeroDescricao = 21;
    b.placa = "DEF4G56";
    b.estabelecimento = "ESTAB. 77";
    inserePedido(db, b);
    bancada.prepara({401, 402}, 4711, "L-3");
    janela.edit_consignatario.SetText("  ");
    janela.edSerie.SetText("3");
    janela.edVias.SetText("1");
    // This date is far from the fixed clock's 5 July, so the dump shows that the typed issue date
    // is used and not today.
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeGuiaTransitoQuenratBrunzo);
    EXPECT_TRUE(confereGolden("guia_quenratbrunzo_rico.txt", dumpPlacements(janela.RDprint1.placements())));
}

// ---- the observation's reservation and the page breaks

TEST(GuiasReservaObservacao, ReservedLinesByLength) {
    struct Case {
        int comprimento, largura;
        ObservacaoLonga longa;
        ReservaObservacao esperado;  // F = 17, N = 18: the last item line is 34
    };
    const auto corta = ObservacaoLonga::CortaNaUltimaPeca;
    // Lengths are rounded up to whole pieces: 120 of 120 is one, 121 is two, so items end at 32.
    // Nine pieces would be needed for 961, but the reservation stops at eight and items end at 26.
    // With SemReserva the same length reserves nothing and leaves 17, the first line, as the last
    // for items.
    const Case cases[] = {
        {0, 120, corta, {0, 34}},
        {1, 120, corta, {1, 33}},
        {120, 120, corta, {1, 33}},
        {121, 120, corta, {2, 32}},
        {960, 120, corta, {8, 26}},
        {961, 120, corta, {8, 26}},
        {131, 131, corta, {1, 33}},
        {132, 131, corta, {2, 32}},
        {1048, 131, corta, {8, 26}},
        {1049, 131, corta, {8, 26}},
        {961, 120, ObservacaoLonga::SemReserva, {0, 17}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reservaObservacao(c.comprimento, 17, 18, c.largura, c.longa), c.esperado)
            << c.comprimento << " in pieces of " << c.largura;
}

TEST_F(GuiasReservaTest, ThresholdsOfObservationAndPageBreaks) {
    // The observation is given as a length only; the order gets that many letters "o". No memo is
    // typed, so this length alone decides the number of pieces.
    struct Case {
        const char* nome;
        Procedimento procedimento;
        int itens;
        int observacao;
        bool comestivel;
        AreaItens area;
        QString esperado;
    };
    const Procedimento quenrat = ImprimeGuiaTransitoQuenrat;
    const Procedimento tesquin = ImprimeGuiaTransitoTesquin;
    const AreaItens comestivel = area(17, 18);
    // Tesquin's item lines are 17 to 30, four fewer than on the edible page of Quenrat, which ends
    // at 34.
    const AreaItens areaTesquin = area(17, 14, 1, 131);
    const Case cases[] = {
        {"no observation, edible", quenrat, 17, 0, true, comestivel, "p1: I17-33 X34 R"},
        {"no observation, inedible", quenrat, 17, 0, false, area(17, 17), "p1: I17-33 R"},
        {"a full inedible page and one row", quenrat, 18, 0, false, area(17, 17),
         "p1: I17-33 R | p2: I17 X18-33 R"},
        {"one character", quenrat, 3, 1, true, comestivel, "p1: I17-19 X20-33 O34 R"},
        {"120 characters", quenrat, 3, 120, true, comestivel, "p1: I17-19 X20-33 O34 R"},
        {"121 characters", quenrat, 3, 121, true, comestivel, "p1: I17-19 X20-32 O33-34 R"},
        {"960 characters", quenrat, 3, 960, true, comestivel, "p1: I17-19 X20-26 O27-34 R"},
        {"961 characters: cut to eight pieces", quenrat, 3, 961, true, comestivel,
         "p1: I17-19 X20-26 O27-34 R"},
        {"Tesquin: 131 characters", tesquin, 3, 131, true, areaTesquin, "p1: I17-19 X20-29 O30 R"},
        {"Tesquin: 132 characters", tesquin, 3, 132, true, areaTesquin, "p1: I17-19 X20-28 O29-30 R"},
        {"Tesquin: 1,048 characters", tesquin, 3, 1048, true, areaTesquin, "p1: I17-19 X20-22 O23-30 R"},
        {"Tesquin: 1,049 characters", tesquin, 3, 1049, true, areaTesquin, "p1: I17-19 X20-22 O23-30 R"},
        {"exactly N - R rows", quenrat, 16, 130, true, comestivel, "p1: I17-32 O33-34 R"},
        {"N - R + 1 rows", quenrat, 17, 130, true, comestivel,
         "p1: I17-32 O33-34 R | p2: I17 X18-32 O33-34 R"},
        {"a last page full of rows", quenrat, 34, 130, true, comestivel,
         "p1: I17-32 O33-34 R | p2: I17-34 R | p3: X17-32 O33-34 R"},
        {"N - R + 1 rows on the last page", quenrat, 33, 130, true, comestivel,
         "p1: I17-32 O33-34 R | p2: I17-33 O34 R | p3: X17-32 O33 R"},
    };
    // Orders pile up in one database over the cases, so each case inserts and prepares its own
    // number, from 501 on.
    int numero = 500;
    for (const Case& c : cases) {
        inserePedido(db, pedido(++numero, c.itens, c.comestivel, QString(c.observacao, u'o')));
        bancada.prepara({numero});
        bancada.imprime(c.procedimento);
        EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, c.area), c.esperado) << c.nome;
    }
}

TEST_F(GuiasReservaTest, AnObservationLongerThanEightPiecesIsCutVisiblyAtTheEighth) {
    // The first 600 characters are exactly five pieces of 120, so pieces six to eight are all "b"
    // and hold 360 of the 500.
    inserePedido(db, pedido(601, 2, true, QString(600, u'a') + QString(500, u'b')));
    bancada.prepara({601});
    bancada.imprime(ImprimeGuiaTransitoQuenrat);
    EXPECT_EQ(textosEm(34, 8), QStringList{QString(117, u'b') + "..."});
    EXPECT_EQ(textosEm(27, 8), QStringList{QString(120, u'a')});
    EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, area(17, 18)), "p1: I17-18 X19-26 O27-34 R");
}

TEST_F(GuiasReservaTest, ObservationOnlyOnTheLastRowGoesOnToAContinuationPage) {
    inserePedido(db, pedido(611, 1));
    PedidoTeste b = pedido(612, 1, true, QString(130, u'o'));
    // The second order continues the description numbers, and its row is the last of the print;
    // only this row has an observation.
    b.primeiroNumeroDescricao = 2;
    inserePedido(db, b);
    bancada.prepara({611, 612});
    bancada.imprime(ImprimeGuiaTransitoQuenrat);
    EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, area(17, 18)),
              "p1: I17-18 X19-34 R | p2: X17-32 O33-34 R");
}

// ---- the lower block's positions that depend on the moment it is printed

TEST_F(GuiasReservaTest, YearOfTheLastEdibleBlockMovesWhenTheCompanyPrintsItsData) {
    // The line of the date differs by form, between 47 and 51, and is given with each case. Its
    // columns are compared over both pages, because what is tested is a difference between the
    // first and the last lower block.
    struct Case {
        const char* nome;
        Procedimento procedimento;
        bool comestivel;
        int imprimeDados;
        int linhaData;
        QStringList esperado;  // the columns of the date line's texts, page after page
    };
    // The two lists differ only in the last entry: the year of the last page stands at 148 instead
    // of 150 when the company prints its data. The year on page 1 stays at 150 in both.
    const QStringList comDados{"p1:64", "p1:101", "p1:115", "p1:150", "p2:64", "p2:101", "p2:115", "p2:148"};
    const QStringList semDados{"p1:64", "p1:101", "p1:115", "p1:150", "p2:64", "p2:101", "p2:115", "p2:150"};
    const Case cases[] = {
        {"Quenrat edible", ImprimeGuiaTransitoQuenrat, true, 1, 51, comDados},
        {"Quenrat edible, data not printed", ImprimeGuiaTransitoQuenrat, true, 0, 51, semDados},
        {"Quenrat inedible", ImprimeGuiaTransitoQuenrat, false, 1, 50, semDados},
        {"QuenratParvose edible",
         ImprimeGuiaTransitoQuenratParvose,
         true,
         1,
         47,
         {"p1:64", "p1:101", "p1:117", "p1:150", "p2:64", "p2:101", "p2:117", "p2:148"}},
        {"QuenratBrunzo edible", ImprimeGuiaTransitoQuenratBrunzo, true, 1, 50, comDados},
        {"QuenratBrunzo inedible", ImprimeGuiaTransitoQuenratBrunzo, false, 1, 50, semDados},
        {"Tesquin",
         ImprimeGuiaTransitoTesquin,
         true,
         1,
         49,
         {"p1:33", "p1:73", "p1:83", "p1:123", "p2:33", "p2:73", "p2:83", "p2:123"}},
    };
    int numero = 700;
    for (const Case& c : cases) {
        // The parameter stays in the database for the cases that follow, so each case writes its
        // own value, also where it is the usual 1.
        db.executa(QStringLiteral("UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = %1")
                       .arg(c.imprimeDados));
        inserePedido(db, pedido(++numero, 19, c.comestivel));  // two pages in every form
        bancada.prepara({numero});
        bancada.imprime(c.procedimento);
        EXPECT_EQ(colunasDaLinha(c.linhaData), c.esperado) << c.nome;
    }
}

TEST_F(GuiasReservaTest, VehicleColumnByFormAndMoment) {
    struct Case {
        const char* nome;
        Procedimento procedimento;
        bool comestivel;
        int itens, observacao;
        int linha;
        QStringList esperado;
    };
    // The item counts are one more than a page holds, 18 + 1 and 17 + 1 for Quenrat and 12 + 1 for
    // QuenratParvose, so that each print has a break between two rows. Quenrat keeps one vehicle
    // column on both pages, 37 or 36 by form; inedible QuenratParvose has 37 at the break and 34
    // in the last block. The text at 107 does not move.
    const Case cases[] = {
        {"Quenrat edible",
         ImprimeGuiaTransitoQuenrat,
         true,
         19,
         0,
         44,
         {"p1:37", "p1:107", "p2:37", "p2:107"}},
        {"Quenrat inedible",
         ImprimeGuiaTransitoQuenrat,
         false,
         18,
         0,
         44,
         {"p1:36", "p1:107", "p2:36", "p2:107"}},
        // Between two rows of the inedible form only.
        {"QuenratParvose inedible, break between rows",
         ImprimeGuiaTransitoQuenratParvose,
         false,
         13,
         0,
         39,
         {"p1:37", "p1:107", "p2:34", "p2:107"}},
        {"QuenratParvose edible",
         ImprimeGuiaTransitoQuenratParvose,
         true,
         13,
         0,
         39,
         {"p1:34", "p1:107", "p2:34", "p2:107"}},
    };
    int numero = 720;
    for (const Case& c : cases) {
        inserePedido(db, pedido(++numero, c.itens, c.comestivel, QString(c.observacao, u'o')));
        bancada.prepara({numero});
        bancada.imprime(c.procedimento);
        EXPECT_EQ(colunasDaLinha(c.linha), c.esperado) << c.nome;
    }
}

TEST_F(GuiasReservaTest, QuenratParvoseKeepsItsVehicleColumnAtAPageBreakWhileFilling) {
    // Twelve rows fill the inedible form's only page of rows; the last row's observation follows.
    inserePedido(db, pedido(741, 1, false));
    PedidoTeste b = pedido(742, 11, false, "OBSERVACAO DO ULTIMO PEDIDO");
    b.primeiroNumeroDescricao = 2;
    inserePedido(db, b);
    bancada.prepara({741, 742});
    bancada.imprime(ImprimeGuiaTransitoQuenratParvose);
    EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, area(17, 12)), "p1: I17-28 R | p2: X17-27 O28 R");
    // The form is inedible, as in the case with 37 on page 1 above, but this break does not stand
    // between rows, so both blocks use 34.
    EXPECT_EQ(colunasDaLinha(39), (QStringList{"p1:34", "p1:107", "p2:34", "p2:107"}));
}

TEST_F(GuiasReservaTest, FirstRowTextsAndTheTemperature) {
    // The change in ajusta is made after the form is prepared and before the print, so each case
    // differs from a plain print of order 101 in that one edit.
    struct Case {
        const char* nome;
        std::function<void(hostwin::TF_CertificadoInspecao&)> ajusta;
        int linha, coluna;
        QStringList esperado;
    };
    // For the temperature, an empty edit and zero are two cases: the empty one prints " GRAUS"
    // without a number, while "0" places no text at all, hence the empty list. A sender of blanks
    // and a line break counts as empty. The month "Julho" comes from the fixed clock.
    const Case cases[] = {
        {"consignee edit of blanks: the report's",
         [](auto& j) { j.edit_consignatario.SetText("  "); },
         40,
         107,
         {"  "}},
        {"sender edit of blanks: the report's",
         [](auto& j) { j.edit_remetente.SetText(" \r\n"); },
         38,
         107,
         {"FRIGORIFICO MODELO"}},
        {"shipper typed", [](auto& j) { j.edit_embarcador.SetText("OUTRO"); }, 42, 107, {"OUTRO"}},
        {"temperature without a value", [](auto& j) { j.edGrau1.SetText(""); }, 36, 122, {" GRAUS"}},
        {"temperature 0", [](auto& j) { j.edGrau1.SetText("0"); }, 36, 122, {}},
        {"no issue date: today", [](auto&) {}, 51, 115, {"Julho"}},
    };
    for (const Case& c : cases) {
        bancada.prepara({101});
        c.ajusta(janela);
        bancada.imprime(ImprimeGuiaTransitoQuenrat);
        EXPECT_EQ(textosEm(c.linha, c.coluna), c.esperado) << c.nome;
    }
}

// ---- what a print leaves when it cannot print

TEST_F(GuiasReservaTest, WithoutProductsNothingIsPlacedOrStamped) {
    for (Procedimento p : {ImprimeGuiaTransitoTesquin, ImprimeGuiaTransitoQuenrat,
                           ImprimeGuiaTransitoQuenratParvose, ImprimeGuiaTransitoQuenratBrunzo}) {
        // The bench collects messages over all prints, so without this the second guide would find
        // the message of the first as well.
        bancada.mensagens.clear();
        // Order 104 gives the report no rows. The print shows its one message and then leaves
        // through EAbort, before it places a text or stamps a lot.
        bancada.prepara({104});
        EXPECT_THROW(bancada.imprime(p), zeldu::EAbort);
        EXPECT_EQ(bancada.mensagens, QStringList{"Não há produtos para imprimir!"});
        EXPECT_TRUE(janela.RDprint1.placements().isEmpty());
        EXPECT_EQ(bancada.lotesCarimbados(), 0);
        // Tesquin writes its page settings before the check; they stay.
        if (p == ImprimeGuiaTransitoTesquin) {
            EXPECT_EQ(janela.RDprint1.TamanhoQteLinhas, 48);
        }
    }
}

// The QuenratBrunzo guide writes its program tag into the edible check and into the lot stamp's
// select and update; the other guides send the statements plain.
TEST(GuiasReservaComandos, ProgramTagsOfTheStatements) {
    // A guide without the tag is tested as strictly as the one with it: each expectation compares
    // the finding with comTag, so a tag that turns up in a plain guide fails too.
    struct Case {
        Procedimento procedimento;
        bool comTag;
    };
    for (const Case& c : {Case{ImprimeGuiaTransitoQuenratBrunzo, true},
                          Case{ImprimeGuiaTransitoQuenrat, false}, Case{ImprimeGuiaTransitoTesquin, false}}) {
        // Every case has its own connection and demo data, so no statement or stamp of another
        // guide is counted. The form is declared after the connection and the database and is
        // therefore destroyed before them.
        host::testing::RecordingConnection conexao;
        oracle::createSchema(conexao.inner());
        oracle::loadDemoData(conexao.inner(), {QString::fromLatin1(kAreaEsquemaImpressao)});
        TDatabase database("Data_Base");
        // The handle must be set before the form is prepared, so that its queries run through the
        // recording connection and leave their text in the log.
        database.SetHandle(&conexao);
        hostwin::TF_CertificadoInspecao janela;
        hostwin::PreparoImpressao preparo;
        preparo.pedidos = {101};
        hostwin::preparaImpressao(janela, preparo);
        // Preparing the form has sent statements of its own; they are dropped so that the counts
        // below cover the print alone.
        conexao.log().clear();
        // The procedure takes the address of a form pointer, not the form itself, so a pointer
        // variable is needed that lives through the call.
        hostwin::TF_CertificadoInspecao* variavel = &janela;
        c.procedimento(&variavel);
        int comestiveis = 0, carimbos = 0;
        for (const QString& sql : conexao.statements()) {
            // Statements are recognised by a fragment that does not depend on the tag, so both
            // spellings are found and counted.
            if (sql.contains("NVL(PROD.COMESTIVEL,0)")) {
                ++comestiveis;
                EXPECT_EQ(sql.startsWith("SELECT /*PRG# 8273*/ DISTINCT"), c.comTag) << sql.toStdString();
            }
            if (sql.contains("LE.ID_LOTE_ENTRADA")) {
                ++carimbos;
                // The stamp is one block with a select and an update inside, and each of them has
                // to carry the tag, so they are looked for separately.
                EXPECT_EQ(sql.contains("FOR REG IN (SELECT /*PRG# 8273*/ LE.ID_LOTE_ENTRADA"), c.comTag);
                EXPECT_EQ(sql.contains("   UPDATE /*PRG# 8273*/ ZELDU_PCP.LOTE_ENTRADA"), c.comTag);
                EXPECT_FALSE(sql.contains("6111")) << sql.toStdString();
            }
        }
        // The edible check runs once for the whole print, whatever the number of rows, while the
        // stamp is sent row by row; order 101 has two.
        EXPECT_EQ(comestiveis, 1);
        EXPECT_EQ(carimbos, 2);  // one per printed row
    }
}

}  // namespace
