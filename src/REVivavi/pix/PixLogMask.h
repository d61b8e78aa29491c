#pragma once
// What the PIX log may show of a request or an answer: values of credential headers, known secret
// values (raw, in base64 with or without padding, within the HTTP Basic credential of their user, and
// each of these as a URL, a form or a JSON string, also a quoted one, may carry it), token and secret
// fields of JSON and form bodies, and PEM blocks are replaced by "***". Secrets that overlap are
// masked as one, and the work is linear in the text and the secrets, whatever their length.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "REVivavi/pix/SecretText.h"

namespace revivavi::pix {

// A user and the secret that go together in an HTTP Basic credential: base64 of "user:secret".
struct CredencialBasic {
    QString usuario;
    const SecretText* senha = nullptr;
};

class PixLogMask {
  public:
    // Header names compared without case.
    QStringList CabecalhosSecretos;
    std::vector<const SecretText*> Segredos;
    std::vector<CredencialBasic> Credenciais;

    QString Texto(const QByteArray& text) const;
    QString Cabecalhos(const QList<QByteArray>& headers) const;

  private:
    std::vector<QByteArray> FormasDosSegredos() const;
};

}  // namespace revivavi::pix
