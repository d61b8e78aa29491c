/*
 * Drives a TQuery in cached-updates mode against an in-memory database and compares the rows the
 * dataset holds with the rows the table stores. Edits go through field setters and Post into the
 * cache, ApplyUpdates writes them with the statements of a TUpdateSQL, and CommitUpdates or
 * CancelUpdates then accepts or drops them. Outside a transaction ApplyUpdates accepts the cache
 * itself; inside one the caller started, the changes stay pending until CommitUpdates. Most checks
 * therefore read the table through stored(), which runs a separate query and does not see the
 * cache.
 */
#include <QFile>
#include <QTemporaryDir>

#include "DbFixture.h"
#include "platform/db/DBErrors.h"
#include "platform/db/TUpdateSQL.h"

using namespace zeldu;
using zeldu::testing::DbFixture;

namespace {

class CachedUpdatesTest : public DbFixture {
  protected:
    void SetUp() override {
        DbFixture::SetUp();
        exec({"CREATE TABLE VIAGEM (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), KM NUMBER(10))",
              "INSERT INTO VIAGEM VALUES (1, 'um', 100)", "INSERT INTO VIAGEM VALUES (2, 'dois', 200)",
              "INSERT INTO VIAGEM VALUES (3, 'tres', 300)"});
        // A parameter takes the value of the field with the same name. The OLD_ prefix asks for
        // the value from before the change, so a row whose ID goes from 1 to 10 is still found by
        // 1.
        update.InsertSQL().SetText(
            QStringLiteral("INSERT INTO VIAGEM (ID, NOME, KM)\nVALUES (:ID, :NOME, :KM)"));
        update.ModifySQL().SetText(
            QStringLiteral("UPDATE VIAGEM SET ID = :ID, NOME = :NOME, KM = :KM\nWHERE ID = :OLD_ID"));
        update.DeleteSQL().SetText(QStringLiteral("DELETE VIAGEM\n WHERE ID = :OLD_ID"));
        // SELECIONADO is a constant 0 in the select list and no column of VIAGEM, so a mark put
        // there can live only in the dataset.
        q = query("SELECT 0 SELECIONADO, ID, NOME, KM FROM VIAGEM ORDER BY ID");
        q->SetCachedUpdates(true);
        q->SetUpdateObject(&update);
        // Set before Open, through PersistentField. It keeps a change to the mark alone from
        // counting as an update to write.
        q->PersistentField(QStringLiteral("SELECIONADO")).SetNotPersisted(true);
        q->Open();
    }
    TField& field(const char* name) { return q->FieldByName(QString::fromUtf8(name)); }
    // The table as "id:nome:km" lines, in key order.
    QString stored() { return rows("SELECT ID, NOME, KM FROM VIAGEM ORDER BY ID"); }
    // The dataset's rows the same way.
    QString cached() {
        // The walk below moves the cursor, so the place is kept and restored. Call this outside an
        // edit: moving posts a row that was written to and drops an untouched new one.
        const TBookmark here = q->GetBookmark();
        QStringList rows;
        // A null field gives an empty text, so a row with only its ID set to 7 reads "7::".
        for (q->First(); !q->Eof(); q->Next())
            rows << QStringLiteral("%1:%2:%3")
                        .arg(field("ID").AsString(), field("NOME").AsString(), field("KM").AsString());
        if (q->BookmarkValid(here)) q->GotoBookmark(here);
        return rows.join(u' ');
    }
    void changeFirst(const char* nome) { DbFixture::changeFirst(*q, "NOME", nome); }

