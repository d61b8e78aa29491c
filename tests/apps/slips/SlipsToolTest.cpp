#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "REVivavi/slips/BoletoTeste.h"
#include "SlipsTool.h"
#include "support/Files.h"
#include "support/FullDisk.h"

namespace zeldu::slipstool {
namespace {

using zeldu::readFile;
using zeldu::writeFile;

const QString kTitulos = QStringLiteral(ZELDU_TEST_FIXTURES "/slips/titulos.json");

// What the process writes on its standard error's descriptor while it lives, past the tool's own stream:
// what a library prints there itself.
class DescritorDeErros {
  public:
    explicit DescritorDeErros(const QString& arquivo) : arquivo_(arquivo) {
        std::fflush(stderr);
        antigo_ = ::dup(2);
        const int fd = ::open(QFile::encodeName(arquivo).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~DescritorDeErros() { restaurar(); }
    QByteArray escrito() {
        restaurar();
        QFile f(arquivo_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(não lido)");
    }

  private:
    void restaurar() {
        if (antigo_ < 0) return;
        std::fflush(stderr);
        ::dup2(antigo_, 2);
        ::close(antigo_);
        antigo_ = -1;
    }
    QString arquivo_;
    int antigo_ = -1;
};

class SlipsTool : public revivavi::testing::TesteBoleto {
  protected:
    int executar(const QStringList& argumentos) {
        saida.clear();
        erros.clear();
        QTextStream out(&saida);
        QTextStream err(&erros);
        return run(argumentos, out, err);
    }
    // The example's first title alone, in the folder: its slip takes one page.
    QString umTitulo() {
        QFile fonte(kTitulos);
        if (!fonte.open(QIODevice::ReadOnly)) return {};
        QByteArray json = fonte.readAll();
        const qsizetype segundo = json.indexOf("},\n    {");
        json = json.left(segundo + 1) + "\n  ]\n}\n";
        const QString arquivo = pasta.filePath("um.json");
        QFile um(arquivo);
        if (!um.open(QIODevice::WriteOnly) || um.write(json) != json.size()) return {};
        return arquivo;
    }
    QStringList nomes() const {
        return QDir(pasta.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QTemporaryDir pasta;
    QString saida;
    QString erros;
};

TEST_F(SlipsTool, PdfOfEveryTitle) {
    const QString pdf = pasta.filePath("boletos.pdf");
    ASSERT_EQ(executar({"pdf", "--titles", kTitulos, "--out", pdf}), 0) << erros.toStdString();
    // The bank-104 title prints its registration copy: the three slip sections take two pages.
    EXPECT_EQ(revivavi::testing::paginasPdf(pdf), 3);
    EXPECT_EQ(saida, pdf + QStringLiteral(" (2 boletos, 3 páginas)\n"));
}

TEST_F(SlipsTool, OneImageAPage) {
    ASSERT_EQ(executar({"png", "--titles", kTitulos, "--out", pasta.filePath("boleto.png"), "--dpi", "50"}),
              0)
        << erros.toStdString();
    const QStringList nomes = {pasta.filePath("boleto-1.png"), pasta.filePath("boleto-2.png"),
                               pasta.filePath("boleto-3.png")};
    EXPECT_EQ(saida, nomes.join(u'\n') + u'\n');
    for (const QString& nome : nomes) {
        const QImage pagina(nome);
        EXPECT_EQ(pagina.size(), QSize(413, 585)) << nome.toStdString();
    }
}

// The page number goes before the extension, whatever the name holds besides.
TEST_F(SlipsTool, PageNamesKeepTheRestOfTheNameGiven) {
    ASSERT_EQ(executar({"png", "--titles", kTitulos, "--out", pasta.filePath("a%1.b.png"), "--dpi", "30"}), 0)
        << erros.toStdString();
    EXPECT_EQ(saida, QStringList({pasta.filePath("a%1.b-1.png"), pasta.filePath("a%1.b-2.png"),
                                  pasta.filePath("a%1.b-3.png")})
                             .join(u'\n') +
                         u'\n');
}

// The images of a run are written whole or not at all: when the third page cannot be written, the two
// before it are not left behind, an earlier image of the same name stays as it was, and no draft
// remains.
TEST_F(SlipsTool, APageThatCannotBeWrittenLeavesNoImage) {
    QDir dir(pasta.path());
    ASSERT_TRUE(dir.mkdir("boleto-3.png"));
    QFile antigo(pasta.filePath("boleto-1.png"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    EXPECT_EQ(executar({"png", "--titles", kTitulos, "--out", pasta.filePath("boleto.png"), "--dpi", "30"}),
              1);
    EXPECT_TRUE(erros.contains(pasta.filePath("boleto-3.png"))) << erros.toStdString();
    EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), "antigo");
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"boleto-1.png", "boleto-3.png"}));
}

// An image the disk refuses is told once, in Portuguese, naming it; the image library's own English
// ("libpng error: Write Error") never reaches the standard error.
TEST_F(SlipsTool, AnImageTheDiskRefusesIsToldInPortugueseOnly) {
    const QString imagem = pasta.filePath("boleto.png");
    QByteArray direto;
    int codigo = 0;
    {
        DescritorDeErros descritor(pasta.filePath("stderr.txt"));
        const zeldu::FullDisk cheio;
        codigo = executar({"png", "--titles", kTitulos, "--out", imagem, "--dpi", "600"});
        direto = descritor.escrito();
    }
    EXPECT_EQ(codigo, 1);
    EXPECT_TRUE(direto.isEmpty()) << direto.toStdString();
    EXPECT_EQ(erros,
              QStringLiteral("slips: Não foi possível gravar o arquivo %1: o arquivo passou do tamanho "
                             "permitido (o limite deste processo é de 512 bytes, ulimit -f)\n")
                  .arg(pasta.filePath("boleto-1.png")));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"stderr.txt"});
}

// A text a slip cannot print whole does not stop the slips: they are all made, the text is told as a
// warning naming the title, the field and the sections, and the run ends as a run without warnings.
TEST_F(SlipsTool, TextsThatDoNotPrintWholeAreWarningsAndTheSlipsAreMade) {
    QFile fonte(kTitulos);
    ASSERT_TRUE(fonte.open(QIODevice::ReadOnly));
    QByteArray json = fonte.readAll();
    json.replace(R"("Nome": "José da Conceição")",
                 R"("Nome": "José )" + QByteArray("\xF0\x9F\x98\x80") + R"( da Conceição")");
    QByteArray linhas;
    for (int i = 1; i <= 40; ++i)
        linhas += (i > 1 ? ", " : "") + QByteArray("\"linha ") + QByteArray::number(i) + '"';
    json.replace(R"(["Não receber após 30 dias do vencimento"])", "[" + linhas + "]");
    const QString arquivo = pasta.filePath("longos.json");
    QFile longos(arquivo);
    ASSERT_TRUE(longos.open(QIODevice::WriteOnly));
    longos.write(json);
    longos.close();
    const QStringList avisos = {
        "slips: aviso: Título 1 (documento NF4321): txtInstrucoes (recibo do pagador, ficha de compensação): "
        "couberam 11 de 41 linhas; ficaram de fora as linhas 12 a 41: \"linha 11\"",
        "slips: aviso: Título 1 (documento NF4321): txtSacadoNome (recibo do pagador, ficha de compensação): "
        "a "
        "fonte do boleto não tem \"😀\" (U+1F600): \"JOSÉ 😀 DA CONCEIÇÃO\"",
    };
    const QString pdf = pasta.filePath("boletos.pdf");
    EXPECT_EQ(executar({"pdf", "--titles", arquivo, "--out", pdf}), 0);
    EXPECT_EQ(saida, pdf + QStringLiteral(" (2 boletos, 3 páginas)\n"));
    EXPECT_EQ(erros, avisos.join(u'\n') + u'\n');
    EXPECT_EQ(executar({"png", "--titles", arquivo, "--out", pasta.filePath("b.png"), "--dpi", "30"}), 0);
    EXPECT_EQ(saida.count(u'\n'), 3);
    EXPECT_EQ(erros, avisos.join(u'\n') + u'\n');
}

TEST_F(SlipsTool, ASinglePageKeepsTheNameGiven) {
    const QString arquivo = umTitulo();
    ASSERT_EQ(executar({"png", "--titles", arquivo, "--out", pasta.filePath("slip.png")}), 0)
        << erros.toStdString();
    EXPECT_EQ(QImage(pasta.filePath("slip.png")).size(), QSize(794, 1123));
}

TEST_F(SlipsTool, OneSlipOnOnePageIsCountedInTheSingular) {
    const QString pdf = pasta.filePath("boleto.pdf");
    ASSERT_EQ(executar({"pdf", "--titles", umTitulo(), "--out", pdf}), 0) << erros.toStdString();
    EXPECT_EQ(saida, pdf + QStringLiteral(" (1 boleto, 1 página)\n"));
}

// The pages under a name are the last run's only: a run of fewer pages removes those of an earlier run
// that it does not write, in the step that puts its own in place, and names each on the standard error.
TEST_F(SlipsTool, PagesOfAnEarlierRunThatThisOneDoesNotWriteAreRemoved) {
    const QString um = umTitulo();
    const QString b = pasta.filePath("b.png");
    const QStringList tres = {pasta.filePath("b-1.png"), pasta.filePath("b-2.png"),
                              pasta.filePath("b-3.png")};
    const auto removida = [](const QString& pagina) {
        return QStringLiteral("slips: removida a página de uma execução anterior: %1\n").arg(pagina);
    };
    const struct {
        QString titulos;
        QString escritas;  // on the standard output
        QString removidas;
        QStringList nomes;
    } execucoes[] = {
        {kTitulos, tres.join(u'\n') + u'\n', "", {"b-1.png", "b-2.png", "b-3.png", "um.json"}},
        {um, b + u'\n', removida(tres[0]) + removida(tres[1]) + removida(tres[2]), {"b.png", "um.json"}},
        {kTitulos, tres.join(u'\n') + u'\n', removida(b), {"b-1.png", "b-2.png", "b-3.png", "um.json"}},
        {kTitulos, tres.join(u'\n') + u'\n', "", {"b-1.png", "b-2.png", "b-3.png", "um.json"}},
    };
    for (const auto& e : execucoes) {
        SCOPED_TRACE(e.escritas.toStdString());
        EXPECT_EQ(executar({"png", "--titles", e.titulos, "--out", b, "--dpi", "30"}), 0);
        EXPECT_EQ(saida, e.escritas);
        EXPECT_EQ(erros, e.removidas);
        EXPECT_EQ(nomes(), e.nomes);
    }
}

// Only the names the tool itself gives the pages of the name are taken as pages: the name, or the name
// and "-N" for a page number N (of an int, without leading zeros), before the extension given. A link
// of such a name goes as the name it is, whatever it points to: the file at its end stays, in the
// folder or out of it, and a link to a page this run writes takes nothing from it.
TEST_F(SlipsTool, OnlyTheNamesOfPagesAreRemovedAndALinkGoesItself) {
    const QStringList removidas = {"b.png", "b-4.png", "b-10.png", "b-12.png", "b-2147483647.png"};
    const QStringList mantidas = {"b-x.png",  "b-01.png", "b-0.png", "bb-1.png", "b-1.png.bak",
                                  "b-.png",   "b--4.png", "B-4.png", "b-4.PNG",  "ab-4.png",
                                  ".b-4.png", "b-4png",   "b.png~",  "b-+4.png", "b-2147483648.png"};
    for (const QString& nome : removidas + mantidas + QStringList{"b-1.png"})
        ASSERT_TRUE(writeFile(pasta.filePath(nome), "antiga"));
    QDir dir(pasta.path());
    ASSERT_TRUE(dir.mkdir("fora"));
    ASSERT_TRUE(writeFile(pasta.filePath("fora/real.png"), "antiga"));
    ASSERT_EQ(::symlink("fora/real.png", QFile::encodeName(pasta.filePath("b-6.png")).constData()), 0);
    ASSERT_EQ(::symlink("fora/nenhum.png", QFile::encodeName(pasta.filePath("b-7.png")).constData()), 0);
    ASSERT_EQ(::symlink("b-1.png", QFile::encodeName(pasta.filePath("b-8.png")).constData()), 0);
    ASSERT_EQ(::symlink("fora", QFile::encodeName(pasta.filePath("b-9.png")).constData()), 0);

    ASSERT_EQ(executar({"png", "--titles", kTitulos, "--out", pasta.filePath("b.png"), "--dpi", "30"}), 0);
    QString esperado;
    for (const char* nome : {"b.png", "b-4.png", "b-6.png", "b-7.png", "b-8.png", "b-9.png", "b-10.png",
                             "b-12.png", "b-2147483647.png"})
        esperado += QStringLiteral("slips: removida a página de uma execução anterior: ") +
                    pasta.filePath(QString::fromUtf8(nome)) + u'\n';
    EXPECT_EQ(erros, esperado);
    for (const QString& nome : removidas + QStringList{"b-6.png", "b-7.png", "b-8.png", "b-9.png"})
        EXPECT_FALSE(QFileInfo(pasta.filePath(nome)).isSymLink() || QFile::exists(pasta.filePath(nome)))
            << nome.toStdString();
    for (const QString& nome : mantidas)
        EXPECT_EQ(readFile(pasta.filePath(nome)), "antiga") << nome.toStdString();
    EXPECT_EQ(readFile(pasta.filePath("fora/real.png")), "antiga") << "the file at the end of a link stays";
    EXPECT_EQ(QImage(pasta.filePath("b-1.png")).size(), QSize(248, 351))
        << "this run's first page, A4 at 30 dpi";
    EXPECT_EQ(nomes().size(), mantidas.size() + 4) << "b-1 to b-3, fora";
}

// A run that fails removes nothing: the pages of the earlier run stay as they were, whether the run
// fails on the pages it writes or on one it would remove (read-only, one of the files it reads, or a
// folder of a page's name).
TEST_F(SlipsTool, ARunThatFailsRemovesNoPage) {
    const QString um = umTitulo();
    const QString b = pasta.filePath("b.png");
    ASSERT_EQ(executar({"png", "--titles", kTitulos, "--out", b, "--dpi", "30"}), 0) << erros.toStdString();
    const QStringList antes = nomes();
    QByteArrayList paginas;
    for (int i = 1; i <= 3; ++i) paginas << readFile(pasta.filePath(QStringLiteral("b-%1.png").arg(i)));

    const QString somenteLeitura = pasta.filePath("b-3.png");
    ASSERT_TRUE(QFile::setPermissions(somenteLeitura, QFile::ReadOwner | QFile::ReadGroup));
    EXPECT_EQ(executar({"png", "--titles", um, "--out", b, "--dpi", "30"}), 1);
    EXPECT_EQ(erros,
              QStringLiteral("slips: Não foi possível remover o arquivo %1: o arquivo é somente leitura\n")
                  .arg(somenteLeitura));
    ASSERT_TRUE(QFile::setPermissions(somenteLeitura, QFile::ReadOwner | QFile::WriteOwner));

    ASSERT_EQ(
        ::link(QFile::encodeName(um).constData(), QFile::encodeName(pasta.filePath("b-4.png")).constData()),
        0);
    EXPECT_EQ(executar({"png", "--titles", um, "--out", b, "--dpi", "30"}), 1);
    EXPECT_EQ(erros,
              QStringLiteral("slips: Não foi possível remover o arquivo %1: é um dos arquivos que esta "
                             "execução lê\n")
                  .arg(pasta.filePath("b-4.png")));
    ASSERT_TRUE(QFile::remove(pasta.filePath("b-4.png")));

    // A folder that is not there is told as the page that cannot be written there.
    EXPECT_EQ(executar({"png", "--titles", um, "--out", pasta.filePath("falta/b.png"), "--dpi", "30"}), 1);
    EXPECT_EQ(erros, QStringLiteral("slips: Não foi possível gravar o arquivo %1: a pasta %2 não existe\n")
                         .arg(pasta.filePath("falta/b.png"), pasta.filePath("falta")));

    ASSERT_TRUE(QDir(pasta.path()).mkdir("b-5.png"));
    EXPECT_EQ(executar({"png", "--titles", um, "--out", b, "--dpi", "30"}), 1);
    EXPECT_EQ(erros,
              QStringLiteral("slips: Não foi possível remover o arquivo %1: não é um arquivo nem um link\n")
                  .arg(pasta.filePath("b-5.png")));
    ASSERT_TRUE(QDir(pasta.path()).rmdir("b-5.png"));

    {
        const zeldu::FullDisk cheio;
        EXPECT_EQ(executar({"png", "--titles", um, "--out", b, "--dpi", "600"}), 1);
    }
    EXPECT_TRUE(erros.startsWith(QStringLiteral("slips: Não foi possível gravar o arquivo %1: ").arg(b)))
        << erros.toStdString();

    EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
    EXPECT_EQ(nomes(), antes);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(readFile(pasta.filePath(QStringLiteral("b-%1.png").arg(i))), paginas[i - 1]) << i;
}

// The tools take the same titles files: what `cnab read` prints, with its file values, and what
// `cnab write` takes make slips too.
TEST_F(SlipsTool, TakesTheFileValuesOfARemittanceOrAReturn) {
    QFile fonte(kTitulos);
    ASSERT_TRUE(fonte.open(QIODevice::ReadOnly));
    QByteArray json = fonte.readAll();
    json.replace(json.indexOf('{'), 1,
                 "{\n  \"NumeroArquivo\": 12,\n  \"DataArquivo\": \"2025-03-07T10:20:30\",\n"
                 "  \"TipoMovimento\": \"tmRetorno\",");
    const QString arquivo = pasta.filePath("retorno.json");
    QFile retorno(arquivo);
    ASSERT_TRUE(retorno.open(QIODevice::WriteOnly));
    retorno.write(json);
    retorno.close();
    const QString pdf = pasta.filePath("boletos.pdf");
    ASSERT_EQ(executar({"pdf", "--titles", arquivo, "--out", pdf}), 0) << erros.toStdString();
    EXPECT_EQ(saida, pdf + QStringLiteral(" (2 boletos, 3 páginas)\n"));
}

TEST_F(SlipsTool, BadTitlesFailAndLeaveTheOutputAlone) {
    const QString pdf = pasta.filePath("boletos.pdf");
    QFile antigo(pdf);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    const QString ruim = pasta.filePath("ruim.json");
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"Titulos": [{"NumeroDocumento": "NF9", "Cedente": {"ContaBancaria": {"Banco": "237"}}}]})");
    f.close();
    EXPECT_EQ(executar({"pdf", "--titles", ruim, "--out", pdf}), 1);
    EXPECT_EQ(erros,
              QStringLiteral("slips: Título 1 (documento NF9): Nosso Número em branco ou Inválido ()!\n"));
    const QString letra = pasta.filePath("letra.json");
    QFile comLetra(letra);
    ASSERT_TRUE(comLetra.open(QIODevice::WriteOnly));
    comLetra.write(
        R"({"Titulos": [{"NumeroDocumento": "NF9", "NossoNumero": "12A45", "Cedente": {"ContaBancaria": {"Banco": "237"}}}]})");
    comLetra.close();
    EXPECT_EQ(executar({"pdf", "--titles", letra, "--out", pdf}), 1);
    EXPECT_EQ(erros, QStringLiteral(
                         "slips: Título 1 (documento NF9): Nosso Número: '12A45' não é um número válido\n"));
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), "antigo");
    EXPECT_EQ(executar({"png", "--titles", ruim, "--out", pasta.filePath("p.png")}), 1);
    EXPECT_FALSE(QFile::exists(pasta.filePath("p.png")));
    EXPECT_EQ(executar({"pdf", "--titles", pasta.filePath("nenhum.json"), "--out", pdf}), 1);
    EXPECT_EQ(erros,
              QStringLiteral("slips: Não foi possível ler o arquivo %1: arquivo ou pasta inexistente\n")
                  .arg(pasta.filePath("nenhum.json")));
    EXPECT_EQ(executar({"pdf", "--titles", pasta.path(), "--out", pdf}), 1);
    EXPECT_EQ(erros,
              QStringLiteral("slips: Não foi possível ler o arquivo %1: é uma pasta\n").arg(pasta.path()));
    const QString vazio = pasta.filePath("vazio.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[]");
    f.close();
    ASSERT_TRUE(QFile::rename(ruim, vazio));
    EXPECT_EQ(executar({"pdf", "--titles", vazio, "--out", pdf}), 1);
    EXPECT_EQ(erros, QStringLiteral("slips: %1, linha 1: esperado um objeto\n").arg(vazio));
    EXPECT_EQ(executar({"pdf", "--titles", kTitulos, "--out", pasta.filePath("nao-existe/b.pdf")}), 1);
}

