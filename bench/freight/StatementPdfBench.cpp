// A carrier's freight statement as a PDF: its size grows with the rows, and the outbox attaches a
// statement only up to 34,768 bytes. A month of one carrier is about 200 rows over a few plates.
// The counters give the file's bytes, its bytes per row, the bytes each row adds to a one-row
// statement, and whether the statement still fits the attachment limit.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "freight/statements/FechamentoFreteEnviarEmailLogic.h"
#include "freight/statements/FechamentoFreteRelatorio.h"
#include "platform/db/TQuery.h"

namespace {

using namespace zeldu;

void aplicacao() {
    static int argc = 1;
    static char name[] = "bench_freight_statement";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

// The statement rows of one carrier: several plates, a row per romaneio or trip.
class LinhasDoMes : public report::ReportPipeline {
  public:
    explicit LinhasDoMes(int linhas) : linhas_(linhas) {}
    int rowCount() const override { return linhas_; }
    QVariant value(int row, const QString& campo) const override {
        const int placa = row * 4 / std::max(linhas_, 1);
        const QDate dia = QDate(2025, 3, 1).addDays(row % 31);
        if (campo == QLatin1String("SEQUENCIAL_TRANSPORTADORA")) return 101;
        if (campo == QLatin1String("RAZAO_SOCIAL"))
            return QStringLiteral("101 - Transportes Rápido Cerrado Ltda");
        if (campo == QLatin1String("ENDERECO")) return QStringLiteral("Rua 44, 120");
        if (campo == QLatin1String("BAIRRO")) return QStringLiteral("Setor Norte Ferroviário");
        if (campo == QLatin1String("CIDADE")) return QStringLiteral("Goiânia - GO");
        if (campo == QLatin1String("CGC")) return QStringLiteral("12.345.678/0001-90");
        if (campo == QLatin1String("TELEFONE")) return QStringLiteral("(62) 3222-4400");
        if (campo == QLatin1String("CC_FORNECEDOR")) return QStringLiteral("001 / 1234-0 / 56789-0");
        if (campo == QLatin1String("DATA_VIAGE")) return dia;
        if (campo == QLatin1String("DATA_RETORNO") || campo == QLatin1String("DATA_ROMANEIO"))
            return dia.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        if (campo == QLatin1String("PLACA_VEICULO")) return QStringLiteral("ABC1D%1").arg(20 + placa);
        if (campo == QLatin1String("TIPO_FROTA")) return QStringLiteral("Truck");
        if (campo == QLatin1String("FROTA")) return 11 + placa;
        if (campo == QLatin1String("SEQUENCIAL_ROMANEIO")) return 10000 + row;
        if (campo == QLatin1String("SETOR_ENTREGA")) return QStringLiteral("Anápolis");
        if (campo == QLatin1String("TIPO_FRETE_1")) return QStringLiteral("Vlr. Fechado");
        if (campo == QLatin1String("VALOR_FRETE")) return 1200.0 + row;
        if (campo == QLatin1String("VALOR_COMPLEMENTO")) return 75.0;
        if (campo == QLatin1String("VALOR_PEDAGIO")) return 85.5;
        if (campo == QLatin1String("ACRESCIMO_FRETE")) return 150.0;
        if (campo == QLatin1String("OUTROS_DESCONTOS")) return 300.0;
        if (campo == QLatin1String("FATURA_DIARIA")) return 1125.0 + row;
        if (campo == QLatin1String("TOTAL_VIAGEM")) return linhas_;
        if (campo.startsWith(QLatin1String("TOTAL_"))) return 1234567.89;
        return {};
    }

  private:
    int linhas_;
};

// Writes the statement of that many rows; returns the file's size.
qint64 tamanhoDoExtrato(freight::FechamentoFreteRelatorio& relatorio, int linhas, const QString& arquivo) {
    LinhasDoMes mes(linhas);
    relatorio.Report.setPipeline(&mes);
    relatorio.imprimePdf(arquivo);
    return QFile(arquivo).size();
}

void BM_ExtratoPdf(benchmark::State& state) {
    aplicacao();
    const int linhas = int(state.range(0));
    TQuery semBanco(QStringLiteral("Qr_FechamentoFrete"));
    freight::FechamentoFreteRelatorio relatorio(semBanco);
    relatorio.Report.BeforePrint = [&] {
        relatorio.Report.setLabel(QStringLiteral("ppLabelUsuario"), QStringLiteral("Usuário: ZELDU"));
    };
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("FECHAMENTO_FRETE_101.PDF"));
    const qint64 umaLinha = tamanhoDoExtrato(relatorio, 1, arquivo);
    qint64 bytes = 0;
    for (auto _ : state) bytes = tamanhoDoExtrato(relatorio, linhas, arquivo);
    state.counters["bytes"] = double(bytes);
    state.counters["bytes_por_linha"] = double(bytes) / double(linhas);
    if (linhas > 1) state.counters["bytes_por_linha_a_mais"] = double(bytes - umaLinha) / double(linhas - 1);
    state.counters["cabe_no_anexo"] = bytes <= freight::kTamanhoMaximoAnexo ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * linhas);
}
BENCHMARK(BM_ExtratoPdf)->Arg(1)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
