// The closing windows driven through their widgets from the list: a new trip stored by its first item
// and closed, a pending trip closed, a closed trip's closing undone with a justification, a romaneio
// closed and reopened, the trip window's question when leaving a changed trip, and the keys of the
// record editor's new and save actions, which these windows do not offer.
#include <QPlainTextEdit>
#include <QTest>

#include "FreightWindowFixture.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "freight/U_FechamentoFreteVendasDetalheViagem.h"
#include "freight/support/ChamadasServidor.h"
#include "platform/oracle/ServerPackages.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

// Plays whole sessions through the real windows, starting from a list that shows pending and
// closed rows together. A modal window blocks the click that opens it, so each test first queues
// its handlers and message answers, in the order the windows will appear, and only then clicks the
// list's button. Handlers note captions and enabled states in local variables while the window is
// up; those notes and the database are compared once the click has returned. A handler may itself
// click a button that opens the next window, which the next queued handler then answers.
class JanelasFechamento : public FreightWindowTest {
  protected:
    JanelasFechamento() {
        janela.show();
        // Both boxes are ticked because the tests need open trip 201 as well as closed trip 203.
        localiza(janela, QDate(2025, 3, 3), QDate(2025, 3, 7), true, true);
    }
    ~JanelasFechamento() override { janela.hide(); }

    // The name must belong to a button of the window, since callers use the result at once.
    static QToolButton* botao(QDialog& w, const char* nome) {
        return w.findChild<QToolButton*>(QString::fromLatin1(nome));
    }
    QString banco(const QString& texto) { return single(texto); }

    TF_FechamentoFreteVendas janela;
};

TEST_F(JanelasFechamento, NewTripStoredByItsFirstItemThenClosed) {
    auto& viagem = *janela.F_FechamentoFreteVendasDetalheViagem;
    QStringList vistos;
    dialogs->answerModal([&](QDialog& w) {
        // Caption, whether b_OK is enabled and whether the list row is still being inserted, so a
        // new trip reads "&Fechar Frete 1 1".
        vistos << u"%1 %2 %3"_s.arg(botao(w, "b_FecharFrete")->text()).arg(botao(w, "b_OK")->isEnabled()).arg(
            janela.Q_Romaneio.State() == TDataSetState::dsInsert);
        for (const auto& [nome, valor] : {std::pair{"DATA", Variant(45723)}, std::pair{"SEQUENCIAL_TRANSPORTADORA", Variant(103)},
                                          std::pair{"CODIGO_VEICULO", Variant(12)}, std::pair{"COD_CATEGORIA", Variant(30)},
                                          std::pair{"DATA_SAIDA", Variant(45723)}})
            janela.Q_Romaneio.FieldByName(QString::fromLatin1(nome)).SetValue(valor);
        // This stores the trip and opens the item editor, where the second handler runs. The click
        // returns after that window has closed, so the trip already has its item when the next
        // line closes it.
        botao(w, "b_adiciona")->click();
        botao(w, "b_FecharFrete")->click();
        // Closing bars new items but leaves the same button enabled, now offering the undo.
        vistos << u"%1 %2 %3"_s.arg(botao(w, "b_FecharFrete")->text()).arg(botao(w, "b_adiciona")->isEnabled()).arg(
            botao(w, "b_FecharFrete")->isEnabled());
        botao(w, "B_Sair")->click();
    });
    // The item editor, opened by "b_adiciona" on the stored trip.
    dialogs->answerModal([&](QDialog& w) {
        EXPECT_EQ(w.objectName(), u"F_FechamentoFreteVendasDetalheViagemItem"_s);
        TQuery& itens = viagem.Q_Item_Lancamento_Despesa;
        // The editor has already put the dataset on the new item, so the fields are filled without
        // an Insert.
        itens.FieldByName(u"CODIGO_DESPESA"_s).SetAsInteger(28);
        itens.FieldByName(u"ID_GRUPO_DESPESA"_s).SetAsInteger(3);
        itens.FieldByName(u"QUANTIDADE"_s).SetAsInteger(2);
        itens.FieldByName(u"VALOR_DESPESA"_s).SetAsFloat(300);
        botao(w, "B_Grava")->click();
    });
    child<QToolButton>(janela, "B_Localiza")->click();
    EXPECT_EQ(vistos, (QStringList{u"&Fechar Frete 1 1"_s, u"&Desfaz Fechamento 0 1"_s}));
    EXPECT_TRUE(dialogs->unanswered().empty());
    // Carrier, closing date, freight value and item count come back as one text. The freight value
    // of 300 is that of the single item, and the date is the fixture's today.
    EXPECT_EQ(banco(u"SELECT V.SEQUENCIAL_TRANSPORTADORA || ' ' || TO_CHAR(V.DATA_FECHAMENTO_FRETE, 'DD/MM/YYYY') || ' ' || "
                    u"V.VALOR_FRETE || ' ' || (SELECT COUNT(*) FROM ZELDU_FRO.V_ITEM_LANCAMENTO_DESPESA I WHERE "
                    u"I.ID_VIAGEM_TRANSPORTADORA = V.ID_VIAGEM_TRANSPORTADORA) FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA V "
                    u"WHERE V.DATA = 45723 AND V.SEQUENCIAL_TRANSPORTADORA = 103"_s),
              u"103 07/03/2025 300 1"_s);
    EXPECT_EQ(janela.Q_Romaneio.State(), TDataSetState::dsBrowse) << "the list was read again";
}

