// The functions the adapter registers on the engine, called at the engine's own level as a view, a
// CHECK or a trigger already in a file would call them: with any number of arguments of any kind each
// gives a value or Oracle's error, never a crash nor an internal error.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <limits>

#include "OracleTestSupport.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/OracleFunctions.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
namespace {

// One argument as the engine may hand it over.
struct Argument {
    const char* shown;
    void (*bind)(sqlite3_stmt*, int);
};

const Argument kArguments[] = {
    {"NULL", [](sqlite3_stmt* s, int i) { sqlite3_bind_null(s, i); }},
    {"1", [](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, 1); }},
    {"-1", [](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, -1); }},
    {"2.5", [](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, 2.5); }},
    {"1e300", [](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, 1e300); }},
    {"-1e300", [](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, -1e300); }},
    {"largest integer",
     [](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, std::numeric_limits<sqlite3_int64>::max()); }},
    {"smallest integer",
     [](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, std::numeric_limits<sqlite3_int64>::min()); }},
    {"'abc'", [](sqlite3_stmt* s, int i) { sqlite3_bind_text(s, i, "abc", -1, SQLITE_STATIC); }},
    {"'1'", [](sqlite3_stmt* s, int i) { sqlite3_bind_text(s, i, "1", -1, SQLITE_STATIC); }},
    {"''", [](sqlite3_stmt* s, int i) { sqlite3_bind_text(s, i, "", 0, SQLITE_STATIC); }},
    {"'07/03/2025'",
     [](sqlite3_stmt* s, int i) { sqlite3_bind_text(s, i, "07/03/2025", -1, SQLITE_STATIC); }},
    {"X'00FF'", [](sqlite3_stmt* s, int i) { sqlite3_bind_blob(s, i, "\0\xff", 2, SQLITE_STATIC); }},
};
constexpr int kKinds = int(std::size(kArguments));
// Past the most any of them takes (TO_CHAR's three), and one more than that for the variadic ones.
constexpr int kMostArguments = 5;

TEST(RegisteredFunctions, AnyCallAtTheEnginesLevelGivesAValueOrOraclesError) {
    auto db = openConnection(QStringLiteral(":memory:"));
    sqlite3* handle = static_cast<SqliteConnection&>(*db).handle();
    const QStringList names = registeredFunctionNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        for (int count = 0; count <= kMostArguments; ++count) {
            QStringList marks;
            for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
            const QByteArray sql = QStringLiteral("SELECT %1(%2)").arg(name, marks.join(u',')).toUtf8();
            // Every kind of argument in every place: the arguments rotate through the kinds.
            for (int first = 0; first < kKinds; ++first) {
                QStringList shown;
                sqlite3_stmt* statement = nullptr;
                int rc = sqlite3_prepare_v2(handle, sql.constData(), -1, &statement, nullptr);
                for (int i = 0; rc == SQLITE_OK && i < count; ++i) {
                    const Argument& argument = kArguments[(first + i) % kKinds];
                    argument.bind(statement, i + 1);
                    shown << QLatin1String(argument.shown);
                }
                if (rc == SQLITE_OK) rc = sqlite3_step(statement);
                const QString call = QStringLiteral("%1(%2)").arg(name, shown.join(QStringLiteral(", ")));
                if (rc != SQLITE_ROW) {
                    const OracleError error =
                        translateSqliteError(QString::fromUtf8(sqlite3_errmsg(handle)), rc);
                    EXPECT_NE(error.code(), 600) << call.toStdString() << ": " << error.what();
                    EXPECT_TRUE(error.text().startsWith(QLatin1String("ORA-"))) << call.toStdString();
                }
                sqlite3_finalize(statement);
                if (count == 0) break;
            }
        }
    }
}

