/*
 * Checks where an exception goes once it escapes a guarded event handler: to the installed
 * application handler, to an error dialog, or nowhere after Abort. The fixture installs a handler
 * that records messages in seen_, and two tests replace it with a failing or an empty one.
 * TearDown puts the earlier handler back, so these replacements do not leak into later tests.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <stdexcept>

#include "QtTestMain.h"
#include "platform/core/EAbort.h"
#include "platform/ui/ExceptionRouting.h"
#include "support/ScriptedDialogs.h"

namespace zeldu::ui {
namespace {

class ExceptionRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zeldu::testing::testApplication();
        // The lambda captures this, so it must not stay installed once the fixture is destroyed.
        previous_ =
            setApplicationExceptionHandler([this](std::exception_ptr e) { seen_ << exceptionMessage(e); });
    }
    void TearDown() override { setApplicationExceptionHandler(previous_); }
    QStringList seen_;
    ExceptionHandler previous_;
};

TEST_F(ExceptionRoutingTest, AnEscapingExceptionReachesTheHandlerAndAbortIsSilent) {
    QPushButton button;
    int ran = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, guarded([&] {
        ++ran;
        if (ran == 1) throw std::runtime_error("ORA-20001: falhou");
        // The second click ends here and adds nothing to seen_, which keeps just the first click's
        // text.
        Abort();
    }));
    button.click();
    button.click();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(seen_, QStringList{"ORA-20001: falhou"});
}

TEST_F(ExceptionRoutingTest, RunGuardedTellsWhetherTheHandlerRanThrough) {
    EXPECT_TRUE(runGuarded([] {}));
    // An int carries no what() text, so the handler receives the generic message.
    EXPECT_FALSE(runGuarded([] { throw 42; }));
    EXPECT_EQ(seen_, QStringList{"Exceção desconhecida"});
}

TEST_F(ExceptionRoutingTest, AFailingHandlerFallsBackToAnErrorMessage) {
    ScopedScriptedDialogs dialogs;
    dialogs->answerMessage(mrOk);
    setApplicationExceptionHandler([](std::exception_ptr) { throw std::runtime_error("handler broke"); });
    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("original"); }));
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].text, "original");
    EXPECT_EQ(dialogs->messages()[0].type, MsgDlgType::Error);
}

TEST_F(ExceptionRoutingTest, WithoutAHandlerTheTextIsShown) {
    ScopedScriptedDialogs dialogs;
    dialogs->answerMessage(mrOk);
    setApplicationExceptionHandler({});
    runGuarded([] { throw std::runtime_error("Acentuação"); });
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].text, "Acentuação");
}

}  // namespace
}  // namespace zeldu::ui
