// Bar code and typeable line of one title, the work a slip print or a remittance run repeats per title.
#include <benchmark/benchmark.h>

#include <QDate>

#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace {

// The sequence number varies the NossoNumero, due date and amount, so successive titles give the
// bar code different input. The portfolio is "109" for bank 341 and "09" for the others.
void fillTitle(revivavi::TBolTitulo& titulo, const QString& banco, int sequence) {
    auto& conta = titulo.Cedente().ContaBancaria();
    conta.Banco().setCodigo(banco);
    conta.CodigoAgencia = "1234";
    conta.NumeroConta = "12345";
    titulo.Cedente().CodigoCedente = "12345";
    titulo.Carteira = banco == "341" ? "109" : "09";
    titulo.NossoNumero = QString::number(sequence);
    // The remainder keeps the due date within 90 days: sequence 89 gives the latest date, and 90
    // starts again at 5 March 2026.
    titulo.DataVencimento = zeldu::toDateSerial(QDate(2026, 3, 5).addDays(sequence % 90));
    titulo.ValorDocumento = revivavi::Currency::FromCents(123450 + sequence);
}

void BM_BarCodeAndTypeableLine(benchmark::State& state, const char* banco) {
    revivavi::TBolTitulo titulo;
    int sequence = 0;
    for (auto _ : state) {
        // Refilling the title is inside the timed loop, so its cost is part of the result.
        fillTitle(titulo, banco, ++sequence);
        const auto codigo = titulo.CodigoBarra();
        benchmark::DoNotOptimize(codigo->LinhaDigitavel());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BarCodeImage(benchmark::State& state) {
    revivavi::TBolTitulo titulo;
    fillTitle(titulo, "237", 1);
    // Built once before the loop, so that only drawing the image is timed.
    const auto codigo = titulo.CodigoBarra();
    for (auto _ : state) benchmark::DoNotOptimize(codigo->Imagem());
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(BM_BarCodeAndTypeableLine, bradesco_237, "237");
BENCHMARK_CAPTURE(BM_BarCodeAndTypeableLine, itau_341, "341");
BENCHMARK(BM_BarCodeImage);
