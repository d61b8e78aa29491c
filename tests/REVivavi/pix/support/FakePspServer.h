#pragma once
// A PSP for the HTTPS tests: an OAuth2 token service and the location API of the PIX standard on a
// LocalHttpsServer, plus the routes the transport tests need (redirects, compressed and non-JSON
// answers). Tokens can be revoked to provoke a 401.
#include <QString>
#include <mutex>
#include <set>
#include <string>

#include "LocalHttpsServer.h"

namespace pixtest {

class FakePspServer {
  public:
    static constexpr const char* kClientId = "cliente-frigorifico";

    FakePspServer(const TestPki& pki, std::string clientSecret, bool requireClientCert = true);

    QString baseUrl() const { return server_.baseUrl(); }
    QString apiUrl() const { return server_.baseUrl() + QStringLiteral("/api"); }
    QString tokenUrl() const { return server_.baseUrl() + QStringLiteral("/token"); }
    LocalHttpsServer& server() { return server_; }
    // The URL other servers redirect to, to check what reaches another host.
    void setOtherHost(const QString& url);

    void revokeTokens();
    int tokensIssued() const;
    std::vector<std::string> issuedTokens() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;

  private:
    bool authorized(const httplib::Request& req) const;
    void routes();

    LocalHttpsServer server_;
    std::string clientSecret_;
    mutable std::mutex mutex_;
    std::set<std::string> valid_;
    std::vector<std::string> issued_;
    std::string otherHost_;
};

}  // namespace pixtest
