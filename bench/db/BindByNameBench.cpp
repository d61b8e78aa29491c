// Binding a statement's parameters by name, as the dataset layer and oraclesql do, for statements of
// many binds (a generated IN list). Every step, from reading the parameter names of the text to
// handing the values to SQLite, must stay linear in the number of binds. Argument: the number of
// binds.
#include <benchmark/benchmark.h>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/OpenConnection.h"

using namespace zeldu;

namespace {

// SELECT COUNT(*) FROM DUAL WHERE 'X' IN (:P1, :P2, ..., :Pn)
QString inListOfBinds(int binds) {
    QStringList names;
    names.reserve(binds);
    for (int i = 1; i <= binds; ++i) names << QStringLiteral(":P%1").arg(i);
    return QStringLiteral("SELECT COUNT(*) FROM DUAL WHERE 'X' IN (%1)").arg(names.join(QStringLiteral(", ")));
}

void setBindCounts(benchmark::internal::Benchmark* b) {
    for (int binds : {1000, 5000, 20000}) b->Arg(binds);
    b->Unit(benchmark::kMillisecond);
}

// The adapter's own statement: prepared once (the translation is cached), then bound and run.
void BM_StatementBindByName(benchmark::State& state) {
    const int binds = int(state.range(0));
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    const QString sql = inListOfBinds(binds);
    connection->prepare(sql);  // translated once, outside the measure
    for (auto _ : state) {
        auto statement = connection->prepare(sql);
        for (int i = 1; i <= binds; ++i) statement->bind(QStringLiteral("p%1").arg(i), Variant(i));
        statement->execute();
        statement->next();
        benchmark::DoNotOptimize(statement->value(0));
    }
    state.SetItemsProcessed(state.iterations() * binds);
}
BENCHMARK(BM_StatementBindByName)->Apply(setBindCounts);

// The first run of a new text: translating it and preparing it for SQLite.
void BM_StatementTranslate(benchmark::State& state) {
    const int binds = int(state.range(0));
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    int run = 0;
    for (auto _ : state) {
        // A comment that changes every run makes the text new to the translation cache.
        const QString sql = inListOfBinds(binds) + QStringLiteral(" /* %1 */").arg(++run);
        benchmark::DoNotOptimize(connection->prepare(sql));
    }
    state.SetItemsProcessed(state.iterations() * binds);
}
BENCHMARK(BM_StatementTranslate)->Apply(setBindCounts);

// The dataset layer: the query's text is set, each parameter is given its value by name, and the
// query opens.
void BM_QueryParamByName(benchmark::State& state) {
    const int binds = int(state.range(0));
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    TDatabase db(QStringLiteral("Data_Base"));
    db.SetHandle(connection.get());
    const QString sql = inListOfBinds(binds);
    auto openQuery = [&] {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(sql);
        for (int i = 1; i <= binds; ++i) q.ParamByName(QStringLiteral("p%1").arg(i)).SetAsInteger(i);
        q.Open();
        benchmark::DoNotOptimize(q.Fields()[0]->AsInteger());
    };
    openQuery();  // the text's translation is cached from here on
    for (auto _ : state) openQuery();
    state.SetItemsProcessed(state.iterations() * binds);
}
BENCHMARK(BM_QueryParamByName)->Apply(setBindCounts);

}  // namespace
