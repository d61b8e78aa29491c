// The tools take and give back file names as the bytes they were given, UTF-8 or not: the files they
// read and write are the ones of those bytes, and their messages name them with those bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>

#include "ToolFixtures.h"
#include "support/ByteNamedFolder.h"
#include "support/ToolProcess.h"

namespace zeldu {
namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool exists(const QByteArray& path) {
    struct stat file {};
    return ::stat(path.constData(), &file) == 0;
}

// What Qt makes of "\xe9": a file of this name must never be made, read or replaced.
const QByteArray kReplacement = "\xef\xbf\xbd";

class ToolFileNames : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::pair<QByteArray, QByteArray> inputs[] = {
            {"t\xe9.json", contentOf(QStringLiteral(ZELDU_TEST_FIXTURES "/slips/titulos.json"))},
            {"c\xe9.json", toolfixtures::kTitulos341},
            {"ret\xe9.ret", contentOf(QStringLiteral(ZELDU_CNAB_AMOSTRAS "/retorno-itau-341-cnab400.ret"))},
            {"s\xe9.sql", "SELECT 1 AS UM FROM DUAL;\n"},
            {"f\xe9.txt", "edVias=2\n"},
        };
        for (const auto& [name, content] : inputs) ASSERT_TRUE(dir.put(name, content));
        for (const char* decoy : {".pdf", ".db", ".rem", ".txt"})
            ASSERT_TRUE(dir.put(kReplacement + decoy, "decoy"));
    }

    // No file was made under the name Qt would have made, and the decoys are as they were.
    void expectNoReplacementNames() const {
        const QByteArrayList names = dir.names();
        for (const QByteArray& name : names) {
            if (name.contains(kReplacement)) {
                EXPECT_EQ(dir.read(name), "decoy");
            }
        }
        EXPECT_EQ(std::count_if(names.cbegin(), names.cend(),
                                [](const QByteArray& name) { return name.contains(kReplacement); }),
                  4);
    }

    // A run of a tool: what it must answer and the files it must have written.
    struct NamedRun {
        const char* tool;
        QByteArrayList arguments;
        int exitCode;
        QByteArray said;  // on the standard output when the run succeeds, on the standard error otherwise
        QByteArrayList written;
        bool saidAsAMessage = false;  // on the standard error, however the run ends
    };

    void expectRun(const NamedRun& run) const {
        SCOPED_TRACE(run.arguments.join(' ').toStdString());
        const ToolResult result = runToTheEnd(run.tool, run.arguments, dir.path());
        EXPECT_EQ(result.exitCode, run.exitCode) << result.err.toStdString();
        const QByteArray& said = run.exitCode == 0 && !run.saidAsAMessage ? result.out : result.err;
        EXPECT_TRUE(said.contains(run.said)) << said.toStdString();
        for (const QByteArray& file : run.written) EXPECT_TRUE(exists(dir.file(file))) << file.toStdString();
    }

    ByteNamedFolder dir;
};

TEST_F(ToolFileNames, EachToolWritesAndNamesTheFilesOfTheBytesGiven) {
    const NamedRun runs[] = {
        {"slips",
         {"pdf", "--titles", "t\xe9.json", "--out", "\xe9.pdf"},
         0,
         "\xe9.pdf (2 boletos",
         {"\xe9.pdf"}},
        {"slips",
         {"png", "--titles", "t\xe9.json", "--out", "p\xe9.png", "--dpi", "30"},
         0,
         "p\xe9-1.png\np\xe9-2.png\np\xe9-3.png\n",
         {"p\xe9-1.png", "p\xe9-2.png", "p\xe9-3.png"}},
        {"cnab",
         {"write", "341", "--layout", "400", "--titles", "c\xe9.json", "--out", "r\xe9.rem"},
         0,
         "1 título gravado em r\xe9.rem\n",
         {"r\xe9.rem"}},
        {"cnab", {"read", "341", "--layout", "400", "--report", "ret\xe9.ret"}, 0, ": ret\xe9.ret\n", {}},
        {"oraclesql", {"--database", "d\xe9.db", "--demo"}, 0, "TABELA\tLINHAS\n", {"d\xe9.db"}},
        {"oraclesql", {"--database", "d\xe9.db", "--script", "s\xe9.sql"}, 0, "UM\n1\n", {}},
        {"hostsim",
         {"--database", "h\xe9.db", "print", "ex_impressao_certificado_sanitario_quenrat", "--orders", "101",
          "--output", "c\xe9.txt", "--fields", "f\xe9.txt"},
         0,
         "p\xc3\xa1gina(s) em c\xe9.txt\n",
         {"h\xe9.db", "c\xe9.txt"}},
        {"hostsim",
         {"--database", "h\xe9.db", "--screenshot", "i\xe9", "freight", "--send-statements", "1007",
          "--keep-pdf", "k\xe9"},
         0,
         "Extrato guardado: k\xe9/FECHAMENTO_FRETE_101.PDF\n",
         {"i\xe9/01-F_FechamentoFreteVendas.png", "k\xe9/FECHAMENTO_FRETE_101.PDF"}},
    };
    for (const NamedRun& run : runs) expectRun(run);
    EXPECT_TRUE(dir.read("\xe9.pdf").startsWith("%PDF"));
    expectNoReplacementNames();
}