    // Declared before q, so that q is destroyed first and the object it was given by pointer
    // outlives it.
    TUpdateSQL update;
    std::unique_ptr<TQuery> q;
};

// One change of each kind goes through a single ApplyUpdates: row 1 is modified, row 2 deleted and
// row 4 inserted.
TEST_F(CachedUpdatesTest, ApplyWritesInsertsChangesAndDeletesThroughTheUpdateStatements) {
    q->First();
    q->Edit();
    field("ID").SetAsInteger(10);  // the key itself changes: the row is found by OLD_ID
    field("NOME").SetAsString(QStringLiteral("dez"));
    q->Post();
    EXPECT_EQ(q->UpdateStatus(), TUpdateStatus::usModified);
    // The old value stays readable after Post, which is what the OLD_ID parameter relies on.
    EXPECT_EQ(field("ID").OldValue().toInt(), 1);
    EXPECT_EQ(field("ID").AsInteger(), 10);
    q->Next();
    q->Delete();
    q->Append();
    field("ID").SetAsInteger(4);
    field("NOME").SetAsString(QStringLiteral("quatro"));
    q->Post();
    EXPECT_EQ(q->UpdateStatus(), TUpdateStatus::usInserted);
    // An inserted row was never read from the table, so it has no earlier value to give.
    EXPECT_TRUE(field("ID").OldValue().isNull());
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));  // nothing written yet

    q->ApplyUpdates();  // outside a transaction: all or nothing, then the cache is committed
    // Row 1 is now 10 and sorts last, 2 is gone, and 4 was inserted without a KM, hence nothing
    // after its last colon.
    EXPECT_EQ(stored(), QStringLiteral("3:tres:300 4:quatro: 10:dez:100"));
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->UpdateStatus(), TUpdateStatus::usUnmodified);
    // Running the insert again would break the primary key on 4, so this also shows that the first
    // apply emptied the cache.
    q->ApplyUpdates();  // nothing left to write twice
    EXPECT_EQ(stored(), QStringLiteral("3:tres:300 4:quatro: 10:dez:100"));
}

// With the transaction in the caller's hands, ApplyUpdates only runs the statements. Ending the
// transaction and accepting the cache are left to the caller.
TEST_F(CachedUpdatesTest, InsideTheCallersTransactionRollbackRestoresAndTheCacheStays) {
    changeFirst("alterado");
    db->StartTransaction();
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:alterado:100 2:dois:200 3:tres:300"));
    EXPECT_TRUE(q->UpdatesPending());  // until CommitUpdates
    // The rollback undoes the table but not the cache, so the same change can be applied again
    // below without a new edit.
    db->Rollback();
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));
    EXPECT_FALSE(db->InTransaction());

    // The record editor's save: start, apply, commit, then accept the cache.
    db->StartTransaction();
    // The order matters: if the apply or the commit throws, CommitUpdates is not reached and the
    // changes are still pending for another try.
    q->ApplyUpdates();
    db->Commit();
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(stored(), QStringLiteral("1:alterado:100 2:dois:200 3:tres:300"));
}

// The first insert is valid and the second is not, so the absence of row 5 afterwards shows that
// the whole apply was undone and not just its failing statement.
TEST_F(CachedUpdatesTest, AFailedApplyWritesNothingAndKeepsTheCache) {
    q->Append();
    field("ID").SetAsInteger(5);
    field("NOME").SetAsString(QStringLiteral("cinco"));
    q->Post();
    q->Append();
    field("ID").SetAsInteger(2);  // the key exists: the second insert fails
    q->Post();
    EXPECT_THROW(q->ApplyUpdates(), oracle::OracleError);
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(q->UpdatesPending());
    // Three rows read and two appended: the failed apply removed neither of the new ones.
    EXPECT_EQ(q->RecordCount(), 5);

    // The last row is the one with the duplicate key. It was never written, so after this edit it
    // still goes out as an insert, now with 6; a modify would have no old ID to find it by.
    q->Last();
    q->Edit();
    field("ID").SetAsInteger(6);
    q->Post();
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300 5:cinco: 6::"));
}

TEST_F(CachedUpdatesTest, AChangeOnlyToANotPersistedFieldIsNeverWritten) {
    // The modify statement would fail on any row it ran for.
    update.ModifySQL().SetText(QStringLiteral("UPDATE NO_SUCH_TABLE SET X = :NOME WHERE ID = :OLD_ID"));
    // Posts a change on each row, so if the mark counted as a stored value the broken statement
    // would run and ApplyUpdates would throw.
    for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        field("SELECIONADO").SetAsInteger(1);
        q->Post();
    }
    EXPECT_FALSE(q->UpdatesPending());
    q->ApplyUpdates();
    q->First();
    EXPECT_EQ(field("SELECIONADO").AsInteger(), 1);  // the marks stay in the dataset

    // One row also changes a stored column: that row alone is written.
    update.ModifySQL().SetText(QStringLiteral("UPDATE VIAGEM SET NOME = :NOME || '*' WHERE ID = :OLD_ID"));
    // The three rows are posted again, but the '*' added by the statement appears on row 2 alone,
    // the one row where a stored column changed too.
    for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        field("SELECIONADO").SetAsInteger(0);
        if (field("ID").AsInteger() == 2) field("NOME").SetAsString(QStringLiteral("DOIS"));
        q->Post();
    }
    EXPECT_TRUE(q->UpdatesPending());
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:DOIS*:200 3:tres:300"));
}

