#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Itaú.
class TBolBanco341 : public banks::TBolBancoProprio {
  public:
    TBolBanco341();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
