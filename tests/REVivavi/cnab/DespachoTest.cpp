// The file set's GerarRemessa and LerRetorno: which bank they hand the file to, what they refuse, and
// the file they write or read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CnabExemplos.h"
#include "RegistroPosicional.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/QtPrinters.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"

namespace revivavi {
namespace {

using namespace cnab_testing;

QByteArray conteudo(const QString& nome) {
    QFile arquivo(nome);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(missing)");
}

void gravar(const QString& nome, const QByteArray& bytes) {
    QFile arquivo(nome);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
}

class Despacho : public ::testing::Test {
  protected:
    QString caminho(const char* nome) const { return pasta_.filePath(nome); }

    // A file set of one title of the bank, to be written to `nome`.
    void prepararRemessa(TBolCobranca& cobranca, const QString& banco, const char* nome) {
        PreencherCobranca(cobranca);
        cobranca.NomeArquivo = caminho(nome);
        TBolTitulo titulo;
        PreencherTitulo(titulo, banco);
        cobranca.Titulos().Add(titulo);
    }

  private:
    QTemporaryDir pasta_;
};

TEST_F(Despacho, RemessaIsWrittenByTheBankOfTheFirstTitleAsCrLfAsciiLines) {
    TBolCobranca cobranca;
    prepararRemessa(cobranca, "341", "itau.rem");
    ASSERT_TRUE(cobranca.GerarRemessa());
    EXPECT_EQ(cobranca.TipoMovimento, tmRemessa);

    const QByteArray bytes = conteudo(cobranca.NomeArquivo);
    ASSERT_EQ(bytes.size(), 3 * 402);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bytes.mid(i * 402 + 400, 2), "\r\n") << "record " << i + 1;
    EXPECT_TRUE(bytes.startsWith("01REMESSA01COBRANCA"));
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; }));
}

TEST_F(Despacho, MovementBecomesRemessaUnlessItIsATest) {
    TBolCobranca cobranca;
    prepararRemessa(cobranca, "104", "caixa.rem");
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.TipoMovimento = tmRemessaTeste;
    ASSERT_TRUE(cobranca.GerarRemessa());
    EXPECT_EQ(cobranca.TipoMovimento, tmRemessaTeste);
    EXPECT_EQ(conteudo(cobranca.NomeArquivo).mid(191, 13), "REMESSA-TESTE");

    cobranca.TipoMovimento = tmOutro;
    ASSERT_TRUE(cobranca.GerarRemessa());
    EXPECT_EQ(cobranca.TipoMovimento, tmRemessa);
}

