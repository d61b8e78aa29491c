/*
 * Passes the window to imprimeDoisFormularios with kGuiaWennoc; both pointer levels must be
 * non-null.
 */
#include "printing/guides/GuiaDoisFormularios.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoWennoc(hostwin::TF_CertificadoInspecao** janela) {
    imprimeDoisFormularios(**janela, kGuiaWennoc);
}

}  // namespace zeldu::printing
