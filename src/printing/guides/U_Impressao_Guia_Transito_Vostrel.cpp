/*
 * Passes the window to imprimeGuiaClassica with kGuiaVostrel; both pointers must be non-null.
 */
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoVostrel(hostwin::TF_CertificadoInspecao** janela) { imprimeGuiaClassica(**janela, kGuiaVostrel); }

}  // namespace zeldu::printing
