// The session contract the dataset layer relies on: binds, result columns and kinds, DML counts,
// transactions and auto-commit.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "OracleTestSupport.h"
#include "platform/core/DateSerial.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
namespace {

class ConnectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(QStringLiteral(":memory:"));
        run("CREATE TABLE ZELDU.PESSOA (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60), "
            "SALDO NUMBER(15,2), NASCIMENTO DATE, FOTO BLOB)");
    }
    int run(const QString& sql, std::map<QString, Variant> binds = {}) {
        auto st = db->prepare(sql);
        for (auto& [k, v] : binds) st->bind(k, v);
        st->execute();
        return st->rowsAffected();
    }
    std::vector<std::vector<Variant>> rows(const QString& sql, std::map<QString, Variant> binds = {}) {
        auto st = db->prepare(sql);
        for (auto& [k, v] : binds) st->bind(k, v);
        st->execute();
        std::vector<std::vector<Variant>> out;
        while (st->next()) {
            std::vector<Variant> row;
            for (int c = 0; c < st->columnCount(); ++c) row.push_back(st->value(c));
            out.push_back(row);
        }
        return out;
    }
    int count() { return rows("SELECT COUNT(*) FROM ZELDU.PESSOA")[0][0].toInt(); }
    std::unique_ptr<Connection> db;
};

TEST_F(ConnectionTest, BindsByNameIgnoringCaseAndSharingRepeatedNames) {
    auto st = db->prepare("select :Codigo a, :codigo + 1 b, :1 c from dual where :CODIGO > 0");
    EXPECT_EQ(st->parameterNames(), (QStringList{"Codigo", "1"}));
    st->bind("CODIGO", 7);
    st->bind(":1", "x");
    st->execute();
    ASSERT_TRUE(st->next());
    EXPECT_EQ(st->value(0).toInt(), 7);
    EXPECT_EQ(st->value(1).toInt(), 8);
    EXPECT_EQ(st->value(2).toString(), "x");
    EXPECT_FALSE(st->next());
}

// A bind's name may be quoted, as any identifier of Oracle's: it is bound by the name between the
// quotes, through the dataset layer too. Two names only case tells apart are refused, as binds are
// found by name in any case.
TEST_F(ConnectionTest, AQuotedBindIsBoundByItsName) {
    auto st = db->prepare("select :\"a b\" x, :\"a b\" || '!' y, :\"Z\" z from dual");
    EXPECT_EQ(st->parameterNames(), (QStringList{"a b", "Z"}));
    st->bind("a b", "ok");
    st->bind("z", 1);
    st->execute();
    ASSERT_TRUE(st->next());
    EXPECT_EQ(st->value(0).toString(), "ok");
    EXPECT_EQ(st->value(1).toString(), "ok!");
    EXPECT_EQ(st->value(2).toInt(), 1);

    TDatabase database(QStringLiteral("Data_Base"));
    database.SetHandle(db.get());
    TQuery query;
    query.SetDatabaseName(QStringLiteral("Data_Base"));
    query.SQL().Add("select :\"a \"\"b\"\"\" x from dual");
    query.ParamByName("a \"b\"").SetAsString("dq");
    query.Open();
    EXPECT_EQ(query.FieldByName("X").AsString(), "dq");

    for (const char* sql : {"select :\"a\" x, :A y from dual", "select :\"a\" x, :\"A\" y from dual"}) {
        try {
            db->prepare(sql);
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 3001) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains("maiúsculas")) << e.text().toStdString();
        }
    }
    // Oracle upper-cases an unquoted name: :"A" and :a are one bind.
    auto same = db->prepare("select :\"A\" + :a s from dual");
    same->bind("A", 2);
    same->execute();
    ASSERT_TRUE(same->next());
    EXPECT_EQ(same->value(0).toInt(), 4);
}

