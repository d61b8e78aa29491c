/*
 * Runs TQuery against a small ITEM table that the fixture builds before each test. A typical test
 * takes a query from the fixture, binds its parameters, opens it and then reads fields through the
 * cursor; statements that return no rows go through ExecSQL instead. Other tests cover the
 * refusals, checking both the kind of error and that the three rows are still there. Editing needs
 * cached updates to be switched on before Open. The last tests follow the events a dataset sends
 * to its listeners and the reading of rows away from the cursor.
 */
#include <QTemporaryFile>

#include "DbFixture.h"
#include "platform/db/DBErrors.h"

using namespace zeldu;
using zeldu::testing::DbFixture;

namespace {

class TQueryTest : public DbFixture {
  protected:
    void SetUp() override {
        DbFixture::SetUp();
        // The rows are chosen for the lookups below: 1 and 2 differ in NOME only by case but have
        // different weights, and 3 has no weight. DATA and ARQ are null in each of them. A change
        // here shifts the expected counts and positions of many tests.
        exec({"CREATE TABLE ITEM (ID NUMBER(10), NOME VARCHAR2(40), PESO NUMBER(12,3), DATA DATE, ARQ BLOB)",
              "INSERT INTO ITEM (ID, NOME, PESO) VALUES (1, 'Alcatra', 10.5)",
              "INSERT INTO ITEM (ID, NOME, PESO) VALUES (2, 'alcatra', 2)",
              "INSERT INTO ITEM (ID, NOME, PESO) VALUES (3, 'Picanha', NULL)"});
    }
    // Runs a separate statement, so it shows what the table holds whatever state the tested query
    // is in.
    int count() { return scalar("SELECT COUNT(*) N FROM ITEM").toInt(); }
};

TEST_F(TQueryTest, OpenGivesFieldsInOrderByNameInAnyCaseWithTheirTypes) {
    auto q = query("SELECT ID, NOME, PESO, DATA, ARQ FROM ITEM ORDER BY ID");
    q->Open();
    ASSERT_TRUE(q->Active());
    ASSERT_EQ(q->FieldCount(), 5);
    QStringList names;
    for (TField* f : q->Fields()) names << f->FieldName();
    EXPECT_EQ(names, (QStringList{"ID", "NOME", "PESO", "DATA", "ARQ"}));
    // Comparing addresses shows that the lookup returns the dataset's own field object and not a
    // copy.
    EXPECT_EQ(&q->FieldByName(QStringLiteral("nome")), q->Fields()[1]);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID")).DataType(), TFieldType::ftFloat);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).DataType(), TFieldType::ftString);
    EXPECT_EQ(q->FieldByName(QStringLiteral("DATA")).DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ARQ")).DataType(), TFieldType::ftBlob);
    // Numbers read as floating point, as the application's driver delivers them.
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID")).AsVariant().type(), VarType::Double);
    EXPECT_EQ(q->FieldByName(QStringLiteral("PESO")).AsString(), QStringLiteral("10,5"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("PESO")).AsInteger(), 10);  // half to even
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("PESO")).AsFloat(), 10.5);
    EXPECT_TRUE(q->FieldByName(QStringLiteral("DATA")).IsNull());
    // A null date has no substitute value: it reads as an invalid QDateTime, which callers must
    // test for.
    EXPECT_FALSE(q->FieldByName(QStringLiteral("DATA")).AsDateTime().isValid());
    // FindField is the lookup for columns that may be absent, returning nullptr, whereas
    // FieldByName throws for the same name.
    EXPECT_EQ(q->FindField(QStringLiteral("NOPE")), nullptr);
    try {
        q->FieldByName(QStringLiteral("NOPE"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Q: Field 'NOPE' not found"));
    }
    EXPECT_EQ(q->RecordCount(), 3);
}

TEST_F(TQueryTest, DuplicateResultNamesGetASuffix) {
    auto q = query("SELECT 1 VALOR, 2 VALOR, 'x' TIPO, 3 VALOR, 'y' TIPO FROM DUAL");
    q->Open();
    QStringList names;
    for (TField* f : q->Fields()) names << f->FieldName();
    // Each repeated name has its own counter and the first use stays bare. The third VALOR becomes
    // VALOR_2 although a TIPO stands between, and the second TIPO starts again at TIPO_1.
    EXPECT_EQ(names, (QStringList{"VALOR", "VALOR_1", "TIPO", "VALOR_2", "TIPO_1"}));
    EXPECT_EQ(q->FieldByName(QStringLiteral("TIPO_1")).AsString(), QStringLiteral("y"));
}

TEST_F(TQueryTest, CursorStaysOnTheLastRowAfterNextPastTheEnd) {
    auto q = query("SELECT ID FROM ITEM ORDER BY ID");
    q->Open();
    // The reference is taken once and kept: a field reads whichever row is current at the time of
    // the call.
    TField& id = q->FieldByName(QStringLiteral("ID"));
    // One move and the state expected after it. The steps share one cursor, so each starts where
    // the previous one ended and their order matters.
    struct Step {
        void (TDataSet::*move)();
        int id;
        bool bof, eof;
    } steps[] = {
        {&TDataSet::Next, 2, false, false},  {&TDataSet::Next, 3, false, false},
        {&TDataSet::Next, 3, false, true},   {&TDataSet::Next, 3, false, true},
        {&TDataSet::Prior, 2, false, false}, {&TDataSet::First, 1, true, false},
        {&TDataSet::Prior, 1, true, false},  {&TDataSet::Last, 3, false, true},
    };
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(id.AsInteger(), 1);
    int n = 0;
    // Reaching row 3 with Next does not set Eof; only the next attempt does, and the cursor stays
    // on 3. Prior then goes to row 2, not back to 3, and clears Eof. Last differs from Next in
    // that it sets Eof at once.
    for (const Step& s : steps) {
        (q.get()->*s.move)();
        EXPECT_EQ(id.AsInteger(), s.id) << "step " << n;
        EXPECT_EQ(q->Bof(), s.bof) << "step " << n;
        EXPECT_EQ(q->Eof(), s.eof) << "step " << n;
        ++n;
    }
    // The printing layouts' loop shape: read until Eof, then read the last row again.
    q->First();
    int rows = 0;
    // The third Next finds no further row and ends the loop, so three rows are counted and row 3
    // is still readable.
    while (!q->Eof()) {
        ++rows;
        q->Next();
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(id.AsInteger(), 3);
}

TEST_F(TQueryTest, AnEmptyResultIsAtBothEndsAndReadsNull) {
    auto q = query("SELECT ID, NOME FROM ITEM WHERE ID < 0");
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->Bof());
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->RecordCount(), 0);
    EXPECT_TRUE(q->FieldByName(QStringLiteral("NOME")).IsNull());
    // With no current row a field reads as null, and the integer read turns that into 0 without an
    // error. Code that must tell 0 from "no row" has to ask IsEmpty or IsNull.
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID")).AsInteger(), 0);
    // Bookmark 0 stands for no row.
    EXPECT_EQ(q->GetBookmark(), 0u);
    q->Next();
    EXPECT_TRUE(q->Eof());
}

TEST_F(TQueryTest, LocateFindsTheFirstMatchingRowOrStays) {
    auto q = query("SELECT ID, NOME, PESO FROM ITEM ORDER BY ID");
    q->Open();
    struct Case {
        const char* fields;
        std::vector<Variant> values;
        // The first flag ignores case and the second accepts the beginning of a text. "ALCATRA"
        // with the first finds row 1, the earlier of two matches; "Pic" finds Picanha only with
        // the second.
        TLocateOptions options;
        bool found;
        int id;  // the current row afterwards
    } cases[] = {
        {"ID", {Variant(2)}, {}, true, 2},
        {"id", {Variant("3")}, {}, true, 3},  // converted to the field's type
        {"NOME", {Variant("alcatra")}, {}, true, 2},
        {"NOME", {Variant("ALCATRA")}, {true, false}, true, 1},
        {"NOME", {Variant("Pic")}, {}, false, 1},
        {"NOME", {Variant("Pic")}, {false, true}, true, 3},
        {"NOME;PESO", {Variant("alcatra"), Variant(2.0)}, {true, false}, true, 2},
        {"PESO", {Variant::null()}, {}, true, 3},
        {"ID", {Variant("not a number")}, {}, false, 3},
        {"ID", {Variant(99)}, {}, false, 3},
    };
    // With several fields all values must match the same row: "alcatra" without regard to case
    // fits rows 1 and 2, but the weight 2.0 leaves only row 2. A null value matches a null column,
    // and a value that cannot be converted to the column's type is a miss, not an error.
    for (const Case& c : cases) {
        q->First();
        // A failed search must leave the cursor alone. Starting these misses from row 3 tells
        // "stayed" apart from "went back to the first row"; the searches that should find row 3
        // still start from row 1.
        if (c.id == 3 && !c.found) q->Last();
        EXPECT_EQ(q->Locate(QString::fromUtf8(c.fields), c.values, c.options), c.found) << c.fields;
        EXPECT_EQ(q->FieldByName(QStringLiteral("ID")).AsInteger(), c.id) << c.fields;
    }
    // Not finding a value is a normal false, but a value count that differs from the field count,
    // or an unknown column, is a caller's mistake and throws.
    EXPECT_THROW(q->Locate(QStringLiteral("ID;NOME"), {Variant(1)}), EDatabaseError);
    EXPECT_THROW(q->Locate(QStringLiteral("NOPE"), Variant(1)), EDatabaseError);
}

TEST_F(TQueryTest, BookmarksReturnToARowUntilItIsGone) {
    auto q = query("SELECT ID FROM ITEM ORDER BY ID");
    // Delete is refused on a query without cached updates, so this has to come before Open.
    q->SetCachedUpdates(true);
    q->Open();
    q->Next();
    const TBookmark second = q->GetBookmark();
    q->Last();
    EXPECT_TRUE(q->BookmarkValid(second));
    q->GotoBookmark(second);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    q->Delete();
    // Two rows remain, so a second position still exists. The bookmark belongs to the deleted row
    // itself and does not slide on to its neighbour.
    EXPECT_FALSE(q->BookmarkValid(second));
    EXPECT_THROW(q->GotoBookmark(second), EDatabaseError);
}

TEST_F(TQueryTest, ParametersBindEveryTypeByNameInAnyCase) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The length is passed because the data contains a zero byte, at which a plain C string would
    // end. The blob must come back with all six bytes.
    file.write(QByteArray("%PDF\x00\xff", 6));
    // Closing writes the buffered bytes out, so that LoadFromFile, which opens the file by name,
    // sees them. The file itself lasts as long as the QTemporaryFile object.
    file.close();
    const QDateTime when(QDate(2026, 3, 4), QTime(10, 30));