TEST_F(JanelasFechamento, ClosedTripUndoneWithAJustification) {
    vaiPara(janela, u"V203"_s);
    QStringList vistos;
    dialogs->answerModal([&](QDialog& w) {
        vistos << u"%1 %2 %3"_s.arg(botao(w, "b_FecharFrete")->text()).arg(botao(w, "b_adiciona")->isEnabled()).arg(
            botao(w, "B_Sair")->isEnabled());
        EXPECT_TRUE(w.findChild<QWidget*>(u"DBGrid2"_s)->isEnabled()) << "items can still be opened to be read";
        // Each of these two clicks opens a justification window: the first is answered by the
        // handler without text, the second by the one that fills the memo.
        botao(w, "b_FecharFrete")->click();  // left without a justification: nothing happens
        botao(w, "b_FecharFrete")->click();
        // A single change of caption after two clicks shows that the first one undid nothing.
        vistos << u"%1 %2"_s.arg(botao(w, "b_FecharFrete")->text()).arg(botao(w, "b_adiciona")->isEnabled());
        botao(w, "B_Sair")->click();
    });
    dialogs->answerModal([](QDialog& w) { botao(w, "B_Novo")->click(); });
    dialogs->answerModal([](QDialog& w) {
        w.findChild<QPlainTextEdit*>(u"memo_justificativa"_s)->setPlainText(u"Pedágio lançado em dobro"_s);
        botao(w, "B_Novo")->click();
    });
    dialogs->answerMessage(ui::mrNo);  // the question when leaving a changed row, if any
    child<QToolButton>(janela, "b_detalhe")->click();
    EXPECT_EQ(vistos, (QStringList{u"&Desfaz Fechamento 0 1"_s, u"&Fechar Frete 1"_s}));
    EXPECT_EQ(banco(u"SELECT NVL(TO_CHAR(DATA_FECHAMENTO_FRETE), '-') FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE "
                    u"ID_VIAGEM_TRANSPORTADORA = 203"_s),
              u"-"_s);
    // The undo clears the closing date on the trip but keeps its reason in a history row of TIPO
    // 'C'.
    EXPECT_EQ(banco(u"SELECT JUSTIFICATIVA_CANCELAMENTO FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE WHERE "
                    u"ID_VIAGEM_TRANSPORTADORA = 203 AND TIPO = 'C'"_s),
              u"Pedágio lançado em dobro"_s);
}

