#pragma once
#include "REVivavi/BolBancoPlugin.h"

namespace revivavi {

// Itaú.
class TBolBanco341 : public TBolBancoPlugin {
  public:
    TBolBanco341();
    QString GetNomeBanco() const override;
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
