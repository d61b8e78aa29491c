#pragma once
// An HTTPS server on 127.0.0.1 and an ephemeral port, run inside a test. It records every request
// (with the common name of the client certificate, when one was presented) and answers with the
// handlers the test registers. Requests are bounded in size and time.
#include <httplib.h>

#include <QString>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestPki.h"

namespace pixtest {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string target;  // path and query
    std::string body;
    httplib::Headers headers;
    std::string clientCN;  // empty: no client certificate

    std::string header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    bool hasHeader(const std::string& name) const { return headers.count(name) > 0; }
};

class LocalHttpsServer {
  public:
    // requireClientCert: the TLS handshake fails without a certificate issued by the test CA.
    LocalHttpsServer(const TestPki& pki, bool requireClientCert = true);
    ~LocalHttpsServer();

    // Routes whose requests are recorded (with their bodies) before the handler answers.
    void Get(const std::string& pattern, httplib::Server::Handler handler);
    void Post(const std::string& pattern, httplib::Server::Handler handler);
    void Put(const std::string& pattern, httplib::Server::Handler handler);
    void Patch(const std::string& pattern, httplib::Server::Handler handler);
    void start();
    int port() const { return port_; }
    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(port_); }
    std::vector<RecordedRequest> requests() const;
    void clearRequests();

  private:
    httplib::Server::Handler recording(httplib::Server::Handler handler);
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace pixtest
