#pragma once
// The CNAB 400 remittance and return of Itaú, which bank 653 (Indusval) shares record for record.
#include <QStringList>

#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi::cnab {

bool GerarRemessaItau400(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco);
bool LerRetornoItau400(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                       DestinoTitulos& destino);

}  // namespace revivavi::cnab
