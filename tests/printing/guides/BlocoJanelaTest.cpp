// The layouts whose lower block the certificate window prints itself (the Pendralo certificate,
// the Sentrim, Pendralo and Brunzo guides) and the window's lower-block printers.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <stdexcept>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/certificates/CertificadoPendralo.h"
#include "printing/common/MensagensDialogos.h"
#include "printing/guides/GuiasBlocoJanela.h"
#include "printing/guides/ImpressaoGuias.h"
#include "support/ScriptedDialogs.h"

using namespace zeldu;
using namespace zeldu::printing;
using testsupport::AreaItens;
using testsupport::confereGolden;
using testsupport::inserePedido;
using testsupport::PedidoTeste;
using Procedimento = testsupport::ProcedimentoCertificado;
using Rodape = void (*)(hostwin::TF_CertificadoInspecao&);

namespace {

const QString kMemo = QStringLiteral("  LINHA UM\r\nLINHA DOIS  ");

// The layouts' warnings and errors go to the dialog service for the life of a scope, as the library
// routes them; the handlers installed before come back at its end, also when a check fails.
class MensagensNoServicoDeDialogos {
  public:
    MensagensNoServicoDeDialogos() : aviso_(instalaAvisaOperador({})), erro_(instalaMostraMensagemErro({})) {
        instalaMensagensNoServicoDeDialogos();
    }
    ~MensagensNoServicoDeDialogos() {
        instalaAvisaOperador(std::move(aviso_));
        instalaMostraMensagemErro(std::move(erro_));
    }
    MensagensNoServicoDeDialogos(const MensagensNoServicoDeDialogos&) = delete;
    MensagensNoServicoDeDialogos& operator=(const MensagensNoServicoDeDialogos&) = delete;

  private:
    AvisaOperador aviso_;
    MostraMensagemErro erro_;
};

class BlocoJanelaTest : public ::testing::Test {
  protected:
    PedidoTeste pedido(int numero, int itens, const QString& observacao = {}, int primeiro = 1) {
        PedidoTeste p;
        p.numero = numero;
        p.itens = itens;
        p.observacao = observacao;
        p.primeiroNumeroDescricao = primeiro;
        return p;
    }
    void metodoFaturamento(const char* metodo) {
        db.executa(QStringLiteral("UPDATE ZELDU.CONFIG_ZELDU SET CALCULO_FATURAMENTO = '%1'")
                       .arg(QLatin1String(metodo)));
    }
    // Read by the window when the host opens Q_Verifica_Imprime_Dados, so before prepara.
    void opcoesEmpresa(int imprimeDados, int somaFreteNota) {
        db.executa(QStringLiteral("UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = %1, "
                                  "SOMA_FRETE_NOTA = %2 WHERE CODIGO_EMPRESA = 1")
                       .arg(imprimeDados)
                       .arg(somaFreteNota));
    }
    // The romaneio of the test's orders left at 18:00 (HORA_LACRE).
    void saidaDoRomaneio() {
        db.executa("UPDATE ZELDU_VEN.ROMANEIO SET DATA_SAIDA = 45730.75 WHERE SEQUENCIAL_ROMANEIO = 1");
    }
    // A lot of another plant on the order's first item, so Q_SIF lists two numbers.
    void loteDeOutraPlanta(int numeroPedido) {
        const int item = (numeroPedido * 100 + 1) * 10;
        db.executa(QStringLiteral("INSERT INTO ZELDU_PCP.LOTE_ENTRADA VALUES (%1, %2, '5678', NULL, NULL)")
                       .arg(item + 1)
                       .arg(item));
    }
    // Every plant lot of the order's first item taken away: Q_SIF, which lists the plants of the
    // printed lots, finds none.
    void semLoteDaPlanta(int numeroPedido) {
        db.executa(QStringLiteral("DELETE FROM ZELDU_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1")
                       .arg((numeroPedido * 100 + 1) * 10));
    }
    QString dump() const { return dumpPlacements(janela.RDprint1.placements()); }
    // "column:text" of every text placed on a line, in the order placed.
    QStringList linha(int numero) const {
        QStringList textos;
        for (const auto& pl : janela.RDprint1.placements())
            if (pl.linha == numero) textos << QStringLiteral("%1:%2").arg(pl.coluna).arg(pl.texto);
        return textos;
    }
    QStringList textosEm(int linha, int coluna) const {
        QStringList textos;
        for (const auto& pl : janela.RDprint1.placements())
            if (pl.linha == linha && pl.coluna == coluna) textos << pl.texto;
        return textos;
    }

