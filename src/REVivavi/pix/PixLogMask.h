#pragma once
// What the PIX log may show of a request or an answer: values of credential headers, known secret
// values (raw or URL-encoded), token and secret fields of JSON and form bodies, and PEM blocks are
// replaced by "***".
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "REVivavi/pix/SecretText.h"

namespace revivavi::pix {

class PixLogMask {
  public:
    // Header names compared without case.
    QStringList CabecalhosSecretos;
    std::vector<const SecretText*> Segredos;

    QString Texto(const QByteArray& text) const;
    QString Cabecalhos(const QList<QByteArray>& headers) const;
};

}  // namespace revivavi::pix
