// The statements of the freight-statement window, as the application's database runs them.
#include "freight/statements/FechamentoFreteEnviarEmailSql.h"

namespace zeldu::freight::sql {

// The outer order by on ordem is what puts the process's default sender ahead of the user's own
// addresses, since a union all promises no order by itself. With a default set and two LO
// addresses the rows carry ordem 1, 2, 2; the two with 2 come in no fixed order. The not null test
// drops an unset default, so the first row is then one of the user's addresses. Duplicates stay: a
// default that is also the user's address appears twice. Both user names are trimmed, so padding
// does not matter, but letter case does.
const char* const kRemetente = R"sql(select tmp.ordem
 ,     tmp.remetente_default
 from(select 1 ordem
         ,   remetente_default
        from zeldu.processo_notificacao
       where id_processo_notificacao = :id_processo_notificacao
         and remetente_default       is not null
        union all
     select 2 ordem
         ,  em.email remetente_default
       from zeldu_rh.funcionario f ,
            zeldu_ven.entidade_email em
      where f.id_entidade    = em.id_entidade
        and em.tipo_mail     = 'LO'
        and trim(f.username) = trim(:username)
     ) tmp
order by  tmp.ordem
)sql";

// The address comes from a scalar subquery, which may return one row at most; rownum = 1 keeps
// Oracle from raising an error for an entity with two LO addresses. Nothing orders that subquery,
// so which of several addresses appears is not fixed, and an entity without one gives null rather
// than losing its row. The constant 1 in selecionado makes each carrier start out marked. The
// group by has no aggregate and works like a distinct; id_entidade has to stay in it because the
// subquery correlates on it.
const char* const kTransportadora = R"sql(select transp.sequencial_transportadora
  ,    transp.razao_social
  ,    (select email.email
         from zeldu_ven.entidade_email email
        where email.tipo_mail = 'LO'
          and email.id_entidade = transp.id_entidade
          and rownum = 1
       )email
  ,    transp.id_entidade
  ,    1 selecionado
  from zeldu_ven.transportadora transp
 where transp.sequencial_transportadora in (select numero from zeldu.clausula_in
                                             where chave  = :chave
                                            )
 group by transp.sequencial_transportadora
     ,    transp.razao_social
     ,    transp.id_entidade
 order by transp.razao_social
)sql";

// This selects the same carrier columns as kTransportadora but leaves out the address and the
// mark, because an address typed in the grid can differ from the stored one and has to travel with
// the send separately. The carriers are found through the numbers saved under :chave, so those
// rows must be written before the query is opened; a key without numbers gives an empty result. A
// number saved twice under the key still gives its carrier once, as the in test only asks whether
// it is present.
const char* const kTransportadoraSelecionadas = R"sql(select transp.sequencial_transportadora
  ,    transp.razao_social
  ,    transp.id_entidade
  from zeldu_ven.transportadora transp
 where transp.sequencial_transportadora in (select numero
                                              from zeldu.clausula_in
                                             where chave  = :chave
                                            )
 group by transp.sequencial_transportadora
     ,    transp.razao_social
     ,    transp.id_entidade
 order by transp.razao_social
)sql";

// An entity with three LO addresses gives three rows that repeat its code and name and differ only
// in email, so a reader wanting all the addresses has to walk the whole result and not stop at the
// first row. An entity with no LO address gives no row at all, which means an empty result does
// not show that the entity is unknown. There is no order by, so the sequence of the addresses is
// not guaranteed between runs.
const char* const kEntidade = R"sql(select e.codigo_entidade
   ,   e.nome
   ,   em.email
   ,   nvl(em.tipo_mail,'LO')tipo_mail
  from zeldu_ven.entidade       e
    ,  zeldu_ven.entidade_email em
 where em.tipo_mail      = 'LO'
   and em.id_entidade(+) = e.id_entidade
   and e.id_entidade     = :id_entidade
)sql";

