// Slips to PDF: a title's window filled and written as a PDF of its own (what the PDF operation does per
// title), many titles in one PDF (what the slips tool does: about 1 ms a slip is the goal, with the
// same peak memory for 100 titles as for 10,000), and the filling alone. And the slips tool's page
// images, whose peak memory must not grow with the titles either.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/page/SlipPdf.h"
#include "SlipsTool.h"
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
    // Every charge has a location of its own, so every title's QR code differs.
    t.QRCodePix().QrCode =
        QStringLiteral(
            "00020101021226850014br.gov.bcb.pix2563qrpix.exemplo.com.br/qr/v2/"
            "9d36b84f-c70b-478f-b95c-%1520400"
            "00530398654071234.505802BR5919FRIGORIFICO EXEMPLO6008CASCAVEL61088580000062070503***63048300")
            .arg(sequencia, 12, 10, QLatin1Char('0'));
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

// Slips one after the other in one PDF, written to a device that keeps only the byte count, as a file
// would: the peak memory of the process must not grow with the titles (benchmarks run in order of
// size, so a growing peak shows in the later ones).
class ContaBytes : public QIODevice {
  public:
    ContaBytes() { open(QIODevice::WriteOnly); }
    qint64 total = 0;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        total += size;
        return size;
    }
};

double picoMegabytes() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024;
}

void BM_SlipsInOnePdf(benchmark::State& state) {
    aplicacao();
    TBolTituloList titulos;
    for (int i = 1; i <= state.range(0); ++i) {
        TBolTitulo titulo;
        preencher(titulo, "237", i);
        titulos.Add(titulo);
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        ContaBytes pdf;
        benchmark::DoNotOptimize(slips::EscreverBoletosPDF(titulos, pdf));
        bytes = pdf.total;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes_por_boleto"] = double(bytes) / double(state.range(0));
    state.counters["pico_MB"] = picoMegabytes();
}

void BM_FillGeneralWindow(benchmark::State& state) {
    aplicacao();
    TBolTitulo titulo;
    slips::JanelasBoleto janelas;
    int sequencia = 0;
    for (auto _ : state) {
        preencher(titulo, "237", ++sequencia);
        benchmark::DoNotOptimize(&janelas.Preencher(titulo));
    }
    state.SetItemsProcessed(state.iterations());
}

// The titles file the slips tool reads: n titles of bank 237 with a PIX QR code each.
QByteArray titulosJson(int n) {
    QByteArray json = "{\"Titulos\": [";
    for (int i = 1; i <= n; ++i) {
        json += QStringLiteral(R"({"NossoNumero": "%1", "NumeroDocumento": "NF%1", "Carteira": "09",
            "DataDocumento": "2026-02-02", "DataVencimento": "2026-03-05", "ValorDocumento": "1234.50",
            "Instrucoes": ["Não receber após 30 dias do vencimento"],
            "Cedente": {"Nome": "Frigorífico Exemplo Ltda", "CodigoCedente": "123456", "DigitoCodigoCedente": "7",
              "ContaBancaria": {"Banco": "237", "CodigoAgencia": "1234", "NumeroConta": "12345", "DigitoConta": "6"}},
            "Sacado": {"Nome": "José da Conceição", "TipoInscricao": "tiPessoaFisica", "NumeroCPFCGC": "12345678909"},
            "EmissaoQrCode": {"Gerar": 1},
            "QRCodePix": {"QrCode": "00020101021226850014br.gov.bcb.pix2563qrpix.exemplo.com.br/qr/v2/%2"}})")
                    .arg(i)
                    .arg(i, 36, 10, QLatin1Char('0'))
                    .toUtf8();
        json += i < n ? "," : "]}";
    }
    return json;
}

// slips png at 30 dots per inch, as the tool runs it.
void BM_SlipsPng(benchmark::State& state) {
    aplicacao();
    QTemporaryDir pasta;
    QFile titulos(pasta.filePath("titulos.json"));
    titulos.open(QIODevice::WriteOnly);
    titulos.write(titulosJson(int(state.range(0))));
    titulos.close();
    for (auto _ : state) {
        QTemporaryDir saida;
        QString texto;
        QTextStream out(&texto);
        QTextStream err(&texto);
        const int codigo = zeldu::slipstool::run(
            {"png", "--titles", titulos.fileName(), "--out", saida.filePath("b.png"), "--dpi", "30"}, out,
            err);
        if (codigo != 0) state.SkipWithError(texto.toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pico_MB"] = picoMegabytes();
}

}  // namespace

BENCHMARK_CAPTURE(BM_SlipOwnPdf, general_237, "237")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlipOwnPdf, caixa_104, "104")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlipsInOnePdf)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGeneralWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlipsPng)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
