/*
 * Declares the class for bank 422, which overrides the digit and the free field and inherits the
 * rest.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Safra.
class TBolBanco422 : public banks::TBolBancoProprio {
  public:
    TBolBanco422();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
