// What only SQLite understands never runs through the Oracle dialect: its own statements, tables,
// functions, syntax and parameter markers are refused with Oracle's errors, and the file stays whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "OracleTestSupport.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/PreparedStatements.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
namespace {

// A statement refused with Oracle's code, and what the message names.
struct SqlRefusal {
    const char* sql;
    int code;
    const char* named;
};

class SqliteOwnSql : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(dir.filePath("zeldu.db"));
        testing::runScript(*db,
                           "CREATE TABLE ZELDU.PESSOA (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60));\n"
                           "INSERT INTO ZELDU.PESSOA VALUES (1, 'Ana');\n");
    }
    // The statement is refused with Oracle's code, naming what it refused, and nothing changed.
    void expectRefused(const std::function<void()>& run, const QString& sql, int code, const char* named) {
        try {
            run();
            ADD_FAILURE() << sql.toStdString() << " ran";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), code) << sql.toStdString() << ": " << e.what();
            EXPECT_TRUE(e.text().contains(QLatin1String(named))) << e.what();
        }
        expectIntact();
    }
    void expectRefused(const QString& sql, int code, const char* named) {
        expectRefused([&] { testing::execute(*db, sql); }, sql, code, named);
    }
    // The same through the dataset layer, as the application's windows run their statements.
    void expectRefusedByQuery(const QString& sql, int code, const char* named) {
        TDatabase database(QStringLiteral("Data_Base"));
        database.SetHandle(db.get());
        TQuery query;
        query.SetDatabaseName(QStringLiteral("Data_Base"));
        query.SQL().Add(sql);
        expectRefused([&] { query.ExecSQL(); }, sql, code, named);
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
        // Oracle's stored program units, whose parameter lists are no conditions.
        {"CREATE PROCEDURE ZELDU.P (A IN NUMBER) AS BEGIN NULL; END;", 3001, "CREATE PROCEDURE"},
        {"CREATE OR REPLACE FUNCTION ZELDU.F (A IN NUMBER) RETURN NUMBER AS BEGIN RETURN A; END;", 3001,
         "CREATE FUNCTION"},
        {"UPDATE sqlite_master SET sql = NULL", 942, "SQLITE_MASTER"},
        {"SELECT name FROM \"sqlite_schema\"", 942, "sqlite_schema"},
        {"SELECT COUNT(*) FROM sqlite_temp_master", 942, "SQLITE_TEMP_MASTER"},
        {"SELECT COUNT(*) FROM dbstat", 942, "DBSTAT"},
        {"SELECT sqlite_version() FROM DUAL", 904, "SQLITE_VERSION"},
        {"SELECT name FROM pragma_table_info('DUAL')", 904, "PRAGMA_TABLE_INFO"},
        {"SELECT * FROM json_each('[1]')", 904, "\"JSON_EACH\""},
        {"SELECT * FROM JSON_TREE", 942, "JSON_TREE"},
        {"CREATE VIEW ZELDU.V AS SELECT NAME FROM PRAGMA_TABLE_LIST", 942, "PRAGMA_TABLE_LIST"},
        {"CREATE VIEW ZELDU.V AS SELECT VALUE FROM JSON_EACH('[1]')", 904, "\"JSON_EACH\""},
        {"CREATE TABLE ZELDU.T AS SELECT VALUE FROM JSON_EACH('[1]')", 904, "\"JSON_EACH\""},
        {"SELECT load_extension('" + dir.filePath("x.so") + "') FROM DUAL", 904, "LOAD_EXTENSION"},
        {"CREATE VIRTUAL TABLE ZELDU.BUSCA USING fts5(texto)", 901, "VIRTUAL"},
        {"CREATE TEMP TABLE ZELDU.T (N NUMBER)", 901, "TEMP"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = ?", 911, "?"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = @C", 911, "@"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = $C", 911, "$"},
        {"BEGIN UPDATE sqlite_master SET sql = NULL WHERE name = 'ZELDU.PESSOA'; END;", 942, "SQLITE_MASTER"},
        // The engine does not look into a DEFAULT, a CHECK or a view's query as they are created: a
        // call kept there would fail at every later use of the table.
        {"CREATE TABLE ZELDU.T (N NUMBER DEFAULT RANDOM())", 904, "\"RANDOM\""},
        {"CREATE TABLE ZELDU.T (N NUMBER CHECK (TYPEOF(N) = 'integer'))", 904, "\"TYPEOF\""},
        {"CREATE TABLE ZELDU.T (N NUMBER, CONSTRAINT CK_T CHECK (IIF(N, 1, 0) = 1))", 904, "\"IIF\""},
        {"ALTER TABLE ZELDU.PESSOA ADD IDADE NUMBER DEFAULT (ABS(RANDOM()))", 904, "\"RANDOM\""},
        {"ALTER TABLE ZELDU.PESSOA ADD IDADE NUMBER CHECK (UNICODE(IDADE) > 0)", 904, "\"UNICODE\""},
        {"CREATE VIEW ZELDU.V AS SELECT HEX(NOME) H FROM ZELDU.PESSOA", 904, "\"HEX\""},
        {"CREATE VIEW ZELDU.V AS SELECT NOME FROM ZELDU.PESSOA WHERE INSTR(QUOTE(NOME), 'A') > 0", 904,
         "\"QUOTE\""},
        {"CREATE INDEX ZELDU.PESSOA_X ON ZELDU.PESSOA (SOUNDEX(NOME))", 904, "\"SOUNDEX\""},
        {"SELECT RAISE(ABORT, 'x') FROM DUAL", 904, "\"RAISE\""},
        {"ALTER TABLE ZELDU.PESSOA RENAME TO ZELDU.GENTE", 14047, "RENAME"},
        // The engine's clock words are calls without parentheses; its UTC text is not a stored date.
        // Oracle's own two are the stand-in's limit, which points to SYSDATE.
        {"SELECT CURRENT_DATE FROM DUAL", 3001, "CURRENT_DATE"},
        {"CREATE TABLE ZELDU.T (A NUMBER, D DATE DEFAULT CURRENT_DATE)", 3001, "; use SYSDATE"},
        {"ALTER TABLE ZELDU.PESSOA ADD D VARCHAR2(30) DEFAULT (CURRENT_TIMESTAMP)", 3001,
         "CURRENT_TIMESTAMP"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CURRENT_TIMESTAMP IS NOT NULL", 3001, "SYSDATE"},
        {"CREATE TABLE ZELDU.T (N NUMBER CHECK (CURRENT_TIME IS NOT NULL))", 904, "\"CURRENT_TIME\""},
        // A type's name is a call where no type is written.
        {"CREATE TABLE ZELDU.T (N NUMBER DEFAULT (CASE WHEN 'x' LIKE 'x' ESCAPE CHAR(92) THEN 7 END))", 904,
         "\"CHAR\""},
        {"CREATE TABLE ZELDU.T (N VARCHAR2(5) CHECK (N LIKE 'A%' ESCAPE CHAR(92)))", 904, "\"CHAR\""},
        {"ALTER TABLE ZELDU.PESSOA ADD S VARCHAR2(5) DEFAULT CHAR(65)", 904, "\"CHAR\""},
        {"CREATE TABLE ZELDU.T (N NUMBER CHECK (CASE CHAR(65) WHEN 'A' THEN 1 END = 1))", 904, "\"CHAR\""},
        {"CREATE TABLE ZELDU.T (N NUMBER, CHECK ((WINDOW CHAR(65)) IS NOT NULL))", 904, "\"CHAR\""},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE NOME LIKE 'A%' ESCAPE CHAR(92)", 904, "\"CHAR\""},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE OUTRO.PKG.FUNCAO(1) = 1", 904, "\"OUTRO\".\"PKG\".\"FUNCAO\""},
        // A sequence reached by a schema is one of the application's schemas'.
        {"CREATE SEQUENCE OUTRO.SQ_X", 1918, "'OUTRO'"},
    };
    for (const Case& c : cases) expectRefused(c.sql, c.code, c.named);
}

