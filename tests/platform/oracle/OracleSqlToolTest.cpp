// The oraclesql command: arguments, binds, fixture, TSV output, errors and the demo database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "OracleSqlTool.h"
#include "OracleTestSupport.h"

namespace zeldu::oraclesql {
namespace {

struct Result {
    int code;
    QString out, err;
};

Result runTool(const QStringList& args, const QString& input = {}) {
    QString inText = input, outText, errText;
    QTextStream in(&inText), out(&outText), err(&errText);
    const int code = run(args, in, out, err);
    out.flush();
    err.flush();
    return {code, outText, errText};
}

TEST(OracleSqlTool, RunsAStatementWithBindsAndPrintsTsv) {
    const Result r = runTool({"--database", ":memory:", "--bind", "N=int:41", "--bind", ":d=date:05/03/2025",
                              "--bind", "T=text:a\tb", "--bind", "Z=null",
                              "select :n + 1 resposta, :d \"Data\", :t texto, :z nada from dual"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "RESPOSTA\tData\tTEXTO\tNADA\n42\t05/03/2025\ta\\tb\t\n");
}

TEST(OracleSqlTool, ReadsTheStatementFromInputAndAppliesTheFixture) {
    const Result r =
        runTool({"--database", ":memory:", "--fixture", ZELDU_TEST_FIXTURES "/oracle/pessoas.sql"},
                "SELECT NOME FROM ZELDU.PESSOA ORDER BY NOME");
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "NOME\nAna\nJoão\n");
}

TEST(OracleSqlTool, BadInputGetsAClearErrorAndExitCode) {
    const std::vector<std::pair<QStringList, int>> cases = {
        {{"select 1 from dual"}, 2},  // no database
        {{"--database", ":memory:", "--bind", "X=money:1", "select :x from dual"}, 2},
        {{"--database", ":memory:", "--bind", "X=int:abc", "select :x from dual"}, 2},
        {{"--database", ":memory:", "--bind", "X", "select 1 from dual"}, 2},
        {{"--database", ":memory:", "--nope"}, 2},
        {{"--database", ":memory:", "select * from zeldu.nao_existe"}, 1},
        {{"--database", ":memory:", "select :x from dual"}, 1},  // unbound
        {{"--database", ":memory:", "--fixture", "/nao/existe.sql", "select 1 from dual"}, 2},
    };
    for (const auto& [args, code] : cases) {
        const Result r = runTool(args);
        EXPECT_EQ(r.code, code) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(OracleSqlTool, DmlReportsRowsAffected) {
    const Result r =
        runTool({"--database", ":memory:", "--fixture", ZELDU_TEST_FIXTURES "/oracle/pessoas.sql", "--bind",
                 "C=int:1", "DELETE ZELDU.PESSOA WHERE CODIGO >= :C"});
    EXPECT_EQ(r.out, "2 linha(s) afetada(s)\n");
}

TEST(OracleSqlTool, DemoCreatesTheDatabaseOnceAndListsTables) {
    QTemporaryDir dir;
    const QString file = dir.filePath("zeldu.db");
    const Result first = runTool({"--database", file, "--demo"});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.startsWith("TABELA\tLINHAS\n"));
    EXPECT_TRUE(first.out.contains("ZELDU_FIS.EMPRESA\t2\n")) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains("ZELDU.CLAUSULA_IN\t0\n"));
    const Result second = runTool({"--database", file, "--demo"});
    EXPECT_EQ(second.out, first.out);  // the demo rows are not loaded twice
}

}  // namespace
}  // namespace zeldu::oraclesql
