// The cnab tool: writing a remittance from JSON titles, reading a return into JSON or the report, and
// what it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "CnabTool.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"
#include "common/TitulosJson.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "support/CurrentFolder.h"

namespace zeldu::cnabtool {
namespace {

// Drives the command's run() in-process with argument lists and checks what a user would see: the
// exit code, the text on each output stream and the files left on disk. The tests write their
// inputs into a temporary folder of their own, titles as JSON and bank returns as fixed-width
// records, then call executar. The expected codes are 0 for success or help, 1 for work that was
// understood but refused, and 2 for wrong arguments. Byte offsets into records count from 0 and
// include two bytes of line end, so a 400-character record takes 402 bytes and a 240-character one
// 242.
struct Saida {
    int codigo;
    QString out;
    QString err;
};

// Runs the tool on in-memory streams. Both are flushed before their strings are copied into the
// result, so the test sees the text complete.
Saida executar(const QStringList& args) {
    QString out;
    QString err;
    QTextStream streamOut(&out);
    QTextStream streamErr(&err);
    const int codigo = run(args, streamOut, streamErr);
    streamOut.flush();
    streamErr.flush();
    return {codigo, out, err};
}

// Replaces whatever the file held, which lets a loop reuse one name, and closes it on return so
// that the tool reads complete bytes. It returns void because ASSERT_TRUE needs that; a failed
// open ends this helper but not the test that called it.
void gravar(const QString& nome, const QByteArray& bytes) {
    QFile arquivo(nome);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
}

// A file that cannot be opened reads as empty bytes, so the callers' checks on size or content
// fail instead of this helper.
QByteArray ler(const QString& nome) {
    QFile arquivo(nome);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// One title that names no bank, so it can be given to commands for different banks. Some tests
// insert keys by replacing the exact texts "ContaBancaria": { and "NossoNumero": "123456", so
// changing their spelling or spacing would turn those replacements into silent no-ops.
const char* const kTitulos = R"({
  "NumeroArquivo": 42,
  "DataArquivo": "2026-03-01T10:20:30",
  "Titulos": [
    {"NossoNumero": "123456", "SeuNumero": "NF-1001", "Carteira": "109", "ValorDocumento": "1234.50",
     "DataVencimento": "2026-03-05", "DataDocumento": "2026-02-01", "EspecieDocumento": "edDuplicataMercantil",
     "Cedente": {"TipoInscricao": "tiPessoaJuridica", "NumeroCPFCGC": "12345678000195", "Nome": "Frigorífico",
                 "ContaBancaria": {"CodigoAgencia": "57", "NumeroConta": "1234", "DigitoConta": "5"}},
     "Sacado": {"Nome": "José da Silva", "Endereco": {"Cidade": "Blumenau", "Estado": "SC", "CEP": "89010000"}}}
  ]
})";

// GoogleTest builds a new fixture for each test, so each starts with an empty folder, and
// QTemporaryDir removes it afterwards. File names can therefore repeat between tests.
class CnabTool : public ::testing::Test {
  protected:
    // Only builds the path and creates nothing. An empty name gives the folder itself, which some
    // tests use to list it, to enter it or to pass a folder where a file is expected.
    QString caminho(const char* nome) const { return pasta_.filePath(nome); }

