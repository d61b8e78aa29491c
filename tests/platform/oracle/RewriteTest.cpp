// Each rewrite pass of the dialect adapter: the Oracle text in, the SQLite text out (blanks
// normalised), and the constructs it must refuse rather than alter.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
namespace {

struct Case {
    const char* oracle;
    const char* sqlite;
};

class RewriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(QStringLiteral(":memory:"));
        for (const char* ddl : {
                 "CREATE TABLE ZELDU_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO NUMBER(10), DATA_SAIDA DATE, "
                 "CODIGO_VEICULO NUMBER(10), PESO NUMBER(15,3), PLACA VARCHAR2(8))",
                 "CREATE TABLE ZELDU_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO NUMBER(10), CODIGO_TIPO NUMBER(5))",
                 "CREATE TABLE ZELDU_FRO.TIPO (CODIGO_TIPO NUMBER(5), DESCRICAO VARCHAR2(30))",
                 "CREATE TABLE ZELDU.CLAUSULA_IN (CHAVE NUMBER(10), NUMERO NUMBER, DATA DATE, CARACTER "
                 "VARCHAR2(100))",
             }) {
            auto st = db->prepare(QString::fromUtf8(ddl));
            st->execute();
        }
    }
    QString rewrite(const char* sql) {
        return static_cast<SqliteConnection&>(*db).dialect().rewrite(QString::fromUtf8(sql)).simplified();
    }
    void expectAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) EXPECT_EQ(rewrite(c.oracle), QString::fromUtf8(c.sqlite)) << c.oracle;
    }
    void expectRefused(const char* sql, const char* construct) {
        try {
            rewrite(sql);
            ADD_FAILURE() << "translated: " << sql;
        } catch (const OracleError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(construct))) << e.text().toStdString();
        }
    }
    std::unique_ptr<Connection> db;
};

TEST_F(RewriteTest, DmlTargets) {
    expectAll({
        {"delete zeldu.zeldu_session where name like '*BDE*%'",
         "DELETE FROM \"ZELDU.ZELDU_SESSION\" AS ZELDU_SESSION WHERE NAME LIKE '*BDE*%'"},
        {"DELETE ZELDU.CLAUSULA_IN WHERE CHAVE = :Chave",
         "DELETE FROM \"ZELDU.CLAUSULA_IN\" AS CLAUSULA_IN WHERE CHAVE = ORA_BIND_NUMBER(:CHAVE)"},
        {"DELETE ZELDU_FRO.ITEM I WHERE I.X = 1", "DELETE FROM \"ZELDU_FRO.ITEM\" AS I WHERE I.X = 1"},
        {"UPDATE ZELDU_FRO.TIPO_DESPESA TD SET NECESSITA_APROVACAO = 1 WHERE TD.ID = 2",
         "UPDATE \"ZELDU_FRO.TIPO_DESPESA\" AS TD SET NECESSITA_APROVACAO = 1 WHERE TD.ID = 2"},
        {"delete from zeldu.t", "DELETE FROM \"ZELDU.T\" AS T"},
    });
}

TEST_F(RewriteTest, QualifiedNamesSequencesAndServerRoutines) {
    expectAll({
        {"select e.x from zeldu_fis.empresa e", "SELECT E.X FROM \"ZELDU_FIS.EMPRESA\" E"},
        {"select empresa.x from zeldu_fis.empresa where ZELDU.PERMISSAO_EMPRESA( empresa.codigo_empresa) = 1",
         "SELECT EMPRESA.X FROM \"ZELDU_FIS.EMPRESA\" AS EMPRESA WHERE ORA_CALL('ZELDU.PERMISSAO_EMPRESA', "
         "EMPRESA.CODIGO_EMPRESA) = 1"},
        {"select ZELDU.PKG_ZELDU.Get_Empresa EMPRESA from dual",
         "SELECT ORA_CALL('ZELDU.PKG_ZELDU.GET_EMPRESA') EMPRESA FROM DUAL"},
        {"select zeldu.pkg_erro.mensagem_erro(:1) mensagem from dual",
         "SELECT ORA_CALL('ZELDU.PKG_ERRO.MENSAGEM_ERRO',:1) MENSAGEM FROM DUAL"},
        {"SELECT ZELDU.SQ_NOTIFICACAO.NEXTVAL SEQUENCIAL FROM DUAL",
         "SELECT NEXTVAL('ZELDU.SQ_NOTIFICACAO') SEQUENCIAL FROM DUAL"},
        {"select zeldu_ven.romaneio.placa from zeldu_ven.romaneio",
         "SELECT ROMANEIO.PLACA FROM \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO"},
        {"select sysdate \"Data\", user \"USER\" from dual",
         "SELECT SYSDATE() \"Data\", ORA_USER() \"USER\" FROM DUAL"},
        {"INSERT INTO ZELDU.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( 1 , 2 )",
         "INSERT INTO \"ZELDU.CLAUSULA_IN\" ( CHAVE , NUMERO ) VALUES ( 1 , 2 )"},
        {"select t.a from zeldu.t t where t.b = 'zeldu.x'",
         "SELECT T.A FROM \"ZELDU.T\" T WHERE T.B = 'zeldu.x'"},
    });
}

