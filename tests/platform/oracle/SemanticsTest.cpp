// Oracle behaviour the application relies on without saying so, checked by running statements
// through the adapter: each case is a statement and the rows Oracle gives for it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <limits>

#include "OracleTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/oracle/OpenConnection.h"

namespace zeldu::oracle {
namespace {

using testing::Binds;

struct Case {
    const char* sql;
    QStringList expected;
    Binds binds = {};
};

class SemanticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(QStringLiteral(":memory:"));
        testing::runScript(*db, R"(
CREATE TABLE ZELDU.T (ID NUMBER(10), NOME VARCHAR2(30), VALOR NUMBER(15,2), DATA DATE, MESTRE NUMBER(10));
INSERT INTO ZELDU.T VALUES (1, 'joão', 1500, TO_DATE('05/03/2025 14:30', 'DD/MM/YYYY HH24:MI'), NULL);
INSERT INTO ZELDU.T VALUES (2, 'Ana', 12.5, TO_DATE('06/03/2025', 'DD/MM/YYYY'), 1);
INSERT INTO ZELDU.T VALUES (3, NULL, NULL, NULL, 1);
CREATE TABLE ZELDU.E (ID NUMBER(10), T_ID NUMBER(10), TIPO VARCHAR2(2), EMAIL VARCHAR2(60));
INSERT INTO ZELDU.E VALUES (10, 1, 'LO', 'a@x');
INSERT INTO ZELDU.E VALUES (11, 2, 'FI', 'b@x');
CREATE TABLE ZELDU.F (E_ID NUMBER(10), OBS VARCHAR2(30));
INSERT INTO ZELDU.F VALUES (10, 'f-a');
)");
    }
    void expectAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            try {
                EXPECT_EQ(testing::rows(*db, QString::fromUtf8(c.sql), c.binds), c.expected) << c.sql;
            } catch (const OracleError& e) {
                ADD_FAILURE() << c.sql << "\n" << e.text().toStdString();
            }
        }
    }
    struct Refused {
        const char* sql;
        int code;
        Binds binds = {};
    };
    // Each statement fails with Oracle's code.
    void expectRefused(const std::vector<Refused>& cases) {
        for (const Refused& r : cases) {
            try {
                testing::rows(*db, QString::fromUtf8(r.sql), r.binds);
                ADD_FAILURE() << "accepted: " << r.sql;
            } catch (const OracleError& e) {
                EXPECT_EQ(e.code(), r.code) << r.sql << "\n" << e.text().toStdString();
            }
        }
    }
    std::unique_ptr<Connection> db;
};

TEST_F(SemanticsTest, NullsEmptyTextAndConcatenation) {
    expectAll({
        {"SELECT ID FROM ZELDU.T ORDER BY VALOR", {"2", "1", "3"}},
        {"SELECT ID FROM ZELDU.T ORDER BY VALOR DESC", {"3", "1", "2"}},
        // the master row first: nulls first in the descending key
        {"SELECT ID FROM ZELDU.T ORDER BY NVL(MESTRE, ID), MESTRE DESC, ID", {"1", "2", "3"}},
        {"SELECT COUNT(*) FROM DUAL WHERE '' IS NULL", {"1"}},
        {"SELECT 'a' || NULL FROM DUAL", {"a"}},
        {"SELECT NULL || NULL FROM DUAL", {"<null>"}},
        {"SELECT VALOR || ' x ' || ID FROM ZELDU.T WHERE ID <= 2 ORDER BY ID", {"1500 x 1", "12,5 x 2"}},
        {"SELECT NOME || '-' || VALOR FROM ZELDU.T WHERE ID = 3", {"-"}},
        {"SELECT DECODE(NOME, NULL, 'sem', 'com') FROM ZELDU.T ORDER BY ID", {"com", "com", "sem"}},
        {"SELECT NVL(NOME, 'x'), NVL2(NOME, 1, 0) FROM ZELDU.T WHERE ID = 3", {"x|0"}},
    });
}

// Oracle takes a chain of any length; the engine below refuses a call of more than 127 arguments.
TEST_F(SemanticsTest, ConcatenatesChainsOfAnyLength) {
    for (const int operandos : {127, 128, 250, 12000}) {
        QStringList partes;
        for (int i = 0; i < operandos; ++i)
            partes << (i % 3 == 0 ? QStringLiteral("NULL") : QString::number(i % 10));
        QString esperado;
        for (int i = 0; i < operandos; ++i)
            if (i % 3 != 0) esperado += QString::number(i % 10);
        const QString sql = QStringLiteral("SELECT %1 FROM DUAL").arg(partes.join(QStringLiteral(" || ")));
        try {
            EXPECT_EQ(testing::rows(*db, sql), QStringList{esperado}) << operandos;
        } catch (const OracleError& e) {
            ADD_FAILURE() << operandos << " operands: " << e.text().left(200).toStdString();
        }
    }
    QStringList nulos;
    for (int i = 0; i < 300; ++i) nulos << QStringLiteral("NULL");
    EXPECT_EQ(
        testing::rows(*db, QStringLiteral("SELECT %1 FROM DUAL").arg(nulos.join(QStringLiteral(" || ")))),
        QStringList{QStringLiteral("<null>")});
}

TEST_F(SemanticsTest, NumbersAndTexts) {
    expectAll({
        {"SELECT 5*50/100 FROM DUAL", {"2.5"}},
        {"SELECT SUM(ID) * 50 / 100 FROM ZELDU.T", {"3"}},
        {"SELECT TO_CHAR(1500), TO_CHAR(12.5), TO_CHAR(0.5) FROM DUAL", {"1500|12,5|,5"}},
        {"SELECT TO_CHAR(1, '09'), TO_CHAR(12, '09'), TO_CHAR(123, '09') FROM DUAL", {" 01| 12|###"}},
        {"SELECT TRIM(TO_CHAR(12000, '999G999G999D999', 'NLS_NUMERIC_CHARACTERS = '',.''')) FROM DUAL",
         {"12.000,000"}},
        {"SELECT TO_NUMBER('1,5') + 1, TO_NUMBER(NULL) FROM DUAL", {"2.5|<null>"}},
        {"SELECT SUBSTR('ABCDEF', 0, 3), SUBSTR('ABCDEF', 1, 3), SUBSTR('ABCDEF', -2) FROM DUAL",
         {"ABC|ABC|EF"}},
        {"SELECT UPPER(NOME), LOWER('ÇÃO') FROM ZELDU.T WHERE ID = 1", {"JOÃO|ção"}},
        {"SELECT COUNT(*) FROM ZELDU.T WHERE NOME LIKE 'A%'", {"1"}},
        {"SELECT COUNT(*) FROM ZELDU.T WHERE NOME LIKE 'a%'", {"0"}},
        {"SELECT TRIM('  ') FROM DUAL", {"<null>"}},
        {"SELECT 7 / 2, 7 / :D, 1 / NULL FROM DUAL", {"3.5|2.8|<null>"}, {{"D", "2,5"}}},
        // MOD keeps the dividend's sign and gives the dividend back for a zero divisor
        {"SELECT MOD(7, 0), MOD(7, 3), MOD(-7, 3), MOD(7, -3), MOD(7.5, 2), MOD(NULL, 0) FROM DUAL",
         {"7|1|-1|1|1.5|<null>"}},
        {"SELECT MOD(VALOR, 0), MOD(ID, :Z) FROM ZELDU.T WHERE ID = 2", {"12.5|2"}, {{"Z", 0}}},
    });
}