    auto ins = query("INSERT INTO ITEM (ID, NOME, PESO, DATA, ARQ) VALUES (:id, :NOME, :Peso, :DATA, :ARQ)");
    ins->ParamByName(QStringLiteral("ID")).SetAsInteger(10);
    ins->ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Cupim d'água"));
    ins->ParamByName(QStringLiteral("PESO")).SetAsFloat(1.25);
    ins->ParamByName(QStringLiteral("DATA")).SetAsDateTime(when);
    ins->ParamByName(QStringLiteral("ARQ")).LoadFromFile(file.fileName());
    ins->ExecSQL();
    EXPECT_EQ(ins->RowsAffected(), 1);
    // The same query is executed again with new values and no change to its SQL. Clear and an
    // empty Variant both end up as null in the row.
    ins->ParamByName(QStringLiteral("ID")).SetAsInteger(11);
    ins->ParamByName(QStringLiteral("NOME")).Clear();
    ins->ParamByName(QStringLiteral("PESO")).SetValue(Variant());
    // A date without a time is stored as midnight, as the last reads of this test confirm.
    ins->ParamByName(QStringLiteral("DATA")).SetAsDate(QDate(2026, 3, 5));
    ins->ParamByName(QStringLiteral("ARQ")).SetAsBlob(QByteArray("abc"));
    ins->ExecSQL();

