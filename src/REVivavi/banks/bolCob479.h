/*
 * Declares the class for bank 479, which overrides the digit and the free field and inherits the
 * rest.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// BankBoston.
class TBolBanco479 : public banks::TBolBancoProprio {
  public:
    TBolBanco479();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