  private:
    QTemporaryDir pasta_;
};

TEST_F(CnabTool, WritesTheBanksRemittanceFromJsonTitles) {
    gravar(caminho("titulos.json"), kTitulos);
    const Saida saida = executar({"write", "341", "--layout", "400", "--titles", caminho("titulos.json"),
                                  "--out", caminho("itau.rem")});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    EXPECT_EQ(saida.out, "1 título gravado em " + caminho("itau.rem") + "\n");
    const QByteArray remessa = ler(caminho("itau.rem"));
    // Three records of 400 characters plus CR LF: the header, the one title and the closing
    // record.
    ASSERT_EQ(remessa.size(), 3 * 402);
    EXPECT_EQ(remessa.mid(0, 11), "01REMESSA01");
    // The file date 2026-03-01 as day, month and two-digit year, at position 95 of the header.
    EXPECT_EQ(remessa.mid(94, 6), "010326");
    // The second record starts at byte 402. Its position 63 holds the number 123456 filled with
    // zeros to eight digits.
    EXPECT_EQ(remessa.mid(402 + 62, 8), "00123456");
    // Amounts are written in cents without a separator: 1234.50 becomes 123450, filled with zeros
    // to 13 digits.
    EXPECT_EQ(remessa.mid(402 + 126, 13), "0000000123450");
    EXPECT_EQ(remessa.mid(402 + 139, 3), "341");
}

// Each refusal must end with code 1, give its whole message and leave no output file. The messages
// are compared in full because the user needs the file, line, title and key they name.
TEST_F(CnabTool, WriteRefusals) {
    gravar(caminho("titulos.json"), kTitulos);
    gravar(caminho("chave.json"), R"({"Titulos": [{"NossoNumro": "1"}]})");
    gravar(caminho("valor.json"), R"({"Titulos": [{"ValorDocumento": "12,50"}]})");
    // The text ends right after the opening bracket, so this fails in the JSON parser, before
    // there are any keys or values to check.
    gravar(caminho("quebrado.json"), R"({"Titulos": [)");
    struct Caso {
        const char* nome;
        QStringList args;
        int codigo;
        QString erro;
    };
    // The first two cases differ in what the bank lacks: 341 writes remittances but not in this
    // layout, while 237 writes none, and the message then leaves the layout out. The other two
    // fail while the titles are read, and the message leads to the key inside the title.
    const Caso casos[] = {
        {"a layout the bank lacks", {"write", "341", "--layout", "240", "--titles", caminho("titulos.json")},
         1, "cnab: O banco 341 não gera arquivo remessa no layout CNAB240\n"},
        {"a bank without remittance files", {"write", "237", "--layout", "400", "--titles", caminho("titulos.json")},
         1, "cnab: O banco 237 não gera arquivo remessa\n"},
        {"a misspelt key", {"write", "341", "--layout", "400", "--titles", caminho("chave.json")}, 1,
         "cnab: " + caminho("chave.json") + ", linha 1, título 1, NossoNumro: chave desconhecida\n"},
        {"an amount with a comma", {"write", "341", "--layout", "400", "--titles", caminho("valor.json")}, 1,
         "cnab: " + caminho("valor.json") + ", linha 1, título 1, ValorDocumento: esperado um valor como \"1234.50\"\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases leave --out off so that one output path serves them all; a file left by one
        // case would also fail the next ones.
        const Saida saida = executar(caso.args + QStringList{"--out", caminho("saida.rem")});
        EXPECT_EQ(saida.codigo, caso.codigo);
        EXPECT_EQ(saida.err, caso.erro);
        EXPECT_FALSE(QFile::exists(caminho("saida.rem")));
    }
    // The opening text has 13 characters, so column 14 is just past its end, where the parser
    // found the input finished.
    const Saida quebrado = executar({"write", "341", "--layout", "400", "--titles", caminho("quebrado.json"),
                                     "--out", caminho("saida.rem")});
    EXPECT_EQ(quebrado.codigo, 1);
    EXPECT_EQ(quebrado.err, "cnab: " + caminho("quebrado.json") +
                                ", linha 1, coluna 14: JSON inválido: o texto acaba antes de fechar o JSON\n");
}

// A refused write leaves a file already at --out as it was, also when the bank wrote its own layout
// instead of the one asked for.
TEST_F(CnabTool, ARefusedWriteKeepsTheFileAlreadyThere) {
    gravar(caminho("titulos.json"), kTitulos);
    gravar(caminho("chave.json"), R"({"Titulos": [{"NossoNumro": "1"}]})");
    // Three points of refusal: a layout the bank does not write, a bank that writes no remittance,
    // and titles that cannot be read.
    const QStringList casos[] = {
        {"write", "341", "--layout", "240", "--titles", caminho("titulos.json")},
        {"write", "237", "--layout", "400", "--titles", caminho("titulos.json")},
        {"write", "341", "--layout", "400", "--titles", caminho("chave.json")},
    };
    for (const QStringList& args : casos) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // Written again for each case, so a file damaged by one case cannot pass for the result of
        // another.
        gravar(caminho("anterior.rem"), "anterior");
        const Saida saida = executar(args + QStringList{"--out", caminho("anterior.rem")});
        EXPECT_EQ(saida.codigo, 1);
        EXPECT_EQ(ler(caminho("anterior.rem")), "anterior");
        // The three files are the two JSON inputs and anterior.rem. Hidden files are counted too,
        // so a temporary file with a leading dot would show. Another input added to this test
        // changes the number.
        EXPECT_EQ(QDir(caminho("")).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no file left behind";
    }
    // The counterpart: a write that is accepted does replace the same file, so the checks above do
    // not pass merely because existing files are left alone.
    const Saida saida = executar({"write", "341", "--layout", "400", "--titles", caminho("titulos.json"),
                                  "--out", caminho("anterior.rem")});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    EXPECT_EQ(ler(caminho("anterior.rem")).size(), 3 * 402);
}

// An amount beyond what money holds is refused, not wrapped around.
TEST_F(CnabTool, AnAmountTooLargeIsRefused) {
    // The amount is well formed, with a point and two decimals, so only its size can be the ground
    // for refusing it. The message is the same one a decimal comma gets.
    gravar(caminho("grande.json"), R"({"Titulos": [{"ValorDocumento": "999999999999999.99"}]})");
    const Saida saida = executar({"write", "341", "--layout", "400", "--titles", caminho("grande.json"),
                                  "--out", caminho("saida.rem")});
    EXPECT_EQ(saida.codigo, 1);
    EXPECT_EQ(saida.err, "cnab: " + caminho("grande.json") +
                             ", linha 1, título 1, ValorDocumento: esperado um valor como \"1234.50\"\n");
}

TEST_F(CnabTool, AnswersHelpOnTheStandardOutput) {
    for (const char* pedido : {"--help", "-h"}) {
        // The command lacks --layout, --titles and --out; a help request is answered before any of
        // them is missed.
        const Saida saida = executar({"write", "341", pedido});
        EXPECT_EQ(saida.codigo, 0) << pedido;
        EXPECT_TRUE(saida.out.startsWith("uso: cnab write BANCO")) << saida.out.toStdString();
        // --report belongs to read, so finding it after "write ... --help" shows that the text
        // covers both commands.
        EXPECT_TRUE(saida.out.contains("--report")) << "the whole usage";
        EXPECT_TRUE(saida.err.isEmpty());
    }
}

// Every layout the help offers is one the command takes.
TEST_F(CnabTool, TheHelpOffersTheLayoutsTheCommandTakes) {
    const QString ajuda = executar({"--help"}).out;
    // Captures what follows the option's description up to an opening parenthesis or the end of
    // the line, which leaves the layouts joined by " ou ". Rewording that help line means changing
    // this pattern too.
    static const QRegularExpression linha(QStringLiteral("--layout +o layout do arquivo: ([^(\\n]*)"));
    const QRegularExpressionMatch oferta = linha.match(ajuda);
    ASSERT_TRUE(oferta.hasMatch()) << ajuda.toStdString();
    const QStringList layouts = oferta.captured(1).trimmed().split(QStringLiteral(" ou "));
    // Guards the split: with another separator the list would be a single item and the loop would
    // test one meaningless layout.
    EXPECT_EQ(layouts.size(), 2) << oferta.captured(1).toStdString();
    for (const QString& layout : layouts) {
        // The file does not exist on purpose. Reaching the missing-file error with code 1 shows
        // the layout passed the argument check, since an unknown layout ends with code 2.
        const Saida saida = executar({"read", "341", "--layout", layout, caminho("nenhum.ret")});
        EXPECT_EQ(saida.codigo, 1) << layout.toStdString() << ": " << saida.err.toStdString();
        EXPECT_TRUE(saida.err.contains(QStringLiteral("arquivo ou pasta inexistente")))
            << saida.err.toStdString();
    }
}

// A wrong argument is named on the standard error with one line pointing to --help, not the usage.
TEST_F(CnabTool, BadArguments) {
    // Where several things are wrong, the expected text fixes which one is told first: "write 341"
    // alone lacks three options, and --layout is the one named. An option is judged by its
    // command, so --out is unknown to read although write takes it. A lone "-" is refused in each
    // of the three places that take a file.
    const struct {
        QStringList args;
        const char* erro;
    } casos[] = {
        {{}, "falta o comando (write ou read)"},
        {{"send", "341", "--layout", "400", "x"}, "comando desconhecido: send (write ou read)"},
        {{"write"}, "falta o BANCO depois de write"},
        {{"write", "341"}, "falta --layout"},
        {{"write", "itau", "--layout", "400"}, "BANCO é o código numérico do banco, como 341 ou 104: itau"},
        {{"write", "3410", "--layout", "400"}, "BANCO é o código numérico do banco, como 341 ou 104: 3410"},
        {{"read", "341", "x"}, "falta --layout"},
        {{"read", "341", "--layout", "300", "x"}, "layout desconhecido: 300 (240 ou 400)"},
        {{"read", "341", "--layout", "CNAB400", "x"}, "layout desconhecido: CNAB400 (240 ou 400)"},
        {{"read", "341", "--layout", "400"}, "falta o ARQUIVO"},
        {{"read", "341", "--layout", "400", "a.ret", "b.ret"}, "argumento a mais: b.ret"},
        {{"read", "341", "--layout", "400", "--out", "x"}, "opção desconhecida: --out"},
        {{"read", "341", "--layout", "400", "-"}, "ARQUIVO: \"-\" não vale como arquivo"},
        {{"write", "341", "--layout", "400", "--titles", "-", "--out", "x"},
         "--titles: \"-\" não vale como arquivo"},
        {{"write", "341", "--layout", "400", "--titles", "t.json", "--out", "-"},
         "--out: \"-\" não vale como arquivo"},
        {{"write", "341", "--layout", "400", "--titles"}, "a opção --titles precisa de um valor"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.args.join(' ').toStdString());
        const Saida saida = executar(caso.args);
        // Code 2 is kept for wrong arguments, so a script can tell them from work that was
        // refused, which ends with 1.
        EXPECT_EQ(saida.codigo, 2);
        // Only the start and the end of the message are fixed, which leaves room for more detail
        // between them.
        EXPECT_TRUE(saida.err.startsWith("cnab: " + QString::fromUtf8(caso.erro))) << saida.err.toStdString();
        EXPECT_TRUE(saida.err.endsWith("\nUse \"cnab --help\" para ver as opções.\n"))
            << saida.err.toStdString();
        EXPECT_TRUE(saida.out.isEmpty());
    }
    // One case passes "--out -", which a plain open would have turned into a file of that name in
    // the current folder.
    EXPECT_FALSE(QFile::exists("-"));
}

// The bank of the command and of the titles must agree: a title of another bank is named with both,
// and nothing is written.
TEST_F(CnabTool, ATitleOfAnotherBankIsRefusedNamingBoth) {
    QByteArray doItau = kTitulos;
    // Puts the bank in front of the account's existing keys. The inserted text ends with a comma
    // so that the JSON stays valid.
    doItau.replace(R"("ContaBancaria": {)", R"("ContaBancaria": {"Banco": "341", )");
    gravar(caminho("itau.json"), doItau);
    // Bank 237 writes no remittance at all, yet the disagreement is what is reported, so the banks
    // are compared before the bank's own abilities matter.
    for (const char* banco : {"999", "104", "237"}) {
        SCOPED_TRACE(banco);
        const Saida saida = executar({"write", banco, "--layout", "400", "--titles", caminho("itau.json"),
                                      "--out", caminho("saida.rem")});
        EXPECT_EQ(saida.codigo, 1);
        EXPECT_EQ(saida.err,
                  QStringLiteral("cnab: O título 1 é do banco 341, não do banco %1 da linha de comando\n")
                      .arg(QString::fromLatin1(banco)));
        EXPECT_FALSE(QFile::exists(caminho("saida.rem")));
    }
    // The same titles pass once the command names their bank, so it is the disagreement that was
    // refused and not the added key.
    const Saida mesmo = executar(
        {"write", "341", "--layout", "400", "--titles", caminho("itau.json"), "--out", caminho("saida.rem")});
    EXPECT_EQ(mesmo.codigo, 0) << mesmo.err.toStdString();
}

// The refusal quotes the title's document as the titles file holds it: control characters as escapes,
// a long document by its start and length.
TEST_F(CnabTool, ATitleOfAnotherBankIsNamedWithItsDocumentShown) {
    const struct {
        const char* documento;
        QString titulo;
    } casos[] = {
        {R"(NF\u001b[31m1\u0000X)", R"(O título 1 (documento NF\x1b[31m1\x00X))"},
        {"NF12345678901234567890123456789012345678901234567890",
         "O título 1 (documento NF12345678901234567890123456789012345678... (52 caracteres))"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.documento);
        QByteArray titulos = kTitulos;
        // Adds the document right after the title's number, keeping the comma that leads to the
        // next key.
        titulos.replace(
            R"("NossoNumero": "123456",)",
            QByteArray(R"("NossoNumero": "123456", "NumeroDocumento": ")") + caso.documento + "\",");
        titulos.replace(R"("ContaBancaria": {)", R"("ContaBancaria": {"Banco": "237", )");
        gravar(caminho("outro.json"), titulos);
        const Saida saida = executar({"write", "341", "--layout", "400", "--titles", caminho("outro.json"),
                                      "--out", caminho("saida.rem")});
        EXPECT_EQ(saida.codigo, 1);
        EXPECT_EQ(saida.err,
                  "cnab: " + caso.titulo + " é do banco 237, não do banco 341 da linha de comando\n");
        EXPECT_FALSE(QFile::exists(caminho("saida.rem")));
    }
}

// The remittance never takes the place of the titles it is made from, nor of a device or a pipe.
TEST_F(CnabTool, TheOutputMayNotReplaceTheTitlesOrAPipe) {
    gravar(caminho("titulos.json"), kTitulos);
    // On Unix this is a symbolic link: another path to the same file. Comparing the two names as
    // text would not notice it, so the case needs the links followed.
    ASSERT_TRUE(QFile::link(caminho("titulos.json"), caminho("ligacao.json")));
    // Nothing reads this pipe, so a plain open for writing would wait there and hang the test. The
    // refusal has to come first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(caminho("fila")).constData(), 0600), 0);
    const struct {
        const char* saida;
        const char* motivo;
    } casos[] = {
        {"titulos.json", "é um dos arquivos que esta execução lê"},
        {"ligacao.json", "é um dos arquivos que esta execução lê"},
        {"fila", "não é um arquivo comum (é um dispositivo ou um pipe)"},
    };
    for (const auto& caso : casos) {
        const Saida saida = executar({"write", "341", "--layout", "400", "--titles", caminho("titulos.json"),
                                      "--out", caminho(caso.saida)});
        EXPECT_EQ(saida.codigo, 1) << caso.saida;
        // Both values are passed to one arg() call, which fills the places in a single pass, so a
        // percent sign in the path cannot be taken for a place. The comparison is made on
        // std::string so that a failure prints readable text.
        EXPECT_EQ(saida.err.toStdString(), QStringLiteral("cnab: Não foi possível gravar o arquivo %1: %2\n")
                                               .arg(caminho(caso.saida), QString::fromUtf8(caso.motivo))
                                               .toStdString());
    }
    EXPECT_EQ(ler(caminho("titulos.json")), QByteArray(kTitulos));
    EXPECT_FALSE(QFileInfo(caminho("fila")).isFile()) << "the pipe is still a pipe";
}

// A bank-104 CNAB 240 return of one title, placed by position.
QByteArray retornoCaixa() {
    // Builds one record from blanks, with positions counted from 1 as bank layouts count them.
    // Each text replaces as many bytes as it has, so the record stays 240 long as long as no text
    // runs past its end.
    const auto registro = [](std::initializer_list<std::pair<int, const char*>> trechos) {
        QByteArray r(240, ' ');
        for (const auto& [posicao, texto] : trechos) r.replace(posicao - 1, qstrlen(texto), texto);
        return r + "\r\n";
    };
    // The records are the file header, the batch header, segments T and U, the batch trailer and
    // the file trailer. T and U together make one title: T gives the number, the amount 1234.50 as
    // 123450 cents and the charge 2.50 as 250, and U gives the credit date. Positions 78 to 107 of
    // U stay blank, and the return must still read.
    return registro({{1, "1040000"}, {8, "0"}, {18, "2"}, {73, "FRIGORIFICO"}, {143, "2"}}) +
           registro({{1, "10400011T01"}, {184, "00000042"}, {192, "05032026"}}) +
           registro({{1, "1040001300001"},
                     {14, "T"},
                     {16, "06"},
                     {47, "0000123456"},
                     {74, "05032026"},
                     {82, "000000000123450"},
                     {199, "000000000000250"}}) +
           registro({{1, "1040001300002"},
                     {14, "U"},
                     {18, "000000000000000000000000000000000000000000000000000000000000"},
                     {108, "000000000000000000000000000000"},
                     {146, "06032026"}}) +
           registro({{1, "10400015"}}) + registro({{1, "10499999"}});
}

// Follows single fields of the return into JSON: file number 00000042 becomes the number 42, dates
// turn from day-month-year into ISO order, and cents become text with two decimals.
TEST_F(CnabTool, ReadsAReturnIntoJson) {
    gravar(caminho("caixa.ret"), retornoCaixa());
    const Saida saida = executar({"read", "104", "--layout", "240", caminho("caixa.ret")});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    const auto json = nlohmann::json::parse(saida.out.toStdString());
    EXPECT_EQ(json["NumeroArquivo"], 42);
    EXPECT_EQ(json["DataArquivo"], "2026-03-05");
    EXPECT_EQ(json["TipoMovimento"], "tmRetorno");
    ASSERT_EQ(json["Titulos"].size(), 1u);
    const auto& titulo = json["Titulos"][0];
    // From the code 06 at position 16 of segment T.
    EXPECT_EQ(titulo["TipoOcorrencia"], "toRetornoLiquidado");
    // Stays text with its leading zeros, since the number identifies the title and is not a
    // quantity.
    EXPECT_EQ(titulo["NossoNumero"], "0000123456");
    EXPECT_EQ(titulo["ValorDocumento"], "1234.50");
    EXPECT_EQ(titulo["ValorDespesaCobranca"], "2.50");
    EXPECT_EQ(titulo["DataCredito"], "2026-03-06");
    EXPECT_EQ(titulo["Cedente"]["Nome"], "FRIGORIFICO");
    EXPECT_EQ(titulo["Cedente"]["ContaBancaria"]["Banco"], "104");
    // An amount the bank did not report gets no key, rather than a zero a reader could take for a
    // reported value.
    EXPECT_FALSE(titulo.contains("ValorIOF"));
}

TEST_F(CnabTool, ReadsAReturnIntoTheReport) {
    gravar(caminho("caixa.ret"), retornoCaixa());
    const Saida saida = executar({"read", "104", "--layout", "240", "--report", caminho("caixa.ret")});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    EXPECT_TRUE(saida.out.contains("\nLayout do arquivo: CNAB240\n"));
    EXPECT_TRUE(saida.out.contains("\nTipo ocorrência  : O título foi liquidado\n"));
    // 1.232,00 is the title's 1.234,50 less the charge of 2,50. The report uses a point for
    // thousands and a comma for decimals, unlike the JSON.
    EXPECT_TRUE(saida.out.contains("\nValor do crédito : 1.232,00\n"));
}

// "--" ends the options: what follows is the file, whatever it starts with.
TEST_F(CnabTool, AFileAfterTheEndOfTheOptionsIsReadWhateverItStartsWith) {
    gravar(caminho("-r.ret"), retornoCaixa());
    gravar(caminho("--report"), retornoCaixa());
    // A full path starts with a slash and would test nothing here. The names must reach the tool
    // bare, with their leading dash, so the test works from inside the fixture's folder.
    const CurrentFolder dentro(QFile::encodeName(caminho("")));
    ASSERT_TRUE(dentro.entered());
    // In the second case the first --report is the option and the second the file. In the third,
    // --layout after the separator counts as the file, which makes 240 one argument too many, and
    // that is told before the missing layout. The separator does not make "-" acceptable, and
    // write takes no file after it.
    const struct {
        QStringList args;
        int codigo;
        const char*
            dito;  // on the standard output when the run succeeds, at the start of the error otherwise
    } casos[] = {
        {{"read", "104", "--layout", "240", "--", "-r.ret"}, 0, "\"tmRetorno\""},
        {{"read", "104", "--layout", "240", "--report", "--", "--report"},
         0,
         "\nLayout do arquivo: CNAB240\n"},
        {{"read", "104", "--", "--layout", "240"}, 2, "argumento a mais: 240"},
        {{"read", "104", "--layout", "240", "--", "-r.ret", "x.ret"}, 2, "argumento a mais: x.ret"},
        {{"read", "104", "--layout", "240", "--", "-"}, 2, "ARQUIVO: \"-\" não vale como arquivo"},
        {{"read", "104", "--layout", "240", "--"}, 2, "falta o ARQUIVO"},
        {{"write", "104", "--layout", "240", "--titles", "t.json", "--out", "x.rem", "--", "-r.ret"},
         2,
         "argumento a mais: -r.ret"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.args.join(' ').toStdString());
        const Saida saida = executar(caso.args);
        EXPECT_EQ(saida.codigo, caso.codigo) << saida.err.toStdString();
        if (caso.codigo == 0)
            EXPECT_TRUE(saida.out.contains(QString::fromUtf8(caso.dito))) << saida.out.toStdString();
        else
            EXPECT_TRUE(saida.err.startsWith("cnab: " + QString::fromUtf8(caso.dito)))
                << saida.err.toStdString();
    }
}

TEST_F(CnabTool, ReadRefusals) {
    gravar(caminho("caixa.ret"), retornoCaixa());
    // 242 bytes are exactly the first record with its line end, so the file is cut between records
    // and not inside one.
    gravar(caminho("curto.ret"), retornoCaixa().left(242));
    // The bank and the layout are judged by the file's own content against what the command asked
    // for. The last case passes the fixture's folder, which exists but is no file, and needs a
    // message other than the one for a missing path.
    const struct {
        QStringList args;
        QString erro;
    } casos[] = {
        {{"read", "341", "--layout", "240", caminho("caixa.ret")},
         "cnab: O arquivo " + caminho("caixa.ret") + " é um retorno do banco 104, não do 341\n"},
        {{"read", "104", "--layout", "400", caminho("caixa.ret")},
         "cnab: O arquivo " + caminho("caixa.ret") + " não está no layout CNAB400\n"},
        {{"read", "104", "--layout", "240", caminho("curto.ret")},
         "cnab: O arquivo " + caminho("curto.ret") + " tem menos de três registros\n"},
        {{"read", "104", "--layout", "240", caminho("ausente.ret")},
         "cnab: Não foi possível ler o arquivo " + caminho("ausente.ret") + ": arquivo ou pasta inexistente\n"},
        {{"read", "104", "--layout", "240", caminho("")},
         "cnab: Não foi possível ler o arquivo " + caminho("") + ": é uma pasta\n"},
    };
    // The output must be empty as well: a script that saves it must not end up with part of a
    // document.
    for (const auto& caso : casos) {
        const Saida saida = executar(caso.args);
        EXPECT_EQ(saida.codigo, 1);
        EXPECT_EQ(saida.err, caso.erro);
        EXPECT_TRUE(saida.out.isEmpty());
    }
}

// A bank-341 CNAB 400 return of `titulos` paid titles, placed by position; payer names carry a Latin-1
// letter and a double quote, which the JSON must escape.
QByteArray retornoItau(int titulos) {
    // Works as the helper in retornoCaixa does, for 400-character records. The texts are
    // QByteArray values so that they can be computed for each title.
    const auto registro = [](std::initializer_list<std::pair<int, QByteArray>> trechos) {
        QByteArray r(400, ' ');
        for (const auto& [posicao, texto] : trechos) r.replace(posicao - 1, texto.size(), texto);
        return r + "\r\n";
    };
    // The header carries the bank 341, the file date 05/03/26 and the file number 42.
    QByteArray arquivo = registro(
        {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO"}, {77, "341"}, {95, "050326"}, {109, "00042"}});
    for (int i = 0; i < titulos; ++i) {
        // Titles can be told apart by i: title 24 has document NF-24 and amount 10024 cents, which
        // is 100.24. Even ones carry code 06 with a credit date, odd ones 02 with zeros for the
        // date, so both kinds of record are read. The runs of zeros fill other numeric fields.
        arquivo += registro({{1, "1"},
                             {2, "02"},
                             {4, "12345678000195"},
                             {18, "0057"},
                             {24, "01234"},
                             {29, "5"},
                             {38, "NF-" + QByteArray::number(i)},
                             {63, QByteArray::number(i).rightJustified(8, '0')},
                             {83, "109"},
                             {109, i % 2 ? "02" : "06"},
                             {153, QByteArray::number(10000 + i).rightJustified(13, '0')},
                             {174, "01"},
                             {176, QByteArray(39, '0')},
                             {215, QByteArray(39, '0')},
                             {267, QByteArray(26, '0')},
                             {296, i % 2 ? "000000" : "060326"},
                             {325, "JOS\xe9 \"" + QByteArray::number(i) + "\""}});
    }
    // With the header and this closing record the file has titulos + 2 records, and title i,
    // counted from 0, starts at byte 402 * (i + 1). Tests that damage a record rely on this.
    return arquivo + registro({{1, "9"}});
}

// Printed a title at a time, the JSON and the report are the documents the file set gives whole.
TEST_F(CnabTool, AStreamedReadPrintsWhatTheFileSetGivesWhole) {
    gravar(caminho("itau.ret"), retornoItau(25));
    revivavi::TBolCobranca cobranca;
    // LerRetorno takes no path and reads the file named here, so the name must be set before the
    // call.
    cobranca.NomeArquivo = caminho("itau.ret");
    ASSERT_TRUE(cobranca.LerRetorno());
    ASSERT_EQ(cobranca.Titulos().Count(), 25);

    const Saida json = executar({"read", "341", "--layout", "400", caminho("itau.ret")});
    ASSERT_EQ(json.codigo, 0) << json.err.toStdString();
    // Comparing the whole text also checks what printing one title at a time can get wrong: the
    // opening, the commas between titles and the closing. The tool adds one line end.
    EXPECT_EQ(json.out, QString::fromStdString(titulosjson::CobrancaParaJson(cobranca)) + "\n");
    // A Latin-1 letter of the file is one character of the text, and a quote is escaped.
    EXPECT_EQ(nlohmann::json::parse(json.out.toStdString())["Titulos"][3]["Sacado"]["Nome"],
              "JOS\u00e9 \"3\"" + std::string(22, ' '));
    const Saida relatorio = executar({"read", "341", "--layout", "400", "--report", caminho("itau.ret")});
    ASSERT_EQ(relatorio.codigo, 0) << relatorio.err.toStdString();
    EXPECT_EQ(relatorio.out, cobranca.GerarRelatorio().join(u'\n') + "\n");
}

// The report is read by a person: a control character of a return record, or of the file's name, shows
// as its escape, as in the JSON and in the messages, and cannot drive the terminal.
TEST_F(CnabTool, TheReportShowsTheControlCharactersOfTheFileAsEscapes) {
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // and lose the X.
    const QByteArray hostil("\x1b[2J\0X", 6);
    // The bytes overwrite the start of a field, so the rest of its text follows them. The six
    // cover FRIGOR of FRIGORIFICO and leave IFICO, and of the payer's JOSé "0" they leave the 0
    // and its closing quote.
    const struct {
        int registro;  // 0 the header, 1 the title's detail
        int posicao;
        QByteArray bytes;
        QString linha;
    } casos[] = {
        {1, 325, hostil, " Nome / Inscrição: \\x1b[2J\\x00X0\""},
        {1, 38, hostil, "Seu número       : \\x1b[2J\\x00X"},
        {1, 63, hostil, "Nosso número     : \\x1b[2J\\x00X0"},
        {1, 83, QByteArray("\x1b\0X", 3), "Carteira         : \\x1b\\x00X"},
        {0, 47, hostil, " Nome / CNPJ     : \\x1b[2J\\x00XIFICO / "},
    };
    // True when the text has no character below the blank except line breaks, which the report
    // needs between its lines.
    const auto soLetrasEQuebras = [](const QString& texto) {
        return std::none_of(texto.begin(), texto.end(), [](QChar c) { return c < u' ' && c != u'\n'; });
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha.toStdString());
        // A new return for each case, so that only one field at a time is altered.
        QByteArray retorno = retornoItau(1);
        // Turns a record and a position counted from 1 into a byte offset: record 1, position 325
        // is 402 + 324 = 726. Equal lengths go out and in, so later fields do not move.
        retorno.replace(402 * caso.registro + caso.posicao - 1, caso.bytes.size(), caso.bytes);
        gravar(caminho("itau.ret"), retorno);
        const Saida saida = executar({"read", "341", "--layout", "400", "--report", caminho("itau.ret")});
        ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
        EXPECT_TRUE(soLetrasEQuebras(saida.out)) << saida.out.toStdString();
        EXPECT_TRUE(saida.out.contains(u'\n' + caso.linha)) << saida.out.toStdString();
    }
    // The escape sequence is in the name of a real file here, so it reaches the report from the
    // command line and not from a record.
    const QString nome = caminho("r\x1b[2J.ret");
    gravar(nome, retornoItau(1));
    const Saida saida = executar({"read", "341", "--layout", "400", "--report", nome});
    ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
    EXPECT_TRUE(saida.out.contains("\nNome do arquivo  : " + caminho("r\\x1b[2J.ret") + "\n"))
        << saida.out.toStdString();
    EXPECT_TRUE(soLetrasEQuebras(saida.out));
}

// The whole file is checked before the first title is printed: a return that fails on its last record
// prints nothing, and one that never ends a line is not read into memory.
TEST_F(CnabTool, AReturnThatFailsPrintsNothing) {
    QByteArray quebrado = retornoItau(25);
    quebrado[402 * 25 + 160] = 'X';  // an amount of the last title
    gravar(caminho("quebrado.ret"), quebrado);
    QByteArray longo = retornoItau(3);
    longo.insert(402 * 2 + 400, "00000");  // the second title's record passes the layout
    gravar(caminho("longo.ret"), longo);
    // The damaged amount is tried as JSON and as the report, since each is printed title by title
    // and 24 good titles come before it. /dev/zero has no end and no line break, so a reader
    // waiting for either would not return.
    const struct {
        QStringList args;
        QString erro;
    } casos[] = {
        {{"read", "341", "--layout", "400", caminho("quebrado.ret")},
         "cnab: Linha 26 do arquivo retorno, campo ValorDocumento (posições 153 a 165): \"00000000X0024\" "
         "não é um "
         "valor\n"},
        {{"read", "341", "--layout", "400", "--report", caminho("quebrado.ret")},
         "cnab: Linha 26 do arquivo retorno, campo ValorDocumento (posições 153 a 165): \"00000000X0024\" "
         "não é um "
         "valor\n"},
        {{"read", "341", "--layout", "400", caminho("longo.ret")},
         "cnab: Linha 3 do arquivo retorno: o registro passa dos 400 caracteres do layout CNAB400; o arquivo "
         "não foi "
         "lido além dela\n"},
        {{"read", "341", "--layout", "400", "/dev/zero"},
         "cnab: /dev/zero não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.args.join(' ').toStdString());
        const Saida saida = executar(caso.args);
        EXPECT_EQ(saida.codigo, 1);
        EXPECT_EQ(saida.err, caso.erro);
        // Even one title printed before the failure would show here.
        EXPECT_TRUE(saida.out.isEmpty());
    }
}

// What `cnab read` prints carries the bank's events in TipoOcorrencia; given back to `cnab write`, the
// refusal names that key, the value to change and the values the bank takes.
TEST_F(CnabTool, AReturnReadIsNoRemittanceAndTheRefusalSaysWhatToChange) {
    gravar(caminho("itau.ret"), retornoItau(2));
    const Saida lido = executar({"read", "341", "--layout", "400", caminho("itau.ret")});
    ASSERT_EQ(lido.codigo, 0) << lido.err.toStdString();
    // The tool's own output becomes its input unchanged, so the refusal below concerns the meaning
    // of TipoOcorrencia and not the form of the JSON.
    gravar(caminho("lido.json"), lido.out.toUtf8());
    const Saida saida = executar(
        {"write", "341", "--layout", "400", "--titles", caminho("lido.json"), "--out", caminho("itau.rem")});
    EXPECT_EQ(saida.codigo, 1);
    // The message names the first title only. Its document still has the blanks that fill the
    // 25-character field of the return, because reading does not trim it.
    EXPECT_EQ(
        saida.err,
        "cnab: título 1 (Nosso número: 00000000 / Seu número: NF-0                     ): TipoOcorrencia "
        "\"toRetornoLiquidado\" não é um comando de remessa do banco 341 no layout CNAB400; use um destes: "
        "toRemessaRegistrar, "
        "toRemessaBaixar, toRemessaConcederAbatimento, toRemessaCancelarAbatimento, "
        "toRemessaAlterarVencimento, "
        "toRemessaAlterarNumeroControle, toRemessaProtestar, toRemessaCancelarInstrucaoProtesto, "
        "toRemessaDispensarJuros (um título sem TipoOcorrencia pede o registro, toRemessaRegistrar)\n");
    EXPECT_FALSE(QFile::exists(caminho("itau.rem")));
}

// A bank 104 title with the 17-digit nosso número its slip prints goes to the bank in both layouts; a
// write-off goes in CNAB 240, and the CNAB 400 layout, which only registers, refuses it naming itself.
TEST_F(CnabTool, Bank104TitlesOfTheSlipGoToTheBankInEachLayoutThatTakesTheirCommand) {
    // Gives the same title with the wanted command put in at %1, so the files made from it differ
    // in nothing else.
    const auto titulos = [](const char* ocorrencia) {
        return QStringLiteral(R"({"Titulos": [
  {"NossoNumero": "14000000000012345", "SeuNumero": "12345", "Carteira": "1", "TipoOcorrencia": "%1",
   "ValorDocumento": "987.65", "DataVencimento": "2026-04-06", "DataDocumento": "2026-02-02",
   "Cedente": {"Nome": "Frigorífico", "TipoInscricao": "tiPessoaJuridica", "NumeroCPFCGC": "12345678000195",
               "CodigoCedente": "123456", "DigitoCodigoCedente": "7",
               "ContaBancaria": {"Banco": "104", "CodigoAgencia": "1234", "NumeroConta": "12345",
                                 "DigitoConta": "6"}},
   "Sacado": {"Nome": "Boa Mesa", "TipoInscricao": "tiPessoaJuridica", "NumeroCPFCGC": "98765432000110",
              "Endereco": {"Cidade": "Curitiba", "Estado": "PR", "CEP": "80020310"}}}]})")
            .arg(QLatin1String(ocorrencia))
            .toUtf8();
    };
    gravar(caminho("registro.json"), titulos("toRemessaRegistrar"));
    gravar(caminho("baixa.json"), titulos("toRemessaBaixar"));
    // In CNAB 240 the title's first record is the third of the file, after two headers, hence 2 *
    // 242; in CNAB 400 it is the second. Of the 17 digits 14000000000012345 the checks look at the
    // last 11 in one layout and the last 10 in the other. The command is 01 to register and 02 to
    // write off.
    const struct {
        const char* json;
        const char* layout;
        qsizetype posicao;  // of the nosso número in the file, from 0
        const char* numero;
        const char* comando;  // where the record keeps it, from 0
        qsizetype posicaoComando;
    } gravados[] = {
        {"registro.json", "240", 2 * 242 + 46, "00000012345", "01", 2 * 242 + 15},
        {"registro.json", "400", 402 + 62, "0000012345", "01", 402 + 108},
        {"baixa.json", "240", 2 * 242 + 46, "00000012345", "02", 2 * 242 + 15},
    };
    for (const auto& g : gravados) {
        SCOPED_TRACE(std::string(g.json) + " " + g.layout);
        const Saida saida = executar({"write", "104", "--layout", g.layout, "--titles", caminho(g.json),
                                      "--out", caminho("caixa.rem")});
        ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
        const QByteArray remessa = ler(caminho("caixa.rem"));
        // The length of the expected number decides how many digits are compared, so both widths
        // go through the same check.
        EXPECT_EQ(remessa.mid(g.posicao, qsizetype(strlen(g.numero))), g.numero);
        EXPECT_EQ(remessa.mid(g.posicaoComando, 2), g.comando);
    }
    const Saida baixa = executar({"write", "104", "--layout", "400", "--titles", caminho("baixa.json"),
                                  "--out", caminho("baixa.rem")});
    EXPECT_EQ(baixa.codigo, 1);
    // With a single command to offer, the message says "use" and its name, where bank 341 above
    // gets "use um destes" and a list.
    EXPECT_EQ(baixa.err,
              "cnab: título 1 (Nosso número: 14000000000012345 / Seu número: 12345): TipoOcorrencia "
              "\"toRemessaBaixar\" não é um comando de remessa do banco 104 no layout CNAB400; use "
              "toRemessaRegistrar (um título sem TipoOcorrencia pede o registro, toRemessaRegistrar)\n");
    // The output has a name of its own because caixa.rem already exists from the writes that
    // succeeded.
    EXPECT_FALSE(QFile::exists(caminho("baixa.rem")));
}

// The sample returns of docs/samples read as a newcomer would read them, as JSON and as the report.
TEST_F(CnabTool, TheSampleReturnsRead) {
    // The build has to define the macro as a string literal holding the samples' folder; without
    // it this file does not compile.
    const QDir amostras(QStringLiteral(ZELDU_CNAB_AMOSTRAS));
    const struct {
        const char* banco;
        const char* layout;
        const char* arquivo;
        std::size_t titulos;
    } casos[] = {{"341", "400", "retorno-itau-341-cnab400.ret", 3},
                 {"104", "240", "retorno-caixa-104-cnab240.ret", 2}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        const QString arquivo = amostras.filePath(caso.arquivo);
        const Saida json = executar({"read", caso.banco, "--layout", caso.layout, arquivo});
        ASSERT_EQ(json.codigo, 0) << json.err.toStdString();
        EXPECT_EQ(nlohmann::json::parse(json.out.toStdString())["Titulos"].size(), caso.titulos);
        const Saida relatorio = executar({"read", caso.banco, "--layout", caso.layout, "--report", arquivo});
        ASSERT_EQ(relatorio.codigo, 0) << relatorio.err.toStdString();
        // The report prints this label once for each title, so counting it gives the number of
        // titles, to be compared with the JSON's.
        EXPECT_EQ(relatorio.out.count("Tipo ocorrência  : "), qsizetype(caso.titulos));
        EXPECT_TRUE(relatorio.out.contains("Tipo ocorrência  : O título foi liquidado\n"));
    }
}

}  // namespace
}  // namespace zeldu::cnabtool
