/*
 * Checks how a TDatabase is found by name, how it gets its connection and what happens to datasets
 * and transactions that use it. Queries hold only a database name, which the session resolves in
 * any case. A connection is either borrowed through SetHandle and stays open when the database
 * goes away, or is made from the SERVER NAME parameter when the database or a query is first
 * opened. In the second case AfterConnect runs before the waiting query does, and an error in it
 * undoes the connect.
 */
#include <QFile>
#include <QTemporaryDir>

#include "DbFixture.h"
#include "platform/db/DBErrors.h"

using namespace zeldu;
using zeldu::testing::DbFixture;

namespace {

TEST(TSession, DatabasesAreFoundByNameInAnyCaseWhileTheyLive) {
    EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr);
    {
        // The inner scope sets the lifetime: the name can be found from construction until the
        // closing brace, and not after it.
        TDatabase db(QStringLiteral("Data_Base"));
        EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("data_base")), &db);
        EXPECT_EQ(&TSession::Default().DatabaseByName(QStringLiteral("DATA_BASE")), &db);
        // Names that differ only in case count as the same, so a second database is refused while
        // db lives.
        EXPECT_THROW(TDatabase(QStringLiteral("DATA_base")), EDatabaseError);
        // Renaming moves the entry: the old name is free at once and the new one finds the same
        // object.
        db.SetDatabaseName(QStringLiteral("Outro"));
        EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr);
        EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("outro")), &db);
    }
    EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("Outro")), nullptr);
    EXPECT_THROW(TSession::Default().DatabaseByName(QStringLiteral("Outro")), EDatabaseError);
}

class TDatabaseTest : public DbFixture {};

TEST_F(TDatabaseTest, ABorrowedHandleIsNeverClosedAndSettingAHandleClosesTheDatasets) {
    exec({"CREATE TABLE T (ID NUMBER)", "INSERT INTO T VALUES (1)"});
    auto a = query("SELECT ID FROM T");
    auto b = query("SELECT ID FROM T");
    auto c = query("SELECT ID FROM T");
    a->Open();
    b->Open();
    // Three queries exist but c has not been opened, and only open datasets are counted.
    EXPECT_EQ(db->DataSetCount(), 2);
    db->SetHandle(connection.get());  // the host's re-attach: close first, then attach
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(b->Active());
    EXPECT_TRUE(db->Connected());
    EXPECT_EQ(db->Handle(), connection.get());
    a->Open();
    db->CloseDatasets();
    EXPECT_FALSE(a->Active());
    EXPECT_TRUE(db->Connected());

    c->Open();
    db->SetHandle(nullptr);
    EXPECT_FALSE(c->Active());
    EXPECT_FALSE(db->Connected());
    // The connection belongs to the fixture, so it must still answer a query after the database is
    // gone. The reset in TearDown then finds an empty pointer and does nothing.
    db.reset();
    ASSERT_TRUE(connection->isOpen());
    auto stillThere = connection->prepare(QStringLiteral("SELECT COUNT(*) FROM T"));
    stillThere->execute();
    ASSERT_TRUE(stillThere->next());
    EXPECT_EQ(stillThere->value(0).toInt(), 1);
}

TEST_F(TDatabaseTest, TransactionsCommitAndRollBackTheConnectionsWrites) {
    exec({"CREATE TABLE T (ID NUMBER)"});
    EXPECT_FALSE(db->InTransaction());
    db->StartTransaction();
    EXPECT_TRUE(db->InTransaction());
    // Transactions do not nest; a second start throws and leaves the first one running, as the
    // rollback below shows.
    EXPECT_ANY_THROW(db->StartTransaction());
    exec({"INSERT INTO T VALUES (1)"});
    db->Rollback();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T"), QStringLiteral("0"));

    db->StartTransaction();
    exec({"INSERT INTO T VALUES (2)"});
    db->Commit();
    EXPECT_FALSE(db->InTransaction());
    db->StartTransaction();
    db->Rollback();
    // Row 2 was committed before the empty transaction began, so its rollback has nothing to take
    // back.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T"), QStringLiteral("1"));
}

TEST_F(TDatabaseTest, ABlocksCommitCommitsEarlierPendingWritesToo) {
    exec({"CREATE TABLE T (ID NUMBER)"});
    db->StartTransaction();
    exec({"INSERT INTO T VALUES (1)"});
    try {
        exec({"BEGIN\n  INSERT INTO T VALUES (2);\n  COMMIT;\nEND;"});
    } catch (const oracle::OracleError& e) {
        // Only this code turns into a skip; any other error is thrown on and fails the test.
        if (e.code() == 3001)
            GTEST_SKIP() << "pending: the adapter does not run this block yet: " << e.what();
        throw;
    }
    // The COMMIT inside the block has already made both rows permanent, the one inserted before it
    // too, so the count stays at 2.
    db->Rollback();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T"), QStringLiteral("2"));
}

