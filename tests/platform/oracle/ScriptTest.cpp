// Scripts of statements (schema, demo data, fixtures): how they split, and that a failing
// statement leaves nothing of the script behind.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/oracle/Fixture.h"
#include "platform/oracle/OpenConnection.h"

namespace zeldu::oracle {
namespace {

TEST(Script, SplitsAtSemicolonsAndBlocksAtSlashLines) {
    const QString script =
        "-- comment; not a statement\n"
        "CREATE TABLE ZELDU.A (X VARCHAR2(10));\n"
        "INSERT INTO ZELDU.A VALUES ('a;b');\n"
        "BEGIN\n  INSERT INTO ZELDU.A VALUES ('c');\n  COMMIT;\nEND;\n/\n"
        "insert into zeldu.a values (1 / 2)\n"
        "/\n";
    EXPECT_EQ(splitScript(script),
              (QStringList{"CREATE TABLE ZELDU.A (X VARCHAR2(10))", "INSERT INTO ZELDU.A VALUES ('a;b')",
                           "BEGIN\n  INSERT INTO ZELDU.A VALUES ('c');\n  COMMIT;\nEND;",
                           "insert into zeldu.a values (1 / 2)"}));
}

TEST(Script, ATriggerEndsOnlyAtASlashLine) {
    const QString trigger =
        "CREATE TRIGGER ZELDU.TG AFTER INSERT ON ZELDU.A FOR EACH ROW\nBEGIN\n  INSERT INTO ZELDU.B VALUES "
        "(:NEW.X);\n  DELETE FROM ZELDU.C;\nEND;";
    EXPECT_EQ(splitScript("CREATE TABLE ZELDU.A (X NUMBER);\n" + trigger +
                          "\n/\nINSERT INTO ZELDU.A VALUES (1);\n"),
              (QStringList{"CREATE TABLE ZELDU.A (X NUMBER)", trigger, "INSERT INTO ZELDU.A VALUES (1)"}));
}

TEST(Script, AFailingStatementLeavesNothingAndIsNamed) {
    auto db = openConnection(":memory:");
    testing::runScript(*db, "CREATE TABLE ZELDU.A (X NUMBER(5) PRIMARY KEY);");
    try {
        applyScript(*db,
                    "INSERT INTO ZELDU.A VALUES (1);\nINSERT INTO ZELDU.A VALUES (2);\nINSERT INTO ZELDU.A "
                    "VALUES (1);\n");
        FAIL() << "the duplicate key was accepted";
    } catch (const OracleError& e) {
        EXPECT_TRUE(e.text().contains("comando 3")) << e.text().toStdString();
    }
    EXPECT_EQ(testing::rows(*db, "SELECT COUNT(*) FROM ZELDU.A"), QStringList{"0"});
}

// The engine's error and the script's own line both quote the statement as written: a placeholder
// ("%1", "%2") in its literals takes the place of nothing.
TEST(Script, AFailingStatementIsQuotedAsWritten) {
    auto db = openConnection(":memory:");
    for (const char* literal : {"%1", "%2", "%3"}) {
        const QString statement =
            QStringLiteral("DELETE FROM DUAL WHERE COUNT(*) = '%1'").arg(QLatin1String(literal));
        try {
            applyScript(*db, "COMMIT;\n" + statement + ";\n");
            FAIL() << "the script ran";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.text(),
                      "ORA-00934: função de grupo não é permitida aqui (uso indevido da função de agregação "
                      "COUNT() em: " +
                          statement + ")\n(comando 2 do script: " + statement + ")");
        }
    }
}

// A NUL would end the statement where the engine stops reading: the script is refused before any of
// it runs, naming the statement that holds it.
TEST(Script, ANulRefusesTheWholeScriptBeforeAnyOfItRuns) {
    auto db = openConnection(":memory:");
    testing::runScript(*db, "CREATE TABLE ZELDU.A (X NUMBER(5));\nINSERT INTO ZELDU.A VALUES (1);");
    const QString script = "INSERT INTO ZELDU.A VALUES (2);\nCOMMIT;\nDELETE FROM ZELDU.A WHERE 1=1" +
                           QString(QChar(u'\0')) + " AND 1=0;\n";
    try {
        applyScript(*db, script);
        FAIL() << "the script ran";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 911);
        EXPECT_TRUE(e.text().contains("comando 3 do script: DELETE FROM ZELDU.A WHERE 1=1\\x00 AND 1=0"))
            << e.text().toStdString();
    }
    EXPECT_EQ(testing::rows(*db, "SELECT X FROM ZELDU.A"), QStringList{"1"});
}

}  // namespace
}  // namespace zeldu::oracle