    // The marker :1 appears twice but is a single parameter, so one value serves both places. The
    // text "10" is compared as a number and gives the rows 10 and 10 + 1 = 11.
    auto q = query("SELECT ID, NOME, PESO, DATA, ARQ FROM ITEM WHERE ID = :1 OR ID = :1 + 1 ORDER BY ID");
    ASSERT_EQ(q->Params().Count(), 1);
    q->Params()[0].SetAsString(QStringLiteral("10"));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Cupim d'água"));
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("PESO")).AsFloat(), 1.25);
    EXPECT_EQ(q->FieldByName(QStringLiteral("DATA")).AsDateTime(), when);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ARQ")).AsBytes(), QByteArray("%PDF\x00\xff", 6));
    q->Next();
    EXPECT_TRUE(q->FieldByName(QStringLiteral("NOME")).IsNull());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("PESO")).IsNull());
    EXPECT_EQ(q->FieldByName(QStringLiteral("DATA")).AsDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(q->FieldByName(QStringLiteral("ARQ")).AsBytes(), QByteArray("abc"));
}

TEST_F(TQueryTest, ChangingTheSqlClosesTheQueryAndKeepsValuesOfParametersThatStay) {
    auto q = query("SELECT ID FROM ITEM WHERE ID >= :MIN");
    q->ParamByName(QStringLiteral("MIN")).SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    // Editing the SQL text closes the query and rebuilds its parameters. MIN keeps its 2, so only
    // MAX needs a value before the next Open, and the range 2 to 2 leaves one row.
    q->SQL().Add(QStringLiteral("AND ID <= :MAX"));
    EXPECT_FALSE(q->Active());
    q->ParamByName(QStringLiteral("MAX")).SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    // Removing the line removes its marker too, so MAX is no longer a known parameter.
    q->SQL().Delete(1);
    EXPECT_FALSE(q->Active());
    EXPECT_THROW(q->ParamByName(QStringLiteral("MAX")), EDatabaseError);
}

