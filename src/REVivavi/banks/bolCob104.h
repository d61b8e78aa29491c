#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// Caixa Econômica Federal.
class TBolBanco104 : public banks::TBolBancoProprio {
  public:
    TBolBanco104();

    // By the file set's LayoutArquivo: CNAB 240 or CNAB 400; laOutro writes nothing and returns False.
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    // By the length of the first record: CNAB 240 or CNAB 400.
    bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno) const override;
    bool GerarRemessaCNAB240(TBolCobranca& ACobranca, QStringList& Remessa) const;
    bool GerarRemessaCNAB400(TBolCobranca& ACobranca, QStringList& Remessa) const;
    bool LerRetornoCNAB240(TBolCobranca& ACobranca, const QStringList& Retorno) const;
    bool LerRetornoCNAB400(TBolCobranca& ACobranca, const QStringList& Retorno) const;

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
    void CaixasProprias(const banks::CamposTitulo& campos, const QString& digito,
                        const TBolCaixasBoleto& doChamador, TBolCaixasBoleto& caixas) const override;
};

}  // namespace revivavi
