// The rules the freight area's database keeps by itself (a trip's expense-control row, the
// defaults of an item the editors store, the cascades), and what the freight windows rely on in the
// demo rows.
#include "FreightTestSupport.h"

namespace zeldu::oracle {
namespace {

using testing::FreightDatabase;

// GoogleTest builds a new fixture object for each test, and the tests below count on a fresh set
// of demo rows with it. One test deletes trip 201 while another counts that trip's eight items,
// and key 400 is inserted in one test and expected to be absent in another.
class FreightSchema : public FreightDatabase {};

// Only the key, the trip's date, the vehicle and the exit and return dates are bound. The literals
// (driver 4, kilometres 100 to 250, category 3) come back in the control row the first test
// expects, so a change here has to be made there too.
const char* const kInsertTrip =
    "INSERT INTO ZELDU_VEN.VIAGEM_TRANSPORTADORA (ID_VIAGEM_TRANSPORTADORA, CODIGO_EMPRESA, DATA, "
    "SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO, PLACA_VEICULO, CODIGO_MOTORISTA, KM_INICIAL, KM_FINAL, "
    "DATA_SAIDA, "
    "HORA_SAIDA, DATA_RETORNO, HORA_RETORNO, NUMERO_VALE, OBSERVACOES, PESO_ROMANEIO, ID_CATEGORIA_VIAGEM) "
    "VALUES "
    "(:ID, 1, :DATA, 102, :VEICULO, 'DEF4G56', 4, 100, 250, :SAIDA, NULL, :RETORNO, NULL, NULL, NULL, 500, "
    "3)";

// The item insert of both item editors: it names no origin and no approval state.
const char* const kInsertItem =
    "INSERT INTO Zeldu_Fro.Item_Lancamento_Despesa (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE, "
    "SEQUENCIAL_TIPO_DESPESA, CODIGO_FORNECEDOR, DATA_OCORRENCIA, QUANTIDADE, VALOR_DESPESA, "
    "ID_GRUPO_DESPESA, "
    "VALOR_UNITARIO, OBSERVACAO) VALUES (:SEQUENCIAL_ITEM_LANCAMENTO, :SEQUENCIAL_CONTROLE, "
    ":SEQUENCIAL_TIPO_DESPESA, :CODIGO_FORNECEDOR, :DATA_OCORRENCIA, :QUANTIDADE, :VALOR_DESPESA, "
    ":ID_GRUPO_DESPESA, :VALOR_UNITARIO, :OBSERVACAO)";

// The test writes only to the trip table and reads only the control row, so whatever it finds
// there was put there by the database itself, first on the insert and then on the update.
TEST_F(FreightSchema, AStoredTripGetsItsControlRowWhichFollowsItsChanges) {
    // Both the exit and the return are null, so the control row has to fall back on DATA for its
    // trip day and leave its final date null.
    run(kInsertTrip, {{"ID", 206},
                      {"DATA", Variant::fromDate(QDate(2025, 3, 7))},
                      {"VEICULO", 12},
                      {"SAIDA", Variant::null()},
                      {"RETORNO", Variant::null()}});
    // The same text is run before and after the update, so the two expected lines can be compared
    // column by column. A row comes back as its values joined by bars, a null as <null> and a date
    // with its time.
    const QString control =
        "SELECT SEQUENCIAL_ROMANEIO, CODIGO_EQUIPAMENTO, CODIGO_PROPRIETARIO, DATA_VIAGEM, "
        "DATA_FINAL_VIAGEM, CODIGO_FUNCIONARIO, KM_INICIAL, KM_FINAL, ID_CATEGORIA_VIAGEM "
        "FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE ID_VIAGEM_TRANSPORTADORA = 206";
    // Without an exit date the trip's date is the trip day; the owner is the vehicle's.
    EXPECT_EQ(query(control), QStringList{"0|12|102|2025-03-07 00:00:00|<null>|4|100|250|3"});
    // The control row has a key of its own, 106 here against the trip's 206. Items point to that
    // key and not to the trip, as in the deletion test, where trip 201's items are found under
    // control 101.
    EXPECT_EQ(value("SELECT SEQUENCIAL_CONTROLE FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE "
                    "ID_VIAGEM_TRANSPORTADORA = 206"),
              "106");

    // The trip's carrier stays 102 while the vehicle changes from 12 to 11. The owner expected
    // next is 101, which shows that it is looked up from the vehicle and not copied from the
    // carrier column.
    run("UPDATE ZELDU_VEN.VIAGEM_TRANSPORTADORA SET CODIGO_VEICULO = 11, DATA_SAIDA = :SAIDA, "
        "DATA_RETORNO = :RETORNO, KM_FINAL = 300, ID_CATEGORIA_VIAGEM = 2, CODIGO_MOTORISTA = NULL "
        "WHERE ID_VIAGEM_TRANSPORTADORA = 206",
        {{"SAIDA", Variant::fromDateTime(QDateTime(QDate(2025, 3, 7), QTime(6, 0)))},
         {"RETORNO", Variant::fromDateTime(QDateTime(QDate(2025, 3, 8), QTime(18, 30)))}});
    // With an exit date present the trip day is that date with its time, 06:00, instead of DATA.
    // The cleared driver arrives as a null and does not keep the old 4, while the starting
    // kilometres, which the update does not name, stay at 100.
    EXPECT_EQ(query(control),
              QStringList{"0|11|101|2025-03-07 06:00:00|2025-03-08 18:30:00|<null>|100|300|2"});
    // The update has to rewrite the existing control row, not add a second one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE ID_VIAGEM_TRANSPORTADORA = 206"),
              "1");
}

// The chain has three steps: the trip takes its control row 101, that row takes its items, and an
// item takes its approval rows. The query counts each step and adds the total of all items, to
// show that the others stay.
TEST_F(FreightSchema, DeletingATripTakesItsControlRowItemsAndApprovalsAlong) {
    // Trip 201 has eight items, one of them endorsed.
    const QString left =
        "SELECT (SELECT COUNT(*) FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE ID_VIAGEM_TRANSPORTADORA = 201), "
        "(SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = 101), "
        "(SELECT COUNT(*) FROM ZELDU_FIN.TITULO_PAGAR_APROVACAO WHERE ID_ITEM_LANCAMENTO_DESPESA = 104), "
        "(SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA) FROM DUAL";
    EXPECT_EQ(query(left), QStringList{"1|8|1|29"});
    // The result counts only the trip named by the statement, not the control row, items and
    // approval that go with it.
    EXPECT_EQ(run("DELETE ZELDU_VEN.VIAGEM_TRANSPORTADORA\n WHERE ID_VIAGEM_TRANSPORTADORA = "
                  ":OLD_ID_VIAGEM_TRANSPORTADORA",
                  {{"OLD_ID_VIAGEM_TRANSPORTADORA", 201}}),
              1);
    // The last number falls from 29 to 21, exactly the eight items of trip 201, so no item of
    // another control row was touched.
    EXPECT_EQ(query(left), QStringList{"0|0|0|21"});
    // Deleting one item takes its approval rows.
    run("DELETE Zeldu_Fro.Item_Lancamento_Despesa\nWHERE SEQUENCIAL_ITEM_LANCAMENTO = "
        ":OLD_SEQUENCIAL_ITEM_LANCAMENTO",
        {{"OLD_SEQUENCIAL_ITEM_LANCAMENTO", 11}});
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM ZELDU_FIN.TITULO_PAGAR_APROVACAO WHERE ID_ITEM_LANCAMENTO_DESPESA = 11"),
        "0");
}