// SQLite's own syntax is refused with the error Oracle's parser gives there, as a statement, through
// the dataset layer and inside a block, before anything is written: INSERT OR REPLACE and ON
// CONFLICT would have emptied the columns the statement does not name.
TEST_F(SqliteOwnSql, SqliteSyntaxIsRefusedWithOraclesErrorAndLosesNothing) {
    const SqlRefusal cases[] = {
        {"INSERT OR REPLACE INTO ZELDU.PESSOA (CODIGO) VALUES (1)", 925, "INSERT OR REPLACE"},
        {"INSERT OR IGNORE INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (2, 'Bia')", 925, "INSERT OR IGNORE"},
        {"INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (1) ON CONFLICT (CODIGO) DO UPDATE SET NOME = NULL", 933,
         "ON CONFLICT"},
        {"INSERT INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (2, 'Bia') ON CONFLICT DO NOTHING", 933,
         "ON CONFLICT"},
        {"UPDATE OR REPLACE ZELDU.PESSOA SET NOME = NULL", 903, "UPDATE OR REPLACE"},
        {"REPLACE INTO ZELDU.PESSOA (CODIGO) VALUES (1)", 900, "REPLACE"},
        {"DELETE FROM ZELDU.PESSOA RETURNING NOME", 925, "RETURNING"},
        {"UPDATE ZELDU.PESSOA SET NOME = NULL RETURNING CODIGO", 925, "RETURNING"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT CODIGO FROM ZELDU.PESSOA LIMIT 1)", 933, "LIMIT"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT CODIGO FROM ZELDU.PESSOA LIMIT :N OFFSET 0)", 933,
         "LIMIT"},
        {"UPDATE ZELDU.PESSOA SET NOME = X'00' WHERE CODIGO = 1", 933, "X'00'"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO == 1", 936, "=="},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME IS DISTINCT FROM NULL", 908, "IS DISTINCT FROM"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME IS NOT DISTINCT FROM 'Ana'", 908, "IS NOT DISTINCT FROM"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME GLOB 'A*'", 920, "GLOB"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME NOT GLOB 'B*'", 920, "GLOB"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME = 'ANA' COLLATE NOCASE", 933, "COLLATE"},
        {"SELECT NOME FROM ZELDU.PESSOA ORDER BY NOME DESC LIMIT 1", 933, "LIMIT"},
        {"WITH RECURSIVE N(X) AS (SELECT 1 FROM DUAL) SELECT X FROM N", 905, "WITH RECURSIVE"},
        {"CREATE INDEX ZELDU.PESSOA_NOME ON ZELDU.PESSOA (NOME) WHERE NOME IS NOT NULL", 2158, "WHERE"},
        {"CREATE UNIQUE INDEX ZELDU.PESSOA_NOME ON ZELDU.PESSOA (NOME) WHERE CODIGO > 0", 2158, "WHERE"},
        {"CREATE TABLE ZELDU.T (N NUMBER PRIMARY KEY ON CONFLICT REPLACE)", 907, "ON CONFLICT"},
        // Every query block of Oracle's has its FROM, a sub-query's too.
        {"SELECT 1", 923, "SELECT sem FROM"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = (SELECT 1)", 923, "SELECT sem FROM"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT MAX(CODIGO))", 923, "SELECT sem FROM"},
        // IS takes NULL alone; SQLite's IS as an equality and its postfix null tests.
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IS 1", 908, "IS 1"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME IS NOT 'Bia'", 908, "IS NOT 'BIA'"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME ISNULL", 920, "ISNULL"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME NOTNULL", 920, "NOTNULL"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME NOT NULL", 920, "NOT NULL"},
        {"SELECT NOME NOT NULL FROM ZELDU.PESSOA", 923, "NOT NULL"},
        {"SELECT NOME ISNULL FROM ZELDU.PESSOA", 3001, "ISNULL"},
        // Names quoted as SQLite quotes them besides Oracle's double quotes.
        {"DELETE FROM ZELDU.PESSOA WHERE `NOME` = 'Ana'", 911, "`"},
        {"DELETE FROM ZELDU.PESSOA WHERE [NOME] = 'Ana'", 911, "["},
        // SQLite's clauses of a query.
        {"SELECT NOME FROM ZELDU.PESSOA INDEXED BY PESSOA_NOME", 933, "INDEXED BY"},
        {"DELETE FROM ZELDU.PESSOA NOT INDEXED WHERE CODIGO = 1", 933, "NOT INDEXED"},
        {"SELECT COUNT(*) FILTER (WHERE CODIGO > 0) FROM ZELDU.PESSOA", 923, "FILTER"},
        {"SELECT NOME FROM ZELDU.PESSOA GROUP BY NOME HAVING COUNT(*) FILTER (WHERE CODIGO > 0) > 0", 933,
         "FILTER"},
        {"SELECT ROW_NUMBER() OVER J FROM ZELDU.PESSOA WINDOW J AS (ORDER BY NOME)", 933, "WINDOW"},
        {"SELECT COUNT(*) OVER J FROM ZELDU.PESSOA WHERE CODIGO > 0 WINDOW J AS (ORDER BY NOME)", 933,
         "WINDOW"},
        {"SELECT NOME FROM ZELDU.PESSOA GROUP BY NOME HAVING COUNT(*) > 0 WINDOW J AS (ORDER BY NOME)", 933,
         "WINDOW"},
        {"SELECT SUM(A.CODIGO) OVER J FROM ZELDU.PESSOA A JOIN ZELDU.PESSOA B ON A.CODIGO = B.CODIGO "
         "WINDOW J AS (ORDER BY A.CODIGO)",
         933, "WINDOW"},
        {"SELECT SUM(CODIGO) OVER J FROM ZELDU.PESSOA A JOIN ZELDU.PESSOA B USING (CODIGO) "
         "WINDOW J AS (ORDER BY CODIGO)",
         933, "WINDOW"},
        {"SELECT SUM(CODIGO) OVER J FROM ZELDU.PESSOA A NATURAL JOIN ZELDU.PESSOA B WINDOW J AS (ORDER BY "
         "NOME)",
         933, "WINDOW"},
        {"SELECT SUM(A.CODIGO) OVER J FROM ZELDU.PESSOA A CROSS JOIN ZELDU.PESSOA B WINDOW J AS (ORDER BY "
         "A.NOME)",
         933, "WINDOW"},
        {"SELECT SUM(A.CODIGO) OVER J FROM ZELDU.PESSOA A LEFT OUTER JOIN ZELDU.PESSOA B ON A.CODIGO = "
         "B.CODIGO "
         "AND B.NOME IS NOT NULL WINDOW J AS (ORDER BY A.NOME)",
         933, "WINDOW"},
        {"SELECT A.NOME FROM ZELDU.PESSOA A, ZELDU.PESSOA B ON A.CODIGO = B.CODIGO", 933, ", ... ON"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT A.CODIGO FROM ZELDU.PESSOA A, ZELDU.PESSOA B "
         "ON A.CODIGO = B.CODIGO)",
         933, ", ... ON"},
        // The query a table is made from is a query, not the table's column definitions.
        {"CREATE TABLE ZELDU.T AS SELECT NOME FROM ZELDU.PESSOA WHERE NOME NOT NULL", 920, "NOT NULL"},
        {"INSERT INTO ZELDU.PESSOA DEFAULT VALUES", 926, "DEFAULT VALUES"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN ()", 936, "IN ()"},
        // SQLite's JSON operators, in a generated column or a CHECK the engine would evaluate at every use.
        {"ALTER TABLE ZELDU.PESSOA ADD G VARCHAR2(20) AS (NOME ->> '$')", 936, "->>"},
        {"CREATE TABLE ZELDU.T (N VARCHAR2(9) CHECK (N -> '$' IS NOT NULL))", 936, "->"},
        {"SELECT NOME->'$' FROM ZELDU.PESSOA", 936, "->"},
        // SQLite's options of a table.
        {"CREATE TABLE ZELDU.T (N INTEGER PRIMARY KEY AUTOINCREMENT)", 907, "AUTOINCREMENT"},
        {"CREATE TABLE ZELDU.T (N NUMBER PRIMARY KEY) WITHOUT ROWID", 922, "WITHOUT"},
        {"CREATE TABLE ZELDU.T (N NUMBER) STRICT", 922, "STRICT"},
        {"CREATE TABLE ZELDU.T (N NUMBER PRIMARY KEY, M NUMBER), STRICT", 922, "STRICT"},
        // SQLite's remainder and operators on bits are characters Oracle's SQL does not have: ~-2 is 1,
        // and would have deleted the row.
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO = ~-2", 911, "(~)"},
        {"DELETE FROM ZELDU.PESSOA WHERE 5 % 2 = CODIGO", 911, "(%)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO & 1 = 1", 911, "(&)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO | 0 = 1", 911, "(|)"},
        {"SELECT NOME || '%' | 'x' FROM ZELDU.PESSOA", 911, "(|)"},
        // Its shifts: Oracle's parser finds no operand after the first "<" or ">".
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO << 1 = 2", 936, "(<<)"},
        {"DELETE FROM ZELDU.PESSOA WHERE 2 >> 1 = CODIGO", 936, "(>>)"},
        // A comparison is no value of a select list; after the expression Oracle wants FROM.
        {"SELECT 1 = 1 FROM DUAL", 923, "(=)"},
        {"SELECT NOME, CODIGO <> 2 FROM ZELDU.PESSOA", 923, "(<>)"},
        {"SELECT CODIGO << 2 FROM ZELDU.PESSOA", 923, "(<)"},
        {"INSERT INTO ZELDU.PESSOA (CODIGO, NOME) SELECT CODIGO >= 1, NOME FROM ZELDU.PESSOA", 923, "(>=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT CODIGO ^= 2 FROM ZELDU.PESSOA)", 923, "(^=)"},
        // TRUE and FALSE are no literals of Oracle's SQL, but names: a bare value where a condition is read.
        {"DELETE FROM ZELDU.PESSOA WHERE TRUE", 920, "TRUE"},
        {"UPDATE ZELDU.PESSOA SET NOME = NULL WHERE CODIGO = 1 OR FALSE", 920, "FALSE"},
        {"UPDATE ZELDU.PESSOA SET NOME = NULL WHERE TRUE = 1", 904, "TRUE"},
        // The engine's other names of the rowid: an unquoted name of Oracle's starts with a letter, and
        // OID names a column like any other.
        {"DELETE FROM ZELDU.PESSOA WHERE _ROWID_ = 1", 911, "_ROWID_"},
        {"DELETE FROM ZELDU.PESSOA WHERE OID = 1", 904, "\"OID\""},
        {"UPDATE ZELDU.PESSOA P SET NOME = NULL WHERE P.\"oid\" = 1", 904, "\"oid\""},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE \"_rowid_\" = 1", 904, "\"_rowid_\""},
        {"CREATE VIEW ZELDU.V AS SELECT OID N FROM ZELDU.PESSOA", 904, "\"OID\""},
    };
    for (const SqlRefusal& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        expectRefused(sql, c.code, c.named);
        expectRefusedByQuery(sql, c.code, c.named);
        if (sql.startsWith(QLatin1String("INSERT")) || sql.startsWith(QLatin1String("UPDATE")) ||
            sql.startsWith(QLatin1String("DELETE")))
            expectRefused(QStringLiteral("BEGIN %1; END;").arg(sql), c.code, c.named);
    }
}

