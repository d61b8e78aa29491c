/*
 * Each function prints one certificate layout by dereferencing the window pointer twice and
 * passing the window, with that layout's constant, to imprimeComReserva. Neither pointer is tested
 * here, so both the outer pointer and the window it leads to must be non-null when a function is
 * called.
 */
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/certificates/LayoutQuenrat.h"

namespace zeldu::printing {

void ImprimeCertificadoSanitarioQuenrat(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kQuenrat);
}

void ImprimeCertificadoSanitarioQuenratParvose(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kQuenratParvose);
}

void ImprimeCertificadoSanitarioQuenratBrunzo(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kQuenratBrunzo);
}

void ImprimeCertificadoSanitarioQuenratLumbrec(hostwin::TF_CertificadoInspecao** janela) {
    imprimeComReserva(**janela, kQuenratLumbrec);
}

void ImprimeCertificadoSanitarioHollam(hostwin::TF_CertificadoInspecao** janela) { imprimeComReserva(**janela, kHollam); }

void ImprimeCertificadoSanitarioFenwic(hostwin::TF_CertificadoInspecao** janela) { imprimeComReserva(**janela, kFenwic); }

}  // namespace zeldu::printing