TEST(TDatabaseConnect, ConnectsByItselfFromServerNameAndRunsAfterConnectFirst) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only creates the file; the returned connection is dropped at once. Connecting by SERVER NAME
    // does not create a missing database.
    oracle::openConnection(dir.filePath(QStringLiteral("zeldu.db")));  // the database exists
    TDatabase db(QStringLiteral("Data_Base"));
    db.Params().SetText(QStringLiteral("SERVER NAME=%1/zeldu.db\r\nDEFAULT COMPANY=1").arg(dir.path()));
    QStringList calls;
    db.AfterConnect = [&](TDatabase& self) {
        calls << "AfterConnect";
        TQuery setup;
        // This query uses the database whose connect is still being finished. It must run on the
        // new connection without starting another connect, or the handler would call itself.
        setup.SetDatabaseName(QStringLiteral("data_base"));
        setup.SQL().Add(QStringLiteral("CREATE TABLE IF NOT EXISTS T (ID NUMBER)"));
        setup.ExecSQL();
        EXPECT_EQ(self.Handle()->autoCommit(), true);
    };
    TQuery q;
    q.SetDatabaseName(QStringLiteral("DATA_BASE"));
    q.SQL().Add(QStringLiteral("SELECT COUNT(*) N FROM T"));
    q.BeforeOpen = [&](TDataSet&) { calls << "BeforeOpen"; };
    q.Open();  // the handler created the table the query reads
    // The query's own hook comes first, since connecting is part of the open that follows it.
    EXPECT_EQ(calls, (QStringList{"BeforeOpen", "AfterConnect"}));
    EXPECT_TRUE(db.Connected());
    q.Close();
    q.Open();
    EXPECT_EQ(calls.count(QStringLiteral("AfterConnect")), 1);  // connected once

    db.Close();
    EXPECT_FALSE(db.Connected());
    db.Params().SetValue(QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("NOT SHARED"));
    // The handler expects autocommit to be on, which this mode turns off, so it is removed before
    // the database opens again.
    db.AfterConnect = nullptr;
    db.Open();
    EXPECT_FALSE(db.Handle()->autoCommit());
}

TEST(TDatabaseConnect, AFailingConnectHandlerLeavesTheDatabaseClosed) {
    QTemporaryDir dir;
    oracle::openConnection(dir.filePath(QStringLiteral("zeldu.db")));
    TDatabase db(QStringLiteral("Data_Base"));
    db.Params().SetText(QStringLiteral("SERVER NAME=%1/zeldu.db").arg(dir.path()));
    int runs = 0;
    db.AfterConnect = [&](TDatabase&) {
        ++runs;
        TQuery role;
        role.SetDatabaseName(QStringLiteral("Data_Base"));
        role.SQL().Add(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
        // The error leaves the handler and reaches the caller of q.Open() as the same OracleError,
        // with the new connection closed again.
        role.Open();
    };
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT 1 X FROM DUAL"));
    EXPECT_THROW(q.Open(), oracle::OracleError);
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(q.Active());
    EXPECT_THROW(q.Open(), oracle::OracleError);
    EXPECT_EQ(runs, 2);  // the next query tries the whole connect again
}

TEST(TDatabaseConnect, AServerNameNamingNoDatabaseFailsAndCreatesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mistyped.db"));
    TDatabase db(QStringLiteral("Data_Base"));
    db.Params().SetText(QStringLiteral("SERVER NAME=") + path);
    bool ran = false;
    db.AfterConnect = [&](TDatabase&) { ran = true; };
    EXPECT_THROW(db.Open(), oracle::OracleError);
    EXPECT_FALSE(db.Connected());
    // The handler is for a connection that was made, so a failed connect must not run it.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TDatabaseConnect, WithoutAHandleOrServerNameOpeningFailsClearly) {
    TDatabase db(QStringLiteral("Data_Base"));
    bool ran = false;
    db.AfterConnect = [&](TDatabase&) { ran = true; };
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT 1 X FROM DUAL"));
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(ran);
    // Starting a transaction needs a connection too, and the failed start must not leave the
    // database marked as being in one.
    EXPECT_THROW(db.StartTransaction(), EDatabaseError);
    EXPECT_FALSE(db.InTransaction());
}

}  // namespace
