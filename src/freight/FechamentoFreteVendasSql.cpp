#include "freight/FechamentoFreteVendasSql.h"

namespace zeldu::freight::sql {

// The companies the user may see (Q_Empresa).
const QString kEmpresas = QStringLiteral(R"sql(select * from(
select codigo_empresa,
       to_char(codigo_empresa,'09')||' - '||razao_social razao_social
from zeldu_fis.empresa
where ZELDU.PERMISSAO_EMPRESA( empresa.codigo_empresa) = 1
)order by razao_social)sql");

// The list query (Q_Romaneio): romaneios of freight modality 0 or 3 and carrier trips of one company and period.
const QString kListaRomaneios = QStringLiteral(R"sql(SELECT Y.*
  FROM(SELECT Z.*,
              0 SELECIONADO
         FROM(SELECT T.*,
                    (NVL(T.PESO_ROMANEIO_MESTRE,0) + NVL(T.PESO_ROMANEIO_TRANSBORDO,0)) PESO_ROMANEIO
                FROM(SELECT 'R' TIPO,
                            R.CODIGO_EMPRESA,
                            R.SEQUENCIAL_ROMANEIO,
                            R.SEQUENCIAL_ROMANEIO_MESTRE,
                            NVL(R.POSSUI_ROMANEIO_TRANSBORDO,0) POSSUI_ROMANEIO_TRANSBORDO,
                            TO_NUMBER(NULL) ID_VIAGEM_TRANSPORTADORA,
                            R.DATA,
                            R.SEQUENCIAL_TRANSPORTADORA,
                            R.CODIGO_VEICULO,
                            R.PLACA_VEICULO,
                            R.CODIGO_MOTORISTA,
                            R.KM_INICIAL,
                            R.KM_FINAL,
                            TRUNC(R.DATA_SAIDA) DATA_SAIDA,
                            NVL(R.HORA_SAIDA, R.DATA_SAIDA) HORA_SAIDA,
                            TRUNC(R.DATA_RETORNO) DATA_RETORNO,
                            R.HORA_RETORNO,
                            (R.KM_FINAL - R.KM_INICIAL) KM_RODADOS,
                            R.VALOR_FRETE,
                            R.DATA_FECHAMENTO_FRETE,
                            TO_NUMBER(NULL) ID_CATEGORIA_VIAGEM,
                            TO_NUMBER(NULL) COD_CATEGORIA,
                            '' CATEGORIA,
                            T.RAZAO_SOCIAL,
                            SUBSTR(ZELDU_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO),1,100) VEICULO_DESCRICAO,
                            F.NOME MOTORISTA_NOME,
                            (SELECT COUNT(DISTINCT CODIGO_CLIENTE)
                               FROM ZELDU_VEN.PEDIDO
                              WHERE SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) ENTREGAS,
                            R.NUMERO_VALE,
                            R.OBSERVACOES   ,
                            R.Id_Setor_Entrega,
                            ST.CODIGO_SETOR_ENTREGA,
                            ST.DESCRICAO DESCRICAO_SETOR_ENTREGA,
                            (SELECT SUM(IT.QUANTIDADE_PESO)
                               FROM ZELDU_VEN.ITEM_PEDIDO IT,
                                    ZELDU_VEN.PEDIDO P,
                                    ZELDU_VEN.ROMANEIO RO
                              WHERE IT.SEQUENCIAL_PEDIDO       = P.SEQUENCIAL_PEDIDO
                                AND P.SEQUENCIAL_ROMANEIO      = RO.SEQUENCIAL_ROMANEIO
                                AND RO.SEQUENCIAL_ROMANEIO     = R.SEQUENCIAL_ROMANEIO) PESO_ROMANEIO_MESTRE,
                            (SELECT SUM(IT.QUANTIDADE_PESO)
                               FROM ZELDU_VEN.ITEM_PEDIDO IT,
                                    ZELDU_VEN.PEDIDO P,
                                    ZELDU_VEN.ROMANEIO RO
                              WHERE IT.SEQUENCIAL_PEDIDO          = P.SEQUENCIAL_PEDIDO
                                AND P.SEQUENCIAL_ROMANEIO         = RO.SEQUENCIAL_ROMANEIO
                                AND RO.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO) PESO_ROMANEIO_TRANSBORDO,
                            (SELECT SUM(IT.QUANTIDADE_PESO_BRUTO)
                               FROM ZELDU_VEN.ITEM_PEDIDO IT,
                                    ZELDU_VEN.PEDIDO P,
                                    ZELDU_VEN.ROMANEIO RO
                              WHERE IT.SEQUENCIAL_PEDIDO        = P.SEQUENCIAL_PEDIDO
                                AND P.SEQUENCIAL_ROMANEIO       = RO.SEQUENCIAL_ROMANEIO
                                AND RO.SEQUENCIAL_ROMANEIO      = R.SEQUENCIAL_ROMANEIO) PESO_ROMANEIO_BRUTO,
                            DECODE(NVL((SELECT COUNT(1)
                                          FROM ZELDU_FRO.V_ITEM_LANCAMENTO_DESPESA V,
                                               ZELDU_FRO.LANCAMENTO_DESPESA C
                                         WHERE V.SEQUENCIAL_CONTROLE = C.SEQUENCIAL_CONTROLE
                                           AND V.SITUACAO_APROVACAO IN ('P', 'V')
                                           AND C.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO), 0), 0, 'S', 'N') SITUACAO_APROVACAO,
                            R.NOME_ARQUIVO_TERMO_COMPROMISSO,
                            (SELECT MIN(NS.DATA_SAIDA)DATA_SAIDA
                               FROM ZELDU_MAT.NOTA_SAIDA NS
                              WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) DATA_EMISSAO_NOTA_SAIDA,
                            DECODE(NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO,0), 0, ST.DISTANCIA_KM,R.KM_TOTAL_VIAGEM_ROTEIRIZACAO) KM_TOTAL_VIAGEM_ROTEIRIZACAO
                       FROM ZELDU_VEN.ROMANEIO R,
                            ZELDU_VEN.TRANSPORTADORA T,
                            ZELDU_RH.FUNCIONARIO F,
                            ZELDU_VEN.SETOR_ENTREGA ST
                      WHERE R.CODIGO_MODALIDADE_FRETE   IN (0,3)
                        AND R.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
                        AND R.ID_SETOR_ENTREGA          = ST.ID_SETOR_ENTREGA (+)
                        AND R.CODIGO_MOTORISTA          = F.CODIGO_FUNCIONARIO (+)
                        AND R.CODIGO_EMPRESA            = :EMPRESA
                        AND R.DATA_SAIDA BETWEEN :DATA_INICIAL AND :DATA_FINAL + 0.99999
                        AND T.SEQUENCIAL_TRANSPORTADORA = DECODE(:TRANSPORTADORA,0,T.SEQUENCIAL_TRANSPORTADORA,:TRANSPORTADORA)
                        AND ((:SITUACAO = 'A') OR ((:SITUACAO = 'P') AND (R.DATA_FECHAMENTO_FRETE IS NULL))
                                               OR ((:SITUACAO = 'F') AND (R.DATA_FECHAMENTO_FRETE IS NOT NULL)))
                      UNION ALL
                     SELECT 'V' TIPO,
                            V.CODIGO_EMPRESA,
                            TO_NUMBER(NULL) SEQUENCIAL_ROMANEIO,
                            TO_NUMBER(NULL) SEQUENCIAL_ROMANEIO_MESTRE,
                            0 POSSUI_ROMANEIO_TRANSBORDO,
                            V.ID_VIAGEM_TRANSPORTADORA,
                            V.DATA,
                            V.SEQUENCIAL_TRANSPORTADORA,
                            V.CODIGO_VEICULO,
                            V.PLACA_VEICULO,
                            V.CODIGO_MOTORISTA,
                            V.KM_INICIAL,
                            V.KM_FINAL,
                            V.DATA_SAIDA,
                            V.HORA_SAIDA,
                            V.DATA_RETORNO,
                            V.HORA_RETORNO,
                            (V.KM_FINAL - V.KM_INICIAL) KM_RODADOS,
                            V.VALOR_FRETE,
                            V.DATA_FECHAMENTO_FRETE,
                            V.ID_CATEGORIA_VIAGEM,
                            C.CODIGO COD_CATEGORIA,
                            C.DESCRICAO CATEGORIA,
                            T.RAZAO_SOCIAL,
                            SUBSTR(ZELDU_FRO.DESCRICAO_EQUIPAMENTO(V.CODIGO_VEICULO),1,100) VEICULO_DESCRICAO,
                            F.NOME MOTORISTA_NOME,
                            0 ENTREGAS,
                            V.NUMERO_VALE,
                            V.OBSERVACOES  ,
                            NULL ID_SETOR_ENTREGA,
                            NULL CODIGO_SETOR_ENTREGA,
                            '' DESCRICAO_SETOR_ENTREGA,
                            V.PESO_ROMANEIO PESO_ROMANEIO_MESTRE,
                            0 PESO_ROMANEIO_TRANSBORDO,
                            0 PESO_ROMANEIO_BRUTO,
                            DECODE(NVL((SELECT COUNT(1)
                                          FROM ZELDU_FRO.V_ITEM_LANCAMENTO_DESPESA IV
                                         WHERE IV.SITUACAO_APROVACAO IN ('P', 'V')
                                           AND IV.ID_VIAGEM_TRANSPORTADORA = V.ID_VIAGEM_TRANSPORTADORA), 0), 0, 'S', 'N') SITUACAO_APROVACAO,
                            NULL NOME_ARQUIVO_TERMO_COMPROMISSO,
                            NULL DATA_EMISSAO_NOTA_SAIDA,
                            NULL KM_TOTAL_VIAGEM_ROTEIRIZACAO
                       FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA V,
                            ZELDU_VEN.TRANSPORTADORA T,
                            ZELDU_RH.FUNCIONARIO F,
                            ZELDU_FRO.CATEGORIA_VIAGEM C
                      WHERE V.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
                        AND V.CODIGO_MOTORISTA          = F.CODIGO_FUNCIONARIO (+)
                        AND V.ID_CATEGORIA_VIAGEM       = C.ID_CATEGORIA_VIAGEM(+)
                        AND V.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL
                        AND V.CODIGO_EMPRESA            = :EMPRESA
                        AND T.SEQUENCIAL_TRANSPORTADORA = DECODE(:TRANSPORTADORA,0,T.SEQUENCIAL_TRANSPORTADORA,:TRANSPORTADORA)
                        AND ((:SITUACAO = 'A') OR ((:SITUACAO = 'P') AND (V.DATA_FECHAMENTO_FRETE IS NULL))
                                               OR ((:SITUACAO = 'F') AND (V.DATA_FECHAMENTO_FRETE IS NOT NULL)))
                    ) T
             ) Z
        ORDER BY NVL(Z.SEQUENCIAL_ROMANEIO_MESTRE,Z.SEQUENCIAL_ROMANEIO),
                 Z.SEQUENCIAL_ROMANEIO_MESTRE DESC,
                 Z.DATA
      ) Y)sql");