// A title's value that the slips refuse is quoted whole, its control characters as escapes: an escape
// sequence does not drive the terminal and a NUL does not end the message before its closing quote.
TEST_F(SlipsTool, ARefusedValueIsQuotedWholeWithItsControlsShown) {
    QFile exemplo(kTitulos);
    ASSERT_TRUE(exemplo.open(QIODevice::ReadOnly));
    const QByteArray titulos = exemplo.readAll();
    const struct {
        const char* trocado;
        const char* valor;
        QString motivo;
    } casos[] = {
        {R"("Carteira": "09")", R"("Carteira": "1\u001b[31mA\u0000Z")",
         R"(O campo Carteira do banco 237 aceita apenas dígitos: "1\x1b[31mA\x00Z")"},
        {R"("NossoNumero": "12345")", R"("NossoNumero": "\t0\n")",
         R"(Nosso Número em branco ou Inválido (\t0\n)!)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        const QString arquivo = pasta.filePath("hostil.json");
        QFile hostil(arquivo);
        ASSERT_TRUE(hostil.open(QIODevice::WriteOnly));
        hostil.write(QByteArray(titulos).replace(caso.trocado, caso.valor));
        hostil.close();
        EXPECT_EQ(executar({"pdf", "--titles", arquivo, "--out", pasta.filePath("b.pdf")}), 1);
        EXPECT_TRUE(erros.startsWith(QStringLiteral("slips: Título 1 "))) << erros.toStdString();
        EXPECT_TRUE(erros.endsWith(QStringLiteral("): ") + caso.motivo + u'\n')) << erros.toStdString();
    }
}

TEST_F(SlipsTool, AnswersHelpOnTheStandardOutput) {
    for (const QStringList& pedido : {QStringList{"--help"}, QStringList{"png", "-h"}}) {
        EXPECT_EQ(executar(pedido), 0);
        EXPECT_TRUE(saida.startsWith(QStringLiteral("uso: slips pdf"))) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("--dpi")));
        EXPECT_TRUE(erros.isEmpty());
    }
}

// A wrong argument is named on the standard error with one line pointing to --help.
TEST_F(SlipsTool, BadArguments) {
    const std::pair<QStringList, const char*> casos[] = {
        {{}, "falta o comando (pdf ou png)"},
        {{"zip", "--titles", "a", "--out", "b"}, "comando desconhecido: zip (pdf ou png)"},
        {{"pdf", "--out", "b"}, "falta --titles"},
        {{"pdf", "--titles", "a"}, "falta --out"},
        {{"pdf", "--titles", "a", "--out"}, "a opção --out precisa de um valor"},
        {{"pdf", "--titles", "a", "--out", "b", "--dpi", "100"}, "--dpi vale só para png"},
        {{"pdf", "--titles", "a", "--out", "b", "--"}, "opção desconhecida: --"},
        {{"png", "--titles", "a", "--out", "b", "--dpi", "10"}, "--dpi vai de 30 a 600"},
        {{"png", "--titles", "a", "--out", "b", "--dpi", "x"}, "--dpi vai de 30 a 600"},
        {{"pdf", "--titles", "a", "--out", "b", "c"}, "argumento a mais: c"},
        {{"pdf", "--titles", "-", "--out", "b"}, "--titles: \"-\" não vale como arquivo"},
        {{"png", "--titles", "a", "--out", "-"}, "--out: \"-\" não vale como arquivo"},
        // The name says what the file holds.
        {{"png", "--titles", "a", "--out", "x.pdf"}, "--out: o arquivo deve terminar em .png: x.pdf\n"},
        {{"pdf", "--titles", "a", "--out", "x.png"}, "--out: o arquivo deve terminar em .pdf: x.png\n"},
        {{"pdf", "--titles", "a", "--out", "boletos"}, "--out: o arquivo deve terminar em .pdf: boletos\n"},
    };
    for (const auto& [argumentos, erro] : casos) {
        SCOPED_TRACE(argumentos.join(u' ').toStdString());
        EXPECT_EQ(executar(argumentos), 2);
        EXPECT_TRUE(erros.startsWith(QStringLiteral("slips: ") + QString::fromUtf8(erro)))
            << erros.toStdString();
        EXPECT_TRUE(erros.endsWith(QStringLiteral("\nUse \"slips --help\" para ver as opções.\n")))
            << erros.toStdString();
    }
}

// The slips never take the place of the titles they come from, of a pipe, or of a file made read-only,
// whoever runs the tool.
// Names that reach the titles, a pipe or a read-only file are refused before anything is written; the
// titles' own name is not a PDF's, so it is refused as an argument before that.
TEST_F(SlipsTool, TheOutputMayNotReplaceTheTitlesAPipeOrAReadOnlyFile) {
    const QString titulos = pasta.filePath("titulos.json");
    ASSERT_TRUE(QFile::copy(kTitulos, titulos));
    ASSERT_TRUE(QFile::setPermissions(titulos, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(titulos, pasta.filePath("ligacao.pdf")));
    ASSERT_EQ(::link(QFile::encodeName(titulos).constData(),
                     QFile::encodeName(pasta.filePath("outro-nome.pdf")).constData()),
              0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pasta.filePath("fila.pdf")).constData(), 0600), 0);
    QFile protegido(pasta.filePath("protegido.pdf"));
    ASSERT_TRUE(protegido.open(QIODevice::WriteOnly));
    protegido.write("mantido");
    protegido.close();
    ASSERT_TRUE(
        QFile::setPermissions(protegido.fileName(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString naoEPdf = QStringLiteral(
        "slips: --out: o arquivo deve terminar em .pdf: %1\n"
        "Use \"slips --help\" para ver as opções.\n");
    const QString naoGrava = QStringLiteral("slips: Não foi possível gravar o arquivo %1: %2");
    const struct {
        const char* saida;
        int codigo;
        QString mensagem;  // %1 the output, %2 the reason
        const char* motivo;
    } casos[] = {
        {"titulos.json", 2, naoEPdf, ""},
        {"ligacao.pdf", 1, naoGrava, "é um dos arquivos que esta execução lê"},
        {"outro-nome.pdf", 1, naoGrava, "é um dos arquivos que esta execução lê"},
        {"fila.pdf", 1, naoGrava, "não é um arquivo comum"},
        {"protegido.pdf", 1, naoGrava, "o arquivo é somente leitura"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.saida);
        const QString saidaPedida = pasta.filePath(QString::fromUtf8(caso.saida));
        EXPECT_EQ(executar({"pdf", "--titles", titulos, "--out", saidaPedida}), caso.codigo);
        const QString esperado = caso.codigo == 2
                                     ? caso.mensagem.arg(saidaPedida)
                                     : caso.mensagem.arg(saidaPedida, QString::fromUtf8(caso.motivo));
        EXPECT_TRUE(erros.startsWith(esperado)) << erros.toStdString();
    }
    QFile lido(titulos);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lido.readAll().startsWith("{\n  \"Titulos\""));
    EXPECT_EQ(QFileInfo(pasta.filePath("fila.pdf")).isFile(), false) << "the pipe is still a pipe";
    ASSERT_TRUE(protegido.open(QIODevice::ReadOnly));
    EXPECT_EQ(protegido.readAll(), "mantido");
}

}  // namespace
}  // namespace zeldu::slipstool
