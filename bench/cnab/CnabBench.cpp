// Return parsing in MB/s and remittance writing in titles/s, through the banks' own readers and
// writers; the file-set read also loads the file from disk, and `cnab read` prints a return as JSON.
// The goals: the file set reads a 100 MB return at 300 MB/s or more; `cnab read` turns a 20 MB return
// (50,000 titles) into JSON in under 0.25 s and under 100 MB of memory.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "CnabTool.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "platform/core/DateSerial.h"

namespace {

using namespace revivavi;

// A long-running process keeps its heap between files; so does this program between iterations, so
// that the figures measure the reading and not how dear a first touch of fresh pages is on the machine.
const bool kHeapMantido = [] {
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    return true;
}();

QString registro(int tamanho, std::initializer_list<std::pair<int, QString>> trechos) {
    QString r(tamanho, u' ');
    for (const auto& [posicao, texto] : trechos) r.replace(posicao - 1, texto.size(), texto);
    return r;
}

QString numero(qint64 valor, int largura) { return QString::number(valor).rightJustified(largura, u'0'); }

// An Itaú CNAB 400 return of `detalhes` paid titles.
QStringList retornoItau(int detalhes) {
    QStringList linhas{registro(
        400, {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO"}, {77, "341"}, {95, "050326"}, {109, "00042"}})};
    for (int i = 0; i < detalhes; ++i) {
        linhas << registro(400, {{1, "1"},
                                 {2, "02"},
                                 {4, "12345678000195"},
                                 {18, "0057"},
                                 {24, "01234"},
                                 {29, "5"},
                                 {38, "NF-" + QString::number(i)},
                                 {63, numero(i, 8)},
                                 {83, "109"},
                                 {109, "06"},
                                 {153, numero(10000 + i, 13)},
                                 {174, "01"},
                                 {176, numero(250, 13)},
                                 {215, QString(39, u'0')},
                                 {267, QString(26, u'0')},
                                 {296, "060326"},
                                 {325, "SACADO " + QString::number(i)}});
    }
    linhas << registro(400, {{1, "9"}});
    return linhas;
}

// A Caixa CNAB 240 return of `titulos` segment T and U pairs.
QStringList retornoCaixa240(int titulos) {
    QStringList linhas{
        registro(
            240,
            {{1, "1040000"}, {8, "0"}, {18, "2"}, {19, "12345678000195"}, {73, "FRIGORIFICO"}, {143, "2"}}),
        registro(240, {{1, "10400011T01"}, {184, "00000042"}, {192, "05032026"}})};
    for (int i = 0; i < titulos; ++i) {
        linhas << registro(240, {{1, "1040001300001"},
                                 {14, "T"},
                                 {16, "06"},
                                 {47, numero(i, 10)},
                                 {59, "NF-" + QString::number(i)},
                                 {74, "05032026"},
                                 {82, numero(10000 + i, 15)},
                                 {133, "1"},
                                 {134, "000012345678909"},
                                 {149, "SACADO"},
                                 {199, numero(250, 15)}});
        linhas << registro(240, {{1, "1040001300002"},
                                 {14, "U"},
                                 {18, QString(60, u'0')},
                                 {108, QString(30, u'0')},
                                 {146, "06032026"}});
    }
    linhas << registro(240, {{1, "10400015"}}) << registro(240, {{1, "10499999"}});
    return linhas;
}

qint64 bytes(const QStringList& linhas) {
    qint64 total = 0;
    for (const QString& linha : linhas) total += linha.size() + 2;
    return total;
}

void lerLinhas(benchmark::State& state, const char* banco, const QStringList& texto) {
    const TBolBancoPlugin& leitor = *TBolBancoRegistro::Instance().Find(banco);
    const cnab::LinhasArquivo linhas(texto);
    for (auto _ : state) {
        auto cobranca = std::make_unique<TBolCobranca>();
        if (!leitor.LerRetorno(*cobranca, linhas)) state.SkipWithError("the return was not read");
        // Freeing the titles is the caller's work, not the reading's.
        state.PauseTiming();
        cobranca.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes(texto));
}

void BM_LerRetornoItau400(benchmark::State& state) {
    lerLinhas(state, "341", retornoItau(int(state.range(0))));
}
void BM_LerRetornoCaixa240(benchmark::State& state) {
    lerLinhas(state, "104", retornoCaixa240(int(state.range(0))));
}

// An Itaú return of about `megabytes` MB written to `nome`.
void gravarRetornoItau(const QString& nome, qint64 megabytes) {
    const QStringList linhas = retornoItau(int(megabytes * 1000 * 1000 / 402));
    QFile arquivo(nome);
    arquivo.open(QIODevice::WriteOnly);
    for (const QString& linha : linhas) arquivo.write((linha + "\r\n").toLatin1());
}

// The heap in use, in MB.
double heapMB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The file set's whole read of a file of about range(0) MB: load, split, identify, parse. Each read's
// time is also reported on its own (ms_1, ms_2, ...): the first one also pays for the process's first
// touch of the memory the titles take, which titles_MB gives.
void BM_LerArquivoRetornoItau400(benchmark::State& state) {
    QTemporaryDir pasta;
    const QString nome = pasta.filePath("itau.ret");
    gravarRetornoItau(nome, state.range(0));
    const qint64 tamanho = QFile(nome).size();
    int iteracao = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        const double heapAntes = heapMB();
        auto cobranca = std::make_unique<TBolCobranca>();
        cobranca->NomeArquivo = nome;
        if (!cobranca->LerRetorno()) state.SkipWithError("the return was not read");
        state.PauseTiming();
        state.counters["ms_" + std::to_string(++iteracao)] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        state.counters["titles_MB"] = heapMB() - heapAntes;
        cobranca.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * tamanho);
}

// `cnab read 341 --layout 400 FILE` of a file of about range(0) MB, its JSON written to /dev/null: what
// a user waits for. Reports each run's time and the process's peak memory (peak_MB, which also holds
// what the benchmark itself built before, so run this one alone for the figure).
void BM_CnabReadJsonItau400(benchmark::State& state) {
    QTemporaryDir pasta;
    const QString nome = pasta.filePath("itau.ret");
    gravarRetornoItau(nome, state.range(0));
    const qint64 tamanho = QFile(nome).size();
    QFile nulo("/dev/null");
    nulo.open(QIODevice::WriteOnly);
    QTextStream saida(&nulo);
    QString erros;
    QTextStream err(&erros);
    int iteracao = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        if (zeldu::cnabtool::run({"read", "341", "--layout", "400", nome}, saida, err) != 0) {
            state.SkipWithError("the return was not read");
        }
        state.counters["ms_" + std::to_string(++iteracao)] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["peak_MB"] = double(uso.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(state.iterations() * tamanho);
}

void preencher(TBolCobranca& cobranca, const char* banco, int titulos) {
    cobranca.DataArquivo = zeldu::toDateSerial(QDate(2026, 3, 1));
    for (int i = 0; i < titulos; ++i) {
        TBolTitulo t;
        t.Cedente().ContaBancaria().Banco().setCodigo(banco);
        t.Cedente().Nome = "Frigorífico Exemplo Ltda";
        t.Cedente().NumeroCPFCGC = "12345678000195";
        t.Cedente().ContaBancaria().CodigoAgencia = "57";
        t.Cedente().ContaBancaria().NumeroConta = "1234";
        t.NossoNumero = QString::number(i + 1);
        t.SeuNumero = QString::number(i);
        t.DataDocumento = zeldu::toDateSerial(QDate(2026, 2, 1));
        t.DataVencimento = zeldu::toDateSerial(QDate(2026, 3, 5));
        t.ValorDocumento = Currency::FromCents(123450 + i);
        t.Sacado().Nome = "José da Silva";
        t.Sacado().Endereco().Rua = "Rua das Flores";
        t.Sacado().Endereco().Cidade = "Blumenau";
        cobranca.Titulos().Add(t);
    }
}

void escrever(benchmark::State& state, const char* banco, TLayoutArquivo layout) {
    TBolCobranca cobranca;
    cobranca.LayoutArquivo = layout;
    preencher(cobranca, banco, int(state.range(0)));
    const TBolBancoPlugin& escritor = *TBolBancoRegistro::Instance().Find(banco);
    for (auto _ : state) {
        QStringList remessa;
        escritor.GerarRemessa(cobranca, remessa);
        benchmark::DoNotOptimize(remessa.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GerarRemessaItau400(benchmark::State& state) { escrever(state, "341", laCNAB400); }
void BM_GerarRemessaCaixa240(benchmark::State& state) { escrever(state, "104", laCNAB240); }
void BM_GerarRemessaCaixa400(benchmark::State& state) { escrever(state, "104", laCNAB400); }

}  // namespace

BENCHMARK(BM_LerRetornoItau400)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerRetornoCaixa240)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LerArquivoRetornoItau400)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_CnabReadJsonItau400)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_GerarRemessaItau400)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GerarRemessaCaixa240)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GerarRemessaCaixa400)->Arg(10000)->Unit(benchmark::kMillisecond);
