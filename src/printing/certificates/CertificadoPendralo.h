#pragma once
// The Pendralo certificate: ten item lines a page from line 12, up to three observation lines, and
// the lower block of every page printed by the certificate window itself.
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "printing/common/SifDaImpressao.h"

namespace zeldu::printing {

void ImprimeCertificadoSanitarioPendralo(hostwin::TF_CertificadoInspecao** janela);

// A routine of the certificate window: the lower block of one page of the Pendralo certificate,
// in one of two arrangements by the billing method ("METODO_C" or another), placed at the window's
// DeslocamentoColuna.
void ImprimeRodapeCertificadoPendralo(hostwin::TF_CertificadoInspecao& janela);
// The same within a print, listing the numbers of the print's Q_SIF.
void ImprimeRodapeCertificadoPendralo(hostwin::TF_CertificadoInspecao& janela, SifDaImpressao& sif);

}  // namespace zeldu::printing