// The insert leaves out the origin, the CT-e complement, the approval state and the creation date
// and user, so the database has to supply all five. The expected creation moment is a fixed one,
// which means the test depends on the database's clock standing at 07/03/2025 10:00:00 and on its
// user being ZELDU.
TEST_F(FreightSchema, AnItemTheEditorsStoreIsManualWithTheStateItsTypeAsksAndWhoCreatedIt) {
    struct Case {
        int type;
        const char* state;  // the type needs approval: pending; otherwise approved
    } cases[] = {{26, "P"}, {2, "P"}, {28, "A"}, {41, "A"}, {40, "A"}, {999, "A"}};
    // The key is raised before each use, so the six cases store 301 to 306 and stay clear of the
    // 400 used further down.
    int key = 300;
    for (const Case& c : cases) {
        // Control row 1 has to be in the demo data, since an item without an existing control row
        // is refused.
        run(kInsertItem, {{"SEQUENCIAL_ITEM_LANCAMENTO", ++key},
                          {"SEQUENCIAL_CONTROLE", 1},
                          {"SEQUENCIAL_TIPO_DESPESA", c.type},
                          {"CODIGO_FORNECEDOR", 101},
                          {"DATA_OCORRENCIA", Variant::fromDate(QDate(2025, 3, 3))},
                          {"QUANTIDADE", 1},
                          {"VALOR_DESPESA", 10.5},
                          {"ID_GRUPO_DESPESA", 3},
                          {"VALOR_UNITARIO", 10.5},
                          {"OBSERVACAO", Variant::null()}});
        EXPECT_EQ(
            query("SELECT ORIGEM, COMPLEMENTO_CTE, SITUACAO_APROVACAO, DATA_CRIACAO, USUARIO_CRIACAO FROM "
                  "ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = :K",
                  {{"K", key}}),
            QStringList{QStringLiteral("M|0|%1|2025-03-07 10:00:00|ZELDU").arg(QLatin1String(c.state))})
            << "type " << c.type;
    }
    // What a statement says stays: an automatic item, a given state.
    run("INSERT INTO ZELDU_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE, "
        "SEQUENCIAL_TIPO_DESPESA, ORIGEM, SITUACAO_APROVACAO) VALUES (400, 1, 26, 'A', 'R')");
    // Left out, the two columns would have become M and P, because type 26 asks for approval. AR
    // shows that the defaults fill only what a statement does not name.
    EXPECT_EQ(value("SELECT ORIGEM || SITUACAO_APROVACAO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE "
                    "SEQUENCIAL_ITEM_LANCAMENTO = 400"),
              "AR");
}

