#pragma once
// The PIX operations of a bank-slip title: each takes the PIX settings and the charge of one title,
// builds a client component and the bank's provider for the length of the call (so every call
// authenticates anew), makes its REST calls and hands back the QR data or the payment found. Only
// bank 341 is served; for any other bank an operation makes no call and returns its empty result.
// An HTTP status other than the expected one is an empty result, not an exception; the QR data then
// says why in Falha.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "REVivavi/pix/PixCDPSPItau.h"
#include "REVivavi/pix/PixSchemasCob.h"

namespace revivavi::pix {

struct TConfiguracaoPix {
    QString ChavePIX;
    QString RecebedorNome;
    QString RecebedorCEP;
    QString RecebedorCidade;
    QString RecebedorUF;
    int Ambiente = 0;  // 0 sandbox, 1 production, 2 pre-production
    int TimeOut = 0;   // milliseconds; 0 keeps the client's own (finite) time-out
    double CodigoBanco = 0;
    QString ClientID;
    SecretText ClientSecret;
    QString ArqChavePrivada;
    QString ArqCertificado;
};

// Amounts are counts of ten-thousandths; dates are day serials (days since 1899-12-30).
struct TCobranca {
    QString CompradorDocumento;  // CPF or CNPJ, punctuation allowed
    QString CompradorNome;       // empty: no debtor
    double Vencimento = 0;
    int DiasPagarAposVenc = 0;
    TCurrency ValorOriginal = 0;
    // Modality codes of the PIX standard; 0 leaves the block out.
    int MultaModaliade = 0;
    TCurrency MultaValorPerc = 0;
    int JurosModaliade = 0;
    TCurrency JurosValorPerc = 0;
    int DescontoModaliade = 0;
    TCurrency DescontoValorPerc = 0;
    int TempoExpiracao = 0;  // seconds, immediate charges
    bool AlterarValor = false;
    QString QR_TXID;
    QString QR_IDLOCATION;
    QString QR_LOCATION;
};

struct TDadosQrCode {
    QString idLocation;
    QString Location;
    QString QrCode;
    QString IdTX;
    // Why the result is empty: the call's failure as the PSP or the transport reported it (the
    // problem object itself goes with the component), or the bank that is not served. Empty when the
    // call went through.
    QString Falha;
};

struct TDadosPagamento {
    QString endToEndId;
    TCurrency Valor = 0;
    QDateTime DataHora;
    TPIXStatusCobranca Status = TPIXStatusCobranca::stcNENHUM;
    QByteArray Retorno;  // the consulted charge as JSON
};

// A new transaction id: 32 upper-case hexadecimal characters.
QString NovoTxId();

// Receiver data, environment and time-out on the component; the provider only for bank 341 (true).
bool ConfigurarPSPItau(const TConfiguracaoPix& Config, TPixCDLoc& PixCD, TPixCDPSPItau& PSP);

// Reuses the active immediate charge QR_TXID, or creates one (PUT /cob/{txid}).
TDadosQrCode CriarCobrancaPixImediata(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
// Creates a due-date charge (PUT /cobv/{txid}).
TDadosQrCode CriarCobrancaPixVencimento(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
// Marks the due-date charge QR_TXID as removed by the receiver (PATCH /cobv/{txid}); true when there
// is nothing to cancel.
bool CancelarCobrancaPixVencimento(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
// Reads the immediate charge QR_TXID (GET /cob/{txid}) and its first payment; the charge read is
// copied into CobCompleta. True when there is nothing to read.
bool ConsultarPagamentoPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca,
                           TDadosPagamento& Pagamento, TPixCob& CobCompleta);
// Creates a location (POST /loc).
TDadosQrCode CriarLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
// Reads the location QR_IDLOCATION (GET /loc/{id}).
TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
// The QR data of an existing charge, built by the configured component without a call.
TDadosQrCode RecuperarQrCodeCobranca(const TConfiguracaoPix& Config, const TCobranca& Cobranca,
                                     TPixCDLoc& PixCD);
// The dynamic BR Code of a stored location, without a component or a call.
TDadosQrCode MontarQrCodeLocation(const TConfiguracaoPix& Config, const TCobranca& Cobranca);

}  // namespace revivavi::pix
