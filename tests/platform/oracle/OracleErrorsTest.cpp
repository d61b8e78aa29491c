// Statements that Oracle refuses get Oracle's error, and those it runs that the stand-in cannot get
// the stand-in's limit (ORA-03001); none gets ORA-00600, which is for faults of the stand-in itself.
// Nothing they meant to write is written.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
namespace {

class OracleErrors : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(QStringLiteral(":memory:"));
        testing::runScript(*db,
                           "CREATE TABLE ZELDU.PESSOA (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60));\n"
                           "INSERT INTO ZELDU.PESSOA VALUES (1, 'Ana');\n");
    }
    // The statement is refused with Oracle's code, naming what it refused, and the rows are as they were.
    void expectRefused(const QString& sql, int code, const char* named) {
        try {
            testing::execute(*db, sql);
            ADD_FAILURE() << sql.toStdString() << " ran";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), code) << sql.toStdString() << ": " << e.what();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(named))) << sql.toStdString() << ": " << e.what();
        }
        EXPECT_EQ(testing::rows(*db, "SELECT CODIGO, NOME FROM ZELDU.PESSOA"), QStringList{"1|Ana"})
            << sql.toStdString();
    }
    std::unique_ptr<Connection> db;
};

struct Refusal {
    const char* sql;
    int code;
    const char* named;
};

