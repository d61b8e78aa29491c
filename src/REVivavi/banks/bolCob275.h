/*
 * Bank 275 on the own-layout base, which needs code only for its digit and its free field.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Real.
class TBolBanco275 : public banks::TBolBancoProprio {
  public:
    TBolBanco275();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
