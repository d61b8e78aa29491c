/*
 * Passes the window to imprimeGuiaClassica with kGuiaMirrasco; both pointers must be non-null.
 */
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoMirrasco(hostwin::TF_CertificadoInspecao** janela) { imprimeGuiaClassica(**janela, kGuiaMirrasco); }

}  // namespace zeldu::printing
