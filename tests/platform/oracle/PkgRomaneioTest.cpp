// The freight rules of ZELDU_VEN.PKG_ROMANEIO as the windows call them (the blocks are the
// windows' own texts): what each procedure leaves in the rows the windows re-read, that a refusal
// or a failure leaves every row as it was, and the record of the calls.
#include <functional>

#include "FreightTestSupport.h"

namespace zeldu::oracle {
namespace {

using testing::Binds;
using testing::FreightDatabase;

// This block has no COMMIT, unlike the ones below, so its writes stay open until the session
// commits or rolls back.
const char* const kCalcular = "BEGIN\n   ZELDU_VEN.PKG_ROMANEIO.CALCULAR_FRETE(:SEQUENCIAL_ROMANEIO);\nEND;";
// The first two arguments are the romaneio and the trip, and exactly one must be set. The literal
// NULL here marks the call as one for a romaneio.
const char* const kFechar =
    "BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE(:SEQUENCIAL_ROMANEIO, NULL, :DATA_SAIDA);\n  COMMIT;\nEND;";
// The third argument is the reason for reopening; a null or blank one is refused.
const char* const kDesfazer =
    "BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.DESFAZ_FECHAMENTO_FRETE(:SEQUENCIAL_ROMANEIO, NULL, :JUSTIFICATIVA);\n  "
    "COMMIT;\nEND;";
const char* const kAprovar =
    "BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.APROVAR_LANCAMENTO(:SEQUENCIAL_ROMANEIO);\n  COMMIT;\nEND;";
const char* const kCancelar =
    "BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.CANCELAR_LANCAMENTO(:SEQUENCIAL_ROMANEIO);\n  COMMIT;\nEND;";
// The trip forms pass NULL for the romaneio and bind the trip in its place. Their bind names are
// partly in lower case, and the tests spell them the same way.
const char* const kFecharViagem =
    "Begin \nZeldu_Ven.Pkg_Romaneio.Fechar_Frete(NULL, :id_viagem_transportadora, :data_saida); \nCommit; "
    "\nEnd; ";
const char* const kDesfazerViagem =
    "Begin \nZeldu_Ven.Pkg_Romaneio.Desfaz_Fechamento_Frete(NULL, :id_viagem_transportadora,:JUSTIFICATIVA); "
    "\nCommit; \nEnd; ";

// A refused or failed call: the error text, or empty when the call went through.
QString errorOf(const std::function<void()>& call) {
    // An exception other than OracleError passes through and fails the test, so it can't be
    // mistaken for a refusal.
    try {
        call();
    } catch (const OracleError& e) {
        return e.text();
    }
    // An empty text differs from any expected message, so a call that wrongly goes through fails
    // the comparison in the test.
    return QString();
}

// Adds a snapshot of the freight tables, a call helper for blocks keyed by a romaneio, and a setup
// that lets a romaneio pass the closed and control-row checks.
class PkgRomaneio : public FreightDatabase {
  protected:
    // Every freight row a procedure may touch, as text.
    QStringList freightRows() {
        // The tables are appended in a fixed order and each query sorts its rows, so two snapshots
        // are equal exactly when the selected values are. The approvals need two sort columns
        // because one item can have several, as item 5 does with types A and V.
        QStringList all;
        for (const char* sql : {"SELECT SEQUENCIAL_ROMANEIO, VALOR_FRETE, DATA_FECHAMENTO_FRETE FROM "
                                "ZELDU_VEN.ROMANEIO ORDER BY 1",
                                "SELECT ID_VIAGEM_TRANSPORTADORA, VALOR_FRETE, DATA_FECHAMENTO_FRETE FROM "
                                "ZELDU_VEN.VIAGEM_TRANSPORTADORA "
                                "ORDER BY 1",
                                "SELECT * FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA ORDER BY 1",
                                "SELECT * FROM ZELDU_FRO.LANCAMENTO_DESPESA ORDER BY 1",
                                "SELECT * FROM ZELDU_FIN.TITULO_PAGAR_APROVACAO ORDER BY 1, 2",
                                "SELECT * FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE ORDER BY 1"})
            all << query(QString::fromUtf8(sql));
        return all;
    }
    void romaneioBlock(const char* block, int romaneio, const Binds& more = {}) {
        // The binds are copied because the romaneio is added to them. It is set last, so it would
        // replace an entry of the same name in the extra binds.
        Binds binds = more;
        binds["SEQUENCIAL_ROMANEIO"] = romaneio;
        run(QString::fromUtf8(block), binds);
    }
    // Every romaneio pending and with its expense-control row, as the window leaves it before it
    // calls the calculation.
    void everyRomaneioReadyToCalculate() {
        // A closed romaneio is refused by the calculation; 1007, for one, starts out closed.
        run("UPDATE ZELDU_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = NULL");
        // The calculation also refuses a romaneio without a control row. NOT EXISTS skips those
        // that have one, such as 1001 with control 1, so no second row is added for them.
        run("INSERT INTO ZELDU_FRO.LANCAMENTO_DESPESA (SEQUENCIAL_CONTROLE, SEQUENCIAL_ROMANEIO) SELECT "
            "ZELDU_FRO.SQ_LANCAMENTO_DESPESA.NEXTVAL, R.SEQUENCIAL_ROMANEIO FROM ZELDU_VEN.ROMANEIO R WHERE "
            "NOT "
            "EXISTS (SELECT 1 FROM ZELDU_FRO.LANCAMENTO_DESPESA L WHERE L.SEQUENCIAL_ROMANEIO = "
            "R.SEQUENCIAL_ROMANEIO)");
    }
};

TEST_F(PkgRomaneio, TheCalculationPricesEveryKindOfRomaneioFromItsTable) {
    // Without this step 1007 would be refused as closed and 1002 for its lack of a control row,
    // before a price was looked up.
    everyRomaneioReadyToCalculate();
    // The freight is kept as text because it is compared with rendered values, both in the
    // romaneio and in its expense item. The type is the expense type under which that item must be
    // filed.
    struct Case {
        int romaneio;
        const char* freight;
        int type;
        const char* why;
    } cases[] = {
        {1001, "850", 5, "table entry 'F' of its sector and fleet type"},
        {1007, "1200", 5, "'K': the kilogram band of its net weight (5200 kg)"},
        {1009, "2605", 5, "'FB': 2500 plus 1.5 per km driven beyond the band's 200 km (270 km)"},
        {1011, "2300", 5, "'M': the entry's value, fleet type Toco"},
        {1003, "850", 5, "an inactive vehicle does not stop the server"},
        {1004, "1800", 35, "master with transhipments: the transhipment calculation, its own sector"},
        {1006, "1200", 35, "carries a transhipment: the transhipment calculation"},
        {1002, "450", 27, "distance band holding the routed 75 km"},
        {1008, "1150.5", 27, "250 km lies on two bands: the lower one"},
        {1013, "450", 27, "no routed km: the sector's 25 km"},
        {1015, "1900", 35, "distance band of the transhipment table (320 km)"},
        {1005, "900", 35, "transhipment on a distance table (220 km)"},
        {1012, "450", 27, "company 2's calculation of the carrier"},
    };
    // The cases share one database, but each prices a different romaneio. The item query subtracts
    // the carrier and the departure day, so both give 0 when they match and one template serves
    // all cases: for 1002 it becomes "27|1|450|450|0|1|0|A|0|A". A list of one row also fails if a
    // second item of that type is left over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        romaneioBlock(kCalcular, c.romaneio);
        EXPECT_EQ(value("SELECT VALOR_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                        {{"R", c.romaneio}}),
                  QLatin1String(c.freight))
            << c.romaneio;
        // One automatic item of the calculation's type: quantity 1, the carrier, the type's group,
        // the departure day, approved (the type needs no approval).
        EXPECT_EQ(
            query(
                "SELECT I.SEQUENCIAL_TIPO_DESPESA, I.QUANTIDADE, I.VALOR_DESPESA, I.VALOR_UNITARIO, "
                "I.CODIGO_FORNECEDOR - R.SEQUENCIAL_TRANSPORTADORA, I.ID_GRUPO_DESPESA, "
                "I.DATA_OCORRENCIA - TRUNC(R.DATA_SAIDA), I.ORIGEM, I.COMPLEMENTO_CTE, I.SITUACAO_APROVACAO "
                "FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, ZELDU_FRO.LANCAMENTO_DESPESA L, "
                "ZELDU_VEN.ROMANEIO R "
                "WHERE I.SEQUENCIAL_CONTROLE = L.SEQUENCIAL_CONTROLE AND L.SEQUENCIAL_ROMANEIO = "
                "R.SEQUENCIAL_ROMANEIO AND R.SEQUENCIAL_ROMANEIO = :R AND I.SEQUENCIAL_TIPO_DESPESA = :T",
                {{"R", c.romaneio}, {"T", c.type}}),
            QStringList{QStringLiteral("%1|1|%2|%2|0|1|0|A|0|A").arg(c.type).arg(QLatin1String(c.freight))})
            << c.romaneio;
    }
}

TEST_F(PkgRomaneio, ARecalculationReplacesOnlyItsOwnAutomaticItem) {
    // Romaneio 1001: the automatic freight item 1, the automatic toll 2 and manual items 3 to 8.
    run("UPDATE ZELDU_VEN.ROMANEIO SET VALOR_FRETE = 0 WHERE SEQUENCIAL_ROMANEIO = 1001");
    // The second run has to remove the item that the first one inserted, not just the item the
    // romaneio began with.
    romaneioBlock(kCalcular, 1001);
    romaneioBlock(kCalcular, 1001);
    // Item 1 is gone and a single new number, 202, stands in its place; an item left by the first
    // run would appear as one more entry. Toll 2 stays although it is automatic too, so being
    // automatic is not enough for an item to be replaced.
    EXPECT_EQ(query("SELECT SEQUENCIAL_ITEM_LANCAMENTO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE "
                    "SEQUENCIAL_CONTROLE = 1 ORDER BY 1"),
              (QStringList{"2", "3", "4", "5", "6", "7", "8", "202"}));
    // The column was set to 0 at the start, so 850 can only come from the calculation.
    EXPECT_EQ(value("SELECT VALOR_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"), "850");
}

TEST_F(PkgRomaneio, ARefusedCalculationSaysWhyAndChangesNothing) {
    // The setups add up, so the order of the cases matters. Romaneio 1007 is first refused as
    // closed and is reopened by a later setup to reach the price rule with a weight beyond the
    // bands. Romaneio 1013 first gets vehicle 15, which has no fleet type, and then vehicle 12, so
    // that its second case gets past that check to the distance rule.
    struct Case {
        std::vector<const char*> setup;
        int romaneio;
        const char* message;
    } cases[] = {
        {{}, 9999, "ORA-20001: Romaneio 9999 não encontrado."},
        {{}, 1007, "ORA-20001: O frete do romaneio 1007 já está fechado."},
        {{}, 1002, "ORA-20001: O romaneio 1002 não tem lançamento de despesa para o frete."},
        {{}, 1014, "ORA-20001: O romaneio 1014 não tem veículo."},
        {{"UPDATE ZELDU_VEN.ROMANEIO SET CODIGO_VEICULO = 15 WHERE SEQUENCIAL_ROMANEIO = 1013"},
         1013,
         "ORA-20001: O veículo 15 não tem tipo de frota."},
        {{"UPDATE ZELDU_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 104 WHERE SEQUENCIAL_ROMANEIO = 1011"},
         1011,
         "ORA-20001: A transportadora 104 não tem cálculo de frete para a empresa 1."},
        {{"UPDATE ZELDU_VEN.ROMANEIO SET ID_SETOR_ENTREGA = 1 WHERE SEQUENCIAL_ROMANEIO = 1006"},
         1006,
         "ORA-20001: Não há preço de frete para o romaneio 1006 na tabela 2 - Tabela transbordo Goiás."},
        {{"UPDATE ZELDU_VEN.ROMANEIO SET ID_SETOR_ENTREGA = NULL, CODIGO_VEICULO = 12 WHERE "
          "SEQUENCIAL_ROMANEIO = 1013"},
         1013,
         "ORA-20001: O romaneio 1013 não tem distância prevista (roteirização ou setor de entrega)."},
        {{"UPDATE ZELDU_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 20000 WHERE SEQUENCIAL_PEDIDO = 2010",
          "UPDATE ZELDU_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = NULL WHERE SEQUENCIAL_ROMANEIO = 1007"},
         1007,
         "ORA-20001: Não há preço de frete para o romaneio 1007 na tabela 1 - Tabela Goiás carga fechada."},
        {{"UPDATE ZELDU_VEN.CALCULO_FRETE SET ID_TIPO_DESPESA = 77 WHERE ID_CALCULO_FRETE = 3"},
         1012,
         "ORA-20001: O tipo de despesa 77 do cálculo de frete não existe."},
    };
    // Control rows for the romaneios past the second check, so each case stops at its own rule.
    run("INSERT INTO ZELDU_FRO.LANCAMENTO_DESPESA (SEQUENCIAL_CONTROLE, SEQUENCIAL_ROMANEIO) SELECT "
        "ZELDU_FRO.SQ_LANCAMENTO_DESPESA.NEXTVAL, SEQUENCIAL_ROMANEIO FROM ZELDU_VEN.ROMANEIO WHERE "
        "SEQUENCIAL_ROMANEIO IN (1006, 1011, 1012, 1013, 1014)");
    for (const Case& c : cases) {
        // The setup runs before the snapshot, so its own changes are part of the expected state
        // and only writes by the refused call would show as a difference.
        for (const char* sql : c.setup) run(QString::fromUtf8(sql));
        const QStringList before = freightRows();
        // The whole text is compared, prefix included. The messages hold accented letters, which
        // is why they are read as UTF-8.
        EXPECT_EQ(errorOf([&] { romaneioBlock(kCalcular, c.romaneio); }), QString::fromUtf8(c.message));
        EXPECT_EQ(freightRows(), before) << c.message;
    }
    // The error window shows the server's own text.
    EXPECT_EQ(value("select zeldu.pkg_erro.mensagem_erro(:1) mensagem from dual",
                    {{"1", "ORA-20001: O romaneio 1014 não tem veículo."}}),
              "O romaneio 1014 não tem veículo.");
}

TEST_F(PkgRomaneio, AFailureAfterTheProcedureWroteUndoesItsWrites) {
    // The item sequence is gone: the calculation has deleted its old item when the insert fails.
    run("DROP SEQUENCE ZELDU_FRO.SQ_ITEM_LANCAMENTO_DESPESA");
    // The snapshot still holds the old automatic item of 1001, so the comparison after the failure
    // shows whether the delete was undone.
    QStringList before = freightRows();
    // ORA-02289 is Oracle's error for a sequence that does not exist. It proves that the call
    // failed at the insert and not at an earlier check.
    EXPECT_TRUE(errorOf([&] { romaneioBlock(kCalcular, 1001); }).contains("ORA-02289")) << "no sequence";
    EXPECT_EQ(freightRows(), before);
    // The history sequence is gone: the trip's freight and closing date were written when it fails.
    run("DROP SEQUENCE ZELDU_VEN.SQ_HISTORICO_FECHAMENTO_FRETE");
    // A fresh snapshot keeps this half independent of the first: a row changed there would not be
    // reported again here.
    before = freightRows();
    // The error leaves the block before its COMMIT is reached, so the trip's freight and closing
    // date are still uncommitted and can be undone.
    EXPECT_TRUE(errorOf([&] {
                    run(kFecharViagem, {{"id_viagem_transportadora", 201}, {"data_saida", Variant::null()}});
                }).contains("ORA-02289"));
    EXPECT_EQ(freightRows(), before);
}

TEST_F(PkgRomaneio, ClosingSetsTodayAndWritesTheHistory) {
    // The departure dates passed here, 3 and 4 March, differ from the session's day, 7 March, so
    // the checks below can tell which of them ends up as the closing date.
    romaneioBlock(kFechar, 1001, {{"DATA_SAIDA", Variant::fromDate(QDate(2025, 3, 3))}});
    run(kFecharViagem,
        {{"id_viagem_transportadora", 201}, {"data_saida", Variant::fromDate(QDate(2025, 3, 4))}});
    // The closing date is the day at midnight, without the time that the history keeps. The
    // same-plate query at the end depends on this, as it compares the column with TRUNC(SYSDATE)
    // for equality.
    EXPECT_EQ(query("SELECT VALOR_FRETE, DATA_FECHAMENTO_FRETE FROM ZELDU_VEN.ROMANEIO WHERE "
                    "SEQUENCIAL_ROMANEIO = 1001"),
              QStringList{"850|2025-03-07 00:00:00"});
    // A trip's freight: credits 654.25 minus debits 412.50, the rejected debit left out.
    EXPECT_EQ(query("SELECT VALOR_FRETE, DATA_FECHAMENTO_FRETE FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE "
                    "ID_VIAGEM_TRANSPORTADORA = 201"),
              QStringList{"241.75|2025-03-07 00:00:00"});
    // History rows up to 7 belong to the starting data. The two calls add 8 and 9 in call order,
    // each with either the romaneio or the trip filled in, the mark F and no justification.
    EXPECT_EQ(
        query("SELECT * FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE WHERE ID_HISTORICO_FECHAMENTO_FRETE > 7 "
              "ORDER BY 1"),
        (QStringList{"8|1001|<null>|F|2025-03-07 10:00:00|ZELDU|<null>",
                     "9|<null>|201|F|2025-03-07 10:00:00|ZELDU|<null>"}));
    // The romaneio now leaves the same-plate question for another romaneio of its vehicle.
    EXPECT_EQ(query("SELECT R.SEQUENCIAL_ROMANEIO FROM ZELDU_VEN.ROMANEIO R WHERE R.DATA_FECHAMENTO_FRETE = "
                    "TRUNC(SYSDATE) AND R.PLACA_VEICULO = :P_PLACA_VEICULO AND R.SEQUENCIAL_ROMANEIO NOT IN "
                    "(:P_SEQUENCIAL_ROMANEIO)",
                    {{"P_PLACA_VEICULO", "ABC1D23"}, {"P_SEQUENCIAL_ROMANEIO", 1004}}),
              QStringList{"1001"});
}

TEST_F(PkgRomaneio, ReopeningClearsTheClosingAndKeepsTheJustification) {
    // Romaneio 1007 and trip 203 are closed in the starting data, which a reopening requires.
    romaneioBlock(kDesfazer, 1007, {{"JUSTIFICATIVA", "Valor do frete revisto com a transportadora"}});
    run(kDesfazerViagem, {{"id_viagem_transportadora", 203}, {"JUSTIFICATIVA", "Diária lançada em dobro"}});
    // The condition on the closing date makes one query check two things: the row is found only if
    // the date was cleared, and its value shows that the freight itself was kept.
    EXPECT_EQ(value("SELECT VALOR_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1007 AND "
                    "DATA_FECHAMENTO_FRETE IS NULL"),
              "1200");
    EXPECT_EQ(
        value("SELECT VALOR_FRETE FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = 203 "
              "AND DATA_FECHAMENTO_FRETE IS NULL"),
        "600");
    // A reopening adds a history row of its own, marked C where a closing has F, with the
    // justification in the last column.
    EXPECT_EQ(
        query("SELECT * FROM ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE WHERE ID_HISTORICO_FECHAMENTO_FRETE > 7 "
              "ORDER BY 1"),
        (QStringList{"8|1007|<null>|C|2025-03-07 10:00:00|ZELDU|Valor do frete revisto com a transportadora",
                     "9|<null>|203|C|2025-03-07 10:00:00|ZELDU|Diária lançada em dobro"}));
}

TEST_F(PkgRomaneio, ARefusedClosingOrReopeningSaysWhyAndChangesNothing) {
    // The third argument depends on the procedure: the departure date for a closing, the
    // justification for a reopening. In the cases with both keys, neither key or no reason, the
    // rest is valid (1001 and 201 are open, 1007 is closed), so one rule alone is broken. A reason
    // of three spaces counts as none.
    struct Case {
        const char* procedure;
        Variant romaneio, trip, third;
        const char* message;
    } cases[] = {
        {"FECHAR_FRETE", 1007, Variant::null(), Variant::null(), "O frete do romaneio 1007 já está fechado."},
        {"FECHAR_FRETE", Variant::null(), 203, Variant::null(), "O frete da viagem 203 já está fechado."},
        {"FECHAR_FRETE", 1001, 201, Variant::null(), "Informe o romaneio ou a viagem do frete, um dos dois."},
        {"FECHAR_FRETE", Variant::null(), Variant::null(), Variant::null(),
         "Informe o romaneio ou a viagem do frete, um dos dois."},
        {"FECHAR_FRETE", 9999, Variant::null(), Variant::null(), "Romaneio 9999 não encontrado."},
        {"FECHAR_FRETE", Variant::null(), 999, Variant::null(), "Viagem 999 não encontrada."},
        {"DESFAZ_FECHAMENTO_FRETE", 1001, Variant::null(), "Motivo",
         "O frete do romaneio 1001 não está fechado."},
        {"DESFAZ_FECHAMENTO_FRETE", Variant::null(), 201, "Motivo",
         "O frete da viagem 201 não está fechado."},
        {"DESFAZ_FECHAMENTO_FRETE", 1007, Variant::null(), "   ",
         "Informe a justificativa para desfazer o fechamento do frete."},
        {"DESFAZ_FECHAMENTO_FRETE", 1007, Variant::null(), Variant::null(),
         "Informe a justificativa para desfazer o fechamento do frete."},
    };
    for (const Case& c : cases) {
        // The snapshot is taken anew for each case, so a row changed by one refusal is reported
        // under that case and not under the ones after it.
        const QStringList before = freightRows();
        // Just the procedure name is put into the text; the three arguments are bound, so a null
        // Variant reaches the procedure as NULL. The COMMIT would make stray writes permanent, but
        // a refusal leaves the block before it.
        const QString block = QStringLiteral("BEGIN ZELDU_VEN.PKG_ROMANEIO.%1(:R, :V, :X); COMMIT; END;")
                                  .arg(QLatin1String(c.procedure));
        // The table holds the messages without the error number, which is the same for all these
        // refusals and is added here.
        EXPECT_EQ(errorOf([&] {
                      run(block, {{"R", c.romaneio}, {"V", c.trip}, {"X", c.third}});
                  }),
                  QStringLiteral("ORA-20001: ") + QString::fromUtf8(c.message));
        EXPECT_EQ(freightRows(), before) << c.message;
    }
}

TEST_F(PkgRomaneio, ApprovingAndCancellingTheRomaneiosItems) {
    // Item number and state are joined into one text, such as "4P", but the sort is on the number.
    // Sorted as text, "10A" would come before "9A" in control 3.
    const QString states =
        "SELECT SEQUENCIAL_ITEM_LANCAMENTO || SITUACAO_APROVACAO FROM "
        "ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = :C ORDER BY "
        "SEQUENCIAL_ITEM_LANCAMENTO";
    // The approval rows carry no control number, so they are reached through their item. The type
    // is the second sort column, which puts A before V when an item has both.
    const QString approvals =
        "SELECT A.ID_ITEM_LANCAMENTO_DESPESA, A.TIPO, A.DATA, A.USUARIO FROM "
        "ZELDU_FIN.TITULO_PAGAR_APROVACAO A, ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I WHERE "
        "I.SEQUENCIAL_ITEM_LANCAMENTO = A.ID_ITEM_LANCAMENTO_DESPESA AND I.SEQUENCIAL_CONTROLE "
        "= :C ORDER BY 1, 2";
    // Romaneio 1001: item 4 pending and item 5 endorsed (both of types with approval), 6 rejected.
    romaneioBlock(kAprovar, 1001);
    // Approval moves the pending item 4 and the endorsed item 5 to A and leaves the rejected item
    // 6 alone.
    EXPECT_EQ(query(states, {{"C", 1}}), (QStringList{"1A", "2A", "3A", "4A", "5A", "6R", "7A", "8A"}));
    // Items 4 and 5 each gain a row of type A with the session's time and user. The earlier
    // endorsement of item 5 stays beside it, and the items that were already approved get no row.
    EXPECT_EQ(query(approvals, {{"C", 1}}),
              (QStringList{"4|A|2025-03-07 10:00:00|ZELDU", "5|A|2025-03-07 10:00:00|ZELDU",
                           "5|V|2025-03-03 18:00:00|CONFERENTE"}));
    // Cancelling removes the A rows, and what is left decides the state an item returns to: item 5
    // still has its V row and goes back to V, while item 4 has none and becomes pending.
    romaneioBlock(kCancelar, 1001);
    // Items 1, 2, 3, 7 and 8 stay approved: they had no approval row that could be withdrawn.
    EXPECT_EQ(query(states, {{"C", 1}}), (QStringList{"1A", "2A", "3A", "4P", "5V", "6R", "7A", "8A"}));
    EXPECT_EQ(query(approvals, {{"C", 1}}), QStringList{"5|V|2025-03-03 18:00:00|CONFERENTE"});
    // Romaneio 1007 as the demo has it: item 11 endorsed and approved, item 14 approved.
    romaneioBlock(kCancelar, 1007);
    // The same rule on approvals that were there from the start: 11 falls back to its endorsement
    // and 14, with no other row, to pending. The rejected item 13 is not touched.
    EXPECT_EQ(query(states, {{"C", 3}}), (QStringList{"9A", "10A", "11V", "12A", "13R", "14P"}));
    EXPECT_EQ(query(approvals, {{"C", 3}}), QStringList{"11|V|2025-03-04 18:00:00|CONFERENTE"});

    // An unknown romaneio is refused by both procedures, and one snapshot covers the two calls.
    const QStringList before = freightRows();
    EXPECT_EQ(errorOf([&] { romaneioBlock(kAprovar, 9999); }), "ORA-20001: Romaneio 9999 não encontrado.");
    EXPECT_EQ(errorOf([&] { romaneioBlock(kCancelar, 9999); }), "ORA-20001: Romaneio 9999 não encontrado.");
    EXPECT_EQ(freightRows(), before);
}

TEST_F(PkgRomaneio, TheClosingBlocksCommitAndTheCalculationDoesNot) {
    // With automatic commits the ROLLBACK statements below would have nothing to undo and the two
    // kinds of block could not be told apart.
    db->setAutoCommit(false);
    run("UPDATE ZELDU_VEN.ROMANEIO SET VALOR_FRETE = 0 WHERE SEQUENCIAL_ROMANEIO = 1001");
    // Makes the 0 permanent, so the rollback returns to it and not to the value the romaneio had
    // at the start.
    run("COMMIT");
    romaneioBlock(kCalcular, 1001);
    // The session sees its own uncommitted write, which shows that the calculation did run before
    // it is rolled back.
    EXPECT_EQ(value("SELECT VALOR_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"), "850");
    run("ROLLBACK");
    EXPECT_EQ(value("SELECT VALOR_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"), "0");
    // The COMMIT inside this block ends the transaction, so the ROLLBACK after it comes too late
    // to remove the closing date. A null departure date is accepted.
    romaneioBlock(kFechar, 1001, {{"DATA_SAIDA", Variant::null()}});
    run("ROLLBACK");
    EXPECT_EQ(value("SELECT DATA_FECHAMENTO_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"),
              "2025-03-07 00:00:00");
}

TEST_F(PkgRomaneio, TestsMakeAProcedureFailAndReadTheCalls) {
    auto& packages = ServerPackages::instance();
    // The failure is set under the full upper-case name of the procedure and stays in force until
    // it is cleared by name with nullopt.
    packages.setFailure("ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE",
                        QStringLiteral("ORA-20001: Fechamento suspenso"));
    const QStringList before = freightRows();
    const Variant exitDate = Variant::fromDate(QDate(2025, 3, 3));
    EXPECT_EQ(errorOf([&] {
                  romaneioBlock(kFechar, 1001, {{"DATA_SAIDA", exitDate}});
              }),
              "ORA-20001: Fechamento suspenso");
    // The planned failure has to behave like a real refusal and leave the rows as they were.
    EXPECT_EQ(freightRows(), before);
    // Without this the second closing below would fail as well and its error would escape the
    // test.
    packages.setFailure("ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE", std::nullopt);
    romaneioBlock(kCalcular, 1001);
    romaneioBlock(kFechar, 1001, {{"DATA_SAIDA", exitDate}});
    romaneioBlock(kAprovar, 1001);

    // The failed closing is recorded along with the three calls that went through, which makes
    // four, in the order they were made.
    const auto calls = packages.procedureCalls();
    // This has to stop the test on a mismatch, because the loop below uses the number of calls to
    // index the four expected entries.
    ASSERT_EQ(calls.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE", "ORA-20001: Fechamento suspenso"},
        {"ZELDU_VEN.PKG_ROMANEIO.CALCULAR_FRETE", ""},
        {"ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE", ""},
        {"ZELDU_VEN.PKG_ROMANEIO.APROVAR_LANCAMENTO", ""},
    };
    // The recorded error is the full text for the failed call and empty for the others. The
    // romaneio is the first argument of all three procedures, so one check fits every entry.
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].name, QLatin1String(expected[i].first)) << i;
        EXPECT_EQ(calls[i].error, QString::fromUtf8(expected[i].second)) << i;
        EXPECT_EQ(calls[i].args.front().toInt(), 1001) << i;
    }
    // Checked before the arguments are read by position. Entry 2 is the closing that went through:
    // the literal NULL in the block is recorded as a null trip, and the bound date arrives as the
    // third argument.
    ASSERT_EQ(calls[2].args.size(), 3u);
    EXPECT_TRUE(calls[2].args[1].isClear());
    EXPECT_EQ(calls[2].args[2].toDateTime().date(), QDate(2025, 3, 3));
}

TEST_F(PkgRomaneio, TheVehicleDescriptionFunction) {
    // For 99 and for NULL the function returns NULL and raises no error. The three results are
    // columns of a single row, hence one joined text.
    EXPECT_EQ(query("SELECT ZELDU_FRO.DESCRICAO_EQUIPAMENTO(11), ZELDU_FRO.DESCRICAO_EQUIPAMENTO(99), "
                    "ZELDU_FRO.DESCRICAO_EQUIPAMENTO(NULL) FROM DUAL"),
              QStringList{"Scania P310 Baú Frigorífico|<null>|<null>"});
}

}  // namespace
}  // namespace zeldu::oracle