TEST_F(Despacho, RemessaRefusals) {
    struct Caso {
        const char* nome;
        const char* banco;
        QString mensagem;
    };
    const Caso casos[] = {
        {"a bank the engine does not know", "999",
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        // File work looks up the code itself: 229 is not served by 237 here.
        {"bank 229", "229", "Processamento de arquivos remessa / retorno para o banco 229 não está disponível"},
        {"a bank without a layout", "1", "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        prepararRemessa(cobranca, caso.banco, "recusada.rem");
        EXPECT_EQ(MensagemDe([&] { cobranca.GerarRemessa(); }), caso.mensagem);
        EXPECT_FALSE(QFile::exists(cobranca.NomeArquivo));
    }

    TBolCobranca vazia;
    vazia.NomeArquivo = caminho("vazia.rem");
    vazia.TipoMovimento = tmRetorno;
    EXPECT_EQ(MensagemDe([&] { vazia.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    EXPECT_EQ(vazia.TipoMovimento, tmRetorno);
    EXPECT_FALSE(QFile::exists(vazia.NomeArquivo));
}

TEST_F(Despacho, ABankThatDeclinesLeavesAnEarlierFileAlone) {
    for (const char* banco : {"237", "104"}) {
        TBolCobranca cobranca;
        prepararRemessa(cobranca, banco, "anterior.rem");
        cobranca.LayoutArquivo = laOutro;  // bank 104 writes nothing for it
        gravar(cobranca.NomeArquivo, "anterior");
        EXPECT_FALSE(cobranca.GerarRemessa()) << banco;
        EXPECT_EQ(conteudo(cobranca.NomeArquivo), "anterior") << banco;
    }
}

TEST_F(Despacho, AWriterThatStopsOnATitleWritesNoFile) {
    TBolCobranca cobranca;
    prepararRemessa(cobranca, "341", "parada.rem");
    TBolTitulo outro;
    PreencherTitulo(outro, "237");
    cobranca.Titulos().Add(outro);
    gravar(cobranca.NomeArquivo, "anterior");
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRemessa(); }), "Titulo não pertence ao banco 341 - Banco Itaú S.A.");
    EXPECT_EQ(conteudo(cobranca.NomeArquivo), "anterior");
}

QByteArray arquivoItau() {
    const QString cabecalho =
        RegistroTeste(400).Em(1, "02RETORNO01COBRANCA").Em(47, "FRIGORIFICO").Em(77, "341").Em(95, "050326").Em(109, "7");
    const QString detalhe = RegistroTeste(400)
                                .Em(1, "1")
                                .Em(109, "06")
                                .Em(153, QString(13, u'0'))
                                .Em(176, QString(13, u'0'))
                                .Em(215, QString(39, u'0'))
                                .Em(267, QString(26, u'0'))
                                .Em(296, "000000");
    const QString trailer = RegistroTeste(400).Em(1, "9");
    return (cabecalho + "\r\n" + detalhe + "\r\n" + trailer + "\r\n").toLatin1();
}

TEST_F(Despacho, RetornoIsReadByTheBankTheFileNames) {
    TBolCobranca cobranca;
    cobranca.NomeArquivo = caminho("itau.ret");
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.TipoMovimento = tmRemessa;
    gravar(cobranca.NomeArquivo, arquivoItau());
    ASSERT_TRUE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
    EXPECT_EQ(cobranca.NumeroArquivo, 7);
    ASSERT_EQ(cobranca.Titulos().Count(), 1);
    EXPECT_EQ(cobranca.Titulos().GetItem(0).TipoOcorrencia, toRetornoLiquidado);
}

TEST_F(Despacho, RetornoRefusals) {
    const QString remessa240 = RegistroTeste(240).Em(1, "104").Em(143, "1");
    const QString linha400 = RegistroTeste(400).Em(1, "9");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString mensagem;
        TLayoutArquivo layout;
    };
    const Caso casos[] = {
        {"a CNAB 240 remittance", (remessa240 + "\n" + remessa240 + "\n" + remessa240).toLatin1(),
         " não é um arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"a CNAB 400 remittance",
         (RegistroTeste(400).Em(1, "01REMESSA01COBRANCA") + "\n" + linha400 + "\n" + linha400).toLatin1(),
         " não é um arquivo de retorno de cobrança com layout CNAB400", laCNAB400},
        {"a first record of 399 characters", (QString(399, u'x') + "\nx\nx").toLatin1(),
         " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400", laOutro},
        {"a bank code with a leading blank",
         (RegistroTeste(400).Em(1, "02RETORNO01COBRANCA").Em(77, " 41") + "\n" + linha400 + "\n" + linha400).toLatin1(),
         "Processamento de arquivos remessa / retorno para o banco  41 não está disponível", laCNAB400},
        {"a bank without a layout",
         (RegistroTeste(400).Em(1, "02RETORNO01COBRANCA").Em(77, "001") + "\n" + linha400 + "\n" + linha400).toLatin1(),
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA", laCNAB400},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        cobranca.NomeArquivo = caminho("recusado.ret");
        gravar(cobranca.NomeArquivo, caso.bytes);
        TBolTitulo antigo;
        cobranca.Titulos().Add(antigo);
        const QString mensagem = MensagemDe([&] { cobranca.LerRetorno(); });
        EXPECT_EQ(mensagem, caso.mensagem.startsWith(u' ') ? cobranca.NomeArquivo + caso.mensagem : caso.mensagem);
        EXPECT_EQ(cobranca.LayoutArquivo, caso.layout);
        EXPECT_EQ(cobranca.Titulos().Count(), 0);
    }

    TBolCobranca ausente;
    ausente.NomeArquivo = caminho("ausente.ret");
    EXPECT_EQ(MensagemDe([&] { ausente.LerRetorno(); }), "O arquivo " + ausente.NomeArquivo + " não foi localizado");
}

TEST_F(Despacho, FilesOfFewerThanThreeLinesOrDeclinedReturnFalse) {
    TBolCobranca cobranca;
    cobranca.NomeArquivo = caminho("curto.ret");
    gravar(cobranca.NomeArquivo, arquivoItau().left(804));
    TBolTitulo antigo;
    cobranca.Titulos().Add(antigo);
    cobranca.LayoutArquivo = laCNAB240;
    EXPECT_FALSE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.Titulos().Count(), 0);
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);

    const QString linha = RegistroTeste(400).Em(1, "02RETORNO01COBRANCA").Em(77, "237");
    gravar(cobranca.NomeArquivo, (linha + "\r\n" + linha + "\r\n" + linha + "\r\n").toLatin1());
    EXPECT_FALSE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.Titulos().Count(), 0);
}

