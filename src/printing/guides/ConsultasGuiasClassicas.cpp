// The report statements of the Mirrasco and Tolvane guides: the invoices of the orders of clause
// key 0 in state G or I, their items grouped per product (Tolvane: per product and invoice) under
// the product's certificate composition, with "DIVERSOS" for consignee, destination and address
// when the rows differ. Tolvane's has no computed NOTAS (each row carries its invoice), takes the
// product's S.I.F. and orders by invoice; Mirrasco's sends its clauses on one line.
#include "printing/guides/GuiasClassicas.h"

namespace zeldu::printing {

namespace {

// One clause: its first piece after the keyword, the others after a comma.
void clausula(QStringList& linhas, const QString& palavra, const QStringList& pecas,
              const QString& separador = QStringLiteral(", ")) {
    // Each piece becomes its own list entry: "FROM " with pieces A and B gives "FROM A" and ", B".
    // An empty piece list adds nothing, not even the keyword.
    for (qsizetype i = 0; i < pecas.size(); ++i) linhas << (i == 0 ? palavra : separador) + pecas[i];
}

// Builds the statement in two levels: the inner SELECT groups and aggregates, the outer one
// compares the aggregates by their aliases, which Oracle does not let the same SELECT list reuse.
QStringList linhasRelatorioGuia(bool tolvane) {
    QStringList externo{QStringLiteral("TMP.*")};
    // Equal first and last invoices print as one number, 120 and 120 as "120"; 120 and 135 give
    // "120 a 135".
    if (!tolvane)
        externo << QStringLiteral("DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS");
    // The minimum and maximum compared here belong to one grouped row, not to the whole result, so
    // one row can read DIVERSOS while another still shows its single consignee.
    externo << QStringLiteral(
                   "DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO")
            << QStringLiteral("DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO")
            << QStringLiteral("DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, "
                              "'DIVERSOS') ENDERECO_DESTINO");

    // The description falls back from the composition's text to the product's certificate text and
    // then to its billing text. Entries here without an aggregate must be derivable from the GROUP
    // BY list below, so the two lists change together.
    QStringList itens{
        QStringLiteral("DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), "
                       "C.DESCRICAO) DESCRICAO"),
        QStringLiteral("PROD.ESPECIE_VOLUME NATUREZA_VOLUME"),
        QStringLiteral("EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE"),
        QStringLiteral("EMPRESA.CIDADE"),
        QStringLiteral("EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM"),
        QStringLiteral("EMPRESA.RAZAO_SOCIAL REMETENTE"),
        QStringLiteral("MAX(NVL(NOTA.MARCA, ' ')) MARCA"),
        QStringLiteral("MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI"),
        QStringLiteral("MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM"),
        QStringLiteral("EMPRESA.ESTABELECIMENTO_ORIGEM"),
        QStringLiteral("EMPRESA.RAZAO_SOCIAL EMBARCADOR"),
        QStringLiteral("SUBSTR(ZELDU_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||"
                       "ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE"),
        QStringLiteral("ROMANEIO.PLACA_VEICULO"),
        QStringLiteral("MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI"),
        QStringLiteral("MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM"),
        QStringLiteral("MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI"),
        QStringLiteral("MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM"),
        QStringLiteral("TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE"),
        QStringLiteral("ROMANEIO.NUMERO_LACRE"),
    };
    // The inner MIN and MAX work per group, the outer ones with OVER() across all groups: groups
    // starting at invoices 120 and 118 both carry NOTA_INI 118. Tolvane needs the plain number,
    // which its grouping allows.
    if (tolvane)
        itens << QStringLiteral("NOTA.NOTA_SAIDA NOTAS");
    else
        itens << QStringLiteral("MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI")
              << QStringLiteral("MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM");
    // A composition line takes its percentage of the summed weight: 200 at 25 percent gives 50,
    // while a null or zero percentage keeps 200. The expression is held apart because the row
    // weight and the grand total must use the same formula.
    const QString peso = QStringLiteral(
        "DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
        "NVL(C.PERCENTUAL,0))/100))");
    // The composition's quantity multiplies the summed one, 10 times 3 giving 30; null or zero
    // leaves 10. COUNT(*) OVER() runs after grouping, so QUANTIDADE_TOTAL is the number of result
    // rows, not of invoice items.
    itens << QStringLiteral("DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * "
                            "NVL(C.QUANTIDADE,0)) QUANTIDADE")
          << peso + QStringLiteral(" PESO") << QStringLiteral("COUNT(*) OVER() QUANTIDADE_TOTAL")
          << QStringLiteral("SUM(") + peso + QStringLiteral(") OVER() PESO_TOTAL")
          << QStringLiteral("NOTA.DATA_EMISSAO");
    if (tolvane)
        itens << QStringLiteral("PROD.SIF") << QStringLiteral("PROD.CODIGO_PRODUTO")
              << QStringLiteral("PED.SEQUENCIAL_PEDIDO");
    else
        itens << QStringLiteral("EMPRESA.SIF") << QStringLiteral("PROD.SEQUENCIAL_PRODUTO")
              << QStringLiteral("PED.SEQUENCIAL_PEDIDO") << QStringLiteral("PROD.CODIGO_PRODUTO");

    const QStringList fontes{
        QStringLiteral("ZELDU_MAT.NOTA_SAIDA NOTA"),   QStringLiteral("ZELDU_FIN.CLIENTE"),
        QStringLiteral("ZELDU_FIS.EMPRESA"),           QStringLiteral("ZELDU_VEN.ROMANEIO"),
        QStringLiteral("ZELDU_VEN.ITEM_SAIDA_PRODUTO ITEM"), QStringLiteral("ZELDU_VEN.PRODUTO PROD"),
        QStringLiteral("ZELDU_VEN.PEDIDO PED"),        QStringLiteral("ZELDU_VEN.COMPOSICAO_CERTIFICADO C"),
    };
    const QStringList condicoes{
        QStringLiteral("NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA"),
        QStringLiteral("NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO"),
        QStringLiteral("ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)"),
        QStringLiteral("PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE=0)"),
        QStringLiteral("(NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')"),
    };
    // Oracle rejects a selected column that is neither aggregated nor grouped. Each entry also
    // splits rows: the same product with two emission dates or in two orders gives two rows.
    QStringList grupo{QStringLiteral("PROD.DESCRICAO_CERTIFICADO"), QStringLiteral("PROD.DESCRICAO_FATURAMENTO"),
                      QStringLiteral("PROD.ESPECIE_VOLUME")};
    if (!tolvane) grupo << QStringLiteral("PROD.SEQUENCIAL_PRODUTO");
    grupo << QStringLiteral("PROD.CODIGO_PRODUTO") << QStringLiteral("EMPRESA.CIDADE||' - '||EMPRESA.UF")
          << QStringLiteral("EMPRESA.CIDADE") << QStringLiteral("EMPRESA.ENDERECO||' '||EMPRESA.NUMERO")
          << QStringLiteral("EMPRESA.RAZAO_SOCIAL") << QStringLiteral("EMPRESA.ESTABELECIMENTO_ORIGEM")
          << QStringLiteral("EMPRESA.RAZAO_SOCIAL") << QStringLiteral("ROMANEIO.NUMERO_LACRE")
          << QStringLiteral("ROMANEIO.DATA_SAIDA") << QStringLiteral("ROMANEIO.CODIGO_VEICULO")
          << QStringLiteral("ROMANEIO.PLACA_VEICULO") << QStringLiteral("NOTA.DATA_EMISSAO");
    // This entry gives each invoice rows of its own and makes the unaggregated NOTAS column valid.
    if (tolvane) grupo << QStringLiteral("NOTA.NOTA_SAIDA");
    // Grouping by the composition's columns keeps the differing parts of one product apart: 40 and
    // 60 percent of 200 print as rows of 80 and 120.
    grupo << QStringLiteral("PED.SEQUENCIAL_PEDIDO") << (tolvane ? QStringLiteral("PROD.SIF") : QStringLiteral("EMPRESA.SIF"))
          << QStringLiteral("C.QUANTIDADE") << QStringLiteral("C.PERCENTUAL") << QStringLiteral("C.DESCRICAO");

    QStringList linhas;
    clausula(linhas, QStringLiteral("SELECT "), externo);
    linhas << QStringLiteral("FROM (") << QStringLiteral("SELECT");
    // The keyword is empty because SELECT already stands on its own line.
    clausula(linhas, QString(), itens);
    clausula(linhas, QStringLiteral("FROM "), fontes);
    clausula(linhas, QStringLiteral("WHERE "), condicoes, QStringLiteral("AND "));
    clausula(linhas, QStringLiteral("GROUP BY "), grupo);
    linhas << QStringLiteral(") TMP");
    // Sorting by invoice first keeps an invoice's rows together, which a layout that starts a page
    // per invoice relies on.
    linhas << (tolvane ? QStringLiteral(" ORDER BY NOTAS, CODIGO_PRODUTO") : QStringLiteral("ORDER BY CODIGO_PRODUTO"));
    return linhas;
}

}  // namespace

// The blank between pieces keeps a name from fusing with the keyword that follows it.
QStringList sqlRelatorioGuiaMirrasco() { return {linhasRelatorioGuia(false).join(u' ')}; }

QStringList sqlRelatorioGuiaTolvane() { return linhasRelatorioGuia(true); }

}  // namespace zeldu::printing