// Each value reaches its own place in a statement of thousands of binds, where a name also comes
// back after others (values are handed to the engine by position, not by name).
TEST_F(ConnectionTest, ThousandsOfBindsEachTakeTheirOwnValue) {
    constexpr int kBinds = 3000;
    QStringList list;
    for (int i = 1; i <= kBinds; ++i) list << QStringLiteral(":p%1").arg(i);
    auto st =
        db->prepare(QStringLiteral("SELECT COUNT(*), MAX(:P7) FROM DUAL WHERE 'X' IN (%1) AND :p2999 = 'X'")
                        .arg(list.join(u',')));
    ASSERT_EQ(st->parameterNames().size(), kBinds);
    for (int i = kBinds; i >= 1; --i)
        st->bind(QStringLiteral("P%1").arg(i), i == 2999 ? Variant("X") : Variant(i));
    st->execute();
    ASSERT_TRUE(st->next());
    EXPECT_EQ(st->value(0).toInt(), 1);
    EXPECT_EQ(st->value(1).toInt(), 7);
}

TEST_F(ConnectionTest, UnknownOrMissingParameterIsAClearError) {
    auto st = db->prepare("SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO = :CODIGO");
    EXPECT_THROW(st->bind("OUTRO", 1), OracleError);
    try {
        st->execute();
        FAIL() << "unbound parameter ran";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 1008);
        EXPECT_TRUE(e.text().contains("CODIGO"));
    }
}

// An error of the engine quotes the statement as it was written, whatever placeholders ("%1", "%2")
// its literals hold: one the table of texts maps, and one told by the catch-all as the stand-in's limit.
TEST_F(ConnectionTest, AnEnginesErrorQuotesTheStatementAsWritten) {
    const struct {
        const char* sql;
        int codigo;
        const char* mensagem;
    } casos[] = {
        {"SELECT 1 FROM DUAL WHERE COUNT(*) = '%1'", 934,
         "ORA-00934: função de grupo não é permitida aqui (uso indevido da função de agregação COUNT() em: "},
        {"SELECT COUNT(DISTINCT SALDO) OVER () FROM ZELDU.PESSOA WHERE NOME = '%1'", 3001,
         "ORA-03001: construção não suportada pelo banco substituto (erro no SQL: DISTINCT is not supported "
         "for window functions, código 1 do SQLite em: "},
    };
    for (const auto& caso : casos) {
        for (const char* literal : {"%1", "%2", "100%"}) {
            const QString sql =
                QString::fromUtf8(caso.sql).replace(QLatin1String("%1"), QLatin1String(literal));
            try {
                db->prepare(sql);
                ADD_FAILURE() << sql.toStdString();
            } catch (const OracleError& e) {
                EXPECT_EQ(e.code(), caso.codigo);
                EXPECT_EQ(e.text(), QString::fromUtf8(caso.mensagem) + sql + ")");
            }
        }
    }
}

// A control character of the statement reaches the message as an escape: a NUL does not cut it
// short and an escape sequence does not drive the terminal that shows it.
TEST_F(ConnectionTest, ControlCharactersOfTheStatementAreShownAsEscapes) {
    const QString nul(QChar(u'\0'));
    const struct {
        QString sql;
        QString mensagem;
    } casos[] = {
        {"SELECT \x01 FROM DUAL",
         "ORA-00911: caractere inválido (símbolo não reconhecido: \"\\x01\" em: SELECT \\x01 FROM DUAL)"},
        {"SELECT NOME FROM DUAL\r\n" + nul,
         "ORA-00911: caractere inválido (NUL na posição 24 do comando: SELECT NOME FROM DUAL\\r\\n\\x00)"},
        {"SELECT 'a\x1b[2Jb' FROM NADA",
         "ORA-00942: a tabela ou view não existe (tabela inexistente: NADA em: SELECT 'a\\x1b[2Jb' FROM "
         "NADA)"},
        {QString("SELECT \"a") + QChar(0x202E) + "b\" FROM DUAL",
         "ORA-00904: identificador inválido (coluna inexistente: a\\u202eb em: SELECT \"a\\u202eb\" FROM "
         "DUAL)"},
    };
    for (const auto& caso : casos) {
        try {
            db->prepare(caso.sql)->execute();
            ADD_FAILURE() << caso.mensagem.toStdString();
        } catch (const OracleError& e) {
            EXPECT_EQ(e.text(), caso.mensagem);
        }
    }
}