TEST_F(CachedUpdatesTest, TheModifyStatementCanBeSwappedAtRunTimeAndEmptyStatementsWriteNothing) {
    // Posted before the statement is swapped, so the 999 below shows that the text is read when
    // the updates are applied. The new name is not in that text and never reaches the table.
    changeFirst("primeiro");
    update.ModifySQL().SetText(QStringLiteral("UPDATE VIAGEM SET KM = 999 WHERE ID = :OLD_ID"));
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:um:999 2:dois:200 3:tres:300"));

    TUpdateSQL none;  // an update object without statements keeps the changes in the window
    q->SetUpdateObject(&none);
    changeFirst("so na tela");
    q->Last();
    q->Delete();
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:um:999 2:dois:200 3:tres:300"));
    // Row 3 is gone from the dataset though the table keeps it, and KM reads 100 though the table
    // holds 999: applying does not read the rows back.
    EXPECT_EQ(cached(), QStringLiteral("1:so na tela:100 2:dois:200"));
}

TEST_F(CachedUpdatesTest, AnUpdateParameterWithoutAFieldIsRefusedBeforeWriting) {
    update.ModifySQL().SetText(QStringLiteral("UPDATE VIAGEM SET NOME = :NOME_ERRADO WHERE ID = :OLD_ID"));
    changeFirst("x");
    try {
        q->ApplyUpdates();
        // Reached only if nothing was thrown; FAIL also leaves the test at once.
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("NOME_ERRADO"))) << e.what();
    }
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));
    EXPECT_TRUE(q->UpdatesPending());

    // A delete can be cached without an update object. The refusal comes when it has to be
    // applied, and the table keeps its three rows.
    TQuery noUpdateObject;
    noUpdateObject.SetDatabaseName(QStringLiteral("Data_Base"));
    noUpdateObject.SQL().Add(QStringLiteral("SELECT ID FROM VIAGEM"));
    noUpdateObject.SetCachedUpdates(true);
    noUpdateObject.Open();
    noUpdateObject.Delete();
    EXPECT_THROW(noUpdateObject.ApplyUpdates(), EDatabaseError);
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));
}

TEST_F(CachedUpdatesTest, CancelAndCancelUpdatesPutRowsBackAsRead) {
    q->First();
    q->Edit();
    field("NOME").SetAsString(QStringLiteral("nao fica"));
    q->Cancel();
    EXPECT_EQ(field("NOME").AsString(), QStringLiteral("um"));
    EXPECT_EQ(q->UpdateStatus(), TUpdateStatus::usUnmodified);

    q->Next();
    // The cursor is on row 2 here, and cancelling the new row must bring it back there, with the
    // count again at 3.
    q->Insert();  // before the current row
    field("ID").SetAsInteger(7);
    q->Cancel();
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(field("ID").AsInteger(), 2);

    // Builds up a mix for CancelUpdates: row 1 is changed and later deleted, 7 is inserted before
    // row 2, and row 3 is deleted unchanged.
    changeFirst("mudou");
    q->Next();
    q->Insert();
    field("ID").SetAsInteger(7);
    q->Post();
    EXPECT_EQ(cached(), QStringLiteral("1:mudou:100 7:: 2:dois:200 3:tres:300"));
    q->Last();
    q->Delete();
    q->First();
    q->Delete();
    EXPECT_EQ(cached(), QStringLiteral("7:: 2:dois:200"));
    // Undoes each kind in its own way: the inserted 7 disappears, 1 and 3 return, and 1 comes back
    // with the name it was read with, not "mudou".
    q->CancelUpdates();
    EXPECT_EQ(cached(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));
    EXPECT_FALSE(q->UpdatesPending());
    // With the cache empty this must write nothing, not even the delete of row 3 that was
    // cancelled.
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));
}

// The record editor's delete: a row inserted and saved earlier, then a delete that fails to apply
// and is cancelled. Every row must come back where it stood, not in the order it was first read.
TEST_F(CachedUpdatesTest, CancelUpdatesKeepsTheOrderOfTheLastCommit) {
    q->First();
    q->Next();
    q->Insert();
    field("ID").SetAsInteger(7);
    q->Post();
    // Accepts the cache, so 7 in second place becomes part of the state that a later CancelUpdates
    // goes back to.
    q->ApplyUpdates();
    ASSERT_EQ(cached(), QStringLiteral("1:um:100 7:: 2:dois:200 3:tres:300"));

    // Names a table that does not exist, so the deletes can be cached but fail once they are
    // applied.
    update.DeleteSQL().SetText(QStringLiteral("DELETE NAO_EXISTE WHERE ID = :OLD_ID"));
    q->First();
    q->Delete();
    q->Next();
    q->Delete();
    EXPECT_THROW(q->ApplyUpdates(), oracle::OracleError);
    q->CancelUpdates();
    // The dataset keeps 7 where it was inserted, while the stored rows below are listed by key and
    // show it last.
    EXPECT_EQ(cached(), QStringLiteral("1:um:100 7:: 2:dois:200 3:tres:300"));
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300 7::"));
}

