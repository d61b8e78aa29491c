/*
 * Drives a record editor window through its modal displays and checks which rows end up in the
 * database. A test queues code with answerModal and then calls AlteraRegistro, NovoRegistro or
 * ConsultaRegistro; that call shows the window, the queued code types and clicks in it, and
 * control returns to the test afterwards. Typed text goes from the edit to the field of the
 * caller's query, then through its cached updates to the table. Tests therefore look at both ends:
 * the stored names, read over the connection, and the query's state, pending updates and
 * transaction.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FormsFixture.h"
#include "RecordTable.h"
#include "common/forms/C_DetailGrid5.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/oracle/ZelduRoutines.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/core/EAbort.h"

namespace zeldu::forms {
namespace {

using testing::FormsTest;
using ui::mrCancel;
using ui::mrNo;
using ui::mrYes;

// A record editor as the freight windows build one: its edit is bound to the caller's data source.
class TF_Teste : public TF_DetailGrid5 {
  public:
    // created() comes after the controls are built and bound, so the base class finds them in
    // place.
    explicit TF_Teste(ui::TDataSource& source) {
        setObjectName("F_Teste");
        Edit_Nome = new ui::TDBEdit(this);
        Edit_Nome->setObjectName("Edit_Nome");
        Edit_Nome->setDataSource(&source);
        Edit_Nome->setDataField("NOME");
        layout()->addWidget(Edit_Nome);
        Grid = new ui::TDBGrid(this);
        Grid->setObjectName("DBGrid1");
        layout()->addWidget(Grid);
        Edit_Nome->setFocus();
        created();
        // Assigning OnShow replaces the whole handler, so FormShow is called here by hand; the
        // counter then tells how often the handler ran.
        OnShow = [this] {
            FormShow();
            ++shows;
        };
    }
    ui::TDBEdit* Edit_Nome;
    ui::TDBGrid* Grid;
    int shows = 0;
};

class RecordEditor : public FormsTest {
  protected:
    // Runs before the members are destroyed, so the window and its bound edit go while the data
    // source and query they point to still exist.
    ~RecordEditor() override { delete window; }

    QString names() { return table.names(); }
    // Selecting everything first makes the keys replace the old name instead of adding to it. The
    // text goes in by keyboard, so it takes the same way to the field as a user's typing.
    void type(const QString& text) {
        window->Edit_Nome->setFocus();
        window->Edit_Nome->selectAll();
        QTest::keyClicks(window->Edit_Nome, text);
    }
    void deny(const char* right) { oracle::setSessionRight(*connection, right, 1); }

    // The order of these members matters: list and update refer into table, source is built on
    // list, and window on source.
    testing::RecordTable table{*connection};
    TUpdateSQL& update = table.update;
    TQuery& list = table.list;
    ui::TDataSource source{&list};
    TF_Teste* window = new TF_Teste(source);
};

TEST_F(RecordEditor, SavingAChangeWritesTheRowAndClosesTheWindow) {
    QStringList exitsSaw;
    // Reads the field and not the edit, so it sees "Alfa Nova" only if the edit has already
    // written its text when the handler is called.
    window->Edit_Nome->OnExit = [&](QObject*) { exitsSaw << list.FieldByName("NOME").AsString(); };
    dialogs->answerModal([&](QDialog&) {
        type("Alfa Nova");
        // click() does not move the focus by itself, so saving has to get the text out of the
        // edit, which is still focused, before it writes the row.
        window->B_Grava->click();
    });
    window->AlteraRegistro(list);
    EXPECT_EQ(exitsSaw, QStringList{"Alfa Nova"});  // the exit handler ran once, after the edit wrote
    EXPECT_EQ(names(), "Alfa Nova,Beta");
    EXPECT_FALSE(list.UpdatesPending());
    EXPECT_EQ(list.State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(database.InTransaction());
    EXPECT_TRUE(errorTexts().isEmpty());
}

TEST_F(RecordEditor, AFailedSaveRollsBackAndLeavesTheRowInEditWithTheTypedValues) {
    sql("CREATE TABLE ZELDU.OUTRA (X NUMBER)");
    int commits = 0;
    window->OnCommit = [&](int kind) {
        EXPECT_EQ(kind, 0);
        ++commits;
        sql("INSERT INTO ZELDU.OUTRA VALUES (1)");  // work of the save that must roll back with it
        throw std::runtime_error("ORA-20001: Falha ao gravar");
    };
    QStringList memo;
    bool stillOpen = false;
    dialogs->answerModal([&](QDialog&) {
        type("Gama");
        // Queued ahead of the click: the failed save shows the error window from within it, nested
        // in the editor's own modal show.
        expectErrorWindow(&memo);
        window->B_Grava->click();
        stillOpen = window->isVisible();
        EXPECT_EQ(list.State(), TDataSetState::dsEdit);
        EXPECT_EQ(list.FieldByName("NOME").AsString(), "Gama");
        EXPECT_EQ(window->Edit_Nome->text(), "Gama");
        // The failed save left the row in edit, so closing asks the question, and No throws the
        // typed name away.
        dialogs->answerMessage(mrNo);  // the close question: discard
        window->B_Sair->click();
    });
    window->AlteraRegistro(list);
    // Discarding must not run OnCommit again.
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(stillOpen);
    // The exception text was "ORA-20001: Falha ao gravar"; the error window shows it without the
    // code in front.
    EXPECT_EQ(memo, QStringList{"Falha ao gravar"});
    EXPECT_EQ(names(), "Alfa,Beta");
    // OnCommit inserted its row over the same connection, so the rollback of the save must remove
    // that row too.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.OUTRA"), "0");
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(RecordEditor, ASaveInsideTheHostsOpenTransactionCommitsIt) {
    // The host has work open before the editor is shown. The save must join that transaction and
    // end it, which makes row 9 permanent together with the edit.
    database.StartTransaction();
    sql("INSERT INTO ZELDU.TESTE_REGISTRO VALUES (9, 'Do host')");
    dialogs->answerModal([&](QDialog&) {
        type("Alfa 2");
        window->B_Grava->click();
    });
    window->AlteraRegistro(list);
    EXPECT_FALSE(database.InTransaction());
    database.StartTransaction();
    database.Rollback();  // nothing left to undo: both the host's row and the save are committed
    EXPECT_EQ(names(), "Alfa 2,Beta,Do host");
}

TEST_F(RecordEditor, NewSavesInsertsAnotherRowAndRunsTheShowHandlerAgain) {
    int id = 10;
    // The window has no control for ID, so the key is supplied here: 10 for the first new row and
    // 11 for the second. Both sort after Alfa and Beta in names().
    list.AfterInsert = [&](TDataSet& ds) { ds.FieldByName("ID").SetAsInteger(id++); };
    dialogs->answerModal([&](QDialog&) {
        // Opening the window has already run the handler, so the count is compared with its value
        // just before the click.
        const int showsBefore = window->shows;
        type("Novo A");
        // One click saves "Novo A" and leaves the query in a fresh insert, all within the same
        // modal show; "Novo B" is then saved by the other button.
        window->B_Novo->click();
        EXPECT_EQ(window->shows, showsBefore + 1);
        EXPECT_EQ(list.State(), TDataSetState::dsInsert);
        type("Novo B");
        window->B_Grava->click();
    });
    window->NovoRegistro(list);
    EXPECT_EQ(names(), "Alfa,Beta,Novo A,Novo B");
}

TEST_F(RecordEditor, DeletingFollowsTheAnswer) {
    // assumed decides when no question is asked, and answer when one is. In the third case the
    // assumed Yes is overruled by the answer No, so Alfa stays.
    struct Case {
        bool ask;
        int assumed;
        int answer;
        QString expected;
    } cases[] = {
        {false, mrYes, 0, "Beta"},
        {false, mrNo, 0, "Alfa,Beta"},
        {true, mrYes, mrNo, "Alfa,Beta"},
        {true, mrNo, mrYes, "Beta"},
    };
    for (const auto& c : cases) {
        // The table is refilled directly, without the query knowing, so the query is reopened.
        // That also puts it on its first row, Alfa, the one the next call deletes.
        sql("DELETE FROM ZELDU.TESTE_REGISTRO");
        sql("INSERT INTO ZELDU.TESTE_REGISTRO VALUES (1, 'Alfa')");
        sql("INSERT INTO ZELDU.TESTE_REGISTRO VALUES (2, 'Beta')");
        list.Close();
        list.Open();
        dialogs->clear();
        if (c.ask) dialogs->answerMessage(c.answer);
        window->ExcluiRegistro(list, c.ask, c.assumed);
        EXPECT_EQ(names(), c.expected);
        if (c.ask) {
            EXPECT_EQ(dialogs->messages().at(0).text, "Deseja excluir registro?");
        }
    }
}

TEST_F(RecordEditor, AFailedDeleteRollsBackAndKeepsTheRow) {
    window->OnCommit = [](int) { throw std::runtime_error("ORA-02292: registro filho encontrado"); };
    EXPECT_THROW(window->ExcluiRegistro(list, false, mrYes), std::runtime_error);
    EXPECT_EQ(names(), "Alfa,Beta");
    // The caller's query must show the row again as well: two records and no delete left pending.
    EXPECT_EQ(list.RecordCount(), 2);
    EXPECT_FALSE(list.UpdatesPending());
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(RecordEditor, RightsDenyInsertAndDeleteWithAMessageAndASilentAbort) {
    deny("NO_INSERT");
    deny("NO_DELETE");
    // One answer for each refusal, in the order of the two calls below.
    dialogs->answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    EXPECT_THROW(window->NovoRegistro(list), zeldu::EAbort);
    EXPECT_THROW(window->ExcluiRegistro(list, false, mrYes), zeldu::EAbort);
    EXPECT_EQ(names(), "Alfa,Beta");
    EXPECT_EQ(list.State(), TDataSetState::dsBrowse);
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(dialogs->messages()[0].type, ui::MsgDlgType::Warning);
    // Without a modal show, neither the editor nor the error window appeared: the warning is all
    // the user gets to see.
    for (const auto& s : dialogs->shown()) EXPECT_NE(s.kind, ui::ScriptedDialogs::Kind::Modal);
}

TEST_F(RecordEditor, WithoutTheUpdateRightTheWindowIsLockedAndNovoRegistroRestoresIt) {
    deny("NO_UPDATE");
    deny("NO_DELETE");
    window->B_Novo->setEnabled(false);  // a design state the lock must give back as it was
    dialogs->answerModal([&](QDialog&) {
        // The lock covers saving and leaves the way out open. The record menu items follow their
        // own rights: insert is still granted here, while update and delete are denied.
        EXPECT_FALSE(window->B_Grava->isEnabled());
        EXPECT_TRUE(window->B_Sair->isEnabled());
        EXPECT_FALSE(window->Grava1->isEnabled());
        EXPECT_TRUE(window->Sair1->isEnabled());
        EXPECT_TRUE(window->Adiciona1->isEnabled());  // insert is allowed
        EXPECT_FALSE(window->Modifica1->isEnabled());
        EXPECT_FALSE(window->Exclui1->isEnabled());
        EXPECT_TRUE(window->Grid->ReadOnly());
        type("Mudado");
        window->B_Sair->click();  // closing asks nothing
    });
    window->AlteraRegistro(list);
    // No answer was queued for the typed text: with the update right denied, the close drops the
    // change without offering to save it.
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(list.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(list.FieldByName("NOME").AsString(), "Alfa");  // the row was cancelled
    EXPECT_FALSE(window->OnShow);                            // parked by the lock

    // An empty Variant takes the denial away again, so the next display is an unlocked one.
    oracle::setSessionRight(*connection, "NO_UPDATE", Variant());
    oracle::setSessionRight(*connection, "NO_DELETE", Variant());
    list.AfterInsert = [](TDataSet& ds) { ds.FieldByName("ID").SetAsInteger(3); };
    dialogs->answerModal([&](QDialog&) {
        EXPECT_TRUE(window->B_Grava->isEnabled());
        // The lock gives back the states it found, and does not simply enable everything: B_Novo
        // was disabled before it and stays so.
        EXPECT_FALSE(window->B_Novo->isEnabled());
        EXPECT_TRUE(window->Exclui1->isEnabled());  // as before the lock, whatever the lock set
        EXPECT_TRUE(window->Modifica1->isEnabled());
        EXPECT_FALSE(window->Grid->ReadOnly());
        EXPECT_TRUE(window->OnShow);
        window->B_Sair->click();
    });
    window->NovoRegistro(list);
}

TEST_F(RecordEditor, ASecondLockedDisplayStillGivesTheEarlierStatesBack) {
    deny("NO_UPDATE");
    // The second display finds the controls already disabled by the first. If it recorded those
    // states as the ones to restore, B_Grava and the others would stay disabled after the right
    // returns.
    for (int display = 0; display < 2; ++display) {
        dialogs->answerModal([&](QDialog&) {
            EXPECT_FALSE(window->B_Grava->isEnabled());
            EXPECT_TRUE(window->Grid->ReadOnly());
            window->B_Sair->click();
        });
        window->AlteraRegistro(list);
    }
    oracle::setSessionRight(*connection, "NO_UPDATE", Variant());
    list.AfterInsert = [](TDataSet& ds) { ds.FieldByName("ID").SetAsInteger(3); };
    dialogs->answerModal([&](QDialog&) {
        EXPECT_TRUE(window->B_Grava->isEnabled());
        EXPECT_TRUE(window->B_Novo->isEnabled());
        EXPECT_TRUE(window->Grava1->isEnabled());
        EXPECT_TRUE(window->Modifica1->isEnabled());
        EXPECT_FALSE(window->Grid->ReadOnly());
        EXPECT_TRUE(window->OnShow);
        window->B_Sair->click();
    });
    window->NovoRegistro(list);
}

// An editor with a memo and the component pack's grid, in this tab order: Edit_Nome, Memo1, cxGrid1,
// Edit2. Its title-clickable data-aware grid sorts the main table.
class TF_TesteTeclas : public TF_DetailGrid5 {
  public:
    // Qt's default tab order follows the order in which the widgets are created, so reordering
    // these constructions would change where Enter leads.
    explicit TF_TesteTeclas(ui::TDataSource& source) {
        Edit_Nome = new ui::TDBEdit(this);
        Edit_Nome->setObjectName("Edit_Nome");
        Edit_Nome->setDataSource(&source);
        Edit_Nome->setDataField("NOME");
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName("Memo1");
        auto* cx = new ui::TcxGrid(this);
        cx->setObjectName("cxGrid1");
        cx->setDataSource(&source);
        auto* edit2 = new QLineEdit(this);
        edit2->setObjectName("Edit2");
        auto* grid = new ui::TDBGrid(this);
        grid->setObjectName("DBGrid1");
        grid->setDataSource(&source);
        // Passes the grid along with the clicked column, so that CliqueTitulo can sort the query
        // behind that grid.
        grid->OnTitleClick = [this, grid](const ui::TColumn& column) { CliqueTitulo(*grid, column); };
        for (QWidget* w :
             {static_cast<QWidget*>(Edit_Nome), static_cast<QWidget*>(memo), static_cast<QWidget*>(cx),
              static_cast<QWidget*>(edit2), static_cast<QWidget*>(grid)})
            layout()->addWidget(w);
        created();
    }
    ui::TDBEdit* Edit_Nome;
};

TEST_F(RecordEditor, EnterMovesOnFromThePacksGridAndLeavesTheMemoItsNewLine) {
    TF_TesteTeclas editor(source);
    editor.resize(500, 500);
    editor.show();
    editor.activateWindow();
    // Needs an active window, not just a visible one: otherwise the application has no focus
    // widget to send the key to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // The memo text carries over from case to case: Enter in Memo1 adds one new line, which is
    // still there when cxGrid1 is tried.
    struct Case {
        const char* start;
        const char* expectedFocus;
        const char* memoText;
    } cases[] = {{"Edit_Nome", "Memo1", ""}, {"Memo1", "Memo1", "\n"}, {"cxGrid1", "Edit2", "\n"}};
    for (const auto& c : cases) {
        editor.findChild<QWidget*>(c.start)->setFocus();
        QApplication::processEvents();
        // The key goes to the widget that really has the focus, which can lie inside a composite
        // control. controlOf then leads back to the control whose name is compared.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QWidget* focused = ui::controlOf(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr) << c.start;
        EXPECT_EQ(focused->objectName(), c.expectedFocus) << c.start;
        EXPECT_EQ(editor.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), c.memoText) << c.start;
    }
}

TEST_F(RecordEditor, ATitleClickInTheEditorsGridSortsItsQuery) {
    // Replaces the ordered statement with one that has a WHERE and no ORDER BY, so the sort clause
    // found afterwards can only come from the click.
    list.SQL().Clear();
    list.SQL().Add("SELECT ID, NOME FROM ZELDU.TESTE_REGISTRO WHERE ID > 0");
    list.Open();
    TF_TesteTeclas editor(source);
    editor.resize(500, 500);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto* grid = editor.findChild<ui::TDBGrid*>("DBGrid1");
    QHeaderView* header = grid->view()->horizontalHeader();
    QApplication::processEvents();
    // The header receives mouse events on its viewport. Section 1 is the second column, NOME, as
    // sections count from 0, and the point is the middle of its width.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, 5));
    const QStringList lines = list.SQL().Lines();
    // The caller's line is kept as it was; the two marker comments and the sort on the quoted
    // column follow as lines of their own.
    EXPECT_EQ(lines, (QStringList{"SELECT ID, NOME FROM ZELDU.TESTE_REGISTRO WHERE ID > 0",
                                  "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_TRUE(list.Active());
    EXPECT_TRUE(errorTexts().isEmpty());
}

TEST_F(RecordEditor, TheCloseQuestionSavesDiscardsOrKeepsTheWindow) {
    struct Case {
        int answer;
        QString expectedNames;
        bool closes;
    } cases[] = {{mrYes, "Mudado,Beta", true}, {mrNo, "Alfa,Beta", true}, {mrCancel, "Alfa,Beta", false}};
    for (const auto& c : cases) {
        dialogs->clear();
        bool closed = false;
        dialogs->answerModal([&](QDialog&) {
            type("Mudado");
            dialogs->answerMessage(c.answer);
            // Escape has to lead to the same question as closing the window.
            QTest::keyClick(window->Edit_Nome, Qt::Key_Escape);
            // Has to be read here, because after mrCancel the window is still open when this code
            // ends.
            closed = !window->isVisible();
        });
        window->AlteraRegistro(list);
        EXPECT_EQ(closed, c.closes);
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_EQ(dialogs->messages()[0].text, "Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(dialogs->messages()[0].buttons, ui::mbYes | ui::mbNo | ui::mbCancel);
        EXPECT_EQ(names(), c.expectedNames);
        sql("UPDATE ZELDU.TESTE_REGISTRO SET NOME = 'Alfa' WHERE ID = 1");
        // After mrCancel the change may still be held by the query, so it is dropped before the
        // reopening that loads the restored Alfa.
        list.CancelUpdates();
        list.Close();
        list.Open();
    }
}

TEST_F(RecordEditor, ConsultationDisablesSavingAndGivesTheStatesBack) {
    dialogs->answerModal([&](QDialog&) {
        EXPECT_FALSE(window->B_Grava->isEnabled());
        EXPECT_FALSE(window->B_Novo->isEnabled());
        EXPECT_FALSE(window->Grava1->isEnabled());
        EXPECT_FALSE(window->Novo1->isEnabled());
    });
    window->ConsultaRegistro(list);
    // The states are back as soon as ConsultaRegistro returns, unlike those of the update lock,
    // which stay until a later NovoRegistro.
    EXPECT_TRUE(window->B_Grava->isEnabled());
    EXPECT_TRUE(window->Novo1->isEnabled());
}

TEST_F(RecordEditor, CaptionsFollowTheLanguage) {
    // The window exists but is not shown, so the captions must change at the switch itself and not
    // at the next display.
    zeldu::TsiLangDispatcher::main().setActiveLanguage(2);
    EXPECT_EQ(window->B_Novo->text(), "&Nuevo");
    EXPECT_EQ(window->Exclui1->text(), "&Borra");
    EXPECT_EQ(window->B_Grava->text(), "&Grava");
    // Checks the way back and also resets the language, which is shared by the whole process, for
    // the tests that follow.
    zeldu::TsiLangDispatcher::main().setActiveLanguage(1);
    EXPECT_EQ(window->Sair1->text(), "&Sair");
}

}  // namespace
}  // namespace zeldu::forms