// The romaneio update of the list query.
const QString kAtualizaRomaneio = QStringLiteral(R"sql(UPDATE ZELDU_VEN.ROMANEIO SET CODIGO_VEICULO   = :CODIGO_VEICULO,
                              CODIGO_MOTORISTA = :CODIGO_MOTORISTA,
                              KM_INICIAL       = :KM_INICIAL,
                              KM_FINAL         = :KM_FINAL,
                              DATA_RETORNO     = :DATA_RETORNO,
                              HORA_SAIDA       = :HORA_SAIDA,
                              HORA_RETORNO     = :HORA_RETORNO,
                              NUMERO_VALE      = :NUMERO_VALE,
                              OBSERVACOES      = :OBSERVACOES ,
                              PLACA_VEICULO    = :PLACA_VEICULO ,
                              NOME_ARQUIVO_TERMO_COMPROMISSO = :NOME_ARQUIVO_TERMO_COMPROMISSO,
                              ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA
WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO)sql");

// The closing history of a romaneio or a trip, newest first (Q_HistoricoFechamento).
const QString kHistoricoFechamento = QStringLiteral(R"sql(SELECT t.* ,
       decode(t.tipo,'F','FECHADO','CANCELADO') descricao_tipo ,
       substr(t.justificativa_cancelamento,1,250) justificativa
FROM (
      SELECT *
        FROM zeldu_ven.historico_fechamento_frete h
       WHERE h.sequencial_romaneio  = :sequencial_romaneio
         AND h.id_viagem_transportadora IS  NULL

       UNION ALL

      SELECT *
        FROM zeldu_ven.historico_fechamento_frete h
       WHERE h.sequencial_romaneio  IS  NULL
         AND h.id_viagem_transportadora = :id_viagem_transportadora
   ) t ORDER BY DATA DESC)sql");

