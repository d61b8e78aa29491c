// Drawing a text-mode report of N placements to PDF, as a certificate print of many rows does:
// item lines in the compressed font sets, a heading in the expanded one, 60 lines to a page.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include "platform/report/textmode/RDRender.h"

using namespace zeldu;

namespace {

void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "bench_report_pdf";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

TRDprint reportOf(int placements) {
    TRDprint report;
    report.TamanhoQteColunas = 160;
    report.Abrir();
    const int fontSets[] = {FonteRD::Comprimido17, FonteRD::Comprimido20, FonteRD::Normal,
                            FonteRD::Expandido};
    for (int i = 0; i < placements; ++i) {
        const int line = i % 60 + 1;
        if (i > 0 && line == 1) report.NovaPagina();
        report.ImpF(line, 8 + (i % 4) * 30, QStringLiteral("CARNE BOVINA CONGELADA %1").arg(i),
                    fontSets[i % 4]);
    }
    report.Fechar();
    return report;
}

void BM_RenderPlacementsToPdf(benchmark::State& state) {
    ensureGuiApplication();
    const TRDprint report = reportOf(int(state.range(0)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(720);
        benchmark::DoNotOptimize(renderizaPaginas(report, writer));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderPlacementsToPdf)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