TEST_F(FreightSchema, AnItemNeedsAnExistingControlRow) {
    // The previous test stores an item with the same kind of short column list, and type 28 is
    // accepted there too, so the missing control row 999 is what is left to cause the refusal.
    EXPECT_THROW(run("INSERT INTO ZELDU_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, "
                     "SEQUENCIAL_CONTROLE, SEQUENCIAL_TIPO_DESPESA) VALUES (400, 999, 28)"),
                 OracleError);
    // The refused insert must not leave its row behind.
    EXPECT_EQ(
        value(
            "SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = 400"),
        "0");
}

// --- the demo rows -----------------------------------------------------------------------------------

TEST_F(FreightSchema, DemoEveryTripHasOneControlRowAndEachRomaneioAtMostOne) {
    // The query lists offenders, so an empty result is success and a failure prints the trips at
    // fault. The outer join keeps trips without a control row; their count is 0, so one test for
    // "not 1" catches both missing and doubled rows. A trip's control row carries romaneio 0.
    EXPECT_EQ(
        query("SELECT V.ID_VIAGEM_TRANSPORTADORA, COUNT(L.SEQUENCIAL_CONTROLE), MAX(L.SEQUENCIAL_ROMANEIO) "
              "FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA V, ZELDU_FRO.LANCAMENTO_DESPESA L "
              "WHERE L.ID_VIAGEM_TRANSPORTADORA(+) = V.ID_VIAGEM_TRANSPORTADORA "
              "GROUP BY V.ID_VIAGEM_TRANSPORTADORA HAVING COUNT(L.SEQUENCIAL_CONTROLE) <> 1 "
              "OR MAX(L.SEQUENCIAL_ROMANEIO) <> 0"),
        QStringList{});
    // Control rows without a trip belong to a romaneio: the grouping finds a number used twice or
    // one that does not exist.
    EXPECT_EQ(query("SELECT SEQUENCIAL_ROMANEIO FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE "
                    "ID_VIAGEM_TRANSPORTADORA IS NULL "
                    "GROUP BY SEQUENCIAL_ROMANEIO HAVING COUNT(*) > 1 OR SEQUENCIAL_ROMANEIO NOT IN "
                    "(SELECT SEQUENCIAL_ROMANEIO FROM ZELDU_VEN.ROMANEIO)"),
              QStringList{});
}

