#pragma once
// The expense-item record as both closing windows (romaneio and trip) write it: the statements of
// their item datasets, the defaults of a new item and the checks before an item is saved.
#include <QString>
#include <functional>

#include "platform/db/TDataSet.h"
#include "platform/db/TUpdateSQL.h"

namespace zeldu::freight {

// The editor control a failing check puts the focus on.
enum class CampoItem { Despesa, Grupo, Fornecedor, Observacao };
using FocaCampoItem = std::function<void(CampoItem)>;

// The update, insert and delete statements of an item dataset. The insert does not name ORIGEM: a
// manual item gets its origin from the column's default.
void ConfiguraAtualizacaoItem(TUpdateSQL& atualizacao);

// Defaults of a new item: its control row, its key from the item sequence, the manual origin and the
// carrier of the romaneio or trip as its supplier.
void ValoresIniciaisItem(TDataSet& item, const Variant& controle, const Variant& transportadora);

// The checks before an item is saved, in order: the unit value (total / quantity when both are above
// 0, else 0), the expense type (exists and allows manual items; its key goes into the item), the
// group, the supplier, and the remark the type may require (at least 15 characters). The first that
// fails shows its error, asks foca to move the focus and stops the save with a silent abort.
void VerificaItem(TDataSet& item, const FocaCampoItem& foca);

}  // namespace zeldu::freight
