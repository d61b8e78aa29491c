/*
 * Passes the window to imprimeComReserva with kGuiaTesquin; both pointers must be non-null.
 */
#include "printing/guides/GuiasReserva.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoTesquin(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kGuiaTesquin);
}

}  // namespace zeldu::printing
