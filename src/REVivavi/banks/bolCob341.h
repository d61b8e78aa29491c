/*
 * Declares the class for bank 341, which overrides both sides of a bank: the slip side, with its
 * digit and bar code free field, and the file side, with its CNAB 400 remittance and return
 * reader.
 */
#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Itaú.
class TBolBanco341 : public banks::TBolBancoProprio {
  public:
    TBolBanco341();

    // CNAB 400.
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerTitulosDoRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno,
                             cnab::DestinoTitulos& ADestino) const override;

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
