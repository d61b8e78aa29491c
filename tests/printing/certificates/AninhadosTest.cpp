// The certificates whose lower block works on the print's page state (Glumark, Wennoc, Peldoro,
// Corvisa): each rich case against its golden (written by
// tests/fixtures/printing/gera_aninhados.py from the forms' tables), and the differences between
// them that a single text or a page shows best.
#include <gtest/gtest.h>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/certificates/ImpressaoCertificados.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;

namespace {

class AninhadosTest : public ::testing::Test {
  protected:
    void pedido(int numero, int itens, bool comestivel = true, const QString& observacao = {},
                int primeiraDescricao = 1) {
        PedidoTeste p;
        p.numero = numero;
        p.itens = itens;
        p.comestivel = comestivel;
        p.observacao = observacao;
        p.primeiroNumeroDescricao = primeiraDescricao;
        inserePedido(bancada.db, p);
    }
    void edicoesComuns() {
        janela.edSerie.SetText("1");
        janela.edGrau1.SetText("4");
        janela.edVias.SetText("3");
        janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    }
    void metodoFaturamento(const QString& metodo) {
        bancada.db.executa(
            QStringLiteral("UPDATE ZELDU.CONFIG_ZELDU SET CALCULO_FATURAMENTO = '%1'").arg(metodo));
    }
    QString textoEm(int pagina, int linha, int coluna) const {
        for (const auto& pl : janela.RDprint1.placementsDaPagina(pagina))
            if (pl.linha == linha && pl.coluna == coluna) return pl.texto;
        return QStringLiteral("<nada>");
    }
    void semErros() const {
        EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    }

    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaImpressao bancada;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

TEST_F(AninhadosTest, GlumarkRichCaseMatchesTheForm) {
    pedido(211, 8, true, QString("PEDIDO 211 CARNE BOVINA CONGELADA; ").repeated(4).left(115));
    pedido(212, 5, true, "NAO IMPRESSA: SO A DO PEDIDO CORRENTE", 9);
    bancada.prepara({211, 212});
    edicoesComuns();
    janela.edObsGeral.SetText("OBS GERAL");
    janela.Memo1.SetText("  LINHA UM\r\nLINHA DOIS  ");
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO");
    janela.edit_remetente.SetText("   ");
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioGlumark);
    EXPECT_TRUE(confereGolden("glumark_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
    EXPECT_TRUE(janela.RDprint2.placements().isEmpty());
    // What the print leaves in the window: the header consignee, the first row's destination and
    // the last page's totals.
    EXPECT_EQ(janela.ConsignatarioImpresso, "CONSIGNATARIO INFORMADO");
    EXPECT_EQ(janela.DestinoImpresso, "DIVERSOS");
    EXPECT_DOUBLE_EQ(janela.QuantidadeAcumulada, 36.0);
    EXPECT_DOUBLE_EQ(janela.PesoAcumulado, 3601.5);
    EXPECT_EQ(bancada.lotesCarimbados(), 13);
}

TEST_F(AninhadosTest, WennocRichCaseCutsTheConsigneeTo34Characters) {
    pedido(221, 12);
    bancada.prepara({221});
    edicoesComuns();
    janela.Memo1.SetText("OBS CORPO");
    janela.edit_consignatario.SetText("CONSIGNATARIO COM UM NOME DE QUARENTA CH");
    bancada.imprime(ImprimeCertificadoSanitarioWennoc);
    EXPECT_TRUE(confereGolden("wennoc_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
    EXPECT_EQ(janela.ConsignatarioImpresso, "CONSIGNATARIO COM UM NOME DE QUARE");
}

TEST_F(AninhadosTest, PeldoroEdibleRichCasePrintsItsCopiesEvenWhenZero) {
    pedido(231, 11, true, "PEDIDO");
    bancada.prepara({231});
    edicoesComuns();
    janela.edVias.SetText("0");
    janela.edObsGeral.SetText(" GERAL ");
    janela.Memo1.SetText("MEMO\r\n");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));  // Peldoro dates by today
    bancada.imprime(ImprimeCertificadoSanitarioPeldoro);
    EXPECT_TRUE(confereGolden("peldoro_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
}

// The other form starts its items on line 12, twelve a page, but its lower block still on line 25,
// without shipping point, brand, origin, transport, copies and city, and its date elsewhere.
TEST_F(AninhadosTest, PeldoroOtherFormKeepsItsBlockOnLine25WithoutTheShipmentRows) {
    pedido(232, 12, false);
    bancada.prepara({232});
    edicoesComuns();
    bancada.imprime(ImprimeCertificadoSanitarioPeldoro);
    semErros();
    ASSERT_EQ(janela.RDprint1.quantidadePaginas(), 1);
    EXPECT_EQ(textoEm(1, 12, 4), "PRODUTO 01");
    EXPECT_EQ(textoEm(1, 23, 4), "PRODUTO 12");
    EXPECT_EQ(textoEm(1, 25, 22), "55232");
    EXPECT_EQ(textoEm(1, 25, 76), "      7.806,000");
    EXPECT_EQ(textoEm(1, 25, 96), "   78,000");
    EXPECT_EQ(textoEm(1, 31, 33), "14:30:00");
    EXPECT_EQ(textoEm(1, 28, 89), "CLIENTE 232");
    // Lines 27 to 30 hold only the right-hand column (sender, consignee, shipper, destination);
    // line 33 (copies) is empty; line 35 holds the date alone.
    QStringList colunaEsquerda, linha35;
    for (const auto& pl : janela.RDprint1.placementsDaPagina(1)) {
        if (pl.linha >= 27 && pl.linha <= 30 && pl.coluna != 89) colunaEsquerda << pl.texto;
        if (pl.linha == 33) colunaEsquerda << pl.texto;
        if (pl.linha == 35) linha35 << QStringLiteral("%1:%2").arg(pl.coluna).arg(pl.texto);
    }
    EXPECT_TRUE(colunaEsquerda.isEmpty()) << colunaEsquerda.join(" | ").toStdString();
    EXPECT_EQ(linha35, QStringList({"75:05", "103:Julho", "121:25"}));
}

TEST_F(AninhadosTest, CorvisaRichCasePrintsEachRowsExpiryLine) {
    pedido(241, 12);
    bancada.prepara({241});
    bancada.relatorioComValidade();
    edicoesComuns();
    janela.Memo1.SetText("OBS CORVISA");
    janela.edObsGeral.SetText("NAO IMPRESSA");
    bancada.imprime(ImprimeCertificadoSanitarioCorvisa);
    EXPECT_TRUE(confereGolden("corvisa_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    semErros();
}

// A row of two lines that starts on the last item line puts its expiry line below the item area;
// the next row opens a new page, and "CONTINUA..." stands on that expiry line.
TEST_F(AninhadosTest, CorvisaRowStartingOnTheLastItemLineTakesTheLineBelowIt) {
    pedido(242, 13);
    bancada.prepara({242});
    bancada.relatorioComValidade(24201);  // the first row has no expiry text: one line
    bancada.imprime(ImprimeCertificadoSanitarioCorvisa);
    semErros();
    ASSERT_EQ(janela.RDprint1.quantidadePaginas(), 2);
    EXPECT_EQ(textoEm(1, 36, 7), "PRODUTO 12");
    EXPECT_TRUE(textoEm(1, 37, 7).startsWith("VALIDADE PRODUTO 12*")) << textoEm(1, 37, 7).toStdString();
    EXPECT_EQ(textoEm(1, 37, 135), "CONTINUA...");
    EXPECT_EQ(textoEm(2, 15, 7), "PRODUTO 13");
    // Without CheckBox1 the same rows take one line each.
    bancada.prepara({242});
    bancada.relatorioComValidade(24201);
    janela.CheckBox1.Checked = false;
    bancada.imprime(ImprimeCertificadoSanitarioCorvisa);
    EXPECT_EQ(janela.RDprint1.quantidadePaginas(), 1);
    EXPECT_EQ(textoEm(1, 27, 7), "PRODUTO 13");
}

TEST_F(AninhadosTest, CorvisaOriginByTheBillingMethodAndTheTransferSplit) {
    pedido(243, 23);
    const struct {
        const char* metodo;
        bool desdobramento;
        const char* esperado;
    } casos[] = {
        {"METODO_A", false, "FM - S.I.F 1234"},
        {"METODO_C", false, "<nada>"},
        {"METODO_C", true, "ORIGEM DO DESDOBRAMENTO"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.metodo);
        metodoFaturamento(caso.metodo);
        bancada.prepara({243});
        janela.CheckBox2.Checked = caso.desdobramento;
        janela.edtEstabelecimentoOrigem.SetText("ORIGEM DO DESDOBRAMENTO");
        bancada.imprime(ImprimeCertificadoSanitarioCorvisa);
        ASSERT_EQ(janela.RDprint1.quantidadePaginas(), 2);
        for (int pagina = 1; pagina <= 2; ++pagina) EXPECT_EQ(textoEm(pagina, 43, 35), caso.esperado);
    }
}

// An empty report query stamps nothing and prints no item, yet the observation, the fill from the
// first item line and one lower block with empty texts and zero totals.
TEST_F(AninhadosTest, CorvisaWithAnEmptyReportQueryPrintsOneEmptyForm) {
    bancada.prepara({104});  // no invoice
    janela.Memo1.SetText("SEM ITENS");
    bancada.imprime(ImprimeCertificadoSanitarioCorvisa);
    semErros();
    EXPECT_EQ(bancada.lotesCarimbados(), 0);
    ASSERT_EQ(janela.RDprint1.quantidadePaginas(), 1);
    EXPECT_EQ(textoEm(1, 15, 7), "OBS: SEM ITENS" + QString(136, u'*'));
    EXPECT_EQ(textoEm(1, 36, 7), QString(150, u'*'));
    EXPECT_EQ(textoEm(1, 38, 93), "          0,000");
    EXPECT_EQ(textoEm(1, 38, 20), "");
    EXPECT_EQ(textoEm(1, 51, 152), "2025");
}

// An observation of exactly W characters with its prefix is one line without a star; one more
// character gives a second line of that character and W - 1 stars.
TEST_F(AninhadosTest, ObservationPiecesOfExactlyTheWidth) {
    const struct {
        testsupport::ProcedimentoCertificado procedimento;
        int largura;
        int primeiraLinha;
        int coluna;
    } casos[] = {
        {ImprimeCertificadoSanitarioGlumark, 132, 14, 5},
        {ImprimeCertificadoSanitarioWennoc, 130, 12, 7},
        {ImprimeCertificadoSanitarioCorvisa, 150, 15, 7},
    };
    pedido(244, 1);
    for (const auto& caso : casos) {
        for (int extra : {0, 1}) {
            bancada.prepara({244});
            const QString texto(caso.largura - 5 + extra, u'm');
            janela.Memo1.SetText(texto);
            bancada.imprime(caso.procedimento);
            const int linha = caso.primeiraLinha + 1;
            EXPECT_EQ(textoEm(1, linha, caso.coluna), ("OBS: " + texto).left(caso.largura)) << caso.largura;
            const QString segunda =
                extra ? "m" + QString(caso.largura - 1, u'*') : QString(caso.largura, u'*');
            EXPECT_EQ(textoEm(1, linha + 1, caso.coluna), segunda) << caso.largura << " +" << extra;
        }
    }
}

}  // namespace