TEST_F(JanelasFechamento, RomaneioClosedAndReopenedThroughItsButton) {
    // Automatic items of 800 against CT-e documents of 1000.
    sql(u"UPDATE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA SET VALOR_DESPESA = 757.25 WHERE SEQUENCIAL_ITEM_LANCAMENTO = 1"_s);
    vaiPara(janela, u"R1001"_s);
    auto& romaneio = *janela.F_FechamentoFreteVendasDetalhe;
    QStringList vistos;
    dialogs->answerModal([&](QDialog& w) {
        botao(w, "b_FecharFrete")->click();
        // The button and the action must change caption together. The digits are b_Calcular,
        // disabled while closed, and the action, which stays enabled to reopen: "01".
        vistos << botao(w, "b_FecharFrete")->text() + u" "_s + romaneio.FecharFrete1->text() + u" "_s +
                      QString::number(botao(w, "b_Calcular")->isEnabled()) +
                      QString::number(romaneio.FecharFrete1->isEnabled());
        // Reopens through the action instead of the button, and so opens the window answered by
        // the third handler.
        romaneio.FecharFrete1->trigger();
        vistos << botao(w, "b_FecharFrete")->text() + u" "_s + QString::number(botao(w, "b_Calcular")->isEnabled());
        botao(w, "B_Sair")->click();
    });
    dialogs->answerModal([](QDialog& w) {
        EXPECT_EQ(w.objectName(), u"F_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto"_s);
        w.findChild<QPlainTextEdit*>(u"M_justificativa"_s)->setPlainText(u"Espera na descarga"_s);
        botao(w, "B_Grava")->click();
    });
    dialogs->answerModal([](QDialog& w) {
        w.findChild<QPlainTextEdit*>(u"memo_justificativa"_s)->setPlainText(u"CT-e de outra carga"_s);
        botao(w, "B_Novo")->click();
    });
    dialogs->answerMessage(ui::mrNo);
    child<QToolButton>(janela, "b_detalhe")->click();
    EXPECT_EQ(vistos, (QStringList{u"&Reabrir &Reabrir 01"_s, u"&Fechar 1"_s}));
    EXPECT_EQ(banco(u"SELECT COUNT(*) FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE WHERE SEQUENCIAL_ROMANEIO = 1001"_s), u"2"_s);
    // Counted over the whole table: after reopening, no item marked as a CT-e complement may
    // remain.
    EXPECT_EQ(banco(u"SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE COMPLEMENTO_CTE = 1"_s), u"0"_s);
}

TEST_F(JanelasFechamento, PendingTripClosedThroughItsButton) {
    vaiPara(janela, u"V201"_s);
    // Cleared before the window opens, so the single call expected below also shows that opening
    // and leaving the window add none.
    oracle::ServerPackages::instance().clearProcedureCalls();
    QStringList vistos;
    dialogs->answerModal([&](QDialog& w) {
        // Unlike a new trip, a stored one with nothing changed opens with b_OK disabled, hence
        // "&Fechar Frete 0 1".
        vistos << u"%1 %2 %3"_s.arg(botao(w, "b_FecharFrete")->text())
                      .arg(botao(w, "b_OK")->isEnabled())
                      .arg(botao(w, "b_adiciona")->isEnabled());
        botao(w, "b_FecharFrete")->click();
        vistos << u"%1 %2 %3 %4"_s.arg(botao(w, "b_FecharFrete")->text())
                      .arg(botao(w, "b_adiciona")->isEnabled())
                      .arg(botao(w, "b_FecharFrete")->isEnabled())
                      .arg(botao(w, "B_Sair")->isEnabled());
        dialogs->answerMessage(ui::mrNo);  // the question when leaving a changed row, if any
        botao(w, "B_Sair")->click();
    });
    child<QToolButton>(janela, "b_detalhe")->click();
    EXPECT_EQ(vistos, (QStringList{u"&Fechar Frete 0 1"_s, u"&Desfaz Fechamento 0 1 1"_s}));
    EXPECT_EQ(chamadasAoServidor(), QStringList{u"FECHAR_FRETE(NULL, 201, 04/03/2025)"_s});
    EXPECT_EQ(
        banco(
            u"SELECT TO_CHAR(DATA_FECHAMENTO_FRETE, 'DD/MM/YYYY') FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE "
            u"ID_VIAGEM_TRANSPORTADORA = 201"_s),
        u"07/03/2025"_s);
    // Leaving the window may move the list, so the trip is located again before its field is read.
    vaiPara(janela, u"V201"_s);
    EXPECT_FALSE(janela.Q_Romaneio.FieldByName(u"DATA_FECHAMENTO_FRETE"_s).IsNull())
        << "the list shows it closed";
    EXPECT_TRUE(errorTexts().isEmpty());
}

