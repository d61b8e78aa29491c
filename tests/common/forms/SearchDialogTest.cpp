// The word-search dialogs F_PesquisaGlobal5, F_PesquisaGlobal2 and F_PesquisaGlobalXE, driven through
// their widgets while shown modally: the filter by column, operator and case button with the typed
// value bound, the second search, the title-click order, the single-row shortcut, the ROWID column,
// the keys, cancelling, and the errors that keep the rows.
#include <QToolButton>
#include <algorithm>

#include "SearchDialogsFixture.h"
#include "common/forms/C_PesquisaGlobal5.h"

namespace zeldu::forms {
namespace {

using testing::kMotoristas;

// The list is taken by value, so the caller's copy keeps its order. Searches run without an ORDER
// BY clause, and such a statement promises no row order, so the tests sort both sides before
// comparing names.
QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

// The fixture base fills the employee table, and this class adds one dialog that every Open call
// within a test reuses. What a user leaves in the search bar therefore carries over to the next
// opening, which is why fillSearchBar sets the column, operator, case button and value each time.
class PesquisaGlobal5 : public testing::SearchDialogsTest {
  protected:
    // The fields depend on each other: when closedBySearch is true, names stays empty and result
    // holds the confirmed code; when it is false, names lists the rows left and result is null,
    // because searchOnce then cancels.
    struct Outcome {
        bool closedBySearch = false;
        QStringList names;  // the Nome column, while the dialog stays open
        Variant result;
    };
    // One search with the driver picker's settings (result column 2, the code).
    Outcome searchOnce(const QString& columnName, const QString& operador, const char* caseButton,
                       const QString& typed) {
        Outcome out;
        // The handler has to be queued before Open, since Open is modal and comes back only after
        // the window closes. Capturing locals by reference works because the handler runs inside
        // the Open call below.
        dialogs->answerModal([&](QDialog& window) {
            fillSearchBar(window, columnName, operador, caseButton, typed);
            child<QToolButton>(window, "B_Localiza")->click();
            out.closedBySearch = !window.isVisible();
            // A search that finds exactly one row confirms it and closes the dialog, so there is
            // no grid left to read and nothing to cancel.
            if (out.closedBySearch) return;
            out.names = column(window, "Nome");
            // Without this click the dialog would stay open after a search with no row or several
            // rows, and Open would not return.
            child<QToolButton>(window, "B_Cancela")->click();
        });
        // The numbers count from 1: the result comes from column 2 (Código), column 1 (Nome) is
        // preselected, and so is operator 1 of the list. fillSearchBar overrides both
        // preselections.
        out.result = dialog.Open(kMotoristas, 2, 1, 1, pgWordSearch, QString());
        return out;
    }

