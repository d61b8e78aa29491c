// Anonymous blocks: the shapes the application sends, the transaction rules of a block (a COMMIT
// inside commits the session's pending work; a failing block undoes only its own writes) and the
// constructs it refuses.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/ServerPackages.h"

namespace zeldu::oracle {
namespace {

// Runs anonymous blocks against an in-memory database and judges them by three traces: the routine
// calls noted in a list, the rows left in the tables, and the code and text of the error raised.
// Each test starts with new tables and with routines registered on the shared ServerPackages
// instance. Some of those routines capture the fixture, so they are registered again for every
// test. A routine writes through the session it is handed, which puts its rows under the same
// transaction rules as the block's own DML.
class BlockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(QStringLiteral(":memory:"));
        // Two lots belong to order 100 and one to order 200, so a filtered update can be told from
        // one that touches every row. TIPO and NUMERO start null for the same reason.
        testing::runScript(*db, R"(
CREATE TABLE ZELDU.LOG (ID NUMBER(10), TEXTO VARCHAR2(60));
CREATE TABLE ZELDU.LOTE (ID_LOTE NUMBER(10), PEDIDO NUMBER(10), TIPO VARCHAR2(2), NUMERO NUMBER(10));
INSERT INTO ZELDU.LOTE VALUES (1, 100, NULL, NULL);
INSERT INTO ZELDU.LOTE VALUES (2, 100, NULL, NULL);
INSERT INTO ZELDU.LOTE VALUES (3, 200, NULL, NULL);
CREATE TABLE ZELDU.EMAIL (ID NUMBER(10), ENTIDADE NUMBER(10), TIPO VARCHAR2(2), EMAIL VARCHAR2(60));
CREATE SEQUENCE ZELDU.SQ_EMAIL;
)");
        auto& packages = ServerPackages::instance();
        // The call is noted before the insert runs, so the list shows the arguments as they
        // arrived, with NULL rendered as "<null>". The insert goes through call.session, not a
        // connection of its own, and so shares the caller's pending work.
        packages.registerProcedure("ZELDU_TESTE.PKG.REGISTRA", [this](ServerCall& call) {
            calls << QStringLiteral("REGISTRA(%1)")
                         .arg(testing::render(call.arg(0)) + u',' + testing::render(call.arg(1)));
            auto st = call.session.prepare("INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (:I, 'proc')");
            // A null first argument is logged as ID 0.
            st->bind("I", call.arg(0).isClear() ? Variant(0) : call.arg(0));
            st->execute();
            return Variant();
        });
        packages.registerProcedure("ZELDU_TESTE.SEM_ARGUMENTOS", [this](ServerCall&) {
            calls << "SEM_ARGUMENTOS";
            return Variant();
        });
        // Throws a plain C++ exception, not a database error, to check that it is turned into
        // ORA-00600.
        packages.registerProcedure("ZELDU_TESTE.FALHA_CPP", [](ServerCall&) -> Variant {
            throw std::logic_error("estado inesperado");
        });
        packages.registerFunction("ZELDU.PKG_TESTE_BLOCO.NUMERO",
                                  [](ServerCall& call) { return Variant(call.arg(0).toDouble()); });
        packages.registerFunction("ZELDU.PKG_TESTE_BLOCO.FALHA_COM_CONTROLES", [](ServerCall&) -> Variant {
            // The NUL is appended as a QChar because inside the literal it would end the text
            // there and "fim" would be lost.
            throw Exception(QString("falha\x1b[2J") + QChar(u'\0') + "fim");
        });
    }
    // Failures set with setFailure live in the shared instance, so one left behind would make the
    // same routine fail in a later test.
    void TearDown() override { ServerPackages::instance().clearFailures(); }
    int logCount() { return testing::rows(*db, "SELECT COUNT(*) FROM ZELDU.LOG")[0].toInt(); }

    std::unique_ptr<Connection> db;
    QStringList calls;
};

