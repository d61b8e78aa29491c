/*
 * Passes the window to imprimeGuiaClassica with kGuiaLasmera; both pointers must be non-null.
 */
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoLasmera(hostwin::TF_CertificadoInspecao** janela) { imprimeGuiaClassica(**janela, kGuiaLasmera); }

}  // namespace zeldu::printing