// A null in any of the three columns also makes an item an offender, because nothing equals null
// and NOT EXISTS is then true. A new demo item therefore has to fill in its type, group and
// supplier.
TEST_F(FreightSchema, DemoItemsReferToTypesGroupsAndSuppliersThatExist) {
    // The editors' save checks look these up; a demo item that failed them could not be changed.
    EXPECT_EQ(
        query("SELECT I.SEQUENCIAL_ITEM_LANCAMENTO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I "
              "WHERE NOT EXISTS (SELECT 1 FROM ZELDU_FRO.TIPO_DESPESA T WHERE T.SEQUENCIAL_TIPO_DESPESA = "
              "I.SEQUENCIAL_TIPO_DESPESA) "
              "OR NOT EXISTS (SELECT 1 FROM ZELDU_FRO.GRUPO_DESPESA G WHERE G.ID_GRUPO_DESPESA = "
              "I.ID_GRUPO_DESPESA) "
              "OR NOT EXISTS (SELECT 1 FROM ZELDU_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = "
              "I.CODIGO_FORNECEDOR)"),
        QStringList{});
}

// A type whose approval flag is null counts as one without approval. The rejected state R is
// accepted for either kind of type. In the counts by state, trip 201's 5, 1, 1 and 1 add up to its
// eight items, and the romaneio's lines come last because Oracle sorts nulls last.
TEST_F(FreightSchema, DemoApprovalStatesMatchTheirTypesAndApprovalRows) {
    // A type without approval is never pending or endorsed; an endorsed item has its endorsement, an
    // approved item of a type with approval its approval.
    EXPECT_EQ(
        query(
            "SELECT I.SEQUENCIAL_ITEM_LANCAMENTO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, "
            "ZELDU_FRO.TIPO_DESPESA T WHERE T.SEQUENCIAL_TIPO_DESPESA = I.SEQUENCIAL_TIPO_DESPESA AND ("
            "(NVL(T.NECESSITA_APROVACAO, 0) = 0 AND I.SITUACAO_APROVACAO IN ('P', 'V')) "
            "OR (I.SITUACAO_APROVACAO = 'V' AND NOT EXISTS (SELECT 1 FROM ZELDU_FIN.TITULO_PAGAR_APROVACAO A "
            "WHERE A.ID_ITEM_LANCAMENTO_DESPESA = I.SEQUENCIAL_ITEM_LANCAMENTO AND A.TIPO = 'V')) "
            "OR (NVL(T.NECESSITA_APROVACAO, 0) = 1 AND I.SITUACAO_APROVACAO = 'A' AND NOT EXISTS (SELECT 1 "
            "FROM ZELDU_FIN.TITULO_PAGAR_APROVACAO A WHERE A.ID_ITEM_LANCAMENTO_DESPESA = "
            "I.SEQUENCIAL_ITEM_LANCAMENTO AND A.TIPO = 'A')))"),
        QStringList{});
    // Every state is there, on a romaneio and on a trip.
    EXPECT_EQ(query("SELECT L.ID_VIAGEM_TRANSPORTADORA, I.SITUACAO_APROVACAO, COUNT(*) FROM "
                    "ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, ZELDU_FRO.LANCAMENTO_DESPESA L WHERE "
                    "I.SEQUENCIAL_CONTROLE = L.SEQUENCIAL_CONTROLE AND L.SEQUENCIAL_CONTROLE IN (1, 101) "
                    "GROUP BY L.ID_VIAGEM_TRANSPORTADORA, I.SITUACAO_APROVACAO ORDER BY 1, 2"),
              (QStringList{"201|A|5", "201|P|1", "201|R|1", "201|V|1", "<null>|A|5", "<null>|P|1",
                           "<null>|R|1", "<null>|V|1"}));
}