TEST_F(BlockTest, CallsWithAndWithoutParentheses) {
    // A is bound to 7 throughout, so 'x' || :A must reach the routine as x7. The last entry
    // expects both joined blocks to run, in order, from one prepared statement.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"BEGIN ZELDU_TESTE.SEM_ARGUMENTOS; END;", {"SEM_ARGUMENTOS"}},
        {"begin zeldu_teste.sem_argumentos(); end;", {"SEM_ARGUMENTOS"}},
        {"BEGIN ZELDU_TESTE.PKG.REGISTRA(:A, NULL); END;", {"REGISTRA(7,<null>)"}},
        {"BEGIN  ZELDU_TESTE.PKG.REGISTRA(:A, 'x' || :A);END;", {"REGISTRA(7,x7)"}},
        // several blocks joined without separators
        {"BEGIN  ZELDU_TESTE.SEM_ARGUMENTOS;END;BEGIN ZELDU_TESTE.PKG.REGISTRA(:a, 1); END;",
         {"SEM_ARGUMENTOS", "REGISTRA(7,1)"}},
    };
    for (const auto& [sql, expected] : cases) {
        calls.clear();
        auto st = db->prepare(sql);
        // The blocks without binds are skipped because binding a name the statement does not have
        // raises an error. The one name "A" serves both :A and :a.
        if (st->parameterNames().size()) st->bind("A", 7);
        st->execute();
        EXPECT_EQ(calls, expected) << sql.toStdString();
    }
}

TEST_F(BlockTest, DmlInsideBlocks) {
    testing::execute(*db, "BEGIN INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (:ID, 'a'); END;", {{"ID", 1}});
    testing::execute(*db, "BEGIN  ZELDU_TESTE.SEM_ARGUMENTOS;  DELETE ZELDU.LOG;END;");
    EXPECT_EQ(logCount(), 0);
    EXPECT_EQ(calls, QStringList{"SEM_ARGUMENTOS"});
}

TEST_F(BlockTest, UpdateThenInsertWhenNotFound) {
    // The insert depends on the update just before it. The first run changes no row and inserts ID
    // 1; the second finds FI and only changes its address; the third finds no PE and inserts. That
    // last row getting ID 2 shows the second run drew no number from the sequence.
    const QString upsert = R"(begin
  update zeldu.email set email = :email where tipo = :tipo and entidade = :entidade;
  if sql%notfound then
    insert into zeldu.email (id, entidade, tipo, email)
    values (zeldu.sq_email.nextval, :entidade, :tipo, :email);
  end if;
end;)";
    testing::execute(*db, upsert, {{"EMAIL", "a@x"}, {"TIPO", "FI"}, {"ENTIDADE", 5}});
    testing::execute(*db, upsert, {{"EMAIL", "b@x"}, {"TIPO", "FI"}, {"ENTIDADE", 5}});
    testing::execute(*db, upsert, {{"EMAIL", "c@x"}, {"TIPO", "PE"}, {"ENTIDADE", 5}});
    EXPECT_EQ(testing::rows(*db, "SELECT ID, TIPO, EMAIL FROM ZELDU.EMAIL ORDER BY ID"),
              (QStringList{"1|FI|b@x", "2|PE|c@x"}));
}

TEST_F(BlockTest, CursorLoopUpdatesEachRow) {
    // The loop reads LOTE while its body updates the same table. For order 100 the cursor gives
    // lots 1 and 2, and REG.ID_LOTE limits each update to its own row, so lot 3 keeps its nulls.
    const QString stamp = R"(BEGIN
FOR REG IN (SELECT /*PRG# 6111*/ L.ID_LOTE FROM ZELDU.LOTE L WHERE L.PEDIDO = :PEDIDO) LOOP
  UPDATE ZELDU.LOTE SET TIPO = :TIPO, NUMERO = :NUMERO WHERE ID_LOTE = REG.ID_LOTE;
END LOOP;
END;)";
    testing::execute(*db, stamp, {{"PEDIDO", 100}, {"TIPO", "NF"}, {"NUMERO", 55}});
    EXPECT_EQ(testing::rows(*db, "SELECT ID_LOTE, TIPO, NUMERO FROM ZELDU.LOTE ORDER BY 1"),
              (QStringList{"1|NF|55", "2|NF|55", "3|<null>|<null>"}));
}