TEST_F(RewriteTest, LiteralsDivisionAndMinus) {
    expectAll({
        {"select '' categoria from dual", "SELECT NULL CATEGORIA FROM DUAL"},
        {"select (a * b)/100 x from t", "SELECT (A * B)* 1.0 /100 X FROM T"},
        // a divisor that may be zero is checked (ORA-01476); it binds tighter than * and +
        {"select a / b.c * 2 + 1 from t", "SELECT A * 1.0 / ORA_DIVISOR(B.C) * 2 + 1 FROM T"},
        {"select sum(x)/count(*), a/-(b - c), a/:n from t",
         "SELECT SUM(X)* 1.0 /ORA_DIVISOR(COUNT(*)), A* 1.0 /ORA_DIVISOR(-(B - C)), A* 1.0 /ORA_DIVISOR(:N) "
         "FROM T"},
        {"select a / case when b = 0 then 1 else b end, a / 0 from t",
         "SELECT A * 1.0 / ORA_DIVISOR(CASE WHEN B = 0 THEN 1 ELSE B END), A * 1.0 / ORA_DIVISOR(0) FROM T"},
        {"select a / (b / c) from t", "SELECT A * 1.0 / ORA_DIVISOR((B * 1.0 / ORA_DIVISOR(C))) FROM T"},
        {"select a from t minus select a from u", "SELECT A FROM T EXCEPT SELECT A FROM U"},
        {"select a from t where b ^= 1 and c^='x'", "SELECT A FROM T WHERE B <> 1 AND C<>'x'"},
        {"select 'it''s' from t /* a/b */", "SELECT 'it''s' FROM T /* a/b */"},
        // a code pasted between two pieces of text: the number ends at the first letter
        {"select 1 from t where codigo_empresa = 1and id = 2",
         "SELECT 1 FROM T WHERE CODIGO_EMPRESA = 1 AND ID = 2"},
        {"select 1from t where x = 1.5or y = 2e3and z = 0",
         "SELECT 1 FROM T WHERE X = 1.5 OR Y = 2e3 AND Z = 0"},
        {"select a1, x.b2 from t x", "SELECT A1, X.B2 FROM T X"},
    });
}

TEST_F(RewriteTest, Concatenation) {
    expectAll({
        {"select to_char(codigo_empresa,'09')||' - '||razao_social razao_social from t",
         "SELECT ORA_CONCAT(TO_CHAR(CODIGO_EMPRESA,'09'), ' - ', RAZAO_SOCIAL) RAZAO_SOCIAL FROM T"},
        {"select MIN(C.CIDADE||' - '||C.UF) DESTINO from t c",
         "SELECT MIN(ORA_CONCAT(C.CIDADE, ' - ', C.UF)) DESTINO FROM T C"},
        {"select sum(i.v) ||' x '|| sum(i.q) from t i",
         "SELECT ORA_CONCAT(SUM(I.V), ' x ', SUM(I.Q)) FROM T I"},
        {"select a + b || c, case when x = 1 then 'a' else 'b' end || d from t",
         "SELECT ORA_CONCAT(A + B, C), ORA_CONCAT(CASE WHEN X = 1 THEN 'a' ELSE 'b' END, D) FROM T"},
        {"select x from t where a || b = c", "SELECT X FROM T WHERE ORA_CONCAT(A, B) = C"},
        {"select E.ENDERECO||' ' ||E.NUMERO from t e group by E.ENDERECO||' ' ||E.NUMERO",
         "SELECT ORA_CONCAT(E.ENDERECO, ' ', E.NUMERO) FROM T E GROUP BY ORA_CONCAT(E.ENDERECO, ' ', "
         "E.NUMERO)"},
        // chains inside an operand of another, before or after it
        {"select (a || b) || c from t", "SELECT ORA_CONCAT((ORA_CONCAT(A, B)), C) FROM T"},
        {"select a || (b || c) from t", "SELECT ORA_CONCAT(A, (ORA_CONCAT(B, C))) FROM T"},
        {"select case when x = 1 then a || 'a' end || 'b' from t",
         "SELECT ORA_CONCAT(CASE WHEN X = 1 THEN ORA_CONCAT(A, 'a') END, 'b') FROM T"},
        // a date operand whose column comes from an inline view written before the chain
        {"select 1 from (select r.data_saida d from zeldu_ven.romaneio r) v where v.d || 'x' = 'y'",
         "SELECT 1 FROM (SELECT R.DATA_SAIDA D FROM \"ZELDU_VEN.ROMANEIO\" R) V WHERE "
         "ORA_CONCAT(ORA_TO_CHAR_DATE(V.D), 'x') = 'y'"},
    });
}

