/*
 * Declares the class for bank 745, which overrides the digit and the free field and inherits the
 * rest.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Citibank.
class TBolBanco745 : public banks::TBolBancoProprio {
  public:
    TBolBanco745();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