// SQLite's own words are told in Portuguese after the Oracle error, keeping the names and tokens they
// quote; the statement follows, as written.
TEST_F(ConnectionTest, TheEnginesTextsAreToldInPortuguese) {
    run("INSERT INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (1, 'Ana')");
    run("CREATE TABLE ZELDU.CONTA (NUMERO NUMBER(5) NOT NULL, SALDO NUMBER(9) CHECK (SALDO >= 0))");
    const struct {
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"SELECT NADA FROM DUAL",
         "ORA-00904: identificador inválido (coluna inexistente: NADA em: SELECT NADA FROM DUAL)"},
        {"SELECT 1 FROM NADA",
         "ORA-00942: a tabela ou view não existe (tabela inexistente: NADA em: SELECT 1 FROM NADA)"},
        {"SELECT NADAFUNC(1) FROM DUAL", "ORA-00904: \"NADAFUNC\": identificador inválido"},
        {"SELECT 1 FROM DUAL WHERE 1 = 1 1",
         "ORA-00900: instrução SQL inválida (erro de sintaxe perto de \"1\" em: SELECT 1 FROM DUAL WHERE 1 = "
         "1 1)"},
        {"SELECT 1 FROM DUAL WHERE",
         "ORA-00900: instrução SQL inválida (comando incompleto em: SELECT 1 FROM DUAL WHERE)"},
        {"SELECT UPPER() FROM DUAL",
         "ORA-00909: número inválido de argumentos (número errado de argumentos para a função UPPER() em: "
         "SELECT UPPER() FROM DUAL)"},
        {"SELECT 1 FROM DUAL UNION SELECT 1, 2 FROM DUAL",
         "ORA-01789: o bloco de consulta tem um número incorreto de colunas de resultado (os SELECTs dos "
         "dois lados "
         "de UNION não têm o mesmo número de colunas em: SELECT 1 FROM DUAL UNION SELECT 1, 2 FROM DUAL)"},
        {"SELECT (SELECT 1, 2 FROM DUAL) FROM DUAL",
         "ORA-00913: valores demais (a subconsulta devolve 2 colunas, e eram esperadas 1 em: SELECT (SELECT "
         "1, "
         "2 FROM DUAL) FROM DUAL)"},
        {"INSERT INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (2, 'a', 3)",
         "ORA-00913: valores demais (3 valores para 2 colunas em: INSERT INTO ZELDU.PESSOA (CODIGO, NOME) "
         "VALUES (2, 'a', 3))"},
        {"INSERT INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (1, 'Bia')",
         "ORA-00001: restrição exclusiva violada (valor repetido em ZELDU.PESSOA.CODIGO)"},
        {"INSERT INTO ZELDU.CONTA (SALDO) VALUES (1)",
         "ORA-01400: não é possível inserir NULL (valor nulo em ZELDU.CONTA.NUMERO)"},
        {"INSERT INTO ZELDU.PESSOA (IDADE) VALUES (1)",
         "ORA-00904: identificador inválido (a tabela ZELDU.PESSOA não tem a coluna IDADE em: INSERT INTO "
         "ZELDU.PESSOA (IDADE) VALUES (1))"},
        {"INSERT INTO ZELDU.CONTA (NUMERO, SALDO) VALUES (1, -1)",
         "ORA-02290: restrição de verificação violada (a verificação SALDO >= 0 não foi satisfeita)"},
        {"SELECT CODIGO FROM ZELDU.PESSOA A, ZELDU.PESSOA B",
         "ORA-00918: coluna definida de maneira ambígua (nome de coluna ambíguo: CODIGO em: SELECT CODIGO "
         "FROM ZELDU.PESSOA A, ZELDU.PESSOA B)"},
        {"CREATE TABLE ZELDU.PESSOA (X NUMBER)",
         "ORA-00955: o nome já está sendo usado por um objeto existente (a tabela \"ZELDU.PESSOA\" já existe "
         "em: CREATE TABLE ZELDU.PESSOA (X NUMBER))"},
        // The statement is quoted as written, not as the adapter translated it.
        {"SELECT NVL2(SYSDATE, 'x') FROM DUAL",
         "ORA-00909: número inválido de argumentos (número errado de argumentos para a função NVL2() em: "
         "SELECT NVL2(SYSDATE, 'x') FROM DUAL)"},
        {"SELECT TRUE FROM DUAL",
         "ORA-00904: identificador inválido (coluna inexistente: TRUE em: SELECT TRUE FROM DUAL)"},
        // TRUNC and ROUND keep their names whatever form the adapter would have called.
        {"SELECT TRUNC(SYSDATE, 'MM', 'X') FROM DUAL",
         "ORA-00909: número inválido de argumentos (número errado de argumentos para a função TRUNC() em: "
         "SELECT TRUNC(SYSDATE, 'MM', 'X') FROM DUAL)"},
        {"SELECT ROUND(SYSDATE, 'MM', 1) FROM DUAL",
         "ORA-00909: número inválido de argumentos (número errado de argumentos para a função ROUND() em: "
         "SELECT ROUND(SYSDATE, 'MM', 1) FROM DUAL)"},
        {"SELECT TRUNC(1.5, 1, 1) FROM DUAL",
         "ORA-00909: número inválido de argumentos (número errado de argumentos para a função TRUNC() em: "
         "SELECT TRUNC(1.5, 1, 1) FROM DUAL)"},
        // nor what the adapter adds to check a date or a DATE column
        {"SELECT NASCIMENTO - 1 FROM ZELDU.PESSOA A, ZELDU.PESSOA B",
         "ORA-00918: coluna definida de maneira ambígua (nome de coluna ambíguo: NASCIMENTO em: SELECT "
         "NASCIMENTO - 1 FROM ZELDU.PESSOA A, ZELDU.PESSOA B)"},
        {"CREATE GLOBAL TEMPORARY TABLE ZELDU.G (D DATE)",
         "ORA-00900: instrução SQL inválida (erro de sintaxe perto de \"GLOBAL\" em: CREATE GLOBAL TEMPORARY "
         "TABLE ZELDU.G (D DATE))"},
    };
    for (const auto& caso : casos) {
        try {
            run(caso.sql);
            ADD_FAILURE() << caso.sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(caso.mensagem));
        }
    }
}

