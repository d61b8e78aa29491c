#pragma once
// The romaneio's expense-item editor, created by the romaneio closing window over its item query.
// See TF_DetalheItemDespesa for how the closing window uses it.
#include "freight/DetalheItemDespesa.h"

namespace zeldu::freight {

class TF_FechamentoFreteVendasDetalheItem : public TF_DetalheItemDespesa {
    Q_OBJECT
  public:
    TF_FechamentoFreteVendasDetalheItem(QWidget* owner, TQuery& itens);

    // Set by the romaneio window: true while a manual item is typed or changed, false while one is
    // only shown. The look-ups act only while it is true.
    bool p_OrigemM = false;

  protected:
    bool BuscasAtivas() const override { return p_OrigemM; }
};

}  // namespace zeldu::freight
