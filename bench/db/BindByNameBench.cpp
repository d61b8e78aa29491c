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

// What the IN list compares with: a literal, where the binds keep their values as given, or a
// column, where each bind is converted to the column's type (NUMBER or VARCHAR2) as Oracle does.
enum ListOver { kLiteral, kNumberColumn, kTextColumn };

// SELECT COUNT(*) FROM ... WHERE <x> IN (:P1, :P2, ..., :Pn)
QString inListOfBinds(int binds, int over) {
    QStringList names;
    names.reserve(binds);
    for (int i = 1; i <= binds; ++i) names << QStringLiteral(":P%1").arg(i);
    const char* query[] = {"SELECT COUNT(*) FROM DUAL WHERE 'X' IN (%1)",
                           "SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE NUMERO IN (%1)",
                           "SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CARACTER IN (%1)"};
    return QString::fromLatin1(query[over]).arg(names.join(QStringLiteral(", ")));
}

// The value of the bind number i for a list over `over`.
Variant bindValue(int i, int over) { return over == kTextColumn ? Variant(QString::number(i)) : Variant(i); }

void labelList(benchmark::State& state) {
    const char* labels[] = {"literal", "NUMBER column", "VARCHAR2 column"};
    state.SetLabel(labels[state.range(1)]);
}

void setBindCounts(benchmark::internal::Benchmark* b) {
    for (int over : {kLiteral, kNumberColumn, kTextColumn})
        for (int binds : {1000, 5000, 20000}) b->Args({binds, over});
    b->Unit(benchmark::kMillisecond);
}

// The adapter's own statement: prepared once (the translation is cached), then bound and run.
void BM_StatementBindByName(benchmark::State& state) {
    const int binds = int(state.range(0));
    const int over = int(state.range(1));
    labelList(state);
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    const QString sql = inListOfBinds(binds, over);
    connection->prepare(sql);  // translated once, outside the measure
    for (auto _ : state) {
        auto statement = connection->prepare(sql);
        for (int i = 1; i <= binds; ++i) statement->bind(QStringLiteral("p%1").arg(i), bindValue(i, over));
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
    const int over = int(state.range(1));
    labelList(state);
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    int run = 0;
    for (auto _ : state) {
        // A comment that changes every run makes the text new to the translation cache.
        const QString sql = inListOfBinds(binds, over) + QStringLiteral(" /* %1 */").arg(++run);
        benchmark::DoNotOptimize(connection->prepare(sql));
    }
    state.SetItemsProcessed(state.iterations() * binds);
}
BENCHMARK(BM_StatementTranslate)->Apply(setBindCounts);

// The dataset layer: the query's text is set, each parameter is given its value by name, and the
// query opens.
void BM_QueryParamByName(benchmark::State& state) {
    const int binds = int(state.range(0));
    const int over = int(state.range(1));
    labelList(state);
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    TDatabase db(QStringLiteral("Data_Base"));
    db.SetHandle(connection.get());
    const QString sql = inListOfBinds(binds, over);
    auto openQuery = [&] {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(sql);
        for (int i = 1; i <= binds; ++i)
            q.ParamByName(QStringLiteral("p%1").arg(i)).SetValue(bindValue(i, over));
        q.Open();
        benchmark::DoNotOptimize(q.Fields()[0]->AsInteger());
    };
    openQuery();  // the text's translation is cached from here on
    for (auto _ : state) openQuery();
    state.SetItemsProcessed(state.iterations() * binds);
}
BENCHMARK(BM_QueryParamByName)->Apply(setBindCounts);

}  // namespace