// SQLite's texts of a statement Oracle refuses too, with the error Oracle gives there.
TEST(SqliteTexts, EachKnownTextGetsOraclesError) {
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"table ZELDU.PESSOA has no column named IDADE",
         "ORA-00904: identificador inválido (a tabela ZELDU.PESSOA não tem a coluna IDADE)"},
        {"too many arguments on function lpad",
         "ORA-00939: argumentos demais para a função (argumentos demais para a função lpad)"},
        {"at most 64 tables in a join",
         "ORA-03001: junção de tabelas demais para o banco substituto (no máximo 64 tabelas numa junção)"},
        {"PRIMARY KEY missing on table T",
         "ORA-25175: nenhuma restrição PRIMARY KEY encontrada (a tabela T não tem chave primária)"},
        {"HAVING clause on a non-aggregate query",
         "ORA-00979: não é uma expressão GROUP BY (HAVING numa consulta sem agregação)"},
        // A new column's CHECK that a row already there fails: SQLite's text names no CHECK.
        {"CHECK constraint failed",
         "ORA-02293: não é possível validar - restrição de verificação violada (uma linha da tabela não "
         "satisfaz a verificação)"},
        {"Cannot add a NOT NULL column with default value NULL",
         "ORA-01758: a tabela deve estar vazia para adicionar uma coluna obrigatória (NOT NULL) (não é "
         "possível "
         "acrescentar uma coluna NOT NULL sem valor padrão a uma tabela com linhas)"},
        {"a JOIN clause is required before ON",
         "ORA-00933: comando SQL não finalizado corretamente (ON sem JOIN antes)"},
        {"wrong number of arguments to function nvl()",
         "ORA-00909: número inválido de argumentos (número errado de argumentos para a função nvl())"},
        {"unrecognized token: \"!\"", "ORA-00911: caractere inválido (símbolo não reconhecido: \"!\")"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(translateSqliteError(QString::fromUtf8(caso.texto), SQLITE_ERROR).text(),
                  QString::fromUtf8(caso.mensagem));
}