// In the final query a romaneio without an automatic freight item is passed over, not reported:
// its sum is null, and a comparison with null is not true.
TEST_F(FreightSchema, DemoClosedRowsCarryTheirClosingInTheHistoryAndTheirFreight) {
    // The latest history entry of every closed row is a closing; pending rows have none.
    const QString romaneios =
        "SELECT R.SEQUENCIAL_ROMANEIO, NVL(R.DATA_FECHAMENTO_FRETE, 0), (SELECT H.TIPO FROM "
        "ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE H WHERE H.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND "
        "H.DATA = "
        "(SELECT MAX(H2.DATA) FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE H2 WHERE H2.SEQUENCIAL_ROMANEIO = "
        "R.SEQUENCIAL_ROMANEIO)) FROM ZELDU_VEN.ROMANEIO R WHERE R.DATA_FECHAMENTO_FRETE IS NOT NULL OR "
        "EXISTS "
        "(SELECT 1 FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE H WHERE H.SEQUENCIAL_ROMANEIO = "
        "R.SEQUENCIAL_ROMANEIO) "
        "ORDER BY 1";
    // The query also picks up romaneios that have history but no closing date, so one of those
    // would appear as an extra line and fail the comparison.
    EXPECT_EQ(query(romaneios), (QStringList{"1005|2025-03-06 00:00:00|F", "1007|2025-03-06 00:00:00|F",
                                             "1008|2025-03-07 00:00:00|F", "1009|2025-03-07 14:30:00|F"}));
    // The outer join would show a closed trip without history as <null>, and one with several
    // entries as several lines. The single line thus means one closed trip with one entry, a
    // closing.
    EXPECT_EQ(query("SELECT V.ID_VIAGEM_TRANSPORTADORA, H.TIPO FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA V, "
                    "ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE H WHERE H.ID_VIAGEM_TRANSPORTADORA(+) = "
                    "V.ID_VIAGEM_TRANSPORTADORA AND V.DATA_FECHAMENTO_FRETE IS NOT NULL"),
              QStringList{"203|F"});
    // A closed trip's freight is its credits minus its debits, rejected items left out.
    EXPECT_EQ(
        query("SELECT V.ID_VIAGEM_TRANSPORTADORA, V.VALOR_FRETE, (SELECT SUM(DECODE(T.TIPO_DESPESA, 'C', "
              "I.VALOR_DESPESA, 'D', -I.VALOR_DESPESA, 0)) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, "
              "ZELDU_FRO.TIPO_DESPESA T, ZELDU_FRO.LANCAMENTO_DESPESA L WHERE I.SEQUENCIAL_CONTROLE = "
              "L.SEQUENCIAL_CONTROLE AND T.SEQUENCIAL_TIPO_DESPESA = I.SEQUENCIAL_TIPO_DESPESA AND "
              "I.SITUACAO_APROVACAO <> 'R' AND L.ID_VIAGEM_TRANSPORTADORA = V.ID_VIAGEM_TRANSPORTADORA) "
              "FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA V WHERE V.DATA_FECHAMENTO_FRETE IS NOT NULL"),
        QStringList{"203|600|600"});
    // A calculated romaneio's freight is its automatic freight item.
    EXPECT_EQ(
        query("SELECT R.SEQUENCIAL_ROMANEIO FROM ZELDU_VEN.ROMANEIO R, ZELDU_FRO.LANCAMENTO_DESPESA L "
              "WHERE L.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.VALOR_FRETE <> (SELECT "
              "SUM(I.VALOR_DESPESA) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I WHERE I.SEQUENCIAL_CONTROLE = "
              "L.SEQUENCIAL_CONTROLE AND I.ORIGEM = 'A' AND I.SEQUENCIAL_TIPO_DESPESA IN (5, 27, 35))"),
        QStringList{});
}

