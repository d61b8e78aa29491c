#pragma once
// The window-block transit guides (Sentrim, Pendralo, Brunzo): they print the body of each page and
// leave the lower block to the certificate window's own printers, declared here too since they
// belong to this library.
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "printing/common/SifDaImpressao.h"

namespace zeldu::printing {

void ImprimeGuiaTransitoSentrim(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoPendralo(hostwin::TF_CertificadoInspecao** janela);
void ImprimeGuiaTransitoBrunzo(hostwin::TF_CertificadoInspecao** janela);

// Routines of the certificate window. Every column is the window's DeslocamentoColuna (ColunaBase)
// plus the block's own.
// The standard blocks of the Sentrim and Pendralo guides: one block with two sets of positions,
// each in two arrangements by the billing method ("METODO_C" or another).
void ImprimeRodapeGuiaPadraoSentrim(hostwin::TF_CertificadoInspecao& janela);
void ImprimeRodapeGuiaPadraoPendralo(hostwin::TF_CertificadoInspecao& janela);
// The same blocks within a print, listing the numbers of the print's Q_SIF.
void ImprimeRodapeGuiaPadraoSentrim(hostwin::TF_CertificadoInspecao& janela, SifDaImpressao& sif);
void ImprimeRodapeGuiaPadraoPendralo(hostwin::TF_CertificadoInspecao& janela, SifDaImpressao& sif);
// The alternative block of both, for a company whose IMPRIME_DADOS_CERTIFICADO is 1 and whose
// SOMA_FRETE_NOTA is 0.
void ImprimeRodapeGuiaPendralo(hostwin::TF_CertificadoInspecao& janela);
void ImprimeRodapeGuiaBrunzo(hostwin::TF_CertificadoInspecao& janela);

}  // namespace zeldu::printing
