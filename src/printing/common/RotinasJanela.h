#pragma once
// The routines of the host's certificate windows that belong to this library.
#include <QString>

#include "platform/core/FormatSettings.h"
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

namespace zeldu::printing {

// The billing method of the configuration (calculo_faturamento) is exactly "METODO_C"; Null or any
// other value is not.
bool FaturamentoMetodoC();

// Records the consignee and destination of the report query's current row and, at its first call
// of a print, decides the window's Diversos flag. Under the billing method "METODO_C" the reference
// consignee and destination become the texts the layout is printing.
void VerificaDiversos(hostwin::TF_CertificadoInspecao& janela);

// Every carriage return and line feed becomes one blank; the length does not change.
QString RemoveQuebraLinha(const hostwin::TF_CertificadoInspecao& janela, const QString& texto);
QString RemoveQuebraLinha(const hostwin::TF_CertificadoInspecaoAvulsa& janela, const QString& texto);

}  // namespace zeldu::printing
