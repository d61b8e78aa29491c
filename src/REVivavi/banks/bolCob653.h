#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Indusval (Voiter).
class TBolBanco653 : public banks::TBolBancoProprio {
  public:
    TBolBanco653();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
