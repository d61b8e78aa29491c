/*
 * Holds the Oracle texts that write an expense item, validate it, feed the editors' pickers and
 * show who handled it. The write statements take their values from parameters named after the
 * dataset's fields, so a renamed field has to be renamed in both places. The validation queries
 * are lookups by code or key in which an absent row means an invalid entry, except for the remark
 * query, whose flag is read.
 */
#include "freight/ItemLancamentoDespesaSql.h"

namespace zeldu::freight::sql {

// OLD_ asks for the key as it was before the edit, so the right row is found whatever the current
// record holds. SEQUENCIAL_CONTROLE is not in the SET list: an edited item stays under the control
// row it was created in.
const QString kAtualizaItem = QStringLiteral(
    R"sql(UPDATE Zeldu_Fro.Item_Lancamento_Despesa SET SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA,
                                             CODIGO_FORNECEDOR       = :CODIGO_FORNECEDOR,
                                             DATA_OCORRENCIA         = :DATA_OCORRENCIA,
                                             QUANTIDADE              = :QUANTIDADE,
                                             VALOR_DESPESA           = :VALOR_DESPESA,
                                             ID_GRUPO_DESPESA        = :ID_GRUPO_DESPESA,
                                             VALOR_UNITARIO          = :VALOR_UNITARIO,
                                             OBSERVACAO              = :OBSERVACAO
WHERE SEQUENCIAL_ITEM_LANCAMENTO = :OLD_SEQUENCIAL_ITEM_LANCAMENTO)sql");
// The key is sent by the client, which has already taken it from the sequence when the item was
// started, so the statement itself draws no number.
const QString kInsereItem =
    QStringLiteral(R"sql(INSERT INTO Zeldu_Fro.Item_Lancamento_Despesa (SEQUENCIAL_ITEM_LANCAMENTO,
                                               SEQUENCIAL_CONTROLE,
                                               SEQUENCIAL_TIPO_DESPESA,
                                               CODIGO_FORNECEDOR,
                                               DATA_OCORRENCIA,
                                               QUANTIDADE,
                                               VALOR_DESPESA,
                                               ID_GRUPO_DESPESA,
                                               VALOR_UNITARIO,
                                               OBSERVACAO)
                                       VALUES (:SEQUENCIAL_ITEM_LANCAMENTO,
                                               :SEQUENCIAL_CONTROLE,
                                               :SEQUENCIAL_TIPO_DESPESA,
                                               :CODIGO_FORNECEDOR,
                                               :DATA_OCORRENCIA,
                                               :QUANTIDADE,
                                               :VALOR_DESPESA,
                                               :ID_GRUPO_DESPESA,
                                               :VALOR_UNITARIO,
                                               :OBSERVACAO))sql");
const QString kExcluiItem = QStringLiteral(R"sql(DELETE Zeldu_Fro.Item_Lancamento_Despesa
WHERE SEQUENCIAL_ITEM_LANCAMENTO = :OLD_SEQUENCIAL_ITEM_LANCAMENTO)sql");
// Reads the manual-entry flag instead of filtering on it, so that VerificaItem can give one
// message for an unknown type and another for a type closed to manual items.
const QString kTipoDespesaItem = QStringLiteral(R"sql(SELECT SEQUENCIAL_TIPO_DESPESA, LIBERA_LANCAMENTO_MANUAL
  FROM ZELDU_FRO.TIPO_DESPESA
 WHERE CODIGO_DESPESA = :CODIGO_DESPESA)sql");
// Only the presence of a row matters; an empty group arrives as 0 from ouZero and is refused.
const QString kGrupoDespesaItem = QStringLiteral(R"sql(SELECT ID_GRUPO_DESPESA
  FROM ZELDU_FRO.GRUPO_DESPESA
 WHERE ID_GRUPO_DESPESA = :ID_GRUPO_DESPESA)sql");
// Does not look at the supplier's situation, so it accepts codes from either supplier picker.
const QString kFornecedorItem = QStringLiteral(R"sql(SELECT CODIGO_FORNECEDOR
  FROM ZELDU_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)sql");
// Is given the type's key that the first check found, so the type is known to exist by then.
const QString kObservacaoItem = QStringLiteral(R"sql(SELECT OBRIGA_OBSERVACAO_FECH_FRETE                      
  FROM ZELDU_FRO.TIPO_DESPESA                            
 WHERE SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA)sql");
