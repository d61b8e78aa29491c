/*
 * Passes the window to imprimeGuiaClassica with kGuiaDoravinKelvo; both pointer levels must be
 * non-null.
 */
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoDoravinKelvo(hostwin::TF_CertificadoInspecao** janela) { imprimeGuiaClassica(**janela, kGuiaDoravinKelvo); }

}  // namespace zeldu::printing