    TF_PesquisaGlobal5 dialog;
};

// Runs one search per table row against the eight employees. With RadioMaiuscula or RadioMinuscula
// the case of ASCII letters stops mattering, so "abc" finds codes 1, 2 and 3; with RadioIdentico
// "Ab" finds only code 2, because code 1 starts with "AB" and code 3 with "ab".
TEST_F(PesquisaGlobal5, SearchesByColumnOperatorAndCaseButton) {
    const QStringList abc = {"ABC Transportes", "Abc Logística", "abc minúsculo"};
    // Each case uses one of two expectations. With onlyCode set, names is ignored and the dialog
    // must close with that code; with onlyCode null, the dialog must stay open showing exactly
    // names, where an empty list means nothing was found. A new case that matches a single row
    // belongs in the first kind.
    const struct Case {
        const char* caseButton;
        const char* column;
        const char* operador;
        const char* typed;
        QStringList names;       // left in the grid (two or more, or none)
        const char* onlyCode;    // the one row found, confirmed at once
    } cases[] = {
        {"RadioMaiuscula", "Nome", "Iniciado", "abc", abc, nullptr},
        // Only ASCII letters become capitals: á stays small and misses the stored Á.
        {"RadioMaiuscula", "Nome", "Iniciado", "água", {}, nullptr},
        {"RadioMaiuscula", "Nome", "Iniciado", "ÁGUA", {}, "4"},
        {"RadioMinuscula", "Nome", "Iniciado", "ABC", abc, nullptr},
        {"RadioIdentico", "Nome", "Iniciado", "abc", {}, "3"},
        {"RadioIdentico", "Nome", "Iniciado", "Ab", {}, "2"},
        {"RadioMaiuscula", "Nome", "Finalizado", "cargas", {}, "5"},
        {"RadioMaiuscula", "Nome", "Contendo", "logíst", {}, nullptr},  // í is not turned into Í
        {"RadioMaiuscula", "Nome", "Contendo", "LOGÍST", {}, "2"},
        // A quote is part of the value, never of the statement.
        {"RadioMaiuscula", "Nome", "Contendo", "d'á", {}, nullptr},
        {"RadioMaiuscula", "Nome", "Contendo", "d'Á", {}, "5"},
        // % and _ typed keep their LIKE meaning.
        {"RadioMaiuscula", "Nome", "Contendo", "100%", {"Zeta 100% Frete", "Zeta 1000 Frete"}, nullptr},
        {"RadioMaiuscula", "Nome", "Iniciado", "a_c", abc, nullptr},
        // The value is trimmed; "=" compares the whole text.
        {"RadioMaiuscula", "Nome", "=", "  beta ", {}, "10"},
        {"RadioIdentico", "Código", "=", "10", {}, "10"},
        {"RadioIdentico", "Código", "<", "3", {"ABC Transportes", "Abc Logística"}, nullptr},
        {"RadioIdentico", "Código", "<=", "1", {}, "1"},
        {"RadioIdentico", "Código", ">", "7", {}, "10"},
        {"RadioIdentico", "Código", ">=", "6", {"Zeta 100% Frete", "Zeta 1000 Frete", "Beta"}, nullptr},
        {"RadioIdentico", "Código", "<>", "1",
         {"Abc Logística", "abc minúsculo", "ÁGUA Limpa", "D'Ávila Cargas", "Zeta 100% Frete", "Zeta 1000 Frete",
          "Beta"},
         nullptr},
        // Upper turns the code into text: "10" comes before "3".
        {"RadioMaiuscula", "Código", "<", "3", {"ABC Transportes", "Abc Logística", "Beta"}, nullptr},
        {"RadioIdentico", "Código", "Iniciado", "1", {"ABC Transportes", "Beta"}, nullptr},
    };
    // All cases go through the same dialog object, so a filter surviving from the case before
    // would show up here as missing rows.
    for (const Case& c : cases) {
        const QString label = QStringLiteral("%1 %2 %3 \"%4\"").arg(c.caseButton, c.column, c.operador, c.typed);
        const Outcome out = searchOnce(c.column, c.operador, c.caseButton, QString::fromUtf8(c.typed));
        if (c.onlyCode) {
            EXPECT_TRUE(out.closedBySearch) << label.toStdString();
            // Compared as text, so the check does not depend on whether the code comes back as a
            // number or a string.
            EXPECT_EQ(out.result.toString(), QString::fromUtf8(c.onlyCode)) << label.toStdString();
        } else {
            EXPECT_FALSE(out.closedBySearch) << label.toStdString();
            EXPECT_EQ(sorted(out.names), sorted(c.names)) << label.toStdString();
            EXPECT_TRUE(out.result.isNull()) << "cancelled: " << label.toStdString();
        }
    }
    EXPECT_TRUE(dialogs->unanswered().empty());
    EXPECT_TRUE(errorMessages().isEmpty());
    EXPECT_FALSE(dialog.Query.Active()) << "Open closes the query when it returns";
}

// With RadioIdentico the column is compared as it is, so Código stays a number and the typed text
// must be one too. "abc" and "12a" each bring up the filter message and leave the two Zeta rows of
// the previous search in the grid, while "1,5" is accepted and runs.
TEST_F(PesquisaGlobal5, ATextThatIsNoNumberInANumberFilterGetsTheFilterMessageAndKeepsTheRows) {
    dialogs->answerModal([&](QDialog& window) {
        fillSearchBar(window, "Nome", "Iniciado", "RadioMaiuscula", "zeta");
        child<QToolButton>(window, "B_Localiza")->click();
        const QStringList before = sorted(column(window, "Nome"));
        ASSERT_EQ(before, sorted({"Zeta 100% Frete", "Zeta 1000 Frete"}));
        for (const char* typed : {"abc", "12a"}) {
            // Queued before the click, because the message box opens and must be answered while
            // the click is still being handled.
            dialogs->answerMessage(ui::mrOk);
            fillSearchBar(window, "Código", "<", "RadioIdentico", typed);
            child<QToolButton>(window, "B_Localiza")->click();
            EXPECT_TRUE(window.isVisible()) << typed;
            EXPECT_EQ(sorted(column(window, "Nome")), before) << typed;
        }
        // The session's decimal comma makes a number.
        fillSearchBar(window, "Código", "<", "RadioIdentico", "1,5");
        child<QToolButton>(window, "B_Localiza")->click();
        EXPECT_FALSE(window.isVisible()) << "code 1 is the only one below 1,5";
    });
    EXPECT_EQ(dialog.Open(kMotoristas, 2, 1, 1, pgWordSearch, QString()).toString(), QStringLiteral("1"));
    // One message for each of the two rejected texts, and none for "1,5".
    EXPECT_EQ(errorMessages(), QStringList({"Erro no filtro!", "Erro no filtro!"}));
    EXPECT_TRUE(errorTexts().filter("F_Erro").isEmpty()) << "never a database error";
}

// The first search leaves codes 1, 2 and 3; the second asks for names ending in A and must leave
// 2, 4 and 10. Were the two filters combined, only "Abc Logística" would remain, since it alone
// starts with ABC and also ends in A. The title clicks then reorder those three rows without
// losing the filter.
TEST_F(PesquisaGlobal5, ASecondSearchReplacesTheFilterAndATitleClickKeepsIt) {
    QStringList afterFirst, afterSecond, byCode, byName;
    QStringList sqlAfterSecond, sqlAfterClick;
    dialogs->answerModal([&](QDialog& window) {
        // The window handed to the handler is the dialog being opened, so the cast is valid and
        // gives access to its Query.
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(window);
        fillSearchBar(window, "Nome", "Iniciado", "RadioMaiuscula", "abc");
        child<QToolButton>(window, "B_Localiza")->click();
        afterFirst = column(window, "Nome");
        fillSearchBar(window, "Nome", "Finalizado", "RadioMaiuscula", "a");
        child<QToolButton>(window, "B_Localiza")->click();
        afterSecond = column(window, "Nome");
        // Copied at this point because the title clicks below change the statement by adding an
        // order clause.
        sqlAfterSecond = pesquisa.Query.SQL().Lines();
        clickTitle(window, "Nome");
        byName = column(window, "Nome");
        clickTitle(window, "Código");
        byCode = column(window, "Nome");
        sqlAfterClick = pesquisa.Query.SQL().Lines();
        // Rows count from 0, so this is the second row. By code the rows are 2, 4 and 10, which
        // makes it code 4; by name it would be Beta, code 10, so the result also shows which order
        // was in force.
        clickRow(window, 1);
        child<QToolButton>(window, "B_OK")->click();
    });
    const Variant chosen = dialog.Open(kMotoristas, 2, 1, 1, pgWordSearch, QString());
    EXPECT_EQ(sorted(afterFirst), sorted({"ABC Transportes", "Abc Logística", "abc minúsculo"}));
    EXPECT_EQ(sorted(afterSecond), sorted({"Abc Logística", "ÁGUA Limpa", "Beta"}));
    // The caller's statement is wrapped as a subquery because a WHERE clause can name a quoted
    // alias such as "Nome" only from outside the SELECT that defines it. The value appears just as
    // the parameter VALOR_PESQUISA, and the predicate sits between the two marker lines, where the
    // next search can replace it.
    EXPECT_EQ(sqlAfterSecond, QStringList({"SELECT * FROM (", kMotoristas, ")", "/* Clausula WHERE */",
                                           "WHERE Upper(\"Nome\") LIKE :VALOR_PESQUISA", "/* Clausula ORDER BY */"}));
    EXPECT_EQ(byCode, QStringList({"Abc Logística", "ÁGUA Limpa", "Beta"}));
    // "ÁGUA Limpa" comes after "Beta" because the names are ordered by character code, and Á lies
    // beyond the ASCII letters.
    EXPECT_EQ(byName, QStringList({"Abc Logística", "Beta", "ÁGUA Limpa"}));
    // Only the last title clicked is in the order clause: the click on Código replaced the order
    // by Nome instead of adding to it.
    EXPECT_EQ(sqlAfterClick,
              QStringList({"SELECT * FROM (", kMotoristas, ")", "/* Clausula WHERE */",
                           "WHERE Upper(\"Nome\") LIKE :VALOR_PESQUISA", "/* Clausula ORDER BY */", "ORDER BY \"Código\""}));
    EXPECT_EQ(chosen.toString(), QStringLiteral("4")) << "the row under the grid's cursor";
}

// Month 13 passes the dialog's own checks and is refused by the database, so the error window
// appears instead of the filter message. The dialog must then take the failed predicate out and
// show its rows again, and a valid date typed afterwards must still work: 06/03/2025 matches one
// row, which closes the dialog with K2.
TEST_F(PesquisaGlobal5, AFailingFilterShowsTheErrorWindowAndKeepsTheRows) {
    sql("INSERT INTO ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE) VALUES "
        "(1, TO_DATE('05/03/2025', 'DD/MM/YYYY'), 'K1')");
    sql("INSERT INTO ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE) VALUES "
        "(1, TO_DATE('06/03/2025', 'DD/MM/YYYY'), 'K2')");
    const QString datas =
        QStringLiteral("SELECT CHAVE \"Chave\", DATA \"Data\" FROM ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO");
    QStringList rowsAfter, sqlAfter;
    dialogs->answerModal([&](QDialog& window) {
        // Has to be set up before the click, because the failing search runs inside it.
        expectErrorWindow(nullptr);
        fillSearchBar(window, "Data", "=", "RadioIdentico", "31/13/2025");
        child<QToolButton>(window, "B_Localiza")->click();
        EXPECT_TRUE(window.isVisible());
        rowsAfter = column(window, "Chave");
        sqlAfter = static_cast<TF_PesquisaGlobal5&>(window).Query.SQL().Lines();
        fillSearchBar(window, "Data", "=", "RadioIdentico", "06/03/2025");
        child<QToolButton>(window, "B_Localiza")->click();
    });
    EXPECT_EQ(dialog.Open(datas, 1, 2, 1, pgWordSearch, QString()).toString(), QStringLiteral("K2"));
    EXPECT_EQ(errorTexts(), QStringList{"F_Erro"});
    EXPECT_TRUE(F_Erro->MensagemTecnica().contains("ORA-01843")) << F_Erro->MensagemTecnica().toStdString();
    EXPECT_EQ(rowsAfter, QStringList({"K1", "K2"}));
    // Both marker lines are there with nothing between them, so the predicate that failed was
    // removed and cannot spoil the next search.
    EXPECT_EQ(sqlAfter, QStringList({"SELECT * FROM (", datas, ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */"}));
}

// ROWID is left out of the grid and the column list, yet it still counts in the positions given to
// Open. Here 1 returns the ROWID, 2 preselects Nome, and 3 preselects Contendo, the third operator
// of the list.
TEST_F(PesquisaGlobal5, TheRowidColumnIsHandedBackButNeitherShownNorOffered) {
    const QString withRowid = QStringLiteral(
        "SELECT ROWID, NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\" FROM ZELDU_RH.FUNCIONARIO");
    QStringList columns, titlesShown;
    QString preselectedColumn, preselectedOperator;
    dialogs->answerModal([&](QDialog& window) {
        // The preselections are read before fillSearchBar touches the combo boxes, then passed
        // back to it, so the search runs with what Open had chosen.
        columns = comboItems(window, "ComboBox1");
        preselectedColumn = child<QComboBox>(window, "ComboBox1")->currentText();
        preselectedOperator = child<QComboBox>(window, "ComboBox2")->currentText();
        titlesShown = titles(window);
        fillSearchBar(window, preselectedColumn, preselectedOperator, "RadioMaiuscula", "beta");
        child<QToolButton>(window, "B_Localiza")->click();
    });
    const Variant rowid = dialog.Open(withRowid, 1, 2, 3, pgWordSearch, QString());
    EXPECT_EQ(columns, QStringList({"Nome", "Código"}));
    EXPECT_EQ(preselectedColumn, QStringLiteral("Nome")) << "DefaultField counts ROWID";
    EXPECT_EQ(preselectedOperator, QStringLiteral("Contendo"));
    EXPECT_EQ(titlesShown, QStringList({"Nome", "Código"}));
    ASSERT_TRUE(rowid.isString()) << rowid.toString().toStdString();
    // Reading the employee back by the returned value shows that it identifies the chosen row and
    // is not just some text.
    auto found = connection->prepare("SELECT NOME FROM ZELDU_RH.FUNCIONARIO WHERE ROWID = :R");
    found->bind("R", rowid);
    found->execute();
    ASSERT_TRUE(found->next());
    EXPECT_EQ(found->value(0).toString(), QStringLiteral("Beta"));
}

// With pgSingle there is no search bar, and the last argument names the order column; the blanks
// around Nome do no harm. The order shows in the third row: it is Beta, code 10, whereas in the
// order of insertion it would be "abc minúsculo", code 3.
TEST_F(PesquisaGlobal5, APickListShowsOnlyTheGridAndReturnsNullUnlessARowIsChosen) {
    // A null result means that this way of ending the dialog must return a null Variant; otherwise
    // it holds the code expected as text.
    const struct Case {
        const char* how;
        std::function<void(QDialog&)> end;
        const char* result;
    } cases[] = {
        {"B_Cancela", [](QDialog& w) { child<QToolButton>(w, "B_Cancela")->click(); }, nullptr},
        {"Esc",
         [](QDialog& w) {
             // QApplication::focusWidget() is null while no window of the application is active,
             // so the window has to be activated before a key is sent to the focused widget.
             activate(w);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         },
         nullptr},
        {"closing the window", [](QDialog& w) { w.close(); }, nullptr},
        {"B_OK on the first row", [](QDialog& w) { child<QToolButton>(w, "B_OK")->click(); }, "1"},
        {"double click on the third row",
         [](QDialog& w) {
             // A double click reaches a widget as a press and then the double-click event.
             clickRow(w, 2);
             QTableView* view = child<ui::TDBGrid>(w, "DBGrid1")->view();
             QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                                view->visualRect(view->model()->index(2, 0)).center());
         },
         "10"},
    };
    for (const Case& c : cases) {
        QStringList shown;
        dialogs->answerModal([&](QDialog& window) {
            EXPECT_FALSE(child<QWidget>(window, "Panel1")->isVisible()) << c.how;
            EXPECT_FALSE(child<QWidget>(window, "B_Localiza")->isVisible()) << c.how;
            // Hiding the button alone is not enough, since an enabled action could still be
            // triggered without it.
            EXPECT_FALSE(child<QAction>(window, "Pesquisar1")->isEnabled()) << c.how;
            // The window's own focusWidget() is asked, because it also answers when the window is
            // not the active one.
            EXPECT_EQ(window.focusWidget(), child<ui::TDBGrid>(window, "DBGrid1")->view()) << c.how;
            shown = column(window, "Nome");
            c.end(window);
        });
        const Variant result = dialog.Open(kMotoristas, 2, 1, 1, pgSingle, QStringLiteral(" Nome "));
        EXPECT_EQ(shown.mid(0, 3), QStringList({"ABC Transportes", "Abc Logística", "Beta"})) << "ordered by name";
        if (c.result)
            EXPECT_EQ(result.toString(), QString::fromUtf8(c.result)) << c.how;
        else
            EXPECT_TRUE(result.isNull()) << c.how;
    }
    EXPECT_TRUE(dialogs->unanswered().empty());
}

// Follows a search made with the keyboard alone. Enter in the value box searches and moves the
// focus to the grid, so a second Enter confirms a row. Each text typed here must match several
// rows ("zeta" two, "a" three), because a single match would close the dialog before the next
// step.
TEST_F(PesquisaGlobal5, EnterSearchesFromTheValueAndConfirmsFromTheGridAndF3Searches) {
    QStringList afterEnter, afterF3;
    bool gridFocused = false;
    dialogs->answerModal([&](QDialog& window) {
        activate(window);
        auto* value = child<QLineEdit>(window, "Word_Search");
        // A failing ASSERT inside a handler leaves only the lambda; the body of the test goes on
        // after Open.
        ASSERT_TRUE(value->hasFocus());
        QTest::keyClicks(value, "zeta");
        QTest::keyClick(value, Qt::Key_Return);
        afterEnter = column(window, "Nome");
        gridFocused = child<QWidget>(window, "DBGrid1")->hasFocus();
        value->setFocus();
        value->clear();
        QTest::keyClicks(value, "a");
        QTest::keyClick(value, Qt::Key_F3);
        afterF3 = column(window, "Nome");
        ASSERT_TRUE(window.isVisible());
        child<QWidget>(window, "DBGrid1")->setFocus();
        // The key goes to whichever widget holds the focus, as the view inside DBGrid1 may have it
        // instead of DBGrid1 itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const Variant chosen = dialog.Open(kMotoristas, 2, 1, 1, pgWordSearch, QString());
    EXPECT_EQ(sorted(afterEnter), sorted({"Zeta 100% Frete", "Zeta 1000 Frete"}));
    EXPECT_TRUE(gridFocused);
    EXPECT_EQ(sorted(afterF3), sorted({"ABC Transportes", "Abc Logística", "abc minúsculo"}));
    EXPECT_EQ(chosen.toString(), QStringLiteral("1")) << "Enter in the grid confirms its first row";
}

// Opens the same dialog twice. The first opening is cancelled without any search, and still its
// case button and typed value are there in the second, so what is kept depends neither on a search
// nor on a confirmation.
TEST_F(PesquisaGlobal5, TheSearchButtonFollowsTheValueAndTheDialogKeepsItsCaseButtons) {
    dialogs->answerModal([&](QDialog& window) {
        auto* button = child<QToolButton>(window, "B_Localiza");
        auto* value = child<QLineEdit>(window, "Word_Search");
        EXPECT_FALSE(button->isEnabled());
        QTest::keyClicks(value, "b");
        EXPECT_TRUE(button->isEnabled());
        QTest::keyClick(value, Qt::Key_Backspace);
        EXPECT_FALSE(button->isEnabled());
        QTest::keyClicks(value, "beta");
        child<QRadioButton>(window, "RadioIdentico")->setChecked(true);
        child<QToolButton>(window, "B_Cancela")->click();
    });
    EXPECT_TRUE(dialog.Open(kMotoristas, 2, 1, 1, pgWordSearch, QString()).isNull());
    dialogs->answerModal([&](QDialog& window) {
        auto* value = child<QLineEdit>(window, "Word_Search");
        EXPECT_TRUE(child<QRadioButton>(window, "RadioIdentico")->isChecked());
        EXPECT_EQ(value->selectedText(), QStringLiteral("beta")) << "the last value, selected to be typed over";
        child<QToolButton>(window, "B_Cancela")->click();
    });
    dialog.Open(kMotoristas, 2, 1, 1, pgWordSearch, QString());
}

// No answer is queued for either call: the exception has to leave Open before a window appears,
// which the empty list of shown dialogs confirms.
TEST_F(PesquisaGlobal5, AStatementThatFailsRaisesToTheCallerBeforeTheDialogShows) {
    EXPECT_ANY_THROW(dialog.Open("SELECT NOME FROM ZELDU_RH.NAO_EXISTE", 1, 1, 1, pgWordSearch, QString()));
    // The other dialog of its kind works on a connection of the application that this library lacks.
    TF_PesquisaGlobalXE xe;
    EXPECT_ANY_THROW(xe.Open(kMotoristas, 2, 1, 1, pgWordSearch, QString()));
    EXPECT_TRUE(dialogs->shown().empty());
}

// Calls Predicado directly, without opening the dialog. The typed text is trimmed first and the
// wildcard added afterwards, so " Ab'c " with Contendo gives "%Ab'c%". The quote is not doubled,
// because the value is bound and never written into the statement.
TEST_F(PesquisaGlobal5, OperatorsAndTheirPredicates) {
    const struct Case {
        const char* operador;
        const char* comparison;
        const char* value;
    } cases[] = {
        {"Iniciado", "LIKE :VALOR_PESQUISA", "Ab'c%"},   {"Finalizado", "LIKE :VALOR_PESQUISA", "%Ab'c"},
        {"Contendo", "LIKE :VALOR_PESQUISA", "%Ab'c%"},  {"=", "= :VALOR_PESQUISA", "Ab'c"},
        {"<", "< :VALOR_PESQUISA", "Ab'c"},               {"<=", "<= :VALOR_PESQUISA", "Ab'c"},
        {">", "> :VALOR_PESQUISA", "Ab'c"},               {">=", ">= :VALOR_PESQUISA", "Ab'c"},
        {"<>", "<> :VALOR_PESQUISA", "Ab'c"},
    };
    QStringList operators;
    for (const Case& c : cases) {
        const TPredicado p = SearchDialogLogic::Predicado(c.operador, " Ab'c ");
        EXPECT_EQ(p.Comparacao, QString::fromUtf8(c.comparison)) << c.operador;
        EXPECT_EQ(p.Valor, QString::fromUtf8(c.value)) << c.operador;
        // The cases also serve as the expected order of ComboBox2, so they cannot be rearranged
        // freely. That order matters to callers too, since Open picks the operator by its
        // position.
        operators << c.operador;
    }
    EXPECT_EQ(comboItems(dialog, "ComboBox2"), operators) << "the order of the operator list";
    // LIKE occurs in the comparisons but is no entry of the operator list, and an unknown operator
    // raises instead of falling back to a default.
    EXPECT_ANY_THROW(SearchDialogLogic::Predicado("LIKE", "x"));
}

class PesquisaGlobal2 : public testing::SearchDialogsTest {};

// Covers where this dialog differs from the one above: ROWID is shown and offered, the search
// button works with an empty value, and a single match does not confirm itself. The window thus
// survives the "beta" search, and a second one for "zeta" leaves codes 6 and 7, of which B_OK
// takes the first.
TEST_F(PesquisaGlobal2, ShowsRowidKeepsASingleRowOpenAndSearchesFromItsBar) {
    TF_PesquisaGlobal2 dialog;
    EXPECT_EQ(comboItems(dialog, "ComboBox2"),
              QStringList({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
    // Uses findChild directly because the child helper would record a failure for a missing
    // component, and here its absence is what is expected.
    EXPECT_EQ(dialog.findChild<QToolButton*>("B_Localiza"), nullptr);
    QStringList columns, titlesShown, afterSearch;
    bool stayedOpen = false;
    dialogs->answerModal([&](QDialog& window) {
        auto* button = child<QToolButton>(window, "B_Pesquisa");
        EXPECT_TRUE(button->isEnabled()) << "enabled with no text";
        EXPECT_EQ(button->parentWidget(), child<QWidget>(window, "Panel1"));
        columns = comboItems(window, "ComboBox1");
        titlesShown = titles(window);
        fillSearchBar(window, "NOME", "=", "RadioMaiuscula", "beta");
        button->click();
        stayedOpen = window.isVisible();
        afterSearch = column(window, "NOME");
        activate(window);
        fillSearchBar(window, "NOME", "Contendo", "RadioMaiuscula", "zeta");
        // The focus is moved off the value box to show that Enter also searches from another
        // control of the bar.
        child<QComboBox>(window, "ComboBox1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Localizar1 of the search bar
        child<QToolButton>(window, "B_OK")->click();
    });
    const Variant code = dialog.Open("SELECT ROWID, NOME, CODIGO_FUNCIONARIO FROM ZELDU_RH.FUNCIONARIO", 3, 2, 1,
                                     pgWordSearch);
    EXPECT_EQ(columns, QStringList({"ROWID", "NOME", "CODIGO_FUNCIONARIO"}));
    EXPECT_EQ(titlesShown, columns);
    EXPECT_TRUE(stayedOpen) << "no automatic confirmation";
    EXPECT_EQ(afterSearch, QStringList({"Beta"}));
    EXPECT_EQ(code.toString(), QStringLiteral("6")) << "the first row found by the search bar's Enter";
}

}  // namespace
}  // namespace zeldu::forms