// A date stays a date through any number of additions, subtractions and parentheses; a long
// generated expression is typed in one pass, not one nested call per operator.
TEST_F(RewriteTest, DateArithmeticIsTypedAtAnyLength) {
    const QString plusOnes = QStringLiteral(" + 1").repeated(20000);
    const QString deep = QString(250, u'(') + QStringLiteral("R.DATA_SAIDA") + QString(250, u')');
    const std::vector<std::pair<QString, bool>> cases = {
        {"R.DATA_SAIDA + 1 - 2", true},         {"(R.DATA_SAIDA + 1) + 1", true},
        {"TRUNC(R.DATA_SAIDA) - 0.5", true},    {"NVL(R.DATA_SAIDA, SYSDATE) + (1 + 2)", true},
        {"R.DATA_SAIDA - R.DATA_SAIDA", false}, {"R.PESO + 1", false},
        {"(R.PESO + 1) + R.DATA_SAIDA", true},  {"R.DATA_SAIDA" + plusOnes, true},
        {"R.PESO" + plusOnes, false},           {deep + " + 1", true},
    };
    auto& dialect = static_cast<SqliteConnection&>(*db).dialect();
    for (const auto& [expression, isDate] : cases) {
        const QString sql = "SELECT TO_CHAR(" + expression + ") FROM ZELDU_VEN.ROMANEIO R";
        EXPECT_EQ(dialect.rewrite(sql).startsWith("SELECT ORA_TO_CHAR_DATE("), isDate)
            << expression.left(60).toStdString();
    }
}

// The adapter reads parentheses up to Oracle's nesting limit for blocks; deeper text is refused
// with a clear error before any pass walks it, and what SQLite itself cannot parse says so too.
TEST_F(RewriteTest, NestingPastTheLimitIsRefusedClearly) {
    auto nested = [](int depth) {
        return "SELECT " + QString(depth, u'(') + "1" + QString(depth, u')') + " X FROM DUAL";
    };
    EXPECT_NO_THROW(static_cast<SqliteConnection&>(*db).dialect().rewrite(nested(255)));
    for (int depth : {256, 100000}) {
        try {
            db->prepare(nested(depth));
            ADD_FAILURE() << depth;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 3001);
            EXPECT_TRUE(e.text().contains("parênteses aninhados em mais de 255 níveis"))
                << e.text().toStdString();
        }
    }
    // Within the adapter's limit but past SQLite's parser, or an expression tree past SQLite's depth:
    // the error names the cause and quotes only the statement's start.
    const std::vector<std::pair<QString, const char*>> tooMuchForSqlite = {
        {nested(200), "comando aninhado demais"},
        {"SELECT 1" + QStringLiteral(" + 1").repeated(2000) + " X FROM DUAL", "expressão extensa demais"},
    };
    for (const auto& [sql, cause] : tooMuchForSqlite) {
        try {
            db->prepare(sql);
            ADD_FAILURE() << cause;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 3001);
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(cause))) << e.text().left(300).toStdString();
            EXPECT_LT(e.text().size(), 1000);
        }
    }
}

