// Every window of the library as a person sees it, filled with the demo week's rows: the freight
// windows in each state a clerk meets them, the search dialogs, the error window, the accounting
// inconsistencies, the justification windows and the notification window. Each is looked at control by
// control (support/WindowLayout.h); the windows designed at a fixed size keep it.
// With ZELDU_WINDOW_PICTURES set, a picture of each is saved there.
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include "common/forms/C_PesquisaGlobal.h"
#include "common/forms/C_PesquisaGlobal5.h"
#include "common/forms/C_ProcessarContabilizacaoInconsistencia.h"
#include "common/outbox/C_Notify.h"
#include "freight/FreightWindowFixture.h"
#include "freight/U_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "freight/U_FechamentoFreteVendasDetalheViagem.h"
#include "platform/oracle/ZelduRoutines.h"
#include "support/WindowLayout.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

class JanelasDaBiblioteca : public FreightWindowTest {
  protected:
    // Looks at a shown window; a window designed at a fixed size must keep it.
    void olha(QWidget& janela, const QString& estado, QSize tamanho = {}) {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        vistas << estado;
        janelas.insert(janela.objectName());
        if (tamanho.isValid() && janela.size() != tamanho)
            falhas << u"%1: %2x%3 instead of %4x%5"_s.arg(estado)
                          .arg(janela.width())
                          .arg(janela.height())
                          .arg(tamanho.width())
                          .arg(tamanho.height());
        for (const QString& falha : zeldu::testing::layoutFaults(janela)) falhas << estado + u": "_s + falha;
        zeldu::testing::saveWindowPicture(janela, estado);
    }
    // Looks at the window the next modal show brings up, then leaves it with the step given.
    void olhaAoAbrir(const QString& estado, QSize tamanho = {}, std::function<void(QDialog&)> depois = {}) {
        dialogs->answerModal([this, estado, tamanho, depois](QDialog& janela) {
            olha(janela, estado, tamanho);
            if (depois) depois(janela);
        });
    }
    // The romaneio window, looked at tab by tab, then the step given.
    void olhaRomaneioAoAbrir(const QString& estado, std::function<void(QDialog&)> depois = {}) {
        dialogs->answerModal([this, estado, depois](QDialog& janela) {
            olhaRomaneio(janela, estado);
            if (depois) depois(janela);
        });
    }
    static QToolButton* botao(QWidget& janela, const char* nome) {
        auto* b = janela.findChild<QToolButton*>(QString::fromLatin1(nome));
        EXPECT_NE(b, nullptr) << nome;
        return b;
    }
    // Each visible tab of the romaneio window in turn, at the window's size.
    void olhaRomaneio(QDialog& janela, const QString& estado) {
        auto* abas = janela.findChild<QTabWidget*>(u"PageControl1"_s);
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabVisible(i)) continue;
            abas->setCurrentIndex(i);
            olha(janela, u"%1-%2"_s.arg(estado, abas->widget(i)->objectName()), QSize(992, 647));
        }
        abas->setCurrentIndex(0);
    }

    QStringList vistas;
    QSet<QString> janelas;
    QStringList falhas;
};

