#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Caixa Econômica Federal.
class TBolBanco104 : public banks::TBolBancoProprio {
  public:
    TBolBanco104();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
