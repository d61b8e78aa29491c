// Sessions of the stand-in database on one file, as the programs of two clerks open it: writers wait
// for each other instead of failing, a reader never holds a writer back, and a cancel stops a call of
// one session (a runaway query, or a wait for another session's write lock) and nothing else.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "OracleTestSupport.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"

namespace zeldu::oracle {
namespace {

const char* const kRunaway =
    "WITH R (N) AS (SELECT 1 FROM DUAL UNION ALL SELECT N + 1 FROM R) SELECT COUNT(*) FROM R";

class SessionsAtOnce : public ::testing::Test {
  protected:
    void SetUp() override {
        auto db = open();
        testing::runScript(*db,
                           "CREATE TABLE ZELDU.CONTA (ID NUMBER(5), N NUMBER(10));\n"
                           "INSERT INTO ZELDU.CONTA VALUES (1, 0);\n"
                           "CREATE TABLE ZELDU.MENSAGEM (ID NUMBER(10) PRIMARY KEY, AUTOR VARCHAR2(10));\n"
                           "CREATE SEQUENCE ZELDU.SQ_MENSAGEM;\n");
    }
    std::unique_ptr<Connection> open() { return openConnection(dir.filePath("zeldu.db")); }
    QString single(Connection& db, const QString& sql) { return testing::rows(db, sql).value(0); }

    // Cancels the session's call once it has run for a moment, from another thread.
    static std::thread cancelSoon(Connection& db) {
        return std::thread([&db] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            db.interrupt();
        });
    }

    QTemporaryDir dir;
};

// Each clerk takes a number from a sequence, writes a row and updates a shared counter, the ways the
// library writes: a query that takes a sequence value, a transaction that reads before it writes, a
// block with its own COMMIT, and a lone update. Reading first and asking for the write lock later
// used to fail at once with "database is locked" when the other session wrote in between.
TEST_F(SessionsAtOnce, WritersWaitForEachOtherInsteadOfFailing) {
    constexpr int kRounds = 40;
    std::atomic<int> failures{0};
    QStringList errors;
    std::mutex errorsLock;
    auto clerk = [&](const QString& name) {
        try {
            auto db = open();
            for (int i = 0; i < kRounds; ++i) {
                const QString id = single(*db, "SELECT ZELDU.SQ_MENSAGEM.NEXTVAL FROM DUAL");
                db->startTransaction();
                single(*db, "SELECT N FROM ZELDU.CONTA WHERE ID = 1");
                testing::execute(*db, "INSERT INTO ZELDU.MENSAGEM VALUES (:ID, :AUTOR)",
                                 {{"ID", id.toInt()}, {"AUTOR", name}});
                testing::execute(*db, "UPDATE ZELDU.CONTA SET N = N + 1 WHERE ID = 1");
                db->commit();
                testing::execute(*db, "BEGIN UPDATE ZELDU.CONTA SET N = N + 1 WHERE ID = 1; COMMIT; END;");
                testing::execute(*db, "UPDATE ZELDU.CONTA SET N = N + 1 WHERE ID = 1");
            }
        } catch (const OracleError& e) {
            ++failures;
            const std::lock_guard lock(errorsLock);
            errors << e.text();
        }
    };
    std::thread ana(clerk, QStringLiteral("ana")), bia(clerk, QStringLiteral("bia"));
    ana.join();
    bia.join();
    EXPECT_EQ(failures.load(), 0) << errors.join(u'\n').toStdString();
    auto db = open();
    EXPECT_EQ(single(*db, "SELECT N FROM ZELDU.CONTA"), QString::number(2 * kRounds * 3));
    EXPECT_EQ(
        testing::rows(*db,
                      "SELECT AUTOR, COUNT(*), COUNT(DISTINCT ID) FROM ZELDU.MENSAGEM GROUP BY AUTOR "
                      "ORDER BY AUTOR"),
        (QStringList{QStringLiteral("ana|%1|%1").arg(kRounds), QStringLiteral("bia|%1|%1").arg(kRounds)}));
}

// Two programs opening a database that lacks the schema create each area once; neither fails on
// the other's tables.
TEST_F(SessionsAtOnce, TwoSessionsCreatingTheSchemaAtOnceCreateItOnce) {
    std::atomic<int> areasCreated{0};
    QStringList errors;
    std::mutex errorsLock;
    auto program = [&] {
        try {
            auto db = open();
            areasCreated += int(createSchema(*db).size());
        } catch (const OracleError& e) {
            const std::lock_guard lock(errorsLock);
            errors << e.text();
        }
    };
    std::thread first(program), second(program);
    first.join();
    second.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(areasCreated.load(), int(schemaAreas().size()));
}

// The clause table's lists belong to the session that filled them, as in the application's
// database: one clerk emptying and filling key 90 leaves the other clerk's key 90 as it was.
TEST_F(SessionsAtOnce, EachSessionKeepsItsOwnClauseLists) {
    auto ana = open();
    auto bia = open();
    createSchema(*ana);
    const QString limpa = "DELETE ZELDU.CLAUSULA_IN WHERE CHAVE = :CHAVE";
    const QString insere = "INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)";
    const QString lista = "SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 90 ORDER BY NUMERO";
    testing::execute(*ana, limpa, {{"CHAVE", 90}});
    testing::execute(*ana, insere, {{"CHAVE", 90}, {"NUMERO", 1007}});
    testing::execute(*bia, limpa, {{"CHAVE", 90}});
    testing::execute(*bia, insere, {{"CHAVE", 90}, {"NUMERO", 1008}});
    EXPECT_EQ(testing::rows(*ana, lista), QStringList{"1007"});
    EXPECT_EQ(testing::rows(*bia, lista), QStringList{"1008"});

    // A trigger that fills a list fills the list of the session it works in.
    testing::execute(*ana,
                     "CREATE TRIGGER ZELDU.TG_CONTA AFTER UPDATE ON ZELDU.CONTA FOR EACH ROW "
                     "BEGIN INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, NUMERO) VALUES (91, :NEW.N); END;");
    testing::execute(*ana, "UPDATE ZELDU.CONTA SET N = 7");
    EXPECT_EQ(testing::rows(*ana, "SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 91"), QStringList{"7"});
    EXPECT_TRUE(testing::rows(*bia, "SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 91").isEmpty());
}

// A query half read in one session keeps its rows; the other session writes meanwhile.
TEST_F(SessionsAtOnce, AnOpenCursorDoesNotHoldAWriterBack) {
    auto reader = open();
    auto writer = open();
    testing::execute(*writer, "INSERT INTO ZELDU.MENSAGEM VALUES (1, 'ana')");
    testing::execute(*writer, "INSERT INTO ZELDU.MENSAGEM VALUES (2, 'bia')");
    auto cursor = reader->prepare("SELECT AUTOR FROM ZELDU.MENSAGEM ORDER BY ID");
    cursor->execute();
    ASSERT_TRUE(cursor->next());
    testing::execute(*writer, "DELETE ZELDU.MENSAGEM WHERE ID = 2");
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toString(), "bia");
    EXPECT_FALSE(cursor->next());
    EXPECT_EQ(single(*reader, "SELECT COUNT(*) FROM ZELDU.MENSAGEM"), "1");
}