// A text the engine words in a way the adapter does not know is told by what its code means, with the
// code; a failed constraint in none of the engine's forms is a trigger's RAISE(), whose words are the
// schema's and stay as they are.
TEST(SqliteTexts, AnUnknownTextIsToldByItsCodeAndATriggersWordsStay) {
    const struct {
        QString texto;
        int codigo;
        QString mensagem;
    } casos[] = {
        // A code that blames the statement or its data: the stand-in's limit, SQLite's words quoted.
        {"some wording of a later engine", SQLITE_ERROR,
         "ORA-03001: construção não suportada pelo banco substituto (erro no SQL: some wording of a later "
         "engine, código 1 do SQLite)"},
        {"some wording of a later engine", SQLITE_IOERR_WRITE,
         "ORA-01115: erro de E/S no arquivo do banco de dados (erro de entrada e saída no disco: some "
         "wording "
         "of a later engine, código 778 do SQLite)"},
        {"SQL logic error", SQLITE_ERROR,
         "ORA-03001: construção não suportada pelo banco substituto (erro de lógica no SQL)"},
        {QString("later\x1b[2J ") + QString(300, u'x'), SQLITE_ERROR,
         "ORA-03001: construção não suportada pelo banco substituto (erro no SQL: later\\x1b[2J " +
             QString(187, u'x') + "... (313 caracteres), código 1 do SQLite)"},
        {"disk I/O error", SQLITE_IOERR_WRITE, "ORA-01115: erro de E/S no arquivo do banco de dados"},
        {"sequência travada", SQLITE_CONSTRAINT,
         "ORA-03001: construção não suportada pelo banco substituto (sequência travada)"},
        {QString("travada\x1b[2J") + QChar(u'\0'), SQLITE_CONSTRAINT,
         "ORA-03001: construção não suportada pelo banco substituto (travada\\x1b[2J\\x00)"},
        // A code of a fault of the stand-in itself.
        {"some wording of a later engine", SQLITE_MISUSE,
         "ORA-00600: erro interno (uso indevido da interface do SQLite: some wording of a later engine, "
         "código 21)"},
        {"some wording of a later engine", SQLITE_INTERNAL,
         "ORA-00600: erro interno (erro interno do SQLite: some wording of a later engine, código 2)"},
    };
    for (const auto& caso : casos) {
        const OracleError erro = translateSqliteError(caso.texto, caso.codigo);
        EXPECT_EQ(erro.text(), caso.mensagem);
    }
}

TEST_F(ConnectionTest, ColumnsAreUpperCaseWithKindsFromDeclaredTypes) {
    const QDate birth(1980, 5, 17);
    run("INSERT INTO ZELDU.PESSOA (CODIGO, NOME, SALDO, NASCIMENTO) VALUES (:c, :n, :s, :d)",
        {{"c", 1}, {"n", "Ana"}, {"s", 12.5}, {"d", Variant::fromDate(birth)}});
    run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (2)");
    auto st = db->prepare(
        "select codigo, nome, saldo, nascimento, foto, \"Nome Livre\" from zeldu.pessoa, "
        "(select 1 \"Nome Livre\" from dual) order by codigo");
    st->execute();
    const std::vector<std::pair<QString, ColumnKind>> expected = {
        {"CODIGO", ColumnKind::Integer},  {"NOME", ColumnKind::Text}, {"SALDO", ColumnKind::Float},
        {"NASCIMENTO", ColumnKind::Date}, {"FOTO", ColumnKind::Blob}, {"Nome Livre", ColumnKind::Unknown}};
    ASSERT_EQ(st->columnCount(), int(expected.size()));
    for (int c = 0; c < st->columnCount(); ++c) {
        EXPECT_EQ(st->columnName(c), expected[c].first);
        EXPECT_EQ(st->columnKind(c), expected[c].second) << c;
    }
    ASSERT_TRUE(st->next());
    EXPECT_EQ(st->value(3).type(), VarType::Date);
    EXPECT_EQ(st->value(3).toDateTime().date(), birth);
    EXPECT_DOUBLE_EQ(st->value(2).toDouble(), 12.5);
    ASSERT_TRUE(st->next());
    EXPECT_TRUE(st->value(1).isNull());
    EXPECT_TRUE(st->value(3).isNull());
}

