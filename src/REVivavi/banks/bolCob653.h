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
    // Itaú's CNAB 400, under this bank's code and name.
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno) const override;
};

}  // namespace revivavi
