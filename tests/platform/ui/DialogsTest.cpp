/*
 * Checks how a chosen file name gets its extension, how the scripted dialog service answers and
 * records requests, and how the Qt service shows a message with details. A script is a queue:
 * answers are added first, requests then take them in order, and shown(), messages() and
 * unanswered() tell afterwards what was asked. The last test checks that Dialogs::instance()
 * returns to another service when the scoped script ends.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "QtTestMain.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtDialogs.h"
#include "support/ScriptedDialogs.h"

namespace zeldu::ui {
namespace {

// Pairs of description and pattern, separated by bars. Filters count from 1, so 2 means the XLS
// pair.
const QString kExcelFilter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");

// The extension comes from the chosen filter when fromFilter is set and from defaultExt otherwise.
// The filter's is added in lower case although the patterns are in capitals, while "Null" is kept
// as written.
TEST(DialogFileName, AppliesTheRightExtension) {
    struct Case {
        QString typed;
        int filter;
        bool fromFilter;
        QString defaultExt;
        QString expected;
    } cases[] = {
        {"dados", 1, true, "", "dados.xlsx"},
        {"dados", 2, true, "", "dados.xls"},
        {"dados.XLS", 1, true, "", "dados.XLS"},  // a typed extension stays
        {"dados", 3, true, "", "dados"},          // no such filter: nothing to add
        {"dados", 1, false, "Null", "dados.Null"},
        {"/tmp/x.y/dados", 2, true, "", "/tmp/x.y/dados.xls"},  // a dot in a folder is no extension
        {"", 1, true, "", ""},
    };
    for (const auto& c : cases) {
        FileDialogRequest request{"t", kExcelFilter, c.defaultExt, c.fromFilter, {}};
        EXPECT_EQ(dialogFileName(request, c.typed, c.filter), c.expected) << c.typed.toStdString();
    }
}

// The three answers must be used in the order they were queued, across message and file requests
// alike.
TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown) {
    zeldu::testing::testApplication();
    ScriptedDialogs dialogs;
    dialogs.answerMessage(mrYes).answerFile("planilha", 2).answerMessage(mrNo);
    EXPECT_EQ(dialogs.messageDlg("Pergunta?", MsgDlgType::Confirmation, mbYes | mbNo), mrYes);
    const auto file = dialogs.saveFile({"Exportar", kExcelFilter, {}, true, {}});
    // The scripted name gets its extension as a real choice would: filter 2 turns "planilha" into
    // "planilha.xls".
    EXPECT_EQ(file.fileName, "planilha.xls");
    EXPECT_EQ(file.filterIndex, 2);
    EXPECT_EQ(dialogs.messageDlg("Outra?", MsgDlgType::Warning, mbYes | mbNo, "Atenção"), mrNo);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    // Without a caption the message type supplies one; the third request passes its own, and that
    // one wins.
    EXPECT_EQ(dialogs.shown()[0].caption, "Confirmação");
    EXPECT_EQ(dialogs.shown()[0].text, "Pergunta?");
    EXPECT_EQ(dialogs.shown()[2].caption, "Atenção");
    EXPECT_TRUE(dialogs.unanswered().empty());
    EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST(ScriptedDialogs, AnUnscriptedRequestIsRecordedAndCancelled) {
    zeldu::testing::testApplication();
    ScriptedDialogs dialogs;
    dialogs.answerFile("x");
    // The next answer is for a file dialog, so the message takes the cancelling answer.
    EXPECT_EQ(dialogs.messageDlg("?", MsgDlgType::Confirmation, mbYes | mbNo | mbCancel), mrCancel);
    // With no Cancel button on offer, the cancelling answer falls back to No.
    EXPECT_EQ(dialogs.messageDlg("?", MsgDlgType::Confirmation, mbYes | mbNo), mrNo);
    ASSERT_EQ(dialogs.unanswered().size(), 2u);
    // The file answer was not consumed by the two messages, so it still waits in the queue.
    EXPECT_FALSE(dialogs.scriptUsedUp());
}

TEST(ScriptedDialogs, ModalStepDrivesTheWindowAndItsResultComesBack) {
    zeldu::testing::testApplication();
    ScriptedDialogs dialogs;
    QDialog window;
    window.setObjectName("Janela");
    // Two steps are queued: the first closes the window itself with mrOk, the second does nothing.
    dialogs.answerModal([](QDialog& w) { w.done(mrOk); }).answerModal();
    EXPECT_EQ(dialogs.showModal(window), mrOk);
    EXPECT_FALSE(window.isVisible());
    // A step that leaves the window open: it is hidden with the cancel result.
    EXPECT_EQ(dialogs.showModal(window), mrCancel);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.shown()[0].objectName, "Janela");
}

// The production service puts the technical text in the box's unfoldable details, under the message.
TEST(QtDialogs, AMessageWithDetailsKeepsThemBelowTheMessage) {
    zeldu::testing::testApplication();
    QString texto, detalhes, titulo;
    // detailedMessageDlg() blocks until the box is closed, so the timer is set beforehand. It
    // fires inside the box's own event loop, copies the texts and clicks OK, which lets the call
    // return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        texto = box->text();
        detalhes = box->detailedText();
        titulo = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.detailedMessageDlg("Não foi possível enviar.", "ORA-02289: a sequência não existe",
                                         MsgDlgType::Error, mbOK),
              mrOk);
    EXPECT_EQ(texto, "Não foi possível enviar.");
    EXPECT_EQ(detalhes, "ORA-02289: a sequência não existe");
    EXPECT_EQ(titulo, "Erro");

    ScriptedDialogs scripted;
    // No answer is queued for this message, yet it is recorded, with the details kept apart from
    // the text.
    scripted.detailedMessageDlg("Falhou.", "causa", MsgDlgType::Error, mbOK);
    ASSERT_EQ(scripted.messages().size(), 1u);
    EXPECT_EQ(scripted.messages()[0].text, "Falhou.");
    EXPECT_EQ(scripted.messages()[0].details, "causa");
}

TEST(Dialogs, InstallReturnsThePreviousService) {
    zeldu::testing::testApplication();
    {
        ScopedScriptedDialogs scripted;
        EXPECT_EQ(&Dialogs::instance(), &*scripted);
        Dialogs::instance().setClipboardText("abc");
        EXPECT_EQ(scripted->clipboardText(), "abc");
    }
    // The block's end has destroyed the scoped object, so the current service must no longer be a
    // scripted one. The pointer form of dynamic_cast gives null for another type.
    EXPECT_EQ(dynamic_cast<ScriptedDialogs*>(&Dialogs::instance()), nullptr);
}

}  // namespace
}  // namespace zeldu::ui