// A column without an alias is named by the statement as written, as Oracle names it (its text
// without blanks, upper-case), never by the text the adapter made of it.
TEST_F(ConnectionTest, UnaliasedColumnsAreNamedByTheStatementsOwnText) {
    run("INSERT INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (1, 'Ana')");
    auto st = db->prepare(
        "select codigo, p.nome, codigo  +  1, nome || 'x', sysdate, user, upper('a') , nvl(saldo, 0) s, "
        "count(*) as total, decode(codigo, 1, 'um'), zeldu.pkg_zeldu.get_empresa, \"Nome Livre\" "
        "from zeldu.pessoa p, (select 1 \"Nome Livre\" from dual) group by codigo, p.nome "
        "union all select 1, null, 2, null, sysdate, null, null, 0, 1, null, 1, 1 from dual");
    st->execute();
    const QStringList expected = {"CODIGO",
                                  "NOME",
                                  "CODIGO+1",
                                  "NOME||'X'",
                                  "SYSDATE",
                                  "USER",
                                  "UPPER('A')",
                                  "S",
                                  "TOTAL",
                                  "DECODE(CODIGO,1,'UM')",
                                  "ZELDU.PKG_ZELDU.GET_EMPRESA",
                                  "Nome Livre"};
    ASSERT_EQ(st->columnCount(), int(expected.size()));
    for (int c = 0; c < st->columnCount(); ++c) EXPECT_EQ(st->columnName(c), expected[c]) << c;
    // A column named through its schema and table is the column's name.
    auto qualified = db->prepare("select zeldu.pessoa.codigo, zeldu.pessoa.codigo + 1 from zeldu.pessoa");
    qualified->execute();
    EXPECT_EQ(qualified->columnName(0), "CODIGO");
    EXPECT_EQ(qualified->columnName(1), "ZELDU.PESSOA.CODIGO+1");
}

TEST_F(ConnectionTest, BlobsRoundTrip) {
    const QByteArray bytes("\x00\x01PDF\xff", 6);
    run("INSERT INTO ZELDU.PESSOA (CODIGO, FOTO) VALUES (1, :F)", {{"F", Variant::fromBytes(bytes)}});
    const auto read = rows("SELECT FOTO FROM ZELDU.PESSOA");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0][0].type(), VarType::Bytes);
    EXPECT_EQ(read[0][0].toBytes(), bytes);
}

TEST_F(ConnectionTest, EmptyTextBindsAsNull) {
    run("INSERT INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (1, :n)", {{"n", ""}});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ZELDU.PESSOA WHERE NOME IS NULL")[0][0].toInt(), 1);
}

TEST_F(ConnectionTest, RowsAffectedCountsChangedRows) {
    for (int i = 1; i <= 3; ++i) run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (:c)", {{"c", i}});
    EXPECT_EQ(run("UPDATE ZELDU.PESSOA SET NOME = 'x' WHERE CODIGO >= 2"), 2);
    EXPECT_EQ(run("UPDATE ZELDU.PESSOA SET NOME = 'x' WHERE CODIGO > 9"), 0);
    EXPECT_EQ(run("UPDATE ZELDU.PESSOA SET NOME = 'y'"), 3);
    EXPECT_EQ(run("CREATE TABLE ZELDU.OUTRA (X NUMBER)"), 0);
    // The verb is found past comments and whatever blanks follow it.
    const std::vector<std::pair<QString, int>> cases = {
        {"/* tag */ UPDATE ZELDU.PESSOA SET NOME = 'z' WHERE CODIGO >= 2", 2},
        {"-- linha\nupdate\tZELDU.PESSOA SET NOME = 'w'", 3},
        {"DELETE\nFROM ZELDU.PESSOA WHERE CODIGO = 3", 1},
        {"  INSERT\r\nINTO ZELDU.PESSOA (CODIGO) VALUES (3)", 1},
        {"/* tag */ SELECT COUNT(*) FROM ZELDU.PESSOA", 0},
    };
    for (const auto& [sql, count] : cases) EXPECT_EQ(run(sql), count) << sql.toStdString();
}

TEST_F(ConnectionTest, RollbackRestoresAndCommitKeeps) {
    db->startTransaction();
    EXPECT_TRUE(db->inTransaction());
    run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (1)");
    db->rollback();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(), 0);
    db->startTransaction();
    run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (1)");
    db->commit();
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectionTest, WithoutAutoCommitWritesWaitForCommit) {
    db->setAutoCommit(false);
    run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (1)");
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(count(), 0);
}

