#pragma once
// The statements of the trip closing window, as the application's Oracle database takes them. The
// trip's own insert, update and delete are the list query's (FechamentoFreteVendasSql.h).
#include <QString>

namespace zeldu::freight::sql {

// The trip's expense-control row, its items and their totals.
extern const QString kVerificaLancamentoViagem;
extern const QString kItensViagem;
extern const QString kValoresViagem;

// The vehicle left in the window.
extern const QString kVeiculoViagem;

// The server blocks of closing a trip and of undoing its closing, each ending with its commit.
extern const QString kFecharFreteViagem;
extern const QString kDesfazFechamentoViagem;

// The pickers; the category picker is the first piece, the company code and the second piece.
extern const QString kPesquisaVeiculoViagem;
extern const QString kPesquisaMotoristaViagem;
extern const QString kPesquisaTransportadoraViagem;
extern const QString kPesquisaCategoriaInicio;
extern const QString kPesquisaCategoriaFim;

}  // namespace zeldu::freight::sql
