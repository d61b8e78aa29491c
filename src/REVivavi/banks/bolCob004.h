#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco do Nordeste.
class TBolBanco004 : public banks::TBolBancoProprio {
  public:
    TBolBanco004();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