TEST_F(JanelasDaBiblioteca, EveryCaptionAndValueFitsAndNoControlLiesOverAnother) {
    // Romaneio 1011 on a kilometre band whose factor goes by the real weight: the price panel's longest text.
    sql(u"UPDATE ZELDU_VEN.ROMANEIO SET CODIGO_VEICULO = 11, KM_INICIAL = 100, KM_FINAL = 400 "
        u"WHERE SEQUENCIAL_ROMANEIO = 1011"_s);
    sql(u"UPDATE ZELDU_VEN.PRECO_FRETE_FAIXA_KM SET TIPO = 'R' WHERE ID_PRECO_FRETE_DESTINO_FROTA IN "
        u"(SELECT ID_PRECO_FRETE_DESTINO_FROTA FROM ZELDU_VEN.PRECO_FRETE_DESTINO_FROTA WHERE ID_PRECO_FRETE_DESTINO_ITEM = 14)"_s);
    TF_FechamentoFreteVendas lista;
    lista.show();
    localiza(lista, QDate(2025, 3, 2), QDate(2025, 3, 8), true, true);
    olha(lista, u"lista"_s);

    // A closed romaneio's history.
    vaiPara(lista, u"R1007"_s);
    olhaAoAbrir(u"historico"_s);
    botao(lista, "B_Historico")->click();

    // A pending romaneio with its items and CT-e documents; its link window and an item's editor.
    vaiPara(lista, u"R1001"_s);
    olhaRomaneioAoAbrir(u"romaneio-pendente"_s, [this](QDialog& janela) {
        olhaAoAbrir(u"vinculo-cte"_s, QSize(573, 510));
        auto* abas = janela.findChild<QTabWidget*>(u"PageControl1"_s);
        abas->setCurrentWidget(janela.findChild<QWidget*>(u"TbS_Cte"_s));
        botao(janela, "SpB_AdicionarCTE")->click();
        abas->setCurrentIndex(0);
        olhaAoAbrir(u"item-romaneio"_s);
        botao(janela, "b_modifica")->click();
        botao(janela, "B_Sair")->click();
    });
    botao(lista, "b_detalhe")->click();

    // Closed romaneios: a distance tariff (1008) and a bonus price (1009); reopening asks a justification.
    vaiPara(lista, u"R1008"_s);
    olhaRomaneioAoAbrir(u"romaneio-tarifa"_s, [this](QDialog& janela) {
        olhaAoAbrir(u"justificativa"_s, QSize(575, 244));
        botao(janela, "b_FecharFrete")->click();
        botao(janela, "B_Sair")->click();
    });
    botao(lista, "b_detalhe")->click();
    vaiPara(lista, u"R1009"_s);
    olhaRomaneioAoAbrir(u"romaneio-bonus"_s);
    botao(lista, "b_detalhe")->click();
    vaiPara(lista, u"R1011"_s);
    olhaRomaneioAoAbrir(u"romaneio-fator"_s, [](QDialog& janela) {
        EXPECT_TRUE(janela.findChild<QLabel*>(u"L_PorKm"_s)->text().contains(u"Peso Real(Bruto)"_s));
    });
    botao(lista, "b_detalhe")->click();

    // A pending trip with an item's editor, a closed trip and a new one.
    vaiPara(lista, u"V201"_s);
    olhaAoAbrir(u"viagem-pendente"_s, {}, [this](QDialog& janela) {
        olhaAoAbrir(u"item-viagem"_s);
        botao(janela, "b_modifica")->click();
        botao(janela, "B_Sair")->click();
    });
    botao(lista, "b_detalhe")->click();
    vaiPara(lista, u"V203"_s);
    olhaAoAbrir(u"viagem-fechada"_s);
    botao(lista, "b_detalhe")->click();
    olhaAoAbrir(u"viagem-nova"_s, {}, [this](QDialog& janela) {
        dialogs->answerMessage(ui::mrNo);  // the new trip is not kept
        botao(janela, "B_Sair")->click();
    });
    botao(lista, "B_Localiza")->click();

    // The statements of the closed rows.
    localiza(lista, QDate(2025, 3, 2), QDate(2025, 3, 8), false, true);
    botao(lista, "b_SelecionarTodos")->click();
    olhaAoAbrir(u"envio-fechamento"_s);
    botao(lista, "B_EnviarFechamento")->click();
    lista.hide();

    // The realised freight's justification.
    QString justificativa;
    TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto realizado(justificativa, nullptr);
    realizado.show();
    olha(realizado, u"justificativa-frete-realizado"_s, QSize(570, 233));
    realizado.hide();

    // The search dialogs, each with a value typed to search for.
    const auto digitaValor = [](QDialog& janela) {
        janela.findChild<QLineEdit*>(u"Word_Search"_s)->setText(u"Transportes Rápido"_s);
    };
    const QString transportadoras =
        u"SELECT razao_social \"Razão Social\", sequencial_transportadora \"Código\" FROM zeldu_ven.transportadora"_s;
    dialogs->answerModal([&](QDialog& janela) {
        digitaValor(janela);
        olha(janela, u"pesquisa5"_s, QSize(540, 438));
    });
    forms::F_PesquisaGlobal5->Open(transportadoras, 2, 1, 1, forms::pgWordSearch, QString());
    dialogs->answerModal([&](QDialog& janela) { olha(janela, u"pesquisa5-lista"_s, QSize(540, 438)); });
    forms::F_PesquisaGlobal5->Open(transportadoras, 2, 1, 1, forms::pgSingle, QString());
    forms::TF_PesquisaGlobal2 pesquisa2;
    dialogs->answerModal([&](QDialog& janela) {
        digitaValor(janela);
        olha(janela, u"pesquisa2"_s, QSize(705, 440));
    });
    pesquisa2.Open(transportadoras, 2, 1, 3, forms::pgWordSearch);
    forms::TF_PesquisaGlobalXE pesquisaXE;
    pesquisaXE.show();
    olha(pesquisaXE, u"pesquisaXE"_s, QSize(540, 438));
    pesquisaXE.hide();
    forms::TF_PesquisaGlobal pesquisa;
    pesquisa.Query.SQL().Add(transportadoras + u" WHERE UPPER(razao_social) LIKE :WordSearch"_s);
    pesquisa.WordSearch = true;
    dialogs->answerModal([&](QDialog& janela) {
        digitaValor(janela);
        olha(janela, u"pesquisa"_s, QSize(540, 438));
    });
    pesquisa.Open();

    // The error window with a server message, and the accounting inconsistencies.
    forms::F_Erro->Memo1->setPlainText(
        u"ORA-20001: O romaneio 1001 já está fechado e não pode ser alterado."_s);
    forms::F_Erro->show();
    olha(*forms::F_Erro, u"erro"_s, QSize(479, 208));
    forms::F_Erro->hide();
    for (int i = 0; i < 3; ++i)
        oracle::addPendingInconsistency(*connection, {1, QDate(2025, 3, 5), u"CH%1"_s.arg(i), u"NF"_s,
                                                      u"DOC%1"_s.arg(i), u"Conta contábil não encontrada"_s});
    sql(u"BEGIN ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"_s);
    forms::TF_ProcessarContabilizacaoInconsistencia inconsistencias;
    inconsistencias.show();
    olha(inconsistencias, u"inconsistencias"_s);
    inconsistencias.hide();

    // The notification window, with and without its attachments.
    outbox::TListaObjetos<outbox::TEntidade> entidades;
    for (double id : {501.0, 502.0}) {
        auto entidade = std::make_unique<outbox::TEntidade>();
        entidade->idEntidade = Variant(id);
        entidades.AddObject(QString::number(id), std::move(entidade));
    }
    for (bool anexos : {true, false}) {
        outbox::TF_Notify notificacao;
        notificacao.gerenciarNotificacoes(1, u"ZELDU_VEN.TRANSPORTADORA"_s, entidades, 1, anexos);
        notificacao.show();
        olha(notificacao, anexos ? u"notificacao-anexos"_s : u"notificacao"_s);
        notificacao.hide();
    }

    for (const auto& pedido : dialogs->unanswered())
        ADD_FAILURE() << "not answered: " << pedido.objectName.toStdString() << pedido.text.toStdString();
    EXPECT_EQ(vistas.size(), 28) << vistas.join(u' ').toStdString();
    const QStringList todas{u"F_FechamentoFreteVendas"_s,
                            u"F_FechamentoFreteVendasHistorico"_s,
                            u"F_FechamentoFreteVendasDetalhe"_s,
                            u"F_FechamentoFreteVendasDetalheItemCTE"_s,
                            u"F_FechamentoFreteVendasDetalheItem"_s,
                            u"F_FechamentoFreteDetalhesJustificativaVendas"_s,
                            u"F_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto"_s,
                            u"F_FechamentoFreteVendasDetalheViagem"_s,
                            u"F_FechamentoFreteVendasDetalheViagemItem"_s,
                            u"F_FechamentoFreteVendasEnviarEmail"_s,
                            u"F_PesquisaGlobal5"_s,
                            u"F_PesquisaGlobal2"_s,
                            u"F_PesquisaGlobalXE"_s,
                            u"F_PesquisaGlobal"_s,
                            u"F_Erro"_s,
                            u"F_ProcessarContabilizacaoInconsistencia"_s,
                            u"F_Notify"_s};
    EXPECT_EQ(janelas, QSet<QString>(todas.begin(), todas.end()));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zeldu::freight::testing
