// The older search dialog F_PesquisaGlobal: the caller's statement with :WordSearch, the typed text
// bound by the radio buttons, the whole row held after a confirmation, and the title-click sort that
// toggles the direction and puts the statement back when the sorted one fails.
#include <QToolButton>

#include "SearchDialogsFixture.h"
#include "common/forms/C_PesquisaGlobal.h"

namespace zeldu::forms {
namespace {

// The dialog is a member, so each test gets a new one with its default ResultField and WordSearch.
// The statement has to be set before Open.
class PesquisaGlobal : public testing::SearchDialogsTest {
  protected:
    // SQL() holds a list of lines and Add appends to it, so without Clear a second statement would
    // be joined to the first.
    void useStatement(const QString& text) {
        dialog.Query.SQL().Clear();
        dialog.Query.SQL().Add(text);
    }
    TF_PesquisaGlobal dialog;
};

// The column order counts: GetResults and ResultField number the columns from 1, so "Nome" is 1
// and "Código" is 2. The quoted aliases are also the titles the tests look up.
const QString kComWordSearch = QStringLiteral(
    "select nome \"Nome\", codigo_funcionario \"Código\" from zeldu_rh.funcionario where upper(nome) like "
    ":WordSearch");

TEST_F(PesquisaGlobal, TheRadioButtonsPlaceTheTypedTextInTheParameter) {
    useStatement(kComWordSearch);
    const struct Case {
        const char* button;
        const char* parameter;
        QStringList names;
    } cases[] = {
        {"RadioConteudo", "%ABC%", {"ABC Transportes", "Abc Logística", "abc minúsculo"}},
        {"RadioIniciadoPor", "ABC%", {"ABC Transportes", "Abc Logística", "abc minúsculo"}},
        {"RadioFinalizadoPor", "%ABC", {}},
    };
    // One dialog serves all three cases, so from the second case on the empty text on show proves
    // that the " abc " typed earlier was removed.
    for (const Case& c : cases) {
        QString shownBefore, parameter;
        QStringList names;
        int rowsOnShow = 0;
        // Open blocks until the window closes, so the answer is queued before it. The lambda
        // copies what it sees into locals, which are compared after the close.
        dialogs->answerModal([&](QDialog& window) {
            auto* value = child<QLineEdit>(window, "Word_Search");
            shownBefore = value->text();
            rowsOnShow = gridModel(window)->rowCount();
            child<QRadioButton>(window, c.button)->setChecked(true);
            // The blanks and the lower case are deliberate: " abc " must arrive trimmed and in
            // capitals, as "%ABC%", "ABC%" or "%ABC", to match upper(nome).
            QTest::keyClicks(value, " abc ");
            child<QToolButton>(window, "B_Pesquisa")->click();
            parameter = dialog.Query.ParamByName("WordSearch").AsString();
            names = column(window, "Nome");
            child<QToolButton>(window, "B_Cancela")->click();
        });
        EXPECT_TRUE(dialog.Open().isNull()) << c.button;
        EXPECT_EQ(shownBefore, QString()) << "the search text is cleared on show";
        EXPECT_EQ(rowsOnShow, 8) << "\"%%\" finds every named row";
        EXPECT_EQ(parameter, QString::fromUtf8(c.parameter)) << c.button;
        EXPECT_EQ(names, c.names) << c.button;
    }
}

TEST_F(PesquisaGlobal, AConfirmedRowIsHeldWhole) {
    useStatement(kComWordSearch);
    // Open returns the second column of the confirmed row, here the code "2", while GetResults
    // still reaches the name in column 1.
    dialog.ResultField = 2;
    dialog.WordSearch = false;
    dialogs->answerModal([&](QDialog& window) {
        EXPECT_FALSE(child<QWidget>(window, "Panel1")->isVisible());
        clickRow(window, 1);
        child<QToolButton>(window, "B_OK")->click();
    });
    EXPECT_EQ(dialog.Open().toString(), QStringLiteral("2"));
    EXPECT_EQ(dialog.GetResults(1).toString(), QStringLiteral("Abc Logística"));
    EXPECT_EQ(dialog.GetResults(2).toString(), QStringLiteral("2"));
    EXPECT_ANY_THROW(dialog.GetResults(3));

    // The same dialog is opened again, so the row confirmed above would still be readable if a
    // cancel did not drop it.
    dialogs->answerModal([&](QDialog& window) { child<QToolButton>(window, "B_Cancela")->click(); });
    EXPECT_TRUE(dialog.Open().isNull());
    EXPECT_TRUE(dialog.GetResults(1).isNull()) << "nothing held after a cancel";
}

TEST_F(PesquisaGlobal, TheSameTitleTwiceSortsAscendingThenDescendingKeepingTheFilter) {
    useStatement(kComWordSearch);
    QStringList first, second, third;
    QString sqlAfterSecond;
    dialogs->answerModal([&](QDialog& window) {
        child<QRadioButton>(window, "RadioIniciadoPor")->setChecked(true);
        // The filter leaves two rows, codes 6 and 7: enough to tell the two directions apart, and
        // a sort that lost the filter would list more.
        QTest::keyClicks(child<QLineEdit>(window, "Word_Search"), "z");
        child<QToolButton>(window, "B_Pesquisa")->click();
        clickTitle(window, "Código");
        first = column(window, "Código");
        clickTitle(window, "Código");
        second = column(window, "Código");
        // Taken before the third click, which sorts ascending again and would replace the
        // descending text checked below.
        sqlAfterSecond = dialog.Query.SQL().Text();
        clickTitle(window, "Código");
        third = column(window, "Código");
        child<QToolButton>(window, "B_Cancela")->click();
    });
    dialog.Open();
    EXPECT_EQ(first, QStringList({"6", "7"}));
    EXPECT_EQ(second, QStringList({"7", "6"}));
    EXPECT_EQ(third, QStringList({"6", "7"}));
    EXPECT_TRUE(sqlAfterSecond.contains(" where upper(nome) like :WordSearch order by ")) << sqlAfterSecond.toStdString();
    EXPECT_TRUE(sqlAfterSecond.endsWith(" order by \"Código\" DESC /* ORDER DESC */\r\n")) << sqlAfterSecond.toStdString();
    EXPECT_TRUE(errorMessages().isEmpty());
}

// Cutting at that first "order by" leaves 'sem without its closing quote, so the sorted statement
// cannot run.
TEST_F(PesquisaGlobal, ASortThatBreaksTheStatementShowsTheFilterErrorAndPutsItBack) {
    // The split takes the first "order by", here inside a literal.
    const QString statement = QStringLiteral(
        "select nome \"Nome\" from zeldu_rh.funcionario where nome <> 'sem order by' and upper(nome) like "
        ":WordSearch");
    useStatement(statement);
    QStringList rows;
    dialogs->answerModal([&](QDialog& window) {
        // Queued before the click, because the error message appears while the click is still
        // being handled.
        dialogs->answerMessage(ui::mrOk);
        clickTitle(window, "Nome");
        rows = column(window, "Nome");
        child<QToolButton>(window, "B_Cancela")->click();
    });
    dialog.Open();
    EXPECT_EQ(errorMessages(), QStringList{"Erro no filtro!"});
    // The statement must come back exactly, as one line with no sort added, and the grid must list
    // its eight rows again.
    EXPECT_EQ(dialog.Query.SQL().Lines(), QStringList{statement});
    EXPECT_EQ(rows.size(), 8);
    EXPECT_TRUE(errorTexts().filter("F_Erro").isEmpty());
}

}  // namespace
}  // namespace zeldu::forms
