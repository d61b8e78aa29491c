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

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;

namespace {

class CertificadosTest : public ::testing::Test {
  protected:
    void pedido(int numero, int itens, bool comestivel, const QString& observacao, int primeiraDescricao = 1) {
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
        janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    }
    void semDadosDoCertificado() {
        bancada.db.executa("UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0 WHERE CODIGO_EMPRESA = 1");
    }
    QString dump(const TRDprint& rd) { return dumpPlacements(rd.placements()); }

    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaImpressao bancada;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

const QString kObs201 = QString("PEDIDO 201 PRODUTO INSPECIONADO E LIBERADO; ").repeated(4).left(129);
const QString kObs202 = QString("PEDIDO 202 MANTER CONGELADO A -18 GRAUS; ").repeated(4).left(139);

}  // namespace

TEST_F(CertificadosTest, QuenratLumbrecRichCaseMatchesTheForm) {
    pedido(201, 12, true, kObs201);
    PedidoTeste b;
    b.numero = 202;
    b.itens = 6;
    b.primeiroNumeroDescricao = 13;
    b.observacao = kObs202;
    b.pontoEmbarque = "SEARA - SC";
    b.marca = "FM2";
    b.placa = "DEF4G56";
    inserePedido(bancada.db, b);
    bancada.prepara({201, 202});
    edicoesComuns();
    janela.Memo1.SetText("  LINHA UM\r\nLINHA DOIS  ");
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO COM NOME MUITO LONGO LTDA");
    janela.edit_remetente.SetText("   ");
    janela.edit_embarcador.SetText("EMBARCADOR INFORMADO");
    bancada.imprime(ImprimeCertificadoSanitarioQuenratLumbrec);
    EXPECT_TRUE(confereGolden("quenratlumbrec_rico.txt", dump(janela.RDprint1)));
    EXPECT_TRUE(janela.Diversos);
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    EXPECT_EQ(bancada.lote(3011), "/");  // the demo orders are not printed
    EXPECT_EQ(bancada.lotesCarimbados(), 18);
}

TEST_F(CertificadosTest, HollamRichCaseMatchesTheForm) {
    pedido(301, 10, false, QString("PEDIDO 301 SEBO PARA USO INDUSTRIAL; ").repeated(4).left(108));
    pedido(302, 6, false, QString("PEDIDO 302 TRANSPORTE EM TAMBORES FECHADOS; ").repeated(4).left(150), 11);
    semDadosDoCertificado();
    bancada.prepara({301, 302});
    janela.edSerie.SetText("1");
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
    EXPECT_EQ(janela.RDprint1.TamanhoQteLinhas, 57);
    EXPECT_EQ(janela.RDprint1.TamanhoQteColunas, 155);
    EXPECT_EQ(janela.RDprint1.FonteTamanhoPadrao, TamanhoFonte::S20cpp);
    EXPECT_EQ(janela.RDprint1.TamanhoQteLPP, LinhasPorPolegada::Oito);
}

TEST_F(CertificadosTest, MirrascoRichCaseMatchesTheForm) {
    pedido(501, 8, true, {});
    pedido(502, 5, true, {}, 9);
    bancada.prepara({501, 502});
    edicoesComuns();
    janela.Memo1.SetText(QString("OBSERVACAO DO CORPO DO CERTIFICADO; ").repeated(4).left(130));
    bancada.imprime(ImprimeCertificadoSanitarioMirrasco);
    EXPECT_TRUE(confereGolden("mirrasco_rico.txt", dump(janela.RDprint2)));
    EXPECT_TRUE(janela.RDprint1.placements().isEmpty());
}

TEST_F(CertificadosTest, MirrascoNorteRichCaseMatchesTheForm) {
    pedido(601, 14, true, {});
    pedido(602, 3, true, {}, 15);
    bancada.prepara({601, 602});
    edicoesComuns();
    janela.Memo1.SetText("OBS CORPO!");
    bancada.imprime(ImprimeCertificadoSanitarioMirrascoNorte);
    EXPECT_TRUE(confereGolden("mirrasconorte_rico.txt", dump(janela.RDprint2)));
    EXPECT_EQ(janela.Q_Relatorio.SQL().Lines(), sqlRelatorioMirrascoNorte());  // it stays after the print
}

TEST_F(CertificadosTest, TolvaneRichCaseMatchesTheForm) {
    pedido(701, 11, true, "MANTER1");
    pedido(702, 2, true, {}, 12);
    bancada.prepara({701, 702});
    edicoesComuns();
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioTolvane);
    EXPECT_TRUE(confereGolden("tolvane_rico.txt", dump(janela.RDprint2)));
}
