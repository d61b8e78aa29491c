// The freight rules of the server package ZELDU_VEN.PKG_ROMANEIO, and the fleet function
// ZELDU_FRO.DESCRICAO_EQUIPAMENTO, as the stand-in server runs them. Every refusal raises ORA-20001
// with a Portuguese text; the block that called the procedure then undoes whatever the procedure
// wrote (the block executor rolls back to the block's start). The rules, kept simple:
//
// CALCULAR_FRETE(romaneio)
//   Refuses an unknown or closed romaneio, one without its expense-control row, without vehicle,
//   whose vehicle has no fleet type, whose carrier has no freight calculation for the company (or
//   one whose expense type does not exist), or for which the price table has no price. The calculation is the
//   carrier's transhipment one (ID_CALCULO_TRANSBORDO) when the romaneio carries a transhipment
//   (TRANSBORDO_CARGA = 1) or has transhipment romaneios (POSSUI_ROMANEIO_TRANSBORDO = 1), else its normal
//   one (ID_CALCULO_FRETE). The freight is, for a distance table (TIPO_CALCULO_FRETE = 1): the tariff of the
//   band of the vehicle's fleet type holding the forecast distance (the routed km when not 0, else the
//   sector's distance; the lower band when two share a limit); for a table by sector: the entry of the
//   romaneio's sector (without one, the sector of its orders' customers that lies farthest) and the
//   vehicle's fleet type, whose value is
//     'K'   the largest value of the kilogram bands holding the net weight of its orders,
//     'FB'  the value plus VALOR_BONUS_KM per km driven beyond the start of the entry's km band,
//     else  the entry's value.
//   It replaces the automatic items of the calculation's expense type with one item (ORIGEM 'A',
//   quantity 1, value and unit value the freight, the carrier as supplier, the type's group, the
//   departure day) and sets ROMANEIO.VALOR_FRETE to the freight. It does not commit.
// FECHAR_FRETE(romaneio, trip, exit date)
//   Exactly one of romaneio and trip; refuses an unknown or closed one. Sets DATA_FECHAMENTO_FRETE
//   to TRUNC(SYSDATE); a trip's VALOR_FRETE becomes its credit items minus its debit items, rejected
//   ones left out (the trip window's net value). Writes a history row 'F' (SYSDATE, USER). The exit
//   date is taken and not used.
// DESFAZ_FECHAMENTO_FRETE(romaneio, trip, justification)
//   Exactly one of romaneio and trip; refuses an unknown one, one that is not closed and an empty
//   justification. Clears DATA_FECHAMENTO_FRETE and writes a history row 'C' with the
//   justification.
// APROVAR_LANCAMENTO(romaneio)
//   Refuses an unknown romaneio. Its items in 'P' or 'V' become 'A'; those whose type needs
//   approval get an approval row (ZELDU_FIN.TITULO_PAGAR_APROVACAO, TIPO 'A', SYSDATE, USER).
// CANCELAR_LANCAMENTO(romaneio)
//   Refuses an unknown romaneio. Its approved items whose type needs approval go back to 'V' when
//   they were endorsed, else to 'P', and lose their approval rows.
// ZELDU_FRO.DESCRICAO_EQUIPAMENTO(code): the vehicle's description, NULL for an unknown code.
#include <optional>

#include "platform/oracle/ServerPackages.h"

namespace zeldu::oracle {
namespace {

using Row = std::vector<Variant>;
using Binds = std::initializer_list<std::pair<const char*, Variant>>;

// Statements of the server's own code, through the session's adapter.
class ServerSql {
  public:
    explicit ServerSql(SqliteConnection& session) : session_(session) {}

    std::optional<Row> firstRow(const QString& sql, Binds binds) {
        auto st = run(sql, binds);
        if (!st->next()) return std::nullopt;
        Row row;
        for (int c = 0; c < st->columnCount(); ++c) row.push_back(st->value(c));
        return row;
    }
    // The first column of the first row; NULL without a row.
    Variant value(const QString& sql, Binds binds) {
        const auto row = firstRow(sql, binds);
        return row ? row->front() : Variant::null();
    }
    int execute(const QString& sql, Binds binds) { return run(sql, binds)->rowsAffected(); }

