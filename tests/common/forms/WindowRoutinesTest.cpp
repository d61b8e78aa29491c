/*
 * Checks the helper routines shared by the windows, and the keyboard behaviour of the two form
 * families built on them. Most tests use a fixture that creates a two-row city table and a closed
 * query over it, which each test opens when it needs rows. The routines then act on that query
 * directly or through a data source and grid, and their effect is read from the statement text,
 * the current row, the files written or the recorded dialogs. Small descendant windows stand in
 * for real ones; each calls created() at the end of its constructor, after its components exist.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "FormsFixture.h"
#include "common/forms/BaseForms5.h"
#include "common/forms/BaseForms7.h"
#include "common/forms/CliqueTitulo.h"
#include "common/forms/WindowRoutines.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"

namespace zeldu::forms {
namespace {

using testing::FormsTest;

// The routine reaches nested controls, as the edits inside the group box show. Edits turn
// read-only and stay enabled, so their text can still be selected and copied. The group box must
// stay enabled, because Qt disables every child of a disabled widget and the edits would go with
// it. Passing true reverses the change.
TEST(HabilitaControles, EditsBecomeReadOnlyButtonsDisabledContainersAndLabelsUntouched) {
    // Qt needs the application object before the first QWidget, and this test has no fixture to
    // provide it.
    testing::ensureApplication();
    QWidget panel;
    auto* box = new QGroupBox(&panel);
    auto* edit = new QLineEdit(box);
    auto* dbEdit = new ui::TDBEdit(box);
    auto* button = new QPushButton(box);
    auto* label = new QLabel(box);
    auto* check = new QCheckBox(&panel);
    auto* dbCheck = new ui::TDBCheckBox(&panel);
    auto* date = new ui::TcxDBDateEdit(&panel);
    auto* dbGrid = new ui::TDBGrid(&panel);
    auto* cxGrid = new ui::TcxGrid(&panel);
    HabilitaControles(&panel, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(dbEdit->isReadOnly());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(dbCheck->isEnabled());  // the data-aware check box is not a plain check box
    EXPECT_FALSE(date->isEnabled());
    EXPECT_TRUE(dbGrid->isEnabled());
    EXPECT_FALSE(cxGrid->isEnabled());
    HabilitaControles(&panel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(cxGrid->isEnabled());
}

class Routines : public FormsTest {
  protected:
    // Runs again for every test and leaves the query closed, so a test can look at the closed
    // state first. SELECT * gives the columns ID, NOME and UF in that order, which the header
    // click on section 1 relies on.
    Routines() {
        sql("CREATE TABLE ZELDU.CIDADE (ID NUMBER(5), NOME VARCHAR2(30), UF VARCHAR2(2))");
        sql("INSERT INTO ZELDU.CIDADE VALUES (1, 'Chapecó', 'SC')");
        sql("INSERT INTO ZELDU.CIDADE VALUES (2, 'Arapongas', 'PR')");
        query.SetDatabaseName(QString(kDataBase));
        query.SQL().Add("SELECT * FROM ZELDU.CIDADE");
        query.SetCachedUpdates(true);
    }
    TQuery query{"Q_Cidade"};
};

// What counts is whether a value differs, not whether a field was assigned. An inserted row with
// only nulls is unchanged, and so is an edited row given the name it already had. A null or closed
// query gives false instead of raising.
TEST_F(Routines, RegistroAlteradoByState) {
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&query));  // closed
    query.Open();
    EXPECT_FALSE(RegistroAlterado(&query));  // browsing
    query.Insert();
    EXPECT_FALSE(RegistroAlterado(&query));  // every field null
    query.FieldByName("UF").SetAsString("RS");
    EXPECT_TRUE(RegistroAlterado(&query));
    // Leaves the insert, so that Edit below works on the existing row "Chapecó" again.
    query.Cancel();
    query.Edit();
    query.FieldByName("NOME").SetAsString("Chapecó");  // the same value again
    EXPECT_FALSE(RegistroAlterado(&query));
    query.FieldByName("NOME").SetAsString("Xaxim");
    EXPECT_TRUE(RegistroAlterado(&query));
}

TEST_F(Routines, CliqueTituloReplacesOnlyTheOrder) {
    query.Open();
    CliqueTitulo(query, "NOME");
    EXPECT_EQ(query.SQL().Lines(), (QStringList{"SELECT * FROM ZELDU.CIDADE", "/* Clausula WHERE */",
                                                "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "Arapongas");
    // Ordering by UF also puts Arapongas (PR) first, just as NOME did, so the row alone would not
    // show the change. The line count staying at 4 proves that the old order clause was replaced
    // and not followed by a second one.
    CliqueTitulo(query, "UF");
    EXPECT_EQ(query.SQL().Count(), 4);
    EXPECT_EQ(query.SQL()[3], "ORDER BY \"UF\"");
    EXPECT_EQ(query.FieldByName("UF").AsString(), "PR");

    // A marker only on the first line is not an order clause of its own.
    query.SQL().Assign({"/* Clausula ORDER BY */ SELECT * FROM ZELDU.CIDADE"});
    // The first line is kept as the statement even though it contains the marker text. Both marker
    // lines and the order clause are added after it, giving 1 + 3 = 4 lines.
    CliqueTitulo(query, "ID");
    EXPECT_EQ(query.SQL().Count(), 4);
    EXPECT_EQ(query.SQL()[1], "/* Clausula WHERE */");

    // A column that does not exist fails (no quoted-text fallback); a quote inside a name is doubled.
    query.SQL().Assign({"SELECT * FROM ZELDU.CIDADE"});
    EXPECT_ANY_THROW(CliqueTitulo(query, "NO\"PE"));
    // The statement keeps the failing order clause after the exception; the routine does not put
    // the previous text back.
    EXPECT_EQ(query.SQL().Lines().last(), "ORDER BY \"NO\"\"PE\"");
}

