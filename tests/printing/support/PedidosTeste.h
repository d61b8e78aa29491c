#pragma once
// Orders of a test: each with its client, its romaneio, its invoice, its products (one invoice item
// per product) and one lot of the company's plant per item, so a print of k items and an
// observation of n characters can be set up in one line.
#include <QString>
#include <QStringList>

#include "PrintingDatabase.h"

namespace zeldu::testsupport {

struct PedidoTeste {
    int numero = 0;
    int itens = 1;
    bool comestivel = true;
    QString consignatario = QStringLiteral("CLIENTE %1");
    QString destino = QStringLiteral("DESTINO %1");
    QString observacao;  // OBSERVACAO_CERTIFICADO
    QString pontoEmbarque = QStringLiteral("CHAPECO - SC");
    QString marca = QStringLiteral("FM");
    QString estabelecimento;
    QString placa = QStringLiteral("ABC1D23");
    QString uf = QStringLiteral("SC");  // the client's state; its city is the destination
    int romaneio = 1;                   // created with vehicle 11 and seal "L-RMN" when missing
    QString situacaoNota = QStringLiteral("I");
    QString remetente = QStringLiteral("FRIGORIFICO MODELO");
    QString embarcador = QStringLiteral("FRIGORIFICO MODELO");
    int primeiroProduto = 0;  // 0: numero * 100 + 1
    int primeiroNumeroDescricao = 1;
};

// Item i (1-based from primeiroNumeroDescricao) reads "PRODUTO ii", weight 100·i + 0,5 and
// quantity i; its product code is its key. The invoice is numero + 55000 (company 1, the client
// numero, issued as demo invoice 7101); the client is the consignee.
void inserePedido(PrintingDatabase& db, const PedidoTeste& pedido);

}  // namespace zeldu::testsupport
