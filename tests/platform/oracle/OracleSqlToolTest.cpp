// The oraclesql command: arguments, binds, fixture, TSV output, errors and the demo database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "OracleSqlTool.h"
#include "OracleTestSupport.h"

namespace zeldu::oraclesql {
namespace {

// What one call of the tool leaves behind. The two streams are kept apart so that a test can
// require an error to stay off the output, and the output to stay free of warnings.
struct Result {
    int code;
    QString out, err;
};

// Calls run() in this process with strings in place of the standard streams, so no program is
// started and the exit code is simply its return value. Whether the input counts as a terminal is
// passed in, which keeps the tests independent of how they are launched.
Result runTool(const QStringList& args, const QString& input = {}, bool inputIsTerminal = false) {
    // QTextStream reads from a QString through a non-const pointer, hence the copy of the input.
    QString inText = input, outText, errText;
    QTextStream in(&inText), out(&outText), err(&errText);
    const int code = run(args, in, out, err, inputIsTerminal);
    // Flushed before the strings are copied into the Result, so the copies do not depend on what a
    // stream may still hold back.
    out.flush();
    err.flush();
    return {code, outText, errText};
}

// Bind names match with or without their colon and in either case: "N" serves :n and ":d" serves
// :d. The unquoted alias resposta comes out in upper case while "Data" keeps its spelling. The tab
// inside T is printed as the two characters \t, as a real one would read as a column separator,
// and the null Z is an empty field, which is why the row ends in a tab.
TEST(OracleSqlTool, RunsAStatementWithBindsAndPrintsTsv) {
    const Result r = runTool({"--database", ":memory:", "--bind", "N=int:41", "--bind", ":d=date:05/03/2025",
                              "--bind", "T=text:a\tb", "--bind", "Z=null",
                              "select :n + 1 resposta, :d \"Data\", :t texto, :z nada from dual"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "RESPOSTA\tData\tTEXTO\tNADA\n42\t05/03/2025\ta\\tb\t\n");
}

// A date bind is read whole in one of its forms, written by hand (one or two digits of day, month,
// hour, minute and second; "/", "-" or ".") or in ISO's; anything else is refused, naming it, rather
// than bound as the date it starts with, carried into the next day or put in a guessed century.
TEST(OracleSqlTool, ADateBindIsReadWholeOrRefused) {
    // Each pair is the text typed and the text printed back. Output has a single form whatever was
    // typed: "07.03.2025 9:5" comes back as "07/03/2025 09:05:00", with padding and seconds added,
    // while a date typed without a time is printed without one.
    const std::pair<const char*, const char*> lidas[] = {
        {"07/03/2025", "07/03/2025"},
        {"07/03/2025 06:30", "07/03/2025 06:30:00"},
        {"07/03/2025 23:59:59", "07/03/2025 23:59:59"},
        {"7/3/2025", "07/03/2025"},
        {"07-03-2025", "07/03/2025"},
        {"07.03.2025 9:5", "07/03/2025 09:05:00"},
        {"07/03/2025 9:5:7", "07/03/2025 09:05:07"},
        {"2025-03-07", "07/03/2025"},
        {"2025-03-07T06:30:15", "07/03/2025 06:30:15"},
        {"2025-03-07 10:30", "07/03/2025 10:30:00"},
        {"2025-03-07 06:30:15", "07/03/2025 06:30:15"},
    };
    for (const auto& [valor, tsv] : lidas) {
        // The times hold colons of their own, so only the first colon after "date" may part the
        // type from the value.
        const Result r = runTool({"--database", ":memory:", "--bind", QStringLiteral("d=date:%1").arg(valor),
                                  "select :d d from dual"});
        EXPECT_EQ(r.code, 0) << valor << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("D\n%1\n").arg(tsv));
    }
    // The near misses of the accepted forms: text or a blank after the date, hours 24 and 25,
    // two-digit years, mixed separators, a three-digit day and a zone letter. One-digit hours
    // belong to the handwritten forms only, so "2025-03-07 6:30" is refused although "07.03.2025
    // 9:5" is read.
    for (const char* valor :
         {"2025-03-07garbage", "2025-03-07T25:00:00", "2025-03-07T24:00:00", "07/03/2025 24:00",
          "07/03/2025x", "7/3/25", "7/3/99", "07/03-2025", "007/03/2025", "07/03/2025 9:5 ",
          "2025-03-07T06:30:00Z", "2025-03-07 06:30:00Z", "2025-03-07 06:30 ", "2025-03-07 6:30"}) {
        const Result r = runTool({"--database", ":memory:", "--bind", QStringLiteral("d=date:%1").arg(valor),
                                  "select :d d from dual"});
        // Exit code 2 puts a bad date among the wrong arguments, not among the runs that fail.
        EXPECT_EQ(r.code, 2) << valor;
        EXPECT_TRUE(r.out.isEmpty()) << valor;
        EXPECT_TRUE(
            r.err.startsWith(QStringLiteral("oraclesql: data inválida: \"%1\" (D/M/AAAA, ").arg(valor)))
            << r.err.toStdString();
    }
    // What the message quotes of a typed value shows its control characters and stays short.
    const Result r =
        runTool({"--database", ":memory:", "--bind",
                 QStringLiteral("d=date:07/03/2025\x1b[2J") + QString(200, u'9'), "select 1 from dual"});
    // The value is a good date followed by an escape sequence and 200 nines. In the message the
    // escape character has to appear as the four visible characters \x1b, with the rest of the
    // text following it.
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("oraclesql: data inválida: \"07/03/2025\\x1b[2J999")))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QChar(0x1b)));
    // The limit is on the whole error text. The typed value alone has 214 characters (10 of date,
    // 4 of escape sequence, 200 nines).
    EXPECT_LT(r.err.size(), 400);
}