// A row comes back only when the company's parameters name a template and that template belongs to
// process 5. The number is written into the text, so it has to stay equal to
// kProcessoFechamentoFrete. The joins to funcionario and entidade supply no column but still
// filter: an employee whose username equals the connected database account, and that employee's
// entity, must exist. Unlike kRemetente, the name is not bound or trimmed here. Nothing ties the
// employee to the company, so two employees with the same username would double the row.
const char* const kDadosEmail = R"sql(select emp.codigo_empresa
     , emp.razao_social razao_social_empresa
     , txtc.assunto
     , txtc.mensagem
     , pr.id_auto_texto_logistica
     , pn.id_processo_notificacao
  from zeldu_ven.parametros          pr
   ,   zeldu_fis.empresa             emp
   ,   zeldu_rh.funcionario          fu
   ,   zeldu_ven.entidade            en
   ,   zeldu.auto_texto              txtc
   ,   zeldu.processo_notificacao    pn
 where txtc.id_processo_notificacao  = pn.id_processo_notificacao(+)
   and pn.id_processo_notificacao    = 5
   and txtc.id_auto_texto (+)        = pr.id_auto_texto_logistica
   and en.id_entidade                = fu.id_entidade
   and fu.username                   = user
   and emp.codigo_empresa            = pr.codigo_empresa
   and pr.codigo_empresa             = :codigo_empresa
)sql";

// No process is tested here, and auto_texto is outer joined without supplying a column, so the
// company's data come back even when its parameters name no template. The employee and entity
// joins filter as in kDadosEmail: without an employee whose username is the connected account the
// result is empty. Oracle treats null as empty text when concatenating, so street Rua A with
// number 12 gives Rua A 12, while a null number leaves the street followed by one blank.
const char* const kDadosEmpresa = R"sql(select emp.razao_social razao_social_empresa
     , emp.endereco ||' '|| emp.numero endereco_empresa
     , emp.fone fone_empresa
  from zeldu_ven.parametros          pr
   ,   zeldu_fis.empresa             emp
   ,   zeldu_ven.entidade            en
   ,   zeldu_rh.funcionario          fu
   ,   zeldu.auto_texto              txtc
 where txtc.id_auto_texto (+)    = pr.id_auto_texto_logistica
   and fu.username               = user
   and en.id_entidade            = fu.id_entidade
   and emp.codigo_empresa        = pr.codigo_empresa
   and pr.codigo_empresa         = :codigo_empresa
)sql";

