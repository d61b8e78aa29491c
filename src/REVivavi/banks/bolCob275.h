#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Real.
class TBolBanco275 : public banks::TBolBancoProprio {
  public:
    TBolBanco275();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
