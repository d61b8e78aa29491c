#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Sicoob's nosso-número digit: agency (4), payee code with its digit (10) and nosso número (7),
// weighted 3, 1, 9, 7, ... from the left; modulo 11, with remainders 0 and 1 giving 0.
QString CalcularDVSicoob(const QString& agencia, const QString& cedenteComDigito, const QString& nossoNumero);

// SICOOB, the credit cooperative.
class TBolBanco756 : public banks::TBolBancoProprio {
  public:
    TBolBanco756();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
    void CaixasProprias(const banks::CamposTitulo& campos, const QString& digito,
                        const TBolCaixasBoleto& doChamador, TBolCaixasBoleto& caixas) const override;
};

}  // namespace revivavi