  private:
    std::unique_ptr<Statement> run(const QString& sql, Binds binds) {
        auto st = session_.prepare(sql);
        for (const auto& [name, value] : binds) st->bind(QString::fromLatin1(name), value);
        st->execute();
        return st;
    }
    SqliteConnection& session_;
};

[[noreturn]] void refuse(const QString& text) {
    throw OracleError(QStringLiteral("ORA-20001: ") + text, 20001);
}

std::optional<int64_t> optionalKey(const Variant& value) {
    if (value.isClear()) return std::nullopt;
    return value.toInt64();
}

bool isSet(const Variant& value) { return !value.isClear(); }
double numberOf(const Variant& value) { return value.isClear() ? 0.0 : value.toDouble(); }

// --- CALCULAR_FRETE --------------------------------------------------------------------------------

struct RomaneioForFreight {
    int64_t number;
    Variant company, carrier, vehicle, closed, departure, sector, kmStart, kmEnd, routedKm;
    bool transhipment;
};

struct Calculation {
    Variant priceTable, expenseType, tableName;
    bool byDistance;
};

RomaneioForFreight readRomaneio(ServerSql& sql, int64_t romaneio) {
    const auto row = sql.firstRow(
        QStringLiteral("SELECT R.CODIGO_EMPRESA, R.SEQUENCIAL_TRANSPORTADORA, R.CODIGO_VEICULO, "
                       "R.DATA_FECHAMENTO_FRETE, TRUNC(R.DATA_SAIDA), R.ID_SETOR_ENTREGA, R.KM_INICIAL, "
                       "R.KM_FINAL, R.KM_TOTAL_VIAGEM_ROTEIRIZACAO, "
                       "NVL(R.TRANSBORDO_CARGA, 0) + NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) "
                       "FROM ZELDU_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
        {{"ROMANEIO", Variant(romaneio)}});
    if (!row) refuse(QStringLiteral("Romaneio %1 não encontrado.").arg(romaneio));
    const Row& r = *row;
    return {romaneio, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], numberOf(r[9]) > 0};
}

Calculation readCalculation(ServerSql& sql, const RomaneioForFreight& r) {
    const auto row = sql.firstRow(
        QStringLiteral(
            "SELECT C.ID_PRECO_FRETE_DESTINO, C.ID_TIPO_DESPESA, "
            "PF.ID_PRECO_FRETE_DESTINO || ' - ' || PF.DESCRICAO, NVL(PF.TIPO_CALCULO_FRETE, 0) "
            "FROM ZELDU_VEN.TRANSPORTADORA_FRETE_VENDA T, ZELDU_VEN.CALCULO_FRETE C, "
            "ZELDU_VEN.PRECO_FRETE_DESTINO PF "
            "WHERE T.CODIGO_EMPRESA = :EMPRESA AND T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA "
            "AND C.ID_CALCULO_FRETE = DECODE(:TRANSBORDO, 1, T.ID_CALCULO_TRANSBORDO, T.ID_CALCULO_FRETE) "
            "AND PF.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO"),
        {{"EMPRESA", r.company},
         {"TRANSPORTADORA", r.carrier},
         {"TRANSBORDO", Variant(r.transhipment ? 1 : 0)}});
    if (!row)
        refuse(QStringLiteral("A transportadora %1 não tem cálculo de frete para a empresa %2.")
                   .arg(r.carrier.toString(), r.company.toString()));
    return {(*row)[0], (*row)[1], (*row)[2], numberOf((*row)[3]) == 1};
}

std::optional<double> distancePrice(ServerSql& sql, const RomaneioForFreight& r, const Calculation& c,
                                    const Variant& fleetType) {
    Variant distance = numberOf(r.routedKm) != 0 ? r.routedKm : Variant::null();
    if (!isSet(distance) && isSet(r.sector))
        distance =
            sql.value(QStringLiteral(
                          "SELECT DISTANCIA_KM FROM ZELDU_VEN.SETOR_ENTREGA WHERE ID_SETOR_ENTREGA = :SETOR"),
                      {{"SETOR", r.sector}});
    if (!isSet(distance))
        refuse(QStringLiteral("O romaneio %1 não tem distância prevista (roteirização ou setor de entrega).")
                   .arg(r.number));
    const Variant tariff =
        sql.value(QStringLiteral("SELECT VALOR_TARIFA FROM ZELDU_VEN.V_FRETE_DESTINO_FAIXA_KM "
                                 "WHERE ID_PRECO_FRETE_DESTINO = :TABELA AND CODIGO_TIPO = :FROTA "
                                 "AND :DISTANCIA BETWEEN DISTANCIA_INICIAL AND DISTANCIA_KM_VIAGEM "
                                 "ORDER BY DISTANCIA_INICIAL, ID_FRETE_DESTINO_FAIXA_KM"),
                  {{"TABELA", c.priceTable}, {"FROTA", fleetType}, {"DISTANCIA", distance}});
    return isSet(tariff) ? std::optional(tariff.toDouble()) : std::nullopt;
}

Variant farthestOrderSector(ServerSql& sql, int64_t romaneio) {
    return sql.value(
        QStringLiteral(
            "SELECT S.ID_SETOR_ENTREGA FROM ZELDU_VEN.PEDIDO P, ZELDU_VEN.ROMANEIO RO, "
            "ZELDU_FIN.CLIENTE C, ZELDU_VEN.SETOR_ENTREGA S "
            "WHERE P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO "
            "AND (RO.SEQUENCIAL_ROMANEIO = :ROMANEIO OR RO.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO) "
            "AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
            "AND S.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA "
            "ORDER BY S.DISTANCIA_KM DESC, S.ID_SETOR_ENTREGA"),
        {{"ROMANEIO", Variant(romaneio)}});
}

std::optional<double> tablePrice(ServerSql& sql, const RomaneioForFreight& r, const Calculation& c,
                                 const Variant& fleetType) {
    const Variant sector = isSet(r.sector) ? r.sector : farthestOrderSector(sql, r.number);
    const auto entry = sql.firstRow(
        QStringLiteral(
            "SELECT P.TIPO_VALOR, F.ID_PRECO_FRETE_DESTINO_FROTA, F.VALOR "
            "FROM ZELDU_VEN.PRECO_FRETE_DESTINO_ITEM P, ZELDU_VEN.PRECO_FRETE_DESTINO_FROTA F "
            "WHERE P.ID_PRECO_FRETE_DESTINO = :TABELA AND P.ID_SETOR_ENTREGA = :SETOR "
            "AND F.ID_PRECO_FRETE_DESTINO_ITEM = P.ID_PRECO_FRETE_DESTINO_ITEM AND F.TIPO_FROTA = :FROTA "
            "ORDER BY F.ID_PRECO_FRETE_DESTINO_FROTA"),
        {{"TABELA", c.priceTable}, {"SETOR", sector}, {"FROTA", fleetType}});
    if (!entry) return std::nullopt;
    const QString kind = (*entry)[0].toString();
    const Variant fleetEntry = (*entry)[1];
    if (kind == QLatin1String("K")) {
        const Variant netWeight = sql.value(
            QStringLiteral(
                "SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM ZELDU_VEN.ITEM_PEDIDO IT, ZELDU_VEN.PEDIDO P "
                "WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
            {{"ROMANEIO", Variant(r.number)}});
        const Variant bandValue =
            sql.value(QStringLiteral("SELECT MAX(VALOR) FROM ZELDU_VEN.PRECO_FRETE_FAIXA_KG WHERE "
                                     "ID_PRECO_FRETE_DESTINO_FROTA = :FROTA "
                                     "AND :PESO BETWEEN FAIXA_KG_INICIAL AND FAIXA_KG_FINAL"),
                      {{"FROTA", fleetEntry}, {"PESO", netWeight}});
        return isSet(bandValue) ? std::optional(bandValue.toDouble()) : std::nullopt;
    }
    double value = numberOf((*entry)[2]);
    if (kind == QLatin1String("FB")) {
        const auto band = sql.firstRow(
            QStringLiteral("SELECT FAIXA_KM_INICIAL, VALOR_BONUS_KM FROM ZELDU_VEN.PRECO_FRETE_FAIXA_KM "
                           "WHERE ID_PRECO_FRETE_DESTINO_FROTA = :FROTA ORDER BY FAIXA_KM_INICIAL"),
            {{"FROTA", fleetEntry}});
        const double driven = numberOf(r.kmEnd) - numberOf(r.kmStart);
        if (band && isSet((*band)[0]) && numberOf((*band)[0]) < driven)
            value += numberOf((*band)[1]) * (driven - numberOf((*band)[0]));
    }
    return value;
}

Variant calcularFrete(ServerCall& call) {
    ServerSql sql(call.session);
    const auto romaneio = optionalKey(call.arg(0));
    if (!romaneio) refuse(QStringLiteral("Informe o romaneio do cálculo do frete."));
    const RomaneioForFreight r = readRomaneio(sql, *romaneio);
    if (isSet(r.closed)) refuse(QStringLiteral("O frete do romaneio %1 já está fechado.").arg(r.number));
    const Variant control =
        sql.value(QStringLiteral("SELECT SEQUENCIAL_CONTROLE FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE "
                                 "SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                  {{"ROMANEIO", Variant(r.number)}});
    if (!isSet(control))
        refuse(QStringLiteral("O romaneio %1 não tem lançamento de despesa para o frete.").arg(r.number));
    if (!isSet(r.vehicle)) refuse(QStringLiteral("O romaneio %1 não tem veículo.").arg(r.number));
    const Variant fleetType = sql.value(
        QStringLiteral("SELECT CODIGO_TIPO FROM ZELDU_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :VEICULO"),
        {{"VEICULO", r.vehicle}});
    if (!isSet(fleetType))
        refuse(QStringLiteral("O veículo %1 não tem tipo de frota.").arg(r.vehicle.toString()));
    const Calculation c = readCalculation(sql, r);
    if (!isSet(sql.value(
            QStringLiteral("SELECT 1 FROM ZELDU_FRO.TIPO_DESPESA WHERE SEQUENCIAL_TIPO_DESPESA = :TIPO"),
            {{"TIPO", c.expenseType}})))
        refuse(QStringLiteral("O tipo de despesa %1 do cálculo de frete não existe.")
                   .arg(c.expenseType.toString()));
    const auto freight =
        c.byDistance ? distancePrice(sql, r, c, fleetType) : tablePrice(sql, r, c, fleetType);
    if (!freight)
        refuse(QStringLiteral("Não há preço de frete para o romaneio %1 na tabela %2.")
                   .arg(r.number)
                   .arg(c.tableName.toString()));

    sql.execute(QStringLiteral(
                    "DELETE FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = :CONTROLE "
                    "AND ORIGEM = 'A' AND NVL(COMPLEMENTO_CTE, 0) = 0 AND SEQUENCIAL_TIPO_DESPESA = :TIPO"),
                {{"CONTROLE", control}, {"TIPO", c.expenseType}});
    sql.execute(
        QStringLiteral(
            "INSERT INTO ZELDU_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE, "
            "SEQUENCIAL_TIPO_DESPESA, CODIGO_FORNECEDOR, DATA_OCORRENCIA, QUANTIDADE, VALOR_DESPESA, "
            "VALOR_UNITARIO, ID_GRUPO_DESPESA, OBSERVACAO, ORIGEM, COMPLEMENTO_CTE) "
            "SELECT ZELDU_FRO.SQ_ITEM_LANCAMENTO_DESPESA.NEXTVAL, :CONTROLE, T.SEQUENCIAL_TIPO_DESPESA, "
            ":TRANSPORTADORA, :DATA, 1, :VALOR, :VALOR, T.ID_GRUPO_DESPESA, 'Frete calculado: tabela ' || "
            ":TABELA, "
            "'A', 0 FROM ZELDU_FRO.TIPO_DESPESA T WHERE T.SEQUENCIAL_TIPO_DESPESA = :TIPO"),
        {{"CONTROLE", control},
         {"TRANSPORTADORA", r.carrier},
         {"DATA", r.departure},
         {"VALOR", Variant(*freight)},
         {"TABELA", c.tableName},
         {"TIPO", c.expenseType}});
    sql.execute(
        QStringLiteral(
            "UPDATE ZELDU_VEN.ROMANEIO SET VALOR_FRETE = :VALOR WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
        {{"VALOR", Variant(*freight)}, {"ROMANEIO", Variant(r.number)}});
    return Variant();
}

// --- FECHAR_FRETE / DESFAZ_FECHAMENTO_FRETE --------------------------------------------------------

// The row a closing works on: a romaneio or a carrier trip, never both.
struct FreightRow {
    Variant romaneio, trip;
    QString table, keyColumn;
    QString ofRow;     // "do romaneio 1001", "da viagem 201"
    QString notFound;  // the refusal for a row that does not exist
    int64_t key;
    bool isTrip() const { return isSet(trip); }
};

FreightRow freightRow(ServerCall& call) {
    const auto romaneio = optionalKey(call.arg(0));
    const auto trip = optionalKey(call.arg(1));
    if (romaneio.has_value() == trip.has_value())
        refuse(QStringLiteral("Informe o romaneio ou a viagem do frete, um dos dois."));
    if (romaneio)
        return {Variant(*romaneio),
                Variant::null(),
                QStringLiteral("ZELDU_VEN.ROMANEIO"),
                QStringLiteral("SEQUENCIAL_ROMANEIO"),
                QStringLiteral("do romaneio %1").arg(*romaneio),
                QStringLiteral("Romaneio %1 não encontrado.").arg(*romaneio),
                *romaneio};
    return {Variant::null(),
            Variant(*trip),
            QStringLiteral("ZELDU_VEN.VIAGEM_TRANSPORTADORA"),
            QStringLiteral("ID_VIAGEM_TRANSPORTADORA"),
            QStringLiteral("da viagem %1").arg(*trip),
            QStringLiteral("Viagem %1 não encontrada.").arg(*trip),
            *trip};
}

// The row's closing date; refuses a row that does not exist.
Variant closingDate(ServerSql& sql, const FreightRow& row) {
    const auto found = sql.firstRow(QStringLiteral("SELECT DATA_FECHAMENTO_FRETE FROM %1 WHERE %2 = :CHAVE")
                                        .arg(row.table, row.keyColumn),
                                    {{"CHAVE", Variant(row.key)}});
    if (!found) refuse(row.notFound);
    return found->front();
}

void writeHistory(ServerSql& sql, const FreightRow& row, const char* kind, const Variant& justification) {
    sql.execute(
        QStringLiteral("INSERT INTO ZELDU_VEN.HISTORICO_FECHAMENTO_FRETE (ID_HISTORICO_FECHAMENTO_FRETE, "
                       "SEQUENCIAL_ROMANEIO, ID_VIAGEM_TRANSPORTADORA, TIPO, DATA, USUARIO, "
                       "JUSTIFICATIVA_CANCELAMENTO) VALUES (ZELDU_VEN.SQ_HISTORICO_FECHAMENTO_FRETE.NEXTVAL, "
                       ":ROMANEIO, :VIAGEM, :TIPO, SYSDATE, USER, :JUSTIFICATIVA)"),
        {{"ROMANEIO", row.romaneio},
         {"VIAGEM", row.trip},
         {"TIPO", Variant(QString::fromLatin1(kind))},
         {"JUSTIFICATIVA", justification}});
}

Variant fecharFrete(ServerCall& call) {
    ServerSql sql(call.session);
    const FreightRow row = freightRow(call);
    if (isSet(closingDate(sql, row))) refuse(QStringLiteral("O frete %1 já está fechado.").arg(row.ofRow));
    if (row.isTrip())
        sql.execute(
            QStringLiteral(
                "UPDATE ZELDU_VEN.VIAGEM_TRANSPORTADORA SET VALOR_FRETE = "
                "(SELECT NVL(SUM(DECODE(T.TIPO_DESPESA, 'C', I.VALOR_DESPESA, 'D', -I.VALOR_DESPESA, 0)), 0) "
                "FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, ZELDU_FRO.TIPO_DESPESA T, "
                "ZELDU_FRO.LANCAMENTO_DESPESA L "
                "WHERE I.SEQUENCIAL_CONTROLE = L.SEQUENCIAL_CONTROLE "
                "AND T.SEQUENCIAL_TIPO_DESPESA = I.SEQUENCIAL_TIPO_DESPESA "
                "AND I.SITUACAO_APROVACAO <> 'R' AND L.ID_VIAGEM_TRANSPORTADORA = :VIAGEM) "
                "WHERE ID_VIAGEM_TRANSPORTADORA = :VIAGEM"),
            {{"VIAGEM", row.trip}});
    sql.execute(QStringLiteral("UPDATE %1 SET DATA_FECHAMENTO_FRETE = TRUNC(SYSDATE) WHERE %2 = :CHAVE")
                    .arg(row.table, row.keyColumn),
                {{"CHAVE", Variant(row.key)}});
    writeHistory(sql, row, "F", Variant::null());
    return Variant();
}

Variant desfazFechamentoFrete(ServerCall& call) {
    ServerSql sql(call.session);
    const FreightRow row = freightRow(call);
    if (!isSet(closingDate(sql, row))) refuse(QStringLiteral("O frete %1 não está fechado.").arg(row.ofRow));
    const Variant justification = call.arg(2);
    if (justification.toString().trimmed().isEmpty())
        refuse(QStringLiteral("Informe a justificativa para desfazer o fechamento do frete."));
    sql.execute(QStringLiteral("UPDATE %1 SET DATA_FECHAMENTO_FRETE = NULL WHERE %2 = :CHAVE")
                    .arg(row.table, row.keyColumn),
                {{"CHAVE", Variant(row.key)}});
    writeHistory(sql, row, "C", justification);
    return Variant();
}

// --- APROVAR_LANCAMENTO / CANCELAR_LANCAMENTO ------------------------------------------------------

// The items of the romaneio's expense-control rows (a sub-select on :ROMANEIO).
constexpr const char* kRomaneioItems =
    "SELECT I.SEQUENCIAL_ITEM_LANCAMENTO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, "
    "ZELDU_FRO.LANCAMENTO_DESPESA L "
    "WHERE I.SEQUENCIAL_CONTROLE = L.SEQUENCIAL_CONTROLE AND L.SEQUENCIAL_ROMANEIO = :ROMANEIO";
// The same, only items whose type needs approval.
constexpr const char* kRomaneioItemsNeedingApproval =
    "SELECT I.SEQUENCIAL_ITEM_LANCAMENTO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, "
    "ZELDU_FRO.LANCAMENTO_DESPESA L, "
    "ZELDU_FRO.TIPO_DESPESA T WHERE I.SEQUENCIAL_CONTROLE = L.SEQUENCIAL_CONTROLE "
    "AND T.SEQUENCIAL_TIPO_DESPESA = I.SEQUENCIAL_TIPO_DESPESA AND NVL(T.NECESSITA_APROVACAO, 0) = 1 "
    "AND L.SEQUENCIAL_ROMANEIO = :ROMANEIO";

int64_t existingRomaneio(ServerSql& sql, const Variant& argument) {
    const auto romaneio = optionalKey(argument);
    if (!romaneio) refuse(QStringLiteral("Informe o romaneio dos lançamentos."));
    if (!isSet(sql.value(
            QStringLiteral("SELECT 1 FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
            {{"ROMANEIO", Variant(*romaneio)}})))
        refuse(QStringLiteral("Romaneio %1 não encontrado.").arg(*romaneio));
    return *romaneio;
}

Variant aprovarLancamento(ServerCall& call) {
    ServerSql sql(call.session);
    const Variant romaneio(existingRomaneio(sql, call.arg(0)));
    sql.execute(
        QStringLiteral(
            "INSERT INTO ZELDU_FIN.TITULO_PAGAR_APROVACAO (ID_ITEM_LANCAMENTO_DESPESA, TIPO, DATA, USUARIO) "
            "SELECT I.SEQUENCIAL_ITEM_LANCAMENTO, 'A', SYSDATE, USER "
            "FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I WHERE I.SITUACAO_APROVACAO IN ('P', 'V') "
            "AND I.SEQUENCIAL_ITEM_LANCAMENTO IN (%1)")
            .arg(QLatin1String(kRomaneioItemsNeedingApproval)),
        {{"ROMANEIO", romaneio}});
    sql.execute(
        QStringLiteral("UPDATE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA SET SITUACAO_APROVACAO = 'A' "
                       "WHERE SITUACAO_APROVACAO IN ('P', 'V') AND SEQUENCIAL_ITEM_LANCAMENTO IN (%1)")
            .arg(QLatin1String(kRomaneioItems)),
        {{"ROMANEIO", romaneio}});
    return Variant();
}

Variant cancelarLancamento(ServerCall& call) {
    ServerSql sql(call.session);
    const Variant romaneio(existingRomaneio(sql, call.arg(0)));
    sql.execute(
        QStringLiteral("UPDATE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I SET SITUACAO_APROVACAO = "
                       "CASE WHEN EXISTS (SELECT 1 FROM ZELDU_FIN.TITULO_PAGAR_APROVACAO A "
                       "WHERE A.ID_ITEM_LANCAMENTO_DESPESA = I.SEQUENCIAL_ITEM_LANCAMENTO AND A.TIPO = 'V') "
                       "THEN 'V' ELSE 'P' END "
                       "WHERE I.SITUACAO_APROVACAO = 'A' AND I.SEQUENCIAL_ITEM_LANCAMENTO IN (%1)")
            .arg(QLatin1String(kRomaneioItemsNeedingApproval)),
        {{"ROMANEIO", romaneio}});
    sql.execute(QStringLiteral("DELETE FROM ZELDU_FIN.TITULO_PAGAR_APROVACAO WHERE TIPO = 'A' "
                               "AND ID_ITEM_LANCAMENTO_DESPESA IN (%1)")
                    .arg(QLatin1String(kRomaneioItemsNeedingApproval)),
                {{"ROMANEIO", romaneio}});
    return Variant();
}

Variant descricaoEquipamento(ServerCall& call) {
    ServerSql sql(call.session);
    return sql.value(
        QStringLiteral("SELECT DESCRICAO FROM ZELDU_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO"),
        {{"CODIGO", call.arg(0)}});
}

using Kind = ServerRoutineRegistration::Kind;
const ServerRoutineRegistration kCalcularFrete(Kind::Procedure, "ZELDU_VEN.PKG_ROMANEIO.CALCULAR_FRETE",
                                               calcularFrete);
const ServerRoutineRegistration kFecharFrete(Kind::Procedure, "ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE",
                                             fecharFrete);
const ServerRoutineRegistration kDesfazFechamento(Kind::Procedure,
                                                  "ZELDU_VEN.PKG_ROMANEIO.DESFAZ_FECHAMENTO_FRETE",
                                                  desfazFechamentoFrete);
const ServerRoutineRegistration kAprovarLancamento(Kind::Procedure,
                                                   "ZELDU_VEN.PKG_ROMANEIO.APROVAR_LANCAMENTO",
                                                   aprovarLancamento);
const ServerRoutineRegistration kCancelarLancamento(Kind::Procedure,
                                                    "ZELDU_VEN.PKG_ROMANEIO.CANCELAR_LANCAMENTO",
                                                    cancelarLancamento);
const ServerRoutineRegistration kDescricaoEquipamento(Kind::Function, "ZELDU_FRO.DESCRICAO_EQUIPAMENTO",
                                                      descricaoEquipamento);

}  // namespace
}  // namespace zeldu::oracle
