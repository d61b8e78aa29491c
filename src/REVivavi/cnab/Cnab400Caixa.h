#pragma once
// The CNAB 400 remittance and return of Caixa Econômica Federal.
#include <QStringList>

#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi::cnab {

bool GerarRemessaCaixa400(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco);
bool LerRetornoCaixa400(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                        DestinoTitulos& destino);

}  // namespace revivavi::cnab