// A number past NUMBER's range (1E126 and beyond, either way) is Oracle's numeric overflow when a row
// brings it, whether a literal, a product the engine carried to infinity, or a value stored so, and
// when it turns into text; the largest NUMBER still reads.
TEST_F(SemanticsTest, NumbersPastNumbersRangeOverflow) {
    testing::execute(*db, "INSERT INTO ZELDU.T (ID, VALOR) VALUES (7, 1E125 * 1E125 * 1E125)");
    expectRefused({
        {"SELECT 1E400 FROM DUAL", 1426},
        {"SELECT 1E308 * 10 FROM DUAL", 1426},
        {"SELECT 1E125 * 1E125 * 1E125 FROM DUAL", 1426},
        {"SELECT 1E125 * 1E125 FROM DUAL", 1426},
        {"SELECT -1E126 FROM DUAL", 1426},
        {"SELECT 1E126, 1 FROM DUAL", 1426},
        {"SELECT COUNT(*) FROM DUAL WHERE 1E130 > 0", 1426},
        {"SELECT :N * 1E125 FROM DUAL", 1426, {{"N", Variant(1e10)}}},
        {"SELECT :N FROM DUAL", 1426, {{"N", Variant(1e130)}}},
        {"SELECT :N FROM DUAL", 1426, {{"N", Variant(-std::numeric_limits<double>::infinity())}}},
        {"SELECT VALOR FROM ZELDU.T WHERE ID = 7", 1426},
        {"SELECT TO_CHAR(1E126) FROM DUAL", 1426},
        {"SELECT TO_CHAR(1E200, '9') FROM DUAL", 1426},
        {"SELECT TO_CHAR(-1E126) FROM DUAL", 1426},
        {"SELECT TO_NUMBER('1E130') FROM DUAL", 1426},
        // turned into text where Oracle expects one
        {"SELECT 'x' || (1E125 * 1E125 * 1E125) FROM DUAL", 1426},
        {"SELECT COUNT(*) FROM ZELDU.T WHERE NOME || VALOR = 'x'", 1426},
        {"SELECT LENGTH(1E125 * 1E125 * 1E125) FROM DUAL", 1426},
        {"SELECT SUBSTR(1E125 * 1E125 * 1E125, 1, 2) FROM DUAL", 1426},
        {"SELECT UPPER(-1E125 * 1E125 * 1E125), 1 FROM DUAL", 1426},
        {"SELECT TRIM(1E125 * 1E125 * 1E125) FROM DUAL", 1426},
        {"SELECT REPLACE('a', 'a', 1E125 * 1E125 * 1E125) FROM DUAL", 1426},
        {"SELECT DECODE(ID, 1, 'x' || VALOR * 1E125) FROM ZELDU.T WHERE ID = 1", 1426},
    });
    expectAll({
        {"SELECT 9.99E125, -9.99E125 FROM DUAL", {"9.99e+125|-9.99e+125"}},
        {"SELECT :N FROM DUAL", {"9.99e+125"}, {{"N", Variant(9.99e125)}}},
        {"SELECT COUNT(*) FROM ZELDU.T WHERE ID = 7", {"1"}},
    });
}

// A number past NUMBER's range never reaches a row: the statement fails as Oracle's numeric overflow
// and the table keeps what it had.
TEST_F(SemanticsTest, NumbersPastNumbersRangeAreNotWritten) {
    const QStringList before = testing::rows(*db, "SELECT ID, VALOR FROM ZELDU.T ORDER BY ID");
    expectRefused({
        {"INSERT INTO ZELDU.T (ID, VALOR) VALUES (7, 1E130)", 1426},
        {"INSERT INTO ZELDU.T (ID, VALOR) VALUES (7, -1E400)", 1426},
        {"UPDATE ZELDU.T SET VALOR = 1E130 WHERE ID = 1", 1426},
        {"INSERT INTO ZELDU.T (ID, VALOR) VALUES (7, :V)", 1426, {{"V", Variant(1e130)}}},
        {"UPDATE ZELDU.T SET VALOR = :V", 1426, {{"V", Variant(std::numeric_limits<double>::quiet_NaN())}}},
        {"UPDATE ZELDU.T SET NOME = 'n' || :V",
         1426,
         {{"V", Variant(std::numeric_limits<double>::infinity())}}},
        {"CREATE TABLE ZELDU.N (V NUMBER DEFAULT 1E130)", 1426},
    });
    EXPECT_EQ(testing::rows(*db, "SELECT ID, VALOR FROM ZELDU.T ORDER BY ID"), before);
    expectRefused({{"SELECT COUNT(*) FROM ZELDU.N", 942}});
}

// LENGTH counts a number's characters as Oracle writes it.
TEST_F(SemanticsTest, LengthOfNumbersAndTexts) {
    expectAll({
        {"SELECT LENGTH(12.5), LENGTH(123), LENGTH(-0.5), LENGTH(VALOR) FROM ZELDU.T WHERE ID = 2",
         {"4|3|3|4"}},
        {"SELECT LENGTH('ção'), LENGTH(NOME), LENGTH(NULL), LENGTH(''), LENGTH(MESTRE) FROM ZELDU.T WHERE ID "
         "= 3",
         {"3|<null>|<null>|<null>|1"}},
    });
}

// Oracle refuses to divide by zero (ORA-01476) where SQLite gives NULL: a query fails, and a
// statement or block that would write changes nothing.
TEST_F(SemanticsTest, DivisionByZeroIsAnErrorThatChangesNothing) {
    const QStringList before = testing::rows(*db, "SELECT ID, VALOR FROM ZELDU.T ORDER BY ID");
    const char* failing[] = {
        "SELECT VALOR / (ID - 1) FROM ZELDU.T",
        "SELECT ID FROM ZELDU.T WHERE 1 / 0 > 0",
        "UPDATE ZELDU.T SET VALOR = VALOR / 0",
        "UPDATE ZELDU.T SET VALOR = VALOR / (ID - 2) WHERE VALOR IS NOT NULL",
        "BEGIN UPDATE ZELDU.T SET VALOR = 1; UPDATE ZELDU.T SET VALOR = ID / (ID - 3); END;",
    };
    for (const char* sql : failing) {
        try {
            testing::rows(*db, QString::fromUtf8(sql));
            ADD_FAILURE() << "no error: " << sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 1476) << sql << "\n" << e.text().toStdString();
        }
        EXPECT_EQ(testing::rows(*db, "SELECT ID, VALOR FROM ZELDU.T ORDER BY ID"), before) << sql;
    }
    // A zero divisor in a row the statement does not reach is no error.
    EXPECT_EQ(testing::rows(*db, "SELECT VALOR / (ID - 1) FROM ZELDU.T WHERE ID = 2"), QStringList{"12.5"});
}

// Values that do not match the columns are the user's mistake, told as Oracle tells it (too many
// values or too few), not an internal error; nothing is written.
TEST_F(SemanticsTest, ValuesThatDoNotMatchTheColumnsGetOraclesErrors) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"INSERT INTO ZELDU.T VALUES (4)", 947},
        {"INSERT INTO ZELDU.T VALUES (4, 'a', 1, NULL, NULL, 9)", 913},
        {"INSERT INTO ZELDU.T (ID, NOME) VALUES (4)", 947},
        {"INSERT INTO ZELDU.T (ID) VALUES (4, 'a')", 913},
        {"INSERT INTO ZELDU.T (ID) SELECT ID, NOME FROM ZELDU.T", 913},
        {"SELECT ID FROM ZELDU.T UNION SELECT ID, NOME FROM ZELDU.T", 1789},
    };
    for (const auto& [sql, code] : cases) {
        try {
            testing::rows(*db, QString::fromUtf8(sql));
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), code) << sql << "\n" << e.text().toStdString();
        }
    }
    EXPECT_EQ(testing::rows(*db, "SELECT COUNT(*) FROM ZELDU.T"), QStringList{"3"});
}

