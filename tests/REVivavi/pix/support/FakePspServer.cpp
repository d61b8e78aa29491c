/*
 * Answers a payment provider's HTTP routes from state kept in memory. The token route issues
 * random bearers and remembers them in valid_; api() wraps the location and charge handlers and
 * turns away bearers not found there. The certificate routes do their own check, since one of them
 * also takes a temporary token, and the transport routes ask for no authorization. Server threads
 * and the test share the state through mutex_, which is not recursive: authorized() must be called
 * without holding it.
 */
#include "FakePspServer.h"

#include <QUuid>
#include <chrono>
#include <thread>

#include "Compress.h"

namespace pixtest {
namespace {
const char* kProblem401 =
    R"({"type":"https://pix.bcb.gov.br/api/v2/error/AcessoNegado","title":"Acesso Negado","status":401,"detail":"Token inválido."})";

// The title is also the last segment of the type URI, so it must be a single word fit for a URI,
// such as "CSRInvalido".
void problem(httplib::Response& res, int status, const std::string& title, const std::string& detail) {
    res.status = status;
    res.set_content(nlohmann::json{{"type", "https://pix.bcb.gov.br/api/v2/error/" + title},
                                   {"title", title},
                                   {"status", status},
                                   {"detail", detail}}
                        .dump(),
                    "application/problem+json");
}

// rfind with position 0 matches only at the very start: "Bearer tok-1" gives "tok-1", and a
// missing header or another scheme gives an empty string. That is never in valid_, whose entries
// all begin with "tok-".
std::string bearer(const httplib::Request& req) {
    const std::string auth = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    return auth.rfind(prefix, 0) == 0 ? auth.substr(prefix.size()) : std::string();
}
}  // namespace

// The PKI is kept by reference and must outlive this object, because certificate requests are
// signed with it later. The routes are registered before start(), so no request can arrive while
// the route tables are still being filled.
FakePspServer::FakePspServer(const TestPki& pki, std::string clientSecret, bool requireClientCert)
    : pki_(pki), server_(pki, requireClientCert), clientSecret_(std::move(clientSecret)) {
    routes();
    server_.start();
}

void FakePspServer::setOtherHost(const QString& url) {
    std::lock_guard lock(mutex_);
    otherHost_ = url.toStdString();
}

// Only the valid set is emptied. issued_ keeps its history, so a test can revoke, let the client
// meet a 401, and then see tokensIssued() go from 1 to 2.
void FakePspServer::revokeTokens() {
    std::lock_guard lock(mutex_);
    valid_.clear();
}

int FakePspServer::tokensIssued() const {
    std::lock_guard lock(mutex_);
    return int(issued_.size());
}

std::vector<std::string> FakePspServer::issuedTokens() const {
    std::lock_guard lock(mutex_);
    return issued_;
}

// Works on the copy that requests() returns. The path must match exactly and carries no query
// string, so "/api/cob" also finds the calls made with parameters.
std::vector<RecordedRequest> FakePspServer::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (const RecordedRequest& r : server_.requests())
        if (r.path == path) out.push_back(r);
    return out;
}

void FakePspServer::setTemporaryToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    temporaryToken_ = token;
}

std::vector<std::string> FakePspServer::issuedCertificates() const {
    std::lock_guard lock(mutex_);
    return certificates_;
}

bool FakePspServer::authorized(const httplib::Request& req) const {
    std::lock_guard lock(mutex_);
    return valid_.count(bearer(req)) > 0;
}

// The handler is captured by value because the returned function lives on in the server's route
// table. The order matters: a bad token gives 401 even when a status is forced.
httplib::Server::Handler FakePspServer::api(httplib::Server::Handler handler) const {
    return [this, handler](const httplib::Request& req, httplib::Response& res) {
        if (!authorized(req)) {
            res.status = 401;
            res.set_content(kProblem401, "application/problem+json");
            return;
        }
        if (req.has_param("status_code")) {
            // With status_code=503 the client gets a 503 problem and the real handler is skipped,
            // so a forced failure of a PUT stores no charge.
            const int status = std::stoi(req.get_param_value("status_code"));
            problem(res, status, "StatusForcado", "status_code=" + std::to_string(status));
            return;
        }
        handler(req, res);
    };
}