// Whether a romaneio has an outgoing invoice (VerificaHabilitaDataRetorno).
const QString kNotaSaidaDoRomaneio = QStringLiteral(R"sql(SELECT 1 FROM ZELDU_MAT.NOTA_SAIDA  WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql");

// The carrier picker.
const QString kPesquisaTransportadora = QStringLiteral(R"sql(SELECT 0 "Código", '< Todas >' "Razão Social"   FROM DUAL UNION ALL SELECT T.SEQUENCIAL_TRANSPORTADORA "Código", T.RAZAO_SOCIAL "Razão Social"   FROM ZELDU_VEN.TRANSPORTADORA T )sql");

// A trip category that exists and is not the one of the company's sales parameters.
const QString kCategoriaViagem = QStringLiteral(R"sql(Select C.id_categoria_viagem From zeldu_fro.categoria_viagem C
 Where C.codigo = :codigo and not exists (Select 1 From zeldu_ven.parametros 
                                           Where codigo_empresa = :empresa and id_categoria_viagem = C.id_categoria_viagem))sql");

// A vehicle, its plate and whether it is active.
const QString kVeiculo = QStringLiteral(R"sql(SELECT substr(zeldu_fro.descricao_equipamento(:codigo),1,30) Descricao, numero_placa, e.ativo_inativo FROM zeldu_fro.equipamento e where codigo_equipamento = :codigo )sql");

