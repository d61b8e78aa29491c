// The rich case of each certificate layout against its golden (written by
// tests/fixtures/printing/gera_certificados.py from the forms' tables), and the rules of these
// layouts that a page summary or a single text shows best.
#include <gtest/gtest.h>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/certificates/LayoutClassico.h"
#include "printing/common/ObservacaoReservada.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::AreaItens;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;
using testsupport::ProcedimentoCertificado;

namespace {

// Each test inserts its orders into the bench's database, calls prepara with their numbers, types
// into the window's edits and then prints. What it checks is read back from the placements that
// RDprint1 or RDprint2 of the same window holds, or from the lots the print stamped. Edits come
// after prepara and before imprime, because the layout reads them while it prints.
class CertificadosTest : public ::testing::Test {
  protected:
    // Inserts one order through the kit. Where a test has two orders, primeiraDescricao continues
    // the numbering of the first, so after 10 items the second starts at 11 and a row of one order
    // cannot pass for a row of the other.
    void pedido(int numero, int itens, bool comestivel, const QString& observacao,
                int primeiraDescricao = 1) {
        PedidoTeste p;
        p.numero = numero;
        p.itens = itens;
        p.comestivel = comestivel;
        p.observacao = observacao;
        p.primeiroNumeroDescricao = primeiraDescricao;
        inserePedido(bancada.db, p);
    }
    // What every rich case types: series, temperature, copies, seal time.
    void edicoesComuns() {
        janela.edSerie.SetText("1");
        janela.edGrau1.SetText("4");
        janela.edVias.SetText("3");
        // Time is a fraction of a day: 14:30 is 870 minutes of 1440, about 0.604.
        janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    }
    // Clears the parameter for company 1 only. The tests that use it call it before prepara, and
    // those that don't keep the value the kit's database comes with.
    void semDadosDoCertificado() {
        bancada.db.executa(
            "UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0 WHERE CODIGO_EMPRESA = 1");
    }
    QString dump(const TRDprint& rd) { return dumpPlacements(rd.placements()); }