void FakePspServer::routes() {
    tokenRoutes();
    // Three prefixes with two kinds of charge make six sets of charge routes. They all share
    // charges_, which is keyed by kind and txid but not by prefix, so a charge created under one
    // prefix can be read under another.
    for (const std::string prefix : {"/api", kItauSandboxApi, kItauProductionApi}) {
        locationRoutes(prefix);
        chargeRoutes(prefix, "cob");
        chargeRoutes(prefix, "cobv");
    }
    certificateRoutes("/sandboxapi/seguranca/v1/certificado");
    certificateRoutes("/seguranca/v1/certificado");
    transportRoutes();
}

void FakePspServer::tokenRoutes() {
    const auto token = [this](const httplib::Request& req, httplib::Response& res) {
        // The parameters are compared after form decoding. A client that sends a secret containing
        // "+", "&" or "%" without encoding it is therefore refused.
        if (req.get_param_value("grant_type") != "client_credentials" ||
            req.get_param_value("client_id") != kClientId ||
            req.get_param_value("client_secret") != clientSecret_) {
            res.status = 401;
            res.set_content(R"({"error":"invalid_client"})", "application/json");
            return;
        }
        const std::string uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        const std::string token = "tok-" + uuid;
        {
            // The token is registered before the answer leaves, so the client can use it at once.
            // The expires_in of 300 is only announced: a token stays valid here until
            // revokeTokens().
            std::lock_guard lock(mutex_);
            valid_.insert(token);
            issued_.push_back(token);
        }
        const nlohmann::json body = {{"access_token", token},
                                     {"token_type", "Bearer"},
                                     {"expires_in", 300},
                                     {"refresh_token", "ref-" + uuid}};
        res.set_content(body.dump(), "application/json");
    };
    // The generic path, then the sandbox's and production's of bank 341.
    for (const char* path : {"/token", "/api/jwt", "/as/token.oauth2"}) server_.Post(path, token);
}

// These answers are canned and independent of charges_: a POST returns the same location each
// time, and a GET builds its answer from the id in the path.
void FakePspServer::locationRoutes(const std::string& prefix) {
    server_.Post(
        prefix + "/loc", api([](const httplib::Request&, httplib::Response& res) {
            res.status = 201;
            res.set_content(
                R"({"id":7716,"location":"pix.example.com/qr/v2/2353c790eefb11eaadc10242ac120002","tipoCob":"cob","criacao":"2026-03-02T10:00:00.000Z"})",
                "application/json");
        }));
    // The pattern admits digits only, so the id can be spliced into the JSON without escaping:
    // "/loc/42" answers with txid "TX42". Id 500 is reserved for a plain-text failure, which shows
    // how a client copes with an error that is not JSON.
    server_.Get(prefix + R"(/loc/(\d+))", api([](const httplib::Request& req, httplib::Response& res) {
                    const std::string id = req.matches[1];
                    if (id == "500") {
                        res.status = 500;
                        res.set_content("Falha interna do gateway", "text/plain");
                        return;
                    }
                    res.set_content(R"({"id":)" + id + R"(,"txid":"TX)" + id +
                                        R"(","location":"pix.example.com/qr/v2/)" + id +
                                        R"(","tipoCob":"cobv"})",
                                    "application/json");
                }));
}

