/*
 * Declares the class for bank 748, whose overrides each take a whole title and cover the bar
 * code's free field, the number's digit and the slip boxes.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// SICREDI, the credit cooperative.
class TBolBanco748 : public banks::TBolBancoProprio {
  public:
    TBolBanco748();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
