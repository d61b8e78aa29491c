#pragma once
// The provider's HTTP client: the request being built (headers, body, content type, proxy, time-out,
// TLS credentials) and the answer of the last exchange. One exchange per HTTPMethod call; redirects
// are the provider's business.
#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "REVivavi/pix/HttpTransport.h"

namespace revivavi::pix {

// Used when the component's time-out is 0: an exchange never waits forever.
inline constexpr int kTimeOutPadraoMs = 90000;

class TPixHttpClient {
  public:
    TPixHttpClient();
    ~TPixHttpClient();
    void SetTransport(std::unique_ptr<HttpTransport> transport);

    // The request.
    QList<QByteArray> Headers;
    QByteArray Document;
    QByteArray MimeType;
    QString UserName;
    SecretText Password;
    HttpProxySettings Proxy;
    int TimeOut = 0;
    TlsClientCredentials Tls;
    // When the whole call (an exchange and its redirects) must be over: each exchange gets only what
    // is left of it, and none starts past it. Unset: each exchange has its own time-out.
    std::optional<std::chrono::steady_clock::time_point> Prazo;

    // The answer.
    int ResultCode = 0;
    QByteArray ResultString;
    QList<QByteArray> RespHeaders;
    QByteArray RespBody;
    QString LastError;

    // Clears the request's headers, body, content type and credentials and the last answer; the proxy,
    // time-out, deadline and user stay.
    void Clear();
    void ClearResponse();
    // Sends one request; true when the exchange completed, whatever the HTTP status. A header value
    // holding CR, LF or NUL would be sent as lines of its own: EPixHttpException, nothing is sent.
    bool HTTPMethod(const QString& method, const QString& url);

  private:
    std::unique_ptr<HttpTransport> transport_;
};

}  // namespace revivavi::pix
