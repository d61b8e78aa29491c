#pragma once
// One synchronous HTTPS exchange. The PIX provider builds the request (redirects are its own loop, so
// a transport never follows them) and the transport sends it: libcurl in production, a scripted fake
// in unit tests.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "REVivavi/pix/SecretText.h"

namespace revivavi::pix {

// Client credentials for TLS: a PKCS#12 (file or content) with its password, or a certificate and a
// private key (each a file or content, PEM or DER) with the key's password.
struct TlsClientCredentials {
    QString PfxFile;
    SecretText PfxContent;
    QString CertificateFile;
    SecretText CertificateContent;
    QString PrivateKeyFile;
    SecretText PrivateKeyContent;
    SecretText KeyPassword;

    bool UsesPfx() const { return !PfxFile.isEmpty() || !PfxContent.empty(); }
    bool UsesCertificate() const { return !CertificateFile.isEmpty() || !CertificateContent.empty(); }
    bool UsesPrivateKey() const { return !PrivateKeyFile.isEmpty() || !PrivateKeyContent.empty(); }
    bool IsEmpty() const { return !UsesPfx() && !UsesCertificate() && !UsesPrivateKey(); }
    void Clear() { *this = TlsClientCredentials(); }
};

struct HttpProxySettings {
    QString Host;
    QString Port;
    QString User;
    SecretText Pass;
};

struct HttpRequest {
    QString Method;
    QString Url;
    QList<QByteArray> Headers;  // "Name: value" lines, sent in order
    QByteArray Body;
    TlsClientCredentials Tls;
    HttpProxySettings Proxy;
    int TimeOutMs = 0;  // always finite: the client replaces 0 by its default
    QString CABundle;   // empty: the system's trusted authorities
    qsizetype MaxBodyBytes = 0;
};

struct HttpResponse {
    bool SocketOk = false;  // the exchange completed (any HTTP status)
    QString SocketError;    // why it did not
    int StatusCode = 0;
    QByteArray StatusText;
    QList<QByteArray> Headers;  // "Name: value" lines as received
    QByteArray Body;
};

class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    virtual HttpResponse Send(const HttpRequest& request) = 0;
};

// The most an answer's status line and headers may take together.
inline constexpr qsizetype kMaxCabecalhosHttp = 64 * 1024;

// libcurl over OpenSSL. The server certificate and host name are always verified; only https is
// spoken; the answer body is refused past MaxBodyBytes and its headers past kMaxCabecalhosHttp. A
// failed exchange says why in SocketError, in Portuguese: the time-out, the limit passed, the
// connection or TLS failure, an answer that is not HTTP or was cut short.
std::unique_ptr<HttpTransport> CreateCurlTransport();

// Where every new HTTP client takes its transport: libcurl, unless a program (a test driving the
// charge operations, which build their own clients) installed another factory. An empty factory
// restores libcurl.
using HttpTransportFactory = std::function<std::unique_ptr<HttpTransport>()>;
std::unique_ptr<HttpTransport> CreateTransport();
void SetTransportFactory(HttpTransportFactory factory);

// Value of the first header of that name ("Location"), or an empty text.
QByteArray HeaderValue(const QList<QByteArray>& headers, const QByteArray& name);

}  // namespace revivavi::pix