TEST_F(BlockTest, CommitInsideBlockCommitsEarlierPendingWork) {
    db->startTransaction();
    testing::execute(*db, "INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (1, 'antes')");
    testing::execute(*db, "Begin ZELDU_TESTE.PKG.REGISTRA(2, NULL); Commit; End; ");
    testing::execute(*db, "INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (3, 'depois')");
    // The rollback reaches back only to the block's COMMIT: rows 1 and 2 stay, while row 3,
    // written afterwards, goes. The transaction therefore has to carry on after a COMMIT inside a
    // block.
    db->rollback();
    EXPECT_EQ(testing::rows(*db, "SELECT ID FROM ZELDU.LOG ORDER BY ID"), (QStringList{"1", "2"}));
}

TEST_F(BlockTest, FailingBlockUndoesOnlyItsOwnWrites) {
    db->startTransaction();
    testing::execute(*db, "INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (1, 'antes')");
    // The failure is raised by the block's second statement, so row 2 has already been written and
    // there is something to undo.
    ServerPackages::instance().setFailure("ZELDU_TESTE.SEM_ARGUMENTOS", "ORA-20001: Falha de teste");
    try {
        testing::execute(
            *db,
            "BEGIN INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (2, 'bloco'); ZELDU_TESTE.SEM_ARGUMENTOS; END;");
        FAIL() << "the failure was not raised";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.text(), "ORA-20001: Falha de teste");
    }
    // The caller's transaction must outlive the failed block with row 1 still pending, ready to be
    // committed below.
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(testing::rows(*db, "SELECT ID FROM ZELDU.LOG"), QStringList{"1"});
    db->commit();
    EXPECT_EQ(logCount(), 1);
}

// A routine's own failure (a value it cannot convert, any C++ error) reaches the caller as the
// session's error, never as a foreign exception, and the block's writes are undone.
TEST_F(BlockTest, RoutineFailuresReachTheCallerAsOracleErrors) {
    // The texts are Portuguese, and a routine's own text reaches the caller whole, its control characters
    // as escapes.
    const QString conversao = "(não é possível converter um valor UnicodeString em Double)";
    // Two entries insert a row before the routine fails, which gives the count after the loop
    // something to detect. 1E12 is a valid number but exceeds the 2147483647 an Integer holds,
    // hence the overflow code 1426 instead of 1722.
    const struct {
        QString sql;
        int code;
        QString text;
    } cases[] = {
        {"BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA('abc'); END;", 1722,
         "ORA-01722: número inválido em ZELDU.PKG_ZELDU.SET_EMPRESA " + conversao},
        {"BEGIN INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (1, 'a'); ZELDU.PKG_ZELDU.SET_EMPRESA('abc'); END;",
         1722, "ORA-01722: número inválido em ZELDU.PKG_ZELDU.SET_EMPRESA " + conversao},
        {"BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(1E12); END;", 1426,
         "ORA-01426: estouro numérico em ZELDU.PKG_ZELDU.SET_EMPRESA (não é possível converter um valor "
         "Double "
         "em Integer)"},
        {"BEGIN INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (1, 'a'); ZELDU_TESTE.FALHA_CPP; END;", 600,
         "ORA-00600: erro interno em ZELDU_TESTE.FALHA_CPP (estado inesperado)"},
        {"SELECT ZELDU.PKG_TESTE_BLOCO.NUMERO('abc') FROM DUAL", 1722,
         "ORA-01722: número inválido em ZELDU.PKG_TESTE_BLOCO.NUMERO " + conversao},
        {"SELECT ZELDU.PKG_TESTE_BLOCO.FALHA_COM_CONTROLES FROM DUAL", 600,
         "ORA-00600: erro interno em ZELDU.PKG_TESTE_BLOCO.FALHA_COM_CONTROLES (falha\\x1b[2J\\x00fim)"},
    };
    for (const auto& [sql, code, text] : cases) {
        try {
            testing::rows(*db, sql);
            ADD_FAILURE() << "no error: " << sql.toStdString();
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), code) << sql.toStdString() << "\n" << e.text().toStdString();
            EXPECT_EQ(e.text(), text);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "foreign exception: " << e.what() << "\n" << sql.toStdString();
        }
    }
    // No transaction was started here, so the inserts must be undone even when the block runs on
    // its own.
    EXPECT_EQ(logCount(), 0);
    // The decimal comma is accepted: '2,5' is read as two and a half and shown as 2.5.
    EXPECT_EQ(testing::rows(*db, "SELECT ZELDU.PKG_TESTE_BLOCO.NUMERO('2,5') FROM DUAL"), QStringList{"2.5"});
    // A function of the engine quotes the value it refuses with its controls shown: a NUL in it does
    // not end the message, and a long one is cut where the message says so.
    const struct {
        QString valor;
        // Length is counted in characters before escaping. The second value has 39 nines, an
        // escape and two letters, 42 in all; the message keeps the first 40, so the escape is the
        // last one shown before the dots.
        QString mensagem;
    } valores[] = {
        {QString("1\x1b") + QChar(u'\0') + "x", "ORA-01722: número inválido (\"1\\x1b\\x00x\")"},
        {QString(39, u'9') + "\x1bxx", "ORA-01722: número inválido (\"" + QString(39, u'9') +
                                           "\\x1b...\" (42 caracteres))"},
    };
    for (const auto& v : valores) {
        try {
            // The value travels as a bind because a NUL in the statement's own text is refused
            // before any function sees it.
            testing::rows(*db, "SELECT TO_NUMBER(:T) FROM DUAL", {{"T", v.valor}});
            ADD_FAILURE() << "a text with letters read as a number";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.text(), v.mensagem);
        }
    }
}

