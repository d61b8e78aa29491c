/*
 * Drives real windows through key presses, clicks and scripted modal answers, and checks how TForm
 * and its helpers respond: the Enter rules, closing, shortcuts, bound handlers, destruction and
 * window pictures. EnterWindow supplies a form with one control of each kind the Enter rules treat
 * differently, and BoundWindow writes its events to a log owned by the test. Keyboard tests need
 * an active window, because Qt reports no focus widget without one. Tests that install their own
 * exception handler put the previous one back at the end, since theirs refers to local variables.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "MemoryDataSet.h"
#include "QtTestMain.h"
#include "platform/ui/Components.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterKeyRule.h"
#include "platform/ui/ExceptionRouting.h"
#include "platform/ui/Form.h"
#include "support/ScriptedDialogs.h"

namespace zeldu::ui {
namespace {

using zeldu::testing::MemoryDataSet;

// A window with the controls the Enter rules tell apart, in this tab order:
// Edit1, Memo1, DBGrid1 (3 columns), cxGrid1, Edit2.
class EnterWindow : public TForm {
  public:
    explicit EnterWindow(EnterRule rule)
        : dataSet({{"A", TFieldType::ftString}, {"B", TFieldType::ftString}, {"C", TFieldType::ftString}},
                  {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}}),
          source(&dataSet) {
        KeyPreview = true;
        // The rule is captured by value because the constructor's parameter is gone by the time a
        // key arrives.
        OnKeyPress = [this, rule](QChar& key) { applyEnterRule(*this, key, rule); };
        auto make = [this](QWidget* w, const char* name) {
            w->setObjectName(name);
            w->setParent(this);
            // The child count grows with each control, so each one lands below the one before: 28
            // high, with rows 30 apart.
            w->setGeometry(0, 30 * children().size(), 200, 28);
        };
        make(new QLineEdit, "Edit1");
        make(new QPlainTextEdit, "Memo1");
        auto* grid = new TDBGrid;
        make(grid, "DBGrid1");
        grid->setDataSource(&source);
        auto* cx = new TcxGrid;
        make(cx, "cxGrid1");
        cx->setDataSource(&source);
        make(new QLineEdit, "Edit2");
        // Opened last, when both grids are already attached to the source.
        dataSet.Open();
    }
    // Must stay declared before source, which is built from its address and is therefore destroyed
    // first.
    MemoryDataSet dataSet;
    TDataSource source;
};

// Focuses the named control, presses Enter and returns the control that holds the focus
// afterwards. The key goes to the application's focus widget, not to the target, because a
// compound control may pass the focus to an inner widget; controlOf maps the result back to the
// control the tests know by name. The window must be active and the name must exist, as neither
// pointer is checked.
QWidget* pressEnterIn(TForm& form, const char* name) {
    auto* target = form.findChild<QWidget*>(name);
    target->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    return controlOf(QApplication::focusWidget());
}

TEST(EnterKeyRule, MovesOnOrLeavesTheKeyByControlAndFamily) {
    zeldu::testing::testApplication();
    // Each row gives the focus expected after one Enter. Unchanged focus on Memo1 goes with a new
    // line in its text, while a move away must leave the text empty. For example, Version7 moves
    // from Memo1 to DBGrid1 without a line break, where Version5 stays and inserts one.
    struct Case {
        EnterRule rule;
        const char* start;
        const char* expectedFocus;
        bool memoGetsNewLine;
    } cases[] = {
        {EnterRule::Version5, "Edit1", "Memo1", false},
        {EnterRule::Version5, "Memo1", "Memo1", true},
        {EnterRule::Version5, "cxGrid1", "cxGrid1", false},
        {EnterRule::Version7, "Edit1", "Memo1", false},
        {EnterRule::Version7, "Memo1", "DBGrid1", false},
        {EnterRule::Version7, "cxGrid1", "Edit2", false},
        // The record editor leaves Enter to a memo but moves on from the component pack's grid.
        {EnterRule::RecordEditor, "Edit1", "Memo1", false},
        {EnterRule::RecordEditor, "Memo1", "Memo1", true},
        {EnterRule::RecordEditor, "cxGrid1", "Edit2", false},
    };
    for (const auto& c : cases) {
        // A new window for each case keeps a line typed into the memo from reaching the next case.
        EnterWindow window(c.rule);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* focused = pressEnterIn(window, c.start);
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), c.expectedFocus) << c.start;
        EXPECT_EQ(window.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), c.memoGetsNewLine ? "\n" : "")
            << c.start;
    }
}

TEST(EnterKeyRule, InTheDataAwareGridEnterMovesToTheNextColumnAndWraps) {
    zeldu::testing::testApplication();
    for (EnterRule rule : {EnterRule::Version5, EnterRule::Version7, EnterRule::RecordEditor}) {
        EnterWindow window(rule);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* grid = window.findChild<TDBGrid*>("DBGrid1");
        // Columns count from 0, so starting at 1 covers both steps with two key presses: 1 to 2,
        // then 2 back to 0.
        grid->setSelectedIndex(1);
        // The focus has to stay in the grid, since Enter moves between its columns and not to
        // Edit2.
        EXPECT_EQ(pressEnterIn(window, "DBGrid1"), grid);
        EXPECT_EQ(grid->SelectedIndex(), 2);
        pressEnterIn(window, "DBGrid1");
        EXPECT_EQ(grid->SelectedIndex(), 0);  // from the last column back to the first
    }
}

TEST(TForm, ModalResultAndCloseFollowTheCloseHandler) {
    zeldu::testing::testApplication();
    ScopedScriptedDialogs dialogs;
    TForm form;
    form.setObjectName("F_Teste");
    int closes = 0;
    TCloseAction answer = TCloseAction::caNone;
    // OnClose reads answer by reference, so the modal script can change the outcome between two
    // attempts to close.
    form.OnClose = [&](TCloseAction& action) {
        ++closes;
        action = answer;
    };
    // The script runs inside ShowModal. Close is refused while answer is caNone; after the switch
    // to caHide, setting the modal result asks OnClose again and the form closes. That makes two
    // calls in all, the count checked below.
    dialogs->answerModal([&](QDialog&) {
        form.Close();  // refused by OnClose: stays open
        EXPECT_TRUE(form.isVisible());
        answer = TCloseAction::caHide;
        form.setModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(form.isVisible());

    // answer is still caHide, so this Close succeeds. No modal result was set, and ShowModal then
    // reports mrCancel.
    dialogs->answerModal([&](QDialog&) { form.Close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(TForm, ShowThenActivateRunOnceAndAFailingShowIsReported) {
    zeldu::testing::testApplication();
    ScopedScriptedDialogs dialogs;
    QStringList reported;
    auto previous =
        setApplicationExceptionHandler([&](std::exception_ptr e) { reported << exceptionMessage(e); });
    TForm form;
    QStringList order;
    // The name is recorded before the throw, so order proves that the handler ran and reported
    // proves that its error was routed. The failure stops neither OnActivate nor the modal loop,
    // which still returns mrOk.
    form.OnShow = [&] {
        order << "show";
        throw std::runtime_error("no show");
    };
    form.OnActivate = [&] { order << "activate"; };
    dialogs->answerModal([&](QDialog&) { form.setModalResult(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(order, (QStringList{"show", "activate"}));
    EXPECT_EQ(reported, QStringList{"no show"});
    // The installed lambda refers to the local list reported, so it has to be replaced before the
    // test returns.
    setApplicationExceptionHandler(previous);
}

TEST(TForm, MenuShortcutsFireOnlyWhileTheItemIsVisibleAndEnabled) {
    zeldu::testing::testApplication();
    TForm form;
    QMenu* menu = makePopupMenu(&form, "PopupMenu3");
    QAction* sair = makeMenuItem(menu, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape));
    QAction* localizar = makeMenuItem(menu, "Localizar", "Localizar", QKeySequence(Qt::Key_F9));
    auto* edit = new QLineEdit(&form);
    int sairRuns = 0, localizarRuns = 0;
    QObject::connect(sair, &QAction::triggered, [&] { ++sairRuns; });
    QObject::connect(localizar, &QAction::triggered, [&] { ++localizarRuns; });
    // Hidden before the form is shown, so its F9 shortcut must stay silent while Escape still
    // fires.
    localizar->setVisible(false);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    // The keys go to the line edit and not to the form, which shows that the shortcuts work while
    // a child has the focus.
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_F9);
    EXPECT_EQ(sairRuns, 1);
    EXPECT_EQ(localizarRuns, 0);
    EXPECT_EQ(form.component<QAction>("Sair1"), sair);
    EXPECT_EQ(form.component<QAction>("Nada"), nullptr);
}

// A control's own pop-up menu answers its shortcut keys before the window's menu does, as in a
// record editor whose grid menu and window menu both use Ins; without the focus in the control, the
// window's item answers.
TEST(TForm, AControlsPopupMenuShortcutWinsOverTheWindowsOwn) {
    zeldu::testing::testApplication();
    EnterWindow form(EnterRule::RecordEditor);
    QMenu* windowMenu = makePopupMenu(&form, "PopupMenu1");
    QAction* novo = makeMenuItem(windowMenu, "Novo1", "&Novo", QKeySequence(Qt::Key_Insert));
    QMenu* gridMenu = makePopupMenu(&form, "PopupMenu2");
    // Uses the same key as Novo1. Qt treats two active shortcuts on one key as ambiguous and
    // triggers neither, so the grid's items are made with makeLocalMenuItem and not with
    // makeMenuItem.
    QAction* adiciona = makeLocalMenuItem(gridMenu, "Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert));
    QAction* modifica = makeLocalMenuItem(gridMenu, "Modifica1", "&Modifica", QKeySequence(Qt::Key_Return));
    auto* grid = form.findChild<TDBGrid*>("DBGrid1");
    attachPopupMenu(grid, gridMenu);
    QStringList fired;
    for (QAction* action : {novo, adiciona, modifica})
        QObject::connect(action, &QAction::triggered, [&fired, action] { fired << action->objectName(); });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct Case {
        const char* focus;
        Qt::Key key;
        QStringList expected;
    } cases[] = {
        {"DBGrid1", Qt::Key_Insert, {"Adiciona1"}},
        {"DBGrid1", Qt::Key_Return, {"Modifica1"}},  // the item, not the Enter rule's next column
        {"Edit1", Qt::Key_Insert, {"Novo1"}},
    };
    for (const auto& c : cases) {
        fired.clear();
        // Column 0 is the reference point: had the Enter rule also handled Return, the index would
        // be 1 afterwards.
        grid->setSelectedIndex(0);
        form.findChild<QWidget*>(c.focus)->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), c.key);
        QApplication::processEvents();
        EXPECT_EQ(fired, c.expected) << c.focus << " " << c.key;
        EXPECT_EQ(grid->SelectedIndex(), 0) << c.focus;
    }
    adiciona->setEnabled(false);  // a disabled item of the control leaves the key to the window
    fired.clear();
    grid->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_EQ(fired, QStringList{"Novo1"});
}

// A window that binds its button and its menu item to its own handlers and keeps a list it frees as
// it is destroyed.
class BoundWindow : public TForm {
  public:
    explicit BoundWindow(QStringList& log, QWidget* parent = nullptr) : TForm(parent), log_(log) {
        Button1 = new QPushButton(this);
        Item1 = new QAction(this);
        // Button1Click is virtual, so the pointer to the base method still reaches an override, as
        // DerivedBoundWindow shows.
        bind(Button1, &QPushButton::clicked, &BoundWindow::Button1Click);
        bind(Item1, &QAction::triggered, [this](bool checked) { log_ << (checked ? QStringLiteral("Item1 checked") : QStringLiteral("Item1")); });
        // Reads the size before freeing the list. A second run would dereference a null list_, so
        // this handler must run only once.
        OnDestroy = [this] {
            log_ << QStringLiteral("FormDestroy %1").arg(list_->size());
            list_.reset();
        };
    }
    // destroying() is called here because OnDestroy uses log_ and list_, which no longer exist
    // when the TForm destructor runs. A derived window needs no call of its own, since this
    // destructor runs for it too.
    ~BoundWindow() override { destroying(); }
    virtual void Button1Click() {
        log_ << QStringLiteral("Button1Click");
        if (failNext) throw std::runtime_error("falha no clique");
    }
    QPushButton* Button1;
    QAction* Item1;
    bool failNext = false;

  protected:
    QStringList& log_;
    std::unique_ptr<QStringList> list_ = std::make_unique<QStringList>(QStringList{"a", "b"});
};

class DerivedBoundWindow : public BoundWindow {
  public:
    using BoundWindow::BoundWindow;
    void Button1Click() override { log_ << QStringLiteral("derived Button1Click"); }
};

TEST(TForm, BoundHandlersRunAsEventsRunAndTheirErrorsAreReported) {
    zeldu::testing::testApplication();
    QStringList reported;
    auto previous =
        setApplicationExceptionHandler([&](std::exception_ptr e) { reported << exceptionMessage(e); });
    QStringList log;
    {
        // The inner block destroys both windows before log is compared, which yields the two
        // FormDestroy entries at the end.
        BoundWindow window(log);
        window.Button1->click();
        // A checkable action starts unchecked and trigger() toggles it, so the handler receives
        // true and logs the checked text.
        window.Item1->setCheckable(true);
        window.Item1->trigger();
        window.failNext = true;
        window.Button1->click();
        // failNext stays true, so this click logs and throws again, giving the second reported
        // error.
        window.Button1->click();  // the window keeps working after a failed handler
        DerivedBoundWindow derived(log);
        derived.Button1->click();
    }
    EXPECT_EQ(log, (QStringList{"Button1Click", "Item1 checked", "Button1Click", "Button1Click",
                                "derived Button1Click", "FormDestroy 2", "FormDestroy 2"}));
    EXPECT_EQ(reported, (QStringList{"falha no clique", "falha no clique"}));
    setApplicationExceptionHandler(previous);
}

TEST(TForm, OnDestroyRunsOnceWhenTheOwnerFreesTheWindow) {
    zeldu::testing::testApplication();
    QStringList log;
    auto* owner = new QWidget;
    // The parent owns the window, so deleting owner also deletes it.
    new BoundWindow(log, owner);
    EXPECT_TRUE(log.isEmpty());
    delete owner;
    EXPECT_EQ(log, QStringList{"FormDestroy 2"});
}

}  // namespace
}  // namespace zeldu::ui

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/ui/WindowScreenshots.h"

namespace zeldu::ui {
namespace {

TEST(WindowScreenshots, EachShownLibraryWindowIsSavedAsAPicture) {
    zeldu::testing::testApplication();
    QTemporaryDir dir;
    const QString folder = dir.filePath("shots");
    ASSERT_TRUE(QDir().mkdir(folder));
    QObject* recorder = installWindowScreenshots(folder);
    TForm form;
    form.setObjectName("F_Erro");
    form.resize(300, 200);
    // A plain QWidget shown before the form must give no picture and use up no number, as the
    // expected name still starts with 01.
    QWidget notALibraryWindow;
    notALibraryWindow.show();
    form.show();
    // Runs the event loop for a moment so that work triggered by showing the form can finish
    // before the recorder is deleted.
    QTest::qWait(50);
    delete recorder;
    const QStringList files = QDir(folder).entryList({"*.png"});
    ASSERT_EQ(files, QStringList{"01-F_Erro.png"});
    const QImage picture(QDir(folder).filePath(files[0]));
    EXPECT_EQ(picture.width(), 300);
}

}  // namespace
}  // namespace zeldu::ui
