#pragma once
// The CNAB 240 remittance and return of Caixa Econômica Federal: one lot of collection titles, with
// segments P and Q per title on the way out and T and U on the way back.
#include <QStringList>

#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi::cnab {

bool GerarRemessaCaixa240(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco);
bool LerRetornoCaixa240(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                        DestinoTitulos& destino);

}  // namespace revivavi::cnab