TEST_F(CachedUpdatesTest, EditStatesFollowTheOriginalRules) {
    q->First();
    q->Edit();
    EXPECT_EQ(q->State(), TDataSetState::dsEdit);
    // A wrong value fails and leaves the row as it was, still in edit state.
    EXPECT_THROW(field("KM").SetAsString(QStringLiteral("abc")), EDatabaseError);
    EXPECT_EQ(field("KM").AsInteger(), 100);
    EXPECT_EQ(q->State(), TDataSetState::dsEdit);
    // The text has a decimal comma, so "150,5" is read as 150.5. The cached row keeps the fraction
    // even though the column is declared NUMBER(10).
    field("KM").SetAsString(QStringLiteral("150,5"));
    EXPECT_DOUBLE_EQ(field("KM").AsFloat(), 150.5);
    EXPECT_TRUE(field("KM").Modified());
    EXPECT_FALSE(field("NOME").Modified());
    q->Next();  // moving posts a written row
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(field("ID").AsInteger(), 2);
    q->Prior();
    EXPECT_DOUBLE_EQ(field("KM").AsFloat(), 150.5);
    // Modified covers only the edit in progress and is cleared by the post, while OldValue goes on
    // giving 100 because the cache has not been accepted.
    EXPECT_FALSE(field("KM").Modified());
    EXPECT_EQ(field("KM").OldValue().toInt(), 100);

    q->Append();
    q->First();  // an untouched new row is dropped
    EXPECT_EQ(q->RecordCount(), 3);
    q->Insert();
    q->Delete();  // deleting a row being inserted cancels it
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
    // Fields can be written only while the row is in edit or insert state, and the cancelled
    // insert has put the dataset back in browse state.
    EXPECT_THROW(field("NOME").SetAsString(QStringLiteral("x")), EDatabaseError);
}

TEST_F(CachedUpdatesTest, EditOnAnEmptyDatasetInserts) {
    auto empty = query("SELECT ID, NOME FROM VIAGEM WHERE ID < 0");
    empty->SetCachedUpdates(true);
    empty->Open();
    // There is no current row to edit, so the dataset goes to insert state and the posted row
    // counts as inserted.
    empty->Edit();
    EXPECT_EQ(empty->State(), TDataSetState::dsInsert);
    empty->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("novo"));
    empty->Post();
    EXPECT_EQ(empty->RecordCount(), 1);
    EXPECT_EQ(empty->UpdateStatus(), TUpdateStatus::usInserted);

    // A column the result could not type (all null) still keeps numbers as doubles.
    auto untyped = query("SELECT NULL MARCA FROM VIAGEM");
    untyped->SetCachedUpdates(true);
    untyped->Open();
    untyped->Edit();
    untyped->FieldByName(QStringLiteral("MARCA")).SetAsInteger(1);
    EXPECT_EQ(untyped->FieldByName(QStringLiteral("MARCA")).Value().type(), VarType::Double);
}

