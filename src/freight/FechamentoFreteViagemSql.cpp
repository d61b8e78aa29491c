/*
 * Holds the Oracle texts for closing a trip: three reads of the trip's expenses, one of its
 * vehicle, two PL/SQL blocks that close and reopen it, and the picker queries. The expense reads
 * and both blocks take the trip's id as a parameter, so they work on the same trip only if the
 * caller binds the same id. Column aliases are part of the contract, since the item grid and the
 * totals block find their values by those names.
 */
#include "freight/FechamentoFreteViagemSql.h"

namespace zeldu::freight::sql {

// Finds the expense-control row through the trip's id; a trip without expenses recorded yet gives
// no row, which the reader has to expect.
const QString kVerificaLancamentoViagem = QStringLiteral(R"sql(SELECT *
  FROM ZELDU_FRO.LANCAMENTO_DESPESA
 WHERE ID_VIAGEM_TRANSPORTADORA = :ID_VIAGEM_TRANSPORTADORA)sql");
// The (+) keeps an item that has no group, with Descricao_Grupo null; a plain join would drop it
// from the list. Oracle treats SUBSTR position 0 as 1, so OBSERV_TRUNC is the first 70 characters.
// An ORIGEM other than 'M', null included, reads "Automático". The grid binds OBSERV_TRUNC and
// ORIGEM_DESCRICAO by name.
const QString kItensViagem = QStringLiteral(R"sql(SELECT V.*,
       SUBSTR(V."OBSERVACAO", 0, 70)  OBSERV_TRUNC,
       G.descricao Descricao_Grupo,
       CASE WHEN V.ORIGEM = 'M' THEN 'Manual' ELSE 'Automático' END ORIGEM_DESCRICAO
  FROM ZELDU_FRO.V_ITEM_LANCAMENTO_DESPESA V,
       ZELDU_FRO.GRUPO_DESPESA G
 WHERE G.ID_GRUPO_DESPESA(+) = V.ID_GRUPO_DESPESA
   AND V.ID_VIAGEM_TRANSPORTADORA = :ID_VIAGEM_TRANSPORTADORA)sql");
// The inner query yields one row per kind and approval situation, and the outer one adds those
// rows into a single line. An approved credit of 500 and a pending debit of 120 give VALOR_BRUTO
// 500, VALOR_DESPESA 120 and VALOR_LIQUIDO 380. Rejected items ('R') count 0 there but do enter
// VALOR_TOTAL_CREDITO and its siblings. 'P' and 'V' both count as pending. A null kind counts as
// credit in the situation columns, not in VALOR_BRUTO. Without items the sums come back null.
const QString kValoresViagem = QStringLiteral(R"sql(SELECT SUM(VALOR_BRUTO) VALOR_BRUTO,
       SUM(VALOR_DESPESA) VALOR_DESPESA,
       (SUM(VALOR_BRUTO) - SUM(VALOR_DESPESA)) VALOR_LIQUIDO,
       SUM(VALOR_PENDENTE_CREDITO) VALOR_PENDENTE_CREDITO,
       SUM(VALOR_APROVADO_CREDITO) VALOR_APROVADO_CREDITO,
       SUM(VALOR_REPROVADO_CREDITO) VALOR_REPROVADO_CREDITO,
       SUM(VALOR_PENDENTE_CREDITO) + SUM(VALOR_APROVADO_CREDITO) + SUM(VALOR_REPROVADO_CREDITO) VALOR_TOTAL_CREDITO,

       SUM(VALOR_PENDENTE_DEBITO) VALOR_PENDENTE_DEBITO,
       SUM(VALOR_APROVADO_DEBITO) VALOR_APROVADO_DEBITO,
       SUM(VALOR_REPROVADO_DEBITO) VALOR_REPROVADO_DEBITO,
       SUM(VALOR_PENDENTE_DEBITO) + SUM(VALOR_APROVADO_DEBITO) + SUM(VALOR_REPROVADO_DEBITO) VALOR_TOTAL_DEBITO,

       SUM(VALOR_PENDENTE_DEMONS) VALOR_PENDENTE_DEMONS,
       SUM(VALOR_APROVADO_DEMONS) VALOR_APROVADO_DEMONS,
       SUM(VALOR_REPROVADO_DEMONS) VALOR_REPROVADO_DEMONS,
       SUM(VALOR_PENDENTE_DEMONS) + SUM(VALOR_APROVADO_DEMONS) + SUM(VALOR_REPROVADO_DEMONS) VALOR_TOTAL_DEMONS
  FROM (
         select Decode(situacao_aprovacao, 'R', 0, Decode(tipo_despesa, 'C', nvl(SUM(I.valor_despesa),0),0)) valor_bruto,
                Decode(situacao_aprovacao, 'R', 0, Decode(tipo_despesa, 'D', nvl(SUM(I.valor_despesa),0),0)) valor_despesa,

                Decode(situacao_aprovacao, 'P', nvl(Decode(NVL(tipo_despesa, 'C'), 'C', nvl(SUM(I.valor_despesa),0),0),0), 'V', nvl(Decode(NVL(tipo_despesa, 'C'), 'C', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_pendente_credito,
                Decode(situacao_aprovacao, 'A', nvl(Decode(NVL(tipo_despesa, 'C'), 'C', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_aprovado_credito,
                Decode(situacao_aprovacao, 'R', nvl(Decode(NVL(tipo_despesa, 'C'), 'C', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_reprovado_credito,

                Decode(situacao_aprovacao, 'P', nvl(Decode(NVL(tipo_despesa, 'C'), 'D', nvl(SUM(I.valor_despesa),0),0),0), 'V', nvl(Decode(NVL(tipo_despesa, 'C'), 'D', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_pendente_debito,
                Decode(situacao_aprovacao, 'A', nvl(Decode(NVL(tipo_despesa, 'C'), 'D', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_aprovado_debito,
                Decode(situacao_aprovacao, 'R', nvl(Decode(NVL(tipo_despesa, 'C'), 'D', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_reprovado_debito,

                Decode(situacao_aprovacao, 'P', nvl(Decode(NVL(tipo_despesa, 'C'), 'M', nvl(SUM(I.valor_despesa),0),0),0), 'V', nvl(Decode(NVL(tipo_despesa, 'C'), 'M', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_pendente_demons,
                Decode(situacao_aprovacao, 'A', nvl(Decode(NVL(tipo_despesa, 'C'), 'M', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_aprovado_demons,
                Decode(situacao_aprovacao, 'R', nvl(Decode(NVL(tipo_despesa, 'C'), 'M', nvl(SUM(I.valor_despesa),0),0),0), 0) valor_reprovado_demons
           from zeldu_fro.item_lancamento_despesa I,
                zeldu_fro.tipo_despesa T,
                zeldu_fro.lancamento_despesa L
          where I.sequencial_controle      = L.sequencial_controle
            and I.sequencial_tipo_despesa  = T.sequencial_tipo_despesa
            and L.id_viagem_transportadora = :ID_VIAGEM_TRANSPORTADORA
          group by tipo_despesa, situacao_aprovacao
       ))sql");
// Returns inactive vehicles too, with ativo_inativo beside them, so the caller can tell an
// inactive vehicle from an unknown one, which gives no row.
const QString kVeiculoViagem =
    QStringLiteral(R"sql(SELECT substr(zeldu_fro.descricao_equipamento(e.codigo_equipamento),1,30) Descricao,
       e.numero_placa, 
       e.ativo_inativo 
  FROM zeldu_fro.equipamento e WHERE e.codigo_equipamento = :codigo)sql");
// The commit runs inside the block and ends the session's whole transaction, so the caller cannot
// roll back afterwards and any other pending work in that session is committed too. If the
// procedure raises an error, the commit is not reached.
const QString kFecharFreteViagem = QStringLiteral(R"sql(Begin 
Zeldu_Ven.Pkg_Romaneio.Fechar_Frete(NULL, :id_viagem_transportadora, :data_saida); 
Commit; 
End; )sql");
// Takes a justification in place of the departure date; the commit follows the same rule as in the
// closing block.
const QString kDesfazFechamentoViagem = QStringLiteral(R"sql(Begin 
Zeldu_Ven.Pkg_Romaneio.Desfaz_Fechamento_Frete(NULL, :id_viagem_transportadora,:JUSTIFICATIVA); 
Commit; 
End; )sql");
// Both joins are outer, so an active vehicle without parameters or without a driver is still
// offered, with "Motorista" empty. The quoted aliases are the column headings.
const QString kPesquisaVeiculoViagem = QStringLiteral(
    R"sql(SELECT distinct SUBSTR(ZELDU_FRO.DESCRICAO_EQUIPAMENTO(e.codigo_equipamento),1,30) "Descrição", e.codigo_equipamento "Código", e.numero_placa "Placa", f.nome "Motorista"   FROM zeldu_fro.equipamento e, zeldu_ven.parametro_equipamento p, zeldu_rh.funcionario f WHERE e.codigo_equipamento = p.codigo_equipamento (+)    AND p.codigo_motorista = f.codigo_funcionario (+)    AND e.ativo_inativo = 'A' )sql");
// Has no filter on the employee's function or state, so the list is the whole table.
const QString kPesquisaMotoristaViagem =
    QStringLiteral(R"sql(SELECT Nome "Nome", codigo_funcionario "Código"  FROM ZELDU_RH.funcionario)sql");
const QString kPesquisaTransportadoraViagem = QStringLiteral(
    R"sql(SELECT razao_social "Razão Social", sequencial_transportadora "Código"   FROM zeldu_ven.transportadora)sql");
// Stops in the middle of the subquery, right after "codigo_empresa = ", and is not valid SQL until
// the company code and the closing piece follow. NOT EXISTS leaves out the category set in that
// company's parameters; a company without a parameters row gets the full list.
const QString kPesquisaCategoriaInicio = QStringLiteral(
    R"sql(SELECT C.descricao "Descrição", C.codigo "Código"  FROM zeldu_fro.categoria_viagem C  WHERE not exists (Select 1 From zeldu_ven.parametros                     Where codigo_empresa = )sql");
// Ties the subquery to the category of the outer row and closes its parenthesis.
const QString kPesquisaCategoriaFim =
    QStringLiteral(R"sql(and id_categoria_viagem = C.id_categoria_viagem))sql");

}  // namespace zeldu::freight::sql