// OID and _ROWID_ name a column as Oracle scopes one; anywhere else the engine would read a row's
// rowid (and delete by it), an inner table's where Oracle reads an outer query's column.
TEST_F(SqliteOwnSql, OidNamesAColumnOnlyOfATableOrAliasOfTheStatement) {
    testing::execute(*db, QStringLiteral("CREATE TABLE ZELDU.O (OID NUMBER)"));
    testing::execute(*db, QStringLiteral("INSERT INTO ZELDU.O (OID) VALUES (1)"));
    const SqlRefusal cases[] = {
        {"DELETE FROM ZELDU.PESSOA WHERE OID = 1 AND CODIGO IN (SELECT CODIGO OID FROM ZELDU.PESSOA)", 904,
         "\"OID\""},
        {"DELETE FROM ZELDU.PESSOA WHERE OID = 1", 904, "\"OID\""},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT OID FROM ZELDU.O) AND OID = 1", 904, "\"OID\""},
        // Upper-cased, a dotless "ı" is an "I".
        {"DELETE FROM ZELDU.PESSOA WHERE o\u0131d = 1", 904, "\"OID\""},
        {"CREATE TABLE ZELDU.C (A NUMBER CHECK (OID > 0))", 904, "\"OID\""},
        {"CREATE TRIGGER ZELDU.TG AFTER INSERT ON ZELDU.PESSOA FOR EACH ROW "
         "BEGIN DELETE FROM ZELDU.PESSOA WHERE OID = 1; END;",
         904, "\"OID\""},
        {"CREATE TRIGGER ZELDU.TG AFTER INSERT ON ZELDU.PESSOA FOR EACH ROW "
         "BEGIN INSERT INTO ZELDU.O (OID) VALUES (:NEW.OID); END;",
         904, "\"OID\""},
        // A qualified OID is the column of the table its qualifier names, never another's in reach.
        {"DELETE FROM ZELDU.PESSOA P WHERE EXISTS (SELECT 1 FROM ZELDU.O WHERE P.OID = 1)", 904, "\"OID\""},
        {"DELETE FROM ZELDU.PESSOA WHERE ZELDU.PESSOA.OID = 1", 904, "\"OID\""},
        {"SELECT P.NOME FROM ZELDU.PESSOA P JOIN ZELDU.O O ON P.OID = O.OID", 904, "\"OID\""},
        {"SELECT X.OID FROM (SELECT CODIGO FROM ZELDU.PESSOA) X", 904, "\"OID\""},
        {"CREATE TRIGGER ZELDU.TG AFTER INSERT ON ZELDU.O FOR EACH ROW "
         "BEGIN DELETE FROM ZELDU.PESSOA WHERE PESSOA.OID = :NEW.OID; END;",
         904, "\"OID\""},
        // An INSERT's target is no table of its query, and its column list names its own columns.
        {"INSERT INTO ZELDU.O (OID) SELECT OID FROM ZELDU.PESSOA", 904, "\"OID\""},
        {"INSERT INTO ZELDU.PESSOA (CODIGO, OID) VALUES (2, 5)", 904, "\"OID\""},
        {"UPDATE ZELDU.PESSOA SET OID = 2", 904, "\"OID\""},
    };
    for (const SqlRefusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
    const std::pair<const char*, QStringList> runs[] = {
        {"SELECT OID FROM (SELECT CODIGO OID FROM ZELDU.PESSOA)", {"1"}},
        {"WITH X AS (SELECT CODIGO OID FROM ZELDU.PESSOA) SELECT OID FROM X", {"1"}},
        {"SELECT P.NOME FROM ZELDU.PESSOA P, ZELDU.O WHERE OID = P.CODIGO", {"Ana"}},
        {"CREATE TABLE ZELDU.C (OID NUMBER, CHECK (OID > 0))", {}},
        {"CREATE TRIGGER ZELDU.TG AFTER INSERT ON ZELDU.O FOR EACH ROW "
         "BEGIN INSERT INTO ZELDU.C (OID) VALUES (:NEW.OID); END;",
         {}},
        // An unqualified OID that no table of its own query has is the enclosing query's column, row
        // by row.
        {"CREATE TABLE ZELDU.O2 (OID NUMBER, N NUMBER)", {}},
        {"INSERT INTO ZELDU.O2 VALUES (7, 1)", {}},
        {"INSERT INTO ZELDU.O2 VALUES (8, 2)", {}},
        {"SELECT N, (SELECT OID FROM ZELDU.PESSOA WHERE CODIGO = 1) FROM ZELDU.O2 ORDER BY N",
         {"1|7", "2|8"}},
        {"SELECT O.N, (SELECT MAX(CODIGO) FROM ZELDU.PESSOA WHERE OID = 7) FROM ZELDU.O2 O ORDER BY 1",
         {"1|1", "2|<null>"}},
        {"UPDATE ZELDU.O2 SET N = (SELECT OID FROM ZELDU.PESSOA)", {}},
        {"SELECT N FROM ZELDU.O2 ORDER BY N", {"7", "8"}},
        // A WITH query's column list names its columns.
        {"WITH W (OID) AS (SELECT CODIGO FROM ZELDU.PESSOA) SELECT OID FROM W", {"1"}},
        // A table's alias may be OID.
        {"SELECT OID.NOME FROM ZELDU.PESSOA OID", {"Ana"}},
    };
    for (const auto& [sql, rows] : runs) EXPECT_EQ(testing::rows(*db, QString::fromUtf8(sql)), rows) << sql;
    // The engine would compute a group function of the outer column in the outer query, over all its
    // rows, where Oracle computes it for each; and it qualifies the column only by a query's alias.
    const SqlRefusal limits[] = {
        {"SELECT O.N, (SELECT MAX(OID) FROM ZELDU.PESSOA) FROM ZELDU.O2 O", 3001, "O.OID"},
        {"SELECT O.N, (SELECT COUNT(OID) FROM ZELDU.PESSOA) FROM ZELDU.O2 O", 3001, "O.OID"},
        {"UPDATE ZELDU.O2 SET N = (SELECT MAX(OID) FROM ZELDU.PESSOA)", 3001, "O2.OID"},
        {"SELECT (SELECT MAX(OID) FROM ZELDU.PESSOA) FROM (SELECT * FROM ZELDU.O2)", 3001, "sem alias (OID)"},
    };
    for (const SqlRefusal& c : limits) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
}