// A file written by other means may hold a view, a CHECK, a DEFAULT or a trigger that calls one of
// them with any number of arguments (the engine compiles a DEFAULT only as a row is written, and
// names such a call an unknown function then): each use gives Oracle's error, never an internal one.
TEST(RegisteredFunctions, ACallOfAnyArgumentCountHeldInTheFileGivesOraclesErrorAtEachUse) {
    struct Holder {
        const char* kind;
        const char* create;  // %1 is the call
        const char* use;
    };
    const Holder holders[] = {
        {"view", R"(CREATE VIEW "ZELDU.V" AS SELECT %1 X)", "SELECT X FROM ZELDU.V"},
        {"CHECK", R"(CREATE TABLE "ZELDU.C" (A NUMBER CHECK (%1 IS NULL)))",
         "INSERT INTO ZELDU.C (A) VALUES (1)"},
        {"DEFAULT", R"(CREATE TABLE "ZELDU.C" (A NUMBER, B NUMBER DEFAULT (%1)))",
         "INSERT INTO ZELDU.C (A) VALUES (1)"},
        {"trigger",
         R"(CREATE TABLE "ZELDU.C" (A NUMBER); CREATE TRIGGER "ZELDU.TR" AFTER INSERT ON "ZELDU.C" BEGIN SELECT %1; END)",
         "INSERT INTO ZELDU.C (A) VALUES (1)"},
    };
    QTemporaryDir dir;
    for (const QString& name : registeredFunctionNames()) {
        for (int count = 0; count <= kMostArguments; ++count) {
            QStringList arguments;
            for (int i = 0; i < count; ++i) arguments << QStringLiteral("1");
            const QString call = QStringLiteral("%1(%2)").arg(name, arguments.join(u','));
            for (const Holder& holder : holders) {
                const QString path =
                    dir.filePath(QStringLiteral("%1-%2-%3.db").arg(name).arg(count).arg(holder.kind));
                // Written as another program would: the name stands for a function of any arguments.
                sqlite3* raw = nullptr;
                ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
                sqlite3_create_function_v2(
                    raw, name.toUtf8().constData(), -1, SQLITE_UTF8, nullptr,
                    [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); },
                    nullptr, nullptr, nullptr);
                const QByteArray create = QString::fromUtf8(holder.create).arg(call).toUtf8();
                ASSERT_EQ(sqlite3_exec(raw, create.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                    << create.constData() << ": " << sqlite3_errmsg(raw);
                sqlite3_close(raw);
                const std::string shown = (call + QStringLiteral(" in a ") + holder.kind).toStdString();
                try {
                    auto db = openConnection(path, OpenMode::MustExist);
                    db->prepare(QString::fromUtf8(holder.use))->execute();
                } catch (const OracleError& e) {
                    EXPECT_NE(e.code(), 600) << shown << ": " << e.what();
                }
            }
        }
    }
}

// A view or CHECK saved before the adapter told TRUNC and ROUND of a DATE from those of a NUMBER calls
// the NUMBER's with a date's unit: that still cuts the date to the unit, and a unit that is neither a
// number nor a date's stays Oracle's error.
TEST(RegisteredFunctions, TruncAndRoundOfADateSavedByAnEarlierBuildKeepTheirMeaning) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("earlier.db"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    // 45723.6 is 07/03/2025 14:24.
    const char* earlier = R"(
CREATE TABLE "ZELDU.TO1" (D DATE);
INSERT INTO "ZELDU.TO1" VALUES (45723.6);
CREATE VIEW "ZELDU.VO1" AS SELECT TRUNC(D, 'MM') M, ROUND(D, 'YYYY') Y, TRUNC(D, 'xyz') X FROM "ZELDU.TO1";
CREATE TABLE "ZELDU.CO1" (D DATE CHECK (ROUND(D, 'YYYY') IS NOT NULL));
)";
    ASSERT_EQ(sqlite3_exec(raw, earlier, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
    auto db = openConnection(path, OpenMode::MustExist);
    EXPECT_EQ(testing::rows(*db, QStringLiteral("SELECT TO_CHAR(M, 'DD/MM/YYYY'), TO_CHAR(Y, 'DD/MM/YYYY') "
                                                "FROM ZELDU.VO1")),
              QStringList{QStringLiteral("01/03/2025|01/01/2025")});
    EXPECT_EQ(testing::execute(*db, QStringLiteral("INSERT INTO ZELDU.CO1 (D) VALUES (SYSDATE)")), 1);
    try {
        testing::rows(*db, QStringLiteral("SELECT X FROM ZELDU.VO1"));
        ADD_FAILURE() << "a unit that is no date's was taken";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 1821) << e.what();  // the DATE form was meant: no date's unit
    }
}

// The SQL fuzz targets' dictionary names every function the adapter registers, so that their
// inputs reach each one; it names nothing else.
TEST(RegisteredFunctions, TheSqlFuzzDictionaryNamesEachOne) {
    QFile file(QStringLiteral(ZELDU_TEST_FIXTURES "/../fuzz/sql.dict"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QSet<QString> dictionary;
    static const QRegularExpression entry(QStringLiteral("^\"([^\"]+)\"$"));
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(line).trimmed());
        if (match.hasMatch()) dictionary.insert(match.captured(1));
    }
    QSet<QString> registered;
    for (const QString& name : registeredFunctionNames()) registered.insert(name.toUpper());
    EXPECT_EQ(dictionary, registered);
}

}  // namespace
}  // namespace zeldu::oracle