    // Declared ahead of the bench, so the clock already stands at 5 July 2025, 10:00 when the
    // bench is built and is released only after the bench is gone. Text derived from today's date
    // therefore stays equal to the golden on whatever day the test runs.
    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaImpressao bancada;
    // A reference into bancada, which must stay declared above it.
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

// The 44 characters repeat to 176 and are cut to 129, more than one line of 120, so the
// observation needs a second line even before the memo joins it.
const QString kObs201 = QString("PEDIDO 201 PRODUTO INSPECIONADO E LIBERADO; ").repeated(4).left(129);
const QString kObs202 = QString("PEDIDO 202 MANTER CONGELADO A -18 GRAUS; ").repeated(4).left(139);

TEST_F(CertificadosTest, QuenratLumbrecRichCaseMatchesTheForm) {
    pedido(201, 12, true, kObs201);
    PedidoTeste b;
    b.numero = 202;
    b.itens = 6;
    // The first order uses descriptions 1 to 12, so this one goes on from 13.
    b.primeiroNumeroDescricao = 13;
    b.observacao = kObs202;
    b.pontoEmbarque = "SEARA - SC";
    b.marca = "FM2";
    b.placa = "DEF4G56";
    inserePedido(bancada.db, b);
    bancada.prepara({201, 202});
    edicoesComuns();
    // Blanks at both ends and a line break inside, so the golden also fixes what becomes of them
    // in the printed observation.
    janela.Memo1.SetText("  LINHA UM\r\nLINHA DOIS  ");
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO COM NOME MUITO LONGO LTDA");
    // An edit holding only blanks is a case apart from an empty one and from a typed name; the
    // golden settles which sender it gives.
    janela.edit_remetente.SetText("   ");
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    bancada.imprime(ImprimeCertificadoSanitarioQuenratLumbrec);
    EXPECT_TRUE(confereGolden("quenratlumbrec_rico.txt", dump(janela.RDprint1)));
    EXPECT_TRUE(janela.Diversos);
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    EXPECT_EQ(bancada.lote(3011), "/");  // the demo orders are not printed
    // One lot for each printed row: 12 of order 201 and 6 of order 202.
    EXPECT_EQ(bancada.lotesCarimbados(), 18);
}

TEST_F(CertificadosTest, HollamRichCaseMatchesTheForm) {
    pedido(301, 10, false, QString("PEDIDO 301 SEBO PARA USO INDUSTRIAL; ").repeated(4).left(108));
    pedido(302, 6, false, QString("PEDIDO 302 TRANSPORTE EM TAMBORES FECHADOS; ").repeated(4).left(150), 11);
    semDadosDoCertificado();
    bancada.prepara({301, 302});
    janela.edSerie.SetText("1");
    // Zero copies, where the common edits type 3, so this case cannot use edicoesComuns.
    janela.edVias.SetText("0");
    janela.Memo1.SetText("OBSERVACAO DO CORPO  ");  // its blanks stay before the joining one
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioHollam);
    EXPECT_TRUE(confereGolden("hollam_rico.txt", dump(janela.RDprint1)));
}

TEST_F(CertificadosTest, FenwicRichCaseMatchesTheFormAndKeepsItsPageSettings) {
    pedido(401, 9, true, QString("PEDIDO 401 CARNE RESFRIADA; ").repeated(8).left(200));
    pedido(402, 9, true, QString("PEDIDO 402 CARNE CONGELADA; ").repeated(6).left(130), 10);
    semDadosDoCertificado();
    bancada.prepara({401, 402});
    edicoesComuns();
    janela.EdtSIF.SetText("4321");
    janela.edit_remetente.SetText("REMETENTE INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioFenwic);
    EXPECT_TRUE(confereGolden("fenwic_rico.txt", dump(janela.RDprint1)));
    // Read after the print, so these are the values the layout leaves on the component, not the
    // ones it started from.
    EXPECT_EQ(janela.RDprint1.TamanhoQteLinhas, 57);
    EXPECT_EQ(janela.RDprint1.TamanhoQteColunas, 155);
    EXPECT_EQ(janela.RDprint1.FonteTamanhoPadrao, TamanhoFonte::S20cpp);
    EXPECT_EQ(janela.RDprint1.TamanhoQteLPP, LinhasPorPolegada::Oito);
}

// The other form of each of the three: its lower block in every version the print reaches.
TEST_F(CertificadosTest, QuenratLumbrecNonEdibleFormMatchesTheForm) {
    pedido(231, 16, false, QString("PEDIDO 231 SEBO PARA USO INDUSTRIAL; ").repeated(5).left(150));
    pedido(232, 14, false, QString("PEDIDO 232 FARINHA DE CARNE E OSSOS; ").repeated(4).left(130), 17);
    bancada.prepara({231, 232});
    edicoesComuns();
    // Has to follow edicoesComuns, which has just set 14:30. With zero here, this golden covers
    // the form without a seal time.
    janela.AdrockDateTimeEdit3.Time = 0;
    bancada.imprime(ImprimeCertificadoSanitarioQuenratLumbrec);
    EXPECT_TRUE(confereGolden("quenratlumbrec_naocomestivel.txt", dump(janela.RDprint1)));
}

TEST_F(CertificadosTest, HollamEdibleFormMatchesTheForm) {
    pedido(311, 12, true, QString("PEDIDO 311 CARNE BOVINA RESFRIADA; ").repeated(4).left(108));
    pedido(312, 6, true, QString("PEDIDO 312 MIUDOS CONGELADOS; ").repeated(4).left(100), 13);
    // Unlike the rich case, this one leaves IMPRIME_DADOS_CERTIFICADO as the kit has it, so the
    // two Hollam goldens differ in that parameter as well as in the product type.
    bancada.prepara({311, 312});
    edicoesComuns();
    janela.Memo1.SetText("OBSERVACAO DO CORPO  ");
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioHollam);
    EXPECT_TRUE(confereGolden("hollam_comestivel.txt", dump(janela.RDprint1)));
}

TEST_F(CertificadosTest, FenwicNonEdibleFormMatchesTheForm) {
    pedido(411, 8, false, QString("PEDIDO 411 SEBO INDUSTRIAL; ").repeated(8).left(200));
    pedido(412, 4, false, QString("PEDIDO 412 FARINHA DE OSSOS; ").repeated(6).left(150), 9);
    bancada.prepara({411, 412});
    edicoesComuns();
    janela.EdtSIF.SetText("4321");  // never this form's origin
    janela.edit_remetente.SetText("REMETENTE INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioFenwic);
    EXPECT_TRUE(confereGolden("fenwic_naocomestivel.txt", dump(janela.RDprint1)));
}

TEST_F(CertificadosTest, MirrascoRichCaseMatchesTheForm) {
    pedido(501, 8, true, {});
    pedido(502, 5, true, {}, 9);
    bancada.prepara({501, 502});
    edicoesComuns();
    janela.Memo1.SetText(QString("OBSERVACAO DO CORPO DO CERTIFICADO; ").repeated(4).left(130));
    bancada.imprime(ImprimeCertificadoSanitarioMirrasco);
    EXPECT_TRUE(confereGolden("mirrasco_rico.txt", dump(janela.RDprint2)));
    // This form prints on RDprint2; the check catches text that lands on the other component,
    // which the golden of RDprint2 would not show.
    EXPECT_TRUE(janela.RDprint1.placements().isEmpty());
}

TEST_F(CertificadosTest, MirrascoNorteRichCaseMatchesTheForm) {
    pedido(601, 14, true, {});
    pedido(602, 3, true, {}, 15);
    bancada.prepara({601, 602});
    edicoesComuns();
    // A short memo with no order observation beside it, so the observation text can come only from
    // here.
    janela.Memo1.SetText("OBS CORPO!");
    bancada.imprime(ImprimeCertificadoSanitarioMirrascoNorte);
    EXPECT_TRUE(confereGolden("mirrasconorte_rico.txt", dump(janela.RDprint2)));
    EXPECT_EQ(janela.Q_Relatorio.SQL().Lines(), sqlRelatorioMirrascoNorte());  // it stays after the print
}

TEST_F(CertificadosTest, TolvaneRichCaseMatchesTheForm) {
    // Only the first order has an observation, so the golden shows how the form treats an invoice
    // with one and an invoice without.
    pedido(701, 11, true, "MANTER1");
    pedido(702, 2, true, {}, 12);
    bancada.prepara({701, 702});
    edicoesComuns();
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioTolvane);
    EXPECT_TRUE(confereGolden("tolvane_rico.txt", dump(janela.RDprint2)));
}

// A form reads only the report columns it prints: a host whose report query lacks one that the
// form never prints (Fenwic's fixed sender, the shipper the Doravin forms and Kestulo never print)
// prints it all the same.
TEST_F(CertificadosTest, AReportWithoutAColumnTheFormNeverReadsStillPrints) {
    const struct {
        const char* nome;
        ProcedimentoCertificado procedimento;
        const char* coluna;
        // Pointer to member that selects the component the form prints on, since Doravin_Kelvo
        // uses RDprint2 and the others here RDprint1.
        TRDprint hostwin::TF_CertificadoInspecao::*componente;
    } casos[] = {
        {"Fenwic", ImprimeCertificadoSanitarioFenwic, "PED.REMETENTE",
         &hostwin::TF_CertificadoInspecao::RDprint1},
        {"Doravin", ImprimeCertificadoSanitarioDoravin, "PED.EMBARCADOR",
         &hostwin::TF_CertificadoInspecao::RDprint1},
        {"Doravin_Kelvo", ImprimeCertificadoSanitarioDoravinKelvo, "PED.EMBARCADOR",
         &hostwin::TF_CertificadoInspecao::RDprint2},
        {"Kestulo", ImprimeCertificadoSanitarioKestulo, "PED.EMBARCADOR",
         &hostwin::TF_CertificadoInspecao::RDprint1},
    };
    // The database lives through the whole loop, so each case takes two fresh order numbers: 931
    // and 932, then 933 and 934, and so on.
    int numero = 930;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        pedido(++numero, 2, true, {});
        pedido(++numero, 1, true, {}, 3);
        bancada.prepara({numero - 1, numero});
        bancada.relatorioSemColuna(QString::fromUtf8(c.coluna));
        // Proves that the column is really gone, without which the case would pass for nothing.
        // mid(4) drops the "PED." prefix, so "PED.REMETENTE" is looked up as "REMETENTE".
        ASSERT_EQ(janela.Q_Relatorio.FindField(QString::fromUtf8(c.coluna).mid(4)), nullptr);
        EXPECT_NO_THROW(bancada.imprime(c.procedimento));
        // Not throwing is too little on its own: the form must also have placed something.
        EXPECT_FALSE((janela.*c.componente).placements().isEmpty());
    }
}

