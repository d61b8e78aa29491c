// The record editor's decisions without a window: no QApplication, no widget; the database and the
// scripted dialog service only.
#include <gtest/gtest.h>

#include "RecordTable.h"
#include "common/forms/RecordEditorLogic.h"
#include "platform/core/EAbort.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "platform/oracle/ZelduRoutines.h"
#include "support/ScriptedDialogs.h"

namespace zeldu::forms {
namespace {

using ui::mrCancel;
using ui::mrNo;
using ui::mrYes;

// The using declarations make these two steps public here, so the tests can call them directly
// instead of going through a window.
class Editor : public RecordEditorLogic {
  public:
    using RecordEditorLogic::confirmClose;
    using RecordEditorLogic::readRights;
};

// The application's schema in a fresh in-memory database, bound to "Data_Base".
class SchemaDatabase : public ::testing::Test {
  protected:
    // Both members exist before this body runs. The connection is declared first, so it is
    // destroyed last and outlives the database that holds its handle.
    SchemaDatabase() {
        oracle::createSchema(*connection);
        database.SetHandle(connection.get());
    }
    std::unique_ptr<oracle::Connection> connection = oracle::openConnection(QStringLiteral(":memory:"));
    TDatabase database{QString(kDataBase)};
};

class RecordEditorLogicTest : public SchemaDatabase {
  protected:
    RecordEditorLogicTest() { editor.MainTable = &list; }
    // The active language belongs to the dispatcher shared by the whole process, so a test that
    // switches to 2 would otherwise change the texts the following tests expect.
    ~RecordEditorLogicTest() override { TsiLangDispatcher::main().setActiveLanguage(1); }

    void sql(const QString& text) { connection->prepare(text)->execute(); }
    QString stored() { return table.names(); }
    // Does what typing in a bound edit would do: puts the current row in edit and changes the
    // field, leaving it unposted.
    void type(const QString& nome) {
        list.Edit();
        list.FieldByName("NOME").SetAsString(nome);
    }

    ui::ScopedScriptedDialogs dialogs;
    testing::RecordTable table{*connection};
    TQuery& list = table.list;
    Editor editor;
};

TEST_F(RecordEditorLogicTest, TheCloseQuestionSavesDiscardsOrKeepsTheChangedRow) {
    struct Case {
        int answer;
        bool mayClose;
        QString stored;
        TDataSetState state;
    } cases[] = {
        {mrYes, true, "Mudado,Beta", TDataSetState::dsBrowse},
        {mrNo, true, "Alfa,Beta", TDataSetState::dsBrowse},
        {mrCancel, false, "Alfa,Beta", TDataSetState::dsEdit},
    };
    for (const auto& c : cases) {
        // Drops the messages of the previous case; otherwise the count of one below would fail
        // from the second case on.
        dialogs->clear();
        type("Mudado");
        dialogs->answerMessage(c.answer);
        EXPECT_EQ(editor.confirmClose(), c.mayClose) << c.answer;
        EXPECT_EQ(stored(), c.stored) << c.answer;
        EXPECT_EQ(list.State(), c.state) << c.answer;
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].text, "Dados alterados. Deseja gravar o registro?");
        // After mrCancel the row is still in edit and must be released. The stored name is then
        // set back to Alfa behind the query, which has to be reopened to read it.
        list.Cancel();
        sql("UPDATE ZELDU.TESTE_REGISTRO SET NOME = 'Alfa' WHERE ID = 1");
        list.Close();
        list.Open();
    }
    dialogs->clear();
    EXPECT_TRUE(editor.confirmClose());  // nothing changed: nothing to ask
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(RecordEditorLogicTest, ASaveThatFailsOnTheCloseQuestionRaisesWithTheRowInEdit) {
    // Makes the save fail from inside. confirmClose must pass the exception on rather than return
    // a value, undo the database work and keep the typed name, so the user can try again.
    editor.OnCommit = [](int) { throw std::runtime_error("ORA-20001: Falha ao gravar"); };
    type("Mudado");
    dialogs->answerMessage(mrYes);
    EXPECT_THROW(editor.confirmClose(), std::runtime_error);
    EXPECT_EQ(stored(), "Alfa,Beta");
    EXPECT_EQ(list.State(), TDataSetState::dsEdit);
    EXPECT_EQ(list.FieldByName("NOME").AsString(), "Mudado");
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(RecordEditorLogicTest, TheSessionRightsAreReadIntoTheEditor) {
    // A right set to 1 is a denial; the two that are not set must read as false.
    oracle::setSessionRight(*connection, "NO_UPDATE", 1);
    editor.readRights();
    EXPECT_FALSE(editor.NO_Insert);
    EXPECT_TRUE(editor.NO_Update);
    EXPECT_FALSE(editor.NO_Delete);
}

TEST_F(RecordEditorLogicTest, DeletingAsksInTheActiveLanguageAndRefusesWithoutTheRight) {
    TsiLangDispatcher::main().setActiveLanguage(2);
    dialogs->answerMessage(mrNo);
    // Since the question is asked, the answer No decides and the assumed mrYes has no effect.
    editor.ExcluiRegistro(list, true, mrYes);
    EXPECT_EQ(dialogs->messages().at(0).text, "Desea borrar el registro?");
    EXPECT_EQ(stored(), "Alfa,Beta");

    // The right changes after the first call and readRights is not called here, so ExcluiRegistro
    // has to look it up by itself. With ask false, the refusal is the one message shown.
    oracle::setSessionRight(*connection, "NO_DELETE", 1);
    dialogs->answerMessage(ui::mrOk);
    EXPECT_THROW(editor.ExcluiRegistro(list, false, mrYes), EAbort);
    EXPECT_EQ(dialogs->messages().at(1).text, "Usuário sem permissão para excluir registros.");
    EXPECT_EQ(stored(), "Alfa,Beta");
    // The refusal comes before the row is touched, so no cached delete is left to be written
    // later.
    EXPECT_FALSE(list.UpdatesPending());
}

}  // namespace
}  // namespace zeldu::forms
