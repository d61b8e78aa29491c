#pragma once
// The texts of the classic guides' lower blocks that the shared catalogue does not give, and the
// rules that make them, one class per layout (RegrasGuiasClassicas.cpp).
#include "printing/common/Rodape.h"

namespace zeldu::printing {

extern const RegrasProprias& kRegrasGuiaMirrasco;
extern const RegrasProprias& kRegrasGuiaMirrascoNorte;
extern const RegrasProprias& kRegrasGuiaTolvane;
extern const RegrasProprias& kRegrasGuiaVostrel;
extern const RegrasProprias& kRegrasGuiaLasmera;
extern const RegrasProprias& kRegrasGuiaDoravin;
extern const RegrasProprias& kRegrasGuiaDoravinKelvo;

}  // namespace zeldu::printing
