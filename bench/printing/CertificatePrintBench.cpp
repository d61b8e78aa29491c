// A Quenrat certificate of one order with 100, 1,000 and 5,000 report rows, printed through the
// stand-in database as the host prints it: edible check, one batch stamp per row, item lines, page
// breaks and lower blocks. The time per row must not grow with the rows (the stamp's joins go
// through the printing area's indexes).
#include <benchmark/benchmark.h>

#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/support/KitLayout.h"

namespace {

using namespace zeldu;

void BM_QuenratCertificate(benchmark::State& state) {
    const int linhas = int(state.range(0));
    testsupport::BancadaImpressao bancada;
    testsupport::PedidoTeste pedido;
    pedido.numero = 901;
    pedido.itens = linhas;
    pedido.observacao = QStringLiteral("MANTER CONGELADO A -18 GRAUS");
    testsupport::inserePedido(bancada.db, pedido);
    for (auto _ : state) {
        state.PauseTiming();
        bancada.prepara({pedido.numero});
        state.ResumeTiming();
        bancada.imprime(printing::ImprimeCertificadoSanitarioQuenrat);
    }
    const qsizetype colocados = bancada.janela.RDprint1.placements().size();
    if (colocados < linhas * 4) state.SkipWithError("rows were not printed");
    state.counters["per_row"] = benchmark::Counter(
        double(linhas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_placement"] = benchmark::Counter(
        double(colocados), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QuenratCertificate)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
