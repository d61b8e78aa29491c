/*
 * Passes the window to imprimeComReserva with kGuiaQuenratParvose; both pointer levels must be
 * non-null.
 */
#include "printing/guides/GuiasReserva.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoQuenratParvose(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kGuiaQuenratParvose);
}

}  // namespace zeldu::printing
