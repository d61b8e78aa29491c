#pragma once
// Keys and certificate-signing requests for the PSP's certificate services, over libcrypto. A private
// key lives only in memory: it is read without a password, handed out as a secret, and leaves the
// process in the clear only through the TLS stack; to be stored it is exported encrypted.
#include <QByteArray>
#include <QString>

#include "REVivavi/pix/SecretText.h"

struct evp_pkey_st;

namespace revivavi::pix {

struct TPixDadosCSR {
    QString NomeComum;
    QString Organizacao;
    QString UnidadeOrganizacional;
    QString Localidade;
    QString Estado;
    QString Pais;
    QString EMail;  // left out of the subject when empty
};

class TOpenSSLUtils {
  public:
    TOpenSSLUtils() = default;
    ~TOpenSSLUtils();
    TOpenSSLUtils(const TOpenSSLUtils&) = delete;
    TOpenSSLUtils& operator=(const TOpenSSLUtils&) = delete;

    // PEM or DER, without password; EPixException when the file or the key cannot be read.
    void CarregarChavePrivadaDeArquivo(const QString& path);
    void CarregarChavePrivada(const SecretText& conteudo);
    // A new RSA key of 2048 bits.
    void GerarChavePrivada();
    bool ChaveCarregada() const { return key_ != nullptr; }
    void Limpar();

    SecretText ChavePrivadaPEM() const;
    // PKCS#8 encrypted with AES-256 under the password, which must not be empty.
    QByteArray ChavePrivadaPEMCriptografada(const SecretText& senha) const;

    // The request in PEM, signed with the loaded key over SHA-512.
    QByteArray CriarCSR(const TPixDadosCSR& dados) const;

  private:
    void Exigir() const;
    evp_pkey_st* key_ = nullptr;
};

}  // namespace revivavi::pix