// The engine itself refuses a function that is not Oracle's, however the statement reaches it: a
// statement, a query of the dataset layer, a block, a view or a trigger that calls it. Among them
// fts3_tokenizer, which hands out a code address and takes one to call.
TEST_F(SqliteOwnSql, SqliteFunctionsAreRefusedByTheEngineWhateverTheWay) {
    const char* functions[] = {"JSON('[]')",
                               "JSON_EXTRACT('[1]', '$[0]')",
                               "PRINTF('%d', 1)",
                               "TYPEOF(1)",
                               "RANDOMBLOB(4)",
                               "ZEROBLOB(2)",
                               "IIF(1, 2, 3)",
                               "DATE('now')",
                               "STRFTIME('%Y')",
                               "JULIANDAY('now')",
                               "CHANGES()",
                               "LAST_INSERT_ROWID()",
                               "LIKELY(1)",
                               "HEX('a')",
                               "IFNULL(NULL, 1)",
                               "GROUP_CONCAT(NOME)",
                               "FTS3_TOKENIZER('simple')"};
    for (const char* call : functions) {
        const QString function = QString::fromUtf8(call).section(u'(', 0, 0);
        const QByteArray named = QStringLiteral("\"%1\"").arg(function).toUtf8();
        const QString select = QStringLiteral("SELECT %1 FROM ZELDU.PESSOA").arg(QString::fromUtf8(call));
        expectRefused(select, 904, named.constData());
        expectRefusedByQuery(select, 904, named.constData());
        expectRefused(QStringLiteral("BEGIN UPDATE ZELDU.PESSOA SET NOME = (%1); END;").arg(select), 904,
                      named.constData());
    }
    // The two-argument form installs the pointer it is given as a tokenizer.
    expectRefused(
        [&] {
            testing::execute(*db, QStringLiteral("SELECT FTS3_TOKENIZER('simple', :P) FROM DUAL"),
                             {{QStringLiteral("P"), Variant::fromBytes(QByteArray(8, '\x41'))}});
        },
        QStringLiteral("FTS3_TOKENIZER('simple', :P)"), 904, "\"FTS3_TOKENIZER\"");
    // Neither a view nor a trigger takes such a call into the file: each is refused as it is created.
    testing::execute(*db, QStringLiteral("CREATE TABLE ZELDU.REGISTRO (TEXTO VARCHAR2(60))"));
    expectRefused(QStringLiteral("CREATE VIEW ZELDU.V_PESSOA AS SELECT TYPEOF(NOME) T FROM ZELDU.PESSOA"),
                  904, "\"TYPEOF\"");
    expectRefused(QStringLiteral("CREATE TRIGGER ZELDU.TG_PESSOA AFTER UPDATE ON ZELDU.PESSOA FOR EACH ROW "
                                 "BEGIN INSERT INTO ZELDU.REGISTRO VALUES (PRINTF('%s', :NEW.NOME)); END;"),
                  904, "\"PRINTF\"");
    // One the file holds already, written there by other means, is refused at each use.
    auto& session = static_cast<SqliteConnection&>(*db);
    session.execRaw(
        QStringLiteral("CREATE VIEW \"ZELDU.V_PESSOA\" AS SELECT typeof(NOME) T FROM \"ZELDU.PESSOA\""));
    session.execRaw(
        QStringLiteral("CREATE TRIGGER \"ZELDU.TG_PESSOA\" AFTER UPDATE ON \"ZELDU.PESSOA\" FOR EACH ROW "
                       "BEGIN INSERT INTO \"ZELDU.REGISTRO\" VALUES (printf('%s', NEW.NOME)); END"));
    expectRefused(QStringLiteral("SELECT T FROM ZELDU.V_PESSOA"), 904, "\"TYPEOF\"");
    expectRefused(QStringLiteral("UPDATE ZELDU.PESSOA SET NOME = 'Ana' WHERE CODIGO = 1"), 904, "\"PRINTF\"");
    EXPECT_EQ(testing::rows(*db, "SELECT COUNT(*) FROM ZELDU.REGISTRO"), QStringList{"0"});
}

// The functions the adapter registers for its own translations are none of Oracle's: a statement, a
// query of the dataset layer or a block that names one is refused as any function the stand-in does
// not carry, and neither a view nor a CHECK takes one into the file. ORA_CALL() ran the server
// bridge without the routine's name, and ended the process.
TEST_F(SqliteOwnSql, TheAdaptersOwnFunctionsAreNotCallableByName) {
    const std::pair<const char*, const char*> calls[] = {
        {"ORA_CALL()", "ORA_CALL"},
        {"ora_call('ZELDU.PKG_ERRO.MENSAGEM_ERRO', 'x')", "ORA_CALL"},
        {"ORA_BIND_DATE('07/03/2025')", "ORA_BIND_DATE"},
        {"ORA_BIND_NUMBER('1')", "ORA_BIND_NUMBER"},
        {"ORA_TO_DATE_NUMBER(20250307, 'YYYYMMDD')", "ORA_TO_DATE_NUMBER"},
        {"ORA_TO_CHAR_BIND(1)", "ORA_TO_CHAR_BIND"},
        {"ORA_USER()", "ORA_USER"},
        {"ORA_CONCAT(NOME, 'x')", "ORA_CONCAT"},
        {"ORA_DIVISOR(0)", "ORA_DIVISOR"},
        {"ORA_COMPARE(CODIGO, 1)", "ORA_COMPARE"},
        {"\"ORA_CALL\"()", "ORA_CALL"},
        // A quoted name is named as it was written.
        {"\"ora_call\"()", "ora_call"},
        // Oracle's SYSDATE and a sequence's NEXTVAL are no functions either.
        {"SYSDATE()", "SYSDATE"},
        {"NEXTVAL('ZELDU.SQ_X')", "NEXTVAL"},
        {"CURRVAL('ZELDU.SQ_X')", "CURRVAL"},
    };
    for (const auto& [call, function] : calls) {
        const QByteArray named = QStringLiteral("\"%1\"").arg(QLatin1String(function)).toUtf8();
        const QString select = QStringLiteral("SELECT %1 FROM ZELDU.PESSOA").arg(QLatin1String(call));
        expectRefused(select, 904, named.constData());
        expectRefusedByQuery(select, 904, named.constData());
        expectRefused(QStringLiteral("BEGIN UPDATE ZELDU.PESSOA SET NOME = (%1); END;").arg(select), 904,
                      named.constData());
    }
    expectRefused(QStringLiteral("CREATE VIEW ZELDU.V AS SELECT ORA_CALL() X FROM DUAL"), 904,
                  "\"ORA_CALL\"");
    expectRefused(QStringLiteral("CREATE TABLE ZELDU.T (N NUMBER CHECK (ORA_CALL() IS NULL))"), 904,
                  "\"ORA_CALL\"");
    expectRefused(QStringLiteral("ALTER TABLE ZELDU.PESSOA ADD N NUMBER DEFAULT ORA_DIVISOR(1)"), 904,
                  "\"ORA_DIVISOR\"");
}

