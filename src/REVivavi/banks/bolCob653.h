#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Banco Indusval (Voiter).
class TBolBanco653 : public banks::TBolBancoProprio {
  public:
    TBolBanco653();

    // Itaú's CNAB 400, under this bank's code and name.
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerTitulosDoRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno,
                             cnab::DestinoTitulos& ADestino) const override;

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
