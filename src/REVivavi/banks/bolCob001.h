/*
 * Bank 001 on the own-layout base, with overrides for the free field, the nosso-número digit and
 * the slip boxes of a title.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco do Brasil.
class TBolBanco001 : public banks::TBolBancoProprio {
  public:
    TBolBanco001();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
};

}  // namespace revivavi
