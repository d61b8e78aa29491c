/*
 * Checks the scope guard that ties a database transaction to a C++ block. Constructing the guard
 * starts a transaction or joins one that is already open; Commit makes the work permanent, and
 * leaving the block without it rolls the work back. Each test lets the guard's scope end first and
 * only then looks at the connection and the row count.
 */
#include "DbFixture.h"
#include "platform/db/TransactionGuard.h"

using namespace zeldu;
using zeldu::testing::DbFixture;

namespace {

class TransactionGuardTest : public DbFixture {
  protected:
    void SetUp() override {
        DbFixture::SetUp();
        exec({"CREATE TABLE T (X NUMBER)"});
    }
    QString count() { return scalar("SELECT COUNT(*) FROM T"); }
    // What the connection keeps once whatever is still open is rolled back.
    QString countAfterRollback() {
        if (db->InTransaction()) db->Rollback();
        return count();
    }
};

TEST_F(TransactionGuardTest, StartsATransactionAndCommitsIt) {
    {
        TransactionGuard transaction(*db);
        EXPECT_FALSE(transaction.Joined());
        EXPECT_TRUE(db->InTransaction());
        exec({"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)"});
        transaction.Commit();
    }
    EXPECT_FALSE(db->InTransaction());
    // Rolling back first makes the count meaningful: rows that were merely pending would vanish,
    // so 2 proves a real commit.
    EXPECT_EQ(countAfterRollback(), "2");
}

TEST_F(TransactionGuardTest, LeavingWithoutCommitRollsEverythingBack) {
    try {
        TransactionGuard transaction(*db);
        exec({"INSERT INTO T VALUES (1)"});
        // Unwinding destroys the guard before the handler runs, and that destructor does the
        // rollback.
        throw std::runtime_error("the second statement failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(count(), "0");
}

TEST_F(TransactionGuardTest, JoinsTheCallersTransactionAndCommitsOrRollsBackAllOfIt) {
    for (const bool commit : {true, false}) {
        // Clears the rows committed by the first pass.
        exec({"DELETE FROM T"});
        db->StartTransaction();
        exec({"INSERT INTO T VALUES (1)"});  // the caller's own work
        {
            TransactionGuard transaction(*db);
            EXPECT_TRUE(transaction.Joined());
            exec({"INSERT INTO T VALUES (2)"});
            if (commit) transaction.Commit();
        }
        // A joined guard decides for the whole transaction: the caller's row shares the fate of
        // the guard's own, giving 2 or 0 rows and never 1.
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(countAfterRollback(), commit ? "2" : "0");
    }
}

TEST_F(TransactionGuardTest, ABlockThatCommitsByItselfLeavesTheGuardNothingToDo) {
    {
        TransactionGuard transaction(*db);
        // The COMMIT inside the block ends the transaction the guard had started. The guard then
        // goes out of scope without Commit and must neither fail nor undo the row.
        exec({"BEGIN\n  INSERT INTO T VALUES (1);\n  COMMIT;\nEND;"});
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(count(), "1");
}

}  // namespace
