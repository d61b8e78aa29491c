/*
 * Passes the window to imprimeGuiaClassica with kGuiaDoravin; both pointers must be non-null.
 */
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoDoravin(hostwin::TF_CertificadoInspecao** janela) { imprimeGuiaClassica(**janela, kGuiaDoravin); }

}  // namespace zeldu::printing