// The trip delete of the list query.
const QString kExcluiViagem = QStringLiteral(R"sql(DELETE ZELDU_VEN.VIAGEM_TRANSPORTADORA
 WHERE ID_VIAGEM_TRANSPORTADORA = :OLD_ID_VIAGEM_TRANSPORTADORA)sql");

// A new trip: every column the trip closing window edits, with the identifier the list gave the row.
const QString kInsereViagem = QStringLiteral(R"sql(INSERT INTO ZELDU_VEN.VIAGEM_TRANSPORTADORA
       (ID_VIAGEM_TRANSPORTADORA, CODIGO_EMPRESA, DATA, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO, PLACA_VEICULO,
        CODIGO_MOTORISTA, KM_INICIAL, KM_FINAL, DATA_SAIDA, HORA_SAIDA, DATA_RETORNO, HORA_RETORNO, NUMERO_VALE,
        OBSERVACOES, PESO_ROMANEIO, ID_CATEGORIA_VIAGEM)
VALUES (:ID_VIAGEM_TRANSPORTADORA, :CODIGO_EMPRESA, :DATA, :SEQUENCIAL_TRANSPORTADORA, :CODIGO_VEICULO, :PLACA_VEICULO,
        :CODIGO_MOTORISTA, :KM_INICIAL, :KM_FINAL, :DATA_SAIDA, :HORA_SAIDA, :DATA_RETORNO, :HORA_RETORNO, :NUMERO_VALE,
        :OBSERVACOES, :PESO_ROMANEIO, :ID_CATEGORIA_VIAGEM))sql");

// A changed trip; the company and the identifier stay, the freight value and the closing date are the
// server's.
const QString kAtualizaViagem = QStringLiteral(R"sql(UPDATE ZELDU_VEN.VIAGEM_TRANSPORTADORA
   SET DATA                      = :DATA,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
       CODIGO_VEICULO            = :CODIGO_VEICULO,
       PLACA_VEICULO             = :PLACA_VEICULO,
       CODIGO_MOTORISTA          = :CODIGO_MOTORISTA,
       KM_INICIAL                = :KM_INICIAL,
       KM_FINAL                  = :KM_FINAL,
       DATA_SAIDA                = :DATA_SAIDA,
       DATA_RETORNO              = :DATA_RETORNO,
       HORA_SAIDA                = :HORA_SAIDA,
       HORA_RETORNO              = :HORA_RETORNO,
       NUMERO_VALE               = :NUMERO_VALE,
       OBSERVACOES               = :OBSERVACOES,
       PESO_ROMANEIO             = :PESO_ROMANEIO,
       ID_CATEGORIA_VIAGEM       = :ID_CATEGORIA_VIAGEM
 WHERE ID_VIAGEM_TRANSPORTADORA = :OLD_ID_VIAGEM_TRANSPORTADORA)sql");

}  // namespace zeldu::freight::sql
