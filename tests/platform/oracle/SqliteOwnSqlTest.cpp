// What only SQLite understands never runs through the Oracle dialect: its own statements, tables,
// functions and parameter markers are refused with Oracle's errors, and the file stays whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "OracleTestSupport.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
namespace {

class SqliteOwnSql : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(dir.filePath("zeldu.db"));
        testing::runScript(*db,
                           "CREATE TABLE ZELDU.PESSOA (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60));\n"
                           "INSERT INTO ZELDU.PESSOA VALUES (1, 'Ana');\n");
    }
    // The file answers as before, to this session and to a new one.
    void expectIntact() {
        EXPECT_EQ(testing::rows(*db, "SELECT NOME FROM ZELDU.PESSOA"), QStringList{"Ana"});
        auto other = openConnection(dir.filePath("zeldu.db"), OpenMode::MustExist);
        EXPECT_EQ(testing::rows(*other, "SELECT NOME FROM ZELDU.PESSOA"), QStringList{"Ana"});
        EXPECT_EQ(QDir(dir.path()).entryList({"*.db"}, QDir::Files), QStringList{"zeldu.db"});
    }
    QTemporaryDir dir;
    std::unique_ptr<Connection> db;
};

TEST_F(SqliteOwnSql, IsRefusedWithOraclesErrorAndChangesNothing) {
    const QString elsewhere = dir.filePath("outro.db");
    struct Case {
        QString sql;
        int code;
        const char* named;  // what the message names
    };
    const Case cases[] = {
        {"PRAGMA writable_schema = 1", 900, "PRAGMA"},
        {"ATTACH DATABASE '" + elsewhere + "' AS OUTRO", 900, "ATTACH"},
        {"DETACH DATABASE OUTRO", 900, "DETACH"},
        {"VACUUM", 900, "VACUUM"},
        {"VACUUM INTO '" + elsewhere + "'", 900, "VACUUM"},
        {"REINDEX", 900, "REINDEX"},
        {"RELEASE SAVEPOINT A", 900, "RELEASE"},
        {"END", 900, "END"},
        {"COMMIT TRANSACTION", 3001, "COMMIT"},
        {"UPDATE sqlite_master SET sql = NULL", 942, "SQLITE_MASTER"},
        {"SELECT name FROM \"sqlite_schema\"", 942, "sqlite_schema"},
        {"SELECT COUNT(*) FROM sqlite_temp_master", 942, "SQLITE_TEMP_MASTER"},
        {"SELECT COUNT(*) FROM dbstat", 942, "DBSTAT"},
        {"SELECT sqlite_version() FROM DUAL", 904, "SQLITE_VERSION"},
        {"SELECT name FROM pragma_table_info('DUAL')", 904, "PRAGMA_TABLE_INFO"},
        {"SELECT load_extension('" + dir.filePath("x.so") + "') FROM DUAL", 904, "LOAD_EXTENSION"},
        {"CREATE VIRTUAL TABLE ZELDU.BUSCA USING fts5(texto)", 901, "VIRTUAL"},
        {"CREATE TEMP TABLE ZELDU.T (N NUMBER)", 901, "TEMP"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = ?", 911, "?"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = @C", 911, "@"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = $C", 911, "$"},
        {"BEGIN UPDATE sqlite_master SET sql = NULL WHERE name = 'ZELDU.PESSOA'; END;", 942, "SQLITE_MASTER"},
    };
    for (const Case& c : cases) {
        try {
            testing::execute(*db, c.sql);
            ADD_FAILURE() << c.sql.toStdString() << " ran";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
            EXPECT_TRUE(e.text().contains(QLatin1String(c.named))) << e.what();
        }
        expectIntact();
    }
}

// SQLite's defensive mode: even SQLite text that reaches the handle past the dialect cannot
// rewrite the schema table, which would leave every later statement failing on a corrupt file.
TEST_F(SqliteOwnSql, ConnectionsAreDefensiveWhateverReachesThem) {
    auto& session = static_cast<SqliteConnection&>(*db);
    int defensive = 0;
    sqlite3_db_config(session.handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    EXPECT_EQ(defensive, 1);
    session.execRaw(QStringLiteral("PRAGMA writable_schema = 1"));
    EXPECT_THROW(session.execRaw(QStringLiteral(
                     "UPDATE sqlite_master SET sql = 'CREATE TABLE x(' WHERE name = 'ZELDU.PESSOA'")),
                 OracleError);
    expectIntact();
}

}  // namespace
}  // namespace zeldu::oracle
