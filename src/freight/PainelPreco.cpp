/*
 * Builds one large query that picks the romaneio's price entry and works out its value, then turns
 * the current row into the visibility of the panel's fields. Six SELECT branches, one for each
 * pairing of pricing model and kind of romaneio, are joined by UNION ALL and wrapped in an outer
 * SELECT that adds the bonuses. Opening reads the price row first, then the factor keyed by that
 * row, then applies the rule; a kilometre change repeats the last two steps. Estado carries over
 * between runs, since the partial rule changes only some of it.
 */
#include "freight/PainelPreco.h"

#include <array>

#include "common/U_ZELDU.h"
#include "freight/FechamentoFreteRomaneioSql.h"

namespace zeldu::freight {

namespace {

using namespace Qt::StringLiterals;

// The romaneio with its weights and its forecast distance (the routed distance, else its sector's).
// PESO_LIQUIDO_ROMANEIO chooses the kilogram band; PESO_BRUTO_ROMANEIO decides the weight bonus: an
// item's recorded gross weight, else its quantity plus its packaging (none for 'CCO' products), over
// the romaneio's own orders.
const QString kPesoBruto = uR"((SELECT SUM( NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR,0) + DECODE(PR.TIPO_CLASSIFICACAO,'CCO',0,(((NVL(PR.EMBALAGEM_INDIVIDUAL,0) * NVL(PR.QUANTIDADE_EMBALAGEM,0)) + NVL((SELECT E.PESO FROM ZELDU_VEN.EMBALAGEM E WHERE E.ID_EMBALAGEM = PR.ID_EMBALAGEM),0) + NVL(PR.TARA_PRODUCAO,0)) * IP.QUANTIDADE_FATURAR))) )
           FROM ZELDU_VEN.ITEM_PEDIDO IP, ZELDU_VEN.PEDIDO PED, ZELDU_VEN.PRODUTO PR
          WHERE IP.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
            AND PED.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
            AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO))"_s;

// The net weight of the romaneio's own orders chooses the kilogram band.
const QString kPesoLiquido = uR"(NVL((SELECT SUM(IT.QUANTIDADE_PESO)
               FROM ZELDU_VEN.ITEM_PEDIDO IT, ZELDU_VEN.PEDIDO PED
              WHERE IT.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
                AND PED.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO), 0))"_s;

// The sector of an order is its romaneio's sector, else its customer's; the orders counted are those
// of the romaneio and of the romaneios whose master it is.
QString testePedidos(const QString& setor) {
    // EXISTS keeps a price entry from being repeated for each order that matches it: ten orders in
    // one sector still give one row. The argument is the column to compare, which differs between
    // the two models.
    return uR"(EXISTS (SELECT 1
                 FROM ZELDU_VEN.PEDIDO PED, ZELDU_VEN.ROMANEIO RO
                WHERE PED.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                  AND (RO.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO OR RO.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO)
                  AND NVL(RO.ID_SETOR_ENTREGA, (SELECT CLI.ID_SETOR_ENTREGA FROM ZELDU_FIN.CLIENTE CLI
                                                 WHERE CLI.CODIGO_CLIENTE = PED.CODIGO_CLIENTE)) = %1))"_s.arg(setor);
}