// DDL commits what the implicit transaction holds, before and after it, as in Oracle: a rollback
// after it undoes neither the new object nor the writes made before it.
TEST_F(ConnectionTest, DdlCommitsTheImplicitTransaction) {
    db->setAutoCommit(false);
    run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (1)");
    run("CREATE TABLE ZELDU.NOVA (ID NUMBER(10))");
    EXPECT_FALSE(db->inTransaction());
    run("CREATE SEQUENCE ZELDU.SQ_NOVA");
    run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (2)");
    db->rollback();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ZELDU.NOVA")[0][0].toInt(), 0);
    EXPECT_EQ(rows("SELECT ZELDU.SQ_NOVA.NEXTVAL FROM DUAL")[0][0].toInt(), 1);
}

// Inside a transaction the caller started, DDL stays part of it, so a script of DDL installs
// whole or not at all.
TEST_F(ConnectionTest, DdlInsideAStartedTransactionRollsBackWithIt) {
    db->startTransaction();
    run("CREATE TABLE ZELDU.NOVA (ID NUMBER(10))");
    db->rollback();
    EXPECT_THROW(rows("SELECT COUNT(*) FROM ZELDU.NOVA"), OracleError);
}

TEST_F(ConnectionTest, FailedStatementChangesNothing) {
    run("INSERT INTO ZELDU.PESSOA (CODIGO) VALUES (1)");
    EXPECT_THROW(run("INSERT INTO ZELDU.PESSOA (CODIGO) SELECT 2 FROM DUAL UNION ALL SELECT 1 FROM DUAL"),
                 OracleError);
    EXPECT_EQ(count(), 1);
    EXPECT_THROW(db->prepare("SELEC * FROM DUAL"), OracleError);
    EXPECT_THROW(db->prepare("SELECT \"texto entre aspas duplas\" FROM DUAL"),
                 OracleError);  // a name, never a text
    EXPECT_THROW(db->prepare("SELECT * FROM ZELDU.NAO_EXISTE"), OracleError);
    EXPECT_THROW(db->prepare("DELETE FROM ZELDU.PESSOA; DELETE FROM DUAL"), OracleError);
    EXPECT_EQ(count(), 1);
}

// A text's prepared statement is kept and reused, but never the one an open cursor still reads,
// and never one prepared against a catalogue that DDL has since changed.
TEST_F(ConnectionTest, PreparedStatementsAreReusedButNeverUnderAnOpenCursor) {
    for (int i = 1; i <= 3; ++i)
        run("INSERT INTO ZELDU.PESSOA (CODIGO, NOME) VALUES (:c, :n)", {{"c", i}, {"n", QString::number(i)}});
    sqlite3* handle = static_cast<SqliteConnection&>(*db).handle();
    auto prepared = [handle] {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s)) ++n;
        return n;
    };
    const QString sql = "SELECT NOME FROM ZELDU.PESSOA WHERE CODIGO >= :C ORDER BY CODIGO";
    EXPECT_EQ(rows(sql, {{"C", 3}}).size(), 1u);
    const int kept = prepared();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows(sql, {{"C", 2}}).size(), 2u);
    EXPECT_EQ(prepared(), kept);

    auto cursor = db->prepare(sql);
    cursor->bind("C", 1);
    cursor->execute();
    QStringList read;
    while (cursor->next()) {
        read << cursor->value(0).toString();
        EXPECT_EQ(rows(sql, {{"C", 3}}).size(), 1u);  // the same text inside the loop
    }
    EXPECT_EQ(read, (QStringList{"1", "2", "3"}));

    const QString all = "SELECT * FROM ZELDU.PESSOA WHERE CODIGO = 1";
    EXPECT_EQ(rows(all)[0].size(), 5u);
    run("ALTER TABLE ZELDU.PESSOA ADD APELIDO VARCHAR2(20)");
    auto st = db->prepare(all);
    st->execute();
    EXPECT_EQ(st->columnCount(), 6);
    EXPECT_EQ(st->columnName(5), "APELIDO");
}

// A database file made by a script, closed again.
void fileDatabase(const QString& path, const char* script) {
    auto db = openConnection(path);
    testing::runScript(*db, script);
}

