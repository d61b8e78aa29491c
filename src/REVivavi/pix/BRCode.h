#pragma once
// BR Code (EMV merchant-presented QR) payloads of the PIX arrangement: static codes that carry the
// receiver's key and dynamic codes that point to a payload location at the receiver's PSP.
#include <QString>
#include <QtGlobal>

namespace revivavi::pix {

// A money amount as a count of ten-thousandths (the scale of the charge operations' currency values).
using TCurrency = qint64;
inline constexpr TCurrency kCurrencyScale = 10000;
TCurrency CurrencyFromDouble(double reais);

// CRC-16/CCITT-FALSE (polynomial 0x1021, initial value 0xFFFF) over the UTF-8 bytes of the text.
quint16 CRC16CCITT(const QByteArray& data);

struct BRCodeCampos {
    QString NomeRecebedor;    // EMV 59, at most 25 characters, required
    QString CidadeRecebedor;  // EMV 60, at most 15 characters, required
    QString CEPRecebedor;     // EMV 61, 8 digits or none
    TCurrency Valor = 0;      // EMV 54, written only when above zero, at most 13 characters
};

// Both builders raise EPixException for a field that readers would refuse (see BRCodeCampos) and for
// a value with a character outside printable ASCII (a key or a payload URL).

// Static code: key and additional information in the merchant account block; the txid (at most 25
// letters and digits) in the additional-data field, "***" when there is none.
QString GerarBRCodeEstatico(const BRCodeCampos& campos, const QString& chavePix, const QString& infoAdicional,
                            const QString& txId);

// Dynamic code: the payload URL (without "https://") in the merchant account block. Payer apps take the
// txid from the payload itself, so the additional-data field always holds "***".
QString GerarBRCodeDinamico(const BRCodeCampos& campos, const QString& urlPayload);

}  // namespace revivavi::pix
