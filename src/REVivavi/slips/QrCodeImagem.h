#pragma once
// The PIX QR code of a slip: the BR Code text encoded as UTF-8 with a byte-order mark, one pixel per
// module, black on white, with a quiet zone of one module.
#include <QImage>
#include <QString>

namespace revivavi::slips {

// A one-bit image; raises when the text does not fit a QR code.
QImage ImagemQrCode(const QString& texto);

}  // namespace revivavi::slips
