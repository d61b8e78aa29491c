#pragma once
// The slip window of bank 399's unregistered collection ("CNR - COBRANÇA NÃO REGISTRADA"): the older
// wording ("Cedente", "Sacado"), an installment box and the payee's address on the payer's receipt.
#include "REVivavi/slips/TJanelaBoleto.h"

namespace revivavi::slips {

class TBoletoSemRegistro : public TJanelaBoleto {
  public:
    TBoletoSemRegistro() : TJanelaBoleto(Design()) {}
    static const WindowDesign& Design();
};

// The sum of three decimal texts (process number settings), written in the shortest form that holds it
// with 15 significant digits. A text that is not a number raises the conversion error.
QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3);

}  // namespace revivavi::slips
