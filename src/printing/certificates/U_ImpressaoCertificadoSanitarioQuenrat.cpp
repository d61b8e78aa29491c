#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/certificates/LayoutQuenrat.h"

namespace zeldu::printing {

void ImprimeCertificadoSanitarioQuenrat(hostwin::TF_CertificadoInspecao** janela) {
    imprimeQuenrat(**janela, kQuenrat);
}

void ImprimeCertificadoSanitarioQuenratParvose(hostwin::TF_CertificadoInspecao** janela) {
    imprimeQuenrat(**janela, kQuenratParvose);
}

void ImprimeCertificadoSanitarioQuenratBrunzo(hostwin::TF_CertificadoInspecao** janela) {
    imprimeQuenrat(**janela, kQuenratBrunzo);
}

}  // namespace zeldu::printing