TEST_F(CachedUpdatesTest, HooksRunAtTheirStepsAndABeforeHookStopsTheStep) {
    QStringList calls;
    // Runs once the new row is in insert state, so the handler can already fill in its fields.
    q->AfterInsert = [&](TDataSet& ds) {
        calls << "AfterInsert";
        ds.FieldByName(QStringLiteral("ID")).SetAsInteger(42);  // insert defaults
    };
    // Throwing here stops Post before the row is accepted, so AfterPost is not called for that
    // try.
    q->BeforePost = [&](TDataSet& ds) {
        calls << "BeforePost";
        if (ds.FieldByName(QStringLiteral("NOME")).IsNull())
            throw EDatabaseError(QStringLiteral("NOME vazio"));
    };
    q->AfterPost = [&](TDataSet&) { calls << "AfterPost"; };
    q->BeforeDelete = [&](TDataSet& ds) {
        calls << "BeforeDelete";
        if (ds.FieldByName(QStringLiteral("ID")).AsInteger() == 1)
            throw EDatabaseError(QStringLiteral("nao"));
    };
    q->AfterScroll = [&](TDataSet&) { calls << "AfterScroll"; };

    q->Append();
    EXPECT_EQ(field("ID").AsInteger(), 42);
    EXPECT_THROW(q->Post(), EDatabaseError);
    EXPECT_EQ(q->State(), TDataSetState::dsInsert);  // the row stays in the editor
    EXPECT_EQ(field("ID").AsInteger(), 42);
    field("NOME").SetAsString(QStringLiteral("ok"));
    q->Post();
    q->First();
    EXPECT_THROW(q->Delete(), EDatabaseError);
    // Three rows read plus the one posted: the refused delete removed nothing.
    EXPECT_EQ(q->RecordCount(), 4);
    // Append gives AfterInsert, the refused Post gives BeforePost, the second Post gives
    // BeforePost and AfterPost, First gives AfterScroll, and the refused Delete stops at
    // BeforeDelete.
    EXPECT_EQ(calls, (QStringList{"AfterInsert", "BeforePost", "BeforePost", "AfterPost", "AfterScroll",
                                  "BeforeDelete"}));
}

}  // namespace

namespace {

TEST_F(CachedUpdatesTest, TheEditorsSaveRollsBackAFailureAndSavesOnTheNextTry) {
    changeFirst("salvo");
    q->Append();
    field("ID").SetAsInteger(3);  // duplicate key
    q->Post();
    db->StartTransaction();
    EXPECT_THROW(q->ApplyUpdates(), oracle::OracleError);  // the first row was already written
    // In the caller's own transaction the failed apply leaves the undoing to the caller; this
    // takes back the "salvo" already written to row 1.
    db->Rollback();
    EXPECT_EQ(stored(), QStringLiteral("1:um:100 2:dois:200 3:tres:300"));
    EXPECT_TRUE(q->UpdatesPending());

    // The cursor is still on the appended row, so its duplicate key can be corrected without
    // moving.
    q->Edit();
    field("ID").SetAsInteger(4);
    q->Post();
    db->StartTransaction();
    q->ApplyUpdates();
    db->Commit();
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:salvo:100 2:dois:200 3:tres:300 4::"));
}

TEST_F(CachedUpdatesTest, ABlobFieldLoadsFromAFileIsMarkedModifiedAndIsWritten) {
    exec({"CREATE TABLE TERMO (ID NUMBER PRIMARY KEY, NOME VARCHAR2(100), ARQUIVO BLOB)",
          "INSERT INTO TERMO (ID) VALUES (1)"});
    // Declared before t so that it outlives the query that points to it.
    TUpdateSQL termoUpdate;
    termoUpdate.ModifySQL().SetText(
        QStringLiteral("UPDATE TERMO SET NOME = :NOME, ARQUIVO = :ARQUIVO WHERE ID = :OLD_ID"));
    auto t = query("SELECT ID, NOME, ARQUIVO FROM TERMO");
    t->SetCachedUpdates(true);
    t->SetUpdateObject(&termoUpdate);
    t->Open();
    // The length is given because the content holds a zero byte, where the text would otherwise be
    // taken to end: 8 characters, a newline and 3 bytes make 12.
    const QByteArray content("%PDF-1.4\n\x00\x01\x02", 12);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("termo.pdf"));
    {
        // The inner scope closes the file, which flushes its bytes to disk before LoadFromFile
        // reads them.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    t->Edit();
    TField& arquivo = t->FieldByName(QStringLiteral("ARQUIVO"));
    EXPECT_FALSE(arquivo.Modified());
    EXPECT_THROW(arquivo.LoadFromFile(dir.filePath(QStringLiteral("missing.pdf"))), EDatabaseError);
    // A failed load must not mark the field, or an unchanged blob would look edited.
    EXPECT_FALSE(arquivo.Modified());
    arquivo.LoadFromFile(source);
    EXPECT_TRUE(arquivo.Modified());
    t->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("termo.pdf"));
    t->ApplyUpdates();  // posts the row first
    EXPECT_FALSE(arquivo.Modified());

    // Reads through a second query, so the bytes compared come from the table and not from the
    // memory of t.
    auto back = query("SELECT ARQUIVO FROM TERMO WHERE ID = 1");
    back->Open();
    EXPECT_EQ(back->Fields()[0]->AsBytes(), content);
    const QString copy = dir.filePath(QStringLiteral("copia.pdf"));
    back->Fields()[0]->SaveToFile(copy);
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
}

}  // namespace
