#pragma once
// The host's side of a print: what the host does with its certificate window before it calls a
// printing export (orders into clause key 0, queries opened, report opened with a page as large as
// the physical form, private fields set). The stand-in host and the tests use it.
#include <QList>
#include <QString>

#include "platform/hostwin/TF_CertificadoInspecao.h"

namespace zeldu::hostwin {

struct PreparoImpressao {
    QList<int> pedidos;  // SEQUENCIAL_PEDIDO of the orders to print, in order
    int numeroDocumento = 0;
    int codigoEmpresa = 1;
    QString numeroLacre;
    // The physical forms are wider and longer than the window's design values: the layouts place
    // texts up to column 157 and line 66.
    int colunasPagina = 160;
    int linhasPagina = 66;
};

// The report query's design text: one row per order and product of the orders of clause key 0 with
// an issued or printed invoice (situation "G" or "I"), quantities and weights summed; CONSIGNATARIO
// and DESTINO read "DIVERSOS" when the orders go to several of them.
QStringList sqlRelatorioCertificado();

// Fills clause key 0, opens the window's queries, opens RDprint1 and RDprint2 with the page size,
// and sets NumeroDocumento, QuantidadePedidos, PrimeiroConsignatario, PrimeiroDestino (of the first
// order), DeslocamentoColuna, TotalQuantidade, TotalPeso, SegundoFormulario, with
// DiversosVerificado and Diversos cleared. Runs in the host's session; commits nothing.
void preparaImpressao(TF_CertificadoInspecao& janela, const PreparoImpressao& preparo);

}  // namespace zeldu::hostwin