TEST_F(RewriteTest, NullOrdering) {
    expectAll({
        {"select a from t order by a", "SELECT A FROM T ORDER BY A NULLS LAST"},
        {"SELECT A FROM T ORDER BY NVL(M,S), M DESC, D",
         "SELECT A FROM T ORDER BY NVL(M,S) NULLS LAST, M DESC NULLS FIRST, D NULLS LAST"},
        {"select a from t order by a asc nulls first", "SELECT A FROM T ORDER BY A ASC NULLS FIRST"},
        {"select * from (select a from t order by a)order by b",
         "SELECT * FROM (SELECT A FROM T ORDER BY A NULLS LAST)ORDER BY B NULLS LAST"},
        {"select a from t /* Clausula ORDER BY */ order by \"A\" /* ORDER DESC */ desc",
         "SELECT A FROM T /* Clausula ORDER BY */ ORDER BY \"A\" /* ORDER DESC */ DESC NULLS FIRST"},
    });
}

// Oracle's ROWID is an opaque text per row; SQLite's rowid, as text, stands in for it where a
// statement selects it.
TEST_F(RewriteTest, RowidInTheSelectList) {
    expectAll({
        {"select rowid, placa from zeldu_ven.romaneio",
         "SELECT CAST(ROWID AS TEXT) AS ROWID, PLACA FROM \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO"},
        {"select r.rowid, r.placa from zeldu_ven.romaneio r",
         "SELECT CAST(R.ROWID AS TEXT) AS ROWID, R.PLACA FROM \"ZELDU_VEN.ROMANEIO\" R"},
        {"select rowid \"Linha\", placa from zeldu_ven.romaneio",
         "SELECT CAST(ROWID AS TEXT) \"Linha\", PLACA FROM \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO"},
        {"select distinct rowid as id from zeldu_ven.romaneio",
         "SELECT DISTINCT CAST(ROWID AS TEXT) AS ID FROM \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO"},
        {"SELECT * FROM (\r\nselect rowid, placa from zeldu_ven.romaneio\r\n)\r\n/* Clausula WHERE */\r\n"
         "/* Clausula ORDER BY */\r\nORDER BY \"ROWID\"",
         "SELECT * FROM ( SELECT CAST(ROWID AS TEXT) AS ROWID, PLACA FROM \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO "
         ") "
         "/* Clausula WHERE */ /* Clausula ORDER BY */ ORDER BY \"ROWID\" NULLS LAST"},
        // Only a select-list item of its own: elsewhere SQLite's rowid already compares as Oracle's would.
        {"select placa from zeldu_ven.romaneio where rowid = 1",
         "SELECT PLACA FROM \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO WHERE ROWID = 1"},
        {"select length(rowid) n from zeldu_ven.romaneio",
         "SELECT LENGTH(ROWID) N FROM \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO"},
    });
}

TEST_F(RewriteTest, Rownum) {
    expectAll({
        {"select (select e.email from t e where e.tipo = 'LO' and rownum = 1 )email from dual",
         "SELECT (SELECT E.EMAIL FROM T E WHERE E.TIPO = 'LO' LIMIT 1 )EMAIL FROM DUAL"},
        {"select a from t where rownum <= 5", "SELECT A FROM T LIMIT 5"},
        {"select a from t where rownum < 3 and a = 1", "SELECT A FROM T WHERE A = 1 LIMIT 2"},
    });
    expectRefused("select a from t where rownum = 1 order by a", "ROWNUM");
    expectRefused("select a from t where rownum = 1 union all select b from u", "ROWNUM");
    expectRefused("select rownum from t", "ROWNUM");
    expectRefused("select a from t where rownum > 1", "ROWNUM");
}