// The Quenrat family's item area: observation pieces and lines of 120 "x" at the layout's column.
AreaItens areaReservada(int primeiraLinha, int linhasPorPagina, int coluna = 8) {
    return {primeiraLinha, linhasPorPagina, coluna, {{QString(120, u'x'), u'X'}}};
}

// Gives the texts in the order they were placed and drops their columns, so a caller compares both
// content and sequence.
QStringList textosNaLinha(const TRDprint& rd, int pagina, int linha) {
    QStringList textos;
    for (const auto& pl : rd.placementsDaPagina(pagina))
        if (pl.linha == linha) textos << pl.texto;
    return textos;
}

// The first row has no observation and the last row has one: no line of the pages was kept for it,
// so it goes on to a page of its own after the last one, which keeps its lines by its length.
TEST_F(CertificadosTest, AnObservationOnlyOnTheLastRowEndsOnAContinuationPage) {
    const struct {
        ProcedimentoCertificado procedimento;
        bool comestivel;
        AreaItens area;
        const char* esperado;
    } casos[] = {
        {ImprimeCertificadoSanitarioQuenratLumbrec, true, areaReservada(20, 16),
         "p1: I20-24 X25-35 R | p2: X20-33 O34-35 R"},
        {ImprimeCertificadoSanitarioHollam, false, areaReservada(18, 14, 12),
         "p1: I18-22 X23-31 R | p2: X18-29 O30-31 R"},
        {ImprimeCertificadoSanitarioFenwic, false, areaReservada(24, 11),
         "p1: I24-28 X29-34 R | p2: X24-32 O33-34 R"},
    };
    int numero = 900;
    for (const auto& caso : casos) {
        pedido(++numero, 3, caso.comestivel, {});
        pedido(++numero, 2, caso.comestivel, QString(150, u'o'), 4);
        bancada.prepara({numero - 1, numero});
        bancada.imprime(caso.procedimento);
        EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, caso.area), caso.esperado);
    }
}