TEST_F(BlockTest, RefusesWhatItCannotRun) {
    const char* refused[] = {
        "DECLARE X NUMBER; BEGIN NULL; END;",
        "BEGIN X := 1; END;",
        "BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; END;",
        "BEGIN IF 1 = 1 THEN NULL; END IF; END;",
        "BEGIN SELECT 1 INTO X FROM DUAL; END;",
        "BEGIN NULL;",
        "BEGIN INSERT INTO ZELDU.LOG VALUES (1, 'x') END;",
    };
    // Preparing is enough to refuse these, so nothing runs, not even the INSERT in the last one,
    // which lacks its semicolon.
    for (const char* sql : refused) {
        EXPECT_THROW(db->prepare(sql), OracleError) << sql;
    }
    try {
        // This block is executed, not just prepared, since a routine's name may be looked up only
        // when the block runs.
        testing::execute(*db, "BEGIN ZELDU.NAO_EXISTE(1); END;");
        FAIL();
    } catch (const OracleError& e) {
        EXPECT_TRUE(e.text().contains("ZELDU.NAO_EXISTE"));
    }
    EXPECT_EQ(logCount(), 0);
}

// Blocks nest BEGIN, IF and FOR up to Oracle's own limit of 255 levels; deeper ones are refused
// before the parser's recursion could run out of stack (20,000 levels used to crash the process).
TEST_F(BlockTest, NestingIsReadUpToOraclesLimit) {
    // The depth counts the levels inside the outer BEGIN, which is not part of the 255.
    auto nested = [](const QString& open, const QString& close, int depth) {
        return "BEGIN " + open.repeated(depth) + "INSERT INTO ZELDU.LOG (ID, TEXTO) VALUES (1, 'fundo'); " +
               close.repeated(depth) + "END;";
    };
    const QString begin = "BEGIN ", end = "END; ";
    // No DML comes before these IFs, yet the innermost insert is expected to run, so SQL%NOTFOUND
    // has to hold at the start of a block.
    const QString ifFound = "IF SQL%NOTFOUND THEN ", endIf = "END IF; ";
    // Each cursor gives exactly one row, so the insert runs once however deep the loops go.
    const QString loop = "FOR R IN (SELECT 1 X FROM DUAL) LOOP ", endLoop = "END LOOP; ";
    for (const auto& [open, close] : {std::pair{begin, end}, {ifFound, endIf}, {loop, endLoop}}) {
        EXPECT_EQ(testing::execute(*db, nested(open, close, 255)), 1) << open.toStdString();
        for (int depth : {256, 20000}) {
            try {
                db->prepare(nested(open, close, depth));
                ADD_FAILURE() << open.toStdString() << depth;
            } catch (const OracleError& e) {
                EXPECT_EQ(e.code(), 3001);
                EXPECT_TRUE(e.text().contains("aninhados em mais de 255 níveis")) << e.text().toStdString();
            }
        }
    }
    // One row for each of the three forms at depth 255; the deeper texts were only prepared.
    EXPECT_EQ(logCount(), 3);
}

}  // namespace
}  // namespace zeldu::oracle