// Prices by sector and fleet type. For 'K' the value comes from the kilogram bands, whose limits
// are both inclusive: with bands 0 to 1000 and 1000 to 2000, a weight of 1000 matches both and MAX
// takes the dearer. A weight outside the bands leaves VALOR null. The kilometre bonus table is
// outer joined, so an entry without bonus rows still appears. The zeros at the end hold the places
// of the tariff columns, which only the distance model fills.
const QString kTabelaPorSetor = uR"(SELECT PF.ID_PRECO_FRETE_DESTINO || ' - ' || PF.DESCRICAO DESCRICAO_TABELA,
       TF.DESCRICAO DESCRICAO_FROTA,
       P.TIPO_VALOR,
       E.CAPACIDADE_CARGA,
       TF.CAPACIDADE_KG,
       DECODE(P.TIPO_VALOR, 'K', (SELECT MAX(PK.VALOR)
                                    FROM ZELDU_VEN.PRECO_FRETE_FAIXA_KG PK
                                   WHERE PK.ID_PRECO_FRETE_DESTINO_FROTA = F.ID_PRECO_FRETE_DESTINO_FROTA
                                     AND %PESO_LIQUIDO% BETWEEN PK.FAIXA_KG_INICIAL AND PK.FAIXA_KG_FINAL),
              F.VALOR) VALOR,
       F.ID_PRECO_FRETE_DESTINO_FROTA,
       KM.VALOR_BONUS_KM,
       KM.VALOR_BONUS_KM_PESO,
       KM.FAIXA_KM_INICIAL,
       NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0) DISTANCIA_KM,
       F.PESO_MAXIMO,
       %PESO_BRUTO% PESO_BRUTO_ROMANEIO,
       R.KM_FINAL KM_PREVISTO,
       0 VALOR_TARIFA,
       0 DISTANCIA_KM_VIAGEM,
       0 VALOR_KM
  FROM ZELDU_VEN.ROMANEIO R,
       ZELDU_VEN.TRANSPORTADORA_FRETE_VENDA T, ZELDU_VEN.CALCULO_FRETE C, ZELDU_FRO.TIPO_DESPESA TD,
       ZELDU_VEN.PRECO_FRETE_DESTINO PF, ZELDU_VEN.PRECO_FRETE_DESTINO_ITEM P,
       ZELDU_VEN.PRECO_FRETE_DESTINO_FROTA F, ZELDU_VEN.PRECO_FRETE_FAIXA_KM KM,
       ZELDU_FRO.EQUIPAMENTO E, ZELDU_FRO.TIPO_FROTA TF, ZELDU_VEN.SETOR_ENTREGA S
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
   AND TF.CODIGO_TIPO = E.CODIGO_TIPO
   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA
   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
   AND C.ID_CALCULO_FRETE = %CALCULO%
   AND TD.SEQUENCIAL_TIPO_DESPESA = C.ID_TIPO_DESPESA
   AND PF.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO
   AND NVL(PF.TIPO_CALCULO_FRETE, 0) = 0
   AND %TIPO%
   AND P.ID_PRECO_FRETE_DESTINO = PF.ID_PRECO_FRETE_DESTINO
   AND S.ID_SETOR_ENTREGA = P.ID_SETOR_ENTREGA
   AND F.ID_PRECO_FRETE_DESTINO_ITEM = P.ID_PRECO_FRETE_DESTINO_ITEM
   AND F.TIPO_FROTA = E.CODIGO_TIPO
   AND KM.ID_PRECO_FRETE_DESTINO_FROTA(+) = F.ID_PRECO_FRETE_DESTINO_FROTA
   AND %SETOR%)"_s;