TEST_F(RewriteTest, OuterJoins) {
    expectAll({
        // marker on the right, with a blank before it
        {"SELECT R.A FROM ZELDU_VEN.ROMANEIO R, ZELDU_FRO.TIPO ST WHERE R.CODIGO_VEICULO = ST.CODIGO_TIPO "
         "(+) AND R.PESO > 0",
         "SELECT R.A FROM \"ZELDU_VEN.ROMANEIO\" R LEFT JOIN \"ZELDU_FRO.TIPO\" ST ON R.CODIGO_VEICULO = "
         "ST.CODIGO_TIPO "
         "WHERE R.PESO > 0"},
        // marker on the left
        {"select v.x from a g, b v where g.id(+) = v.id", "SELECT V.X FROM B V LEFT JOIN A G ON G.ID = V.ID"},
        // chain A -> B(+) -> C(+), written with C's condition first
        {"select 1 from c tf, a r, b eq where eq.t = tf.t (+) and r.v = eq.c(+)",
         "SELECT 1 FROM A R LEFT JOIN B EQ ON R.V = EQ.C LEFT JOIN C TF ON EQ.T = TF.T"},
        // filter on the outer table without a marker stays in WHERE (the join becomes inner)
        {"select 1 from em_t em, e_t e where em.tipo = 'LO' and em.id(+) = e.id",
         "SELECT 1 FROM E_T E LEFT JOIN EM_T EM ON EM.ID = E.ID WHERE EM.TIPO = 'LO'"},
        // two tables outer-joined to one driving table; two conditions on one table
        {"select 1 from r, st, f where r.a = st.a(+) and r.b = f.b(+) and r.c = f.c(+)",
         "SELECT 1 FROM R LEFT JOIN ST ON R.A = ST.A LEFT JOIN F ON R.B = F.B AND R.C = F.C"},
        // inline view with a bind
        {"select 1 from ild, (select t.id from t where t.k = :k) v where ild.s = v.id(+)",
         "SELECT 1 FROM ILD LEFT JOIN (SELECT T.ID FROM T WHERE ORA_COMPARE(T.K, :K) = 0) V ON ILD.S = V.ID"},
        // each UNION ALL branch on its own
        {"select a.x from a, b where a.i = b.i(+) union all select c.x from c, d where c.i = d.i(+)",
         "SELECT A.X FROM A LEFT JOIN B ON A.I = B.I UNION ALL SELECT C.X FROM C LEFT JOIN D ON C.I = D.I"},
    });
    expectRefused("select 1 from a, b where a.x = b.x(+) or a.y = 1", "OR");
    expectRefused("select 1 from a, b where a.x(+) = b.x(+)", "dois lados");
    expectRefused("select 1 from a, b where (a.x = b.x(+))", "(+)");
    expectRefused("select 1 from a join c on a.i = c.i, b where a.x = b.x(+)", "JOIN");
    expectRefused("select 1 from a, b where a.x = b.x(+) and b.y = a.y(+)", "opcionais");
    expectRefused("select 1 from r, a, b where r.x = a.x(+) and a.y = b.y(+) and b.z = a.z(+)", "circular");
    expectRefused("select 1 from a where a.x = z.x(+)", "Z");
}