// Leaving a changed trip asks whether to save it: Cancel keeps the window open on the trip with what
// was typed, No leaves it as stored, Yes stores it.
TEST_F(JanelasFechamento, LeavingAChangedTripAsksYesNoOrCancel) {
    // fechou says whether the window closes on the first answer, gravado which voucher number is
    // stored afterwards. The Yes case has to come last: it replaces VT-201, which the two cases
    // before it expect to find.
    const struct {
        int resposta;
        bool fechou;
        const char* gravado;
    } casos[] = {{ui::mrCancel, false, "VT-201"}, {ui::mrNo, true, "VT-201"}, {ui::mrYes, true, "VT-777"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        vaiPara(janela, u"V201"_s);
        bool aberta = false;
        QString vale, viagem;
        dialogs->answerModal([&](QDialog& w) {
            digita(w, "DBEdit6", u"VT-777"_s);
            // Queued before the click, because the question is asked and answered inside it.
            dialogs->answerMessage(c.resposta);
            botao(w, "B_Sair")->click();
            aberta = w.isVisible();
            vale = w.findChild<QLineEdit*>(u"DBEdit6"_s)->text();
            viagem = janela.Q_Romaneio.FieldByName(u"ID_VIAGEM_TRANSPORTADORA"_s).AsString();
            // After Cancel the modal window is still open, so it is left a second time with No;
            // that ends the session and keeps VT-201 stored for the next case.
            if (aberta) {
                dialogs->answerMessage(ui::mrNo);
                botao(w, "B_Sair")->click();
            }
        });
        child<QToolButton>(janela, "b_detalhe")->click();
        EXPECT_EQ(aberta, !c.fechou);
        if (!c.fechou) {
            EXPECT_EQ(vale, u"VT-777"_s) << "Cancel keeps what was typed";
            EXPECT_EQ(viagem, u"201"_s) << "on the same trip";
        }
        EXPECT_EQ(dialogs->messages().back().text, u"Dados alterados. Deseja gravar o registro?"_s);
        EXPECT_EQ(
            banco(
                u"SELECT NUMERO_VALE FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = 201"_s),
            QString::fromLatin1(c.gravado));
        EXPECT_TRUE(dialogs->unanswered().empty());
    }
}

// Insert (new record) and Ctrl+S (save) belong to actions the closing windows do not offer: pressed
// in a changed row, neither adds a row nor stores the change.
TEST_F(JanelasFechamento, InsertAndCtrlSDoNothingInTheClosingWindows) {
    const struct {
        const char* linha;
        const char* vale;
        // Holds a complete condition, not just a column name; it goes as it stands into the WHERE
        // clause of the queries below.
        const char* coluna;
        const char* tabela;
    } casos[] = {
        {"R1001", "DBEdit5", "SEQUENCIAL_ROMANEIO = 1001", "ZELDU_VEN.ROMANEIO"},
        {"V201", "DBEdit6", "ID_VIAGEM_TRANSPORTADORA = 201", "ZELDU_VEN.VIAGEM_TRANSPORTADORA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        vaiPara(janela, QString::fromLatin1(c.linha));
        const int linhas = janela.Q_Romaneio.RecordCount();
        const QString antes = banco(
            u"SELECT NUMERO_VALE FROM %1 WHERE %2"_s.arg(QLatin1String(c.tabela), QLatin1String(c.coluna)));
        TDataSetState estado = TDataSetState::dsInactive;
        int linhasNaJanela = 0;
        dialogs->answerModal([&](QDialog& w) {
            // Shortcuts reach only the active window. Without activation the keys could go unheard
            // and the test would pass for the wrong reason.
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            digita(w, c.vale, u"V-999"_s);
            for (const QKeySequence& tecla :
                 {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_S)}) {
                QTest::keySequence(&w, tecla);
                QApplication::processEvents();
            }
            // Read while the window is open, since leaving it discards the edit. dsEdit shows that
            // the typing started an edit and that Ctrl+S did not post it; the row count shows that
            // Insert added nothing.
            estado = janela.Q_Romaneio.State();
            linhasNaJanela = janela.Q_Romaneio.RecordCount();
            EXPECT_TRUE(w.isVisible());
            // Answering No keeps the leave step from storing the typed value, so a changed number
            // in the table could only come from the keys.
            dialogs->answerMessage(ui::mrNo);
            botao(w, "B_Sair")->click();
        });
        child<QToolButton>(janela, "b_detalhe")->click();
        EXPECT_EQ(estado, TDataSetState::dsEdit);
        EXPECT_EQ(linhasNaJanela, linhas);
        EXPECT_EQ(banco(u"SELECT NUMERO_VALE FROM %1 WHERE %2"_s.arg(QLatin1String(c.tabela),
                                                                     QLatin1String(c.coluna))),
                  antes);
        EXPECT_TRUE(dialogs->unanswered().empty());
        EXPECT_TRUE(errorTexts().isEmpty());
    }
}

}  // namespace
}  // namespace zeldu::freight::testing
