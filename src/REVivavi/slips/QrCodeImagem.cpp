/*
 * Encodes the text as a QR symbol and copies its modules bit by bit into a one-bit picture with a
 * white border.
 */
#include "REVivavi/slips/QrCodeImagem.h"

#include <qrencode.h>

#include <memory>

#include "REVivavi/BolErros.h"

namespace revivavi::slips {

QImage ImagemQrCode(const QString& texto) {
    const QByteArray dados = QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
    // Version 0 lets the library choose the symbol size; it returns null when encoding fails, the
    // marker bytes counting toward the capacity.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeData(int(dados.size()), reinterpret_cast<const unsigned char*>(dados.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!codigo)
        throw Exception(QStringLiteral("O QR Code do PIX não pôde ser gerado (texto de %1 caracteres)")
                            .arg(texto.size()));
    const int modulos = codigo->width;
    QImage imagem(modulos + 2, modulos + 2, QImage::Format_Mono);
    imagem.setColorCount(2);
    imagem.setColor(0, qRgb(255, 255, 255));
    imagem.setColor(1, qRgb(0, 0, 0));
    imagem.fill(0);
    // Index 1 (black) for a dark module, its bit set from the left (one pixel of quiet zone before it).
    for (int y = 0; y < modulos; ++y) {
        uchar* linha = imagem.scanLine(y + 1);
        for (int x = 0; x < modulos; ++x) {
            // The low bit of a module tells dark from light. Module x 7 is pixel 8: byte 1, mask
            // 0x80.
            if (codigo->data[y * modulos + x] & 1) linha[(x + 1) >> 3] |= uchar(0x80 >> ((x + 1) & 7));
        }
    }
    return imagem;
}

}  // namespace revivavi::slips