TEST_F(FreightSchema, DemoParametersNameRowsThatExist) {
    // These are inner joins, so a parameter that names a missing row drops its company from the
    // result. The expense type table is joined twice, once for the toll and once for the
    // complement.
    EXPECT_EQ(
        query("SELECT P.CODIGO_EMPRESA, C.CODIGO, T.DESCRICAO, K.DESCRICAO, A.ID_PROCESSO_NOTIFICACAO FROM "
              "ZELDU_VEN.PARAMETROS P, ZELDU_FRO.CATEGORIA_VIAGEM C, ZELDU_FRO.TIPO_DESPESA T, "
              "ZELDU_FRO.TIPO_DESPESA K, ZELDU.AUTO_TEXTO A WHERE C.ID_CATEGORIA_VIAGEM = "
              "P.ID_CATEGORIA_VIAGEM "
              "AND T.SEQUENCIAL_TIPO_DESPESA = P.ID_TIPO_DESPESA_PEDAGIO AND K.SEQUENCIAL_TIPO_DESPESA = "
              "P.TIPO_DESPESA_COMPLEMENTO AND A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_LOGISTICA ORDER BY 1"),
        (QStringList{"1|10|Pedágio|Complemento CT-e|5", "2|10|Pedágio|Complemento CT-e|1"}));
    // The operator may close freight and has a sender address of type LO; two users may not.
    EXPECT_EQ(
        query("SELECT F.USERNAME, NVL(F.PERMITE_FECHAMENTO_FRETE_VENDA, 0), E.EMAIL FROM "
              "ZELDU_RH.FUNCIONARIO F, "
              "ZELDU_VEN.ENTIDADE_EMAIL E WHERE E.ID_ENTIDADE(+) = F.ID_ENTIDADE AND F.USERNAME IS NOT NULL "
              "ORDER BY 1"),
        (QStringList{"CONFERENTE|0|<null>", "VISITANTE|0|<null>", "ZELDU|1|operador@zeldu.com.br"}));
}

// A sequence that started at or below a demo key would make a later insert collide with a demo
// row. Demo rows added with higher keys need their sequence moved along.
TEST_F(FreightSchema, DemoSequencesStartAfterTheDemoKeys) {
    struct Case {
        const char* sequence;
        const char* keys;  // SELECT MAX(key) FROM table
    } cases[] = {
        {"ZELDU_VEN.SQ_VIAGEM_TRANSPORTADORA",
         "SELECT MAX(ID_VIAGEM_TRANSPORTADORA) FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA"},
        {"ZELDU_FRO.SQ_LANCAMENTO_DESPESA",
         "SELECT MAX(SEQUENCIAL_CONTROLE) FROM ZELDU_FRO.LANCAMENTO_DESPESA"},
        {"ZELDU_FRO.SQ_ITEM_LANCAMENTO_DESPESA",
         "SELECT MAX(SEQUENCIAL_ITEM_LANCAMENTO) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA"},
        {"ZELDU_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS",
         "SELECT MAX(ID_NOTA_ENTRADA_DOCUMENTOS) FROM ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS"},
        {"ZELDU_VEN.SQ_ENTIDADE_EMAIL", "SELECT MAX(ID_ENTIDADE_EMAIL) FROM ZELDU_VEN.ENTIDADE_EMAIL"},
        {"ZELDU_VEN.SQ_HISTORICO_FECHAMENTO_FRETE",
         "SELECT MAX(ID_HISTORICO_FECHAMENTO_FRETE) FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE"},
    };
    for (const Case& c : cases) {
        // The highest key is read before the sequence is advanced, and both are compared as
        // numbers, since as text "99" would sort after "100".
        const int last = value(QString::fromUtf8(c.keys)).toInt();
        // A sequence name cannot be a bind value, so it is put into the statement's text. NEXTVAL
        // uses up the number it returns.
        const int next =
            value(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(QLatin1String(c.sequence))).toInt();
        EXPECT_GT(next, last) << c.sequence;
    }
}

}  // namespace
}  // namespace zeldu::oracle
