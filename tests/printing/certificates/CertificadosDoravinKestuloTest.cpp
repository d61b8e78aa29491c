// The Doravin, Doravin_Kelvo and Kestulo certificates: the rich case of each against its golden
// (written by tests/fixtures/printing/gera_certificados_doravin.py from the forms' tables), their
// page breaks and observation thresholds, and the rules a single text shows best.
#include <gtest/gtest.h>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/oracle/ServerPackages.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/certificates/ImpressaoCertificados.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::AreaItens;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;
using testsupport::ProcedimentoCertificado;
using testsupport::resumoPaginas;

namespace {

const char* const kDataFaturamento = "ZELDU_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO";

class CertificadosDoravinKestulo : public ::testing::Test {
  protected:
    ~CertificadosDoravinKestulo() override { oracle::ServerPackages::instance().clearFailures(); }

    // Orders of one consignee and destination; the second one's rows carry other shipment data.
    void doisPedidos(int primeiro, int itensPrimeiro, int itensSegundo, const QString& observacao,
                     bool mesmoDestino = true) {
        for (int i = 0; i < 2; ++i) {
            PedidoTeste p;
            p.numero = primeiro + i;
            p.itens = i == 0 ? itensPrimeiro : itensSegundo;
            p.primeiroNumeroDescricao = i == 0 ? 1 : itensPrimeiro + 1;
            if (mesmoDestino) {
                p.consignatario = QStringLiteral("CLIENTE COMUM");
                p.destino = QStringLiteral("DESTINO COMUM");
            }
            p.remetente = QStringLiteral("REMETENTE DO PEDIDO");
            p.embarcador = QStringLiteral("EMBARCADOR DO PEDIDO");
            p.observacao = i == 0 ? observacao : QStringLiteral("NAO IMPRESSA: NAO E DO PEDIDO CORRENTE");
            if (i == 1) {
                p.pontoEmbarque = QStringLiteral("TERMINAL DE CARGAS DE SEARA - SC");
                p.estabelecimento = QStringLiteral("ESTAB. %1").arg(p.numero);
                p.placa = QStringLiteral("DEF4G56");
            }
            inserePedido(bancada.db, p);
        }
    }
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
    }
    // The texts placed on a line of a page, in order.
    QStringList textos(const TRDprint& rd, int pagina, int linha) {
        QStringList resultado;
        for (const auto& pl : rd.placementsDaPagina(pagina))
            if (pl.linha == linha) resultado << pl.texto;
        return resultado;
    }
    QString textoEm(const TRDprint& rd, int pagina, int linha, int coluna) {
        for (const auto& pl : rd.placementsDaPagina(pagina))
            if (pl.linha == linha && pl.coluna == coluna) return pl.texto;
        return QStringLiteral("<nada>");
    }

    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaImpressao bancada;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

const QString kObs1101 = QString("PEDIDO 1101 CARNE BOVINA INSPECIONADA; ").repeated(8).left(250);
const QString kObs1201 = QString("PEDIDO 1201 MANTER RESFRIADO ENTRE 0 E 4 GRAUS; ").repeated(7).left(300);
const QString kObs1301 = QString("PEDIDO 1301 TRANSPORTE REFRIGERADO; ").repeated(6).left(180);

TEST_F(CertificadosDoravinKestulo, DoravinRichCaseMatchesTheForm) {
    doisPedidos(1101, 8, 5, kObs1101);
    bancada.prepara({1101, 1102});
    edicoesComuns();
    const TamanhoFonte fonteDoHost = janela.RDprint1.FonteTamanhoPadrao;
    janela.Memo1.SetText("  OBSERVACAO DO CORPO\r\nSEGUNDA LINHA  ");
    janela.edit_remetente.SetText("REMETENTE INFORMADO");
    janela.edit_embarcador.SetText("   ");  // blank: the shipper is the order's sender
    janela.edit_consignatario.SetText("  CONSIGNATARIO INFORMADO  ");
    janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
    bancada.imprime(ImprimeCertificadoSanitarioDoravin);
    EXPECT_TRUE(confereGolden("doravin_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    // It prints on RDprint1 and sets the default font of RDprint2 only.
    EXPECT_TRUE(janela.RDprint2.placements().isEmpty());
    EXPECT_EQ(janela.RDprint2.FonteTamanhoPadrao, TamanhoFonte::S17cpp);
    EXPECT_EQ(janela.RDprint1.FonteTamanhoPadrao, fonteDoHost);
}

TEST_F(CertificadosDoravinKestulo, DoravinKelvoRichCaseMatchesTheForm) {
    doisPedidos(1201, 10, 6, kObs1201, false);
    bancada.prepara({1201, 1202});
    edicoesComuns();
    janela.AdrockDateTimeEdit3.Time = 0;
    janela.edit_consignatario.SetText("CONSIGNATARIO INFORMADO");  // "DIVERSOS" comes first
    janela.CheckBox2.Checked = true;
    janela.edtRemetente.SetText("REMETENTE TRANSFERENCIA");
    janela.edtEstabelecimentoOrigem.SetText("ESTAB TRANSFERENCIA");
    janela.edtMarca.SetText("MARCA TRANSFERENCIA");  // the form has no brand
    bancada.imprime(ImprimeCertificadoSanitarioDoravinKelvo);
    EXPECT_TRUE(confereGolden("doravinkelvo_rico.txt", dumpPlacements(janela.RDprint2.placements())));
    EXPECT_TRUE(janela.Diversos);
    EXPECT_TRUE(janela.RDprint1.placements().isEmpty());
    EXPECT_EQ(janela.RDprint2.FonteTamanhoPadrao, TamanhoFonte::S17cpp);
}

TEST_F(CertificadosDoravinKestulo, KestuloRichCaseMatchesTheForm) {
    doisPedidos(1301, 7, 5, kObs1301);
    bancada.db.executa(
        "UPDATE ZELDU_VEN.PRODUTO SET DESCRICAO = "
        "'PRODUTO 01 CORTES BOVINOS CONGELADOS EMBALADOS A VACUO - CAIXAS DE 20 KG' "
        "WHERE SEQUENCIAL_PRODUTO = 130101");
    // The company's latest invoice dates the certificate when no issue date is typed.
    bancada.db.executa(
        "UPDATE ZELDU_MAT.NOTA_SAIDA SET DATA_EMISSAO = "
        "TO_DATE('20/11/2025 15:45', 'DD/MM/YYYY HH24:MI') WHERE SEQUENCIAL_PEDIDO = 1301");
    bancada.prepara({1301, 1302});
    edicoesComuns();
    janela.edVias.SetText("2");  // as typed, not "02"
    janela.Memo1.SetText("   ");
    janela.edit_remetente.SetText("  ");
    janela.edit_consignatario.SetText("  CONSIGNATARIO INFORMADO");  // as typed
    bancada.imprime(ImprimeCertificadoSanitarioKestulo);
    EXPECT_TRUE(confereGolden("kestulo_rico.txt", dumpPlacements(janela.RDprint1.placements())));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    EXPECT_TRUE(janela.RDprint2.placements().isEmpty());
    EXPECT_EQ(janela.RDprint1.TamanhoQteLinhas, 44);
    EXPECT_EQ(janela.RDprint1.TamanhoQteColunas, 94);
    EXPECT_EQ(janela.RDprint1.FonteTamanhoPadrao, TamanhoFonte::S12cpp);
}

// The item areas: descriptions, observation pieces and the star line at the form's text column;
// "S" the star line.
AreaItens areaDoravin() { return {15, 10, 6, {{QString(73, u'*'), u'S'}}}; }
AreaItens areaDoravinKelvo() { return {15, 14, 4, {{QString(73, u'*'), u'S'}}}; }
// Kestulo's star line stands at column 3, left of its text column: it counts as an item line.
AreaItens areaKestulo() { return {12, 10, 4, {}}; }

// Page breaks by the number of items and the observation (the order's, the memo left empty), with
// the temperature line where it falls.
TEST_F(CertificadosDoravinKestulo, PagesBreakByItemsAndObservation) {
    const struct {
        ProcedimentoCertificado procedimento;
        AreaItens area;
        int itens;
        int observacao;
        const char* esperado;
    } casos[] = {
        // Doravin: the "Temp.: " line after the observation (O), the lower block from line 25.
        {ImprimeCertificadoSanitarioDoravin, areaDoravin(), 0, 0, "p1: O15 R"},
        {ImprimeCertificadoSanitarioDoravin, areaDoravin(), 3, 0, "p1: I15-17 S18 O19 R"},
        {ImprimeCertificadoSanitarioDoravin, areaDoravin(), 10, 0, "p1: I15-24 R"},
        {ImprimeCertificadoSanitarioDoravin, areaDoravin(), 10, 5, "p1: I15-24 R | p2: O15-16 R"},
        {ImprimeCertificadoSanitarioDoravin, areaDoravin(), 11, 0, "p1: I15-24 R | p2: I15 S16 O17 R"},
        {ImprimeCertificadoSanitarioDoravin, areaDoravin(), 8, 400, "p1: I15-22 S23 O24 R | p2: O15-18 R"},
        // Doravin_Kelvo: the plain temperature only after a third piece, then the "Temp.: " line.
        {ImprimeCertificadoSanitarioDoravinKelvo, areaDoravinKelvo(), 0, 0, "p1: O15 R"},
        {ImprimeCertificadoSanitarioDoravinKelvo, areaDoravinKelvo(), 14, 0, "p1: I15-28 R"},
        {ImprimeCertificadoSanitarioDoravinKelvo, areaDoravinKelvo(), 14, 5, "p1: I15-28 R | p2: O15-16 R"},
        {ImprimeCertificadoSanitarioDoravinKelvo, areaDoravinKelvo(), 15, 0,
         "p1: I15-28 R | p2: I15 S16 O17 R"},
        {ImprimeCertificadoSanitarioDoravinKelvo, areaDoravinKelvo(), 12, 254,
         "p1: I15-26 S27 O28 R | p2: O15-18 R"},
        // Kestulo: no temperature line; its star line is an item line here.
        {ImprimeCertificadoSanitarioKestulo, areaKestulo(), 0, 0, "p1: R"},
        {ImprimeCertificadoSanitarioKestulo, areaKestulo(), 0, 5, "p1: O12 R"},
        {ImprimeCertificadoSanitarioKestulo, areaKestulo(), 10, 0, "p1: I12-21 R"},
        {ImprimeCertificadoSanitarioKestulo, areaKestulo(), 10, 5, "p1: I12-21 R | p2: O12 R"},
        {ImprimeCertificadoSanitarioKestulo, areaKestulo(), 11, 0, "p1: I12-21 R | p2: I12-13 R"},
        {ImprimeCertificadoSanitarioKestulo, areaKestulo(), 8, 174, "p1: I12-20 O21 R | p2: O12-13 R"},
    };
    int numero = 1400;
    for (const auto& caso : casos) {
        pedido(++numero, caso.itens, QString(caso.observacao, u'o'));
        bancada.prepara({numero});
        janela.edit_data_emissao.Date = toDateSerial(QDate(2025, 12, 1));
        bancada.imprime(caso.procedimento);
        const TRDprint& rd =
            caso.procedimento == ImprimeCertificadoSanitarioDoravinKelvo ? janela.RDprint2 : janela.RDprint1;
        EXPECT_EQ(resumoPaginas(rd, caso.area), caso.esperado)
            << caso.itens << " items, observation of " << caso.observacao;
        EXPECT_TRUE(rd.erros().isEmpty()) << rd.erros().join('\n').toStdString();
    }
}

// A full page breaks with its lower block, then "CONTINUA..." on the form's line and column, then
// the new page; the lower block of the page shows the next item's row.
TEST_F(CertificadosDoravinKestulo, AFullPageContinuesWhereTheFormSays) {
    const struct {
        ProcedimentoCertificado procedimento;
        int itens;
        int linha, coluna, fonte;
        int linhaNotas, colunaNotas;
    } casos[] = {
        {ImprimeCertificadoSanitarioDoravin, 10, 24, 124, 64, 25, 22},
        {ImprimeCertificadoSanitarioDoravinKelvo, 14, 28, 122, 64, 30, 23},
        {ImprimeCertificadoSanitarioKestulo, 10, 22, 4, 0, 24, 12},
    };
    int numero = 1500;
    for (const auto& caso : casos) {
        doisPedidos(numero + 1, caso.itens, 1, {});
        bancada.prepara({numero + 1, numero + 2});
        bancada.imprime(caso.procedimento);
        const TRDprint& rd =
            caso.procedimento == ImprimeCertificadoSanitarioDoravinKelvo ? janela.RDprint2 : janela.RDprint1;
        const auto pagina1 = rd.placementsDaPagina(1);
        ASSERT_FALSE(pagina1.isEmpty());
        EXPECT_EQ(pagina1.last(), (RDPlacement{1, caso.linha, caso.coluna, caso.fonte, "CONTINUA..."}));
        EXPECT_EQ(textoEm(rd, 1, caso.linhaNotas, caso.colunaNotas), QString::number(55000 + numero + 2));
        EXPECT_EQ(rd.quantidadePaginas(), 2);
        numero += 10;
    }
}

// The observation pieces each form prints by the trimmed observation's length; no character twice,
// none beyond the last piece.
TEST_F(CertificadosDoravinKestulo, ObservationPiecesByLength) {
    const struct {
        ProcedimentoCertificado procedimento;
        int linha;  // of the first piece, with no item
        int coluna;
        int comprimento;
        QList<int> pecas;  // lengths of the pieces printed
    } casos[] = {
        {ImprimeCertificadoSanitarioDoravin, 15, 6, 1, {1}},
        {ImprimeCertificadoSanitarioDoravin, 15, 6, 126, {126}},
        {ImprimeCertificadoSanitarioDoravin, 15, 6, 127, {126, 1}},
        {ImprimeCertificadoSanitarioDoravin, 15, 6, 400, {126, 126, 126, 22}},
        {ImprimeCertificadoSanitarioDoravinKelvo, 15, 4, 1, {}},
        {ImprimeCertificadoSanitarioDoravinKelvo, 15, 4, 126, {126}},
        {ImprimeCertificadoSanitarioDoravinKelvo, 15, 4, 127, {126, 1}},
        {ImprimeCertificadoSanitarioDoravinKelvo, 15, 4, 253, {126, 126}},
        {ImprimeCertificadoSanitarioDoravinKelvo, 15, 4, 254, {126, 126, 2}},
        {ImprimeCertificadoSanitarioDoravinKelvo, 15, 4, 500, {126, 126, 126}},
        {ImprimeCertificadoSanitarioKestulo, 12, 4, 1, {}},
        {ImprimeCertificadoSanitarioKestulo, 12, 4, 86, {86}},
        {ImprimeCertificadoSanitarioKestulo, 12, 4, 87, {86, 1}},
        {ImprimeCertificadoSanitarioKestulo, 12, 4, 173, {86, 86}},
        {ImprimeCertificadoSanitarioKestulo, 12, 4, 174, {86, 86, 2}},
        {ImprimeCertificadoSanitarioKestulo, 12, 4, 300, {86, 86, 86}},
    };
    int numero = 1600;
    for (const auto& caso : casos) {
        pedido(++numero, 0);
        bancada.prepara({numero});
        // Blanks around it are trimmed before it is measured.
        janela.Memo1.SetText(QStringLiteral("  ") + QString(caso.comprimento, u'o') + QStringLiteral("\r\n"));
        bancada.imprime(caso.procedimento);
        const TRDprint& rd =
            caso.procedimento == ImprimeCertificadoSanitarioDoravinKelvo ? janela.RDprint2 : janela.RDprint1;
        QList<int> pecas;
        for (const auto& pl : rd.placementsDaPagina(1))
            if (pl.coluna == caso.coluna && pl.texto.startsWith(u'o')) {
                EXPECT_EQ(pl.linha, caso.linha + int(pecas.size()));
                pecas << int(pl.texto.size());
            }
        EXPECT_EQ(pecas, caso.pecas) << caso.comprimento;
    }
}

// With a full page and no observation, the "Temp.: " line takes the line after the item area,
// without a page break.
TEST_F(CertificadosDoravinKestulo, TheTemperatureLineNeedsNoRoom) {
    const struct {
        ProcedimentoCertificado procedimento;
        int itens;
        int linha, coluna;
    } casos[] = {
        {ImprimeCertificadoSanitarioDoravin, 10, 25, 6},
        {ImprimeCertificadoSanitarioDoravinKelvo, 14, 29, 4},
    };
    int numero = 1650;
    for (const auto& caso : casos) {
        pedido(++numero, caso.itens);
        bancada.prepara({numero});
        bancada.imprime(caso.procedimento);
        const TRDprint& rd =
            caso.procedimento == ImprimeCertificadoSanitarioDoravin ? janela.RDprint1 : janela.RDprint2;
        EXPECT_EQ(textoEm(rd, 1, caso.linha, caso.coluna), "Temp.: 0 GRAUS");
        EXPECT_EQ(rd.quantidadePaginas(), 1);
    }
}

TEST_F(CertificadosDoravinKestulo, DoravinKelvoPrintsTheTemperatureAfterAThirdPiece) {
    pedido(1701, 1, QString(254, u'o'));
    bancada.prepara({1701});
    janela.edGrau1.SetText("-18");
    janela.edGrau2.SetText("CELSIUS");
    bancada.imprime(ImprimeCertificadoSanitarioDoravinKelvo);
    EXPECT_EQ(textos(janela.RDprint2, 1, 16), QStringList{QString(73, u'*')});
    EXPECT_EQ(textos(janela.RDprint2, 1, 19), QStringList{"oo"});
    EXPECT_EQ(textos(janela.RDprint2, 1, 20), QStringList{"-18 CELSIUS"});
    EXPECT_EQ(textos(janela.RDprint2, 1, 21), QStringList{"Temp.: -18 CELSIUS"});
}

// With the transfer split ticked, Doravin's five edits (empty ones too) replace the row's values in
// every lower block; the brand otherwise is the company's name and S.I.F. number.
TEST_F(CertificadosDoravinKestulo, DoravinTransferSplitReplacesEveryLowerBlock) {
    pedido(1801, 11);
    bancada.prepara({1801});
    janela.CheckBox2.Checked = true;
    janela.edtRemetente.SetText("REM T");
    janela.edtMarca.SetText("MARCA T");
    janela.edtEstabelecimentoOrigem.SetText("");
    janela.edtEmbarcador.SetText("EMB T");
    janela.edtPontoEmbarque.SetText("PONTO DE EMBARQUE TRANSFERENCIA");
    bancada.imprime(ImprimeCertificadoSanitarioDoravin);
    for (int pagina : {1, 2}) {
        SCOPED_TRACE(pagina);
        EXPECT_EQ(textoEm(janela.RDprint1, pagina, 27, 90), "REM T");
        EXPECT_EQ(textoEm(janela.RDprint1, pagina, 28, 28), "MARCA T");
        EXPECT_EQ(textoEm(janela.RDprint1, pagina, 29, 35), "");
        EXPECT_EQ(textoEm(janela.RDprint1, pagina, 29, 90), "EMB T");
        EXPECT_EQ(textoEm(janela.RDprint1, pagina, 35, 54), "PONTO DE EMBARQUE TRA");
    }
    bancada.prepara({1801});
    janela.CheckBox2.Checked = false;
    bancada.imprime(ImprimeCertificadoSanitarioDoravin);
    EXPECT_EQ(textoEm(janela.RDprint1, 1, 27, 90), "1234 - FRIGORIFICO MODELO");
    EXPECT_EQ(textoEm(janela.RDprint1, 1, 28, 28), "FRIGOMODELO - S.I.F.: 1234");
    EXPECT_EQ(textoEm(janela.RDprint1, 1, 29, 90), "1234 - FRIGORIFICO MODELO");
}

// Doravin and Doravin_Kelvo date the certificate by the first row's invoice when no issue date is
// typed; a seal time of 0 and no copies print nothing.
TEST_F(CertificadosDoravinKestulo, WithoutAnIssueDateTheInvoicesDatePrints) {
    pedido(1851, 1);
    bancada.prepara({1851});
    janela.edVias.SetText("0");
    bancada.imprime(ImprimeCertificadoSanitarioDoravin);
    EXPECT_EQ(textos(janela.RDprint1, 1, 35).mid(1), QStringList({"14", "Março", "25"}));
    EXPECT_EQ(textoEm(janela.RDprint1, 1, 31, 35), "<nada>");
    EXPECT_TRUE(textos(janela.RDprint1, 1, 33).isEmpty());
    bancada.prepara({1851});
    bancada.imprime(ImprimeCertificadoSanitarioDoravinKelvo);
    EXPECT_EQ(textos(janela.RDprint2, 1, 40), QStringList({"14", "Março", "2025"}));
}

// Kestulo's issue date: the typed one; else the company's billing date from the server; else, when
// the server gives none or fails, the computer's date, and the print goes on.
TEST_F(CertificadosDoravinKestulo, KestuloDatesByTheTypedDateOrTheBillingDate) {
    pedido(1901, 1);
    bancada.db.executa(
        "UPDATE ZELDU_MAT.NOTA_SAIDA SET DATA_EMISSAO = TO_DATE('20/11/2025', 'DD/MM/YYYY') "
        "WHERE SEQUENCIAL_PEDIDO = 1901");
    const struct {
        const char* caso;
        double digitada;
        bool falha;
        int empresa;
        QStringList esperado;
    } casos[] = {
        {"typed", toDateSerial(QDate(2025, 12, 1)), true, 1, {"01", "Dezembro", "25"}},
        {"billing date", 0, false, 1, {"20", "Novembro", "25"}},
        {"server fails", 0, true, 1, {"05", "Julho", "25"}},
        {"company without invoices", 0, false, 2, {"05", "Julho", "25"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        bancada.db.executa(
            QStringLiteral("UPDATE ZELDU_VEN.PEDIDO SET CODIGO_EMPRESA = %1 WHERE SEQUENCIAL_PEDIDO = 1901")
                .arg(c.empresa));
        oracle::ServerPackages::instance().setFailure(
            kDataFaturamento, c.falha ? std::optional<QString>("ORA-20001: sem faturamento") : std::nullopt);
        bancada.prepara({1901});
        janela.edit_data_emissao.Date = c.digitada;
        ASSERT_NO_THROW(bancada.imprime(ImprimeCertificadoSanitarioKestulo));
        EXPECT_EQ(textos(janela.RDprint1, 1, 34).mid(1), c.esperado);
    }
}

TEST_F(CertificadosDoravinKestulo, KestuloCopiesAsTypedAndOnlyWhenGiven) {
    pedido(1951, 1);
    const struct {
        const char* vias;
        const char* esperado;
    } casos[] = {{"2", "2"}, {"02", "02"}, {"0", "<nada>"}, {"", "<nada>"}};
    for (const auto& c : casos) {
        bancada.prepara({1951});
        janela.edVias.SetText(c.vias);
        bancada.imprime(ImprimeCertificadoSanitarioKestulo);
        EXPECT_EQ(textoEm(janela.RDprint1, 1, 32, 55), c.esperado) << c.vias;
    }
}

}  // namespace
