// What the dialect adapter costs per statement: translating a statement the first time (tokenize,
// every rewrite pass, block parsing) and again from the cache keyed by its text. The statements are
// the application's own, from the test table of verbatim statements.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>

#include "platform/oracle/Dialect.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "platform/oracle/SqliteConnection.h"

using namespace zeldu::oracle;

namespace {

// The statement texts of the table (entries end with a "/" line; "-- " lines are annotations).
QStringList applicationStatements() {
    QFile file(QStringLiteral(ZELDU_TEST_FIXTURES "/oracle/application_statements.sql"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    QStringList current;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed() == QLatin1String("/")) {
            out << current.join(u'\n').trimmed();
            current.clear();
        } else if (!line.startsWith(QLatin1String("--"))) {
            current << line;
        }
    }
    return out;
}

struct Adapter {
    std::unique_ptr<Connection> connection = openConnection(QStringLiteral(":memory:"));
    Dialect& dialect() { return static_cast<SqliteConnection&>(*connection).dialect(); }
    Adapter() { createSchema(*connection); }
};

QString longest(const QStringList& statements) {
    QString out;
    for (const QString& s : statements)
        if (s.size() > out.size()) out = s;
    return out;
}

void BM_RewriteCold(benchmark::State& state) {
    Adapter adapter;
    const QStringList statements = applicationStatements();
    if (statements.isEmpty()) state.SkipWithError("statement table not found");
    for (auto _ : state)
        for (const QString& sql : statements)
            benchmark::DoNotOptimize(adapter.dialect().translateUncached(sql));
    state.SetItemsProcessed(state.iterations() * statements.size());
}
BENCHMARK(BM_RewriteCold)->Unit(benchmark::kMillisecond);

void BM_RewriteCached(benchmark::State& state) {
    Adapter adapter;
    const QStringList statements = applicationStatements();
    if (statements.isEmpty()) state.SkipWithError("statement table not found");
    for (const QString& sql : statements) adapter.dialect().translate(sql);
    for (auto _ : state)
        for (const QString& sql : statements) benchmark::DoNotOptimize(adapter.dialect().translate(sql));
    state.SetItemsProcessed(state.iterations() * statements.size());
}
BENCHMARK(BM_RewriteCached)->Unit(benchmark::kMicrosecond);

// The largest statement alone (the freight-closing report query, about 170 lines).
void BM_RewriteLargestCold(benchmark::State& state) {
    Adapter adapter;
    const QString sql = longest(applicationStatements());
    for (auto _ : state) benchmark::DoNotOptimize(adapter.dialect().translateUncached(sql));
    state.SetLabel(QStringLiteral("%1 characters").arg(sql.size()).toStdString());
}
BENCHMARK(BM_RewriteLargestCold)->Unit(benchmark::kMicrosecond);

// Prepare and run a small statement end to end, as U_ZELDU's one-value routines do.
void BM_PrepareAndReadOneValue(benchmark::State& state) {
    Adapter adapter;
    loadDemoData(*adapter.connection);
    const QString sql =
        QStringLiteral("select RAZAO_SOCIAL NOME from ZELDU_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    for (auto _ : state) {
        auto st = adapter.connection->prepare(sql);
        st->bind(QStringLiteral("empresa"), 1.0);
        st->execute();
        st->next();
        benchmark::DoNotOptimize(st->value(0));
    }
}
BENCHMARK(BM_PrepareAndReadOneValue)->Unit(benchmark::kMicrosecond);

// A block whose cursor loop updates each row it reads, as the batch stamps of the printing do: the
// body's statement runs once per row while the cursor's own statement stays open.
void BM_CursorLoopUpdatesEachRow(benchmark::State& state) {
    Adapter adapter;
    const int rows = int(state.range(0));
    auto run = [&](const QString& sql) { adapter.connection->prepare(sql)->execute(); };
    run(
        QStringLiteral("CREATE TABLE ZELDU.BENCH_LOTE (ID NUMBER(10) PRIMARY KEY, PEDIDO NUMBER(10), "
                       "NUMERO NUMBER(10))"));
    for (int i = 1; i <= rows; ++i) {
        auto st = adapter.connection->prepare(
            QStringLiteral("INSERT INTO ZELDU.BENCH_LOTE (ID, PEDIDO) VALUES (:ID, 1)"));
        st->bind(QStringLiteral("ID"), i);
        st->execute();
    }
    const QString block = QStringLiteral(
        "BEGIN FOR REG IN (SELECT L.ID FROM ZELDU.BENCH_LOTE L WHERE L.PEDIDO = :PEDIDO) LOOP "
        "UPDATE ZELDU.BENCH_LOTE SET NUMERO = :NUMERO WHERE ID = REG.ID; END LOOP; END;");
    int number = 0;
    for (auto _ : state) {
        auto st = adapter.connection->prepare(block);
        st->bind(QStringLiteral("PEDIDO"), 1);
        st->bind(QStringLiteral("NUMERO"), ++number);
        st->execute();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CursorLoopUpdatesEachRow)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
