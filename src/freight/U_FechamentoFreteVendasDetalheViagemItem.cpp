/*
 * Builds the carrier trip variant of the shared expense-item editor by passing kDetalheItemViagem
 * to the base class.
 */
#include "freight/U_FechamentoFreteVendasDetalheViagemItem.h"

namespace zeldu::freight {

TF_FechamentoFreteVendasDetalheViagemItem::TF_FechamentoFreteVendasDetalheViagemItem(QWidget* owner, TQuery& itens)
    : TF_DetalheItemDespesa(owner, itens, kDetalheItemViagem) {
    setObjectName(QStringLiteral("F_FechamentoFreteVendasDetalheViagemItem"));
}

}  // namespace zeldu::freight
