#pragma once
// The general slip window: every bank but 104 and 021 and the unregistered titles of bank 399. It
// holds a logo of each bank it serves in every section; filling leaves only the title's bank's one.
#include "REVivavi/slips/TJanelaBoleto.h"

namespace revivavi::slips {

// The logos of the general window. The key of a logo image is "logo" followed by its word
// ("logoItau"); the default logo's is "logoPadrao".
struct LogoJanelaGeral {
    const char* palavra;
    bool naEntrega;  // the delivery receipt has one too
};
inline constexpr LogoJanelaGeral kLogosJanelaGeral[] = {
    {"Real", true}, {"Sicredi", true},  {"Itau", true},       {"Voiter", true},    {"Santander", true},
    {"ABC", true},  {"Original", true}, {"Sicoob", true},     {"Daycoval", false}, {"Fibra", false},
    {"Pine", true}, {"QI", true},       {"Industrial", true}, {"UY3", true},       {"Finaxis", true},
    {"BMP", true},  {"Cresol", true},   {"C6Bank", true},     {"BTG", true},       {"Sofisa", true},
};

// The general window's field grid and delivery receipt, the layout the other windows are drawn from.
std::vector<ComponentSpec> GradeJanelaGeral();
std::vector<ComponentSpec> EntregaJanelaGeral();

class TBoleto : public TJanelaBoleto {
  public:
    TBoleto() : TJanelaBoleto(Design()) {}
    static const WindowDesign& Design();
};

}  // namespace revivavi::slips
