#pragma once
// The statements of the romaneio closing window and of its parts (the calculation, closing and
// reopening, the CT-e links, the items and their totals, the price panel's factor, the commitment-term
// file), as the application's Oracle database takes them.
#include <QString>

namespace zeldu::freight::sql {

// Closing: the complement items of the control row go before a new one is written.
extern const QString kExcluiComplementosAoFechar;

// Reopening: the complement items go with the closing.
extern const QString kExcluiComplementosAoReabrir;

// Where a close or reopen action's writes begin, and going back there when its server block fails.
extern const QString kMarcaInicioDaAcao;
extern const QString kVoltaAoInicioDaAcao;

// The right of the database user to close and reopen sales freight (romaneios and trips).
extern const QString kPermissaoFechamentoFrete;

// The forecast freight: the automatic items of the control row, and their expense group.
extern const QString kTotalDespesa;

// The complement expense type.
extern const QString kTipoDespesa;

// The server blocks of closing and reopening a romaneio, each ending with its commit.
extern const QString kFecharFrete;
extern const QString kAprovarLancamento;
extern const QString kCancelarLancamento;
extern const QString kDesfazFechamento;

// The approval the company asks of divergent freight, on the complement type.
extern const QString kAprovacaoTipoDespesa;

// The complement item for the realised freight above the forecast.
extern const QString kInsereComplemento;

// The romaneio's expense-control row.
extern const QString kVerificaLancamento;

// The company's sales parameters the window reads.
extern const QString kParametros;

// Orders with something to invoice and authorised invoices of the romaneio and its transhipments.
extern const QString kContaPedidosNotas;

// Another romaneio of the same plate whose freight was closed today.
extern const QString kMesmaPlacaFechadaHoje;

// The calculation: the control row refreshed, or written, the earlier automatic items but the toll's
// removed, and the server's calculation (no commit).
extern const QString kAtualizaLancamento;
extern const QString kExcluiAutomaticos;
extern const QString kCalcularFrete;
extern const QString kInsereLancamento;

// The romaneio's expense items.
extern const QString kItensRomaneio;

// An automatic item deleted: the romaneio's freight value goes back to 0.
extern const QString kZeraValorFrete;

// The trip category of the company's sales parameters, and the control row taking it.
extern const QString kCategoriaViagemEmpresa;
extern const QString kCategoriaLancamento;

// The commitment-term file, stored in the romaneio, removed and read back.
extern const QString kGravaTermo;
extern const QString kRemoveTermo;
extern const QString kLeTermo;

// The carrier's closed CT-e documents linked to the romaneio's invoices.
extern const QString kCteRomaneio;

// Removing a link: one that came with the document through an invoice stays; manual links go.
extern const QString kVinculoComNota;
extern const QString kRemoveVinculoManual;

// The link window: the CT-e documents that may be linked by hand, and the link.
extern const QString kCteCandidatos;
extern const QString kInsereVinculo;

// The kilometre factor of the price entry.
extern const QString kFator;

// The pickers of the header.
extern const QString kPesquisaVeiculoRomaneio;
extern const QString kPesquisaMotoristaRomaneio;
extern const QString kPesquisaSetor;

// The vehicle left in the header.
extern const QString kVeiculoRomaneio;

}  // namespace zeldu::freight::sql
