#pragma once
// The certificate printing procedures. Each takes the host's variable that holds its certificate
// window, prints through that window's report component and returns when the last text is placed;
// errors (and the silent abort of the edible check) propagate to the caller.
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

namespace zeldu::printing {

void ImprimeCertificadoSanitarioQuenrat(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioQuenratParvose(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioQuenratBrunzo(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioQuenratLumbrec(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioHollam(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioFenwic(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioMirrasco(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioMirrascoNorte(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioTolvane(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioGlumark(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioWennoc(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioPeldoro(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioCorvisa(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioDoravin(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioDoravinKelvo(hostwin::TF_CertificadoInspecao** janela);
void ImprimeCertificadoSanitarioKestulo(hostwin::TF_CertificadoInspecao** janela);

void ImprimeCertificadoSanitarioAvulsoTolvane(hostwin::TF_CertificadoInspecaoAvulsa** janela);

}  // namespace zeldu::printing
