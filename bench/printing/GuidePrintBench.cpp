// A Sentrim transit guide of one order with 100, 1,000 and 5,000 report rows, printed through the
// stand-in database as the host prints it: one lot stamp for all orders, item lines,
// VerificaDiversos after every row, and at every page end the window's standard lower block with
// the registration numbers of Q_SIF. The time per row should not grow with the rows.
#include <benchmark/benchmark.h>

#include "printing/guides/GuiasBlocoJanela.h"
#include "printing/support/KitLayout.h"

namespace {

using namespace zeldu;

void BM_SentrimGuide(benchmark::State& state) {
    const int linhas = int(state.range(0));
    testsupport::BancadaImpressao bancada;
    bancada.db.executa(QStringLiteral("UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0"));
    testsupport::PedidoTeste pedido;
    pedido.numero = 902;
    pedido.itens = linhas;
    testsupport::inserePedido(bancada.db, pedido);
    for (auto _ : state) {
        state.PauseTiming();
        bancada.prepara({pedido.numero});
        bancada.janela.AdrockRadioGroup1.ItemIndex = 0;
        bancada.janela.Memo1.SetText(QStringLiteral("MANTER CONGELADO A -18 GRAUS"));
        state.ResumeTiming();
        bancada.imprime(printing::ImprimeGuiaTransitoSentrim);
    }
    const qsizetype colocados = bancada.janela.RDprint1.placements().size();
    if (colocados < linhas * 4) state.SkipWithError("rows were not printed");
    state.counters["per_row"] = benchmark::Counter(
        double(linhas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_placement"] = benchmark::Counter(
        double(colocados), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SentrimGuide)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