// A quoted part of a qualified name is a name, whatever it holds: spliced into the translation as it
// was, its quote or comma ran the rest as SQL, the adapter's own functions included.
TEST_F(SqliteOwnSql, AQuotedPartOfAQualifiedNameNeverRunsAsSql) {
    const SqlRefusal cases[] = {
        {"SELECT ZELDU.PESSOA.\"NOME, ORA_USER() U\" FROM ZELDU.PESSOA", 904, "NOME, ORA_USER() U"},
        {"SELECT ZELDU.\"SQ'), ORA_CALL(), ('\".NEXTVAL FROM DUAL", 2289, "ZELDU.SQ'), ORA_CALL(), (')"},
    };
    for (const SqlRefusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
}

// The stand-in keeps a schema's table, and its own sequence table, under one name holding a ".": a
// quoted name holding one reaches none of them, however it is spelled or wherever a table is named.
// Nor does a quoted name with small letters reach the object of the capital name, which to Oracle is
// another; and a sequence is created once and dropped only while it exists.
TEST_F(SqliteOwnSql, NoQuotedSpellingReachesAnotherTableOrTheStandInsOwn) {
    testing::execute(*db, "CREATE SEQUENCE ZELDU.SQ START WITH 5");
    const SqlRefusal cases[] = {
        {R"(UPDATE "SYS.SEQUENCES" SET LAST_NUMBER = 0)", 942, "SYS.SEQUENCES"},
        {R"(DELETE FROM "sys.sequences")", 942, "sys.sequences"},
        {R"(DELETE "SYS.SEQUENCES")", 942, "SYS.SEQUENCES"},
        {R"(INSERT INTO main."SYS.SEQUENCES" VALUES ('ZELDU.SQ', 0, 1))", 942, "SYS.SEQUENCES"},
        {R"(SELECT NOME FROM ZELDU.PESSOA, "SYS.SEQUENCES")", 942, "SYS.SEQUENCES"},
        {R"(SELECT NOME FROM ZELDU.PESSOA P JOIN "SYS.SEQUENCES" S ON 1 = 1)", 942, "SYS.SEQUENCES"},
        {R"(SELECT * FROM ("SYS.SEQUENCES"))", 942, "SYS.SEQUENCES"},
        {R"(SELECT NOME FROM ZELDU.PESSOA, (("SYS.SEQUENCES")))", 942, "SYS.SEQUENCES"},
        {R"(UPDATE ZELDU.PESSOA SET NOME = (SELECT MAX(NAME) FROM "SYS.SEQUENCES"))", 942, "SYS.SEQUENCES"},
        {R"(DELETE FROM "ZELDU.PESSOA")", 942, "ZELDU.PESSOA"},
        {R"(CREATE INDEX ZELDU.I ON "ZELDU.PESSOA" (NOME))", 942, "ZELDU.PESSOA"},
        {R"(CREATE TABLE ZELDU.F (C NUMBER REFERENCES "ZELDU.PESSOA" (CODIGO)))", 942, "ZELDU.PESSOA"},
        {R"(CREATE VIEW ZELDU.V AS SELECT * FROM "SYS.SEQUENCES")", 942, "SYS.SEQUENCES"},
        {R"(CREATE TABLE "ZELDU.PESSOA2" (A NUMBER))", 3001, "ZELDU.PESSOA2"},
        {R"(DELETE FROM ZELDU."pessoa")", 942, "pessoa"},
        {R"(SELECT ZELDU."pessoa".NOME FROM ZELDU.PESSOA)", 942, "pessoa"},
        {R"(CREATE TABLE ZELDU."pessoa" (A NUMBER))", 3001, "pessoa"},
        {R"(ALTER TABLE ZELDU.PESSOA RENAME TO "x.y")", 3001, "x.y"},
        {R"(ALTER TABLE ZELDU.PESSOA RENAME TO "pessoa2")", 3001, "pessoa2"},
        {R"(SELECT ZELDU."sq".NEXTVAL FROM DUAL)", 2289, "sq"},
        {"CREATE SEQUENCE ZELDU.SQ", 955, "ZELDU.SQ"},
        {"DROP SEQUENCE ZELDU.NADA", 2289, "ZELDU.NADA"},
        {"BEGIN UPDATE \"SYS.SEQUENCES\" SET LAST_NUMBER = 0; END;", 942, "SYS.SEQUENCES"},
    };
    for (const SqlRefusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
    EXPECT_EQ(testing::rows(*db, "SELECT ZELDU.SQ.NEXTVAL FROM DUAL"), QStringList{"5"});
    // A new name in capitals, quoted or not, is the table's.
    testing::execute(*db, R"(ALTER TABLE ZELDU.PESSOA RENAME TO "PESSOA2")");
    testing::execute(*db, "ALTER TABLE ZELDU.PESSOA2 RENAME TO pessoa");
    // A quoted name holding a "." names a column, an alias or a WITH query as any other.
    testing::execute(*db, R"(CREATE TABLE ZELDU.Q ("A.B" NUMBER, "D.D" DATE))");
    testing::execute(*db,
                     R"(INSERT INTO ZELDU.Q ("A.B", "D.D") VALUES (4, TO_DATE('07/03/2025', 'DD/MM/YYYY')))");
    const std::pair<const char*, QStringList> runs[] = {
        {R"(SELECT "A.B" "x.y" FROM ZELDU.Q ORDER BY 1, "x.y")", {"4"}},
        {R"(WITH "w.w" AS (SELECT "A.B" FROM ZELDU.Q) SELECT * FROM "w.w")", {"4"}},
        {R"(WITH V AS (SELECT 1 X FROM DUAL), "w.w" (Y) AS (SELECT "A.B" FROM ZELDU.Q)
            SELECT Y FROM V JOIN "w.w" ON X < Y)",
         {"4"}},
    };
    for (const auto& [sql, rows] : runs) EXPECT_EQ(testing::rows(*db, QString::fromUtf8(sql)), rows) << sql;
    // The FROM of TRIM and EXTRACT names no table: what the stand-in does not carry answers there.
    expectRefused(QStringLiteral(R"(SELECT EXTRACT(YEAR FROM "D.D") FROM ZELDU.Q)"), 904, "EXTRACT");
    expectRefused(QStringLiteral(R"(SELECT TRIM(' ' FROM "A.B") FROM ZELDU.Q)"), 900, "FROM");
    // A WITH query's name is no table's where the statement writes one.
    expectRefused(
        QStringLiteral(R"(WITH "SYS.SEQUENCES" AS (SELECT 1 X FROM DUAL) DELETE FROM "SYS.SEQUENCES")"), 942,
        "SYS.SEQUENCES");
    testing::execute(*db, "DROP SEQUENCE ZELDU.SQ");
    expectRefused(QStringLiteral("SELECT ZELDU.SQ.NEXTVAL FROM DUAL"), 2289, "ZELDU.SQ");
}

// SQLite reads a text literal written where a name goes as that name: 'SYS.SEQUENCES' reached the
// stand-in's own sequence table, 'ZELDU.PESSOA' any table. Oracle reads no literal as a name.
TEST_F(SqliteOwnSql, ATextLiteralNamesNoTableColumnOrAlias) {
    testing::execute(*db, "CREATE SEQUENCE ZELDU.SQ START WITH 40");
    const SqlRefusal cases[] = {
        // Where a table, view, index, trigger or WITH query is named.
        {"UPDATE 'SYS.SEQUENCES' SET LAST_NUMBER = 0", 903, "'SYS.SEQUENCES'"},
        {"SELECT * FROM 'SYS.SEQUENCES'", 903, "'SYS.SEQUENCES'"},
        {"DELETE FROM 'ZELDU.PESSOA'", 903, "'ZELDU.PESSOA'"},
        {"DELETE 'ZELDU.PESSOA'", 903, "'ZELDU.PESSOA'"},
        {"INSERT INTO 'ZELDU.PESSOA' VALUES (5, 'Bia')", 903, "'ZELDU.PESSOA'"},
        {"SELECT NOME FROM ZELDU.PESSOA, 'SYS.SEQUENCES'", 903, "'SYS.SEQUENCES'"},
        {"SELECT NOME FROM ZELDU.PESSOA P JOIN 'SYS.SEQUENCES' S ON 1 = 1", 903, "'SYS.SEQUENCES'"},
        {"SELECT * FROM ('SYS.SEQUENCES')", 903, "'SYS.SEQUENCES'"},
        {"DELETE FROM ZELDU.'PESSOA'", 903, "'PESSOA'"},
        {"SELECT NOME FROM 'ZELDU'.PESSOA", 903, "'ZELDU'"},
        {"UPDATE ZELDU.PESSOA SET NOME = (SELECT MAX(NAME) FROM 'SYS.SEQUENCES')", 903, "'SYS.SEQUENCES'"},
        {"CREATE TABLE 'ZELDU.X' (A NUMBER)", 903, "'ZELDU.X'"},
        {"CREATE VIEW 'ZELDU.V' AS SELECT 1 X FROM DUAL", 903, "'ZELDU.V'"},
        {"CREATE INDEX 'ZELDU.I' ON ZELDU.PESSOA (NOME)", 953, "'ZELDU.I'"},
        {"DROP INDEX 'ZELDU.I'", 953, "'ZELDU.I'"},
        {"CREATE SEQUENCE 'ZELDU.S'", 2277, "'ZELDU.S'"},
        {"DROP SEQUENCE 'ZELDU.SQ'", 2277, "'ZELDU.SQ'"},
        {"CREATE INDEX ZELDU.I ON 'ZELDU.PESSOA' (NOME)", 903, "'ZELDU.PESSOA'"},
        {"CREATE TABLE ZELDU.F (C NUMBER REFERENCES 'ZELDU.PESSOA' (CODIGO))", 903, "'ZELDU.PESSOA'"},
        {"ALTER TABLE ZELDU.PESSOA RENAME TO 'PESSOA2'", 903, "'PESSOA2'"},
        {"DROP TABLE 'ZELDU.PESSOA'", 903, "'ZELDU.PESSOA'"},
        {"WITH 'W' AS (SELECT 1 X FROM DUAL) SELECT X FROM DUAL", 903, "'W'"},
        {"WITH W AS (SELECT 1 X FROM DUAL), 'Z' AS (SELECT 1 X FROM DUAL) SELECT X FROM W", 903, "'Z'"},
        {"BEGIN DELETE FROM 'ZELDU.PESSOA'; END;", 903, "'ZELDU.PESSOA'"},
        // SQLite's "x IN table", with the table's name or a literal.
        {"SELECT NOME FROM ZELDU.PESSOA WHERE 'ZELDU.SQ' IN 'SYS.SEQUENCES'", 936, "IN 'SYS.SEQUENCES'"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE NOME NOT IN ZELDU.PESSOA", 936, "IN ZELDU"},
        // Where a column is named.
        {"CREATE TABLE ZELDU.X ('A' NUMBER)", 904, "'A'"},
        {"CREATE TABLE ZELDU.X (A NUMBER, 'B' NUMBER)", 904, "'B'"},
        {"CREATE TABLE ZELDU.X (A NUMBER, PRIMARY KEY ('A'))", 904, "'A'"},
        {"CREATE TABLE ZELDU.X (A NUMBER CONSTRAINT 'C' NOT NULL)", 904, "'C'"},
        {"CREATE TABLE ZELDU.F (C NUMBER REFERENCES ZELDU.PESSOA ('CODIGO'))", 904, "'CODIGO'"},
        {"CREATE INDEX ZELDU.I ON ZELDU.PESSOA ('NOME')", 904, "'NOME'"},
        {"ALTER TABLE ZELDU.PESSOA ADD 'B' NUMBER", 904, "'B'"},
        {"ALTER TABLE ZELDU.PESSOA RENAME COLUMN 'NOME' TO APELIDO", 904, "'NOME'"},
        {"ALTER TABLE ZELDU.PESSOA RENAME COLUMN NOME TO 'APELIDO'", 904, "'APELIDO'"},
        {"ALTER TABLE ZELDU.PESSOA RENAME 'NOME' TO APELIDO", 904, "'NOME'"},
        {"ALTER TABLE ZELDU.PESSOA DROP COLUMN 'NOME'", 904, "'NOME'"},
        {"UPDATE ZELDU.PESSOA SET 'NOME' = 'Bia'", 904, "'NOME'"},
        {"UPDATE ZELDU.PESSOA SET CODIGO = 1, 'NOME' = 'Bia'", 904, "'NOME'"},
        {"INSERT INTO ZELDU.PESSOA ('CODIGO', NOME) VALUES (2, 'Bia')", 904, "'CODIGO'"},
        {"SELECT P.NOME FROM ZELDU.PESSOA P JOIN ZELDU.PESSOA Q USING ('CODIGO')", 904, "'CODIGO'"},
        {"SELECT 'ZELDU.PESSOA'.NOME FROM ZELDU.PESSOA", 904, "'ZELDU.PESSOA'"},
        {"SELECT P.'NOME' FROM ZELDU.PESSOA P", 904, "'NOME'"},
        // Where an alias or a type is named.
        {"SELECT NOME 'N' FROM ZELDU.PESSOA", 923, "'N'"},
        // A column named as N'...' is prefixed, with a blank between.
        {"SELECT N 'x' FROM (SELECT 1 N FROM DUAL)", 923, "'x'"},
        {"SELECT V.Q 'x' FROM (SELECT 1 Q FROM DUAL) V", 923, "'x'"},
        {"SELECT NOME AS 'N' FROM ZELDU.PESSOA", 923, "'N'"},
        {"SELECT 'a' 'b' FROM DUAL", 923, "'b'"},
        {"SELECT CASE WHEN CODIGO = 1 THEN 1 END 'N' FROM ZELDU.PESSOA", 923, "'N'"},
        {"SELECT NOME FROM ZELDU.PESSOA 'P'", 933, "'P'"},
        {"SELECT CAST(CODIGO AS 'NUMBER') FROM ZELDU.PESSOA", 902, "'NUMBER'"},
    };
    for (const SqlRefusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
    EXPECT_EQ(testing::rows(*db, "SELECT ZELDU.SQ.NEXTVAL FROM DUAL"), QStringList{"40"});
    // A literal where Oracle reads one still runs, next to words that are names elsewhere.
    const std::pair<const char*, QStringList> runs[] = {
        {"SELECT TRIM(' a ') || 'b' X, TO_CHAR(TO_DATE('07/03/2025', 'DD/MM/YYYY'), 'YYYY') FROM DUAL",
         {"ab|2025"}},
        {R"(SELECT NOME FROM ZELDU.PESSOA WHERE NOME LIKE 'A%' ESCAPE '\' AND 'x' = 'x')", {"Ana"}},
        {"SELECT CASE 'a' WHEN 'a' THEN 'x' ELSE 'y' END, NVL(NULL, 'z') FROM DUAL", {"x|z"}},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO IN (1, 2) AND NOME IN ('Ana', 'Bia')", {"Ana"}},
        // A function called first after a join's ON takes literals as any call does.
        {"SELECT P.NOME FROM ZELDU.PESSOA P JOIN ZELDU.PESSOA Q ON DECODE(P.CODIGO, 1, 'a', 'b') = 'a' "
         "AND NVL(Q.NOME, 'x') = 'Ana'",
         {"Ana"}},
        {"SELECT P.NOME FROM ZELDU.PESSOA P JOIN ZELDU.PESSOA Q ON TO_CHAR(P.CODIGO, '9') = "
         "TO_CHAR(Q.CODIGO, '9')",
         {"Ana"}},
    };
    for (const auto& [sql, rows] : runs) EXPECT_EQ(testing::rows(*db, QString::fromUtf8(sql)), rows) << sql;
}

// A view or CHECK already in the file that calls the server bridge without a routine's name, written
// there before the adapter refused it, fails with Oracle's error at each use instead of ending the
// process, and the table keeps its rows.
TEST_F(SqliteOwnSql, AViewOrCheckAlreadyInTheFileThatCallsTheBridgeFailsAtEachUse) {
    auto& session = static_cast<SqliteConnection&>(*db);
    session.execRaw(QStringLiteral("CREATE VIEW \"ZELDU.V_SEM\" AS SELECT ora_call() X FROM DUAL"));
    session.execRaw(QStringLiteral("CREATE VIEW \"ZELDU.V_NULO\" AS SELECT ora_call(NULL, 1) X FROM DUAL"));
    session.execRaw(QStringLiteral("CREATE TABLE \"ZELDU.T\" (N NUMBER CHECK (ora_call() IS NULL))"));
    for (const char* sql :
         {"SELECT X FROM ZELDU.V_SEM", "SELECT X FROM ZELDU.V_NULO", "INSERT INTO ZELDU.T (N) VALUES (1)"})
        expectRefused(QString::fromUtf8(sql), 904, "\"ORA_CALL\"");
    EXPECT_EQ(testing::rows(*db, "SELECT COUNT(*) FROM ZELDU.T"), QStringList{"0"});
}

// The engine reads a statement's text up to its first NUL: "WHERE 1=1\0 AND 1=0" deleted every row.
// A text that holds one is refused whole, before anything runs, whichever way it comes.
TEST_F(SqliteOwnSql, ATextHoldingANulIsRefusedWhole) {
    const QString nul(QChar(u'\0'));
    const QString statements[] = {
        "DELETE FROM ZELDU.PESSOA WHERE 1=1" + nul + " AND 1=0",
        nul,
        "UPDATE ZELDU.PESSOA SET NOME = 'a" + nul + "b'",
        "-- " + nul + "\nDELETE FROM ZELDU.PESSOA",
        "BEGIN DELETE FROM ZELDU.PESSOA WHERE 1=1" + nul + " AND 1=0; END;",
    };
    for (const QString& sql : statements) {
        expectRefused(sql, 911, "NUL");
        expectRefusedByQuery(sql, 911, "NUL");
    }
}

// What is close to SQLite's own and is Oracle's still runs: the adapter's own translations (ROWNUM
// becomes LIMIT), Oracle's built-ins the engine computes, names that are SQLite's keywords, and DDL,
// whose bookkeeping the engine does with functions and tables of its own.
TEST_F(SqliteOwnSql, OraclesOwnTextStillRuns) {
    struct Case {
        const char* sql;
        QStringList rows;
    };
    const Case cases[] = {
        {"SELECT NOME FROM ZELDU.PESSOA WHERE ROWNUM = 1", {"Ana"}},
        {"SELECT COUNT(*), MAX(NOME), MIN(CODIGO), SUM(CODIGO), AVG(CODIGO) FROM ZELDU.PESSOA",
         {"1|Ana|1|1|1"}},
        {"SELECT ROW_NUMBER() OVER (ORDER BY CODIGO), RANK() OVER (ORDER BY NOME) FROM ZELDU.PESSOA",
         {"1|1"}},
        {"SELECT NVL(NOME, '-'), DECODE(CODIGO, 1, 'um', 'outro'), SUBSTR(NOME, 1, 2), UPPER(NOME), "
         "LOWER(NOME), "
         "TRIM(' a '), REPLACE(NOME, 'A', 'a'), INSTR(NOME, 'n'), LENGTH(NOME), COALESCE(NULL, NOME), "
         "NULLIF(1, 2), ROUND(2.5), ABS(-1), MOD(5, 2), TRUNC(2.7), TO_CHAR(CODIGO), TO_NUMBER('7') "
         "FROM ZELDU.PESSOA",
         {"Ana|um|An|ANA|ana|a|ana|2|3|Ana|1|3|1|1|2|1|7"}},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE NOME LIKE 'A%' AND NOME IS NOT NULL AND CODIGO = 1", {"Ana"}},
        {"SELECT 'x' || NOME || 1 FROM ZELDU.PESSOA", {"xAna1"}},
        {"WITH P AS (SELECT NOME FROM ZELDU.PESSOA) SELECT NOME FROM P", {"Ana"}},
        {"WITH P (N) AS (SELECT NOME FROM ZELDU.PESSOA) SELECT N FROM P", {"Ana"}},
        {"SELECT 1 FROM DUAL", {"1"}},
        {"SELECT CASE WHEN NOME IS NOT NULL THEN 'a' ELSE 'b' END, CASE CODIGO WHEN 1 THEN 'um' END "
         "FROM ZELDU.PESSOA",
         {"a|um"}},
        {"SELECT X.N FROM (SELECT CODIGO N FROM ZELDU.PESSOA) X WHERE X.N IN (1, 2)", {"1"}},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = (SELECT MAX(CODIGO) FROM ZELDU.PESSOA) AND NOT "
         "(NOME IS NULL) AND EXISTS (SELECT 1 FROM DUAL)",
         {"Ana"}},
        {"SELECT ROW_NUMBER() OVER (PARTITION BY NOME ORDER BY CODIGO) FROM ZELDU.PESSOA", {"1"}},
        {"SELECT CAST(CODIGO AS VARCHAR2(10)), CAST(CODIGO AS NUMBER(5, 2)) FROM ZELDU.PESSOA", {"1|1"}},
        {"SELECT ZELDU.PKG_ERRO.MENSAGEM_ERRO('falhou') FROM DUAL", {"falhou"}},
        {"CREATE TABLE ZELDU.Q (GLOB VARCHAR2(5), RECURSIVE NUMBER, CONFLICT NUMBER, X VARCHAR2(5))", {}},
        {"INSERT INTO ZELDU.Q (GLOB, RECURSIVE, CONFLICT, X) VALUES ('g', 1, 2, 'x')", {}},
        {"SELECT Q.GLOB, RECURSIVE, CONFLICT, X FROM ZELDU.Q Q WHERE Q.GLOB = 'g' AND X = 'x' ORDER BY GLOB",
         {"g|1|2|x"}},
        {"INSERT INTO ZELDU.Q (GLOB, RECURSIVE) SELECT NOME, CODIGO FROM ZELDU.PESSOA", {}},
        {"SELECT GLOB, RECURSIVE FROM ZELDU.Q WHERE GLOB = 'Ana'", {"Ana|1"}},
        {"DELETE FROM ZELDU.Q WHERE GLOB = 'Ana'", {}},
        {"CREATE TABLE ZELDU.R (N NUMBER(3) DEFAULT 0 NOT NULL, T VARCHAR2(10) NOT NULL, "
         "CONSTRAINT CK_R CHECK (T IS NOT NULL AND N BETWEEN 0 AND 9), PRIMARY KEY (N, T))",
         {}},
        {"INSERT INTO ZELDU.R (T) VALUES ('r')", {}},
        {"SELECT N, T FROM ZELDU.R", {"0|r"}},
        {"DROP TABLE ZELDU.R", {}},
        {"ALTER TABLE ZELDU.Q ADD OUTRO NUMBER", {}},
        {"ALTER TABLE ZELDU.Q ADD SIGLA CHAR(2) DEFAULT 'SP'", {}},
        {"CREATE TABLE ZELDU.C (A CHAR(2), \"B\" NCHAR(1) DEFAULT 'b', C NUMBER(5, 2), D VARCHAR2(4))", {}},
        {"INSERT INTO ZELDU.C (A, C, D) VALUES ('ab', 2-1, 'd')", {}},
        {"SELECT CAST(A AS CHAR(2)), CAST(CAST(C AS VARCHAR2(9)) AS CHAR(1)), B FROM ZELDU.C", {"ab|1|b"}},
        {"DROP TABLE ZELDU.C", {}},
        {"ALTER TABLE ZELDU.Q RENAME COLUMN OUTRO TO MAIS", {}},
        {"CREATE UNIQUE INDEX ZELDU.Q_GLOB ON ZELDU.Q (GLOB)", {}},
        {"CREATE VIEW ZELDU.V_Q AS SELECT UPPER(GLOB) G FROM ZELDU.Q", {}},
        {"SELECT G FROM ZELDU.V_Q", {"G"}},
        {"CREATE SEQUENCE ZELDU.SQ_Q START WITH 5", {}},
        {"SELECT ZELDU.SQ_Q.NEXTVAL FROM DUAL", {"5"}},
        {"SELECT ZELDU.SQ_Q.CURRVAL FROM DUAL", {"5"}},
        {"CREATE TRIGGER ZELDU.TG_Q BEFORE DELETE ON ZELDU.Q FOR EACH ROW WHEN (OLD.X = 'y') "
         "BEGIN SELECT RAISE(ABORT, 'Registro travado'); END;",
         {}},
        {"DELETE FROM ZELDU.Q WHERE X = 'z'", {}},
        {"CREATE TRIGGER ZELDU.TG_Q2 BEFORE UPDATE OF X, GLOB ON ZELDU.Q FOR EACH ROW WHEN (NEW.X = 'y') "
         "BEGIN SELECT RAISE(ABORT, 'Registro travado'); END;",
         {}},
        {"DROP TRIGGER ZELDU.TG_Q2", {}},
        {"SELECT A.NOME FROM ZELDU.PESSOA A, ZELDU.PESSOA B JOIN ZELDU.PESSOA C ON C.CODIGO = B.CODIGO",
         {"Ana"}},
        {"CREATE TABLE ZELDU.W (A NUMBER NOT NULL, WINDOW AS (A + 1), B NUMBER)", {}},
        {"INSERT INTO ZELDU.W (A, B) VALUES (1, 2)", {}},
        {"SELECT WINDOW, B FROM ZELDU.W WHERE WINDOW = 2 ORDER BY WINDOW", {"2|2"}},
        {"CREATE TABLE ZELDU.W2 AS SELECT A FROM ZELDU.W WHERE A IS NOT NULL", {}},
        {"DROP TABLE ZELDU.W2", {}},
        {"DROP TABLE ZELDU.W", {}},
        // Words of the adapter's that Oracle does not reserve name columns, with a type's length.
        {"CREATE TABLE ZELDU.R1 (WINDOW NUMBER(5), OVER NUMBER(5, 1))", {}},
        {"ALTER TABLE ZELDU.R1 ADD NULLS CHAR(1)", {}},
        {"INSERT INTO ZELDU.R1 (WINDOW, OVER, NULLS) VALUES (1, 2.5, 'n')", {}},
        {"SELECT WINDOW, OVER, NULLS FROM ZELDU.R1", {"1|2.5|n"}},
        {"DROP TABLE ZELDU.R1", {}},
        {"DROP TRIGGER ZELDU.TG_Q", {}},
        {"DROP VIEW ZELDU.V_Q", {}},
        {"DROP INDEX ZELDU.Q_GLOB", {}},
        // A renamed table stays in its schema.
        {"ALTER TABLE ZELDU.Q RENAME TO Q2", {}},
        {"SELECT GLOB, X FROM ZELDU.Q2", {"g|x"}},
        {"ALTER TABLE ZELDU.Q2 RENAME TO Q", {}},
        {"DROP TABLE ZELDU.Q", {}},
        // Oracle's other not-equal.
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO ^= 2 AND NOME ^= 'Bia'", {"Ana"}},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO ^= 1", {}},
        // What the engine reads as its own where no column has the name is a column where one has it;
        // a comparison where a condition is written, and "%" inside a text.
        {"CREATE TABLE ZELDU.O (OID NUMBER, TRUE NUMBER, FALSE NUMBER)", {}},
        {"INSERT INTO ZELDU.O (OID, TRUE, FALSE) VALUES (7, 8, 9)", {}},
        {"SELECT OID, O.TRUE, \"FALSE\" FROM ZELDU.O O WHERE OID = 7 AND TRUE = 8", {"7|8|9"}},
        {"CREATE VIEW ZELDU.V_O AS SELECT OID + 1 N FROM ZELDU.O", {}},
        {"SELECT N FROM ZELDU.V_O", {"8"}},
        {"DROP VIEW ZELDU.V_O", {}},
        {"DROP TABLE ZELDU.O", {}},
        {"SELECT CODIGO OID FROM ZELDU.PESSOA ORDER BY OID", {"1"}},
        {"SELECT CASE WHEN CODIGO = 1 THEN 'um' END, NOME || '%' FROM ZELDU.PESSOA WHERE NOME LIKE 'A%'",
         {"um|Ana%"}},
        // A sequence of no schema is reached by its name alone.
        {"CREATE SEQUENCE SQ_SEM_ESQUEMA START WITH 3", {}},
        {"SELECT SQ_SEM_ESQUEMA.NEXTVAL, SQ_SEM_ESQUEMA.CURRVAL FROM DUAL", {"3|3"}},
        {"SELECT sq_sem_esquema.nextval FROM DUAL", {"4"}},
        {"SELECT \"SQ_SEM_ESQUEMA\".NEXTVAL FROM DUAL", {"5"}},
        // A table or alias of the statement with columns of those names is read as such.
        {"CREATE TABLE ZELDU.X (NEXTVAL NUMBER, CURRVAL NUMBER)", {}},
        {"INSERT INTO ZELDU.X VALUES (4, 6)", {}},
        {"SELECT X.NEXTVAL, X.CURRVAL FROM ZELDU.X", {"4|6"}},
        {"SELECT B.NEXTVAL, SQ_SEM_ESQUEMA.CURRVAL FROM ZELDU.X B", {"4|5"}},
        {"DROP TABLE ZELDU.X", {}},
        {"DROP SEQUENCE SQ_SEM_ESQUEMA", {}},
    };
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(testing::rows(*db, QString::fromUtf8(c.sql)), c.rows) << c.sql;
        } catch (const OracleError& e) {
            ADD_FAILURE() << c.sql << ": " << e.what();
        }
    }
    expectIntact();
}

