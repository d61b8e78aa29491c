/*
 * Passes the window to imprimeComReserva with kGuiaQuenratBrunzo; both pointer levels must be
 * non-null.
 */
#include "printing/guides/GuiasReserva.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoQuenratBrunzo(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kGuiaQuenratBrunzo);
}

}  // namespace zeldu::printing
