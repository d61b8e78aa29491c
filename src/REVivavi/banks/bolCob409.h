/*
 * Declares the class for bank 409, whose overrides each take a whole title and cover the bar
 * code's free field, the number's digit and the slip boxes.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Unibanco.
class TBolBanco409 : public banks::TBolBancoProprio {
  public:
    TBolBanco409();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
