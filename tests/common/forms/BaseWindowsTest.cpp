// The frame every base window gives its descendants: the tool bar docked at the top, the destroy
// handler, the list window's print dialog.
#include <QPrinter>

#include "FormsFixture.h"
#include "common/forms/BaseForms5.h"
#include "common/forms/BaseForms7.h"
#include "common/forms/C_DetailGrid5.h"

namespace zeldu::forms {
namespace {

class BaseWindows : public testing::FormsTest {};

template <typename Base>
class Descendant : public Base {
  public:
    // Called from the most derived constructor, when the whole object exists and virtual handlers
    // resolve to the final class.
    Descendant() { this->created(); }
};

TEST_F(BaseWindows, TheToolBarIsDockedAtTheTopAcrossTheWholeWidth) {
    Descendant<TF_Single_Form5> single5;
    Descendant<TF_Consult_Form5> consult5;
    Descendant<TCF_Single_Form7> single7;
    Descendant<TF_DetailGrid5> editor;
    for (ui::TForm* window : std::initializer_list<ui::TForm*>{&single5, &consult5, &single7, &editor}) {
        window->resize(600, 400);
        window->show();
        // The geometry is read only after the window is exposed, when the resize to 600 has
        // reached the docked panel.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* panel = window->component<QWidget>("Panel_ToolBar");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), QRect(0, 0, 600, 37)) << window->metaObject()->className();
        window->hide();
    }
}

// A window that keeps a list for its life and frees it in its destroy handler, as the outbox does
// with its attachments.
class JanelaComLista : public TF_Single_Form5 {
  public:
    explicit JanelaComLista(QStringList& log, QWidget* owner = nullptr) : TF_Single_Form5(owner), log_(log) {
        created();
    }
    // This must happen in this class's own destructor: in a base destructor the virtual call would
    // no longer reach the FormDestroy below, and the list would already be gone.
    ~JanelaComLista() override { destroying(); }
    void FormDestroy() override {
        TF_Single_Form5::FormDestroy();
        log_ << QStringLiteral("FormDestroy: %1 anexos").arg(anexos_->size());
        // Leaves the pointer null, so the size read above allows the handler to run only once.
        anexos_.reset();
    }

  private:
    QStringList& log_;
    std::unique_ptr<QStringList> anexos_ = std::make_unique<QStringList>(QStringList{"a.pdf", "b.pdf"});
};

TEST_F(BaseWindows, FormDestroyRunsOnceAsTheWindowIsFreedByItsCallerOrItsOwner) {
    QStringList log;
    delete new JanelaComLista(log);
    EXPECT_EQ(log, QStringList{"FormDestroy: 2 anexos"});

    log.clear();
    auto* owner = new Descendant<TF_Single_Form5>;
    // Not deleted here: the owner deletes it as its child, and the log entry shows that the
    // handler still runs on that path.
    new JanelaComLista(log, owner);
    delete owner;
    EXPECT_EQ(log, QStringList{"FormDestroy: 2 anexos"});
}

TEST_F(BaseWindows, TheListWindowsPrintDialogAsksThroughTheDialogService) {
    Descendant<TF_Consult_Form5> list;
    auto* dialog = list.component<ui::TPrintDialog>("PrintDialog1");
    ASSERT_EQ(dialog, list.PrintDialog1);
    ASSERT_NE(dialog, nullptr);
    QPrinter printer;
    // Answers are used in the order they are queued: the first Execute is refused, the second
    // accepted.
    dialogs->answerPrinter(false).answerPrinter(true);
    EXPECT_FALSE(dialog->Execute(printer));
    EXPECT_TRUE(dialog->Execute(printer));
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[0].kind, ui::ScriptedDialogs::Kind::Printer);
    // Both queued answers were consumed, so each Execute asked exactly once.
    EXPECT_TRUE(dialogs->unanswered().empty());
}

}  // namespace
}  // namespace zeldu::forms
