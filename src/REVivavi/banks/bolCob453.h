#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Rural.
class TBolBanco453 : public banks::TBolBancoProprio {
  public:
    TBolBanco453();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
