#pragma once
// A scripted PSP on a LocalHttpsServer, for the tests and the demonstration tool: an OAuth2 token
// service, the location and charge (cob, cobv) APIs of the PIX standard, a certificate service that
// signs CSRs with the test CA, and the routes the transport tests need (redirects, compressed and
// non-JSON answers). The APIs answer under a generic prefix ("/api") and under the paths of bank 341
// (sandbox and production); the query parameter "status_code" forces an API answer's status, as the
// bank's sandbox does. Tokens can be revoked to provoke a 401.
#include <QString>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "LocalHttpsServer.h"

namespace pixtest {

class FakePspServer {
  public:
    static constexpr const char* kClientId = "cliente-frigorifico";
    // The API bases of bank 341 (the generic one is "/api").
    static constexpr const char* kItauSandboxApi = "/sandboxapi/pix_recebimentos_ext_v2/v2";
    static constexpr const char* kItauProductionApi = "/pix_recebimentos/v2";

    FakePspServer(const TestPki& pki, std::string clientSecret, bool requireClientCert = true);

    QString baseUrl() const { return server_.baseUrl(); }
    // What a host-name setting holds to reach this server.
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.port()); }
    QString apiUrl() const { return server_.baseUrl() + QStringLiteral("/api"); }
    QString tokenUrl() const { return server_.baseUrl() + QStringLiteral("/token"); }
    LocalHttpsServer& server() { return server_; }
    // The URL other servers redirect to, to check what reaches another host.
    void setOtherHost(const QString& url);

    void revokeTokens();
    int tokensIssued() const;
    std::vector<std::string> issuedTokens() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;

    // The bearer the certificate request also accepts (the bank's temporary token).
    void setTemporaryToken(const std::string& token);
    std::vector<std::string> issuedCertificates() const;

    // Whether created charges carry a copy-and-paste code (otherwise only their location).
    void setCopiaECola(bool on);
    // A charge as stored ("cob" or "cobv"); null when there is none.
    nlohmann::json charge(const std::string& kind, const std::string& txid) const;
    // The payer paid the immediate charge: it is concluded, with one pix entry.
    void payCharge(const std::string& txid, const std::string& valor, const std::string& endToEndId);

  private:
    bool authorized(const httplib::Request& req) const;
    // Authorization (401) and the forced status, then the handler.
    httplib::Server::Handler api(httplib::Server::Handler handler) const;
    void routes();
    void tokenRoutes();
    void locationRoutes(const std::string& prefix);
    void chargeRoutes(const std::string& prefix, const std::string& kind);
    void certificateRoutes(const std::string& prefix);
    void transportRoutes();

    const TestPki& pki_;
    LocalHttpsServer server_;
    std::string clientSecret_;
    mutable std::mutex mutex_;
    std::set<std::string> valid_;
    std::vector<std::string> issued_;
    std::string otherHost_;
    std::string temporaryToken_;
    std::vector<std::string> certificates_;
    bool copiaECola_ = true;
    int nextLocationId_ = 7716;
    std::map<std::string, std::map<std::string, nlohmann::json>> charges_;  // kind -> txid -> charge
};

}  // namespace pixtest
