// The report statements of MirrascoNorte and Tolvane, line by line as the layouts send them. They
// are one statement: Tolvane's adds each invoice's row count (QTDE_ITEM_NOTA) and the order's
// certificate observation, and writes one line of the grouping with a blank more.
#include "printing/certificates/LayoutClassico.h"

namespace zeldu::printing {

namespace {

// Builds an Oracle query in two levels and returns it as a list of lines. The inner SELECT joins
// the invoices to their customer, company, shipment, order, items and products, and groups them
// into certificate rows; the outer one works on the finished rows, where the inner aliases can be
// used. The flag adds Tolvane's lines at three places, and two of them, the observation in the
// select list and in the grouping, must stay together.
QStringList sqlRelatorioPorNota(bool tolvane) {
    // The inner query gives the smallest and largest value of each customer field. When they are
    // equal that value is printed, otherwise 'DIVERSOS': a group with destinations "A - SP" and "B
    // - PR" shows 'DIVERSOS'.
    QStringList sql{
        QStringLiteral(" SELECT TMP.*"),
        QStringLiteral("      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO"),
        QStringLiteral("      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO"),
        QStringLiteral("      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO"),
    };
    // Counted over the grouped rows without merging them: an invoice with three rows carries 3 on
    // each of them.
    if (tolvane) sql << QStringLiteral("      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
    // A composition part scales the item sums: with 200 of weight and PERCENTUAL 25 the row gets
    // 50, and with QUANTIDADE 2 ten units become 20. A null or zero factor leaves the sum as it
    // is. The OVER() columns are worked out after the grouping, so PESO_TOTAL adds up the weights
    // of all rows, while QUANTIDADE_TOTAL is the number of rows and not a sum of quantities.
    sql << QStringLiteral(" FROM (")
        << QStringLiteral("       SELECT")
        << QStringLiteral("              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO")
        << QStringLiteral("            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME")
        << QStringLiteral("            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE")
        << QStringLiteral("            , EMPRESA.CIDADE")
        << QStringLiteral("            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM")
        << QStringLiteral("            , EMPRESA.RAZAO_SOCIAL REMETENTE")
        << QStringLiteral("            , MAX(NVL(NOTA.MARCA, ' ')) MARCA")
        << QStringLiteral("            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI")
        << QStringLiteral("            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM")
        << QStringLiteral("            , EMPRESA.ESTABELECIMENTO_ORIGEM")
        << QStringLiteral("            , EMPRESA.RAZAO_SOCIAL EMBARCADOR")
        << QStringLiteral("            , SUBSTR(ZELDU_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE")
        << QStringLiteral("            , ROMANEIO.PLACA_VEICULO")
        << QStringLiteral("            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI")
        << QStringLiteral("            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM")
        << QStringLiteral("            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI")
        << QStringLiteral("            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM")
        << QStringLiteral("            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE")
        << QStringLiteral("            , ROMANEIO.NUMERO_LACRE")
        << QStringLiteral("            , NOTA.NOTA_SAIDA NOTAS")
        << QStringLiteral("            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE")
        << QStringLiteral("            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO")
        << QStringLiteral("            , COUNT(*) OVER() QUANTIDADE_TOTAL")
        << QStringLiteral("            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL")
        << QStringLiteral("            , NOTA.DATA_EMISSAO")
        << QStringLiteral("            , PROD.SIF")
        << QStringLiteral("            , PROD.CODIGO_PRODUTO")
        << QStringLiteral("            , PED.SEQUENCIAL_PEDIDO");
    // Selected without an aggregate, so Oracle refuses the statement unless the column is also in
    // the GROUP BY below.
    if (tolvane) sql << QStringLiteral("            , PED.OBSERVACAO_CERTIFICADO ");
    // The orders come from the rows of CLAUSULA_IN with key 0, which must be filled before the
    // statement runs; with none there, no row is returned. The (+) keeps products without a
    // composition, whose description then falls back to the product's own, while a product with
    // several different parts gives a row for each. The parentheses around the two SITUACAO tests
    // are needed because AND binds tighter than OR. The customer's columns are left out of the
    // grouping, which is why they are read through MIN and MAX.
    sql << QStringLiteral("         FROM ZELDU_MAT.NOTA_SAIDA NOTA")
        << QStringLiteral("            , ZELDU_FIN.CLIENTE")
        << QStringLiteral("            , ZELDU_FIS.EMPRESA")
        << QStringLiteral("            , ZELDU_VEN.ROMANEIO")
        << QStringLiteral("            , ZELDU_VEN.ITEM_SAIDA_PRODUTO ITEM")
        << QStringLiteral("            , ZELDU_VEN.PRODUTO PROD")
        << QStringLiteral("            , ZELDU_VEN.PEDIDO PED")
        << QStringLiteral("            , ZELDU_VEN.COMPOSICAO_CERTIFICADO C")
        << QStringLiteral("        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE")
        << QStringLiteral("          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA")
        << QStringLiteral("          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO")
        << QStringLiteral("          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO")
        << QStringLiteral("          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO")
        << QStringLiteral("          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO")
        << QStringLiteral("          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)")
        << QStringLiteral("          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE=0)")
        << QStringLiteral("          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')")
        << QStringLiteral("        GROUP BY PROD.DESCRICAO_CERTIFICADO")
        << QStringLiteral("               , PROD.DESCRICAO_FATURAMENTO")
        << QStringLiteral("               , PROD.ESPECIE_VOLUME")
        << QStringLiteral("               , PROD.CODIGO_PRODUTO")
        << QStringLiteral("               , EMPRESA.CIDADE||' - '||EMPRESA.UF")
        << QStringLiteral("               , EMPRESA.CIDADE")
        << (tolvane ? QStringLiteral("               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO")
                    : QStringLiteral("               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO"))
        << QStringLiteral("               , EMPRESA.RAZAO_SOCIAL")
        << QStringLiteral("               , EMPRESA.ESTABELECIMENTO_ORIGEM")
        << QStringLiteral("               , EMPRESA.RAZAO_SOCIAL")
        << QStringLiteral("               , ROMANEIO.NUMERO_LACRE")
        << QStringLiteral("               , ROMANEIO.DATA_SAIDA")
        << QStringLiteral("               , ROMANEIO.CODIGO_VEICULO")
        << QStringLiteral("               , ROMANEIO.PLACA_VEICULO")
        << QStringLiteral("               , NOTA.DATA_EMISSAO")
        << QStringLiteral("               , NOTA.NOTA_SAIDA")
        << QStringLiteral("               , PED.SEQUENCIAL_PEDIDO");
    // The partner of the observation in the select list; it goes in under the same flag.
    if (tolvane) sql << QStringLiteral("               , PED.OBSERVACAO_CERTIFICADO ");
    // The composition's columns are grouped because the select list uses them outside SUM. The
    // final order keeps the rows of an invoice number together, which a layout that starts a new
    // certificate at each new invoice depends on. Parts of one product have no fixed order among
    // themselves.
    sql << QStringLiteral("               , PROD.SIF")
        << QStringLiteral("               , C.QUANTIDADE")
        << QStringLiteral("               , C.PERCENTUAL")
        << QStringLiteral("               , C.DESCRICAO")
        << QStringLiteral("       ) TMP")
        << QStringLiteral(" ORDER BY NOTAS, CODIGO_PRODUTO");
    // Each line starts with a blank, so words stay apart even if the lines are joined without a
    // separator.
    return sql;
}

}  // namespace

// Takes no argument so that it fits the consulta pointer of LayoutClassico, which cannot pass the
// flag.
QStringList sqlRelatorioMirrascoNorte() { return sqlRelatorioPorNota(false); }
// Only this variant returns QTDE_ITEM_NOTA and OBSERVACAO_CERTIFICADO, so code that reads those
// columns cannot run on the other statement.
QStringList sqlRelatorioTolvane() { return sqlRelatorioPorNota(true); }

}  // namespace zeldu::printing
