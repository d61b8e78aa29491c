#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Citibank.
class TBolBanco745 : public banks::TBolBancoProprio {
  public:
    TBolBanco745();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