TEST_F(RewriteTest, TypedConversions) {
    expectAll({
        {"SELECT TO_CHAR(R.DATA_SAIDA) D, TO_CHAR(TRUNC(R.DATA_SAIDA)) T, TO_CHAR(R.PESO) P FROM "
         "ZELDU_VEN.ROMANEIO R",
         "SELECT ORA_TO_CHAR_DATE(R.DATA_SAIDA) D, ORA_TO_CHAR_DATE(ORA_TRUNC_DATE(R.DATA_SAIDA)) T, "
         "ORA_TO_CHAR_NUMBER(R.PESO) P FROM \"ZELDU_VEN.ROMANEIO\" R"},
        // a NUMBER's conversions (a product is one), to text and to a date, whatever the model holds;
        // a bind's, by its value when it runs; an expression of unknown type keeps Oracle's own name
        {"SELECT TO_CHAR(255, 'XX'), TO_CHAR(-1.5, 'DD'), TO_DATE(R.PESO, 'YYYYMMDD'), "
         "TO_CHAR(TO_DATE(20250307, 'YYYYMMDD'), 'DD/MM/YYYY'), TO_CHAR(:B, 'DD'), TO_DATE(:B, 'DD'), "
         "TO_CHAR(R.PESO * 2, 'DD'), TO_CHAR(NVL(:B, R.PESO), 'DD') FROM ZELDU_VEN.ROMANEIO R",
         "SELECT ORA_TO_CHAR_NUMBER(255, 'XX'), ORA_TO_CHAR_NUMBER(-1.5, 'DD'), ORA_TO_DATE_NUMBER(R.PESO, "
         "'YYYYMMDD'), ORA_TO_CHAR_DATE(ORA_TO_DATE_NUMBER(20250307, 'YYYYMMDD'), 'DD/MM/YYYY'), "
         "ORA_TO_CHAR_BIND(:B, 'DD'), ORA_TO_DATE_BIND(:B, 'DD'), ORA_TO_CHAR_NUMBER(R.PESO * 2, 'DD'), "
         "TO_CHAR(NVL(:B, R.PESO), 'DD') FROM \"ZELDU_VEN.ROMANEIO\" R"},
        // TRUNC and ROUND: a DATE's for a date, or for what the adapter cannot type with a unit written
        // as text; a NUMBER's, whose places are a number, for a number with places; Oracle's names,
        // which take a date's unit for a date, anywhere else. TO_NUMBER of a date reads its text.
        {"SELECT TRUNC(R.DATA_SAIDA, 'MM'), ROUND(R.DATA_SAIDA), TRUNC(R.PESO, 'MM'), ROUND(R.PESO, 2), "
         "TRUNC(:B, 'MM'), ROUND(:B), TRUNC('05/03/2025', 'MM'), ROUND(1.5, '1'), TO_NUMBER(R.DATA_SAIDA) "
         "FROM ZELDU_VEN.ROMANEIO R",
         "SELECT ORA_TRUNC_DATE(R.DATA_SAIDA, 'MM'), ORA_ROUND_DATE(R.DATA_SAIDA), "
         "ORA_TRUNC_NUMBER(R.PESO, 'MM'), ORA_ROUND_NUMBER(R.PESO, 2), ORA_TRUNC_DATE(:B, 'MM'), ROUND(:B), "
         "ORA_TRUNC_DATE('05/03/2025', 'MM'), ORA_ROUND_NUMBER(1.5, '1'), ORA_TO_NUMBER_DATE(R.DATA_SAIDA) "
         "FROM \"ZELDU_VEN.ROMANEIO\" R"},
        // a sum typed as a date is checked where it is made; one inside another, each on its own
        {"SELECT -1 FROM ZELDU_VEN.ROMANEIO R WHERE 1 + R.DATA_SAIDA > SYSDATE AND R.PESO + 1 > -2 AND "
         "(R.DATA_SAIDA - 1) - R.DATA_SAIDA < 0 AND R.DATA_SAIDA + CASE WHEN 1 = 1 THEN 1 END = SYSDATE",
         "SELECT -1 FROM \"ZELDU_VEN.ROMANEIO\" R WHERE ORA_DATE_IN_RANGE(1 + R.DATA_SAIDA) > SYSDATE() AND "
         "R.PESO + 1 > -2 AND (ORA_DATE_IN_RANGE(R.DATA_SAIDA - 1)) - R.DATA_SAIDA < 0 AND "
         "ORA_DATE_IN_RANGE(R.DATA_SAIDA + CASE WHEN 1 = 1 THEN 1 END) = SYSDATE()"},
        {"SELECT 1 FROM ZELDU_VEN.ROMANEIO R WHERE R.DATA_SAIDA BETWEEN :DI AND :DF + 0.99999 AND R.PESO = "
         ":P "
         "AND :C = R.CODIGO_VEICULO AND R.PLACA = :PL AND R.SEQUENCIAL_ROMANEIO NOT IN (:S)",
         "SELECT 1 FROM \"ZELDU_VEN.ROMANEIO\" R WHERE R.DATA_SAIDA BETWEEN ORA_BIND_DATE(:DI) AND "
         "ORA_DATE_IN_RANGE(ORA_BIND_DATE(:DF) + 0.99999) AND R.PESO = ORA_BIND_NUMBER(:P) AND "
         "ORA_BIND_NUMBER(:C) = R.CODIGO_VEICULO AND R.PLACA = "
         ":PL AND "
         "R.SEQUENCIAL_ROMANEIO NOT IN (ORA_BIND_NUMBER(:S))"},
        {"INSERT INTO ZELDU_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA_SAIDA, PLACA) VALUES (:A, :B, :C)",
         "INSERT INTO \"ZELDU_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, DATA_SAIDA, PLACA) VALUES "
         "(ORA_BIND_NUMBER(:A), "
         "ORA_BIND_DATE(:B), :C)"},
        // every bind of a list takes the column's type, list after list
        {"SELECT 1 FROM ZELDU_VEN.ROMANEIO R WHERE R.PESO IN (:A, 2, :B) AND R.PLACA IN (:C, :D) AND "
         "R.DATA_SAIDA NOT IN (:E, :F) AND R.PESO = :G",
         "SELECT 1 FROM \"ZELDU_VEN.ROMANEIO\" R WHERE R.PESO IN (ORA_BIND_NUMBER(:A), 2, "
         "ORA_BIND_NUMBER(:B)) "
         "AND R.PLACA IN (:C, :D) AND R.DATA_SAIDA NOT IN (ORA_BIND_DATE(:E), ORA_BIND_DATE(:F)) AND R.PESO "
         "= "
         "ORA_BIND_NUMBER(:G)"},
        // a bind of a row value takes the type of the column at its place in the row on the left
        {"SELECT 1 FROM ZELDU_VEN.ROMANEIO R WHERE (R.PESO, R.DATA_SAIDA, R.PLACA) IN ((:A, :B, :C), (2, :D, "
         "'x')) AND (R.DATA_SAIDA, R.PESO) NOT IN ((:E, 1)) AND (R.PESO, R.DATA_SAIDA) = (:F, :G)",
         "SELECT 1 FROM \"ZELDU_VEN.ROMANEIO\" R WHERE (R.PESO, R.DATA_SAIDA, R.PLACA) IN "
         "((ORA_BIND_NUMBER(:A), "
         "ORA_BIND_DATE(:B), :C), (2, ORA_BIND_DATE(:D), 'x')) AND (R.DATA_SAIDA, R.PESO) NOT IN "
         "((ORA_BIND_DATE(:E), 1)) AND (R.PESO, R.DATA_SAIDA) = (ORA_BIND_NUMBER(:F), ORA_BIND_DATE(:G))"},
        // a column whose type is unknown here (a UNION's computed column) compares by value
        {"SELECT * FROM (SELECT NVL(NULL, 0) C FROM DUAL UNION ALL SELECT CODIGO_TIPO FROM ZELDU_FRO.TIPO) "
         "WHERE C = :C",
         "SELECT * FROM (SELECT NVL(NULL, 0) C FROM DUAL UNION ALL SELECT CODIGO_TIPO FROM "
         "\"ZELDU_FRO.TIPO\" "
         "AS TIPO) "
         "WHERE "
         "ORA_COMPARE(C, :C) = 0"},
        {"UPDATE ZELDU_VEN.ROMANEIO SET PESO = :P WHERE SEQUENCIAL_ROMANEIO = :S",
         "UPDATE \"ZELDU_VEN.ROMANEIO\" AS ROMANEIO SET PESO = ORA_BIND_NUMBER(:P) WHERE SEQUENCIAL_ROMANEIO "
         "= "
         "ORA_BIND_NUMBER(:S)"},
    });
}

