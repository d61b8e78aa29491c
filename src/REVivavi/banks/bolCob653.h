#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Indusval (Voiter).
class TBolBanco653 : public banks::TBolBancoProprio {
  public:
    TBolBanco653();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