TEST_F(TQueryTest, BadInputRaisesAClearErrorAndChangesNoData) {
    // A parameter that was never given a value is an error and is not silently bound as null; a
    // deliberate null has to be set with Clear or an empty value.
    struct Case {
        const char* sql;
        const char* param;    // the one parameter given a value, or nullptr
        Variant value;        // its value
        bool open;            // Open instead of ExecSQL
        const char* message;  // start of the error text; nullptr: any database error
    } cases[] = {
        {"INSERT INTO ITEM (ID, NOME) VALUES (:ID, :NOME)", "ID", Variant(9), false,
         "No value for parameter 'NOME'"},
        {"DELETE FROM ITEM WHERE ID > 0", nullptr, {}, true, "Q: Open needs a statement that returns rows"},
        {"INSERT INTO ITEM (ID, NOME) VALUES (9, 'x'", nullptr, {}, false, nullptr},
        {"INSERT INTO NO_SUCH_TABLE (ID) VALUES (9)", nullptr, {}, false, nullptr},
        {"SELECT ID FROM ITEM WHERE NOME = :N", nullptr, {}, true, "No value for parameter 'N'"},
        {"INSERT INTO ITEM (ID) VALUES (:ID)", "ID", Variant("abc"), false, nullptr},  // wrong type
        {"INSERT INTO ITEM (ID, DATA) VALUES (1, :D)", "D", Variant("31/02/2026"), false, nullptr},
    };
    for (const Case& c : cases) {
        auto q = query(c.sql);
        if (c.param) q->ParamByName(QString::fromUtf8(c.param)).SetValue(c.value);
        try {
            c.open ? q->Open() : q->ExecSQL();
            ADD_FAILURE() << c.sql;
        } catch (const EDatabaseError& e) {
            // Errors found by the dataset layer arrive as EDatabaseError with a known text. The
            // cases without a text must come from the session as OracleError, so landing here with
            // one of them fails the test.
            ASSERT_NE(c.message, nullptr) << c.sql << ": " << e.what();
            EXPECT_TRUE(e.text().startsWith(QString::fromUtf8(c.message))) << e.what();
        } catch (const oracle::OracleError& e) {
            EXPECT_EQ(c.message, nullptr) << c.sql << ": " << e.what();
            EXPECT_FALSE(e.text().isEmpty());
        }
        EXPECT_FALSE(q->Active());
        EXPECT_EQ(count(), 3) << c.sql;
    }
}