// Text Oracle's parser refuses before anything else, each with its own code. A "(+)" inside an
// unclosed parenthesis once sent the outer-join pass round in circles.
TEST_F(RewriteTest, MalformedTextGetsOraclesOwnError) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"select 1 from a where (x(+)", 907},  // missing right parenthesis
        {"select 1 from a, b where (a.x = b.x(+)", 907},
        {"select 1 from dual where (1=1", 907},
        {"BEGIN ZELDU_TESTE.PKG.REGISTRA((1); END;", 907},
        {"select 1 from dual where 1=1)", 933},  // not properly ended
        {"select 'abc from dual", 1756},         // quoted string not properly terminated
        {"select 'it''s from dual", 1756},
        {"BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA('1); END;", 1756},
        {"select \"abc from dual", 1740},     // missing double quote in identifier
        {"select 1 from dual /* fim", 1742},  // comment not terminated properly
        {"select 1 from dual /*/", 1742},
        {"select :\"a b from dual", 1740},  // a quoted bind name, too
        {"select :\"\" from dual", 1741},   // zero-length identifier
    };
    for (const auto& [sql, code] : cases) {
        try {
            db->prepare(QString::fromUtf8(sql));
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), code) << sql << "\n" << e.text().toStdString();
        }
    }
    // Well-formed neighbours of the cases above still translate.
    for (const char* sql : {"select 1 from dual where (1=1)", "select 'it''s' from dual /* a */",
                            "select 1 \"a\"\"b\" from dual -- fim sem quebra"})
        EXPECT_NO_THROW(db->prepare(QString::fromUtf8(sql))) << sql;
}