// NAME.NEXTVAL reads a column only where NAME, in scope there, names a table or alias whose table
// has that column: an INSERT's target is not in scope in its VALUES, a sub-query's table not in the
// query around it nor a table of another branch of a UNION. Anywhere else it is the sequence NAME.
TEST_F(SqliteOwnSql, NextvalIsTheSequencesWhereNoTableInScopeHasTheColumn) {
    const std::pair<const char*, QStringList> runs[] = {
        {"CREATE SEQUENCE S START WITH 50", {}},
        {"CREATE TABLE ZELDU.S (A NUMBER)", {}},
        {"INSERT INTO ZELDU.S (A) VALUES (S.NEXTVAL)", {}},
        {"UPDATE ZELDU.S SET A = S.NEXTVAL + 100", {}},
        {"SELECT S.NEXTVAL FROM DUAL WHERE EXISTS (SELECT 1 FROM ZELDU.S)", {"52"}},
        {"SELECT S.CURRVAL FROM DUAL UNION ALL SELECT A FROM ZELDU.S S", {"52", "151"}},
        {"CREATE TABLE ZELDU.X (NEXTVAL NUMBER)", {}},
        {"INSERT INTO ZELDU.X VALUES (7)", {}},
        {"SELECT (SELECT S.NEXTVAL FROM DUAL) FROM ZELDU.X S", {"7"}},
    };
    for (const auto& [sql, rows] : runs) EXPECT_EQ(testing::rows(*db, QString::fromUtf8(sql)), rows) << sql;
    // A quoted name keeps its letters: "s" is not S.
    expectRefused(QStringLiteral("INSERT INTO ZELDU.S (A) VALUES (\"s\".NEXTVAL)"), 2289, "s");
    EXPECT_EQ(testing::rows(*db, "SELECT S.NEXTVAL FROM DUAL"), QStringList{"53"});
}

