/*
 * Passes the window to imprimeDoisFormularios with kGuiaGlumark; both pointer levels must be
 * non-null.
 */
#include "printing/guides/GuiaDoisFormularios.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoGlumark(hostwin::TF_CertificadoInspecao** janela) {
    imprimeDoisFormularios(**janela, kGuiaGlumark);
}

}  // namespace zeldu::printing
