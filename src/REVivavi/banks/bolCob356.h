/*
 * Declares the class for bank 356, which overrides the digit, the free field and the slip boxes,
 * and leaves remittance and return files to its base class.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Real ABN AMRO.
class TBolBanco356 : public banks::TBolBancoProprio {
  public:
    TBolBanco356();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
    void CaixasProprias(const banks::CamposTitulo& campos, const QString& digito,
                        const TBolCaixasBoleto& doChamador, TBolCaixasBoleto& caixas) const override;
};

}  // namespace revivavi