// Prices by distance band. The columns must keep the number, order and compatible types of the
// sector model, because UNION ALL matches them by position; the NULLs stand in for the bonus
// columns and the weight limit. The forecast distance is the routed one, or the sector's when that
// is null or zero: routed 0 and sector 85 look for the band that contains 85. The same DECODE
// appears in the column list and in the band test, so both must change together.
const QString kTabelaPorDistancia = uR"(SELECT PF.ID_PRECO_FRETE_DESTINO || ' - ' || PF.DESCRICAO DESCRICAO_TABELA,
       TF.DESCRICAO DESCRICAO_FROTA,
       'V' TIPO_VALOR,
       E.CAPACIDADE_CARGA,
       TF.CAPACIDADE_KG,
       FD.VALOR_TARIFA VALOR,
       FD.ID_FRETE_DESTINO_FAIXA_KM ID_PRECO_FRETE_DESTINO_FROTA,
       NULL VALOR_BONUS_KM,
       NULL VALOR_BONUS_KM_PESO,
       FD.DISTANCIA_KM_VIAGEM FAIXA_KM_INICIAL,
       NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0) DISTANCIA_KM,
       NULL PESO_MAXIMO,
       %PESO_BRUTO% PESO_BRUTO_ROMANEIO,
       DECODE(NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO,0),0,S.DISTANCIA_KM,R.KM_TOTAL_VIAGEM_ROTEIRIZACAO) KM_PREVISTO,
       FD.VALOR_TARIFA,
       FD.DISTANCIA_KM_VIAGEM,
       FD.VALOR_KM
  FROM ZELDU_VEN.ROMANEIO R,
       ZELDU_VEN.TRANSPORTADORA_FRETE_VENDA T, ZELDU_VEN.CALCULO_FRETE C, ZELDU_FRO.TIPO_DESPESA TD,
       ZELDU_VEN.PRECO_FRETE_DESTINO PF, ZELDU_VEN.V_FRETE_DESTINO_FAIXA_KM FD,
       ZELDU_FRO.EQUIPAMENTO E, ZELDU_FRO.TIPO_FROTA TF, ZELDU_VEN.SETOR_ENTREGA S
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
   AND TF.CODIGO_TIPO = E.CODIGO_TIPO
   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA
   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
   AND C.ID_CALCULO_FRETE = %CALCULO%
   AND TD.SEQUENCIAL_TIPO_DESPESA = C.ID_TIPO_DESPESA
   AND PF.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO
   AND NVL(PF.TIPO_CALCULO_FRETE, 0) = 1
   AND %TIPO%
   AND S.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA
   AND FD.ID_PRECO_FRETE_DESTINO = PF.ID_PRECO_FRETE_DESTINO
   AND FD.CODIGO_TIPO = E.CODIGO_TIPO
   AND DECODE(NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO,0),0,S.DISTANCIA_KM,R.KM_TOTAL_VIAGEM_ROTEIRIZACAO)
       BETWEEN FD.DISTANCIA_INICIAL AND FD.DISTANCIA_KM_VIAGEM
   AND %SETOR%)"_s;

// The kinds of romaneio and the carrier's calculation each one uses.
const QString kNormal =
    u"NVL(R.TRANSBORDO_CARGA,0) = 0 AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO,0) = 0"_s;
// The three kinds exclude one another, so a romaneio fits at most one of them.
const QString kMestreDeTransbordo =
    u"NVL(R.TRANSBORDO_CARGA,0) = 0 AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO,0) = 1"_s;
// The second flag is not tested here: a transshipment romaneio belongs to this kind whatever it
// holds.
const QString kTransbordo = u"NVL(R.TRANSBORDO_CARGA,0) = 1"_s;
const QString kCalculoNormal = u"T.ID_CALCULO_FRETE"_s;
// A carrier with this column null joins to no calculation, so the branches that use it return no
// row.
const QString kCalculoTransbordo = u"T.ID_CALCULO_TRANSBORDO"_s;

struct Ramo {
    const QString* modelo;   // entries by sector and fleet, or distance bands
    const QString* tipo;     // the kind of romaneio
    const QString* calculo;  // the carrier's calculation it uses
    QString setor;           // the sector rule, beside the one the model holds
};

