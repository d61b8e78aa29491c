#pragma once
#include "REVivavi/BolBancoPlugin.h"

namespace revivavi {

// Bradesco. Also serves bank 229, whose titles carry Bradesco's number and rules.
class TBolBanco237 : public TBolBancoPlugin {
  public:
    TBolBanco237();
    QString GetNomeBanco() const override;
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
