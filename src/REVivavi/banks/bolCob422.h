#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Safra.
class TBolBanco422 : public banks::TBolBancoProprio {
  public:
    TBolBanco422();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