// A column added with its constraints takes them at once: the engine checks the rows already there
// against the new CHECK, and every later row too.
TEST_F(SqliteOwnSql, AColumnAddedWithItsCheckKeepsToIt) {
    testing::runScript(
        *db,
        "ALTER TABLE ZELDU.PESSOA ADD IDADE NUMBER(3) DEFAULT 0 NOT NULL CHECK (IDADE >= 0);\n"
        "ALTER TABLE ZELDU.PESSOA ADD SIGLA VARCHAR2(2) CONSTRAINT CK_SIGLA CHECK "
        "(SIGLA IN ('SP', 'RJ'));\n"
        "INSERT INTO ZELDU.PESSOA (CODIGO, NOME, IDADE, SIGLA) VALUES (2, 'Bia', 30, 'RJ');\n");
    const QStringList rows{"1|0|<null>", "2|30|RJ"};
    const SqlRefusal refused[] = {
        {"INSERT INTO ZELDU.PESSOA (CODIGO, NOME, IDADE) VALUES (3, 'Caio', -1)", 2290, "ORA-02290"},
        {"UPDATE ZELDU.PESSOA SET SIGLA = 'MG' WHERE CODIGO = 1", 2290, "ORA-02290"},
        // A CHECK the rows already there do not meet leaves the table as it was, with Oracle's
        // "cannot validate" rather than a row's own violation.
        {"ALTER TABLE ZELDU.PESSOA ADD NIVEL NUMBER DEFAULT 5 CHECK (NIVEL < 5)", 2293, "ORA-02293"},
    };
    for (const SqlRefusal& c : refused) {
        try {
            testing::execute(*db, QString::fromUtf8(c.sql));
            ADD_FAILURE() << c.sql << " ran";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), c.code) << c.sql << ": " << e.what();
            EXPECT_TRUE(e.text().startsWith(QLatin1String(c.named))) << e.what();
        }
        EXPECT_EQ(testing::rows(*db, "SELECT CODIGO, IDADE, SIGLA FROM ZELDU.PESSOA ORDER BY CODIGO"), rows);
    }
}

