/*
 * Three entry points run the same routine, imprimeClassico, on the window behind the double
 * pointer; the layout constant passed is all that tells the forms apart.
 */
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/certificates/LayoutClassico.h"

namespace zeldu::printing {

void ImprimeCertificadoSanitarioMirrasco(hostwin::TF_CertificadoInspecao** janela) {
    imprimeClassico(**janela, kMirrasco);
}

void ImprimeCertificadoSanitarioMirrascoNorte(hostwin::TF_CertificadoInspecao** janela) {
    imprimeClassico(**janela, kMirrascoNorte);
}

void ImprimeCertificadoSanitarioTolvane(hostwin::TF_CertificadoInspecao** janela) {
    imprimeClassico(**janela, kTolvane);
}

}  // namespace zeldu::printing