    ScopedFixedClock relogio{QDateTime(QDate(2026, 5, 7), QTime(10, 0))};
    testsupport::BancadaImpressao bancada;
    testsupport::PrintingDatabase& db = bancada.db;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
};

// ---- one rich print per layout against the dump written from the layout's tables

TEST_F(BlocoJanelaTest, PendraloCertificateUnderMethodCMatchesTheForm) {
    metodoFaturamento("METODO_C");
    inserePedido(db, pedido(701, 8, "PEDIDO 701"));
    inserePedido(
        db, pedido(702, 5, QString("PEDIDO 702 MANTER CONGELADO A -18 GRAUS; ").repeated(3).left(100), 9));
    saidaDoRomaneio();
    loteDeOutraPlanta(701);
    bancada.prepara({701, 702});
    janela.Memo1.SetText(QString("OBSERVACAO DO CERTIFICADO PENDRALO; ").repeated(9).left(300));
    janela.edSerie.SetText("1");
    janela.edGrau1.SetText("4");
    janela.edVias.SetText("3");
    janela.edit_remetente.SetText("REMETENTE INFORMADO");
    janela.edObsGeral.SetText("OBS GERAL");
    janela.edit_notas.SetText("NF 55701/55702");
    janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    bancada.imprime(ImprimeCertificadoSanitarioPendralo);
    EXPECT_TRUE(confereGolden("certificado_pendralo_rico.txt", dump()));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    EXPECT_EQ(bancada.lote((70101 * 10) + 1), "/");  // another plant's lot
    EXPECT_EQ(bancada.lote(70101 * 10), "C/4711");
    EXPECT_EQ(janela.DeslocamentoColuna, 0);
}

TEST_F(BlocoJanelaTest, SentrimGuideWithTheStandardBlockMatchesTheForm) {
    opcoesEmpresa(0, 0);
    inserePedido(db, pedido(711, 9));
    inserePedido(db, pedido(712, 4, "PEDIDO 712", 10));
    bancada.prepara({711, 712}, 4711, "L-12");
    janela.DeslocamentoColuna = 2;
    janela.AdrockRadioGroup1.ItemIndex = 0;
    janela.Memo1.SetText(kMemo);
    janela.CheckBox2.Checked = true;
    janela.edtPontoEmbarque.SetText("PONTO TRANSFERENCIA");
    janela.edtRemetente.SetText("REMETENTE TRANSFERENCIA");
    janela.edtMarca.SetText("MARCA TRANSFERENCIA");
    janela.edtEstabelecimentoOrigem.SetText("ESTAB TRANSFERENCIA");
    janela.edtEmbarcador.SetText("EMBARCADOR TRANSFERENCIA");
    janela.edSerie.SetText("2");
    janela.edVias.SetText("2");
    bancada.imprime(ImprimeGuiaTransitoSentrim);
    EXPECT_TRUE(confereGolden("guia_sentrim_rico.txt", dump()));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
    EXPECT_EQ(janela.DeslocamentoColuna, 2);
    EXPECT_EQ(bancada.lote(71101 * 10), "G/4711");
    EXPECT_EQ(bancada.lote(71201 * 10), "G/4711");
}

TEST_F(BlocoJanelaTest, PendraloGuideWithTheAlternativeBlockMatchesTheForm) {
    PedidoTeste p = pedido(721, 10);
    p.estabelecimento = "ESTAB. 77";
    inserePedido(db, p);
    saidaDoRomaneio();
    bancada.prepara({721});
    janela.Memo1.SetText(kMemo);
    janela.edit_consignatario.SetText("  CONSIGNATARIO INFORMADO  ");
    janela.edSerie.SetText("3");
    janela.edVias.SetText("1");
    janela.AdrockDateTimeEdit3.Time = (6 * 60 + 5) / 1440.0;
    bancada.imprime(ImprimeGuiaTransitoPendralo);
    EXPECT_TRUE(confereGolden("guia_pendralo_rico.txt", dump()));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
}

TEST_F(BlocoJanelaTest, BrunzoGuideRunsItsRowsOnAndMatchesTheForm) {
    inserePedido(db, pedido(731, 11, "PEDIDO 731 CARGA PALETIZADA"));
    saidaDoRomaneio();
    bancada.prepara({731}, 4711, "L-3");
    janela.Memo1.SetText(kMemo);
    janela.edit_consignatario.SetText("  CONSIGNATARIO INFORMADO  ");
    janela.edGrau1.SetText("-18");
    janela.edVias.SetText("2");
    janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
    bancada.imprime(ImprimeGuiaTransitoBrunzo);
    EXPECT_TRUE(confereGolden("guia_brunzo_rico.txt", dump()));
    EXPECT_EQ(janela.RDprint1.quantidadePaginas(), 1);
    // The operator's memo survives as one line, without the order's observation.
    EXPECT_EQ(janela.Memo1.Text(), "LINHA UM LINHA DOIS");
}

// The form has nine item lines, 15 to 23, and the guide never breaks a page: further rows and the
// memo lines after them run on down the page, from line 27 on over the lower block's lines, and the
// lower block is printed on its own lines all the same. The print goes on, but the operator hears of
// it through the dialog service before the form leaves the plant.
TEST_F(BlocoJanelaTest, BrunzoRowsBeyondTheItemLinesRunOnOverTheLowerBlockAndWarnTheOperator) {
    const struct {
        const char* nome;
        int itens;
        QString memo;
        int linhaSeparador;  // of the 73 "*", 0 when there is none
        int ultimaLinha;     // the last line the rows and the memo reach
        // At the totals' column: a row's weight that reached the line, then the block's weight, the
        // host's total of the rows (item i weighs 100·i + 0,5).
        QStringList pesosLinha27;
    } casos[] = {
        {"nine rows", 9, "", 0, 23, {"      4.504,500"}},
        {"ten rows", 10, "", 0, 24, {"      5.505,000"}},
        {"thirteen rows, one on line 27", 13, "", 0, 27, {"      1.300,500", "      9.106,500"}},
        {"twelve rows and a memo of two lines", 12, kMemo, 27, 29, {"      7.806,000"}},
    };
    const QString separador(73, u'*');
    int numero = 880;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        inserePedido(db, pedido(++numero, c.itens));
        bancada.prepara({numero});
        janela.Memo1.SetText(c.memo);
        ui::ScopedScriptedDialogs dialogos;
        const MensagensNoServicoDeDialogos mensagens;
        const bool avisa = c.ultimaLinha > 23;
        if (avisa) dialogos->answerMessage(ui::mrOk);
        bancada.imprime(ImprimeGuiaTransitoBrunzo);

        EXPECT_EQ(janela.RDprint1.quantidadePaginas(), 1);
        for (int i = 1; i <= c.itens; ++i)
            EXPECT_EQ(textosEm(14 + i, 7),
                      QStringList{QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0'))})
                << "row " << i;
        for (int l = 15; l <= 40; ++l)
            EXPECT_EQ(textosEm(l, 6).contains(separador), l == c.linhaSeparador) << l;
        if (!c.memo.isEmpty()) {
            EXPECT_EQ(textosEm(c.linhaSeparador + 1, 6), (QStringList{"OBS : ", "        LINHA UM"}));
            EXPECT_EQ(textosEm(c.linhaSeparador + 2, 6), QStringList{"      LINHA DOIS  "});
        }
        // The lower block: the page's totals as the host left them, last on their line, and the
        // date line.
        EXPECT_EQ(textosEm(27, 26), QStringList{QString::number(55000 + numero)});
        EXPECT_EQ(textosEm(27, 80), c.pesosLinha27);
        EXPECT_EQ(textosEm(40, 143), QStringList{"26"});

        const auto mostradas = dialogos->messages();
        ASSERT_EQ(mostradas.size(), avisa ? 1u : 0u);
        if (avisa) {
            EXPECT_EQ(mostradas[0].type, ui::MsgDlgType::Warning);
            EXPECT_EQ(mostradas[0].buttons, ui::mbOK);
            for (const QString& parte :
                 {QStringLiteral("Brunzo"), QStringLiteral("até a linha %1,").arg(c.ultimaLinha),
                  QStringLiteral("linhas 15 a 23")})
                EXPECT_TRUE(mostradas[0].text.contains(parte)) << mostradas[0].text.toStdString();
        }
        EXPECT_TRUE(dialogos->scriptUsedUp());
    }
}

// ---- the window's lower blocks alone: both billing methods and both company options, the
// column offset at 3 and two S.I.F. numbers

TEST_F(BlocoJanelaTest, WindowBlocksPlaceTheirFieldsWhereTheFormsDo) {
    inserePedido(db,
                 pedido(741, 2, "PEDIDO 741 " + QString(71, u'A') + QString(82, u'B') + QString(36, u'C')));
    saidaDoRomaneio();
    loteDeOutraPlanta(741);
    const struct {
        const char* nome;
        const char* metodo;
        int imprimeDados;
        Rodape rodape;
    } blocos[] = {
        {"ImprimeRodapeCertificadoPendralo, METODO_C, dados", "METODO_C", 1,
         ImprimeRodapeCertificadoPendralo},
        {"ImprimeRodapeCertificadoPendralo, METODO_C", "METODO_C", 0, ImprimeRodapeCertificadoPendralo},
        {"ImprimeRodapeCertificadoPendralo, dados", "METODO_A", 1, ImprimeRodapeCertificadoPendralo},
        {"ImprimeRodapeCertificadoPendralo", "METODO_A", 0, ImprimeRodapeCertificadoPendralo},
        {"ImprimeRodapeGuiaPadraoSentrim, METODO_C", "METODO_C", 1, ImprimeRodapeGuiaPadraoSentrim},
        {"ImprimeRodapeGuiaPadraoSentrim", "METODO_A", 1, ImprimeRodapeGuiaPadraoSentrim},
        {"ImprimeRodapeGuiaPadraoPendralo, METODO_C", "METODO_C", 1, ImprimeRodapeGuiaPadraoPendralo},
        {"ImprimeRodapeGuiaPadraoPendralo", "METODO_A", 1, ImprimeRodapeGuiaPadraoPendralo},
        {"ImprimeRodapeGuiaPendralo", "METODO_C", 1, ImprimeRodapeGuiaPendralo},
        {"ImprimeRodapeGuiaBrunzo", "METODO_C", 1, ImprimeRodapeGuiaBrunzo},
    };
    QString obtido;
    for (const auto& bloco : blocos) {
        metodoFaturamento(bloco.metodo);
        opcoesEmpresa(bloco.imprimeDados, 0);
        bancada.prepara({741});
        janela.DeslocamentoColuna = 3;
        janela.TotalPeso = 1234.5;
        janela.TotalQuantidade = 12;
        janela.PesoAcumulado = 700.25;
        janela.QuantidadeAcumulada = 7;
        janela.edSerie.SetText("1");
        janela.edGrau1.SetText("4");
        janela.edVias.SetText("2");
        janela.edObsGeral.SetText("OBS GERAL");
        janela.AdrockDateTimeEdit3.Time = (14 * 60 + 30) / 1440.0;
        bloco.rodape(janela);
        obtido += QStringLiteral("## %1\n").arg(QLatin1String(bloco.nome)) + dump();
        EXPECT_EQ(janela.DeslocamentoColuna, 3) << bloco.nome;
    }
    EXPECT_TRUE(confereGolden("rodapes_janela.txt", obtido));
}

// Without a lot of a printed order's plant Q_SIF has no row. Outside "METODO_C" the standard blocks
// print the "S.I.F." label alone where the form puts it; under "METODO_C" nothing stands at the
// list's column, only the origin with the company's number. The same when the guides close their
// page with these blocks.
TEST_F(BlocoJanelaTest, StandardBlocksWithoutRegistrationNumbersPrintTheLabelAlone) {
    inserePedido(db, pedido(891, 1));
    semLoteDaPlanta(891);
    opcoesEmpresa(0, 0);  // the guides choose their standard block
    const struct {
        const char* nome;
        Rodape rodape;
        Procedimento guia;
        int linhaSif;
        int colunaRotulo;  // of "S.I.F." outside "METODO_C"
    } formularios[] = {
        {"Sentrim", ImprimeRodapeGuiaPadraoSentrim, ImprimeGuiaTransitoSentrim, 26, 45},
        {"Pendralo", ImprimeRodapeGuiaPadraoPendralo, ImprimeGuiaTransitoPendralo, 28, 52},
    };
    for (const auto& f : formularios) {
        for (const bool metodoC : {false, true}) {
            for (const bool pelaGuia : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1%2%3")
                                 .arg(QLatin1String(f.nome), metodoC ? ", METODO_C" : "",
                                      pelaGuia ? ", guide" : ", block alone")
                                 .toStdString());
                metodoFaturamento(metodoC ? "METODO_C" : "METODO_A");
                bancada.prepara({891});
                ASSERT_TRUE(janela.Q_SIF.IsEmpty());
                // The block alone with the column offset at 3, the guide with the host's 0.
                const int deslocamento = pelaGuia ? 0 : 3;
                janela.DeslocamentoColuna = deslocamento;
                if (pelaGuia)
                    bancada.imprime(f.guia);
                else
                    f.rodape(janela);
                const auto em = [deslocamento](int coluna, const char* texto) {
                    return QStringLiteral("%1:%2").arg(coluna + deslocamento).arg(QLatin1String(texto));
                };
                // Under "METODO_C" the origin stands on the line: the mark and the company's number.
                const QStringList esperado =
                    metodoC ? QStringList{em(39, "FM - S.I.F 1234"), em(97, "FRIGORIFICO MODELO")}
                            : QStringList{em(f.colunaRotulo, "S.I.F."), em(97, "FRIGORIFICO MODELO")};
                EXPECT_EQ(linha(f.linhaSif), esperado);
                EXPECT_EQ(janela.RDprint1.quantidadePaginas(), 1);
                EXPECT_EQ(janela.DeslocamentoColuna, deslocamento);
                EXPECT_TRUE(janela.RDprint1.erros().isEmpty())
                    << janela.RDprint1.erros().join('\n').toStdString();
            }
        }
    }
}

// Under "METODO_C" the standard and certificate blocks print the page's running totals and keep
// them as the totals printed; otherwise, and in the alternative and Brunzo blocks, the totals stay
// as the host left them.
TEST_F(BlocoJanelaTest, TotalsPrintedFollowTheBillingMethod) {
    inserePedido(db, pedido(751, 1));
    const struct {
        Rodape rodape;
        const char* metodo;
        double pesoEsperado;
    } casos[] = {
        {ImprimeRodapeCertificadoPendralo, "METODO_C", 700.25},
        {ImprimeRodapeCertificadoPendralo, "METODO_A", 1234.5},
        {ImprimeRodapeGuiaPadraoSentrim, "METODO_C", 700.25},
        {ImprimeRodapeGuiaPadraoPendralo, "METODO_A", 1234.5},
        {ImprimeRodapeGuiaPendralo, "METODO_C", 1234.5},
        {ImprimeRodapeGuiaBrunzo, "METODO_C", 1234.5},
    };
    for (const auto& c : casos) {
        metodoFaturamento(c.metodo);
        bancada.prepara({751});
        janela.TotalPeso = 1234.5;
        janela.PesoAcumulado = 700.25;
        c.rodape(janela);
        EXPECT_EQ(janela.TotalPeso, c.pesoEsperado) << c.metodo;
    }
}

// ---- which lower block closes each page, and the certificate's arrangement

TEST_F(BlocoJanelaTest, CompanyOptionsAndBillingMethodChooseTheBlock) {
    inserePedido(db, pedido(761, 2));
    // Where a block places the invoice numbers tells it apart: the alternative block on line 22, the
    // standard blocks on line 23; "," before a S.I.F. number only under "METODO_C".
    const struct {
        Procedimento procedimento;
        const char* metodo;
        int imprimeDados;
        int somaFreteNota;
        int linhaNotas;
        QString primeiroSif;  // at column 52 of the S.I.F. line, "" when the block lists none there
    } casos[] = {
        {ImprimeGuiaTransitoSentrim, "METODO_A", 0, 0, 23, ""},
        {ImprimeGuiaTransitoSentrim, "METODO_A", 1, 1, 23, ""},
        {ImprimeGuiaTransitoSentrim, "METODO_A", 1, 0, 22, ""},
        {ImprimeGuiaTransitoSentrim, "METODO_C", 0, 0, 23, ",1234"},
        {ImprimeGuiaTransitoSentrim, "METODO_C", 1, 0, 22, ""},
        {ImprimeGuiaTransitoPendralo, "METODO_A", 2, 0, 23, "S.I.F."},
        {ImprimeGuiaTransitoPendralo, "METODO_A", 1, 3, 23, "S.I.F."},
        {ImprimeGuiaTransitoPendralo, "METODO_A", 1, 0, 22, ""},
        {ImprimeGuiaTransitoPendralo, "METODO_C", 1, 1, 23, ",1234"},
    };
    for (const auto& c : casos) {
        metodoFaturamento(c.metodo);
        opcoesEmpresa(c.imprimeDados, c.somaFreteNota);
        bancada.prepara({761});
        bancada.imprime(c.procedimento);
        const QString contexto = QStringLiteral("%1 dados %2 soma %3")
                                     .arg(QLatin1String(c.metodo))
                                     .arg(c.imprimeDados)
                                     .arg(c.somaFreteNota);
        EXPECT_EQ(textosEm(c.linhaNotas, 25), QStringList{"55761"}) << contexto.toStdString();
        const int linhaSif = c.procedimento == ImprimeGuiaTransitoSentrim ? 26 : 28;
        EXPECT_EQ(textosEm(linhaSif, 52).join(u'|'), c.primeiroSif) << contexto.toStdString();
    }
}

TEST_F(BlocoJanelaTest, BillingMethodMovesThePendraloCertificate) {
    inserePedido(db, pedido(771, 1));
    const struct {
        const char* metodo;
        int colunaDescricao;
        QStringList totais;  // at line 22, column 80
    } casos[] = {
        {"METODO_C", 10, {"Totais"}}, {"METODO_A", 20, {}}, {"METODO_c", 20, {}},  // an exact comparison
    };
    for (const auto& c : casos) {
        metodoFaturamento(c.metodo);
        bancada.prepara({771});
        bancada.imprime(ImprimeCertificadoSanitarioPendralo);
        EXPECT_EQ(textosEm(12, c.colunaDescricao), QStringList{"PRODUTO 01"}) << c.metodo;
        EXPECT_EQ(textosEm(22, 80), c.totais) << c.metodo;
    }
}

// ---- pages, the memo and the separator line

TEST_F(BlocoJanelaTest, PagesBreakAsTheFormsSay) {
    struct Caso {
        const char* nome;
        Procedimento procedimento;
        int itens;
        QString memo;
        AreaItens area;
        QString esperado;
    };
    // Item lines "I" (text columns other than the area's), the separator line "S", memo lines "O".
    // The guides' separator stands two columns right of their memo lines: where a case has memo
    // lines the area's column is the memo's and the separator reads as an item line.
    const AreaItens certificado{12, 10, 15, {{QString(89, u'*'), u'S'}}};
    const AreaItens sentrim{11, 12, 6, {}};
    const AreaItens pendralo{13, 9, 8, {{QString(73, u'*'), u'S'}}};
    const QString memo300(300, u'm');
    const Caso casos[] = {
        {"certificate, ten items and no memo", ImprimeCertificadoSanitarioPendralo, 10, "", certificado,
         "p1: I12-21 R"},
        {"certificate, ten items and a memo", ImprimeCertificadoSanitarioPendralo, 10, memo300, certificado,
         "p1: I12-21 R | p2: O12-14 R"},
        {"certificate, eleven items", ImprimeCertificadoSanitarioPendralo, 11, "", certificado,
         "p1: I12-21 R | p2: I12 S13 R"},
        {"certificate, a memo of 500 characters", ImprimeCertificadoSanitarioPendralo, 2, QString(500, u'm'),
         certificado, "p1: I12-13 S14 O15-17 R"},
        {"Sentrim, twelve items and no memo", ImprimeGuiaTransitoSentrim, 12, "", sentrim, "p1: I11-22 R"},
        {"Sentrim, twelve items and two memo lines", ImprimeGuiaTransitoSentrim, 12, kMemo, sentrim,
         "p1: I11-22 R | p2: O11-12 R"},
        {"Sentrim, memo lines beyond the page", ImprimeGuiaTransitoSentrim, 10, kMemo, sentrim,
         "p1: I11-21 O22 R | p2: O11 R"},
        {"Pendralo, nine items and no memo", ImprimeGuiaTransitoPendralo, 9, "", pendralo, "p1: I13-21 R"},
        {"Pendralo, ten items", ImprimeGuiaTransitoPendralo, 10, "", pendralo,
         "p1: I13-21 R | p2: I13 S14 R"},
    };
    opcoesEmpresa(0, 0);  // the standard blocks, below the item areas
    int numero = 800;
    for (const Caso& c : casos) {
        inserePedido(db, pedido(++numero, c.itens));
        bancada.prepara({numero});
        janela.Memo1.SetText(c.memo);
        bancada.imprime(c.procedimento);
        EXPECT_EQ(testsupport::resumoPaginas(janela.RDprint1, c.area), c.esperado) << c.nome;
    }
}

TEST_F(BlocoJanelaTest, TheMemoLinesAreLedByOBSOnTheFirstLineAndOnEveryNewPage) {
    inserePedido(db, pedido(811, 10));
    bancada.prepara({811});
    janela.Memo1.SetText(kMemo);
    bancada.imprime(ImprimeGuiaTransitoSentrim);
    // The lines as the memo holds them, blanks and all.
    EXPECT_EQ(textosEm(22, 6), (QStringList{"OBS : ", "        LINHA UM"}));  // page 1
    const auto pagina2 = janela.RDprint1.placementsDaPagina(2);
    ASSERT_GT(pagina2.size(), 1);
    EXPECT_EQ(pagina2[0].texto, "OBS : ");
    EXPECT_EQ(pagina2[1].texto, "      LINHA DOIS  ");
}

// Every page of a print lists the plants of the printed lots as the print finds them when its
// first lower block reopens Q_SIF: a lot added after the host opened Q_SIF shows on every page.
TEST_F(BlocoJanelaTest, EveryPageListsThePlantsOfThePrintedLotsAsThePrintFindsThem) {
    inserePedido(db, pedido(861, 13));
    opcoesEmpresa(0, 0);
    const struct {
        Procedimento procedimento;
        int linha;
    } casos[] = {{ImprimeGuiaTransitoSentrim, 26}, {ImprimeGuiaTransitoSentrimVintarro, 28}};
    const auto listaDaPagina = [&](int pagina, int linha) {
        QStringList numeros;  // each after its blank
        for (const auto& pl : janela.RDprint1.placementsDaPagina(pagina))
            if (pl.linha == linha && pl.texto.startsWith(u' ')) numeros << pl.texto;
        return numeros;
    };
    for (const bool outraPlanta : {false, true}) {
        for (const auto& c : casos) {
            bancada.prepara({861});
            if (outraPlanta && c.procedimento == ImprimeGuiaTransitoSentrim) loteDeOutraPlanta(861);
            bancada.imprime(c.procedimento);
            ASSERT_EQ(janela.RDprint1.quantidadePaginas(), 2);
            const QStringList esperado = outraPlanta ? QStringList{" 1234", " 5678"} : QStringList{" 1234"};
            for (int pagina = 1; pagina <= 2; ++pagina)
                EXPECT_EQ(listaDaPagina(pagina, c.linha), esperado) << outraPlanta << " page " << pagina;
        }
    }
}

// The guides whose lower block the window prints, a nested printer or the two-paper printers read
// the date line's city from the report row; a guide of another kind reads the company's query.
TEST_F(BlocoJanelaTest, TheGuidesWithALowerBlockOfTheirOwnTakeTheCityFromTheReportRow) {
    inserePedido(db, pedido(871, 1));
    const struct {
        const char* nome;
        Procedimento procedimento;
        int imprimeDados;  // 1 chooses Pendralo's alternative block
        const char* cidade;
    } casos[] = {
        {"Sentrim", ImprimeGuiaTransitoSentrim, 0, "CHAPECO"},
        {"Pendralo", ImprimeGuiaTransitoPendralo, 0, "CHAPECO"},
        {"Pendralo, alternative block", ImprimeGuiaTransitoPendralo, 1, "CHAPECO"},
        {"Brunzo", ImprimeGuiaTransitoBrunzo, 0, "CHAPECO"},
        {"SentrimVintarro", ImprimeGuiaTransitoSentrimVintarro, 0, "CHAPECO"},
        {"Corvisa", ImprimeGuiaTransitoCorvisa, 0, "CHAPECO"},
        {"Glumark", ImprimeGuiaTransitoGlumark, 0, "CHAPECO,"},
        {"Wennoc", ImprimeGuiaTransitoWennoc, 0, "CHAPECO,"},
        {"Quenrat", ImprimeGuiaTransitoQuenrat, 0, "XANXERE"},
    };
    for (const auto& c : casos) {
        opcoesEmpresa(c.imprimeDados, 0);
        bancada.prepara({871});
        // The company's query now names another city than the report's rows.
        db.executa("UPDATE ZELDU_FIS.EMPRESA SET CIDADE = 'XANXERE' WHERE CODIGO_EMPRESA = 1");
        janela.Q_Empresa.Close();
        janela.Q_Empresa.Open();
        bancada.imprime(c.procedimento);
        QStringList cidades;
        for (const auto& pl : janela.RDprint1.placements()) {
            const QString texto = pl.texto.trimmed();
            if (QStringList{"CHAPECO", "CHAPECO,", "XANXERE", "XANXERE,"}.contains(texto)) cidades << texto;
        }
        EXPECT_EQ(cidades, QStringList{QString::fromUtf8(c.cidade)}) << c.nome;
        db.executa("UPDATE ZELDU_FIS.EMPRESA SET CIDADE = 'CHAPECO' WHERE CODIGO_EMPRESA = 1");
    }
}

// ---- what the guides hand the window

// The destination is the first row's in every one of them, whatever the operator typed.
TEST_F(BlocoJanelaTest, ConsigneeHandedToTheWindowFollowsEachGuidesRule) {
    inserePedido(db, pedido(821, 1));
    const struct {
        Procedimento procedimento;
        QString edicao;
        QString esperado;
    } casos[] = {
        {ImprimeGuiaTransitoSentrim, "  INFORMADO  ", "CLIENTE 821"},
        {ImprimeGuiaTransitoPendralo, "  INFORMADO  ", "  INFORMADO  "},
        {ImprimeGuiaTransitoPendralo, "   ", "CLIENTE 821"},
        {ImprimeGuiaTransitoBrunzo, "  INFORMADO  ", "INFORMADO"},
        {ImprimeGuiaTransitoBrunzo, "", "CLIENTE 821"},
        {ImprimeCertificadoSanitarioPendralo, "  INFORMADO  ", "CLIENTE 821"},
    };
    for (const auto& c : casos) {
        bancada.prepara({821});
        janela.edit_consignatario.SetText(c.edicao);
        janela.edit_destino.SetText(c.edicao);
        bancada.imprime(c.procedimento);
        EXPECT_EQ(janela.ConsignatarioImpresso, c.esperado) << c.edicao.toStdString();
        EXPECT_EQ(janela.DestinoImpresso, "DESTINO 821");
    }
}

// ---- failures

// A host whose report raises on a refused placement: the placement of the second S.I.F. number
// fails, part-way through the list.
TEST_F(BlocoJanelaTest, ColumnOffsetComesBackWhenABlockFailsPartWay) {
    inserePedido(db, pedido(831, 1));
    loteDeOutraPlanta(831);
    const struct {
        Rodape rodape;
        const char* metodo;
        int linhaSif;
        int colunaSegundoSif;  // with DeslocamentoColuna 4
    } casos[] = {
        {ImprimeRodapeCertificadoPendralo, "METODO_C", 27, 4 + 58 + 5},
        {ImprimeRodapeCertificadoPendralo, "METODO_A", 28, 4 + 52 + 5},
        {ImprimeRodapeGuiaPadraoSentrim, "METODO_C", 26, 4 + 52 + 5},
        {ImprimeRodapeGuiaPadraoSentrim, "METODO_A", 26, 4 + 50 + 5},
        {ImprimeRodapeGuiaPadraoPendralo, "METODO_A", 28, 4 + 58 + 5},
    };
    for (const auto& c : casos) {
        metodoFaturamento(c.metodo);
        bancada.prepara({831});
        janela.DeslocamentoColuna = 4;
        const QString falha = QStringLiteral("Linha %1, Coluna %2").arg(c.linhaSif).arg(c.colunaSegundoSif);
        janela.RDprint1.TamanhoQteColunas = c.colunaSegundoSif - 1;
        janela.RDprint1.setOnErro([&falha](const QString& mensagem) {
            if (mensagem.contains(falha)) throw std::runtime_error(mensagem.toStdString());
        });
        EXPECT_THROW(c.rodape(janela), std::runtime_error) << c.metodo;
        EXPECT_EQ(janela.DeslocamentoColuna, 4) << c.metodo;
        janela.RDprint1.setOnErro({});
    }
}

TEST_F(BlocoJanelaTest, BrunzoLeavesTheOperatorsMemoAloneWhenThePrintFails) {
    inserePedido(db, pedido(841, 2, "PEDIDO 841"));
    bancada.prepara({841});
    janela.Memo1.SetText(kMemo);
    janela.RDprint1.TamanhoQteColunas = 100;  // the lower block's right column is refused
    janela.RDprint1.setOnErro(
        [](const QString& mensagem) { throw std::runtime_error(mensagem.toStdString()); });
    EXPECT_THROW(bancada.imprime(ImprimeGuiaTransitoBrunzo), std::runtime_error);
    EXPECT_EQ(janela.Memo1.Text(), "LINHA UM LINHA DOIS");
}

TEST_F(BlocoJanelaTest, AMissingReportColumnIsAnErrorOfTheBlock) {
    inserePedido(db, pedido(851, 1));
    bancada.prepara({851});
    janela.Q_Relatorio.Close();
    QStringList sql = hostwin::sqlRelatorioCertificado();
    for (QString& linha : sql) linha.replace(QStringLiteral(" HORA_LACRE,"), QStringLiteral(" HORA,"));
    janela.Q_Relatorio.SQL().Assign(sql);
    janela.Q_Relatorio.ParamByName("P_NUMERO_LACRE").SetAsString("L-1");
    janela.Q_Relatorio.Open();
    EXPECT_ANY_THROW(ImprimeRodapeGuiaBrunzo(janela));
    EXPECT_NO_THROW(ImprimeRodapeGuiaPadraoSentrim(janela));  // reads no HORA_LACRE
}

}  // namespace