TEST_F(OracleErrors, MisplacedFunctionsAndValuesGetOraclesCodes) {
    const Refusal cases[] = {
        // The engine compiles a DEFAULT only as a row is written: it is checked at the DDL.
        {"CREATE TABLE ZELDU.C (A NUMBER DEFAULT NVL(1), B NUMBER)", 909, "NVL()"},
        {"ALTER TABLE ZELDU.PESSOA ADD IDADE NUMBER DEFAULT NVL(1)", 909, "NVL()"},
        {"CREATE TABLE ZELDU.C (A NUMBER DEFAULT MAX(1))", 934, "MAX()"},
        // The engine counts DECODE's arguments only as it computes a row, if ever.
        {"CREATE TABLE ZELDU.C1 (A NUMBER DEFAULT DECODE(1), B NUMBER)", 938, "DECODE"},
        {"ALTER TABLE ZELDU.PESSOA ADD IDADE NUMBER DEFAULT DECODE(1, NVL(2, 3))", 938, "DECODE"},
        {"SELECT DECODE(NOME, 'Ana') FROM ZELDU.PESSOA WHERE 1 = 0", 938, "DECODE"},
        {"SELECT DECODE() FROM DUAL", 938, "DECODE"},
        {"CREATE TABLE ZELDU.C (A NUMBER DEFAULT ROW_NUMBER() OVER ())", 30483, "ROW_NUMBER()"},
        // Group functions where Oracle takes none.
        {"SELECT NOME FROM ZELDU.PESSOA WHERE COUNT(*) = 1", 934, "COUNT()"},
        {"UPDATE ZELDU.PESSOA SET CODIGO = MAX(CODIGO)", 934, "MAX()"},
        {"DELETE FROM ZELDU.PESSOA WHERE SUM(CODIGO) > 0", 934, "SUM()"},
        {"SELECT COUNT(*) FROM ZELDU.PESSOA GROUP BY COUNT(*)", 934, "GROUP BY"},
        {"SELECT COUNT(COUNT(*)) FROM ZELDU.PESSOA", 978, "COUNT"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT SUM(MAX(CODIGO)) FROM ZELDU.PESSOA)", 978,
         "MAX"},
        // Valid Oracle, over the groups of the GROUP BY, which the engine cannot compute.
        {"SELECT MAX(COUNT(*)) FROM ZELDU.PESSOA GROUP BY NOME", 3001, "função de grupo aninhada"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE ROW_NUMBER() OVER (ORDER BY NOME) = 1", 30483, "ROW_NUMBER()"},
        {"SELECT NTILE(0) OVER (ORDER BY NOME) FROM ZELDU.PESSOA", 1428, "NTILE"},
        {"SELECT AVG(CODIGO) OVER (ORDER BY CODIGO ROWS -1 PRECEDING) FROM ZELDU.PESSOA", 1428,
         "deslocamento"},
        {"SELECT AVG(CODIGO) OVER (RANGE BETWEEN 1 PRECEDING AND CURRENT ROW) FROM ZELDU.PESSOA", 30486,
         "RANGE"},
        {"SELECT FIRST_VALUE(NOME) OVER W FROM ZELDU.PESSOA", 906, "W"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE NOME LIKE 'a' ESCAPE 'ab'", 1425, "ESCAPE"},
        // Positions and columns of a query.
        {"SELECT NOME FROM ZELDU.PESSOA ORDER BY 5", 1785, "ORDER BY"},
        {"SELECT NOME FROM ZELDU.PESSOA UNION SELECT NOME FROM ZELDU.PESSOA ORDER BY 2", 1785, "ORDER BY"},
        {"SELECT NOME FROM ZELDU.PESSOA GROUP BY 3", 979, "GROUP BY"},
        {"SELECT NOME FROM ZELDU.PESSOA UNION SELECT NOME FROM ZELDU.PESSOA ORDER BY CODIGO", 904,
         "ORDER BY"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = (SELECT CODIGO, NOME FROM ZELDU.PESSOA)", 913, ""},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT CODIGO, NOME FROM ZELDU.PESSOA)", 913,
         "2 colunas"},
        {"UPDATE ZELDU.PESSOA SET (CODIGO, NOME) = (SELECT 1 FROM DUAL)", 947, "1 valores para 2 colunas"},
        {"SELECT * FROM ZELDU.PESSOA A JOIN ZELDU.PESSOA B USING (IDADE)", 904, "IDADE"},
        {"SELECT \"\" FROM DUAL", 1741, "\"\""},
        {"WITH X AS (SELECT 1 A FROM DUAL), X AS (SELECT 2 A FROM DUAL) SELECT A FROM X", 955, "X"},
        // What DDL defines outlives the statement's binds.
        {"CREATE VIEW ZELDU.V AS SELECT :X X FROM DUAL", 1027, ":X"},
        {"CREATE TABLE ZELDU.C (A NUMBER CHECK (A > :X))", 1027, ":X"},
        {"CREATE TABLE ZELDU.C (A NUMBER DEFAULT :X)", 1027, ":X"},
        // DDL the engine refuses in its own words.
        {"CREATE TABLE FOO.T (A NUMBER)", 1918, "FOO"},
        {"CREATE TABLE ZELDU.C (A NUMBER PRIMARY KEY, B NUMBER PRIMARY KEY)", 2260, "ZELDU.C"},
        {"CREATE TABLE ZELDU.C (A NUMBER, FOREIGN KEY (B) REFERENCES ZELDU.PESSOA (CODIGO))", 904, "B"},
        {"CREATE TABLE ZELDU.C (A NUMBER CHECK ((SELECT 1 FROM DUAL) = 1))", 2251, "CHECK"},
        {"CREATE TABLE ZELDU.C (A NUMBER AS (1))", 54037, "virtual"},
        {"CREATE INDEX ZELDU.I ON ZELDU.PESSOA (SYSDATE)", 1743, "índice"},
        {"CREATE INDEX ZELDU.PESSOA ON ZELDU.PESSOA (NOME)", 955, "ZELDU.PESSOA"},
        {"CREATE TRIGGER ZELDU.TR INSTEAD OF INSERT ON ZELDU.PESSOA BEGIN SELECT RAISE(ABORT, 'x'); END;",
         25002, "INSTEAD OF"},
        {"DROP VIEW ZELDU.PESSOA", 942, "ZELDU.PESSOA"},
        {"DROP INDEX ZELDU.NADA", 1418, "ZELDU.NADA"},
        {"DROP TRIGGER ZELDU.NADA", 4080, "ZELDU.NADA"},
        {"ROLLBACK TO SAVEPOINT NADA", 1086, "NADA"},
    };
    for (const Refusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
}

// A condition is no value in Oracle's SQL (the engine computes 1 or 0, and wrote it: SET A = B = 2),
// and a value is no condition (the engine takes its truth). Each is refused where Oracle's parser stops.
TEST_F(OracleErrors, AConditionIsNoValueAndAValueIsNoCondition) {
    const Refusal cases[] = {
        {"SELECT (1=1) FROM DUAL", 907, "(=)"},
        {"SELECT NVL(1=1, 0) FROM DUAL", 907, "(=)"},
        {"SELECT (CODIGO=1) X FROM ZELDU.PESSOA", 907, "(=)"},
        {"SELECT DECODE(CODIGO=1, 1, 'y') FROM ZELDU.PESSOA", 907, "(=)"},
        {"INSERT INTO ZELDU.PESSOA VALUES (1=1, 'x')", 907, "(=)"},
        {"UPDATE ZELDU.PESSOA SET CODIGO = (CODIGO = 1)", 907, "(=)"},
        {"SELECT 1 IS NULL FROM DUAL", 923, "(IS)"},
        {"SELECT 'a' LIKE 'a' FROM DUAL", 923, "(LIKE)"},
        {"SELECT 1 IN (1) FROM DUAL", 923, "(IN)"},
        {"SELECT CODIGO BETWEEN 1 AND 2 FROM ZELDU.PESSOA", 923, "(BETWEEN)"},
        {"SELECT 1 AND 2 FROM DUAL", 923, "(AND)"},
        {"SELECT NOT 1 FROM DUAL", 936, "(NOT)"},
        {"SELECT EXISTS (SELECT 1 FROM DUAL) FROM DUAL", 936, "(EXISTS)"},
        {"UPDATE ZELDU.PESSOA SET CODIGO = CODIGO = 2", 933, "(=)"},
        {"UPDATE ZELDU.PESSOA SET NOME = 'x', CODIGO = CODIGO = 2", 933, "(=)"},
        {"SELECT NOME FROM ZELDU.PESSOA ORDER BY CODIGO = 1", 933, "(=)"},
        {"SELECT COUNT(*) FROM ZELDU.PESSOA GROUP BY CODIGO = 1", 933, "(=)"},
        {"SELECT CASE WHEN CODIGO = 1 THEN CODIGO = 2 END FROM ZELDU.PESSOA", 905, "(=)"},
        {"SELECT CASE CODIGO WHEN 1 = 1 THEN 'x' END FROM ZELDU.PESSOA", 905, "(=)"},
        {"CREATE TABLE ZELDU.C (A NUMBER DEFAULT 1 = 1)", 907, "(=)"},
        {"ALTER TABLE ZELDU.PESSOA ADD IDADE NUMBER DEFAULT 1 = 1", 933, "(=)"},
        // A value where a condition is read.
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO", 920, "(CODIGO)"},
        {"DELETE FROM ZELDU.PESSOA WHERE 1", 920, "(1)"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOT CODIGO", 920, "(NOT CODIGO)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO = 2 OR (NOME)", 920, "((NOME))"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE CASE WHEN NOME THEN 1 END = 1", 920, "(NOME)"},
        {"SELECT COUNT(*) FROM ZELDU.PESSOA HAVING COUNT(*)", 920, "(COUNT(*))"},
        {"SELECT A.NOME FROM ZELDU.PESSOA A JOIN ZELDU.PESSOA B ON A.CODIGO", 920, "(A.CODIGO)"},
        {"CREATE TABLE ZELDU.C (A NUMBER CHECK (A))", 920, "(A)"},
    };
    for (const Refusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
    // Where Oracle takes them, and values within them.
    const std::pair<const char*, QStringList> runs[] = {
        {"SELECT NOME FROM ZELDU.PESSOA WHERE (CODIGO + 1) = 2 AND NOT (NOME = 'x') AND NOME NOT LIKE 'B%'",
         {"Ana"}},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE (CODIGO = 2 OR CODIGO BETWEEN 0 AND 1) AND CODIGO IN (1, 2)",
         {"Ana"}},
        {"SELECT CASE WHEN (CODIGO + 1) = 2 THEN 'um' END FROM ZELDU.PESSOA "
         "WHERE CASE CODIGO WHEN 1 THEN 1 ELSE 0 END = 1 AND NOT EXISTS (SELECT 1 FROM DUAL WHERE 1 = 2)",
         {"um"}},
        {"SELECT A.NOME FROM ZELDU.PESSOA A JOIN ZELDU.PESSOA B ON A.CODIGO = B.CODIGO "
         "WHERE (SELECT COUNT(*) FROM ZELDU.PESSOA WHERE CODIGO = 1) > 0",
         {"Ana"}},
        {"SELECT SUM(CODIGO) OVER (ORDER BY CODIGO ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) FROM "
         "ZELDU.PESSOA",
         {"1"}},
        {"SELECT CODIGO FROM ZELDU.PESSOA GROUP BY CODIGO HAVING COUNT(*) = 1", {"1"}},
        {"UPDATE ZELDU.PESSOA SET NOME = 'Ana', CODIGO = CODIGO WHERE CODIGO = 1", {}},
        {"CREATE TABLE ZELDU.C (A NUMBER DEFAULT 0 NOT NULL, B CHAR(1) DEFAULT 'S' CHECK (B IN ('S', 'N')), "
         "CONSTRAINT CK_C CHECK (A >= 0 AND A < 9))",
         {}},
        {"CREATE TRIGGER ZELDU.TG BEFORE UPDATE ON ZELDU.C FOR EACH ROW WHEN (NEW.A = 5) "
         "BEGIN SELECT RAISE(ABORT, 'x'); END;",
         {}},
    };
    for (const auto& [sql, rows] : runs) EXPECT_EQ(testing::rows(*db, QString::fromUtf8(sql)), rows) << sql;
}

// A predicate's operands are values: a condition compared, tested or negated as a value is refused
// where Oracle's parser stops, and a DELETE or UPDATE that the engine would run on its 1 or 0 writes
// nothing.
TEST_F(OracleErrors, APredicatesOperandsAreValuesNeverConditions) {
    const Refusal cases[] = {
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IS NULL = 0", 933, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO = CODIGO = 0", 933, "(=)"},
        {"UPDATE ZELDU.PESSOA SET NOME = 'z' WHERE (CODIGO = 1) = 0", 933, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE ((CODIGO = 1)) = 0", 933, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE EXISTS (SELECT 1 FROM DUAL) = 1", 933, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (1) = 0", 933, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE NOME LIKE 'A%' = 1", 933, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO = 1 AND CODIGO < 2 < 3", 933, "(<)"},
        {"SELECT COUNT(*) FROM ZELDU.PESSOA HAVING COUNT(*) > 1 = 1", 933, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE (CODIGO IS NULL = 0)", 907, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT CODIGO FROM ZELDU.PESSOA WHERE CODIGO = 1 = 1)",
         907, "(=)"},
        {"CREATE TABLE ZELDU.C (A NUMBER CHECK ((A > 0) = 0))", 907, "(=)"},
        {"SELECT CASE WHEN (CODIGO = 1) = 1 THEN 'x' END FROM ZELDU.PESSOA", 905, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO BETWEEN CODIGO = 1 AND 2", 905, "(=)"},
        {"DELETE FROM ZELDU.PESSOA WHERE 1 = NOT 1", 936, "(NOT)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO = 1 OR 1 = EXISTS (SELECT 1 FROM DUAL)", 936, "(EXISTS)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO NOT = 1", 920, "(NOT =)"},
        {"DELETE FROM ZELDU.PESSOA WHERE CODIGO = 1 NOT LIKE 'x'", 933, "(NOT)"},
        // A DEFAULT is a value to its end: NOT there starts none, and a constraint's own clauses
        // (ON DELETE, GENERATED BY DEFAULT) do not end the column list.
        {"CREATE TABLE ZELDU.C2 (A NUMBER DEFAULT 3, B NUMBER DEFAULT NOT 0 NOT NULL)", 936, "(NOT)"},
        {"CREATE TABLE ZELDU.C (A NUMBER REFERENCES ZELDU.PESSOA (CODIGO) ON DELETE CASCADE, "
         "B NUMBER DEFAULT 2 = 2)",
         907, "(=)"},
        {"CREATE TABLE ZELDU.C (A NUMBER REFERENCES ZELDU.PESSOA (CODIGO) ON DELETE SET NULL, "
         "B NUMBER DEFAULT 2 = 2)",
         907, "(=)"},
        // A function the stand-in does not carry is named before the condition around it is read.
        {"SELECT NOME FROM ZELDU.PESSOA WHERE REGEXP_LIKE(NOME, '^A')", 904, "REGEXP_LIKE"},
        {"SELECT NOME FROM ZELDU.PESSOA WHERE LNNVL(CODIGO = 2)", 904, "LNNVL"},
        {"CREATE TABLE ZELDU.C (ID NUMBER GENERATED BY DEFAULT AS IDENTITY, B NUMBER NOT NULL)", 3001,
         "IDENTITY"},
    };
    for (const Refusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
    const std::pair<const char*, QStringList> runs[] = {
        {"SELECT NOME FROM ZELDU.PESSOA WHERE NOT NOT CODIGO = 1 AND NOME IS NOT NULL AND CODIGO NOT IN (2) "
         "AND CODIGO NOT BETWEEN 2 AND 3 AND NOT EXISTS (SELECT 1 FROM DUAL WHERE 1 = 2) AND (CODIGO, 1) IN "
         "((1, 1)) AND ((CODIGO + 1) * 2) = 4",
         {"Ana"}},
        {"CREATE TABLE ZELDU.C (A NUMBER REFERENCES ZELDU.PESSOA (CODIGO) ON DELETE CASCADE, "
         "B NUMBER DEFAULT 2 NOT NULL CHECK (B > 0 OR B IS NULL), C NUMBER DEFAULT -1)",
         {}},
        {"SELECT B FROM ZELDU.C", {}},
    };
    for (const auto& [sql, rows] : runs) EXPECT_EQ(testing::rows(*db, QString::fromUtf8(sql)), rows) << sql;
}

// To Oracle an integer in GROUP BY is a constant, not a position of the select list: grouped by
// constants alone, the rows make one group, and a column outside a group function has no one value.
TEST_F(OracleErrors, AnIntegerInGroupByIsAConstant) {
    const std::pair<const char*, QStringList> runs[] = {
        {"SELECT COUNT(*) FROM ZELDU.PESSOA GROUP BY 1", {"1"}},
        {"SELECT COUNT(*), MAX(X) FROM (SELECT 1 X FROM DUAL UNION ALL SELECT 2 FROM DUAL) GROUP BY (2), -1, "
         "+3",
         {"2|2"}},
        {"SELECT COUNT(*) FROM ZELDU.PESSOA WHERE CODIGO = 0 GROUP BY 1", {}},
        {"SELECT NOME, COUNT(*) FROM ZELDU.PESSOA GROUP BY NOME, 1", {"Ana|1"}},
        {"SELECT (SELECT COUNT(*) FROM ZELDU.PESSOA GROUP BY 1) FROM DUAL", {"1"}},
        {"SELECT COUNT(*) N FROM ZELDU.PESSOA GROUP BY 1 ORDER BY N", {"1"}},
        {"SELECT 2 * 3, (SELECT MAX(NOME) FROM ZELDU.PESSOA) FROM ZELDU.PESSOA GROUP BY 1", {"6|Ana"}},
        {"SELECT X.*, Q.N FROM ZELDU.PESSOA X, (SELECT COUNT(*) N FROM ZELDU.PESSOA GROUP BY 1) Q",
         {"1|Ana|1"}},
    };
    for (const auto& [sql, rows] : runs) EXPECT_EQ(testing::rows(*db, QString::fromUtf8(sql)), rows) << sql;
    const Refusal cases[] = {
        {"SELECT NOME, COUNT(*) FROM ZELDU.PESSOA GROUP BY 1", 979, "(NOME)"},
        {"SELECT P.NOME FROM ZELDU.PESSOA P GROUP BY 1", 979, "(NOME)"},
        {"SELECT ZELDU.PESSOA.CODIGO FROM ZELDU.PESSOA GROUP BY 2", 979, "(CODIGO)"},
        {"SELECT COUNT(*) FROM ZELDU.PESSOA GROUP BY 1 HAVING CODIGO > 1", 979, "(CODIGO)"},
        {"SELECT CASE WHEN NOME = 'Ana' THEN 1 END FROM ZELDU.PESSOA GROUP BY 1", 979, "(NOME)"},
        // Every column of the query, in "*", in ORDER BY or read by a sub-query of it.
        {"SELECT * FROM ZELDU.PESSOA GROUP BY 1", 979, "(*)"},
        {"SELECT P.* FROM ZELDU.PESSOA P GROUP BY 1", 979, "(P.*)"},
        {"SELECT COUNT(*) FROM ZELDU.PESSOA GROUP BY 1 ORDER BY NOME", 979, "(NOME)"},
        {"SELECT (SELECT MAX(Q.NOME) FROM ZELDU.PESSOA Q WHERE Q.CODIGO = P.CODIGO) FROM ZELDU.PESSOA P "
         "GROUP BY 1",
         979, "(CODIGO)"},
    };
    for (const Refusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
}

// What the engine would take and then fail at every use, or refuse with words of its own, gets
// Oracle's code at once, and nothing is written.
TEST_F(OracleErrors, ViewsForeignKeysAndMisplacedOrderByGetOraclesCodes) {
    testing::execute(*db, "CREATE VIEW ZELDU.VP AS SELECT CODIGO, NOME FROM ZELDU.PESSOA");
    testing::execute(*db, "CREATE TABLE ZELDU.SEM_CHAVE (A NUMBER)");
    const Refusal cases[] = {
        {"DROP VIEW ZELDU.NADA", 942, "ZELDU.NADA"},
        {"DELETE FROM ZELDU.PESSOA ORDER BY NOME", 933, "ORDER BY"},
        {"UPDATE ZELDU.PESSOA SET NOME = 'x' ORDER BY NOME", 933, "ORDER BY"},
        {"SELECT NOME FROM ZELDU.PESSOA ORDER BY 1 UNION SELECT NOME FROM ZELDU.PESSOA", 933, "ORDER BY"},
        {"CREATE VIEW ZELDU.V AS SELECT NOME FROM ZELDU.V", 1731, "ZELDU.V"},
        {"CREATE VIEW zeldu.v AS SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO IN (SELECT CODIGO FROM ZELDU.V)",
         1731, "ZELDU.V"},
        // Oracle updates a view like this one; the stand-in does not.
        {"INSERT INTO ZELDU.VP VALUES (2, 'Bia')", 3001, "ZELDU.VP"},
        {"UPDATE ZELDU.VP SET NOME = 'Bia'", 3001, "ZELDU.VP"},
        {"DELETE FROM ZELDU.VP", 3001, "ZELDU.VP"},
        // A foreign key names its parent's primary key or a unique key of it.
        {"CREATE TABLE ZELDU.F (N VARCHAR2(60) REFERENCES ZELDU.PESSOA (NOME))", 2270, "ZELDU.PESSOA (NOME)"},
        {"CREATE TABLE ZELDU.F (A NUMBER, B VARCHAR2(60), FOREIGN KEY (A, B) REFERENCES ZELDU.PESSOA "
         "(CODIGO, "
         "NOME))",
         2270, "(CODIGO, NOME)"},
        {"ALTER TABLE ZELDU.PESSOA ADD PAI VARCHAR2(60) REFERENCES ZELDU.PESSOA (NOME)", 2270, "(NOME)"},
        {"CREATE TABLE ZELDU.F (C NUMBER REFERENCES ZELDU.SEM_CHAVE)", 2268, "ZELDU.SEM_CHAVE"},
        // A table that references itself has the keys its own statement declares.
        {"CREATE TABLE ZELDU.E (ID NUMBER, CHEFE NUMBER REFERENCES ZELDU.E (ID))", 2270, "ZELDU.E (ID)"},
        {"CREATE TABLE ZELDU.E (ID NUMBER UNIQUE, CHEFE NUMBER REFERENCES ZELDU.E)", 2268, "ZELDU.E"},
        {"CREATE TABLE ZELDU.E (A NUMBER, B NUMBER, PRIMARY KEY (A, B), FOREIGN KEY (B) REFERENCES ZELDU.E "
         "(B))",
         2270, "ZELDU.E (B)"},
    };
    for (const Refusal& c : cases) expectRefused(QString::fromUtf8(c.sql), c.code, c.named);
    testing::execute(*db,
                     "CREATE TABLE ZELDU.F (C NUMBER REFERENCES ZELDU.PESSOA (CODIGO), D NUMBER REFERENCES "
                     "ZELDU.PESSOA, E NUMBER, F NUMBER REFERENCES ZELDU.F (E), UNIQUE (E))");
    testing::execute(*db, "INSERT INTO ZELDU.F VALUES (1, 1, 7, 7)");
    EXPECT_EQ(testing::rows(*db, "SELECT C, D, E, F FROM ZELDU.F"), QStringList{"1|1|7|7"});
    for (const char* sql :
         {"CREATE TABLE ZELDU.E1 (ID NUMBER(10) CONSTRAINT PK_E1 PRIMARY KEY, CHEFE NUMBER REFERENCES "
          "ZELDU.E1)",
          "CREATE TABLE ZELDU.E2 (A NUMBER, B NUMBER, C NUMBER, CONSTRAINT PK_E2 PRIMARY KEY (A, B), "
          "FOREIGN KEY (C, A) REFERENCES ZELDU.E2 (B, A))",
          "CREATE TABLE ZELDU.E3 (ID NUMBER, CHEFE NUMBER, UNIQUE (ID), FOREIGN KEY (CHEFE) REFERENCES "
          "ZELDU.E3 "
          "(ID))"})
        testing::execute(*db, QString::fromUtf8(sql));
    testing::execute(*db, "INSERT INTO ZELDU.E1 VALUES (1, NULL)");
    testing::execute(*db, "INSERT INTO ZELDU.E1 VALUES (2, 1)");
    EXPECT_EQ(testing::rows(*db, "SELECT CHEFE FROM ZELDU.E1 WHERE ID = 2"), QStringList{"1"});
    // A view or a foreign key that a file holds from before these checks is told at each use.
    sqlite3* handle = static_cast<SqliteConnection&>(*db).handle();
    ASSERT_EQ(
        sqlite3_exec(handle,
                     "CREATE VIEW \"ZELDU.W\" AS SELECT * FROM \"ZELDU.W\"; CREATE TABLE \"ZELDU.G\" (N "
                     "VARCHAR2(60) REFERENCES \"ZELDU.PESSOA\" (NOME))",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    expectRefused(QStringLiteral("SELECT * FROM ZELDU.W"), 1731, "ZELDU.W");
    expectRefused(QStringLiteral("INSERT INTO ZELDU.G VALUES ('Ana')"), 2270, "ZELDU.G");
}

// The stand-in's limit for ROWNUM beside ORDER BY, GROUP BY or UNION quotes the statement as the user
// wrote it, not the adapter's translation of it.
TEST_F(OracleErrors, RownumsLimitQuotesTheStatementAsWritten) {
    for (const char* sql : {"select nome from zeldu.pessoa p where rownum <= 2 order by nome",
                            "SELECT COUNT(*) FROM ZELDU.PESSOA WHERE ROWNUM < 3 GROUP BY NOME",
                            "SELECT NOME FROM ZELDU.PESSOA WHERE ROWNUM = 1 UNION SELECT 'x' FROM DUAL"}) {
        try {
            testing::execute(*db, QString::fromUtf8(sql));
            ADD_FAILURE() << sql << " ran";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.text(),
                      QStringLiteral("ORA-03001: construção não suportada pelo adaptador: ROWNUM com "
                                     "ORDER BY, GROUP BY ou UNION (%1)")
                          .arg(QString::fromUtf8(sql)));
        }
    }
}

// A quoted table name stays a name wherever the adapter writes it: as the table's alias it was the
// raw text, and its comma and parentheses ran as a query of their own (the adapter's own functions
// and SQLite's operators included).
TEST_F(OracleErrors, AQuotedTableNameIsANameWhereverTheTableIsNamed) {
    for (const char* name : {R"(ZELDU."T, (SELECT ORA_USER() U, 5 % 3 M, OID R, 1 << 3 S FROM DUAL) Z")",
                             R"(ZELDU."T, (SELECT ORA_CONCAT(1,2) C, NEXTVAL('X') N FROM DUAL) Z")"}) {
        const QString table = QString::fromUtf8(name);
        testing::execute(*db, "CREATE TABLE " + table + " (A NUMBER)");
        testing::execute(*db, "INSERT INTO " + table + " VALUES (7)");
        EXPECT_EQ(testing::rows(*db, "SELECT * FROM " + table), QStringList{"7"}) << name;
        testing::execute(*db, "CREATE VIEW ZELDU.V AS SELECT * FROM " + table);
        EXPECT_EQ(testing::rows(*db, "SELECT * FROM ZELDU.V"), QStringList{"7"}) << name;
        EXPECT_EQ(testing::execute(*db, "DELETE FROM " + table), 1) << name;
        testing::execute(*db, "DROP VIEW ZELDU.V");
        testing::execute(*db, "DROP TABLE " + table);
    }
}

}  // namespace
}  // namespace zeldu::oracle
