#pragma once
// The rules of the slip sections that the general, the bank-104 and the bank-021 windows share: the
// same horizontals, frame and right column; the document and currency rows' columns and the CIP box
// are where the windows differ.
#include <vector>

#include "REVivavi/slips/SlipDesign.h"

namespace revivavi::slips {

struct ColunasFichas {
    int carteira;       // the rule left of the carteira box (and of the document number above it)
    int moeda;          // the rule left of the currency box
    bool caixaCIP;      // a rule closing the CIP box at x 97
    bool fichaDobrada;  // the registration copy's carteira rule drawn twice, at x 126 and 127
};

std::vector<ComponentSpec> RegrasFichas(Secao secao, const ColunasFichas& colunas);

}  // namespace revivavi::slips
