#pragma once
#include "REVivavi/banks/TableBank.h"

namespace revivavi {

// Bradesco. Also serves bank 229, whose titles carry Bradesco's number and rules. Its row in the
// Bradesco family table gives the digit, the free field and the usual boxes; two account settings
// change the nosso-número box.
class TBolBanco237 : public banks::TBolBancoTabela {
  public:
    TBolBanco237();

  protected:
    void CaixasProprias(const banks::CamposTitulo& campos, const QString& digito,
                        const TBolCaixasBoleto& doChamador, TBolCaixasBoleto& caixas) const override;
};

}  // namespace revivavi
