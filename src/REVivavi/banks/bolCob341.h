#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Itaú.
class TBolBanco341 : public banks::TBolBancoProprio {
  public:
    TBolBanco341();
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;
    // CNAB 400.
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno) const override;
};

}  // namespace revivavi