TEST_F(RewriteTest, Triggers) {
    expectAll({
        // the body's :NEW and :OLD are correlation names, not binds; WHEN names them without colon
        {"CREATE TRIGGER ZELDU_VEN.TG AFTER INSERT ON ZELDU_VEN.ROMANEIO FOR EACH ROW WHEN (NEW.PLACA IS "
         "NULL) "
         "BEGIN INSERT INTO ZELDU_FRO.TIPO (CODIGO_TIPO, DESCRICAO) VALUES (:NEW.CODIGO_VEICULO, "
         ":old.placa); END;",
         "CREATE TRIGGER \"ZELDU_VEN.TG\" AFTER INSERT ON \"ZELDU_VEN.ROMANEIO\" FOR EACH ROW WHEN "
         "(NEW.PLACA IS "
         "NULL) BEGIN INSERT INTO \"ZELDU_FRO.TIPO\" (CODIGO_TIPO, DESCRICAO) VALUES (NEW.CODIGO_VEICULO, "
         "OLD.PLACA); END"},
        // SQLite takes no alias on the target of a trigger's UPDATE or DELETE
        {"CREATE TRIGGER ZELDU_VEN.TG AFTER DELETE ON ZELDU_VEN.ROMANEIO FOR EACH ROW BEGIN "
         "UPDATE ZELDU_FRO.EQUIPAMENTO SET CODIGO_TIPO = 0 WHERE CODIGO_EQUIPAMENTO = :OLD.CODIGO_VEICULO; "
         "DELETE FROM ZELDU_FRO.TIPO WHERE CODIGO_TIPO = 9; END;",
         "CREATE TRIGGER \"ZELDU_VEN.TG\" AFTER DELETE ON \"ZELDU_VEN.ROMANEIO\" FOR EACH ROW BEGIN UPDATE "
         "\"ZELDU_FRO.EQUIPAMENTO\" SET CODIGO_TIPO = 0 WHERE CODIGO_EQUIPAMENTO = OLD.CODIGO_VEICULO; "
         "DELETE FROM "
         "\"ZELDU_FRO.TIPO\" WHERE CODIGO_TIPO = 9; END"},
        // outside a trigger the same texts stay binds and aliases
        {"UPDATE ZELDU_FRO.EQUIPAMENTO SET CODIGO_TIPO = :NEW WHERE CODIGO_EQUIPAMENTO = 1",
         "UPDATE \"ZELDU_FRO.EQUIPAMENTO\" AS EQUIPAMENTO SET CODIGO_TIPO = ORA_BIND_NUMBER(:NEW) WHERE "
         "CODIGO_EQUIPAMENTO = 1"},
    });
    auto& dialect = static_cast<SqliteConnection&>(*db).dialect();
    EXPECT_TRUE(
        dialect
            .translate("CREATE TRIGGER ZELDU_VEN.TG AFTER INSERT ON ZELDU_VEN.ROMANEIO FOR EACH ROW "
                       "BEGIN DELETE FROM ZELDU_FRO.TIPO WHERE CODIGO_TIPO = :NEW.CODIGO_VEICULO; END;")
            ->parameterNames.isEmpty());
    expectRefused(
        "CREATE OR REPLACE TRIGGER ZELDU_VEN.TG AFTER INSERT ON ZELDU_VEN.ROMANEIO FOR EACH ROW "
        "BEGIN NULL; END;",
        "CREATE OR REPLACE TRIGGER");
}

TEST_F(RewriteTest, SessionCommandsAreNotRewrittenAsSql) {
    auto& dialect = static_cast<SqliteConnection&>(*db).dialect();
    auto role = dialect.translate("SET ROLE ZELDU_USER IDENTIFIED BY ABC");
    EXPECT_EQ(role->kind, TranslationKind::SetRole);
    EXPECT_EQ(role->role, "ZELDU_USER");
    EXPECT_EQ(dialect.translate("commit")->kind, TranslationKind::Commit);
    EXPECT_EQ(dialect.translate("BEGIN NULL; END;")->kind, TranslationKind::Block);
    EXPECT_THROW(dialect.translate("SET ROLE ZELDU_USER"), OracleError);
    EXPECT_THROW(dialect.translate("   "), OracleError);
}

// The scans of the select list and of the DML target read past the last token when the statement
// ends right after its keyword.
TEST_F(RewriteTest, AStatementEndingAfterItsKeywordIsRefused) {
    for (const char* sql :
         {"select", "select ", "select /* sem lista */", "UPDATE ", "DELETE FROM", "insert into"})
        EXPECT_THROW(db->prepare(QString::fromUtf8(sql)), OracleError) << sql;
}

TEST_F(RewriteTest, RewritesAreCachedByText) {
    auto& dialect = static_cast<SqliteConnection&>(*db).dialect();
    const QString sql = "select placa from zeldu_ven.romaneio";
    EXPECT_EQ(dialect.translate(sql).get(), dialect.translate(sql).get());
    EXPECT_NE(dialect.translate(sql).get(), dialect.translate(sql + " ").get());
}

}  // namespace
}  // namespace zeldu::oracle
