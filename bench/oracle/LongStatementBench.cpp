// What the dialect adapter costs on statements of hundreds of kilobytes to a megabyte, the shapes a
// generated or hostile statement takes: one long sum, a sum of days between dates built in nested
// parentheses over a date column, a select list of many concatenations with date operands, and a sum of
// thousands of scalar sub-queries, each a query block of its own that column scopes place, and a sum of
// thousands of sub-queries that name a table of a schema, compared with a column of the outer query
// (or with its OID, which column scopes must place among all those tables). The adapter
// types every select-list expression (to tell a date result column) and every concatenation operand, so
// typing must stay linear in the statement's length. Argument: the statement's length in characters.
#include <benchmark/benchmark.h>

#include <QString>

#include "platform/oracle/Dialect.h"
#include "platform/oracle/ExpressionTypes.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/SqliteConnection.h"

using namespace zeldu::oracle;

namespace {

const QString kDateSource = QStringLiteral(" FROM (SELECT SYSDATE D, 'x' X FROM DUAL)");

// head + piece + separator + piece ... + tail, about length characters long.
QString repeated(const QString& head, const QString& piece, const QString& separator, const QString& tail,
                 qsizetype length) {
    QString body;
    body.reserve(length + piece.size());
    while (body.size() < length) {
        if (!body.isEmpty()) body += separator;
        body += piece;
    }
    return head + body + tail;
}

QString longSum(qsizetype length) {
    return repeated(QStringLiteral("SELECT "), QStringLiteral("1"), QStringLiteral(" + "),
                    QStringLiteral(" FROM DUAL"), length);
}

QString nestedSums(qsizetype length) {
    // Days since D, as Oracle takes a sum over dates: date + date is its error.
    const QString nested =
        QString(200, u'(') + u'D' + QStringLiteral(" + 1)").repeated(200) + QStringLiteral(" - D");
    return repeated(QStringLiteral("SELECT "), nested, QStringLiteral(" + "), kDateSource, length);
}

QString concatenations(qsizetype length) {
    return repeated(QStringLiteral("SELECT "), QStringLiteral("TRUNC(D) || ' - ' || X"), QStringLiteral(", "),
                    kDateSource, length);
}

QString scalarSubqueries(qsizetype length) {
    return repeated(QStringLiteral("SELECT "), QStringLiteral("(SELECT 1 FROM DUAL)"), QStringLiteral(" + "),
                    QStringLiteral(" FROM DUAL"), length);
}

// (SELECT MAX(A) FROM ZELDU.T WHERE A < column) + ..., over a table ZELDU.O.
QString tableSubqueries(qsizetype length, const QString& column) {
    return repeated(QStringLiteral("SELECT "),
                    QStringLiteral("(SELECT MAX(A) FROM ZELDU.T WHERE A < %1)").arg(column),
                    QStringLiteral(" + "), QStringLiteral(" FROM ZELDU.O"), length);
}

struct Adapter {
    std::unique_ptr<Connection> connection = openConnection(QStringLiteral(":memory:"));
    Adapter() {
        for (const char* ddl : {"CREATE TABLE ZELDU.T (A NUMBER, B NUMBER, C VARCHAR2(20))",
                                "CREATE TABLE ZELDU.O (OID NUMBER, N NUMBER)"})
            connection->prepare(QString::fromLatin1(ddl))->execute();
    }
    Dialect& dialect() { return static_cast<SqliteConnection&>(*connection).dialect(); }
};

// Typing alone: the kinds of every query block's result columns.
void type(benchmark::State& state, const QString& sql) {
    Adapter adapter;
    const Tokens tokens = tokenize(sql);
    for (auto _ : state) {
        const ExpressionTypes types(tokens, adapter.dialect().catalog());
        for (int b = 0; b < int(types.blocks().size()); ++b) benchmark::DoNotOptimize(types.outputColumns(b));
    }
    state.SetBytesProcessed(state.iterations() * sql.size());
}

// The whole translation: tokenizing, every rewrite pass and the typing they ask for.
void translate(benchmark::State& state, const QString& sql) {
    Adapter adapter;
    for (auto _ : state) benchmark::DoNotOptimize(adapter.dialect().translateUncached(sql));
    state.SetBytesProcessed(state.iterations() * sql.size());
}

void BM_TypeLongSum(benchmark::State& state) { type(state, longSum(state.range(0))); }
void BM_TypeNestedSums(benchmark::State& state) { type(state, nestedSums(state.range(0))); }
void BM_TypeConcatenations(benchmark::State& state) { type(state, concatenations(state.range(0))); }
void BM_TranslateLongSum(benchmark::State& state) { translate(state, longSum(state.range(0))); }
void BM_TranslateNestedSums(benchmark::State& state) { translate(state, nestedSums(state.range(0))); }
void BM_TranslateConcatenations(benchmark::State& state) { translate(state, concatenations(state.range(0))); }
void BM_TranslateScalarSubqueries(benchmark::State& state) {
    translate(state, scalarSubqueries(state.range(0)));
}
void BM_TranslateTableSubqueries(benchmark::State& state) {
    translate(state, tableSubqueries(state.range(0), QStringLiteral("N")));
}
void BM_TranslateTableSubqueriesOnOid(benchmark::State& state) {
    translate(state, tableSubqueries(state.range(0), QStringLiteral("OID")));
}

BENCHMARK(BM_TypeLongSum)->Arg(160'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeNestedSums)->Arg(160'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeConcatenations)->Arg(160'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateLongSum)->Arg(160'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateNestedSums)->Arg(160'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateConcatenations)->Arg(160'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateScalarSubqueries)->Arg(160'000)->Arg(700'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateTableSubqueries)->Arg(340'000)->Arg(700'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateTableSubqueriesOnOid)->Arg(360'000)->Arg(1'400'000)->Unit(benchmark::kMillisecond);

}  // namespace
