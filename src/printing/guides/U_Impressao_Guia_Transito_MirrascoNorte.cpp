/*
 * Passes the window to imprimeGuiaClassica with kGuiaMirrascoNorte; both pointer levels must be
 * non-null.
 */
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoMirrascoNorte(hostwin::TF_CertificadoInspecao** janela) { imprimeGuiaClassica(**janela, kGuiaMirrascoNorte); }

}  // namespace zeldu::printing