// An in-memory database starts empty, so the rows can only come from the fixture, which therefore
// has to be applied before the statement runs. The statement is taken from the input because no
// argument gives one.
TEST(OracleSqlTool, ReadsTheStatementFromInputAndAppliesTheFixture) {
    const Result r =
        runTool({"--database", ":memory:", "--fixture", ZELDU_TEST_FIXTURES "/oracle/pessoas.sql"},
                "SELECT NOME FROM ZELDU.PESSOA ORDER BY NOME");
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "NOME\nAna\nJoão\n");
}

// A wrong argument exits 2; a run that fails, a file it cannot read among them, exits 1.
TEST(OracleSqlTool, BadInputGetsAClearErrorAndExitCode) {
    // Binds are compared by name without colon or case, so "x" and ":X" are the same bind given
    // twice. Options that exclude each other, such as --demo with --script, give 2 and not the 1
    // of an unreadable file, so the conflict is reported as such whether or not /tmp/x.sql exists.
    const std::vector<std::pair<QStringList, int>> cases = {
        {{"select 1 from dual"}, 2},  // no database
        {{"--database", ":memory:", "--bind", "X=money:1", "select :x from dual"}, 2},
        {{"--database", ":memory:", "--bind", "X=int:abc", "select :x from dual"}, 2},
        {{"--database", ":memory:", "--bind", "X", "select 1 from dual"}, 2},
        {{"--database", ":memory:", "--bind", "X=int:1", "--bind", "X=int:2", "select :x from dual"}, 2},
        {{"--database", ":memory:", "--bind", "x=int:1", "--bind", ":X=text:a", "select :x from dual"}, 2},
        {{"--database", ":memory:", "--nope"}, 2},
        {{"--database", ":memory:", "select * from zeldu.nao_existe"}, 1},
        {{"--database", ":memory:", "select :x from dual"}, 1},  // unbound
        {{"--database", ":memory:", "--fixture", "/nao/existe.sql", "select 1 from dual"}, 1},
        {{"--database", ":memory:", "-- comentário\nselect 1 from dual"}, 2},  // taken for an option
        {{"--database", ":memory:", "--", "select 1 from dual", "select 2 from dual"}, 2},
        {{"--database", ":memory:", "--script", "/nao/existe.sql"}, 1},
        {{"--database", ":memory:", "--script", "/"}, 1},  // a folder
        {{"--database", ":memory:", "--script", "/tmp/x.sql", "select 1 from dual"}, 2},
        {{"--database", ":memory:", "--demo", "--script", "/tmp/x.sql"}, 2},
        {{"--database", ":memory:", "--script"}, 2},
    };
    for (const auto& [args, code] : cases) {
        const Result r = runTool(args);
        EXPECT_EQ(r.code, code) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        // The output stays empty in both kinds of failure, so whatever reads it through a pipe
        // never takes an error for a result.
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// What ruined a database once: SQLite's own PRAGMA and schema table are refused, and the file
// answers as before.
TEST(OracleSqlTool, SqlitesOwnStatementsAreRefusedAndTheDatabaseStaysWhole) {
    // A real file is needed here: each runTool call opens the database anew, and an in-memory one
    // would not last from one call to the next.
    QTemporaryDir dir;
    const QString database = dir.filePath("zeldu.db");
    const Result made =
        runTool({"--database", database, "--fixture", ZELDU_TEST_FIXTURES "/oracle/pessoas.sql",
                 "SELECT COUNT(*) N FROM ZELDU.PESSOA"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // The errors are compared whole, since each has to name what was refused. The cases come at
    // SQLite from different sides: a statement of its own, its schema table, its functions, its
    // INSERT OR REPLACE syntax, and a function used inside a BEGIN ... END block, which shows that
    // the check reaches the statements within a block.
    const std::pair<const char*, const char*> refused[] = {
        {"PRAGMA writable_schema = 1", "ORA-00900: instrução SQL inválida (PRAGMA)\n"},
        {"UPDATE sqlite_master SET sql = 'CREATE TABLE x(' WHERE name = 'ZELDU.PESSOA'",
         "ORA-00942: a tabela ou view não existe (SQLITE_MASTER)\n"},
        {"SELECT sqlite_version() FROM DUAL", "ORA-00904: \"SQLITE_VERSION\": identificador inválido\n"},
        {"SELECT fts3_tokenizer('simple') FROM DUAL",
         "ORA-00904: \"FTS3_TOKENIZER\": identificador inválido\n"},
        {"INSERT OR REPLACE INTO ZELDU.PESSOA (CODIGO) VALUES (1)",
         "ORA-00925: palavra-chave INTO não encontrada (INSERT OR REPLACE)\n"},
        {"BEGIN UPDATE ZELDU.PESSOA SET NOME = printf('%s', NOME); END;",
         "ORA-00904: \"PRINTF\": identificador inválido\n"},
    };
    for (const auto& [sql, error] : refused) {
        const Result r = runTool({"--database", database, sql});
        EXPECT_EQ(r.code, 1) << sql;
        EXPECT_EQ(r.err, QString::fromUtf8(error));
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Reading the names again, and not just counting rows, would also reveal an UPDATE that had
    // gone through.
    const Result after = runTool({"--database", database, "SELECT NOME FROM ZELDU.PESSOA ORDER BY NOME"});
    EXPECT_EQ(after.code, 0) << after.err.toStdString();
    EXPECT_EQ(after.out, "NOME\nAna\nJoão\n");
}

// Help that was asked for is a result: it goes to the output with exit code 0 and needs no
// --database. After a mistake the error stream gets only a pointer to it.
TEST(OracleSqlTool, AnswersHelpAndNamesAWrongArgumentWithAPointerToHelp) {
    for (const char* help : {"--help", "-h"}) {
        const Result r = runTool({help});
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(r.out.startsWith("uso: oraclesql --database")) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
    const Result wrong = runTool({"--database", ":memory:", "--nope"});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_EQ(wrong.err,
              "oraclesql: opção desconhecida: --nope (um comando que começa com -- vem depois de --)\n"
              "Use \"oraclesql --help\" para ver as opções.\n");
}

// A mistyped path is refused rather than answered from an empty database made there; a database is
// made only when the command builds one.
TEST(OracleSqlTool, ANewDatabaseFileIsMadeOnlyWhenAskedFor) {
    QTemporaryDir dir;
    const QString typo = dir.filePath("zeldy.db");
    // The second command adds a bind, which builds nothing and so must not bring the file into
    // being either.
    for (const QStringList& args :
         {QStringList{"--database", typo, "select 1 from dual"},
          QStringList{"--database", typo, "--bind", "X=int:1", "select :x from dual"}}) {
        const Result r = runTool(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(
            r.err.startsWith("oraclesql: o banco de dados " + typo + " não existe; para criá-lo use --demo"))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(typo));
    }
    // A lone "-" is turned down as an argument (exit code 2), before anything looks for a database
    // of that name. The check on the file looks in the working directory, where it would have been
    // made.
    const Result dash = runTool({"--database", "-", "select 1 from dual"});
    EXPECT_EQ(dash.code, 2);
    EXPECT_TRUE(dash.err.startsWith("oraclesql: --database: \"-\" não vale como arquivo"))
        << dash.err.toStdString();
    EXPECT_FALSE(QFile::exists("-"));
    // The very path refused above is accepted once --fixture gives the command something to build,
    // and the count of 2 shows that the fixture's rows arrived.
    const Result fixture =
        runTool({"--database", typo, "--fixture", ZELDU_TEST_FIXTURES "/oracle/pessoas.sql",
                 "SELECT COUNT(*) N FROM ZELDU.PESSOA"});
    EXPECT_EQ(fixture.code, 0) << fixture.err.toStdString();
    EXPECT_EQ(fixture.out, "N\n2\n");
    const Result missingFixture = runTool({"--database", ":memory:", "--fixture", dir.filePath("nada.sql")});
    // Only the first line is compared, so further lines after the message do not matter here.
    EXPECT_EQ(missingFixture.err.section(u'\n', 0, 0), "oraclesql: Não foi possível ler o arquivo " +
                                                           dir.filePath("nada.sql") +
                                                           ": arquivo ou pasta inexistente");
    // A settings file that cannot be read is found out before the database is made.
    const QString novo = dir.filePath("novo.db");
    // The environment belongs to the whole process, so the variable is removed right after the one
    // run that needs it. Left set, it would make later tests in the same process look for a
    // settings file that does not exist.
    qputenv("ZELDU_SETTINGS", QFile::encodeName(dir.filePath("nada.ini")));
    const Result settings =
        runTool({"--database", novo, "--fixture", ZELDU_TEST_FIXTURES "/oracle/pessoas.sql",
                 "SELECT COUNT(*) N FROM ZELDU.PESSOA"});
    qunsetenv("ZELDU_SETTINGS");
    EXPECT_EQ(settings.code, 1);
    EXPECT_EQ(settings.err, "oraclesql: Não foi possível ler o arquivo de configurações " +
                                dir.filePath("nada.ini") +
                                " (ZELDU_SETTINGS): arquivo ou pasta inexistente\n");
    EXPECT_FALSE(QFile::exists(novo));
}

// At a terminal the tool says it reads the statement there and how to end it, before it waits; from a
// pipe or a file, and with a statement given, it says nothing.
TEST(OracleSqlTool, AtATerminalSaysItReadsTheStatementAndHowToEndIt) {
    const QString notice = QStringLiteral(
        "oraclesql: sem COMANDO, o comando vem da entrada padrão; digite-o e termine com Ctrl+D no início "
        "de uma linha\n");
    // The input holds the same statement in all three cases and the result is the same too; only
    // the notice differs. In the last case the statement is an argument, so being at a terminal is
    // not enough to bring the notice.
    const struct {
        QStringList arguments;
        bool terminal;
        QString err;
    } cases[] = {
        {{"--database", ":memory:"}, true, notice},
        {{"--database", ":memory:"}, false, {}},
        {{"--database", ":memory:", "select 1 um from dual"}, true, {}},
    };
    for (const auto& c : cases) {
        const Result r = runTool(c.arguments, "select 1 um from dual", c.terminal);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, "UM\n1\n");
        EXPECT_EQ(r.err, c.err);
    }
}

// The counterpart of the case in BadInputGetsAClearErrorAndExitCode where a statement starting
// with a comment is taken for an option. Here the "--" ends the options, and the comment line
// before the SELECT does no harm.
TEST(OracleSqlTool, AfterDoubleDashTheArgumentIsTheStatement) {
    const Result r = runTool({"--database", ":memory:", "--", "-- a consulta\nselect 1 um from dual"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "UM\n1\n");
}

// GoogleTest builds a new object of this class for each test, so every test starts with its own
// folder and with no database file in it.
class OracleSqlToolScript : public ::testing::Test {
  protected:
    // Returns the full path of the script. The file is closed when the QFile goes out of scope, so
    // its text is on disk before the tool opens it. EXPECT is used because ASSERT needs a function
    // returning void.
    QString write(const QString& name, const QString& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }
    // Reads the table through a separate run of the tool, so it sees what stayed in the file and
    // not what a session had pending. For "N\n1\n13\n" the split gives N, 1 and 13, and mid(1)
    // drops the heading. An empty table gives an empty list.
    QStringList numbers() {
        const Result r = runTool({"--database", database, "SELECT N FROM ZELDU.X ORDER BY N"});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.out.split(u'\n', Qt::SkipEmptyParts).mid(1);
    }
    // Must stay declared before database, whose initializer calls it: members are initialized in
    // the order of their declaration.
    QTemporaryDir dir;
    QString database = dir.filePath("zeldu.db");
};

// A window's statements replayed in one session: COMMIT and ROLLBACK act as in Oracle, the
// binds reach every statement that uses them, and what is pending at the end is kept.
TEST_F(OracleSqlToolScript, RunsStatementsAndBlocksInOneSession) {
    // With :N = 3 the table goes through 1 (committed), 1 and 2, then 1 again after the ROLLBACK,
    // 1 and 3 after the block, and 1 and 13 after the UPDATE. The block ends at the "/" on its own
    // line, not at the semicolons inside it, and a plain statement may end with either.
    const QString script = write("janela.sql",
                                 "CREATE TABLE ZELDU.X (N NUMBER(5));\n"
                                 "INSERT INTO ZELDU.X VALUES (1);\n"
                                 "COMMIT;\n"
                                 "INSERT INTO ZELDU.X VALUES (2);\n"
                                 "ROLLBACK;\n"
                                 "BEGIN\n  INSERT INTO ZELDU.X VALUES (:N);\nEND;\n/\n"
                                 "/* marca */ UPDATE ZELDU.X\nSET N = N + 10 WHERE N = :N\n/\n"
                                 "SELECT N FROM ZELDU.X ORDER BY N\n/\n");
    const Result r =
        runTool({"--database", database, "--bind", "N=int:3", "--bind", "Z=int:0", "--script", script});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // One result for each of the eight statements, in order and parted by blank lines. CREATE,
    // COMMIT and ROLLBACK report 0 rows, and the block reports the row its INSERT added.
    EXPECT_EQ(r.out,
              "0 linha(s) afetada(s)\n\n1 linha(s) afetada(s)\n\n0 linha(s) afetada(s)\n\n"
              "1 linha(s) afetada(s)\n\n0 linha(s) afetada(s)\n\n1 linha(s) afetada(s)\n\n"
              "1 linha(s) afetada(s)\n\nN\n1\n13\n");
    // The warning is for a bind that no statement of the script uses. N draws none, although
    // several statements do without it, and the run still exits with 0.
    EXPECT_EQ(r.err, "aviso: o comando não usa :Z\n");
    EXPECT_EQ(numbers(), (QStringList{"1", "13"}));
}

TEST_F(OracleSqlToolScript, AFailingStatementUndoesWhatIsPendingAndStops) {
    // The database is new: a script may make it, a lone statement may not.
    ASSERT_EQ(runTool({"--database", database, "--script",
                       write("tabela.sql", "CREATE TABLE ZELDU.X (N NUMBER(5));\n")})
                  .code,
              0);
    // The division by zero needs a row to work on, and the UPDATE finds 1 and the pending 2. At
    // the failure the 1 is already committed.
    const QString script = write("falha.sql",
                                 "INSERT INTO ZELDU.X VALUES (1);\nCOMMIT;\nINSERT INTO ZELDU.X VALUES (2);\n"
                                 "UPDATE ZELDU.X SET N = N / 0;\nINSERT INTO ZELDU.X VALUES (3);\n");
    const Result r = runTool({"--database", database, "--script", script});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("ORA-01476")) << r.err.toStdString();
    // The number counts every statement of the script, COMMIT included, which makes the UPDATE the
    // fourth.
    EXPECT_TRUE(r.err.contains("comando 4 do script: UPDATE ZELDU.X SET N = N / 0")) << r.err.toStdString();
    // The missing 2 shows the undo, and the missing 3 shows that nothing runs after the failure.
    EXPECT_EQ(numbers(), QStringList{"1"});
}

// A NUL in the text would end the statement where the engine stops reading: "WHERE 1=1\0 AND 1=0"
// deleted every row. Read from standard input or from a script, such a text is refused whole, and a
// script before any of its statements runs.
TEST_F(OracleSqlToolScript, ATextHoldingANulIsRefusedBeforeAnythingRuns) {
    // Puts in the row that must survive: a DELETE cut short at the NUL would take it away.
    ASSERT_EQ(runTool({"--database", database, "--script",
                       write("tabela.sql",
                             "CREATE TABLE ZELDU.X (N NUMBER(5));\nINSERT INTO ZELDU.X VALUES (1);\n")})
                  .code,
              0);
    // The NUL is joined in as a QChar because a plain literal converted to QString would end
    // there. The text before it has 29 characters, so the message, counting from 1, gives position
    // 30.
    const QString deleteAll = "DELETE FROM ZELDU.X WHERE 1=1" + QString(QChar(u'\0')) + " AND 1=0";
    const Result typed = runTool({"--database", database}, deleteAll);
    EXPECT_EQ(typed.code, 1);
    EXPECT_TRUE(typed.err.startsWith("ORA-00911: caractere inválido (NUL na posição 30 do comando: "))
        << typed.err.toStdString();
    EXPECT_TRUE(typed.out.isEmpty());
    const Result script = runTool({"--database", database, "--script",
                                   write("nul.sql", "INSERT INTO ZELDU.X VALUES (2);\n" + deleteAll)});
    EXPECT_EQ(script.code, 1);
    // The statement is quoted beyond the NUL, which is shown as \x00, so the reader sees the part
    // that would have been lost.
    EXPECT_TRUE(script.err.contains("(comando 2 do script: DELETE FROM ZELDU.X WHERE 1=1\\x00 AND 1=0)"))
        << script.err.toStdString();
    EXPECT_TRUE(script.out.isEmpty());
    // A single check covers both runs: the 1 was not deleted, and the 2, from a valid statement
    // ahead of the bad one, was not inserted.
    EXPECT_EQ(numbers(), QStringList{"1"});
}

// The FROM is left out, as Oracle allows in a DELETE, and the bind is used in the condition. Both
// rows of the fixture match.
TEST(OracleSqlTool, DmlReportsRowsAffected) {
    const Result r =
        runTool({"--database", ":memory:", "--fixture", ZELDU_TEST_FIXTURES "/oracle/pessoas.sql", "--bind",
                 "C=int:1", "DELETE ZELDU.PESSOA WHERE CODIGO >= :C"});
    EXPECT_EQ(r.out, "2 linha(s) afetada(s)\n");
}

// Both runs use the same file, so the second finds the database the first one made and must list
// it unchanged. A table without rows is listed as well, with 0.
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
