// The transit guides whose lower block works on the print's page state (Peldoro, Corvisa,
// SentrimVintarro): each rich case against its golden (tests/fixtures/printing/gera_aninhados.py,
// written from the forms' tables), and what their lower blocks do under the billing method.
#include <gtest/gtest.h>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/guides/ImpressaoGuias.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;

namespace {

class GuiasAninhadasTest : public ::testing::Test {
  protected:
    void pedido(int numero, int itens, const QString& observacao = {}) {
        PedidoTeste p;
        p.numero = numero;
        p.itens = itens;
        p.observacao = observacao;
        inserePedido(bancada.db, p);
    }
    void edicoesComuns() {
        janela.edSerie.SetText("1");
        janela.edGrau1.SetText("4");
        janela.edVias.SetText("3");
        janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
        janela.AdrockRadioGroup1.ItemIndex = 0;
    }
    void metodoC() { bancada.db.executa("UPDATE ZELDU.CONFIG_ZELDU SET CALCULO_FATURAMENTO = 'METODO_C'"); }
    QString textoEm(int pagina, int linha, int coluna) const {
        for (const auto& pl : janela.RDprint1.placementsDaPagina(pagina))
            if (pl.linha == linha && pl.coluna == coluna) return pl.texto;
        return QStringLiteral("<nada>");
    }
    QStringList linha(int pagina, int numero) const {
        QStringList textos;
        for (const auto& pl : janela.RDprint1.placementsDaPagina(pagina))
            if (pl.linha == numero) textos << QStringLiteral("%1:%2").arg(pl.coluna).arg(pl.texto);
        return textos;
    }
    void semErros() const {
        EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    }

    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaImpressao bancada;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

TEST_F(GuiasAninhadasTest, PeldoroRichCaseMatchesTheForm) {
    pedido(251, 11, "PEDIDO");
    bancada.prepara({251});
    edicoesComuns();
    janela.edObsGeral.SetText("GERAL");
    janela.Memo1.SetText("  MEMO ");
    bancada.imprime(ImprimeGuiaTransitoPeldoro);
    EXPECT_TRUE(confereGolden("guia_peldoro_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
    EXPECT_EQ(bancada.lote(25101 * 10), "G/4711");
}

TEST_F(GuiasAninhadasTest, CorvisaRichCaseMatchesTheForm) {
    pedido(261, 22);
    bancada.prepara({261});
    edicoesComuns();
    janela.Memo1.SetText("OBS GUIA");
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeGuiaTransitoCorvisa);
    EXPECT_TRUE(confereGolden("guia_corvisa_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
}

// With CheckBox1 ticked each row's production and expiry text takes the line under it.
TEST_F(GuiasAninhadasTest, CorvisaPrintsEachRowsExpiryLine) {
    pedido(281, 12);
    bancada.prepara({281});
    bancada.relatorioComValidade();
    edicoesComuns();
    janela.Memo1.SetText("OBS VALIDADE");
    bancada.imprime(ImprimeGuiaTransitoCorvisa);
    EXPECT_TRUE(confereGolden("guia_corvisa_validade.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
}

TEST_F(GuiasAninhadasTest, SentrimVintarroRichCaseMatchesTheForm) {
    pedido(271, 13);
    bancada.prepara({271});
    edicoesComuns();
    janela.Memo1.SetText("PRIMEIRA LINHA\r\nSEGUNDA LINHA");
    bancada.imprime(ImprimeGuiaTransitoSentrimVintarro);
    EXPECT_TRUE(confereGolden("guia_sentrimvintarro_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
}

// Under "METODO_C": the window's running totals, the origin, the registration numbers after a
// comma from column 47 on, the copies at 55, the row's certificate observation on lines 32 and 33
// and the date line on line 34 with a two-digit year.
TEST_F(GuiasAninhadasTest, SentrimVintarroUnderMetodoC) {
    pedido(272, 2, QString(82, u'a') + "  " + QString(90, u'b'));
    for (int sif : {4001, 4002})
        bancada.db.executa(
            QStringLiteral("INSERT INTO ZELDU_PCP.LOTE_ENTRADA VALUES (%1, 27201 * 10, '%1', NULL, NULL)")
                .arg(sif));
    metodoC();
    bancada.prepara({272});
    edicoesComuns();
    bancada.imprime(ImprimeGuiaTransitoSentrimVintarro);
    semErros();
    EXPECT_EQ(textoEm(1, 24, 91), "     3,00");
    EXPECT_EQ(textoEm(1, 28, 22), "FM - S.I.F 1234");
    EXPECT_EQ(linha(1, 28), QStringList({"22:FM - S.I.F 1234", "47:,1234", "52:,4001", "57:,4002",
                                         "84:FRIGORIFICO MODELO"}));
    EXPECT_EQ(textoEm(1, 31, 55), "03");
    EXPECT_EQ(textoEm(1, 32, 10), QString(82, u'a'));
    EXPECT_EQ(textoEm(1, 33, 10), QString(80, u'b'));
    EXPECT_EQ(linha(1, 34),
              QStringList({"20:" + QString(17, u' ') + "CHAPECO", "70:05", "90:Julho", "115:25"}));
    EXPECT_TRUE(linha(1, 35).isEmpty());
}

// Outside "METODO_C" the numbers follow "S.I.F." each after a blank, from column 33 on. The form
// places the label with the numbers, only when Q_SIF has rows: without a lot of a printed order's
// plant, line 28 holds neither.
TEST_F(GuiasAninhadasTest, SentrimVintarroListsTheRegistrationNumbers) {
    pedido(273, 2);
    for (int sif : {4001, 4002})
        bancada.db.executa(
            QStringLiteral("INSERT INTO ZELDU_PCP.LOTE_ENTRADA VALUES (%1, 27301 * 10, '%1', NULL, NULL)")
                .arg(sif));
    pedido(276, 1);
    bancada.db.executa("DELETE FROM ZELDU_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 27601 * 10");
    const struct {
        int pedido;
        QStringList linha28;
    } casos[] = {
        {273, {"28:S.I.F.", "33: 1234", "38: 4001", "43: 4002", "84:FRIGORIFICO MODELO"}},
        {276, {"84:FRIGORIFICO MODELO"}},
    };
    for (const auto& c : casos) {
        bancada.prepara({c.pedido});
        bancada.imprime(ImprimeGuiaTransitoSentrimVintarro);
        EXPECT_EQ(linha(1, 28), c.linha28) << c.pedido;
    }
}

// The header takes an override only when it is not blank; the lower block prints it whenever it
// is not empty.
TEST_F(GuiasAninhadasTest, ABlankConsigneeOverridePrintsAsTyped) {
    pedido(274, 1);
    bancada.prepara({274});
    janela.edit_consignatario.SetText("   ");
    bancada.imprime(ImprimeGuiaTransitoSentrimVintarro);
    EXPECT_EQ(textoEm(1, 27, 85), "   ");
    EXPECT_EQ(janela.ConsignatarioImpresso, "CLIENTE 274");
}

TEST_F(GuiasAninhadasTest, CorvisaPrintsTheOriginOnlyUnderMetodoC) {
    pedido(275, 1);
    bancada.prepara({275});
    bancada.imprime(ImprimeGuiaTransitoCorvisa);
    EXPECT_EQ(textoEm(1, 43, 35), "<nada>");
    metodoC();
    bancada.prepara({275});
    bancada.imprime(ImprimeGuiaTransitoCorvisa);
    EXPECT_EQ(textoEm(1, 43, 35), "FM - S.I.F 1234");
}

}  // namespace
