#pragma once
// Orders of a test: each with its invoice, its products (one invoice item per product) and one lot
// of the company's plant per item, so a print of k items and an observation of n characters can be
// set up in one line.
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
    QString remetente = QStringLiteral("FRIGORIFICO MODELO");
    QString embarcador = QStringLiteral("FRIGORIFICO MODELO");
    int primeiroProduto = 0;  // 0: numero * 100 + 1
    int primeiroNumeroDescricao = 1;
};

// Item i (1-based from primeiroNumeroDescricao) reads "PRODUTO ii", weight 100·i + 0,5 and
// quantity i; the invoice is numero + 55000 with situation "I".
void inserePedido(PrintingDatabase& db, const PedidoTeste& pedido);

}  // namespace zeldu::testsupport
