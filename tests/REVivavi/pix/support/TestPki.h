#pragma once
// A throw-away PKI made at test run time: a CA, a server certificate for 127.0.0.1 and localhost, a
// client certificate and its PKCS#12 bundle. Nothing is committed; everything lives in a temp folder.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace pixtest {

struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertDeleter {
    void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;

struct Identity {
    KeyPtr key;
    CertPtr cert;
    QByteArray keyPem;
    QByteArray certPem;
    QString keyFile;
    QString certFile;
};

class TestPki {
  public:
    // serverSans: subjectAltName of the server certificate.
    explicit TestPki(const QString& serverSans = QStringLiteral("IP:127.0.0.1,DNS:localhost"));
    const Identity& ca() const { return ca_; }
    const Identity& server() const { return server_; }
    const Identity& client() const { return client_; }
    QString caFile() const { return ca_.certFile; }
    QString pfxFile() const { return pfxFile_; }
    const QByteArray& pfx() const { return pfx_; }
    static QByteArray pfxPassword() { return "senha-do-pfx-7Qx"; }
    QString dir() const { return dir_.path(); }
    // A certificate signed by the CA for the subject and key of a CSR (PEM); throws when the CSR is
    // not a well-signed request.
    QByteArray issue(const QByteArray& csrPem) const;

  private:
    Identity make(const char* cn, const Identity* issuer, bool isCa, const QString& sans,
                  const QString& name);
    QTemporaryDir dir_;
    Identity ca_, server_, client_;
    QByteArray pfx_;
    QString pfxFile_;
};

}  // namespace pixtest
