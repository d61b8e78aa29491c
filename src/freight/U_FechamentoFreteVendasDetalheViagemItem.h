#pragma once
// The carrier trip's expense-item editor, created by the trip closing window over its item query.
// See TF_DetalheItemDespesa for how the closing window uses it.
#include <functional>

#include "freight/DetalheItemDespesa.h"

namespace zeldu::freight {

class TF_FechamentoFreteVendasDetalheViagemItem : public TF_DetalheItemDespesa {
    Q_OBJECT
  public:
    TF_FechamentoFreteVendasDetalheViagemItem(QWidget* owner, TQuery& itens);

    // The trip window's p_fechado: while the trip shown is closed the look-ups do nothing. Unset, the
    // trip counts as open.
    std::function<bool()> ViagemFechada;

  protected:
    bool BuscasAtivas() const override { return !(ViagemFechada && ViagemFechada()); }
};

}  // namespace zeldu::freight