// Fills the placeholders of each model. TIPO_CALCULO_FRETE splits the models (0 or null by sector,
// 1 by distance) and the kind conditions split the romaneios, so the branches do not overlap and
// UNION ALL needs no duplicate removal. The master's distance branch takes 1 = 1 because that
// model already ties S to the romaneio's sector. The distance model has no %PESO_LIQUIDO%, so that
// replacement leaves it unchanged.
QString ramos() {
    const std::array<Ramo, 6> tabela{{
        {&kTabelaPorSetor, &kNormal, &kCalculoNormal, testePedidos(u"P.ID_SETOR_ENTREGA"_s)},
        {&kTabelaPorSetor, &kMestreDeTransbordo, &kCalculoTransbordo, u"P.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA"_s},
        {&kTabelaPorSetor, &kTransbordo, &kCalculoTransbordo, testePedidos(u"P.ID_SETOR_ENTREGA"_s)},
        {&kTabelaPorDistancia, &kNormal, &kCalculoNormal, testePedidos(u"S.ID_SETOR_ENTREGA"_s)},
        {&kTabelaPorDistancia, &kMestreDeTransbordo, &kCalculoTransbordo, u"1 = 1"_s},
        {&kTabelaPorDistancia, &kTransbordo, &kCalculoTransbordo, testePedidos(u"S.ID_SETOR_ENTREGA"_s)},
    }};
    QStringList partes;
    for (const Ramo& ramo : tabela)
        partes << QString(*ramo.modelo)
                      .replace(u"%CALCULO%"_s, *ramo.calculo)
                      .replace(u"%TIPO%"_s, *ramo.tipo)
                      .replace(u"%SETOR%"_s, ramo.setor)
                      .replace(u"%PESO_LIQUIDO%"_s, kPesoLiquido)
                      .replace(u"%PESO_BRUTO%"_s, kPesoBruto);
    return partes.join(u"\n UNION ALL\n"_s);
}

// Pays for the kilometres driven beyond the band's start: start 100, driven 130 and a rate of 2
// give 60. At exactly 100, or with no bonus row, the result is 0.
const QString kBonusKm =
    u"CASE WHEN TMP.FAIXA_KM_INICIAL < TMP.DISTANCIA_KM THEN (TMP.VALOR_BONUS_KM * (TO_NUMBER(TMP.DISTANCIA_KM)-TMP.FAIXA_KM_INICIAL)) ELSE 0 END"_s;
// The weight only decides whether this bonus applies; the amount depends on the extra kilometres,
// not the extra kilos. With a limit of 10000, a gross weight of 12000, a rate of 0.5 and 30
// kilometres past the start, it is 15. A null or zero limit gives 0.
const QString kBonusPeso =
    u"CASE WHEN NVL(TMP.PESO_MAXIMO,0) > 0 AND TMP.PESO_MAXIMO < TMP.PESO_BRUTO_ROMANEIO THEN TMP.VALOR_BONUS_KM_PESO * (TO_NUMBER(TMP.DISTANCIA_KM)-TMP.FAIXA_KM_INICIAL) ELSE 0 END"_s;

}  // namespace

// The bonuses are computed outside the union because an alias such as FAIXA_KM_INICIAL cannot be
// used in the SELECT that defines it. Each expression is inserted twice, once as its own column
// and once inside the total.
QString sqlTabelaPreco() {
    return uR"(SELECT TMP.*,
       DECODE(TMP.TIPO_VALOR, 'F', 'Valor Fechado', 'P', 'Peso', 'C', 'Combinado', 'K', 'Faixa Kg', 'M', 'Faixa Km','V','Tarifa: R$') DESCRICAO_TIPO_VALOR,
       %1 BONUS_KM,
       %2 BONUS_PESO,
       TMP.VALOR + %1 + %2 VALOR_TOTAL_FRETE,
       '(Acima Peso Combinado ' || TRIM(TO_CHAR(TMP.PESO_MAXIMO, '999G999G999D999', 'NLS_NUMERIC_CHARACTERS='',.''')) || ' Kg)' LABEL_PESO_ACIMA
  FROM (
)"_s.arg(kBonusKm, kBonusPeso) +
           ramos() + u"\n) TMP"_s;
}

