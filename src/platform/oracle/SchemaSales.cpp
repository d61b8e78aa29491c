// The sales tables that several features read: the sales parameters of each company, products,
// orders, their items and the invoices issued for them. Freight closing and printing each add
// their own columns' meaning and demo rows; the tables are defined once, here, with every column
// either of them uses. The indexes are those an Oracle schema has on the join columns (the
// printing batch stamp joins order items by order and product and invoices by order once per
// printed row).
#include "platform/oracle/Schema.h"

namespace zeldu::oracle {
namespace {

const char* const kDdl = R"sql(
CREATE TABLE ZELDU_VEN.PARAMETROS (
  CODIGO_EMPRESA                NUMBER(5) PRIMARY KEY,
  ID_CATEGORIA_VIAGEM           NUMBER(10),
  ID_TIPO_DESPESA_PEDAGIO       NUMBER(10),
  VALIDAR_FRETE_PREV_REALIZADO  NUMBER(1),
  CATEGORIA_ENTRADA_FRETE       NUMBER(10),
  TIPO_DESPESA_COMPLEMENTO      NUMBER(10),
  APROVAR_FRETE_DIVERGENTE      NUMBER(1),
  ID_AUTO_TEXTO_LOGISTICA       NUMBER(10),
  IMPRIME_DADOS_CERTIFICADO     NUMBER,
  SOMA_FRETE_NOTA               NUMBER
);
CREATE TABLE ZELDU_VEN.PRODUTO (
  SEQUENCIAL_PRODUTO    NUMBER(10) PRIMARY KEY,
  DESCRICAO             VARCHAR2(120),
  COMESTIVEL            NUMBER,
  NATUREZA_VOLUME       VARCHAR2(30),
  TIPO_CLASSIFICACAO    VARCHAR2(3),
  EMBALAGEM_INDIVIDUAL  NUMBER(12,3),
  QUANTIDADE_EMBALAGEM  NUMBER(12,3),
  TARA_PRODUCAO         NUMBER(12,3),
  ID_EMBALAGEM          NUMBER(10),
  CODIGO_PRODUTO        NUMBER(10),
  DESCRICAO_CERTIFICADO VARCHAR2(120),
  DESCRICAO_FATURAMENTO VARCHAR2(120),
  ESPECIE_VOLUME        VARCHAR2(30),
  SIF                   NUMBER(6)
);
CREATE TABLE ZELDU_VEN.PEDIDO (
  SEQUENCIAL_PEDIDO       NUMBER(10) PRIMARY KEY,
  CODIGO_EMPRESA          NUMBER,
  SEQUENCIAL_ROMANEIO     NUMBER(10),
  CODIGO_CLIENTE          NUMBER(10),
  SITUACAO                VARCHAR2(1),
  CONSIGNATARIO           VARCHAR2(100),
  DESTINO                 VARCHAR2(100),
  REMETENTE               VARCHAR2(100),
  EMBARCADOR              VARCHAR2(100),
  PONTO_EMBARQUE          VARCHAR2(100),
  MARCA                   VARCHAR2(100),
  ESTABELECIMENTO_ORIGEM  VARCHAR2(100),
  PLACA_VEICULO           VARCHAR2(20),
  MEIO_TRANSPORTE         VARCHAR2(60),
  OBSERVACAO_CERTIFICADO  VARCHAR2(4000)
);
CREATE TABLE ZELDU_VEN.ITEM_PEDIDO (
  SEQUENCIAL_ITEM_PEDIDO  NUMBER(10) PRIMARY KEY,
  SEQUENCIAL_PEDIDO       NUMBER(10),
  SEQUENCIAL_PRODUTO      NUMBER(10),
  QUANTIDADE_PESO         NUMBER(12,3),
  QUANTIDADE_PESO_BRUTO   NUMBER(12,3),
  QUANTIDADE_FATURAR      NUMBER(12,3)
);
CREATE INDEX ZELDU_VEN_ITEM_PEDIDO_PEDIDO ON ZELDU_VEN.ITEM_PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO);
CREATE TABLE ZELDU_MAT.NOTA_SAIDA (
  SEQUENCIAL_NOTA_SAIDA  NUMBER(10) PRIMARY KEY,
  SEQUENCIAL_PEDIDO      NUMBER(10),
  SEQUENCIAL_ROMANEIO    NUMBER(10),
  NOTA_SAIDA             NUMBER,
  SITUACAO               VARCHAR2(1),
  DATA_EMISSAO           DATE,
  DATA_SAIDA             DATE,
  CODIGO_EMPRESA         NUMBER(5),
  CODIGO_CLIENTE         NUMBER(10),
  MARCA                  VARCHAR2(60)
);
CREATE INDEX ZELDU_MAT_NOTA_SAIDA_PEDIDO ON ZELDU_MAT.NOTA_SAIDA (SEQUENCIAL_PEDIDO);
)sql";

// After the core area (companies); before the features that fill these tables.
const SchemaAreaRegistration kSales({"sales", 5, "ZELDU_VEN.PEDIDO", kDdl, ""});

}  // namespace
}  // namespace zeldu::oracle
