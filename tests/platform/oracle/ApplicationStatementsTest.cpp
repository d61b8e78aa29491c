// Every statement the application sends verbatim, kept in one table (the fixture file
// application_statements.sql): each runs through the adapter against the schema with the demo data
// (plus its own fixture) and gives the rows it lists. A statement whose tables the stand-in
// schema does not hold yet is marked "@pending <why>": it must still translate, and the test
// reports it as skipped with the reason.
//
// Entry format (entries end with a line holding only "/"):
//   -- @statement <id> <description>
//   -- @pending <why>                    optional
//   -- @fixture <file under fixtures/oracle>   optional, applied after the demo data
//   -- @clock dd/mm/yyyy hh:mm:ss        optional, what SYSDATE reads while the statement runs
//   -- @bind NAME=TYPE:VALUE             as oraclesql's --bind, repeatable
//   -- @expect <TSV header>              the result's columns, then one "-- @row <TSV>" per row
//   -- @affected <n>                     for DML: rows changed
//   -- @before <statement>               optional, repeatable: runs in the statement's session right
//                                        before it (a savepoint for the statement to go back to)
//   -- @then <query>                     optional, for blocks and DML: the @expect rows are this
//                                        query's, read after the statement ran (its effect)
//   -- @case <description>               optional, repeatable: the same statement once more, with
//                                        the fixture, clock, binds and expectations that follow it
//   <statement text>
#include <gtest/gtest.h>

#include <QFile>

#include "OracleSqlTool.h"
#include "OracleTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/Fixture.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
namespace {

struct ApplicationStatement {
    QString id;
    QString pending;
    bool isPending = false;
    QString fixture;
    std::optional<QDateTime> clock;
    std::map<QString, Variant> binds;
    std::optional<QString> header;
    QStringList rows;
    std::optional<int> affected;
    QString then;
    QStringList before;
    QString sql;
};

QString fixturePath(const QString& name) { return QStringLiteral(ZELDU_TEST_FIXTURES "/oracle/") + name; }

QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

// Applies one "-- @key value" line to the case being read.
void applyKey(ApplicationStatement& current, const QString& key, const QString& value) {
    if (key == QLatin1String("pending")) {
        current.isPending = true;
        current.pending = value;
    } else if (key == QLatin1String("fixture"))
        current.fixture = value;
    else if (key == QLatin1String("clock"))
        current.clock = QDateTime::fromString(value, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    else if (key == QLatin1String("bind")) {
        const int eq = value.indexOf(u'=');
        current.binds[value.left(eq).toUpper()] = oraclesql::parseBind(value.mid(eq + 1));
    } else if (key == QLatin1String("expect"))
        current.header = value;
    else if (key == QLatin1String("row"))
        current.rows << value;
    else if (key == QLatin1String("affected"))
        current.affected = value.toInt();
    else if (key == QLatin1String("then"))
        current.then = value;
    else if (key == QLatin1String("before"))
        current.before << value;
    else
        throw std::runtime_error("unknown key " + key.toStdString());
}

std::vector<ApplicationStatement> loadStatements() {
    std::vector<ApplicationStatement> out;
    std::vector<ApplicationStatement> cases;  // of the entry being read: the first, then one per @case
    QStringList sqlLines;
    for (const QString& line : readFile(fixturePath("application_statements.sql")).split(u'\n')) {
        if (line.trimmed() == QLatin1String("/")) {
            for (ApplicationStatement& c : cases) {
                c.sql = sqlLines.join(u'\n').trimmed();
                out.push_back(c);
            }
            cases.clear();
            sqlLines.clear();
            continue;
        }
        if (!line.startsWith(QLatin1String("-- @"))) {
            if (!cases.empty()) sqlLines << line;
            continue;
        }
        const QString key = line.mid(4).section(u' ', 0, 0);
        const QString value = line.mid(4 + key.size() + 1);
        if (key == QLatin1String("statement")) {
            cases = {ApplicationStatement{}};
            cases.back().id = value;
        } else if (key == QLatin1String("case")) {
            if (cases.empty()) throw std::runtime_error("@case before @statement");
            ApplicationStatement next;
            next.id = cases.front().id.section(u' ', 0, 0) + u' ' + value;
            cases.push_back(next);
        } else {
            if (cases.empty()) throw std::runtime_error("@" + key.toStdString() + " before @statement");
            applyKey(cases.back(), key, value);
        }
    }
    return out;
}

void PrintTo(const ApplicationStatement& s, std::ostream* os) { *os << s.id.toStdString(); }

class ApplicationStatementsTest : public ::testing::TestWithParam<ApplicationStatement> {};

TEST_P(ApplicationStatementsTest, RunsThroughTheAdapter) {
    const ApplicationStatement& s = GetParam();
    auto db = openConnection(QStringLiteral(":memory:"));
    createSchema(*db);
    loadDemoData(*db);
    if (s.isPending) {
        // Its tables are not in the stand-in schema; the text must already translate into SQL that
        // SQLite parses (it then stops at the first missing table, never at a syntax error). A
        // statement that prepares has its tables and must run with its expected rows instead of
        // being skipped; a block only resolves its server routines when it runs, so it may prepare.
        const bool block = s.sql.startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive) ||
                           s.sql.startsWith(QLatin1String("DECLARE"), Qt::CaseInsensitive);
        try {
            db->prepare(s.sql);
            EXPECT_TRUE(block) << "marked pending but its tables exist: " << s.sql.toStdString();
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 942) << e.text().toStdString() << "\n" << s.sql.toStdString();
        }
        GTEST_SKIP() << "pending: " << s.pending.toStdString();
    }
    std::optional<ScopedFixedClock> clock;
    if (s.clock) clock.emplace(*s.clock);
    if (!s.fixture.isEmpty()) applyScript(*db, readFile(fixturePath(s.fixture)));
    std::unique_ptr<Statement> st;
    try {
        for (const QString& before : s.before) db->prepare(before)->execute();
        st = db->prepare(s.sql);
        for (const auto& [name, value] : s.binds) st->bind(name, value);
        st->execute();
    } catch (const OracleError& e) {
        FAIL() << e.text().toStdString() << "\n" << s.sql.toStdString();
    }
    if (s.affected) {
        EXPECT_EQ(st->rowsAffected(), *s.affected);
    }
    if (!s.header) return;
    if (!s.then.isEmpty()) {
        try {
            st = db->prepare(s.then);
            st->execute();
        } catch (const OracleError& e) {
            FAIL() << "@then: " << e.text().toStdString() << "\n" << s.then.toStdString();
        }
    }
    QStringList header;
    for (int c = 0; c < st->columnCount(); ++c) header << st->columnName(c);
    EXPECT_EQ(header.join(u'\t'), *s.header);
    QStringList rows;
    while (st->next()) {
        QStringList row;
        for (int c = 0; c < st->columnCount(); ++c) row << oraclesql::tsvField(st->value(c));
        rows << row.join(u'\t');
    }
    EXPECT_EQ(rows, s.rows);
}

INSTANTIATE_TEST_SUITE_P(Verbatim, ApplicationStatementsTest, ::testing::ValuesIn(loadStatements()),
                         [](const ::testing::TestParamInfo<ApplicationStatement>& info) {
                             return QStringLiteral("%1_%2")
                                 .arg(info.index, 3, 10, QChar(u'0'))
                                 .arg(info.param.id.section(u' ', 0, 0))
                                 .toStdString();
                         });

}  // namespace
}  // namespace zeldu::oracle