// A column that cannot be added is refused with Oracle's error, and the table stays as it was; on a
// table without rows the same columns are added.
TEST_F(SqliteOwnSql, AColumnThatCannotBeAddedIsRefusedWithOraclesError) {
    const SqlRefusal cases[] = {
        {"ALTER TABLE ZELDU.PESSOA ADD NOME VARCHAR2(10)", 1430, "sendo adicionada"},
        {"/* antes */ ALTER TABLE ZELDU.PESSOA ADD NOME VARCHAR2(10)", 1430, "sendo adicionada"},
        {"-- antes\n  alter TABLE ZELDU.PESSOA ADD CODIGO NUMBER", 1430, "sendo adicionada"},
        // Oracle adds these with their index; the engine cannot add them to a table it has.
        {"ALTER TABLE ZELDU.PESSOA ADD DOC NUMBER UNIQUE", 3001, "coluna UNIQUE"},
        {"ALTER TABLE ZELDU.PESSOA ADD DOC NUMBER CONSTRAINT PESSOA_PK2 PRIMARY KEY", 3001,
         "coluna PRIMARY KEY"},
        // A DEFAULT names no column.
        {"ALTER TABLE ZELDU.PESSOA ADD DOC NUMBER DEFAULT ABC", 984, "ORA-00984"},
        {"CREATE TABLE ZELDU.T (K NUMBER, X NUMBER DEFAULT K + 1)", 984, "permitida aqui"},
        {"CREATE TABLE ZELDU.T (K NUMBER, X NUMBER DEFAULT \"K\")", 984, "permitida aqui"},
        {"ALTER TABLE ZELDU.PESSOA ADD IDADE NUMBER NOT NULL", 1758, "tabela deve estar vazia"},
        // Oracle would compute the default for every row already there; the engine cannot.
        {"ALTER TABLE ZELDU.PESSOA ADD TAMANHO NUMBER DEFAULT (LENGTH('abc'))", 3001, "banco substituto"},
        {"CREATE TABLE ZELDU.T (A NUMBER, A NUMBER)", 957, "nome de coluna duplicado"},
    };
    for (const SqlRefusal& c : cases) {
        expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
        EXPECT_EQ(testing::rows(*db, "SELECT * FROM ZELDU.PESSOA"), QStringList{"1|Ana"});
    }
    testing::runScript(*db,
                       "CREATE TABLE ZELDU.VAZIA (A NUMBER);\n"
                       "ALTER TABLE ZELDU.VAZIA ADD IDADE NUMBER NOT NULL;\n"
                       "ALTER TABLE ZELDU.VAZIA ADD TAMANHO NUMBER DEFAULT (LENGTH('abc'));\n"
                       "INSERT INTO ZELDU.VAZIA (A, IDADE) VALUES (1, 2);\n");
    EXPECT_EQ(testing::rows(*db, "SELECT A, IDADE, TAMANHO FROM ZELDU.VAZIA"), QStringList{"1|2|3"});
}

// The engine's own check holds for SQLite text that reached the prepare of a translation without
// the dialect's checks: what a statement may ask of the engine is checked again there.
TEST_F(SqliteOwnSql, TheEngineRefusesWhatTheTextChecksDidNotSee) {
    auto& session = static_cast<SqliteConnection&>(*db);
    PreparedStatements& statements = *session.preparedStatements();
    struct Case {
        QString sql;
        int code;
        const char* named;
    };
    const Case cases[] = {
        {"PRAGMA writable_schema = 1", 900, "PRAGMA"},
        {"ATTACH DATABASE '" + dir.filePath("outro.db") + "' AS outro", 900, "ATTACH"},
        {"DETACH DATABASE temp", 900, "DETACH"},
        {"SELECT name FROM sqlite_master", 942, "sqlite_master"},
        {"SELECT name FROM pragma_table_info('DUAL')", 904, "PRAGMA_TABLE_INFO"},
        {"SELECT value FROM json_each('[1]')", 904, "JSON_EACH"},
        // What a schema change's own text asks comes before SQLite's bookkeeping of it, and is checked.
        {"CREATE TABLE \"ZELDU.T\" AS SELECT value FROM json_each('[1]')", 904, "JSON_EACH"},
        {"CREATE TABLE \"ZELDU.T\" AS SELECT typeof(1) X", 904, "TYPEOF"},
        {"CREATE TABLE \"ZELDU.T\" AS SELECT name FROM sqlite_master", 942, "sqlite_master"},
        {"CREATE INDEX \"ZELDU.PESSOA_X\" ON \"ZELDU.PESSOA\" (hex(NOME))", 904, "HEX"},
        {"SELECT fts3_tokenizer('simple')", 904, "FTS3_TOKENIZER"},
        {"INSERT OR REPLACE INTO \"ZELDU.PESSOA\" (CODIGO) VALUES (json('1'))", 904, "JSON"},
    };
    for (const Case& c : cases) expectRefused([&] { statements.take(c.sql, c.sql); }, c.sql, c.code, c.named);
    // What the adapter itself writes still prepares.
    for (const char* sql : {"SELECT ora_concat(NOME, 'x'), upper(NOME), count(*) FROM \"ZELDU.PESSOA\"",
                            "ALTER TABLE \"ZELDU.PESSOA\" ADD IDADE NUMBER"}) {
        const QString text = QString::fromUtf8(sql);
        sqlite3_stmt* statement = statements.take(text, text);
        EXPECT_NE(statement, nullptr) << sql;
        sqlite3_finalize(statement);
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
