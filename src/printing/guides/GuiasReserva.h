#pragma once
// The single-procedure transit guides (Tesquin, Quenrat, QuenratParvose, QuenratBrunzo): tables
// over the engine of the forms that keep lines for the observation
// (printing/common/ObservacaoReservada.h), as the Quenrat certificates are.
#include "printing/common/ObservacaoReservada.h"

namespace zeldu::printing {

extern const LayoutReserva kGuiaTesquin;
extern const LayoutReserva kGuiaQuenrat;
extern const LayoutReserva kGuiaQuenratParvose;
extern const LayoutReserva kGuiaQuenratBrunzo;

}  // namespace zeldu::printing
