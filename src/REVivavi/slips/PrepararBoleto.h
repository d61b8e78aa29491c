#pragma once
// The filling steps of the slip windows: each sets the captions, pictures, sizes, positions and
// visibility of a freshly built window from one title. They change nothing in the title but the
// ChaveASBACE its bar code sets. An empty or zero nosso número fails before the window is touched.
#include "REVivavi/BolTitulo.h"
#include "REVivavi/slips/reVivavi021.h"
#include "REVivavi/slips/reVivavi104.h"
#include "REVivavi/slips/reVivavi5.h"
#include "REVivavi/slips/reVivavi5SemRegistro.h"

namespace revivavi::slips {

void PrepararBoleto(TBolTitulo& titulo, TBoleto& boleto);
void PrepararBoleto104(TBolTitulo& titulo, TBoleto104& boleto);
void PrepararBoleto021(TBolTitulo& titulo, TBoleto021& boleto);
void PrepararBoletoSemRegistro(TBolTitulo& titulo, TBoletoSemRegistro& boleto);

}  // namespace revivavi::slips
