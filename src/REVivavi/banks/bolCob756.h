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
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
