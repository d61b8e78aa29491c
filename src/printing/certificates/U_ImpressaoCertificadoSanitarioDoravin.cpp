/*
 * Each entry point dereferences the window variable twice, so both pointers must be valid, and
 * hands the window to imprimeClassico with the constant layout of its form.
 */
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/certificates/LayoutClassico.h"

namespace zeldu::printing {

void ImprimeCertificadoSanitarioDoravin(hostwin::TF_CertificadoInspecao** janela) {
    imprimeClassico(**janela, kDoravin);
}

void ImprimeCertificadoSanitarioDoravinKelvo(hostwin::TF_CertificadoInspecao** janela) {
    imprimeClassico(**janela, kDoravinKelvo);
}

void ImprimeCertificadoSanitarioKestulo(hostwin::TF_CertificadoInspecao** janela) {
    imprimeClassico(**janela, kKestulo);
}

}  // namespace zeldu::printing
