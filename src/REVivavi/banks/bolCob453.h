/*
 * Declares the class for bank 453, which overrides the digit and the free field and inherits
 * everything else.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Rural.
class TBolBanco453 : public banks::TBolBancoProprio {
  public:
    TBolBanco453();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
