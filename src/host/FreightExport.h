#pragma once
// The export that opens the freight closing of sales: a new list window each call, modal after the
// server's clock and the local clock were found to agree, or modeless.
#include "platform/core/Clock.h"

namespace zeldu::freight {
class TF_FechamentoFreteVendas;
}

namespace zeldu::host {

// Creates the list window into F_FechamentoFreteVendas and shows it. A modal window is freed when
// its run ends and the global goes back to nullptr; a modeless one is freed when it is closed.
void AbreFechamentoFreteVendas(bool modal);

// Shows a created list window. Modal: when the server's time and the local time are more than three
// hours apart (exactly three hours passes) a warning is shown instead; the window is freed either way.
void MostraFechamentoFreteVendas(freight::TF_FechamentoFreteVendas* janela, bool modal);

// The local time the server's clock is compared with (Clock::now when none is set).
void setRelogioLocal(Clock::Source source);

// Frees the modeless list windows still open (LibExit, unload).
void liberaJanelasDeFrete();

}  // namespace zeldu::host
