#pragma once
// The slip window of bank 104: its own logo and never the bank's name, no CIP box and no QR image, the
// typeable line always on the payer's receipt and the bank's customer-service lines under it.
#include "REVivavi/slips/TJanelaBoleto.h"

namespace revivavi::slips {

class TBoleto104 : public TJanelaBoleto {
  public:
    TBoleto104();
    static const WindowDesign& Design();
};

// The bank's web address on the customer-service lines: the setting "boleto104.site".
QString SiteBanco104();

}  // namespace revivavi::slips