TEST_F(SessionsAtOnce, ACancelStopsARunawayQueryAndTheSessionGoesOn) {
    auto db = open();
    std::thread user = cancelSoon(*db);
    try {
        testing::rows(*db, kRunaway);
        ADD_FAILURE() << "the query ended by itself";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 1013);
        EXPECT_EQ(e.text(), "ORA-01013: o usuário solicitou o cancelamento da operação atual");
    }
    user.join();
    EXPECT_EQ(single(*db, "SELECT COUNT(*) FROM DUAL"), "1");

    // With no call running, the cancel stops the next one only.
    db->interrupt();
    EXPECT_THROW(testing::execute(*db, "UPDATE ZELDU.CONTA SET N = 5"), OracleError);
    EXPECT_EQ(single(*db, "SELECT N FROM ZELDU.CONTA"), "0");
    testing::execute(*db, "UPDATE ZELDU.CONTA SET N = 5");
    EXPECT_EQ(single(*db, "SELECT N FROM ZELDU.CONTA"), "5");
}

// SQLite undoes a whole transaction when a write in it is cancelled: the error says so, and the
// session is left outside any transaction, ready for the next one.
TEST_F(SessionsAtOnce, ACancelledWriteSaysItsTransactionWasUndone) {
    auto db = open();
    db->startTransaction();
    testing::execute(*db, "INSERT INTO ZELDU.MENSAGEM VALUES (1, 'ana')");
    std::thread user = cancelSoon(*db);
    try {
        testing::execute(*db, "INSERT INTO ZELDU.MENSAGEM (ID, AUTOR) " +
                                  QString::fromLatin1(kRunaway).replace("COUNT(*)", "N + 1, 'bia'"));
        ADD_FAILURE() << "the insert ended by itself";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.text(),
                  "ORA-01013: o usuário solicitou o cancelamento da operação atual (a transação pendente foi "
                  "desfeita)");
    }
    user.join();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(single(*db, "SELECT COUNT(*) FROM ZELDU.MENSAGEM"), "0");
    db->startTransaction();
    testing::execute(*db, "INSERT INTO ZELDU.MENSAGEM VALUES (1, 'ana')");
    db->commit();
    EXPECT_EQ(single(*db, "SELECT COUNT(*) FROM ZELDU.MENSAGEM"), "1");
}

// A session waiting for another's write lock stops waiting when cancelled.
TEST_F(SessionsAtOnce, ACancelEndsTheWaitForAnotherSessionsLock) {
    auto holder = open();
    auto waiter = open();
    holder->startTransaction();
    testing::execute(*holder, "UPDATE ZELDU.CONTA SET N = 1");
    std::thread user = cancelSoon(*waiter);
    const auto start = std::chrono::steady_clock::now();
    try {
        testing::execute(*waiter, "UPDATE ZELDU.CONTA SET N = 2");
        ADD_FAILURE() << "wrote past another session's lock";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 1013) << e.text().toStdString();
    }
    user.join();
    // Cancelled, not timed out: the wait gives up long before its 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    holder->commit();
    testing::execute(*waiter, "UPDATE ZELDU.CONTA SET N = N + 1");
    EXPECT_EQ(single(*waiter, "SELECT N FROM ZELDU.CONTA"), "2");
}

}  // namespace
}  // namespace zeldu::oracle
