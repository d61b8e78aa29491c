#pragma once
// The statements of the expense-item record and of its two editors, as the application's Oracle
// database takes them.
#include <QString>

namespace zeldu::freight::sql {

// The statements of the expense-item record, the same in both closing windows.
extern const QString kAtualizaItem;
extern const QString kInsereItem;
extern const QString kExcluiItem;

// The checks before an item is saved: its expense type, group, supplier and whether its type asks a
// remark.
extern const QString kTipoDespesaItem;
extern const QString kGrupoDespesaItem;
extern const QString kFornecedorItem;
extern const QString kObservacaoItem;

// The editors' pickers: the expense types that allow manual items (the romaneio editor's text has two
// blanks before WHERE, the trip editor's one), the suppliers (the romaneio editor's only the active ones)
// and the groups.
extern const QString kPesquisaTipoDespesaRomaneio;
extern const QString kPesquisaTipoDespesaViagem;
extern const QString kPesquisaFornecedorAtivo;
extern const QString kPesquisaFornecedor;
extern const QString kPesquisaGrupoDespesa;

// Who created, endorsed and approved the item.
extern const QString kUsuariosItem;

// The expense type left in the editor: its default group and whether it asks quantity and value.
extern const QString kTipoDespesaManual;

}  // namespace zeldu::freight::sql
