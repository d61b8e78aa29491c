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

}  // namespace zeldu::printing
