#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Caixa Econômica Federal.
class TBolBanco104 : public banks::TBolBancoProprio {
  public:
    TBolBanco104();

    // By the file set's LayoutArquivo: CNAB 240 or CNAB 400; laOutro writes nothing and returns False.
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    // By the first record: CNAB 240 or CNAB 400.
    bool LerTitulosDoRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno,
                             cnab::DestinoTitulos& ADestino) const override;
    bool GerarRemessaCNAB240(TBolCobranca& ACobranca, QStringList& Remessa) const;
    bool GerarRemessaCNAB400(TBolCobranca& ACobranca, QStringList& Remessa) const;
    // Each layout's reader on its own, into Titulos as LerRetorno reads.
    bool LerRetornoCNAB240(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno) const;
    bool LerRetornoCNAB400(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno) const;

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
    void CaixasProprias(const banks::CamposTitulo& campos, const QString& digito,
                        const TBolCaixasBoleto& doChamador, TBolCaixasBoleto& caixas) const override;
};

}  // namespace revivavi