TEST_F(SemanticsTest, DatesAndTextBinds) {
    expectAll({
        {"SELECT TO_CHAR(DATA), TO_CHAR(DATA, 'HH24:MI') FROM ZELDU.T WHERE ID = 1", {"05/03/2025|14:30"}},
        {"SELECT TO_CHAR(TRUNC(DATA)) FROM ZELDU.T WHERE ID = 1", {"05/03/2025"}},
        {"SELECT TRUNC(DATA) D, NVL(DATA, DATA) N FROM ZELDU.T WHERE ID = 1",
         {"2025-03-05 00:00:00|2025-03-05 14:30:00"}},
        {"SELECT 'Saída: ' || T.DATA || '.' FROM ZELDU.T T WHERE T.ID = 2", {"Saída: 06/03/2025."}},
        // dates computed inside inline views and UNION branches stay dates outside
        {"SELECT Y.* FROM (SELECT Z.*, 0 SELECIONADO FROM (SELECT TRUNC(DATA) D, NVL(DATA, DATA) N FROM "
         "ZELDU.T "
         "WHERE ID = 1 UNION ALL SELECT DATA, DATA FROM ZELDU.T WHERE ID = 2) Z ORDER BY D) Y",
         {"2025-03-05 00:00:00|2025-03-05 14:30:00|0", "2025-03-06 00:00:00|2025-03-06 00:00:00|0"}},
        {"SELECT * FROM (SELECT DATA + 1 AMANHA FROM ZELDU.T WHERE ID = 2)", {"2025-03-07 00:00:00"}},
        // a scalar sub-query of a date column is a date
        {"SELECT T.ID, (SELECT MIN(U.DATA)DATA FROM ZELDU.T U WHERE U.ID >= T.ID) PRIMEIRA FROM ZELDU.T T "
         "ORDER BY T.ID",
         {"1|2025-03-05 14:30:00", "2|2025-03-06 00:00:00", "3|<null>"}},
        // a bare NULL in the first branches takes the type of the first branch that has one
        {"SELECT NULL D FROM DUAL UNION ALL SELECT T.DATA FROM ZELDU.T T WHERE T.ID = 2",
         {"<null>", "2025-03-06 00:00:00"}},
        {"SELECT NULL D, 0 N FROM DUAL UNION ALL SELECT NULL, 1 FROM DUAL UNION ALL "
         "SELECT DATA, ID + 1 FROM ZELDU.T WHERE ID = 1 ORDER BY 2",
         {"<null>|0", "<null>|1", "2025-03-05 14:30:00|2"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA BETWEEN :DI AND :DF + 0.99999 ORDER BY ID",
         {"1", "2"},
         {{"DI", Variant::fromDate(QDate(2025, 3, 5))}, {"DF", Variant::fromDate(QDate(2025, 3, 6))}}},
        {"SELECT ID FROM ZELDU.T WHERE DATA >= :D", {"2"}, {{"D", "06/03/2025"}}},
        {"SELECT ID FROM ZELDU.T WHERE (ID, DATA) IN ((1, :A), (2, :B)) ORDER BY ID",
         {"2"},
         {{"A", "05/03/2025"}, {"B", "06/03/2025"}}},
        {"SELECT ID FROM ZELDU.T WHERE (DATA, ID) = (:D, 2)", {"2"}, {{"D", "06/03/2025"}}},
        // whatever the items before it, a bind takes the column at its place
        {"SELECT ID FROM ZELDU.T WHERE (ID, DATA) IN ((-1, :A), (1000 + 1, :A), ((2), :B)) ORDER BY ID",
         {"2"},
         {{"A", "05/03/2025"}, {"B", "06/03/2025"}}},
        {"SELECT ID FROM ZELDU.T WHERE (ID, DATA) IN ((NVL(NULL, 2), :B), (-1, :A))",
         {"2"},
         {{"A", "05/03/2025"}, {"B", "06/03/2025"}}},
        {"SELECT ID FROM ZELDU.T WHERE (ID, DATA) = (3 - 1, :B)", {"2"}, {{"B", "06/03/2025"}}},
        {"SELECT ID FROM ZELDU.T WHERE DATA IN (NULL, DATA + 99, :B)", {"2"}, {{"B", "06/03/2025"}}},
        {"SELECT ID FROM ZELDU.T WHERE ID = :1", {"2"}, {{"1", "2"}}},
        {"SELECT ID FROM ZELDU.T WHERE VALOR = :V", {"2"}, {{"V", "12,5"}}},
        {"SELECT ID FROM ZELDU.T WHERE ID = :1", {}, {{"1", ""}}},
    });
}

// TRUNC and ROUND of a date take Oracle's units and give a DATE, printed, joined and compared as one;
// a NUMBER keeps its places, left of the point too.
TEST_F(SemanticsTest, TruncAndRoundOfADateToAUnit) {
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    expectAll({
        {"SELECT TRUNC(TO_DATE('07/03/2025 14:30', 'DD/MM/YYYY HH24:MI'), 'MM'), TRUNC(SYSDATE, 'DD'), "
         "ROUND(SYSDATE, 'HH24'), ROUND(SYSDATE) FROM DUAL",
         {"2025-03-01 00:00:00|2025-03-07 00:00:00|2025-03-07 14:00:00|2025-03-08 00:00:00"}},
        {"SELECT TO_CHAR(TRUNC(SYSDATE, 'YYYY')), 'desde ' || TRUNC(SYSDATE, 'Q') FROM DUAL",
         {"01/01/2025|desde 01/01/2025"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA >= TRUNC(SYSDATE, 'MM') ORDER BY ID", {"1", "2"}},
        {"SELECT ID FROM ZELDU.T WHERE TRUNC(DATA, 'DD') = TO_DATE('05/03/2025', 'DD/MM/YYYY')", {"1"}},
        {"SELECT ROUND(DATA, 'DD'), TRUNC(DATA, :U) FROM ZELDU.T WHERE ID = 1",
         {"2025-03-06 00:00:00|2025-03-02 00:00:00"},
         {{"U", "DAY"}}},
        {"SELECT TRUNC(SYSDATE, NULL), TRUNC('05/03/2025', 'MM') FROM DUAL", {"<null>|2025-03-01 00:00:00"}},
        // a date a choice or a group function gives
        {"SELECT TRUNC(NVL(DATA, SYSDATE), 'MM'), TRUNC(DECODE(ID, 1, DATA), 'YYYY'), "
         "ROUND(CASE WHEN ID = 1 THEN DATA - 1 END, 'DD') FROM ZELDU.T WHERE ID = 1",
         {"2025-03-01 00:00:00|2025-01-01 00:00:00|2025-03-05 00:00:00"}},
        {"SELECT TRUNC(MAX(DATA), 'MM') FROM ZELDU.T", {"2025-03-01 00:00:00"}},
        // a date bound, cut to a unit that is bound too, is a DATE
        {"SELECT TRUNC(:D, :U), ROUND(:D, :U) R, TRUNC(:D) FROM DUAL",
         {"2025-03-01 00:00:00|2025-03-01 00:00:00|2025-03-07 00:00:00"},
         {{"D", Variant::fromDateTime(QDateTime(QDate(2025, 3, 7), QTime(14, 30)))}, {"U", "MM"}}},
        {"SELECT ROUND(1234.5678, 2), ROUND(1234, -2), ROUND(1.005, 2), ROUND(-2.5, 0), TRUNC(15.79, 1), "
         "ROUND(2.5) FROM DUAL",
         {"1234.57|1200|1.01|-3|15.7|3"}},
    });
    expectRefused({
        {"SELECT TRUNC(SYSDATE, 'SS') FROM DUAL", 1899},
        {"SELECT ROUND(SYSDATE, 'YYYYMM') FROM DUAL", 1898},
        {"SELECT TRUNC(SYSDATE, 'XYZ') FROM DUAL", 1821},
        // a date's unit is a text: a number given converts to one ('2'), which is no unit
        {"SELECT TRUNC(SYSDATE, 2) FROM DUAL", 1821},
        {"SELECT ROUND(DATA, 2) FROM ZELDU.T WHERE ID = 1", 1821},
        {"SELECT ROUND(TRUNC(SYSDATE), :P) FROM DUAL", 1821, {{"P", 2}}},
        // a bind's value types it: a date's unit is no number, a number's places no date's unit
        {"SELECT TRUNC(:D, 2) FROM DUAL", 1821, {{"D", Variant::fromDate(QDate(2025, 3, 7))}}},
        {"SELECT ROUND(:D, 1) FROM DUAL", 1821, {{"D", Variant::fromDate(QDate(2025, 3, 7))}}},
        {"SELECT TRUNC(:D, :P) FROM DUAL", 1821, {{"D", Variant::fromDate(QDate(2025, 3, 7))}, {"P", 2}}},
        {"SELECT TRUNC(:N, :U) FROM DUAL", 1722, {{"N", 123.456}, {"U", "MM"}}},
        {"SELECT ROUND(:N, :U) FROM DUAL", 1722, {{"N", 45723}, {"U", "YYYY"}}},
    });
    expectAll({{"SELECT TRUNC(:N, :P), ROUND(:N, 1), ROUND(:T, 1) FROM DUAL",
                {"123.45|123.5|1.6"},
                {{"N", 123.456}, {"P", 2}, {"T", "1,55"}}}});
}

// TRUNC and ROUND of a NUMBER work on the decimal digits it is written with, as Oracle's NUMBER is
// decimal: places past its digits leave it as it is, places past all of them to the left cut it
// whole. A text converts as Oracle converts one, the places too, and a whole number keeps its last
// digit.
TEST_F(SemanticsTest, TruncAndRoundOfANumberWorkOnItsDecimalDigits) {
    expectAll({
        {"SELECT TRUNC(0.29, 2), TRUNC(2.01, 2), TRUNC(4.35, 2), TRUNC(1.15, 2), TRUNC(1.005, 3), "
         "TRUNC(-4.35, 1) FROM DUAL",
         {"0.29|2.01|4.35|1.15|1.005|-4.3"}},
        {"SELECT TRUNC(1.5, 309), TRUNC(1E-5, 400), TRUNC(1.5, -400), TRUNC(1.5, 2147483648), "
         "ROUND(1.5, -400), ROUND(5, -1), ROUND(999.5, 0), ROUND(-0.4) FROM DUAL",
         {"1.5|1e-05|0|1.5|0|10|1000|0"}},
        {"SELECT TRUNC(1234.5678, -2), ROUND(-1250, -2), TRUNC(VALOR, 1), ROUND(VALOR) FROM ZELDU.T "
         "WHERE ID = 2",
         {"1200|-1300|12.5|13"}},
        {"SELECT ROUND('2,5'), ROUND('2,5', 0), TRUNC('2,5'), TRUNC(1.5, '1'), ROUND(1.555, :P) FROM DUAL",
         {"3|3|2|1.5|1.56"},
         {{"P", "2"}}},
        {"SELECT ROUND(123456789012345678), TRUNC(123456789012345678, -2), ROUND(123456789012345678, -2) "
         "FROM DUAL",
         {"123456789012345678|123456789012345600|123456789012345700"}},
        {"SELECT ROUND(NULL), TRUNC(1, NULL) FROM DUAL", {"<null>|<null>"}},
        // a NUMBER the adapter types from how it is made keeps a number's places
        {"SELECT TRUNC((123.456), 1), TRUNC(1 + 122.456, '1'), ROUND(ABS(-1.555), 2), TRUNC(VALOR * 2, -1), "
         "ROUND(-VALOR, 0) FROM ZELDU.T WHERE ID = 2",
         {"123.4|123.4|1.56|20|-13"}},
    });
    expectRefused({
        {"SELECT ROUND('abc') FROM DUAL", 1722},
        {"SELECT TRUNC('abc') FROM DUAL", 1722},
        {"SELECT ROUND(1.5, 'x') FROM DUAL", 1722},
        // a NUMBER's places are a number, so a date's unit given to one is no number
        {"SELECT TRUNC(123.456, 'MM') FROM DUAL", 1722},
        {"SELECT ROUND(VALOR, 'YYYY') FROM ZELDU.T WHERE ID = 2", 1722},
        // so is one whose type shows in how it is made: a group, a sum, a product, a sign, a function
        {"SELECT TRUNC((123.456), 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(1 + 122.456, 'MM') FROM DUAL", 1722},
        {"SELECT ROUND(1 + 122.456, 'YYYY') FROM DUAL", 1722},
        {"SELECT TRUNC(123.456 * 1, 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(ID * 45000, 'MM') FROM ZELDU.T WHERE ID = 1", 1722},
        {"SELECT ROUND(VALOR / 2, 'MM') FROM ZELDU.T WHERE ID = 2", 1722},
        {"SELECT TRUNC(-(1.5), 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(ABS(123.456), 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(TO_NUMBER('123'), 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(LENGTH('abc'), 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(TRUNC(123.456), 'MM') FROM DUAL", 1722},
        {"SELECT ROUND(ROUND(123.456, 1), 'MM') FROM DUAL", 1722},
        // and one that a choice or a group function gives from numbers
        {"SELECT TRUNC(NVL(VALOR, 0), 'MM') FROM ZELDU.T", 1722},
        {"SELECT TRUNC(SUM(VALOR), 'MM') FROM ZELDU.T", 1722},
        {"SELECT TRUNC(AVG(VALOR), 'MM') FROM ZELDU.T", 1722},
        {"SELECT TRUNC(MAX(VALOR), 'MM') FROM ZELDU.T", 1722},
        {"SELECT ROUND(MIN(ID), 'YYYY') FROM ZELDU.T", 1722},
        {"SELECT TRUNC(DECODE(ID, 1, VALOR), 'MM') FROM ZELDU.T", 1722},
        {"SELECT TRUNC((SELECT SUM(VALOR) FROM ZELDU.T), 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(CASE WHEN 1 = 1 THEN 1.5 END, 'MM') FROM DUAL", 1722},
        {"SELECT TRUNC(CASE WHEN ID = 1 THEN NULL ELSE VALOR + 1 END, 'MM') FROM ZELDU.T", 1722},
    });
}

// A date past 31/12/9999, or before the first day Oracle's DATE holds, is ORA-01841 wherever one is
// made: a row that brings it, its text, a bind, TO_DATE, TRUNC and ROUND, and a write of one.
TEST_F(SemanticsTest, DatesPastDatesRangeAreRefused) {
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    const Variant tenThousand = Variant::fromDateTime(QDateTime(QDate(10000, 1, 1), QTime(0, 0)));
    expectRefused({
        {"SELECT TO_DATE('31/12/9999', 'DD/MM/YYYY') + 1 FROM DUAL", 1841},
        {"SELECT SYSDATE + 1E9 FROM DUAL", 1841},
        {"SELECT SYSDATE - 1E7 FROM DUAL", 1841},
        {"SELECT TO_CHAR(SYSDATE + 1E9) FROM DUAL", 1841},
        {"SELECT TO_CHAR(SYSDATE - 1E7, 'DD/MM/SYYYY') FROM DUAL", 1841},
        {"SELECT 'x' || (SYSDATE + 1E9) FROM DUAL", 1841},
        {"SELECT * FROM (SELECT DATA + 1E9 D FROM ZELDU.T WHERE ID = 1)", 1841},
        {"SELECT TRUNC(SYSDATE + 1E9, 'MM') FROM DUAL", 1841},
        {"SELECT ROUND(TO_DATE('31/12/9999', 'DD/MM/YYYY'), 'YYYY') FROM DUAL", 1841},
        {"SELECT TO_DATE('01/01/-4714', 'DD/MM/SYYYY') FROM DUAL", 1841},
        // the session's format reads four digits of the year, as the same model written out does
        {"SELECT TO_DATE('01/01/10000') FROM DUAL", 1830},
        {"SELECT TO_DATE('01/01/10000', 'DD/MM/YYYY') FROM DUAL", 1830},
        {"SELECT :D FROM DUAL", 1841, {{"D", tenThousand}}},
        {"INSERT INTO ZELDU.T (ID, DATA) VALUES (9, :D)", 1841, {{"D", tenThousand}}},
        // made by a sum the adapter types as a date, wherever it stands
        {"SELECT 1E9 + SYSDATE FROM DUAL", 1841},
        {"SELECT COUNT(*) FROM DUAL WHERE SYSDATE + 2936000 > SYSDATE", 1841},
        {"SELECT ID FROM ZELDU.T WHERE DATA - 1E7 < SYSDATE", 1841},
        {"SELECT LENGTH(SYSDATE + 2936000), 1 FROM DUAL", 1841},
        {"SELECT ID FROM ZELDU.T ORDER BY DATA + 1E7", 1841},
    });
    expectAll({
        {"SELECT TO_DATE('31/12/9999 23:59:59', 'DD/MM/YYYY HH24:MI:SS'), "
         "TO_CHAR(TO_DATE('01/01/-4713', 'DD/MM/SYYYY'), 'SYYYY') FROM DUAL",
         {"9999-12-31 23:59:59|-4713"}},
        {"SELECT COUNT(*) FROM ZELDU.T WHERE ID = 9", {"0"}},
    });
    expectRefused({{"UPDATE ZELDU.T SET DATA = DATA + 1E7 WHERE ID = 1", 1841}});
    expectAll({{"SELECT DATA FROM ZELDU.T WHERE ID = 1", {"2025-03-05 14:30:00"}}});
}

// Each DATE column the stand-in creates refuses a date past the range as it is written, whatever
// made it (a bind's sum, whose type shows only when the statement runs, is one the adapter cannot
// type): nothing is stored that every later read of the table would refuse. NULL, the last and
// first days and a date written as text still go in; a text that is no date in the session's format
// is refused with Oracle's error, whichever way the statement writes it.
TEST_F(SemanticsTest, AWriteOfADatePastTheRangeIsRefused) {
    const Variant lastSecond = Variant::fromDateTime(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    testing::runScript(*db, R"(
CREATE TABLE ZELDU.TD (ID NUMBER(5), D DATE, "Quando" TIMESTAMP(6) NOT NULL);
ALTER TABLE ZELDU.TD ADD E DATE;
)");
    try {
        testing::execute(*db, "INSERT INTO ZELDU.TD (ID, D, \"Quando\") VALUES (1, :D + 1, SYSDATE)",
                         {{"D", lastSecond}});
        ADD_FAILURE() << "written";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 1841);
        EXPECT_TRUE(e.text().contains(QLatin1String("gravada em D"))) << e.what();
    }
    expectRefused({
        {"INSERT INTO ZELDU.TD (ID, \"Quando\") VALUES (1, :D + 1)", 1841, {{"D", lastSecond}}},
        {"INSERT INTO ZELDU.TD (ID, E, \"Quando\") VALUES (1, :D - 1E7, SYSDATE)", 1841, {{"D", lastSecond}}},
        {"INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, DATA) VALUES (1, :D + 1)", 1841, {{"D", lastSecond}}},
    });
    expectAll({
        {"INSERT INTO ZELDU.TD (ID, D, \"Quando\", E) VALUES (2, :D, TO_DATE('01/01/-4713', 'DD/MM/SYYYY'), "
         "NULL)",
         {},
         {{"D", lastSecond}}},
        {"INSERT INTO ZELDU.TD (ID, D, \"Quando\") VALUES (3, '05/03/2025', SYSDATE)", {}},
        {"UPDATE ZELDU.TD SET E = '06/03/2025 08:15' WHERE ID = 3", {}},
        {"SELECT ID, TO_CHAR(D, 'DD/MM/YYYY HH24:MI:SS') FROM ZELDU.TD ORDER BY ID",
         {"2|31/12/9999 23:59:59", "3|05/03/2025 00:00:00"}},
        // the texts went in as dates, which count in days
        {"SELECT D + 1, E - D FROM ZELDU.TD WHERE ID = 3", {"2025-03-06 00:00:00|1.34375"}},
        {"INSERT INTO ZELDU.TD VALUES (5, '07/03/2025', SYSDATE, NULL)", {}},
        {"SELECT D + 1 FROM ZELDU.TD WHERE ID = 5", {"2025-03-08 00:00:00"}},
        {"SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN", {"0"}},
    });
    expectRefused({
        {"UPDATE ZELDU.TD SET E = :D + 1", 1841, {{"D", lastSecond}}},
        // a fifth digit of the year is more than the session's format reads, not an hour
        {"INSERT INTO ZELDU.TD (ID, D, \"Quando\") VALUES (4, '01/01/10000', SYSDATE)", 1830},
        {"INSERT INTO ZELDU.TD (ID, D, \"Quando\") VALUES (4, :D, SYSDATE)", 1830, {{"D", "01/01/10000"}}},
        {"INSERT INTO ZELDU.TD (ID, D, \"Quando\") VALUES (4, 'abc', SYSDATE)", 1858},
        {"INSERT INTO ZELDU.TD (ID, D, \"Quando\") VALUES (4, '31/02/2025', SYSDATE)", 1839},
        {"INSERT INTO ZELDU.TD VALUES (4, 'abc', SYSDATE, NULL)", 1858},
        {"INSERT INTO ZELDU.TD (ID, D, \"Quando\") SELECT 4, '01/01/10000', SYSDATE FROM DUAL", 1830},
        {"UPDATE ZELDU.TD SET D = 'abc' WHERE ID = 3", 1858},
    });
    expectAll({{"SELECT COUNT(*) FROM ZELDU.TD WHERE E IS NOT NULL OR ID = 4", {"1"}}});
}

// A text compared with a DATE column reads as a date in the session's format, as a text bind does,
// wherever the comparison stands; one that is no date is Oracle's error.
TEST_F(SemanticsTest, TextsComparedWithADateColumnReadAsDates) {
    expectAll({
        {"SELECT ID FROM ZELDU.T WHERE DATA = '06/03/2025'", {"2"}},
        {"SELECT ID FROM ZELDU.T WHERE '06/03/2025' = DATA", {"2"}},
        {"SELECT ID FROM ZELDU.T T WHERE T.DATA <> '06/03/2025'", {"1"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA IN ('06/03/2025', '01/01/2000')", {"2"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA NOT IN ('06/03/2025')", {"1"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA >= '01/03/2025' ORDER BY ID", {"1", "2"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA BETWEEN '01/03/2025' AND '05/03/2025 23:59:59'", {"1"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA NOT BETWEEN '01/03/2025' AND '05/03/2025 23:59:59'", {"2"}},
        {"SELECT ID FROM ZELDU.T WHERE (ID, DATA) IN ((2, '06/03/2025'))", {"2"}},
        // A DATE that is a call or in parentheses, on either side.
        {"SELECT ID FROM ZELDU.T WHERE TRUNC(DATA) = '05/03/2025'", {"1"}},
        {"SELECT ID FROM ZELDU.T WHERE '06/03/2025' = NVL(DATA, SYSDATE)", {"2"}},
        {"SELECT ID FROM ZELDU.T WHERE (DATA) = '06/03/2025'", {"2"}},
        {"SELECT COUNT(*) FROM ZELDU.T HAVING MAX(DATA) = '06/03/2025'", {"3"}},
        // A DATE column of a table joined by JOIN ... ON or USING.
        {"SELECT A.ID FROM ZELDU.T A JOIN ZELDU.T B ON B.ID = A.ID AND B.DATA = '06/03/2025'", {"2"}},
        {"SELECT A.ID FROM ZELDU.T A LEFT OUTER JOIN ZELDU.T B ON B.ID = A.MESTRE WHERE A.DATA = "
         "'06/03/2025'",
         {"2"}},
        {"SELECT TO_CHAR(B.DATA, 'DD/MM/YYYY HH24:MI') FROM ZELDU.T A INNER JOIN ZELDU.T B ON B.ID = "
         "A.MESTRE "
         "WHERE A.ID = 2",
         {"05/03/2025 14:30"}},
        {"SELECT A.ID FROM ZELDU.T A JOIN ZELDU.T B USING (ID) WHERE B.DATA = '06/03/2025'", {"2"}},
        {"SELECT A.ID FROM (ZELDU.T A JOIN ZELDU.T B ON B.ID = A.ID) WHERE B.DATA = '06/03/2025'", {"2"}},
        {"SELECT A.ID FROM ZELDU.T A JOIN (ZELDU.T B JOIN ZELDU.T C ON C.ID = B.ID) ON B.ID = A.ID "
         "WHERE C.DATA = '06/03/2025'",
         {"2"}},
        // A date joined with || to a text is a text.
        {"SELECT ID FROM ZELDU.T WHERE '' || TRUNC(DATA) = '06/03/2025'", {"2"}},
        {"SELECT ID FROM ZELDU.T WHERE '06/03/2025' = (DATA) || ''", {"2"}},
        {"UPDATE ZELDU.T SET NOME = 'Bia' WHERE DATA = '06/03/2025'", {}},
        {"SELECT NOME FROM ZELDU.T WHERE ID = 2", {"Bia"}},
        // Compared within what a SET assigns, not assigned.
        {"UPDATE ZELDU.T SET VALOR = CASE WHEN DATA = '06/03/2025' THEN 6 ELSE 0 END, "
         "MESTRE = (SELECT MAX(ID) FROM ZELDU.T WHERE DATA = '05/03/2025 14:30')",
         {}},
        {"SELECT ID, VALOR, MESTRE FROM ZELDU.T ORDER BY ID", {"1|0|1", "2|6|1", "3|0|1"}},
    });
    EXPECT_EQ(testing::execute(*db, "DELETE FROM ZELDU.T WHERE DATA < '06/03/2025'"), 1);
    EXPECT_EQ(
        testing::execute(*db, "DELETE FROM ZELDU.T WHERE DATA NOT BETWEEN '01/03/2025' AND '06/03/2025'"), 0);
    expectRefused({
        {"SELECT ID FROM ZELDU.T WHERE DATA = 'abc'", 1858},
        {"SELECT ID FROM ZELDU.T WHERE DATA > '31/02/2025'", 1839},
        {"SELECT ID FROM ZELDU.T WHERE DATA IN ('01/01/10000')", 1830},
    });
}

// Whatever form writes a text into a DATE column, the column holds a date: it counts in days.
// SQLite's forms of writing (rows after the first of VALUES, a list of values for a list of
// columns) are Oracle's errors.
TEST_F(SemanticsTest, TextsWrittenIntoADateColumnByAnyFormAreDates) {
    testing::runScript(*db, "CREATE TABLE ZELDU.TD (ID NUMBER, D DATE, N NUMBER, E DATE);");
    expectAll({
        {"INSERT INTO ZELDU.TD (ID, D) SELECT 18, '19/03/2025' FROM DUAL", {}},
        {"INSERT INTO ZELDU.TD (ID, D) SELECT 9, :D FROM DUAL", {}, {{"D", "09/03/2025"}}},
        {"INSERT INTO ZELDU.TD (D, ID) SELECT '12/03/2025' AS D, 12 FROM DUAL", {}},
        {"INSERT INTO ZELDU.TD SELECT 10, '10/03/2025' X, 1, NULL FROM DUAL UNION ALL "
         "SELECT 11, '11/03/2025', 2, NULL FROM DUAL",
         {}},
        {"INSERT INTO ZELDU.TD (ID) VALUES (13)", {}},
        {"UPDATE ZELDU.TD SET (E, N) = (SELECT '01/01/2024', 1 FROM DUAL) WHERE ID = 18", {}},
        {"UPDATE ZELDU.TD SET E = NVL(D, '01/01/2020') WHERE ID = 13", {}},
        {"UPDATE ZELDU.TD SET E = DECODE(ID, 0, D, '02/01/2020') WHERE ID = 9", {}},
        {"SELECT ID, D + 1, E + 1 FROM ZELDU.TD ORDER BY ID",
         {"9|2025-03-10 00:00:00|2020-01-03 00:00:00", "10|2025-03-11 00:00:00|<null>",
          "11|2025-03-12 00:00:00|<null>", "12|2025-03-13 00:00:00|<null>", "13|<null>|2020-01-02 00:00:00",
          "18|2025-03-20 00:00:00|2024-01-02 00:00:00"}},
        {"SELECT COUNT(*) FROM ZELDU.TD WHERE D > SYSDATE - 1E5 OR E > SYSDATE - 1E5", {"6"}},
    });
    expectRefused({
        {"INSERT INTO ZELDU.TD (ID, D) VALUES (21, '07/03/2025'), (22, '08/03/2025')", 933},
        {"UPDATE ZELDU.TD SET (E, N) = ('01/01/2024', 1)", 1767},
        {"INSERT INTO ZELDU.TD (ID, D) SELECT 23, 'abc' FROM DUAL", 1858},
        {"UPDATE ZELDU.TD SET E = NVL(D, '31/02/2020') WHERE ID = 13", 1839},
    });
    expectAll({
        {"SELECT COUNT(*) FROM ZELDU.TD WHERE ID > 20", {"0"}},
        // A row value compared within a SET's expression is no list of columns.
        {"UPDATE ZELDU.TD SET N = CASE WHEN (ID) = (13) THEN 5 ELSE N END WHERE ID = 13", {}},
        {"SELECT N FROM ZELDU.TD WHERE ID = 13", {"5"}},
    });
}

// A date plus or minus a number is a DATE, whichever side it stands on; the days between two dates
// a NUMBER. A date added to a date, or taken from a number, is Oracle's error.
TEST_F(SemanticsTest, DateArithmeticIsTypedAsOracleTypesIt) {
    expectAll({
        {"SELECT 1 + DATA, DATA - 1, DATA - DATA, TO_CHAR(2 + DATA), 0.5 + DATA + 0.5 FROM ZELDU.T WHERE ID "
         "= 2",
         {"2025-03-07 00:00:00|2025-03-05 00:00:00|0|08/03/2025|2025-03-07 00:00:00"}},
        {"SELECT ID FROM ZELDU.T WHERE 1 + DATA > TO_DATE('06/03/2025', 'DD/MM/YYYY') ORDER BY ID",
         {"1", "2"}},
    });
    expectRefused({
        {"SELECT 1 - SYSDATE FROM DUAL", 932},
        {"SELECT ID FROM ZELDU.T WHERE VALOR - DATA > 0", 932},
        {"SELECT SYSDATE + DATA FROM ZELDU.T", 975},
        {"SELECT (DATA + 1) + (SYSDATE - 1) FROM ZELDU.T", 975},
    });
}

// TO_NUMBER with a model reads the text as TO_CHAR writes it with that model; a text it does not
// write is ORA-01722, a model TO_CHAR refuses ORA-01481.
TEST_F(SemanticsTest, ToNumberReadsItsModelAsToCharWritesIt) {
    expectAll({
        {"SELECT TO_NUMBER('1.234,56', '9G999D99'), TO_NUMBER(' -1.234,5 ', 'FM9G999D99'), "
         "TO_NUMBER('1234', '9G999'), TO_NUMBER('FF', 'XX') FROM DUAL",
         {"1234.56|-1234.5|1234|255"}},
        {"SELECT TO_NUMBER('12,345.6', '99G999D9', 'NLS_NUMERIC_CHARACTERS = ''.,'''), "
         "TO_NUMBER(VALOR, '9G999D99'), TO_NUMBER(NULL, '9'), TO_NUMBER('1', NULL) FROM ZELDU.T WHERE ID = 2",
         {"12345.6|12.5|<null>|<null>"}},
    });
    expectRefused({
        {"SELECT TO_NUMBER('1.234,56', '999D99') FROM DUAL", 1722},
        {"SELECT TO_NUMBER('1,234', '9G999') FROM DUAL", 1722},
        {"SELECT TO_NUMBER('1', '$9') FROM DUAL", 1481},
        {"SELECT TO_NUMBER('07/03', 'DD/MM') FROM DUAL", 1481},
        {"SELECT TO_NUMBER('1.234,56', '9G999D99', 'garbage') FROM DUAL", 12702},
        {"SELECT TO_CHAR(1234.5, '9G999D99', 'NLS_NUMERIC_CHARACTERS = ''xx''') FROM DUAL", 12702},
        {"SELECT TO_NUMBER(:T, :M) FROM DUAL", 1426, {{"T", QString(105, u'F')}, {"M", QString(105, u'X')}}},
    });
    expectAll({{"SELECT TO_NUMBER('FFFFFFFFFFFFFFFFFFFF', 'XXXXXXXXXXXXXXXXXXXX') FROM DUAL",
                {"1.20892581961463e+24"}}});
    // A date reads as its text in the session's format, as Oracle converts it, never as a day number.
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    for (const char* sql :
         {"SELECT TO_NUMBER(SYSDATE, '99') FROM DUAL", "SELECT TO_NUMBER(DATA) FROM ZELDU.T WHERE ID = 2"}) {
        try {
            testing::rows(*db, QString::fromUtf8(sql));
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 1722) << sql;
            EXPECT_TRUE(e.text().contains(QRegularExpression(QStringLiteral("\\d\\d/03/2025")))) << e.what();
        }
    }
}

// A column's DEFAULT is any expression, written without parentheses as Oracle takes it: a row that
// does not name the column gets its value, a date as the stand-in keeps dates. Where the engine
// cannot compute it for the rows a table has, adding the column is refused.
TEST_F(SemanticsTest, ColumnDefaultsAreExpressions) {
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    expectAll({
        {"CREATE TABLE ZELDU.P (A NUMBER, D DATE DEFAULT SYSDATE NOT NULL, E NUMBER DEFAULT NVL(NULL, 3), "
         "F VARCHAR2(9) DEFAULT 'a' || 'b' CHECK (F IS NOT NULL), G NUMBER DEFAULT -1, "
         "H NUMBER DEFAULT CASE WHEN 1 IS NULL THEN 1 ELSE 2 END NOT NULL, I NUMBER DEFAULT (4) + 1)",
         {}},
        {"INSERT INTO ZELDU.P (A) VALUES (1)", {}},
        {"SELECT A, TO_CHAR(D, 'DD/MM/YYYY HH24:MI'), E, F, G, H, I FROM ZELDU.P",
         {"1|07/03/2025 14:05|3|ab|-1|2|5"}},
        {"CREATE TABLE ZELDU.VAZIA (A NUMBER)", {}},
        {"ALTER TABLE ZELDU.VAZIA ADD D DATE DEFAULT TRUNC(SYSDATE)", {}},
        {"INSERT INTO ZELDU.VAZIA (A) VALUES (1)", {}},
        {"SELECT TO_CHAR(D, 'DD/MM/YYYY HH24:MI') FROM ZELDU.VAZIA", {"07/03/2025 00:00"}},
    });
    expectRefused({{"ALTER TABLE ZELDU.T ADD CRIADO DATE DEFAULT SYSDATE", 3001}});
}

// TO_CHAR of a date reads its model as a date's whatever it holds ("D" is the day of the week, not
// a decimal point), in the session's language; TO_DATE reads month names; what neither knows fails
// with Oracle's error instead of printing the model as text.
TEST_F(SemanticsTest, DateFormatModelsOfEveryKindThroughTheAdapter) {
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    expectAll({
        {"SELECT TO_CHAR(SYSDATE, 'DD MON YYYY'), TO_CHAR(SYSDATE, 'DAY'), TO_CHAR(SYSDATE, 'D'), "
         "TO_CHAR(SYSDATE, 'Q'), TO_CHAR(SYSDATE, 'WW'), TO_CHAR(SYSDATE, 'AM'), TO_CHAR(SYSDATE, '\"de\"') "
         "FROM DUAL",
         {"07 MAR 2025|SEXTA-FEIRA  |6|1|10|PM|de"}},
        {"SELECT TO_CHAR(DATA, 'D'), TO_CHAR(DATA, 'fmDay', 'NLS_DATE_LANGUAGE = AMERICAN') FROM ZELDU.T "
         "WHERE ID = 1",
         {"4|Wednesday"}},
        {"SELECT TO_CHAR(TO_DATE('07-MAR-2025', 'DD-MON-YYYY'), 'DD/MM/YYYY') FROM DUAL", {"07/03/2025"}},
        {"SELECT ID FROM ZELDU.T WHERE DATA < TO_DATE('06-mar-2025', 'DD-MON-YYYY')", {"1"}},
    });
    expectRefused({
        {"SELECT TO_CHAR(SYSDATE, 'DD MOM YYYY') FROM DUAL", 1821},
        {"SELECT TO_CHAR(DATA, 'HH24:MI:SS.FF') FROM ZELDU.T", 1821},
        {"SELECT TO_DATE('07-XYZ-2025', 'DD-MON-YYYY') FROM DUAL", 1843},
        {"SELECT TO_DATE('07/03/2025 10:00', 'DD/MM/YYYY') FROM DUAL", 1830},
    });
}

// A NUMBER and a DATE are both numbers to the engine, so the adapter tells them apart by what it
// knows of the argument: a NUMBER's model is a number's (a date's model is ORA-01481, never a day of
// the serial), and TO_DATE reads a NUMBER's digits, or a DATE's text in the session's format, with
// its model. A bind's type shows in its value: a whole number is a NUMBER, a date is bound as a
// fraction of days. Every model is checked.
TEST_F(SemanticsTest, NumbersAndDatesKeepTheirOwnFormatModels) {
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    testing::execute(*db, "INSERT INTO ZELDU.T (ID, VALOR) VALUES (20250307, 255)");
    expectAll({
        {"SELECT TO_CHAR(TO_DATE(ID, 'YYYYMMDD'), 'DD/MM/YYYY'), TO_DATE(ID, 'YYYYMMDD') FROM ZELDU.T WHERE "
         "ID = 20250307",
         {"07/03/2025|2025-03-07 00:00:00"}},
        {"SELECT TO_CHAR(TO_DATE(20250307, 'YYYYMMDD'), 'DD/MM/YYYY') FROM DUAL", {"07/03/2025"}},
        {"SELECT TO_CHAR(255, 'XX'), TO_CHAR(255, 'FMxx'), TO_CHAR(10, '0XXX'), TO_CHAR(VALOR, 'XXXX'), "
         "TO_CHAR(4096, 'XX') FROM ZELDU.T WHERE ID = 20250307",
         {" FF|ff|000A|   FF|###"}},
        {"SELECT TO_CHAR(ID, '99999999'), TO_CHAR(ID), TO_CHAR(VALOR, 'FM9G990D00') FROM ZELDU.T WHERE ID = "
         "1",
         {"        1|1|1.500,00"}},
        {"SELECT TO_DATE(DATA, 'DD/MM/YYYY') FROM ZELDU.T WHERE ID = 1", {"2025-03-05 00:00:00"}},
        {"SELECT TO_DATE(SYSDATE, 'DD/MM/YYYY HH24:MI') FROM DUAL", {"2025-03-07 00:00:00"}},
        {"SELECT TO_CHAR(ID, NULL), TO_DATE(ID, NULL) FROM ZELDU.T WHERE ID = 1", {"<null>|<null>"}},
        {"SELECT TO_CHAR(:D, 'DD/MM/YYYY'), TO_CHAR(:N, '99999999'), TO_DATE(:D, 'DD/MM/YYYY'), "
         "TO_CHAR(TO_DATE(:N, 'YYYYMMDD'), 'DD/MM/YYYY') FROM DUAL",
         {"06/03/2025| 20250307|2025-03-06 00:00:00|07/03/2025"},
         {{"D", Variant::fromDateTime(QDateTime(QDate(2025, 3, 6), QTime(10, 30)))},
          {"N", Variant(20250307)}}},
    });
    expectRefused({
        {"SELECT TO_CHAR(ID, 'DD/MM/YYYY') FROM ZELDU.T WHERE ID = 1", 1481},
        {"SELECT TO_CHAR(VALOR, 'DD') FROM ZELDU.T WHERE ID = 1", 1481},
        {"SELECT TO_CHAR(20250307, 'DD/MM/YYYY') FROM DUAL", 1481},
        {"SELECT TO_CHAR(255, '9X') FROM DUAL", 1481},
        {"SELECT TO_CHAR(5, 'S999') FROM DUAL", 1481},
        {"SELECT TO_DATE(1, 'DD MOM') FROM DUAL", 1821},
        {"SELECT TO_DATE(ID, 'DD MOM') FROM ZELDU.T WHERE ID = 1", 1821},
        {"SELECT TO_DATE(SYSDATE, 'FF') FROM DUAL", 1821},
        {"SELECT TO_DATE(20251307, 'YYYYMMDD') FROM DUAL", 1843},
        {"SELECT TO_CHAR(:N, 'DD/MM/YYYY') FROM DUAL", 1481, {{"N", Variant(20250307)}}},
        {"SELECT TO_DATE(:D, 'FF') FROM DUAL", 1821, {{"D", Variant::fromDate(QDate(2025, 3, 6))}}},
        // the engine's numbers go past the largest NUMBER to infinity
        {"SELECT TO_CHAR(VALOR * 1E308, '999G990D00') FROM ZELDU.T WHERE ID = 1", 1426},
        {"SELECT TO_CHAR(-VALOR * 1E308, 'FM990') FROM ZELDU.T WHERE ID = 1", 1426},
        {"SELECT TO_CHAR(VALOR * 1E308) FROM ZELDU.T WHERE ID = 1", 1426},
        {"SELECT TO_CHAR(:N * 1E308, '990') FROM DUAL", 1426, {{"N", Variant(1e10)}}},
    });
}

TEST_F(SemanticsTest, TextBoundIntoNumberAndDateColumnsConvertsWithSessionSettings) {
    testing::execute(*db, "INSERT INTO ZELDU.T (ID, VALOR, DATA) VALUES (:I, :V, :D)",
                     {{"I", "4"}, {"V", "1,5"}, {"D", "02/01/2026 10:00:00"}});
    EXPECT_EQ(testing::rows(*db, "SELECT VALOR, DATA FROM ZELDU.T WHERE ID = 4"),
              QStringList{"1.5|2026-01-02 10:00:00"});
    for (const auto& [column, text] :
         std::vector<std::pair<QString, QString>>{{"VALOR", "abc"}, {"DATA", "31/02/2026"}}) {
        EXPECT_THROW(
            testing::execute(*db, "UPDATE ZELDU.T SET " + column + " = :X WHERE ID = 4", {{"X", text}}),
            OracleError)
            << column.toStdString();
    }
    EXPECT_EQ(testing::rows(*db, "SELECT VALOR, DATA FROM ZELDU.T WHERE ID = 4"),
              QStringList{"1.5|2026-01-02 10:00:00"});
}

TEST_F(SemanticsTest, OuterJoinsKeepOracleMeaning) {
    expectAll({
        {"SELECT T.ID, E.EMAIL FROM ZELDU.T T, ZELDU.E E WHERE T.ID = E.T_ID (+) ORDER BY T.ID",
         {"1|a@x", "2|b@x", "3|<null>"}},
        // chain T -> E(+) -> F(+)
        {"SELECT T.ID, F.OBS FROM ZELDU.T T, ZELDU.E E, ZELDU.F F WHERE E.ID = F.E_ID(+) AND T.ID = "
         "E.T_ID(+) ORDER BY 1",
         {"1|f-a", "2|<null>", "3|<null>"}},
        // a filter on the optional table without (+) makes the join inner
        {"SELECT T.ID FROM ZELDU.T T, ZELDU.E E WHERE E.TIPO = 'LO' AND E.T_ID(+) = T.ID", {"1"}},
        // the same filter with (+) stays part of the join
        {"SELECT T.ID, E.EMAIL FROM ZELDU.T T, ZELDU.E E WHERE E.TIPO(+) = 'LO' AND E.T_ID(+) = T.ID ORDER "
         "BY 1",
         {"1|a@x", "2|<null>", "3|<null>"}},
        {"SELECT T.ID, V.EMAIL FROM ZELDU.T T, (SELECT E.T_ID, E.EMAIL FROM ZELDU.E E WHERE E.TIPO = :TIPO) "
         "V "
         "WHERE T.ID = V.T_ID(+) ORDER BY 1",
         {"1|<null>", "2|b@x", "3|<null>"},
         {{"TIPO", "FI"}}},
        {"SELECT T.ID, (SELECT E.EMAIL FROM ZELDU.E E WHERE E.T_ID = T.ID AND ROWNUM = 1) M FROM ZELDU.T T "
         "ORDER BY 1",
         {"1|a@x", "2|b@x", "3|<null>"}},
    });
}

// Oracle matches a quoted name exactly, so "nome" is not the column NOME; quoted aliases the
// statement defines (the search dialogs filter and sort by them) still resolve.
TEST_F(SemanticsTest, QuotedNamesMatchColumnsOnlyInTheirDeclaredCase) {
    expectAll({
        {"SELECT ID FROM ZELDU.T ORDER BY \"NOME\"", {"2", "1", "3"}},
        {"SELECT T.\"ID\" FROM ZELDU.T T WHERE ID = 1", {"1"}},
        {"SELECT NOME \"nome\" FROM ZELDU.T WHERE ID = 2 ORDER BY \"nome\"", {"Ana"}},
        {"SELECT * FROM (SELECT NOME \"Nome\" FROM ZELDU.T) WHERE Upper(\"Nome\") LIKE 'A%'", {"Ana"}},
        {"SELECT CASE WHEN ID = 1 THEN 'um' END \"id\" FROM ZELDU.T WHERE ID = 1", {"um"}},
        {"SELECT NULL \"Nome\", :V \"Valor\" FROM DUAL", {"<null>|7"}, {{"V", Variant::fromInteger(7)}}},
    });
    for (const char* sql : {"SELECT ID FROM ZELDU.T ORDER BY \"nome\"", "SELECT \"Id\" FROM ZELDU.T",
                            "SELECT ID FROM ZELDU.T WHERE Upper(\"nome\") = 'ANA'",
                            "UPDATE ZELDU.T SET \"valor\" = 1 WHERE ID = 1"}) {
        try {
            testing::rows(*db, QString::fromUtf8(sql));
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 904) << sql << "\n" << e.text().toStdString();
        }
    }
}

TEST_F(SemanticsTest, CompoundSelectLiteralColumnComparesWithTextBind) {
    expectAll(
        {{"SELECT * FROM (SELECT 0 \"Código\", 'Todas' \"Nome\" FROM DUAL UNION ALL SELECT ID, NOME FROM "
          "ZELDU.T) "
          "WHERE \"Código\" = :C",
          {"2|Ana"},
          {{"C", "2"}}}});
}

// A search dialog wraps the caller's statement, hides the ROWID column and may hand it back: it
// must be a text that finds the same row again.
TEST_F(SemanticsTest, RowidIsTheRowsTextThatFindsItAgain) {
    expectAll({
        {"SELECT ROWID, NOME FROM ZELDU.T ORDER BY ID", {"1|joão", "2|Ana", "3|<null>"}},
        {"SELECT * FROM (SELECT ROWID, NOME FROM ZELDU.T) WHERE Upper(\"NOME\") LIKE :P ORDER BY \"ROWID\"",
         {"2|Ana"},
         {{"P", "AN%"}}},
        {"SELECT NOME FROM ZELDU.T WHERE ROWID = :R", {"Ana"}, {{"R", "2"}}},
    });
    // The value itself is a text: read through a view that gives its column no type, it stays one.
    auto statement = db->prepare(QStringLiteral("SELECT ROWID FROM (SELECT ROWID FROM ZELDU.T)"));
    statement->execute();
    int read = 0;
    for (; statement->next(); ++read) EXPECT_TRUE(statement->value(0).isString()) << read;
    EXPECT_EQ(read, 3);
}

}  // namespace
}  // namespace zeldu::oracle