// The filter chosen in the file dialog supplies the extension only when the typed name has none:
// filter 1 gives .xlsx and filter 2 gives .xls. A typed extension wins, so "outro.XLS" keeps its
// name and capitals even with filter 1.
TEST_F(Routines, ExportaGridExcelWritesTheChosenFormat) {
    query.Open();
    ui::TDataSource source(&query);
    ui::TcxGrid grid;
    grid.setDataSource(&source);
    QTemporaryDir dir;
    struct Case {
        QString typed;
        int filter;
        QString written;
    } cases[] = {
        {"cidades", 1, "cidades.xlsx"}, {"cidades", 2, "cidades.xls"}, {"outro.XLS", 1, "outro.XLS"}};
    for (const auto& c : cases) {
        // Drops the dialogs recorded in the previous round; otherwise index 0 and the count of one
        // message below would hold only for the first case.
        dialogs->clear();
        dialogs->answerFile(dir.filePath(c.typed), c.filter).answerMessage(ui::mrOk);
        ExportaGridExcel(&grid);
        EXPECT_TRUE(QFile::exists(dir.filePath(c.written))) << c.written.toStdString();
        ASSERT_EQ(dialogs->shown().at(0).caption, "Exportar dados do grid");
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].text, "Exportação do grid concluída.");
    }
}

TEST_F(Routines, ExportaGridExcelStopsOnCancelOnNoAndOnAnUnknownExtension) {
    query.Open();
    ui::TDataSource source(&query);
    ui::TcxGrid grid;
    grid.setDataSource(&source);
    QTemporaryDir dir;
    QFile existing(dir.filePath("velho.xls"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Known content, so that an overwrite can be told from a file left alone.
    existing.write("antigo");
    existing.close();

    dialogs->cancelFile();
    ExportaGridExcel(&grid);
    dialogs->answerFile(dir.filePath("velho.xls"), 2).answerMessage(ui::mrNo);
    ExportaGridExcel(&grid);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "antigo");
    // Two exports have run by now and only one message was shown: cancelling the file dialog says
    // nothing, and answering No ends the export without the completion message.
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].text, "Arquivo já existe. Deseja substituí-lo?");

    // The typed .csv is neither replaced nor extended to suit filter 1; it is refused before any
    // file is created.
    dialogs->answerFile(dir.filePath("dados.csv"), 1);
    try {
        ExportaGridExcel(&grid);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Extensão de arquivo não suportada!");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("dados.csv")));
}

// Windows of both families as descendants build them.
class Janela5 : public TF_Single_Form5 {
  public:
    Janela5() { created(); }
};
class Janela7 : public TCF_Single_Form7 {
  public:
    Janela7() { created(); }
};

