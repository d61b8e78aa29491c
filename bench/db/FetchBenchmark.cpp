// Opening a query of 100,000 rows through the dataset layer and reading every field of every row,
// the way a grid or a printing layout walks a result.
#include <benchmark/benchmark.h>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/OpenConnection.h"

using namespace zeldu;

namespace {

constexpr int kRows = 100000;

// Runs a statement that has no binds and returns no rows to the caller; the statement object is
// gone when this returns.
void run(oracle::Connection& connection, const char* sql) {
    auto statement = connection.prepare(QString::fromUtf8(sql));
    statement->execute();
}

// The database lives in memory, so it lasts as long as the returned connection, which the caller
// owns. Each benchmark fills its own before its timed loop, keeping the inserts out of the
// figures.
std::unique_ptr<oracle::Connection> filledDatabase() {
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    run(*connection, "CREATE TABLE ITEM (ID NUMBER(10), NOME VARCHAR2(40), PESO NUMBER(12,3), DATA DATE)");
    // One transaction spans all the inserts; otherwise SQLite would commit after each row.
    connection->startTransaction();
    auto insert = connection->prepare(QStringLiteral("INSERT INTO ITEM VALUES (:ID, :NOME, :PESO, :DATA)"));
    for (int i = 0; i < kRows; ++i) {
        insert->bind(QStringLiteral("ID"), Variant(i));
        insert->bind(QStringLiteral("NOME"), Variant(QStringLiteral("Produto %1").arg(i)));
        insert->bind(QStringLiteral("PESO"), Variant(i * 0.5));
        // Day serials cycle through 365 values: row 364 gets 46364 and row 365 is back at 46000.
        insert->bind(QStringLiteral("DATA"), Variant::fromDate(46000.0 + i % 365));
        insert->execute();
    }
    connection->commit();
    return connection;
}

// The same rows read straight from the statement: what the dataset layer adds is the difference.
void BM_StatementOnly(benchmark::State& state) {
    auto connection = filledDatabase();
    for (auto _ : state) {
        auto statement = connection->prepare(QStringLiteral("SELECT ID, NOME, PESO, DATA FROM ITEM"));
        statement->execute();
        double sum = 0;
        qsizetype chars = 0;
        while (statement->next()) {
            // Values are read by position in the select list: 0 is ID, 2 is PESO, 3 is DATA, and
            // NOME is 1 below.
            sum += statement->value(0).toDouble() + statement->value(2).toDouble() +
                   statement->value(3).toDouble();
            chars += statement->value(1).toString().size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StatementOnly)->Unit(benchmark::kMillisecond);

void BM_OpenAndFetch(benchmark::State& state) {
    auto connection = filledDatabase();
    // The database gets a raw pointer to the connection, so the connection is declared first and
    // destroyed last, after the query and the database.
    TDatabase db(QStringLiteral("Data_Base"));
    db.SetHandle(connection.get());
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT ID, NOME, PESO, DATA FROM ITEM"));
    for (auto _ : state) {
        q.Open();
        // The fields are looked up once per opening, after Open, so that the row loop does not pay
        // for a search by name.
        TField& id = q.FieldByName(QStringLiteral("ID"));
        TField& nome = q.FieldByName(QStringLiteral("NOME"));
        TField& peso = q.FieldByName(QStringLiteral("PESO"));
        TField& data = q.FieldByName(QStringLiteral("DATA"));
        double sum = 0;
        qsizetype chars = 0;
        for (; !q.Eof(); q.Next()) {
            sum += id.AsFloat() + peso.AsFloat() + data.AsFloat();
            chars += nome.AsString().size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        // A short or long result would make the rows-per-second figure false, since that assumes
        // kRows rows per iteration.
        if (q.RecordCount() != kRows) state.SkipWithError("wrong row count");
        q.Close();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenAndFetch)->Unit(benchmark::kMillisecond);

}  // namespace
