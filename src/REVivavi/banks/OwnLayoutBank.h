#pragma once
// The banks whose slips follow a layout of their own: a row of data (name, file answers, the boxes
// that are only data) and a little code for the check digit, the free field and any box that takes
// more than data.
#include "REVivavi/banks/BankRules.h"

namespace revivavi::banks {

class TBolBancoProprio : public TBolBancoRegras {
  public:
    using TBolBancoRegras::TBolBancoRegras;
};

}  // namespace revivavi::banks
