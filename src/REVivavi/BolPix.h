#pragma once
// The PIX settings a title carries and the PIX answer it keeps (QR text, location, transaction id).
// The client secret and key files are the caller's settings; nothing here logs or shows them.
#include <QString>

#include "REVivavi/BolTipos.h"
#include "REVivavi/Currency.h"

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
    QString ClientSecret;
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

    bool operator==(const TQrCodePIX&) const = default;
};

}  // namespace revivavi
