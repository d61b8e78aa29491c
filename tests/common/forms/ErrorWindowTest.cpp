/*
 * Raises exceptions inside the guarded call that event handlers use and checks what the user gets
 * to see. An ordinary error opens the shared error window, a text containing the accounting marker
 * opens a list of inconsistencies instead, and an error raised while the window is already open
 * gets a plain message. The guard shows its dialogs before it returns, so a test must queue the
 * answers before raising. The last test prints the inconsistency list to PDF and reads the text
 * back.
 */
#include <QClipboard>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "FormsFixture.h"
#include "common/forms/C_ProcessarContabilizacaoInconsistencia.h"
#include "platform/oracle/ZelduRoutines.h"

namespace zeldu::forms {
namespace {

using testing::FormsTest;

class ErrorWindow : public FormsTest {
  protected:
    // The guard swallows the exception, so the test carries on after the call and can inspect the
    // result.
    void raiseInEvent(const QString& message) {
        ui::runGuarded([&] { throw std::runtime_error(message.toStdString()); });
    }
    int inconsistencyRows() {
        return single("SELECT COUNT(*) FROM ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt();
    }
    // Rows differ only in their numbers, CH0 with DOC0, CH1 with DOC1 and so on, and share one
    // date, so a period computed from them starts and ends on the same day.
    void recordPending(int rows) {
        for (int i = 0; i < rows; ++i)
            oracle::addPendingInconsistency(
                *connection, {1, QDate(2025, 3, 5), QString("CH%1").arg(i), "NF", QString("DOC%1").arg(i),
                              "Conta contábil não encontrada"});
    }
};

TEST_F(ErrorWindow, ShowsTheServerTextAndKeepsTheTechnicalOneForCopying) {
    QStringList memo;
    // The memo text is copied into the list while the window is showing, so the pointer has to
    // stay valid until the raise returns.
    expectErrorWindow(&memo);
    const QString message = "ORA-20001: Romaneio já fechado\nORA-06512: at line 1";
    raiseInEvent(message);
    // The error code and the whole ORA-06512 line are dropped for the user, while the technical
    // message keeps both.
    ASSERT_EQ(memo, QStringList{"Romaneio já fechado"});
    EXPECT_EQ(F_Erro->MensagemTecnica(), message);
    // Each item on a line of its own: the memo's whole text (which ends with its own line break),
    // then an empty line.
    F_Erro->Copiarinformaestcnicas1->trigger();
    EXPECT_EQ(dialogs->clipboardText(),
              "****** Mensagem Exibida ******\r\nRomaneio já fechado\r\n\r\n\r\n****** Mensagem Técnica ******\r\n" +
                  QString(message) + "\r\n");
}

TEST_F(ErrorWindow, TheCopiedTextEndsEveryLineOfTheMemoAndThenLeavesAnEmptyLine) {
    expectErrorWindow(nullptr);
    raiseInEvent("ORA-20001: x");
    struct Case {
        QString memo;
        QString copiedMemo;
    } cases[] = {
        {"Primeira linha\nSegunda linha", "Primeira linha\r\nSegunda linha\r\n\r\n\r\n"},
        {"Termina com quebra\n", "Termina com quebra\r\n\r\n\r\n"},
        {"", "\r\n\r\n"},  // an empty memo has no line to end
    };
    // The window is raised once and stays usable after closing, so only the memo changes between
    // cases. A final line break is not doubled: "Termina com quebra" gives the same three breaks
    // with or without it, one ending the line, one ending the item and one for the empty line.
    for (const auto& c : cases) {
        F_Erro->Memo1->setPlainText(c.memo);
        F_Erro->Copiarinformaestcnicas1Click();
        EXPECT_EQ(dialogs->clipboardText(), "****** Mensagem Exibida ******\r\n" + c.copiedMemo +
                                                "****** Mensagem Técnica ******\r\nORA-20001: x\r\n")
            << c.memo.toStdString();
    }
}

TEST_F(ErrorWindow, TheWindowIsWhiteAroundItsControls) {
    const QImage shown = F_Erro->grab().toImage();
    // The sizes match only at a device pixel ratio of 1, which the sample points rely on too; the
    // last one lies just inside the bottom right corner.
    ASSERT_EQ(shown.size(), QSize(479, 208));
    for (const QPoint at : {QPoint(4, 4), QPoint(20, 100), QPoint(474, 204)})
        EXPECT_EQ(shown.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
}

TEST_F(ErrorWindow, EnterClosesTheWindowThroughFechar) {
    bool closed = false;
    dialogs->answerModal([&](QDialog& window) {
        window.activateWindow();
        // A failed assertion leaves only this lambda, so the flag stays false and the check after
        // the raise fails as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // With the focus in the memo, Return goes to a text control that could take it as a line
        // break; the window has to close all the same.
        F_Erro->Memo1->setFocus();
        QTest::keyClick(F_Erro->Memo1, Qt::Key_Return);
        // Read inside the callback, so it shows that the key itself closed the window, not the end
        // of the modal call.
        closed = !window.isVisible();
    });
    raiseInEvent("ORA-20001: x");
    EXPECT_TRUE(closed);
    EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk);
}

// The marker is matched by case: the same word in capitals leads to the inconsistency list.
TEST_F(ErrorWindow, TheMarkerInLowerCaseTakesTheNormalBranch) {
    QStringList memo;
    expectErrorWindow(&memo);
    raiseInEvent("falha ctb_online na contabilização");
    EXPECT_EQ(memo, QStringList{"falha ctb_online na contabilização"});
}

TEST_F(ErrorWindow, AFailingMessageQueryShowsTheExceptionsOwnText) {
    // Makes the server's message lookup fail. The window then falls back to the exception's text
    // with its ORA-20001 prefix, and the lookup's own failure is not shown.
    oracle::ServerPackages::instance().setFailure("ZELDU.PKG_ERRO.MENSAGEM_ERRO",
                                                  QString("ORA-03113: fim do canal"));
    QStringList memo;
    expectErrorWindow(&memo);
    raiseInEvent("ORA-20001: Texto original");
    EXPECT_EQ(memo, QStringList{"ORA-20001: Texto original"});
}

TEST_F(ErrorWindow, AccountingErrorsListTheInconsistenciesOnlyWhenThereAreRowsAndClearThemAlways) {
    struct Case {
        int pending;
        bool windowShown;
    } cases[] = {{2, true}, {0, false}};
    for (const auto& c : cases) {
        dialogs->clear();
        recordPending(c.pending);
        // Stays at -1 unless the list opens, which tells "no window" apart from a window with zero
        // rows.
        int shownRows = -1;
        if (c.windowShown)
            dialogs->answerModal([&](QDialog& window) {
                // The cast holds because the list is the only modal window this branch opens.
                auto& list = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(window);
                shownRows = list.cxGrid1->model()->rowCount();
                EXPECT_EQ(list.cxGrid1->footerText(0), "Total:2");
                list.B_Sair->click();
            });
        raiseInEvent("ORA-20999: CTB_ONLINE - erro na contabilização");
        EXPECT_EQ(shownRows, c.windowShown ? c.pending : -1);
        EXPECT_TRUE(errorTexts().isEmpty());  // no error window in this branch
        EXPECT_EQ(inconsistencyRows(), 0);
        // The global pointer is null again after either case, so no closed list stays reachable
        // through it.
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
        EXPECT_TRUE(dialogs->unanswered().empty());
    }
}

TEST_F(ErrorWindow, AFailureWhileListingStillClearsTheRowsAndIsShown) {
    recordPending(1);
    // The exception leaves the modal call as if the list itself had failed. The rows must still be
    // deleted, and only this second error is reported, not the accounting text that started it.
    dialogs->answerModal([](QDialog&) { throw std::runtime_error("falha ao exibir"); });
    dialogs->answerMessage(ui::mrOk);
    raiseInEvent("CTB_ONLINE");
    EXPECT_EQ(inconsistencyRows(), 0);
    EXPECT_EQ(errorTexts(), QStringList{"falha ao exibir"});
}

TEST_F(ErrorWindow, AnErrorWhileTheWindowIsShowingGetsAPlainMessage) {
    QStringList inner;
    dialogs->answerModal([&](QDialog&) {
        // Queued inside the callback because the second error arrives while the first window is
        // still waiting for its answer. The plain message keeps the ORA-20002 prefix.
        dialogs->answerMessage(ui::mrOk);
        raiseInEvent("ORA-20002: segunda");
        F_Erro->SpeedButton1->click();
    });
    raiseInEvent("ORA-20001: primeira");
    EXPECT_EQ(errorTexts(), (QStringList{"F_Erro", "ORA-20002: segunda"}));
}

TEST_F(ErrorWindow, TheInconsistencyReportNamesTheCompanyAndThePeriod) {
    sql("INSERT INTO ZELDU_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Modelo')");
    sql("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(1); END;");
    recordPending(3);
    // Moves the pending rows into the table; the window is built directly here, without the
    // guard's accounting branch.
    sql("BEGIN ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
    TF_ProcessarContabilizacaoInconsistencia window;
    EXPECT_EQ(window.PeriodoContabil(), "05/03/2025 a 05/03/2025");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("inconsistencias.pdf");
    // Has to be set before the click, so that the report goes to the file.
    dialogs->printToPdf(pdf);
    window.B_Imprime->click();
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    // Also fails if the converter could not be started, so the checks below never run on text that
    // was not produced.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Relação Inconsistências Contabilização"));
    // The layout option pads columns with blanks, hence the flexible gap between label and value.
    EXPECT_TRUE(printed.contains(QRegularExpression("Empresa:\\s+" + NomeEmpresa(1))));
    EXPECT_TRUE(printed.contains(QRegularExpression("Período:\\s+05/03/2025 a 05/03/2025")));
    // DOC2 belongs to the third and last row, so finding it shows that the report reaches the end
    // of the list.
    EXPECT_TRUE(printed.contains("DOC2"));
    EXPECT_TRUE(printed.contains("Conta contábil não encontrada"));
    EXPECT_TRUE(printed.contains("Zeldu - Sistemas Corporativos - RB"));
    EXPECT_TRUE(printed.contains(QRegularExpression("Pag\\.:\\s+1")));
}

}  // namespace
}  // namespace zeldu::forms
