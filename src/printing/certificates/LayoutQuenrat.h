#pragma once
// The Quenrat family of certificates: tables over the engine of the forms that keep lines for the
// observation (printing/common/ObservacaoReservada.h).
#include "printing/common/ObservacaoReservada.h"

namespace zeldu::printing {

extern const LayoutReserva kQuenrat;
extern const LayoutReserva kQuenratParvose;
extern const LayoutReserva kQuenratBrunzo;
extern const LayoutReserva kQuenratLumbrec;
extern const LayoutReserva kHollam;
extern const LayoutReserva kFenwic;

}  // namespace zeldu::printing
