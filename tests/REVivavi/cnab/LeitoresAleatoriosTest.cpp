// Each return reader fed a bounded number of pseudo-random and mutated files from a fixed seed: it
// either reads the file or refuses it with the engine's error, which shows the file's control bytes
// as escapes, keeping only the titles of the records before the one it stopped on. The same inputs
// also go through the fuzz target, which CI runs longer under libFuzzer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "platform/core/TextoSemControles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace revivavi {
namespace {

constexpr int kMutacoesPorSemente = 1500;
constexpr int kArquivosAleatorios = 1500;

// The seed files of the fuzz corpus: a selector byte, then a return.
QList<QByteArray> sementes() {
    QList<QByteArray> arquivos;
    const QDir pasta(QStringLiteral(ZELDU_CNAB_FUZZ_CORPUS));
    for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name)) {
        QFile arquivo(pasta.filePath(nome));
        if (arquivo.open(QIODevice::ReadOnly)) arquivos << arquivo.readAll();
    }
    return arquivos;
}

// Reads through the reader the first byte picks (3: the file set, from a file); true when the file
// was read.
bool ler(const QByteArray& entrada) {
    static const char* const kBancos[] = {"341", "653", "104"};
    static const QTemporaryDir pasta;
    TBolCobranca cobranca;
    try {
        bool lido = false;
        if (quint8(entrada[0]) % 4 == 3) {
            cobranca.NomeArquivo = pasta.filePath(QStringLiteral("retorno.ret"));
            QFile arquivo(cobranca.NomeArquivo);
            if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
                ADD_FAILURE() << "no temporary file";
            arquivo.write(entrada.mid(1));
            arquivo.close();
            lido = cobranca.LerRetorno();
        } else {
            const TBolBancoPlugin* banco =
                TBolBancoRegistro::Instance().Find(QString::fromLatin1(kBancos[quint8(entrada[0]) % 4]));
            lido = banco->LerRetorno(cobranca, cnab::DividirLinhas(entrada.mid(1)));
            EXPECT_TRUE(lido);
        }
        return lido;
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_EQ(zeldu::ControlesVisiveis(e.Message()), e.Message());
        // Every title kept is one of the details between the header and the record that stopped it.
        EXPECT_LT(cobranca.Titulos().Count(), qMax<qsizetype>(1, cnab::DividirLinhas(entrada.mid(1)).size()))
            << e.Message().toStdString();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not the engine's error: " << e.what();
    }
    return false;
}

void conferir(const QByteArray& entrada) {
    ler(entrada);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(entrada.constData()), size_t(entrada.size()));
}

QByteArray mutar(QByteArray arquivo, std::mt19937& sorteio) {
    const auto ate = [&](qsizetype n) { return qsizetype(sorteio() % quint32(qMax<qsizetype>(n, 1))); };
    static const char kCaracteres[] = "0123456789 ABCXYZ-+,.\r\n\t\xe9\xff";
    const int mudancas = 1 + ate(4);
    for (int i = 0; i < mudancas && arquivo.size() > 1; ++i) {
        const qsizetype posicao = 1 + ate(arquivo.size() - 1);
        switch (ate(6)) {
            case 0:
                arquivo[posicao] = kCaracteres[ate(sizeof kCaracteres - 1)];
                break;
            case 1:
                arquivo.remove(posicao, 1 + ate(3));
                break;
            case 2:
                arquivo.insert(posicao, kCaracteres[ate(sizeof kCaracteres - 1)]);
                break;
            case 3:
                arquivo.truncate(posicao);
                break;
            case 4: {
                // Repeats or drops a whole record.
                const qsizetype inicio = arquivo.lastIndexOf('\n', posicao) + 1;
                const qsizetype fim = arquivo.indexOf('\n', posicao);
                if (fim < 0 || inicio < 1) break;
                const QByteArray linha = arquivo.mid(inicio, fim - inicio + 1);
                if (sorteio() % 2) {
                    arquivo.insert(inicio, linha);
                } else {
                    arquivo.remove(inicio, linha.size());
                }
                break;
            }
            default:
                arquivo[0] = char(ate(4));
                break;
        }
    }
    return arquivo;
}

// Record-shaped noise: lines of the layouts' lengths (or near them) of digits, blanks and letters.
QByteArray aleatorio(std::mt19937& sorteio) {
    const auto ate = [&](int n) { return int(sorteio() % quint32(n)); };
    static const int kTamanhos[] = {240, 400, 239, 401, 0, 19, 5000};
    static const char kCaracteres[] = "0123456789      TU9RETORNOCOBRANCA";
    QByteArray arquivo(1, char(ate(4)));
    const int linhas = ate(8);
    const int tamanho = kTamanhos[ate(7)];
    for (int l = 0; l < linhas; ++l) {
        for (int c = 0; c < tamanho; ++c) arquivo += kCaracteres[ate(sizeof kCaracteres - 1)];
        arquivo += "\r\n";
    }
    return arquivo;
}

TEST(LeitoresAleatorios, TheSeedsAreReadOrRefused) {
    const QList<QByteArray> arquivos = sementes();
    ASSERT_EQ(arquivos.size(), 6);
    int lidos = 0;
    for (const QByteArray& arquivo : arquivos) lidos += ler(arquivo) ? 1 : 0;
    EXPECT_EQ(lidos, 5) << "every seed but the stream without line breaks is a valid return";
}

TEST(LeitoresAleatorios, MutatedReturnsAreReadOrRefused) {
    std::mt19937 sorteio(20260301);
    int lidos = 0;
    for (const QByteArray& semente : sementes()) {
        for (int i = 0; i < kMutacoesPorSemente; ++i) {
            const QByteArray entrada = mutar(semente, sorteio);
            lidos += ler(entrada) ? 1 : 0;
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(entrada.constData()),
                                   size_t(entrada.size()));
        }
    }
    // Some mutations land on unread positions and leave a valid file, so both answers were exercised.
    EXPECT_GT(lidos, 0);
}

TEST(LeitoresAleatorios, NoiseIsReadOrRefused) {
    std::mt19937 sorteio(7);
    for (int i = 0; i < kArquivosAleatorios; ++i) conferir(aleatorio(sorteio));
    conferir(QByteArray(1, '\0'));
    conferir(QByteArray("\x02\r\n\r\n\r\n"));
}

}  // namespace
}  // namespace revivavi
