// The file set's GerarRemessa and LerRetorno: which bank they hand the file to, what they refuse, and
// the file they write or read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/QtPrinters.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "RegistroPosicional.h"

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
    cobranca.Titulos().GetItem(0).SeuNumero = "1001";  // numeric in this layout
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
        {"bank 229", "229",
         "Processamento de arquivos remessa / retorno para o banco 229 não está disponível"},
        {"a bank without a layout", "1",
         "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"},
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
    EXPECT_EQ(
        MensagemDe([&] { cobranca.GerarRemessa(); }),
        "Titulo não pertence ao banco 341 - Banco Itaú S.A.: título 2 (Nosso número: 123456 / Seu número: "
        "NF-1001) é do banco 237");
    EXPECT_EQ(conteudo(cobranca.NomeArquivo), "anterior");
}

// The remittance goes through the same whole-file writer as every other output: a pipe or a read-only
// file in its place is refused by name and left as it was, whoever runs it.
TEST_F(Despacho, RemessaRefusesATargetThatIsNotAWritableRegularFile) {
    TBolCobranca pipe;
    prepararRemessa(pipe, "341", "pipe.rem");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe.NomeArquivo).constData(), 0600), 0);
    EXPECT_EQ(MensagemDe([&] { pipe.GerarRemessa(); }),
              "Não foi possível gravar o arquivo " + pipe.NomeArquivo +
                  ": não é um arquivo comum (é um dispositivo ou um pipe)");
    struct stat depois {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe.NomeArquivo).constData(), &depois), 0);
    EXPECT_TRUE(S_ISFIFO(depois.st_mode));

    TBolCobranca leitura;
    prepararRemessa(leitura, "341", "somente-leitura.rem");
    gravar(leitura.NomeArquivo, "anterior");
    ASSERT_TRUE(QFile::setPermissions(leitura.NomeArquivo, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(MensagemDe([&] { leitura.GerarRemessa(); }),
              "Não foi possível gravar o arquivo " + leitura.NomeArquivo + ": o arquivo é somente leitura");
    EXPECT_EQ(conteudo(leitura.NomeArquivo), "anterior");
    EXPECT_TRUE(QDir(QFileInfo(leitura.NomeArquivo).absolutePath())
                    .entryList({QStringLiteral("*.partial")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
}

QByteArray arquivoItau() {
    const QString cabecalho = RegistroTeste(400)
                                  .Em(1, "02RETORNO01COBRANCA")
                                  .Em(47, "FRIGORIFICO")
                                  .Em(77, "341")
                                  .Em(95, "050326")
                                  .Em(109, "7");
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

// A read that stops on a record keeps the header it read and the titles before that record, in place
// of what Titulos held; the error says which line stopped it.
TEST_F(Despacho, ARetornoThatStopsKeepsTheTitlesReadBeforeTheFailingRecord) {
    TBolCobranca cobranca;
    cobranca.NomeArquivo = caminho("itau.ret");
    TBolTitulo antigo;
    antigo.NossoNumero = "999";
    cobranca.Titulos().Add(antigo);
    QByteArray bytes = arquivoItau();
    const QByteArray detalhe = bytes.mid(402, 402);
    QByteArray estragado = detalhe;
    estragado[108] = 'X';  // the occurrence code
    bytes.insert(804, detalhe + estragado);
    gravar(cobranca.NomeArquivo, bytes);
    EXPECT_EQ(MensagemDe([&] { cobranca.LerRetorno(); }),
              "Linha 4 do arquivo retorno, campo Ocorrencia (posições 109 a 110): \"X6\" não é um número");
    EXPECT_EQ(cobranca.NumeroArquivo, 7);
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(cobranca.Titulos().GetItem(i).TipoOcorrencia, toRetornoLiquidado);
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
         (RegistroTeste(400).Em(1, "02RETORNO01COBRANCA").Em(77, " 41") + "\n" + linha400 + "\n" + linha400)
             .toLatin1(),
         "Processamento de arquivos remessa / retorno para o banco  41 não está disponível", laCNAB400},
        {"a bank without a layout",
         (RegistroTeste(400).Em(1, "02RETORNO01COBRANCA").Em(77, "001") + "\n" + linha400 + "\n" + linha400)
             .toLatin1(),
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA",
         laCNAB400},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        cobranca.NomeArquivo = caminho("recusado.ret");
        gravar(cobranca.NomeArquivo, caso.bytes);
        TBolTitulo antigo;
        cobranca.Titulos().Add(antigo);
        const QString mensagem = MensagemDe([&] { cobranca.LerRetorno(); });
        EXPECT_EQ(mensagem,
                  caso.mensagem.startsWith(u' ') ? cobranca.NomeArquivo + caso.mensagem : caso.mensagem);
        EXPECT_EQ(cobranca.LayoutArquivo, caso.layout);
        EXPECT_EQ(cobranca.Titulos().Count(), 0);
    }

    TBolCobranca ausente;
    ausente.NomeArquivo = caminho("ausente.ret");
    EXPECT_EQ(MensagemDe([&] { ausente.LerRetorno(); }),
              "O arquivo " + ausente.NomeArquivo + " não foi localizado");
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

// The valid returns of the fuzz corpus, one of each layout, without the byte that picks the fuzzed reader.
QList<QByteArray> retornosValidos() {
    QList<QByteArray> retornos;
    const QDir corpus(QStringLiteral(ZELDU_CNAB_FUZZ_CORPUS));
    for (const char* nome : {"caixa_240", "caixa_400", "indusval_400", "itau_400"}) {
        QFile semente(corpus.filePath(nome));
        if (!semente.open(QIODevice::ReadOnly)) ADD_FAILURE() << nome;
        retornos << semente.readAll().mid(1);
    }
    return retornos;
}

// Each record without the blanks that end it, as bank systems and mail leave records.
QByteArray semBrancosNoFim(const QByteArray& arquivo) {
    QList<QByteArray> linhas = arquivo.split('\n');
    for (QByteArray& linha : linhas) {
        const bool comCr = linha.endsWith('\r');
        if (comCr) linha.chop(1);
        while (linha.endsWith(' ')) linha.chop(1);
        if (comCr) linha += '\r';
    }
    return linhas.join('\n');
}

// A return as it reaches the payee: each record's trailing blanks trimmed, a DOS end-of-file byte or
// blank lines after the trailer. Every layout reads it as the file it was.
TEST_F(Despacho, AReturnReadsTheSameAfterBankSystemsAndMail) {
    for (const QByteArray& arquivo : retornosValidos()) {
        SCOPED_TRACE(arquivo.left(20).toStdString());
        ASSERT_TRUE(arquivo.endsWith("\r\n"));
        TBolCobranca esperada;
        esperada.NomeArquivo = caminho("original.ret");
        gravar(esperada.NomeArquivo, arquivo);
        ASSERT_TRUE(esperada.LerRetorno());
        ASSERT_GT(esperada.Titulos().Count(), 0);

        const QByteArray aparado = semBrancosNoFim(arquivo);
        ASSERT_NE(aparado, arquivo);
        for (const QByteArray& variante :
             {arquivo + "\r\n", arquivo + "\r\n\r\n", arquivo + "\n", arquivo + "\x1a",
              arquivo + "\r\n   \r\n\x1a", arquivo.chopped(2) + "\x1a", aparado, aparado + "\x1a"}) {
            TBolCobranca cobranca;
            cobranca.NomeArquivo = caminho("variante.ret");
            gravar(cobranca.NomeArquivo, variante);
            bool lido = false;
            EXPECT_EQ(MensagemDe([&] { lido = cobranca.LerRetorno(); }), "(nothing raised)")
                << variante.right(8).toHex().toStdString();
            EXPECT_TRUE(lido);
            ASSERT_EQ(cobranca.Titulos().Count(), esperada.Titulos().Count());
            for (int i = 0; i < cobranca.Titulos().Count(); ++i) {
                EXPECT_TRUE(cobranca.Titulos().GetItem(i) == esperada.Titulos().GetItem(i)) << i;
            }
            EXPECT_EQ(cobranca.NumeroArquivo, esperada.NumeroArquivo);
            EXPECT_EQ(cobranca.DataArquivo, esperada.DataArquivo);
            EXPECT_EQ(cobranca.LayoutArquivo, esperada.LayoutArquivo);
        }
    }
}

TEST(LinhasDoArquivo, EveryLineEndAndTheLastLine) {
    const auto linhas = [](const char* bytes) { return cnab::DividirLinhas(bytes).Textos(); };
    EXPECT_EQ(linhas("a\r\nb\r\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(linhas("a\nb"), (QStringList{"a", "b"}));
    EXPECT_EQ(linhas("a\rb\r\n\r\nc"), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(linhas(""), QStringList{});
    // Byte for byte: a Latin-1 letter is one position, as in the bank's layout.
    EXPECT_EQ(cnab::DividirLinhas("Jos\xe9\r\n").first().size(), 4);
    EXPECT_EQ(cnab::DividirLinhas("Jos\xe9\r\n").Textos().first(), u"Jos\u00e9");
}

// What bank systems and mail leave after the last record: a DOS end-of-file byte, blank lines. It is
// no record; a blank line between records still is one.
TEST(LinhasDoArquivo, WhatFollowsTheLastRecordIsNotARecord) {
    const struct {
        const char* bytes;
        QStringList linhas;
    } casos[] = {
        {"a\r\n9\r\n\x1a", {"a", "9"}},           {"a\r\n9\x1a", {"a", "9"}},
        {"a\r\n9\x1a\r\n", {"a", "9"}},           {"a\r\n9\r\n\r\n   \r\n\x1a\x1a", {"a", "9"}},
        {"a\r\n9\r\n    \r\n", {"a", "9"}},       {"\n\n", {}},
        {"a\r\n   \r\n9\r\n", {"a", "   ", "9"}}, {"a\x1a\r\n9\r\n", {"a\x1a", "9"}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(cnab::DividirLinhas(caso.bytes).Textos(), caso.linhas)
            << QByteArray(caso.bytes).toHex().toStdString();
    }
    // Lines given already split follow the same rule.
    EXPECT_EQ(cnab::LinhasArquivo({"a", "9\x1a", "", "  ", "\x1a"}).Textos(), (QStringList{"a", "9"}));
}

TEST_F(Despacho, AFileIsReadAsTheSameLinesWhateverItsLineEnds) {
    // Lines of 15 characters plus CR LF, 70,000 of them: more than one block of a device's reading.
    QByteArray bytes;
    const int registros = 70000;
    for (int i = 0; i < registros; ++i) bytes += QByteArray::number(i).leftJustified(15, ' ') + "\r\n";
    bytes += "sem fim";
    gravar(caminho("grande.ret"), bytes);
    const cnab::LinhasArquivo linhas = cnab::LinhasArquivo::DoArquivo(caminho("grande.ret"), 400);
    ASSERT_EQ(linhas.size(), registros + 1);
    EXPECT_EQ(linhas.LinhaLonga(), 0);
    for (int i = 0; i < registros; ++i)
        ASSERT_EQ(QString(linhas[i]), QString::number(i).leftJustified(15, u' ')) << i;
    EXPECT_EQ(QString(linhas[registros]), "sem fim");
    EXPECT_EQ(linhas.Textos(), cnab::DividirLinhas(bytes).Textos());
}

// No record is longer than its layout: reading stops at the first line that is, so a file or a stream
// without line breaks is not read into memory whole.
TEST_F(Despacho, ReadingStopsAtTheFirstLineLongerThanTheLimit) {
    gravar(caminho("sem_quebras.ret"), QByteArray(3 << 20, 'x'));
    const cnab::LinhasArquivo semQuebras = cnab::LinhasArquivo::DoArquivo(caminho("sem_quebras.ret"), 400);
    EXPECT_EQ(semQuebras.LinhaLonga(), 1);
    ASSERT_EQ(semQuebras.size(), 1);
    EXPECT_LE(semQuebras.first().size(), 402);

    gravar(caminho("meio.ret"),
           QByteArray(400, 'a') + "\r\n" + QByteArray(401, 'b') + "\r\n" + QByteArray(400, 'c'));
    const cnab::LinhasArquivo meio = cnab::LinhasArquivo::DoArquivo(caminho("meio.ret"), 400);
    EXPECT_EQ(meio.LinhaLonga(), 2);
    EXPECT_EQ(meio.size(), 2);

    // A line one byte too long, then one far too long where the reading stops: the first names the fault.
    gravar(caminho("duas.ret"),
           QByteArray(400, 'a') + "\r\n" + QByteArray(401, 'b') + "\r\n" + QByteArray(5000, 'c'));
    const cnab::LinhasArquivo duas = cnab::LinhasArquivo::DoArquivo(caminho("duas.ret"), 400);
    EXPECT_EQ(duas.LinhaLonga(), 2);
    EXPECT_EQ(duas.size(), 2);

    // A long run of blanks after the last record, with only blank lines after it, is no record.
    gravar(caminho("preenchido.ret"),
           QByteArray(400, 'a') + "\r\n" + QByteArray(400, '9') + "\r\n" + QByteArray(600, ' ') + "\r \n\x1a");
    const cnab::LinhasArquivo preenchido = cnab::LinhasArquivo::DoArquivo(caminho("preenchido.ret"), 400);
    EXPECT_EQ(preenchido.LinhaLonga(), 0);
    EXPECT_EQ(preenchido.Textos(), (QStringList{QString(400, u'a'), QString(400, u'9')}));
    // Blanks that go on into a record are a long line all the same.
    gravar(caminho("brancos.ret"), QByteArray(400, 'a') + "\r\n" + QByteArray(600, ' ') + "x\r\n");
    EXPECT_EQ(cnab::LinhasArquivo::DoArquivo(caminho("brancos.ret"), 400).LinhaLonga(), 2);

    // A record followed by the DOS end-of-file byte on its line is within the limit.
    gravar(caminho("dos.ret"), QByteArray(400, 'a') + "\r\n" + QByteArray(400, '9') + "\x1a");
    const cnab::LinhasArquivo dos = cnab::LinhasArquivo::DoArquivo(caminho("dos.ret"), 400);
    EXPECT_EQ(dos.LinhaLonga(), 0);
    EXPECT_EQ(dos.Textos(), (QStringList{QString(400, u'a'), QString(400, u'9')}));

    // A device that never ends a line.
    if (QFile::exists("/dev/zero")) {
        const cnab::LinhasArquivo zeros = cnab::LinhasArquivo::DoArquivo("/dev/zero", 400);
        EXPECT_EQ(zeros.LinhaLonga(), 1);
        EXPECT_EQ(zeros.size(), 1);
    }
}

}  // namespace
}  // namespace revivavi