// Two branches feed TMP: expenses linked to the romaneio, and expenses linked to a carrier trip.
// Each sums items into amounts by expense type. Items of 1000 (type 5), 100 (type 2), 50 (type 25)
// and 30 (type 13) give freight 1000, complement 100, toll 50, discount 30; FATURA_DIARIA is 1070
// because it leaves the toll out, while TOTAL_TOTAL counts it, 1120. The TOTAL_ columns are window
// sums, repeated on every row of the carrier. Passing 0 as :SEQUENCIAL_ROMANEIO takes all numbers
// under :CHAVE. The order by keeps each plate's rows together for the report's group breaks.
const char* const kFechamentoFrete = R"sql(SELECT /*RB#9999999*/
       TMP.*,
       COUNT(TMP.VALOR_FRETE) OVER(PARTITION BY TMP.SEQUENCIAL_TRANSPORTADORA) TOTAL_VIAGEM,
       SUM(TMP.VALOR_FRETE ) OVER(PARTITION BY TMP.SEQUENCIAL_TRANSPORTADORA) TOTAL_FRETE,
       SUM(TMP.VALOR_COMPLEMENTO) OVER(PARTITION BY TMP.SEQUENCIAL_TRANSPORTADORA) TOTAL_COMPLEMENTO,
       SUM(TMP.VALOR_PEDAGIO) OVER(PARTITION BY TMP.SEQUENCIAL_TRANSPORTADORA) TOTAL_PEDAGIO,
       SUM((TMP.VALOR_FRETE  + TMP.VALOR_COMPLEMENTO + TMP.VALOR_PEDAGIO + TMP.ACRESCIMO_FRETE - TMP.OUTROS_DESCONTOS)) OVER(PARTITION BY TMP.SEQUENCIAL_TRANSPORTADORA) TOTAL_TOTAL,
       SUM(TMP.ACRESCIMO_FRETE) OVER(PARTITION BY TMP.SEQUENCIAL_TRANSPORTADORA) TOTAL_ACRESCIMO,
       SUM(TMP.OUTROS_DESCONTOS) OVER(PARTITION BY TMP.SEQUENCIAL_TRANSPORTADORA) TOTAL_DESCONTOS,
       TMP.VALOR_FRETE,
       (TMP.VALOR_FRETE  + TMP.VALOR_COMPLEMENTO /*+ TMP.VALOR_PEDAGIO*/ + TMP.ACRESCIMO_FRETE - TMP.OUTROS_DESCONTOS) FATURA_DIARIA,
       TIPO_FRETE
 FROM(SELECT R.SEQUENCIAL_TRANSPORTADORA,
             T.SEQUENCIAL_TRANSPORTADORA || ' - ' || T.RAZAO_SOCIAL RAZAO_SOCIAL,
             T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
             T.ENDERECO,
             T.BAIRRO,
             R.PLACA_VEICULO,
             R.CODIGO_VEICULO FROTA,
             T.CGC,
             T.TELEFONE,
             T.CIDADE || ' - ' || T.UF CIDADE,
             F.CODIGO_BANCO||DECODE(F.CODIGO_AGENCIA,NULL,NULL,' / ') || F.CODIGO_AGENCIA||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-')|| F.DIGITO_CONTA_CORRENTE||DECODE(F.CONTA_CORRENTE_FORNECEDOR,NULL,NULL,' / ')|| F.CONTA_CORRENTE_FORNECEDOR ||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-') || F.DIGITO_CONTA_CORRENTE CC_FORNECEDOR,
             L.DATA_VIAGEM DATA_VIAGE,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (5,27,35) THEN I.VALOR_DESPESA  ELSE 0  END)) VALOR_FRETE,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (90000003,2) THEN I.VALOR_DESPESA ELSE 0  END)) VALOR_COMPLEMENTO,
             SUM(DECODE(I.SEQUENCIAL_TIPO_DESPESA, 25, I.VALOR_DESPESA, 0)) VALOR_PEDAGIO,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (28,26,18,90000006) THEN I.VALOR_DESPESA ELSE 0  END)) ACRESCIMO_FRETE,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (13,29,31,32,33,34) THEN I.VALOR_DESPESA ELSE 0  END)) OUTROS_DESCONTOS,
             R.SEQUENCIAL_ROMANEIO,
             (SELECT DISTINCT S.DESCRICAO
               FROM ZELDU_VEN.SETOR_ENTREGA S,
                    ZELDU_FIN.CLIENTE C,
                    ZELDU_VEN.PEDIDO P
              WHERE C.CODIGO_CLIENTE          = P.CODIGO_CLIENTE
                AND C.ID_SETOR_ENTREGA        = S.ID_SETOR_ENTREGA
                AND P.SEQUENCIAL_ROMANEIO     = R.SEQUENCIAL_ROMANEIO
                AND P.SITUACAO                = 'F'
                AND S.DISTANCIA_KM = (SELECT (MAX(S.DISTANCIA_KM)) DISTANCIA
                                        FROM ZELDU_FIN.CLIENTE C,
                                             ZELDU_VEN.PEDIDO P,
                                             ZELDU_VEN.SETOR_ENTREGA S
                                       WHERE C.CODIGO_CLIENTE      = P.CODIGO_CLIENTE
                                         AND C.ID_SETOR_ENTREGA    = S.ID_SETOR_ENTREGA
                                         AND P.SITUACAO            = 'F'
                                         AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
                AND ROWNUM = 1)SETOR_ENTREGA,
             TF.DESCRICAO TIPO_FROTA,
             TO_CHAR(R.DATA_RETORNO)DATA_RETORNO,
             TO_CHAR(R.DATA)DATA_ROMANEIO,
             DECODE(sum(i.sequencial_tipo_despesa),27, sum(i.valor_unitario) ||' x '|| sum(i.quantidade), 'Vlr. Fechado')TIPO_FRETE
        FROM ZELDU_VEN.ROMANEIO                R,
             ZELDU_VEN.TRANSPORTADORA          T,
             ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I,
             ZELDU_FRO.TIPO_DESPESA            TD,
             ZELDU_FRO.LANCAMENTO_DESPESA      L,
             ZELDU_FIS.EMPRESA                 E,
             ZELDU_MAT.FORNECEDOR              F,
             ZELDU_FRO.EQUIPAMENTO             EQ,
             ZELDU_FRO.TIPO_FROTA              TF
       WHERE R.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
         AND R.SEQUENCIAL_ROMANEIO       = L.SEQUENCIAL_ROMANEIO
         AND L.SEQUENCIAL_CONTROLE       = I.SEQUENCIAL_CONTROLE
         AND TD.SEQUENCIAL_TIPO_DESPESA  = I.SEQUENCIAL_TIPO_DESPESA
         AND I.SITUACAO_APROVACAO        = 'A'
         AND R.CODIGO_EMPRESA            = E.CODIGO_EMPRESA
         AND F.ID_ENTIDADE               = T.ID_ENTIDADE
         AND R.CODIGO_VEICULO            = EQ.CODIGO_EQUIPAMENTO(+)
         AND EQ.CODIGO_TIPO              = TF.CODIGO_TIPO (+)
         AND R.VALOR_FRETE               <> 0
         AND R.CODIGO_MODALIDADE_FRETE   IN ('0','3')
         AND R.SEQUENCIAL_ROMANEIO IN(SELECT NUMERO
                                        FROM ZELDU.CLAUSULA_IN
                                       WHERE CHAVE  = :CHAVE
                                         AND NUMERO = DECODE(:SEQUENCIAL_ROMANEIO, 0, NUMERO, :SEQUENCIAL_ROMANEIO)
                                      )
         AND R.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA
         AND R.CODIGO_EMPRESA            = :EMPRESA
        GROUP BY R.SEQUENCIAL_TRANSPORTADORA,
                 T.RAZAO_SOCIAL,
                 T.SEQUENCIAL_TRANSPORTADORA,
                 T.ENDERECO,
                 T.BAIRRO,
                 R.PLACA_VEICULO,
                 R.CODIGO_VEICULO,
                 T.CGC,
                 T.TELEFONE,
                 T.CIDADE || ' - ' || T.UF,
                 F.CODIGO_BANCO||DECODE(F.CODIGO_AGENCIA,NULL,NULL,' / ') || F.CODIGO_AGENCIA||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-')|| F.DIGITO_CONTA_CORRENTE||DECODE(F.CONTA_CORRENTE_FORNECEDOR,NULL,NULL,' / ')|| F.CONTA_CORRENTE_FORNECEDOR ||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-') || F.DIGITO_CONTA_CORRENTE,
                 L.DATA_VIAGEM,
                 R.SEQUENCIAL_ROMANEIO,
                 TF.DESCRICAO,
                 R.DATA_RETORNO,
                 TO_CHAR(R.DATA)

      UNION ALL

      SELECT V.SEQUENCIAL_TRANSPORTADORA,
             T.SEQUENCIAL_TRANSPORTADORA || ' - ' || T.RAZAO_SOCIAL RAZAO_SOCIAL,
             T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
             T.ENDERECO,
             T.BAIRRO,
             V.PLACA_VEICULO,
             V.CODIGO_VEICULO FROTA,
             T.CGC,
             T.TELEFONE,
             T.CIDADE || ' - ' || T.UF CIDADE,
             F.CODIGO_BANCO||DECODE(F.CODIGO_AGENCIA,NULL,NULL,' / ') || F.CODIGO_AGENCIA||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-')|| F.DIGITO_CONTA_CORRENTE||DECODE(F.CONTA_CORRENTE_FORNECEDOR,NULL,NULL,' / ')|| F.CONTA_CORRENTE_FORNECEDOR ||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-') || F.DIGITO_CONTA_CORRENTE CC_FORNECEDOR,
             L.DATA_VIAGEM DATA_VIAGE,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (5,27,35) THEN I.VALOR_DESPESA  ELSE 0  END)) VALOR_FRETE,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (90000003,2) THEN I.VALOR_DESPESA ELSE 0  END)) VALOR_COMPLEMENTO,
             SUM(DECODE(I.SEQUENCIAL_TIPO_DESPESA, 25, I.VALOR_DESPESA, 0)) VALOR_PEDAGIO,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (28,26,18,90000006) THEN I.VALOR_DESPESA ELSE 0  END)) ACRESCIMO_FRETE,
             SUM((CASE WHEN I.SEQUENCIAL_TIPO_DESPESA IN (13,29,31,32,33,34) THEN I.VALOR_DESPESA   ELSE 0  END)) OUTROS_DESCONTOS,
             L.SEQUENCIAL_ROMANEIO,
             '' SETOR_ENTREGA,
             TF.DESCRICAO TIPO_FROTA,
             TO_CHAR(TRUNC(L.DATA_FINAL_VIAGEM)) DATA_RETORNO,
             TO_CHAR(V.DATA)DATA_ROMANEIO,
             DECODE(SUM(I.SEQUENCIAL_TIPO_DESPESA),27, SUM(I.VALOR_UNITARIO) ||' x '|| SUM(I.QUANTIDADE), 'Vlr. Fechado')TIPO_FRETE
        FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA   V,
             ZELDU_VEN.TRANSPORTADORA          T,
             ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I,
             ZELDU_FRO.TIPO_DESPESA            TD,
             ZELDU_FRO.LANCAMENTO_DESPESA      L,
             ZELDU_FIS.EMPRESA                 E,
             ZELDU_MAT.FORNECEDOR              F,
             ZELDU_FRO.EQUIPAMENTO             EQ,
             ZELDU_FRO.TIPO_FROTA              TF
       WHERE V.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
         AND L.SEQUENCIAL_CONTROLE       = I.SEQUENCIAL_CONTROLE
         AND TD.SEQUENCIAL_TIPO_DESPESA  = I.SEQUENCIAL_TIPO_DESPESA
         AND I.SITUACAO_APROVACAO        = 'A'
         AND V.CODIGO_EMPRESA            = E.CODIGO_EMPRESA
         AND F.ID_ENTIDADE               = T.ID_ENTIDADE
         AND EQ.CODIGO_EQUIPAMENTO(+)    = V.Codigo_Veiculo
         AND EQ.CODIGO_TIPO              = TF.CODIGO_TIPO (+)
         AND L.SEQUENCIAL_ROMANEIO IN(SELECT NUMERO
                                        FROM ZELDU.CLAUSULA_IN
                                       WHERE CHAVE  = :CHAVE
                                         AND NUMERO = DECODE(:SEQUENCIAL_ROMANEIO, 0, NUMERO, :SEQUENCIAL_ROMANEIO)
                                       )
         AND L.ID_VIAGEM_TRANSPORTADORA  = V.ID_VIAGEM_TRANSPORTADORA
         AND V.VALOR_FRETE               <> 0
         AND V.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA
         AND V.CODIGO_EMPRESA            = :EMPRESA

        GROUP BY  V.SEQUENCIAL_TRANSPORTADORA,
                 T.RAZAO_SOCIAL,
                 T.SEQUENCIAL_TRANSPORTADORA,
                 T.ENDERECO,
                 T.BAIRRO,
                 V.PLACA_VEICULO,
                 V.CODIGO_VEICULO,
                 T.CGC,
                 T.TELEFONE,
                 T.CIDADE || ' - ' || T.UF,
                 F.CODIGO_BANCO||DECODE(F.CODIGO_AGENCIA,NULL,NULL,' / ') || F.CODIGO_AGENCIA||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-')|| F.DIGITO_CONTA_CORRENTE||DECODE(F.CONTA_CORRENTE_FORNECEDOR,NULL,NULL,' / ')|| F.CONTA_CORRENTE_FORNECEDOR ||DECODE(F.DIGITO_CONTA_CORRENTE,NULL,NULL,'-') || F.DIGITO_CONTA_CORRENTE,
                 L.DATA_VIAGEM,
                 TRUNC(L.DATA_FINAL_VIAGEM),
                 TO_CHAR(V.DATA),
                 L.SEQUENCIAL_ROMANEIO,
                 TF.DESCRICAO
  )TMP
  ORDER BY TMP.RAZAO_SOCIAL,
           TMP.PLACA_VEICULO,
           TMP.DATA_VIAGE
)sql";