// The result pairs the lines kept for the observation with the last line left to items. Each
// started 120 characters keep one line, up to 8. With F 20 and N 16 the area ends at 35, so 121
// characters keep 2 lines and items stop at 33. Beyond 960 characters nothing is kept and the
// second value is F itself.
TEST(CertificadosReserva, ObservationLinesByLengthOnEachForm) {
    const struct {
        int F, N, comprimento;
        ReservaObservacao esperado;
    } casos[] = {
        {20, 16, 0, {0, 35}},   {20, 16, 1, {1, 34}},   {20, 16, 120, {1, 34}}, {20, 16, 121, {2, 33}},
        {20, 16, 960, {8, 27}}, {20, 16, 961, {0, 20}}, {18, 14, 0, {0, 31}},   {18, 14, 240, {2, 29}},
        {18, 16, 841, {8, 25}}, {24, 11, 0, {0, 34}},   {24, 11, 200, {2, 32}}, {24, 11, 961, {0, 24}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(reservaObservacao(c.comprimento, c.F, c.N), c.esperado)
            << c.F << "/" << c.N << " " << c.comprimento;
}

// Without an issue date typed, Hollam and Fenwic date their certificate by the first row's invoice.
TEST_F(CertificadosTest, WithoutAnIssueDateTheInvoicesDatePrints) {
    pedido(951, 2, false, {});
    bancada.db.executa(
        "UPDATE ZELDU_MAT.NOTA_SAIDA SET DATA_EMISSAO = TO_DATE('14/03/2025', 'DD/MM/YYYY') "
        "WHERE SEQUENCIAL_PEDIDO = 951");
    bancada.prepara({951});
    bancada.imprime(ImprimeCertificadoSanitarioFenwic);
    // mid(1) skips the first text of the line, which is not part of the date; day, month name and
    // year follow as separate texts.
    EXPECT_EQ(textosNaLinha(janela.RDprint1, 1, 53).mid(1), QStringList({"14", "Março", "2025"}));
    bancada.prepara({951});
    bancada.imprime(ImprimeCertificadoSanitarioHollam);  // company 1 prints the certificate's data
    EXPECT_EQ(textosNaLinha(janela.RDprint1, 1, 49).mid(1), QStringList({"14", "Março", "2025"}));
}

// Hollam's non-edible form names the shipper of two companies itself, unless the transfer split
// gives one.
TEST_F(CertificadosTest, HollamFixedShipperOfCompaniesTwoAndSix) {
    pedido(961, 1, false, {});
    bancada.db.executa(
        "INSERT INTO ZELDU_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE) "
        "VALUES (6, 'EMPRESA SEIS', 1234, 'CHAPECO')");
    // Company 1 is the control: it has no fixed name, so the typed shipper prints. The third case
    // has company 2 with the split ticked, where the transfer's shipper wins over the fixed name.
    const struct {
        int empresa;
        bool desdobramento;
        const char* embarcador;
    } casos[] = {{2, false, "FRIGORIFICO QUIRAVEL S/A"},
                 {6, false, "IND. COM. ALIM. DUNSEPA LTDA"},
                 {2, true, "EMBARCADOR TRANSFERENCIA"},
                 {1, false, "EMBARCADOR INFORMADO"}};
    for (const auto& c : casos) {
        // One order serves all four cases; it moves to the case's company before prepara runs.
        bancada.db.executa(
            QStringLiteral("UPDATE ZELDU_VEN.PEDIDO SET CODIGO_EMPRESA = %1 WHERE SEQUENCIAL_PEDIDO = 961")
                .arg(c.empresa));
        bancada.prepara({961});
        janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
        janela.CheckBox2.Checked = c.desdobramento;
        janela.edtEmbarcador.SetText("EMBARCADOR TRANSFERENCIA");
        bancada.imprime(ImprimeCertificadoSanitarioHollam);
        EXPECT_TRUE(textosNaLinha(janela.RDprint1, 1, 40).contains(QString::fromUtf8(c.embarcador)))
            << c.empresa << " " << textosNaLinha(janela.RDprint1, 1, 40).join(" | ").toStdString();
    }
}

// An invoice's observation longer than the item area holds is cut at its last line, which shows
// the cut, instead of running into the lower block's lines; when the invoice's items leave no room
// for its star line and one line of text, it goes on to a new page of the same certificate.
TEST_F(CertificadosTest, TolvaneCutsAnObservationLongerThanTheItemArea) {
    const struct {
        int itens;
        int pagina;  // of the observation
        int linhaEstrelas;
    } casos[] = {{1, 1, 12}, {10, 1, 21}, {11, 2, 11}, {12, 2, 11}};
    int numero = 970;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        pedido(++numero, c.itens, true, QString(1400, u'o'));
        bancada.prepara({numero});
        bancada.imprime(ImprimeCertificadoSanitarioTolvane);
        ASSERT_EQ(janela.RDprint2.quantidadePaginas(), c.pagina);
        const int p = c.pagina;
        EXPECT_EQ(textosNaLinha(janela.RDprint2, p, c.linhaEstrelas), QStringList{QString(126, u'*')});
        const QString obs = "Obs:" + QString(1400, u'o');
        // With the stars on 21 the first text line is also the last one, so a single line carries
        // both the prefix and the dots. Otherwise the two are checked apart. 123 characters and
        // the three dots make the full width of 126.
        if (c.linhaEstrelas + 1 < 22) {
            EXPECT_EQ(textosNaLinha(janela.RDprint2, p, c.linhaEstrelas + 1), QStringList{obs.left(126)});
            EXPECT_EQ(textosNaLinha(janela.RDprint2, p, 22), QStringList{QString(123, u'o') + "..."});
        } else {
            EXPECT_EQ(textosNaLinha(janela.RDprint2, p, 22), QStringList{obs.left(123) + "..."});
        }
        EXPECT_TRUE(textosNaLinha(janela.RDprint2, p, 23).isEmpty());
        if (p == 2) {
            EXPECT_EQ(testsupport::textosEm(janela.RDprint2, c.itens == 12 ? 23 : 22, 124),
                      QStringList{"CONTINUA..."});
        }
    }
}

}  // namespace
