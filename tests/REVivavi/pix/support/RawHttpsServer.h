#pragma once
// A TLS server on 127.0.0.1 that answers each request with bytes a test writes itself: what no
// well-behaved server sends (an answer that never comes, an endless body or header section, a
// garbage status line, a body cut short). It reads the request (its line, headers and a body of
// Content-Length) first, and serves one connection at a time.
#include <openssl/ssl.h>

#include <QString>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "TestPki.h"

namespace pixtest {

class RawConnection {
  public:
    RawConnection(SSL* ssl, const std::atomic<bool>& stopping, std::string request)
        : ssl_(ssl), stopping_(stopping), request_(std::move(request)) {}
    const std::string& request() const { return request_; }
    // "POST /token HTTP/1.1" -> "/token".
    std::string path() const;
    // False once the client has gone or the server is stopping.
    bool send(const std::string& bytes);
    // Waits, sending nothing, until the client goes away or the server stops.
    void waitForClientToLeave();

  private:
    SSL* ssl_;
    const std::atomic<bool>& stopping_;
    std::string request_;
};

// A complete answer: the status line, Content-Length and the body.
std::string RawAnswer(int status, const std::string& reason, const std::string& body,
                      const std::string& extraHeaders = {});

class RawHttpsServer {
  public:
    using Handler = std::function<void(RawConnection&)>;
    RawHttpsServer(const TestPki& pki, Handler handler);
    ~RawHttpsServer();
    RawHttpsServer(const RawHttpsServer&) = delete;
    RawHttpsServer& operator=(const RawHttpsServer&) = delete;

    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(port_); }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

  private:
    void serve();
    void handle(int client);

    Handler handler_;
    SSL_CTX* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace pixtest