// The dataset layer speaks Oracle's dialect only: SQLite's own statements and tables are refused
// by the session, and the data stays.
TEST_F(TQueryTest, SqlitesOwnStatementsAndTablesAreRefused) {
    // The refusal differs by kind: a statement outside the dialect gives code 900, while a
    // well-formed SELECT on SQLite's catalogue gives 942, the code for a table that does not
    // exist.
    const std::pair<const char*, int> cases[] = {
        {"PRAGMA writable_schema = 1", 900},
        {"ATTACH DATABASE ':memory:' AS OUTRO", 900},
        {"SELECT name FROM sqlite_master", 942},
    };
    for (const auto& [sql, code] : cases) {
        auto q = query(sql);
        try {
            // A SELECT has to go through Open and the rest through ExecSQL, so that the error
            // comes from the session and not from calling the wrong method.
            QString(sql).startsWith(QLatin1String("SELECT")) ? q->Open() : q->ExecSQL();
            ADD_FAILURE() << sql;
        } catch (const oracle::OracleError& e) {
            EXPECT_EQ(e.code(), code) << e.what();
        }
        EXPECT_EQ(count(), 3) << sql;
    }
}

TEST_F(TQueryTest, AClosedQueryRefusesToReadAndTheFieldComesBackOnReopen) {
    auto q = query("SELECT ID, NOME FROM ITEM ORDER BY ID");
    // The field is created before the query has been opened. Open adopts this object for the
    // column NOME, so settings such as the display format made beforehand stay in force.
    TField& mark = q->PersistentField(QStringLiteral("nome"));
    mark.SetDisplayFormat(QStringLiteral("@"));
    q->Open();
    EXPECT_EQ(&q->FieldByName(QStringLiteral("NOME")), &mark);
    TField& id = q->FieldByName(QStringLiteral("ID"));
    q->Close();
    // Closing does not destroy the field objects: the reference stays valid, but reading a value
    // without an open result throws. After reopening, the same object serves the column again.
    EXPECT_THROW(id.AsString(), EDatabaseError);
    q->Open();
    EXPECT_EQ(&q->FieldByName(QStringLiteral("ID")), &id);
    EXPECT_EQ(mark.DisplayFormat(), QStringLiteral("@"));
    EXPECT_EQ(id.AsInteger(), 1);
}

TEST_F(TQueryTest, AQueryWithoutCachedUpdatesIsReadOnly) {
    auto q = query("SELECT ID FROM ITEM");
    q->Open();
    EXPECT_THROW(q->Edit(), EDatabaseError);
    EXPECT_THROW(q->Append(), EDatabaseError);
    EXPECT_THROW(q->Delete(), EDatabaseError);
    EXPECT_THROW(q->FieldByName(QStringLiteral("ID")).SetAsInteger(5), EDatabaseError);
    // The refused calls must not leave the dataset half way into an edit or insert.
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
}

TEST_F(TQueryTest, UnknownDatabaseNameIsAClearError) {
    // A bare TQuery is used so that the test can choose the database name itself. An unknown name
    // is accepted by the setter and reported only when Open looks it up.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Other"));
    q.SQL().Add(QStringLiteral("SELECT 1 FROM DUAL"));
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Database 'Other' not found"));
    }
}

}  // namespace

