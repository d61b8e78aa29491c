#pragma once
// The statements of the freight-closing list window, as the application's Oracle database takes them.
// The list query, its update statements and the history query are read by the closing windows too.
#include <QString>

namespace zeldu::freight::sql {

extern const QString kEmpresas;
extern const QString kListaRomaneios;
extern const QString kAtualizaRomaneio;
extern const QString kInsereViagem;
extern const QString kAtualizaViagem;
extern const QString kExcluiViagem;
extern const QString kHistoricoFechamento;
extern const QString kNotaSaidaDoRomaneio;
extern const QString kPesquisaTransportadora;
extern const QString kCategoriaViagem;
extern const QString kVeiculo;

}  // namespace zeldu::freight::sql