// The file under the session: a read-only file is read without writing, and the failures of the
// file itself each have their own message instead of an internal error.
TEST(ConnectionFile, ReadOnlyFileIsReadAndRefusesWrites) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zeldu.db");
    fileDatabase(path,
                 "CREATE TABLE ZELDU.PESSOA (NOME VARCHAR2(60));\n"
                 "INSERT INTO ZELDU.PESSOA VALUES ('Ana');");
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::unique_ptr<SqliteConnection> db;
    try {
        db = std::make_unique<SqliteConnection>(handle);
    } catch (const OracleError& e) {
        FAIL() << "opening wrote to the file: " << e.text().toStdString();
    }
    EXPECT_EQ(testing::rows(*db, "SELECT NOME FROM ZELDU.PESSOA, DUAL"), QStringList{"Ana"});
    // A query that calls a server routine may write, but here it only reads.
    EXPECT_EQ(testing::rows(*db, "SELECT ZELDU.PKG_ZELDU.GET_EMPRESA E FROM DUAL"), QStringList{"<null>"});
    try {
        testing::execute(*db, "INSERT INTO ZELDU.PESSOA VALUES ('Bia')");
        ADD_FAILURE() << "wrote to a read-only file";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.text(), "ORA-16000: banco de dados aberto somente para leitura");
        EXPECT_EQ(e.code(), 16000) << e.text().toStdString();
    }
}

TEST(ConnectionFile, FileThatIsNotADatabaseIsNamedAsSuch) {
    QTemporaryDir dir;
    const QString path = dir.filePath("notas.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    // A failed open must let go of its handle: SQLite's memory comes back each time.
    EXPECT_THROW(openConnection(path, OpenMode::MustExist), OracleError);
    const sqlite3_int64 before = sqlite3_memory_used();
    for (int i = 0; i < 3; ++i) {
        try {
            openConnection(path, OpenMode::MustExist);
            ADD_FAILURE() << "opened a text file";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 1122) << e.text().toStdString();
            EXPECT_EQ(e.text(), "ORA-01122: o arquivo não é um banco de dados (banco '" + path + "')");
        }
    }
    EXPECT_EQ(sqlite3_memory_used(), before);
}

// A database given as a folder, or a file cut short, is named with the reason in Portuguese.
TEST(ConnectionFile, AFolderOrADamagedFileIsToldInPortuguese) {
    QTemporaryDir dir;
    const QString cortado = dir.filePath("cortado.db");
    fileDatabase(cortado,
                 "CREATE TABLE ZELDU.PESSOA (NOME VARCHAR2(60));\n"
                 "CREATE TABLE ZELDU.OUTRA (NOME VARCHAR2(60));");
    ASSERT_TRUE(QFile::resize(cortado, 4096));
    const struct {
        QString caminho;
        QString mensagem;
    } casos[] = {
        {dir.path(), "ORA-12154: não foi possível abrir o banco '" + dir.path() +
                         "' (não foi possível abrir o arquivo do banco: é uma pasta)"},
        {cortado,
         "ORA-01578: bloco de dados corrompido no arquivo do banco de dados (banco '" + cortado + "')"},
    };
    for (const auto& caso : casos) {
        try {
            openConnection(caso.caminho, OpenMode::MustExist);
            ADD_FAILURE() << caso.caminho.toStdString();
        } catch (const OracleError& e) {
            EXPECT_EQ(e.text(), caso.mensagem);
        }
    }
}

TEST(ConnectionFile, FullDiskIsAClearErrorThatChangesNothing) {
    auto db = openConnection(QStringLiteral(":memory:"));
    testing::runScript(*db, "CREATE TABLE ZELDU.DOC (TEXTO CLOB);");
    static_cast<SqliteConnection&>(*db).execRaw(QStringLiteral("PRAGMA max_page_count = 8"));
    try {
        testing::execute(*db, "INSERT INTO ZELDU.DOC VALUES (:T)", {{"T", QString(200000, u'x')}});
        ADD_FAILURE() << "the database did not fill up";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 1653) << e.text().toStdString();
        EXPECT_EQ(e.text(), "ORA-01653: não há espaço para gravar no banco de dados (disco cheio)");
    }
    EXPECT_EQ(testing::rows(*db, "SELECT COUNT(*) FROM ZELDU.DOC"), QStringList{"0"});
}

}  // namespace
}  // namespace zeldu::oracle
