// Slips to PDF: a title's window filled and written as a PDF of its own (what the PDF operation does per
// title), many titles in one PDF (what the slips tool does), and the filling alone.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDate>
#include <QGuiApplication>

#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/page/SlipRender.h"
#include "platform/core/DateSerial.h"

namespace {

using namespace revivavi;

void aplicacao() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

void preencher(TBolTitulo& t, const char* banco, int sequencia) {
    TBolCedente& c = t.Cedente();
    c.Nome = QStringLiteral("Frigorífico Exemplo Ltda");
    c.CodigoCedente = QStringLiteral("123456");
    c.DigitoCodigoCedente = QStringLiteral("7");
    c.ContaBancaria().Banco().setCodigo(QString::fromUtf8(banco));
    c.ContaBancaria().CodigoAgencia = QStringLiteral("1234");
    c.ContaBancaria().NumeroConta = QStringLiteral("12345");
    c.ContaBancaria().DigitoConta = QStringLiteral("6");
    t.Sacado().Nome = QStringLiteral("José da Conceição");
    t.Sacado().NumeroCPFCGC = QStringLiteral("12345678909");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QString::number(sequencia);
    t.NumeroDocumento = QStringLiteral("NF%1").arg(sequencia);
    t.DataVencimento = zeldu::toDateSerial(QDate(2026, 3, 5).addDays(sequencia % 90));
    t.ValorDocumento = Currency::FromCents(123450 + sequencia);
    t.Instrucoes = {QStringLiteral("Não receber após 30 dias do vencimento")};
    t.EmissaoQrCode().Gerar = 1;
    t.QRCodePix().QrCode = QStringLiteral(
        "00020101021226850014br.gov.bcb.pix2563qrpix.exemplo.com.br/qr/v2/"
        "9d36b84f-c70b-478f-b95c-12729b90ca25520400"
        "00530398654071234.505802BR5919FRIGORIFICO EXEMPLO6008CASCAVEL61088580000062070503***63048300");
}

// One PDF per slip.
void BM_SlipOwnPdf(benchmark::State& state, const char* banco) {
    aplicacao();
    TBolTitulo titulo;
    int sequencia = 0;
    for (auto _ : state) {
        preencher(titulo, banco, ++sequencia);
        const auto boleto = slips::BoletoPreenchido(titulo);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        slips::SlipPdfDocument documento(pdf, boleto->ReportTitle);
        documento.Add(*boleto);
        documento.Finish();
        benchmark::DoNotOptimize(pdf.size());
    }
    state.SetItemsProcessed(state.iterations());
}

// Slips one after the other in one PDF.
void BM_SlipsInOnePdf(benchmark::State& state) {
    aplicacao();
    TBolTituloList titulos;
    for (int i = 1; i <= state.range(0); ++i) {
        TBolTitulo titulo;
        preencher(titulo, "237", i);
        titulos.Add(titulo);
    }
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        slips::SlipPdfDocument documento(pdf, QStringLiteral("Boletos"));
        for (int i = 0; i < titulos.Count(); ++i) documento.Add(*slips::BoletoDaLista(titulos, i));
        documento.Finish();
        benchmark::DoNotOptimize(pdf.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FillGeneralWindow(benchmark::State& state) {
    aplicacao();
    TBolTitulo titulo;
    int sequencia = 0;
    for (auto _ : state) {
        preencher(titulo, "237", ++sequencia);
        benchmark::DoNotOptimize(slips::BoletoPreenchido(titulo));
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(BM_SlipOwnPdf, general_237, "237")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlipOwnPdf, caixa_104, "104")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlipsInOnePdf)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGeneralWindow)->Unit(benchmark::kMicrosecond);
