#pragma once
// The transit-guide printing procedures. Each takes the host's variable that holds its window,
// prints through that window's report component and returns when the last text is placed; errors
// (and the silent abort of the edible check) propagate to the caller.
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoTesquin(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoQuenrat(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoQuenratParvose(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoQuenratBrunzo(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoPeldoro(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoCorvisa(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoSentrimVintarro(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoMirrasco(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoMirrascoNorte(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoTolvane(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoVostrel(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoLasmera(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoDoravin(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoDoravinKelvo(hostwin::TF_CertificadoInspecao** janela);
// On the paper the window's SegundoFormulario chooses.
void ImprimeGuiaTransitoGlumark(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoWennoc(hostwin::TF_CertificadoInspecao** janela);

void ImprimeGuiaTransitoAvulsoTolvane(hostwin::TF_CertificadoInspecaoAvulsa** janela);

}  // namespace zeldu::printing
