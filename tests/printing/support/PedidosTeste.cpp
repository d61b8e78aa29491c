/*
 * Writes one test order and the rows a print joins to it straight into the database with INSERT
 * statements. Keys are computed from the order number and the product key, so a test can work out
 * the invoice, item or lot it wants to check. The order, its romaneio, client and invoice come
 * first, then a loop adds a product, invoice item, order item and lot for each item.
 */
#include "PedidosTeste.h"

namespace zeldu::testsupport {

namespace {

// Makes an SQL literal: D'OESTE becomes 'D''OESTE', so a quote in a test's text does not end the
// string early.
QString texto(const QString& valor) {
    QString escapado = valor;
    escapado.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escapado + u'\'';
}

}  // namespace

void inserePedido(PrintingDatabase& db, const PedidoTeste& p) {
    const int n = p.numero;
    // The number goes in only where the text has a place for it, so "CLIENTE %1" becomes "CLIENTE
    // 401" while a fixed name passes unchanged; arg() without a marker would log a warning.
    const QString consignatario =
        p.consignatario.contains(QStringLiteral("%1")) ? p.consignatario.arg(n) : p.consignatario;
    const QString destino = p.destino.contains(QStringLiteral("%1")) ? p.destino.arg(n) : p.destino;
    // The texts go in through a single arg() call, which fills its markers in one pass, so a "%5"
    // inside an observation is not taken for a marker.
    db.executa(
        QStringLiteral("INSERT INTO ZELDU_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
                       "CONSIGNATARIO, DESTINO, REMETENTE, EMBARCADOR, PONTO_EMBARQUE, MARCA, "
                       "ESTABELECIMENTO_ORIGEM, PLACA_VEICULO, MEIO_TRANSPORTE, OBSERVACAO_CERTIFICADO) "
                       "VALUES (%1, 1, %2, %3, %4, %5, %6, %7, %8, %9, %10, 'RODOVIARIO', %11)")
            .arg(n)
            .arg(p.romaneio)
            .arg(texto(consignatario), texto(destino), texto(p.remetente), texto(p.embarcador),
                 texto(p.pontoEmbarque), texto(p.marca), texto(p.estabelecimento), texto(p.placa),
                 texto(p.observacao)));
    // Orders may share a romaneio: the first creates it with its own plate, and later ones leave
    // that row as it is.
    db.executa(QStringLiteral("INSERT INTO ZELDU_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_VEICULO, PLACA_VEICULO, "
                              "NUMERO_LACRE) SELECT %1, 11, %2, 'L-RMN' FROM DUAL WHERE NOT EXISTS "
                              "(SELECT 1 FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1)")
                   .arg(p.romaneio)
                   .arg(texto(p.placa)));
    db.executa(QStringLiteral("INSERT INTO ZELDU_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, "
                              "CIDADE, UF) VALUES (%1, %2, 'RUA %1', '%1', %3, %4)")
                   .arg(n)
                   .arg(texto(consignatario), texto(destino), texto(p.uf)));
    // Order 401 gets invoice key 80401 and invoice number 55401. The client's key is the order
    // number itself, hence the marker used twice below.
    const int nota = 80000 + n;
    db.executa(QStringLiteral("INSERT INTO ZELDU_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
                              "NOTA_SAIDA, SITUACAO, DATA_EMISSAO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                              "SEQUENCIAL_ROMANEIO, MARCA) VALUES (%1, %2, %3, %4, (SELECT MIN(DATA_EMISSAO) "
                              "FROM ZELDU_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7101), 1, %2, %5, %6)")
                   .arg(nota)
                   .arg(n)
                   .arg(55000 + n)
                   .arg(texto(p.situacaoNota))
                   .arg(p.romaneio)
                   .arg(texto(p.marca)));
    // Order 401 starts at product 40101. Up to 100 items fit before the keys run into those of
    // order 402, which start at 40201.
    const int primeiroProduto = p.primeiroProduto ? p.primeiroProduto : n * 100 + 1;
    for (int i = 0; i < p.itens; ++i) {
        const int produto = primeiroProduto + i;
        const int numeroDescricao = p.primeiroNumeroDescricao + i;
        db.executa(QStringLiteral("INSERT INTO ZELDU_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, COMESTIVEL, "
                                  "NATUREZA_VOLUME, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO, ESPECIE_VOLUME, SIF) "
                                  "VALUES (%1, 'PRODUTO %2', %3, 'CAIXAS', %1, 'PRODUTO %2', 'CAIXAS', 1234)")
                       .arg(produto)
                       .arg(numeroDescricao, 2, 10, QChar(u'0'))
                       .arg(p.comestivel ? 1 : 0));
        // Description number 3 gives quantity 3 and weight 300.5. arg() writes six significant
        // digits, so the half is kept up to number 999.
        db.executa(QStringLiteral("INSERT INTO ZELDU_VEN.ITEM_SAIDA_PRODUTO VALUES (%1, %2, %3, %4)")
                       .arg(nota)
                       .arg(produto)
                       .arg(numeroDescricao)
                       .arg(100 * numeroDescricao + 0.5));
        // Product 40101 gives 401010, used for both the order item and its lot, so that is the
        // number to pass to BancadaImpressao::lote.
        const int item = produto * 10;
        db.executa(QStringLiteral("INSERT INTO ZELDU_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                  "SEQUENCIAL_PRODUTO) VALUES (%1, %2, %3)")
                       .arg(item)
                       .arg(n)
                       .arg(produto));
        db.executa(QStringLiteral("INSERT INTO ZELDU_VEN.ITEM_PEDIDO_LOTE VALUES (%1, %1)").arg(item));
        db.executa(QStringLiteral("INSERT INTO ZELDU_PCP.LOTE_ENTRADA VALUES (%1, %1, '1234', NULL, NULL)")
                       .arg(item));
    }
}

}  // namespace zeldu::testsupport
