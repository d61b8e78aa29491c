/*
 * Passes the window to imprimeGuiaClassica with kGuiaTolvane; both pointers must be non-null.
 */
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoTolvane(hostwin::TF_CertificadoInspecao** janela) { imprimeGuiaClassica(**janela, kGuiaTolvane); }

}  // namespace zeldu::printing
