/*
 * Builds the romaneio variant of the shared expense-item editor by passing kDetalheItemRomaneio to
 * the base class.
 */
#include "freight/U_FechamentoFreteVendasDetalheItem.h"

namespace zeldu::freight {

TF_FechamentoFreteVendasDetalheItem::TF_FechamentoFreteVendasDetalheItem(QWidget* owner, TQuery& itens)
    : TF_DetalheItemDespesa(owner, itens, kDetalheItemRomaneio) {
    setObjectName(QStringLiteral("F_FechamentoFreteVendasDetalheItem"));
}

}  // namespace zeldu::freight