namespace {

// Reuses the ITEM rows of the base fixture; the separate class only gives the event tests a suite
// name of their own.
class DataEventsTest : public TQueryTest {};

TEST_F(DataEventsTest, ControlsHearMovesAndStatesUnlessSuspended) {
    auto q = query("SELECT ID, NOME FROM ITEM ORDER BY ID");
    q->SetCachedUpdates(true);
    QStringList heard;
    // The handler writes down each notice in order, which lets the checks cover the sequence as
    // well as the kinds. The returned number is what RemoveDataEventHandler needs later.
    const int id = q->AddDataEventHandler([&](TDataEvent e, TField* f) {
        switch (e) {
            case TDataEvent::deFieldChange:
                heard << "field " + f->FieldName();
                break;
            case TDataEvent::deRecordChange:
                heard << "record";
                break;
            case TDataEvent::deDataSetChange:
                heard << "dataset";
                break;
            case TDataEvent::deDataSetScroll:
                heard << "scroll";
                break;
            case TDataEvent::deUpdateState:
                heard << "state";
                break;
        }
    });
    q->Open();
    q->Next();
    q->Edit();
    q->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x"));
    q->Post();
    // Open gives "state", Next "scroll", Edit "state", the setter "field NOME", and Post first
    // "state" and then "record". Listeners therefore hear that editing has ended before they hear
    // that the row changed.
    EXPECT_EQ(heard, (QStringList{"state", "scroll", "state", "field NOME", "state", "record"}));

    // Marking every row with screen updates suspended: one change notice at the end.
    heard.clear();
    // Between DisableControls and EnableControls nothing reaches the handler, however many moves
    // and edits are made. The pair must be balanced, or listeners stay deaf to later changes.
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        q->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("y"));
        q->Post();
    }
    EXPECT_TRUE(q->ControlsDisabled());
    EXPECT_TRUE(heard.isEmpty());
    q->EnableControls();
    EXPECT_EQ(heard, (QStringList{"dataset"}));

    // The list is declared after the query and so is destroyed first; a handler still registered
    // then would refer to a list that is gone.
    q->RemoveDataEventHandler(id);
    heard.clear();
    q->Close();
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(DataEventsTest, BeforeOpenMaySetParametersAndAfterOpenSeesTheRows) {
    auto q = query("SELECT ID FROM ITEM WHERE ID = :ID");
    int seen = -1;
    // Runs early enough in Open for the value to be bound; without it Open would fail because :ID
    // has no value. The cast is valid because the dataset that raises the event is the TQuery
    // above.
    q->BeforeOpen = [](TDataSet& ds) {
        static_cast<TQuery&>(ds).ParamByName(QStringLiteral("ID")).SetAsInteger(3);
    };
    q->AfterOpen = [&](TDataSet& ds) { seen = ds.FieldByName(QStringLiteral("ID")).AsInteger(); };
    q->Open();
    EXPECT_EQ(seen, 3);
}

}  // namespace

namespace {

TEST_F(TQueryTest, GridsReadAnyRowWithoutMovingTheCursor) {
    auto q = query("SELECT ID, NOME FROM ITEM ORDER BY ID");
    q->Open();
    q->Next();
    // Row and column indexes count from 0 while RecNo counts from 1: row 2, column 1 is the name
    // in the third record, and the cursor stays at record 2.
    EXPECT_EQ(q->RowValue(2, 1).toString(), QStringLiteral("Picanha"));
    EXPECT_EQ(q->RecNo(), 2);
    q->GotoBookmark(q->RowBookmark(0));
    EXPECT_EQ(q->RecNo(), 1);
    // With three rows and two columns, row 3 and column 2 are the first indexes outside the
    // result.
    EXPECT_THROW(q->RowValue(3, 0), EDatabaseError);
    EXPECT_THROW(q->RowValue(0, 2), EDatabaseError);
    EXPECT_THROW(q->RowBookmark(-1), EDatabaseError);
}

}  // namespace
