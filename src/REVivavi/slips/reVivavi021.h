#pragma once
// The slip window of bank 021: the general window's grid with the bank's logo and no bank-name label,
// the ASBACE key line in every slip section, and no QR image.
#include "REVivavi/slips/TJanelaBoleto.h"

namespace revivavi::slips {

class TBoleto021 : public TJanelaBoleto {
  public:
    TBoleto021() : TJanelaBoleto(Design()) {}
    static const WindowDesign& Design();
};

}  // namespace revivavi::slips
