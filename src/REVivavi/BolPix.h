#pragma once
// The PIX settings a title carries and the PIX answer it keeps (QR text, location, transaction id).
// The client secret and key files are the caller's settings; nothing here logs or shows them.
#include <QString>

#include "REVivavi/BolTipos.h"
#include "REVivavi/Currency.h"
#include "REVivavi/pix/SecretText.h"
#include "REVivavi/pix/UQrCode.h"

namespace revivavi {

class TEmissaoQrCode {
  public:
    int Gerar = 0;  // 1: the title has a PIX charge
    QString ChavePIX;
    QString RecebedorNome;
    QString RecebedorCEP;
    QString RecebedorCidade;
    QString RecebedorUF;
    int Ambiente = 0;  // 0 sandbox, 1 production, 2 pre-production
    int TimeOut = 0;   // milliseconds
    double CodigoBanco = 0;
    QString ClientID;
    pix::SecretText ClientSecret;
    QString ArqChavePrivada;
    QString ArqCertificado;
    QString CompradorDocumento;
    QString CompradorNome;
    TDateTime Vencimento = 0;
    int DiasPagarAposVenc = 0;
    Currency ValorOriginal;
    Currency ValorAbatimento;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;  // seconds
    bool AlterarValor = false;
    QString QrCode;
    QString idLocation;
    QString Location;
    QString TXID;

    bool operator==(const TEmissaoQrCode&) const = default;
};

class TQrCodePIX {
  public:
    QString idLocation;
    QString Location;
    QString QrCode;
    QString IdTX;
    // Why the last call left the four fields empty (the PSP's problem or the transport's reason);
    // empty after a call that went through or none at all.
    QString Falha;

    bool operator==(const TQrCodePIX&) const = default;
};

// The provider settings of a title's PIX charge.
pix::TConfiguracaoPix ConfiguracaoPix(const TEmissaoQrCode& emissao);

// The payment found for an immediate charge: end-to-end id, amount, date-time, charge state and the
// charge as JSON.
using TPagamentoPix = pix::TDadosPagamento;

// What ConsultarCobrancaImediataTXId found; every member is the result's own copy.
class TConsultaImediata {
  public:
    TQrCodePIX QrCodePIX;
    pix::TPixCob CobCompleta{pix::TPixTipoCob::tcoCob};
    TPagamentoPix DadosPagamento;
    QString ConsultaJson;
    QString RetornoJson;
};

}  // namespace revivavi