// A line end after the trailer's own (an empty last line) ends the file; it is not a record, and the
// return reads as without it. The valid returns of the fuzz corpus serve as files of every layout.
TEST_F(Despacho, AnEmptyLineAfterTheTrailerIsNotARecord) {
    const QDir corpus(QStringLiteral(ZELDU_CNAB_FUZZ_CORPUS));
    const QStringList nomes = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(nomes.isEmpty());
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        QFile semente(corpus.filePath(nome));
        ASSERT_TRUE(semente.open(QIODevice::ReadOnly));
        const QByteArray arquivo = semente.readAll().mid(1);  // the first byte picks the fuzzed reader
        ASSERT_TRUE(arquivo.endsWith("\r\n"));

        TBolCobranca esperada;
        esperada.NomeArquivo = caminho("sem_linha_vazia.ret");
        gravar(esperada.NomeArquivo, arquivo);
        ASSERT_TRUE(esperada.LerRetorno());
        ASSERT_GT(esperada.Titulos().Count(), 0);

        for (const char* fim : {"\r\n", "\r\n\r\n", "\n"}) {
            TBolCobranca cobranca;
            cobranca.NomeArquivo = caminho("com_linha_vazia.ret");
            gravar(cobranca.NomeArquivo, arquivo + fim);
            bool lido = false;
            EXPECT_EQ(MensagemDe([&] { lido = cobranca.LerRetorno(); }), "(nothing raised)");
            EXPECT_TRUE(lido);
            ASSERT_EQ(cobranca.Titulos().Count(), esperada.Titulos().Count());
            for (int i = 0; i < cobranca.Titulos().Count(); ++i) {
                EXPECT_TRUE(cobranca.Titulos().GetItem(i) == esperada.Titulos().GetItem(i)) << i;
            }
            EXPECT_EQ(cobranca.NumeroArquivo, esperada.NumeroArquivo);
            EXPECT_EQ(cobranca.DataArquivo, esperada.DataArquivo);
        }
    }
}

TEST(LinhasDoArquivo, EveryLineEndAndTheLastLine) {
    using cnab::DividirLinhas;
    EXPECT_EQ(DividirLinhas("a\r\nb\r\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(DividirLinhas("a\nb"), (QStringList{"a", "b"}));
    EXPECT_EQ(DividirLinhas("a\rb\r\n\r\nc"), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(DividirLinhas("\n\n"), (QStringList{"", ""}));
    EXPECT_EQ(DividirLinhas(""), QStringList{});
    // Byte for byte: a Latin-1 letter is one position, as in the bank's layout.
    EXPECT_EQ(DividirLinhas("Jos\xe9\r\n").first().size(), 4);
}

TEST_F(Despacho, AFileIsReadInBlocksWithoutSplittingALineEnd) {
    // Lines of 15 characters plus CR LF: 2^20 + 1 is a multiple of 17, so the first 1 MiB block the file
    // is read in ends between a CR and its LF.
    QByteArray bytes;
    const int registros = 70000;
    for (int i = 0; i < registros; ++i) bytes += QByteArray::number(i).leftJustified(15, ' ') + "\r\n";
    bytes += "sem fim";
    gravar(caminho("grande.ret"), bytes);
    const QStringList linhas = cnab::LerLinhasDoArquivo(caminho("grande.ret"));
    ASSERT_EQ(linhas.size(), registros + 1);
    for (int i = 0; i < registros; ++i) ASSERT_EQ(linhas[i], QString::number(i).leftJustified(15, u' ')) << i;
    EXPECT_EQ(linhas.last(), "sem fim");
    EXPECT_EQ(cnab::LerLinhasDoArquivo(caminho("grande.ret")), cnab::DividirLinhas(bytes));
}

}  // namespace
}  // namespace revivavi
