/*
 * Bank 004 on the own-layout base: only the digit and the free field need code, the boxes being
 * data.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco do Nordeste.
class TBolBanco004 : public banks::TBolBancoProprio {
  public:
    TBolBanco004();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