// Kinds other than 'C' and 'D' are labelled "Demonstrativo", a null one included. The filter
// matches the flag VerificaItem tests, so a type picked here passes that check.
const QString kPesquisaTipoDespesaRomaneio = QStringLiteral(
    R"sql(SELECT DESCRICAO "Descriçao", CODIGO_DESPESA "Código",        Decode(Tipo_Despesa, 'C', 'Crédito', Decode(Tipo_Despesa, 'D', 'Débito', 'Demonstrativo')) "Tipo Despesa"   FROM ZELDU_FRO.TIPO_DESPESA  WHERE LIBERA_LANCAMENTO_MANUAL = 1)sql");
const QString kPesquisaTipoDespesaViagem = QStringLiteral(
    R"sql(SELECT DESCRICAO "Descriçao", CODIGO_DESPESA "Código",        Decode(Tipo_Despesa, 'C', 'Crédito', Decode(Tipo_Despesa, 'D', 'Débito', 'Demonstrativo')) "Tipo Despesa"   FROM ZELDU_FRO.TIPO_DESPESA WHERE LIBERA_LANCAMENTO_MANUAL = 1)sql");
// Offers suppliers whose situation is 'A'; the next text offers them without that condition.
const QString kPesquisaFornecedorAtivo = QStringLiteral(
    R"sql(SELECT RAZAO_SOCIAL "Razao Social", Codigo_Fornecedor "Fornecedor"  FROM ZELDU_Mat.Fornecedor where situacao = 'A' )sql");
const QString kPesquisaFornecedor = QStringLiteral(
    R"sql(SELECT RAZAO_SOCIAL "Razao Social", Codigo_Fornecedor "Fornecedor"  FROM ZELDU_Mat.Fornecedor)sql");
const QString kPesquisaGrupoDespesa = QStringLiteral(
    R"sql(SELECT DESCRICAO "Descrição", ID_GRUPO_DESPESA "Código"  FROM ZELDU_FRO.GRUPO_DESPESA)sql");
// The two halves exclude each other by necessita_aprovacao. For a type that needs no approval (0
// or null) the creation date and user stand in as the approval, and the endorsement is null. For a
// type that needs it (1), the 'V' and 'A' records are looked up separately and outer joined, so an
// item that is endorsed but not yet approved still gives a row, with the approval columns null.
// Two 'V' records for one item would give two rows. The same parameter appears four times and has
// to hold the same item throughout.
const QString kUsuariosItem = QStringLiteral(R"sql(SELECT ild.data_criacao,
       ild.usuario_criacao,
       NULL data_visto,
       NULL usuario_visto,
       ild.data_criacao data_aprovacao,
       ild.usuario_criacao usuario_aprovacao
  FROM zeldu_fro.item_lancamento_despesa ild,
       zeldu_fro.tipo_despesa td
 WHERE ild.sequencial_tipo_despesa = td.sequencial_tipo_despesa
   AND nvl(td.necessita_aprovacao, 0) = 0
   AND ild.sequencial_item_lancamento = :sequencial_item_lancamento
UNION ALL
SELECT ild.data_criacao,
       ild.usuario_criacao,
       v.data data_visto,
       v.usuario usuario_visto,
       a.data data_aprovacao,
       a.usuario usuario_aprovacao
  FROM zeldu_fro.item_lancamento_despesa ild,
       zeldu_fro.tipo_despesa td,
       (SELECT tpa.id_item_lancamento_despesa, tpa.data, tpa.usuario
         FROM zeldu_fin.titulo_pagar_aprovacao tpa
        WHERE tpa.id_item_lancamento_despesa = :sequencial_item_lancamento
          AND tpa.tipo = 'V') v,
       (SELECT tpa.id_item_lancamento_despesa, tpa.data, tpa.usuario
         FROM zeldu_fin.titulo_pagar_aprovacao tpa
        WHERE tpa.id_item_lancamento_despesa = :sequencial_item_lancamento
          AND tpa.tipo = 'A') a
 WHERE ild.sequencial_tipo_despesa = td.sequencial_tipo_despesa
   AND nvl(td.necessita_aprovacao, 0) = 1
   AND ild.sequencial_item_lancamento = v.id_item_lancamento_despesa(+)
   AND ild.sequencial_item_lancamento = a.id_item_lancamento_despesa(+)
   AND ild.sequencial_item_lancamento = :sequencial_item_lancamento)sql");
// Gives no row for an unknown type or one closed to manual items, so the caller must check for an
// empty result before reading the defaults.
const QString kTipoDespesaManual =
    QStringLiteral(R"sql(SELECT ID_GRUPO_DESPESA, SOLICITA_QUANTIDADE, SOLICITA_VALOR
  FROM ZELDU_FRO.TIPO_DESPESA
 WHERE CODIGO_DESPESA = :CODIGO_DESPESA
   AND LIBERA_LANCAMENTO_MANUAL = 1)sql");

}  // namespace zeldu::freight::sql
