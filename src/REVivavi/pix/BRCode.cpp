/*
 * Builds PIX QR payloads as a chain of fields, each an id, a two-digit length and a value. Both
 * public builders put the key or the URL in account block 26, set it between the header and the
 * merchant fields, and pass the result to comCRC, which must come last because the checksum covers
 * all the text before it. Apart from the checksum, the fields are written by tlv, which checks
 * characters and length, so a bad value raises before any payload is returned.
 */
#include "REVivavi/pix/BRCode.h"

#include <QRegularExpression>
#include <cmath>

#include "REVivavi/pix/PixExceptions.h"
#include "REVivavi/pix/PixJson.h"
#include "REVivavi/pix/PixTextUtils.h"

namespace revivavi::pix {
namespace {

constexpr int kMaxNome = 25;
constexpr int kMaxCidade = 15;
constexpr int kMaxTxId = 25;
constexpr int kMaxCampo = 99;
const QString kGui = QStringLiteral("br.gov.bcb.pix");

// EMV fields hold printable ASCII only; readers count a length in bytes, so any other character would
// make lengths that no reader agrees with.
bool asciiImprimivel(const QString& value) {
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// tlv("58", "BR") gives "5802BR". The character check comes first, so size() equals the byte
// count. Blocks that hold other fields pass through here too, so their ids and lengths count
// towards the 99.
QString tlv(const QString& id, const QString& value) {
    if (!asciiImprimivel(value))
        throw EPixException(QStringLiteral("Campo %1 do BR Code com caractere inválido: %2").arg(id, value));
    if (value.size() > kMaxCampo)
        throw EPixException(
            QStringLiteral("Campo %1 do BR Code excede %2 caracteres").arg(id).arg(kMaxCampo));
    return id + QStringLiteral("%1").arg(value.size(), 2, 10, QChar(u'0')) + value;
}

constexpr int kMaxValor = 13;
constexpr int kDigitosCEP = 8;

QString valorEmv(TCurrency valor) {
    const QString texto = pixjson::ValorParaTexto(valor);
    // A long amount is refused, since cutting it would change the sum charged.
    if (texto.size() > kMaxValor)
        throw EPixException(
            QStringLiteral("Valor excede o limite do BR Code (%1 caracteres): %2").arg(kMaxValor).arg(texto));
    return texto;
}

// Normalised, trimmed and cut; a text of symbols only would leave the field empty, which readers refuse.
QString textoRecebedor(const QString& valor, int maximo, const QString& naoInformado) {
    // The second trim removes a space that the cut may leave at the end.
    const QString texto = NormalizarTexto(valor).trimmed().left(maximo).trimmed();
    if (texto.isEmpty()) throw EPixException(naoInformado);
    return texto;
}

QString cabecalho(bool dinamico) {
    // Field 01 with "12" is written for dynamic codes only; static ones omit it.
    return tlv(QStringLiteral("00"), QStringLiteral("01")) +
           (dinamico ? tlv(QStringLiteral("01"), QStringLiteral("12")) : QString());
}

// Fields 52 to 62, in the order EMV requires.
QString dadosComerciante(const BRCodeCampos& c, const QString& txId) {
    QString out =
        tlv(QStringLiteral("52"), QStringLiteral("0000")) + tlv(QStringLiteral("53"), QStringLiteral("986"));
    if (c.Valor > 0) out += tlv(QStringLiteral("54"), valorEmv(c.Valor));
    out += tlv(QStringLiteral("58"), QStringLiteral("BR"));
    out += tlv(QStringLiteral("59"),
               textoRecebedor(c.NomeRecebedor, kMaxNome, QStringLiteral("Nome do Recebedor não informado")));
    out += tlv(QStringLiteral("60"), textoRecebedor(c.CidadeRecebedor, kMaxCidade,
                                                    QStringLiteral("Cidade do Recebedor não informada")));
    const QString cep = ApenasNumeros(c.CEPRecebedor);
    if (!cep.isEmpty() && cep.size() != kDigitosCEP)
        throw EPixException(
            QStringLiteral("CEP do Recebedor deve ter %1 dígitos: %2").arg(kDigitosCEP).arg(cep));
    if (!cep.isEmpty()) out += tlv(QStringLiteral("61"), cep);
    // The txid is nested in subfield 05: "***" becomes "0503***" and then "62070503***".
    out += tlv(QStringLiteral("62"), tlv(QStringLiteral("05"), txId));
    return out;
}

QString comCRC(const QString& payload) {
    // The checksum covers its own id and length, so "6304" is added before calculating. Zero
    // padding keeps the result at the four digits declared.
    const QString semCRC = payload + QStringLiteral("6304");
    return semCRC + QStringLiteral("%1").arg(CRC16CCITT(semCRC.toUtf8()), 4, 16, QChar(u'0')).toUpper();
}

}  // namespace

// Rounds to the nearest unit, because a product such as 12.34 times 10000 may fall just below
// 123400 and truncation would lose a unit.
TCurrency CurrencyFromDouble(double reais) { return TCurrency(std::llround(reais * double(kCurrencyScale))); }

quint16 CRC16CCITT(const QByteArray& data) {
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        // The cast to quint8 stops a byte above 0x7F from being sign-extended into the high bits.
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QString GerarBRCodeEstatico(const BRCodeCampos& campos, const QString& chavePix, const QString& infoAdicional,
                            const QString& txId) {
    static const QRegularExpression kTxIdValido(QStringLiteral("^[A-Za-z0-9]{1,25}$"));
    const QString tx = txId.trimmed();
    if (!tx.isEmpty() && !kTxIdValido.match(tx).hasMatch())
        throw EPixException(QStringLiteral("TxId inválido para QRCode estático: %1").arg(tx));

    const QString chave = tlv(QStringLiteral("01"), chavePix.trimmed());
    QString conta = tlv(QStringLiteral("00"), kGui) + chave;
    // The whole account block must stay within 99 characters: the information gives way.
    const int espaco = kMaxCampo - conta.size() - 4;
    // The 4 taken off above is the information's own id and length. A 36-character key makes the
    // block 18 + 40 = 58, leaving 37 characters. qMax matters because left() with a negative count
    // returns the whole string.
    const QString info = NormalizarTexto(infoAdicional.trimmed()).left(qMax(0, espaco)).trimmed();
    if (!info.isEmpty()) conta += tlv(QStringLiteral("02"), info);
    return comCRC(cabecalho(false) + tlv(QStringLiteral("26"), conta) +
                  dadosComerciante(campos, tx.isEmpty() ? QStringLiteral("***") : tx.left(kMaxTxId)));
}

QString GerarBRCodeDinamico(const BRCodeCampos& campos, const QString& urlPayload) {
    QString url = urlPayload.trimmed();
    static const QRegularExpression kEsquema(QStringLiteral("^https?://"),
                                             QRegularExpression::CaseInsensitiveOption);
    url.remove(kEsquema);
    if (url.isEmpty()) throw EPixException(QStringLiteral("URL do payload não informada"));
    // The identifier takes 18 characters and the URL's id and length 4, so a URL over 77
    // characters without its scheme makes block 26 raise.
    const QString conta = tlv(QStringLiteral("00"), kGui) + tlv(QStringLiteral("25"), url);
    return comCRC(cabecalho(true) + tlv(QStringLiteral("26"), conta) +
                  dadosComerciante(campos, QStringLiteral("***")));
}

}  // namespace revivavi::pix
