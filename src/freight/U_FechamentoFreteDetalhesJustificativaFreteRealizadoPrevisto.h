#pragma once
// The justification asked when the CT-e total of a romaneio (the realised freight) is above its
// automatic items (the forecast): a memo of at most 250 characters. "&Grava" hands a text of at least
// 10 characters (line breaks count) to the romaneio window and closes; "&Cancelar" closes without one.
// The romaneio window creates it for each use.
#include "common/forms/C_DetailGrid5.h"
#include "platform/ui/DataControls.h"

namespace zeldu::freight {

class TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto : public forms::TF_DetailGrid5 {
    Q_OBJECT
  public:
    // justificativa: the romaneio window's V_JustificativaFreteRealizado.
    TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto(QString& justificativa, QWidget* owner = nullptr);

    ui::TDBMemo* M_justificativa;

    void B_GravaClick() override;

  private:
    QString& justificativa_;
};

// The realised-freight justification is accepted: not blank and at least 10 characters as typed.
// The refusal's message, empty when accepted.
QString RecusaJustificativaFreteRealizado(const QString& texto);

}  // namespace zeldu::freight