// The same key means different things in the two families: Esc closes the older window and leaves
// the newer one open, which closes with Ctrl+F4 instead. The counter shows that F9 does not
// trigger Localizar, which is hidden in this window.
TEST_F(Routines, ClosingKeysOfBothFamilies) {
    Janela5 five;
    Janela7 seven;
    int searches = 0;
    QObject::connect(seven.Localizar, &QAction::triggered, [&] { ++searches; });
    struct Case {
        ui::TForm* window;
        QKeySequence key;
        bool closes;
    } cases[] = {{&five, QKeySequence(Qt::Key_Escape), true},
                 {&seven, QKeySequence(Qt::Key_F9), false},
                 {&seven, QKeySequence(Qt::Key_Escape), false},
                 {&seven, QKeySequence(Qt::CTRL | Qt::Key_F4), true}};
    for (const auto& c : cases) {
        c.window->show();
        c.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        QTest::keySequence(c.window, c.key);
        // Lets pending events run, so that a close still on its way is done before the visibility
        // is read.
        QApplication::processEvents();
        EXPECT_EQ(!c.window->isVisible(), c.closes) << c.key.toString().toStdString();
        c.window->hide();
    }
    EXPECT_EQ(searches, 0);
    EXPECT_FALSE(seven.Localizar->isVisible());
    EXPECT_EQ(seven.windowTitle(), "<coloque um título aqui>");
    EXPECT_EQ(five.windowTitle(), "<Inserir um Título>");
    EXPECT_NE(five.component<QWidget>("Panel_ToolBar"), nullptr);
}

}  // namespace
}  // namespace zeldu::forms

#include <QHeaderView>
#include <QPlainTextEdit>

namespace zeldu::forms {
namespace {

// A list window as the freight list builds one: a grid over its query whose title click sorts.
class Lista : public TF_Consult_Form5 {
  public:
    explicit Lista(TQuery& query) : source(&query) {
        Edit1 = new ui::TDBEdit(this);
        Edit1->setObjectName("Edit1");
        Edit1->setDataSource(&source);
        Edit1->setDataField("NOME");
        // Created straight after Edit1, which makes it the next stop in Qt's tab order; the test
        // that presses Enter in Edit1 expects the focus here.
        Memo1 = new QPlainTextEdit(this);
        Memo1->setObjectName("Memo1");
        Edit2 = new QLineEdit(this);
        Edit2->setObjectName("Edit2");
        Grid = new ui::TDBGrid(this);
        Grid->setObjectName("DBGrid1");
        Grid->setDataSource(&source);
        Grid->OnTitleClick = [this](const ui::TColumn& column) { CliqueTitulo(*Grid, column); };
        for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Memo1),
                           static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Grid)})
            layout()->addWidget(w);
        // Called last, so the base form finds the components already in place.
        created();
    }
    ui::TDataSource source;
    ui::TDBEdit* Edit1;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit2;
    ui::TDBGrid* Grid;
};

TEST_F(Routines, AListWindowMovesOnWithEnterSortsByTitleAndPostsBeforeSearching) {
    query.Open();
    Lista window(query);
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Edit1->setFocus();
    QTest::keyClick(window.Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.Memo1);
    QTest::keyClick(window.Memo1, Qt::Key_Return);  // a memo keeps its Enter in this family
    EXPECT_EQ(window.Memo1->toPlainText(), "\n");
    EXPECT_EQ(QApplication::focusWidget(), window.Memo1);

    QHeaderView* header = window.Grid->view()->horizontalHeader();
    // Lets the header finish its layout, since the click position is computed from its section
    // offsets.
    QApplication::processEvents();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, 5));
    EXPECT_EQ(query.SQL().Lines().last(), "ORDER BY \"NOME\"");
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "Arapongas");
    // The edit follows the query: after sorting, the current row is Arapongas, and the bound text
    // changes with it.
    EXPECT_EQ(window.Edit1->text(), "Arapongas");

    window.Edit1->setFocus();
    QTest::keyClicks(window.Edit1, " PR");
    // click() does not move the focus, so Edit1 never loses it and the typed text is still
    // pending. The button's own handling must therefore post it to the field.
    window.B_Localiza->click();
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "Arapongas PR");
}

class Janela7ComMemo : public TCF_Single_Form7 {
  public:
    Janela7ComMemo() {
        Memo1 = new QPlainTextEdit(this);
        Edit1 = new QLineEdit(this);
        layout()->addWidget(Memo1);
        layout()->addWidget(Edit1);
        created();
    }
    QPlainTextEdit* Memo1;
    QLineEdit* Edit1;
};

// Unlike the list window above, Enter in a memo here inserts no line break and goes on to the next
// control, Edit1, which was created after it.
TEST_F(Routines, TheNewerFamilyMovesOnFromAMemo) {
    Janela7ComMemo window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Memo1->setFocus();
    QTest::keyClick(window.Memo1, Qt::Key_Return);
    EXPECT_EQ(window.Memo1->toPlainText(), "");
    EXPECT_EQ(QApplication::focusWidget(), window.Edit1);
}

}  // namespace
}  // namespace zeldu::forms