void FakePspServer::certificateRoutes(const std::string& prefix) {
    // Builds the handler for both routes: a first request may use the temporary token, while a
    // renewal needs a token from the token service.
    const auto sign = [this](bool temporaryAccepted) {
        return [this, temporaryAccepted](const httplib::Request& req, httplib::Response& res) {
            const std::string token = bearer(req);
            // Called before the block below takes mutex_, because authorized() locks it as well.
            bool allowed = authorized(req);
            {
                std::lock_guard lock(mutex_);
                // The test for an empty token matters while no temporary token is set: a request
                // without a bearer would otherwise equal the empty temporaryToken_.
                allowed = allowed || (temporaryAccepted && !token.empty() && token == temporaryToken_);
            }
            if (!allowed) {
                res.status = 401;
                res.set_content(kProblem401, "application/problem+json");
                return;
            }
            try {
                // The request body is the CSR itself. If issue() throws, the catch turns its
                // message into a 400 and nothing is added to certificates_.
                const QByteArray certificate = pki_.issue(QByteArray::fromStdString(req.body));
                std::lock_guard lock(mutex_);
                certificates_.push_back(certificate.toStdString());
                res.set_content(certificate.toStdString(), "text/plain");
            } catch (const std::exception& e) {
                problem(res, 400, "CSRInvalido", e.what());
            }
        };
    };
    server_.Post(prefix + "/solicitacao", sign(true));
    server_.Post(prefix + "/renovacao", sign(false));
}

void FakePspServer::transportRoutes() {
    LocalHttpsServer& s = server_;
    // The relative "alvo" resolves to "/api/alvo", which is registered for GET only and echoes
    // method and body. A test can see there that the POST became a GET and whether the body was
    // dropped.
    s.Post("/api/redir-post", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "alvo");
    });
    s.Get("/api/alvo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(nlohmann::json{{"method", req.method}, {"body", req.body}}.dump(),
                        "application/json");
    });
    // Redirects to itself, so a client finishes only by limiting the number of redirects it
    // follows.
    s.Get("/api/loop", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "loop");
    });
    s.Get("/api/ida-outro-host", [this](const httplib::Request&, httplib::Response& res) {
        // The test sets otherHost_ after the server has started, hence the lock.
        std::lock_guard lock(mutex_);
        res.status = 302;
        res.set_header("Location", otherHost_);
    });
    // A body of 65536 bytes, for clients that limit the size of an answer.
    s.Get("/api/grande", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(64 * 1024, 'x'), "application/octet-stream");
    });
    s.Get("/api/lento", [](const httplib::Request&, httplib::Response& res) {
        // Nothing is sent for 800 ms, so a client with a shorter time-out gives up first.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        res.set_content("tarde", "text/plain");
    });
    // "/api/redir/307" answers 307 towards the other host, whatever the method.
    const auto toOtherHost = [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        // The pattern lets through only 300 to 309, so the conversion cannot fail:
        // "/api/redir/308" answers 308.
        res.status = std::stoi(req.matches[1]);
        res.set_header("Location", otherHost_);
    };
    // Every instance has this route, so a second FakePspServer can play the other host and its
    // recorded requests show which headers and body arrived there.
    const auto landing = [](const httplib::Request&, httplib::Response& res) {
        res.set_content("pousou", "text/plain");
    };
    for (auto route : {&LocalHttpsServer::Get, &LocalHttpsServer::Post, &LocalHttpsServer::Put}) {
        (s.*route)(R"(/api/redir/(30\d))", toOtherHost);
        (s.*route)("/pouso", landing);
    }
    // The body is compressed once, at registration, and copied into the handler. Its length
    // travels with it, so zero bytes in the compressed data do not cut it short.
    const auto compressed = [](const std::string& coding, const QByteArray& body) {
        return [coding, body](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", coding);
            res.set_content(body.toStdString(), "application/octet-stream");
        };
    };
    const QByteArray json = R"({"comprimido":true,"texto":"Operação concluída"})";
    s.Get("/api/gzip", compressed("gzip", Gzip(json)));
    // In HTTP the "deflate" coding means a zlib stream, not bare deflate data.
    s.Get("/api/deflate", compressed("deflate", Zlib(json)));
}

}  // namespace pixtest