// Starts from the previous state, so whatever a branch leaves alone survives.
EstadoPainelPreco estadoPainelPreco(const QString& tipoValor, const QString& tipoFator, const QString& fator,
                                    const QString& textoAnterior, bool naAbertura,
                                    const EstadoPainelPreco& anterior) {
    EstadoPainelPreco estado = anterior;
    estado.textoFator = textoAnterior;
    const bool bonus = tipoValor == u"FB"_s;
    if (tipoValor == u"M"_s) {
        estado.valorVisivel = false;
        estado.fatorVisivel = true;
        // With kind 'R' and factor 2 the caption reads "- Fator:2 Peso Real(Bruto) qdo acima da
        // capacidade".
        if (tipoFator == u"R"_s)
            estado.textoFator = u"- Fator:"_s + fator + u" Peso Real(Bruto) qdo acima da capacidade"_s;
        else if (tipoFator == u"C"_s)
            estado.textoFator = u"- Fator:"_s + fator + u" Capacidade Frota"_s;
    } else {
        // On a kilometre change 'FB' must stay hidden here, because the function returns before
        // the later line that hides it on opening.
        estado.valorVisivel = naAbertura || !bonus;
        estado.fatorVisivel = false;
    }
    // The tariff row, the bonus panel and the table height depend on the price entry alone, which
    // a kilometre change does not reread.
    if (!naAbertura) return estado;
    estado.tarifaVisivel = tipoValor == u"V"_s;
    estado.bonusVisivel = bonus;
    if (bonus) estado.valorVisivel = false;
    estado.alturaTabela = bonus ? kAlturaTabelaComBonus : kAlturaTabelaSemBonus;
    return estado;
}

PainelPrecoLogic::PainelPrecoLogic() : Q_TabelaPreco(u"Q_TabelaPreco"_s), Q_Fator(u"Q_Fator"_s) {
    Q_TabelaPreco.SetDatabaseName(QString(kDataBase));
    Q_TabelaPreco.SQL().SetText(sqlTabelaPreco());
    Q_Fator.SetDatabaseName(QString(kDataBase));
    Q_Fator.SQL().SetText(sql::kFator);
    // The formats are applied after each opening and affect only the displayed text, not the field
    // values.
    Q_TabelaPreco.AfterOpen = [](TDataSet& q) {
        for (const char* campo : {"CAPACIDADE_KG", "CAPACIDADE_CARGA"})
            q.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(u"#,###,###,##0.000"_s);
        for (const char* campo :
             {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE", "DISTANCIA_KM_VIAGEM", "VALOR_KM"})
            q.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(u"##,###,##0.00"_s);
    };
}

// The order matters: the factor query takes its key from the price row, and the rule reads both. A
// blank romaneio is searched as 0.
void PainelPrecoLogic::AbreTabelaPreco(const Variant& romaneio, const Variant& kmRodados) {
    Q_TabelaPreco.Close();
    Q_TabelaPreco.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio.isClear() ? 0 : romaneio.toDouble());
    Q_TabelaPreco.Open();
    abreFator(kmRodados);
    aplica(true);
}

// Needs Q_TabelaPreco already open, since the price row is reused as it stands.
void PainelPrecoLogic::AtualizaFator(const Variant& kmRodados) {
    abreFator(kmRodados);
    aplica(false);
}

// The query is closed before its parameters change, so the reopened result belongs to the new key
// and distance. Blank kilometres count as 0.
void PainelPrecoLogic::abreFator(const Variant& kmRodados) {
    Q_Fator.Close();
    Q_Fator.ParamByName(u"ID_DESTINO_FROTA"_s)
        .SetAsFloat(Q_TabelaPreco.FieldByName(u"ID_PRECO_FRETE_DESTINO_FROTA"_s).AsFloat());
    Q_Fator.ParamByName(u"KM_RODADOS"_s).SetAsFloat(kmRodados.isClear() ? 0 : kmRodados.toDouble());
    Q_Fator.Open();
}

// An empty factor query passes empty strings, which match neither 'R' nor 'C' and so keep the
// previous caption. The callback runs after Estado is assigned, so it reads the new values.
void PainelPrecoLogic::aplica(bool naAbertura) {
    const bool comFator = !Q_Fator.IsEmpty();
    Estado = estadoPainelPreco(Q_TabelaPreco.FieldByName(u"TIPO_VALOR"_s).AsString(),
                               comFator ? Q_Fator.FieldByName(u"TIPO"_s).AsString() : QString(),
                               comFator ? Q_Fator.FieldByName(u"FATOR"_s).AsString() : QString(),
                               Estado.textoFator, naAbertura, Estado);
    if (AoAplicar) AoAplicar();
}

}  // namespace zeldu::freight