// The block updates first and inserts only when the update touched no row, so storing an address
// twice does not add a second record. An entity with two LO addresses ends with both rows holding
// the new one; an entity with none gets one row, with its key drawn from the sequence. The
// sql%notfound test must directly follow the update, because it describes the last SQL statement
// run. The block does not commit, so the change lasts only as the surrounding transaction decides.
// The semicolon after the final end belongs to the PL/SQL syntax and must stay.
const char* const kGravaEmailEntidade = R"sql(  begin                                   
update zeldu_ven.entidade_email           
   set email = :email                     
 where tipo_mail   = :tipo_mail           
   and id_entidade = :id_entidade;        
                                          
if sql%notfound then                           
  insert into zeldu_ven.entidade_email(id_entidade_email 
                                     , id_entidade       
                                     , tipo_mail         
                                     , email             
                                     )                   
                             values  (zeldu_ven.sq_entidade_email.nextval  
                                     , :id_entidade                        
                                     , :tipo_mail                          
                                     , :email                              
                                     );                                    
end if;                                                                    
end;                                                                       
)sql";

// This has two different empty answers: no row when the company has no parameters record, and a
// row holding null when the record exists but names no template. Code that reads it has to check
// the value as well as the row count. It depends on neither the connected user nor the process, so
// it can still return a template number when kDadosEmail is empty for one of those reasons.
const char* const kAutoTextoDaEmpresa = R"sql(select id_auto_texto_logistica          
  from zeldu_ven.parametros             
 where codigo_empresa = :codigo_empresa )sql";

// The equality on pn.id_processo_notificacao discards rows where the joins found nothing, so a row
// means that the company's template exists and belongs to the process asked for. A template of
// process 7 gives no row when 5 is bound. The process is a parameter here but a literal 5 in
// kDadosEmail, so the two agree only when 5 is passed. There is no employee filter: a row here
// while kDadosEmail is empty points to the employee, entity or company join instead of the
// template.
const char* const kProcessoDoAutoTexto =
    R"sql(select pn.id_processo_notificacao                                  
  from zeldu_ven.parametros       pr                               
    ,  zeldu.auto_texto           atxt                             
    ,  zeldu.processo_notificacao pn                               
 where pn.id_processo_notificacao   = :id_processo_notificacao     
   and pn.id_processo_notificacao(+)= atxt.id_processo_notificacao 
   and atxt.id_auto_texto(+)        = pr.id_auto_texto_logistica   
   and pr.codigo_empresa            = :codigo_empresa              )sql";

}  // namespace zeldu::freight::sql