// A parameter of the host's connection is text: a byte of the database's name that is not UTF-8 is
// shown there as an escape, not as "?".
TEST_F(ToolFileNames, TheHostsConnectionShowsAByteOfTheDatabasesNameEscaped) {
    expectRun({"hostsim",
               {"--database", "h\xe9.db"},
               0,
               "  SERVER NAME=" + dir.path() + "/h\\xe9.db\n",
               {"h\xe9.db"}});
}

// Names as long as a folder takes (255 bytes), and names through a link, whose ".." the system takes
// from where the link points: each tool writes the file the system reaches by the name, and nothing
// beside it.
TEST_F(ToolFileNames, NamesAsLongAsTheFolderTakesAndNamesThroughALink) {
    const QByteArray longPdf = QByteArray(251, 'p') + ".pdf";
    const QByteArray longRem = QByteArray(251, 'r') + ".rem";
    const QByteArray longDb = QByteArray(252, 'd') + ".db";
    ASSERT_EQ(::mkdir(dir.file("far").constData(), 0777), 0);
    ASSERT_EQ(::mkdir(dir.file("far/deep").constData(), 0777), 0);
    ASSERT_EQ(::symlink("far/deep", dir.file("lnk").constData()), 0);
    ASSERT_TRUE(dir.put("x.pdf", "kept"));
    const NamedRun runs[] = {
        {"slips", {"pdf", "--titles", "t\xe9.json", "--out", longPdf}, 0, longPdf + " (2 boletos", {longPdf}},
        {"cnab",
         {"write", "341", "--layout", "400", "--titles", "c\xe9.json", "--out", longRem},
         0,
         "1 título gravado em " + longRem + "\n",
         {longRem}},
        {"oraclesql", {"--database", longDb, "--demo"}, 0, "TABELA\tLINHAS\n", {longDb}},
        {"slips",
         {"pdf", "--titles", "t\xe9.json", "--out", "lnk/../x.pdf"},
         0,
         "lnk/../x.pdf (2 boletos",
         {"far/x.pdf"}},
        {"hostsim",
         {"--database", "h.db", "--screenshot", "lnk/../shots", "freight"},
         0,
         "imagens em lnk/../shots\n",
         {"far/shots/01-F_FechamentoFreteVendas.png"},
         true},
    };
    for (const NamedRun& run : runs) expectRun(run);
    EXPECT_EQ(dir.read("x.pdf"), "kept");
    EXPECT_FALSE(exists(dir.file("shots")));
    EXPECT_EQ(dir.names("far"), (QByteArrayList{"deep", "shots", "x.pdf"}));
    for (const QByteArray& name : dir.names()) EXPECT_FALSE(name.endsWith(".partial")) << name.toStdString();
}

// A file that is missing or refused is named with the bytes it was given, in one line.
TEST_F(ToolFileNames, RefusalsNameTheFileAsGiven) {
    const NamedRun runs[] = {
        {"slips",
         {"pdf", "--titles", "x\xe9.json", "--out", "b.pdf"},
         1,
         "slips: N\xc3\xa3o foi poss\xc3\xadvel ler o arquivo x\xe9.json: arquivo ou pasta inexistente\n",
         {}},
        {"slips",
         {"png", "--titles", "t\xe9.json", "--out", "x\xe9.pdf"},
         2,
         "slips: --out: o arquivo deve terminar em .png: x\xe9.pdf\n",
         {}},
        {"cnab",
         {"read", "341", "--layout", "400", "x\xe9.ret"},
         1,
         "cnab: N\xc3\xa3o foi poss\xc3\xadvel ler o arquivo x\xe9.ret: arquivo ou pasta inexistente\n",
         {}},
        {"oraclesql",
         {"--database", "n\xe9.db", "SELECT 1 FROM DUAL"},
         1,
         "oraclesql: o banco de dados n\xe9.db n\xc3\xa3o existe",
         {}},
        {"hostsim",
         {"--database", "n\xe9/h.db"},
         1,
         "hostsim: A pasta do banco de dados n\xc3\xa3o existe: " + dir.path() + "/n\xe9\n",
         {}},
        {"hostsim",
         {"--database", "h\xe9.db", "print", "ex_impressao_certificado_sanitario_quenrat", "--orders", "101",
          "--output", "c\xe9.txt", "--fields", "g\xe9.txt"},
         1,
         "arquivo de campos g\xe9.txt: arquivo ou pasta inexistente\n",
         {}},
    };
    for (const NamedRun& run : runs) expectRun(run);
    expectNoReplacementNames();
}

}  // namespace
}  // namespace zeldu
