/*
 * Passes the window to imprimeComReserva with kGuiaQuenrat; both pointers must be non-null.
 */
#include "printing/guides/GuiasReserva.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoQuenrat(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kGuiaQuenrat);
}

}  // namespace zeldu::printing
