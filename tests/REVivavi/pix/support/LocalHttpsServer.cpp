/*
 * Runs an httplib TLS server on its own thread and keeps a copy of each routed request. The
 * constructor prepares TLS and the limits, the route methods wrap handlers with recording(), and
 * start() binds the port and launches the thread. Register routes before start(); port() and
 * baseUrl() are meaningful only after it. The request list is shared by server threads and the
 * test under mutex_.
 */
#include "LocalHttpsServer.h"

#include <openssl/ssl.h>

#include <chrono>
#include <stdexcept>

namespace pixtest {
namespace {
std::string peerCommonName(const SSL* ssl) {
    if (!ssl) return {};
    // get1 returns a counted reference, which is why the certificate is freed below. The buffer
    // starts zeroed, so a subject without a common name gives an empty string.
    X509* peer = SSL_get1_peer_certificate(ssl);
    if (!peer) return {};
    char cn[256] = {0};
    X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, cn, sizeof(cn));
    X509_free(peer);
    return cn;
}
}  // namespace

LocalHttpsServer::LocalHttpsServer(const TestPki& pki, bool requireClientCert) {
    EVP_PKEY* key = pki.server().key.get();
    X509* cert = pki.server().cert.get();
    X509* ca = pki.ca().cert.get();
    server_ = std::make_unique<httplib::SSLServer>([=](SSL_CTX& ctx) {
        if (SSL_CTX_use_certificate(&ctx, cert) != 1 || SSL_CTX_use_PrivateKey(&ctx, key) != 1) return false;
        X509_STORE* store = X509_STORE_new();
        X509_STORE_add_cert(store, ca);
        // The context takes ownership of the store, so it is not freed here; the same goes for the
        // name list below, which is why the CA's name is duplicated into it.
        SSL_CTX_set_cert_store(&ctx, store);
        STACK_OF(X509_NAME)* names = sk_X509_NAME_new_null();
        sk_X509_NAME_push(names, X509_NAME_dup(X509_get_subject_name(ca)));
        SSL_CTX_set_client_CA_list(&ctx, names);
        // SSL_VERIFY_PEER alone asks for a certificate and lets a client go without one, but a
        // certificate that does not verify still fails the handshake.
        SSL_CTX_set_verify(
            &ctx, requireClientCert ? (SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT) : SSL_VERIFY_PEER,
            nullptr);
        return true;
    });
    if (!server_->is_valid()) throw std::runtime_error("test HTTPS server is not valid");
    server_->set_payload_max_length(1 << 20);
    server_->set_read_timeout(5, 0);
    server_->set_write_timeout(5, 0);
    // One request per connection, so no idle kept-alive connection lingers when the server stops.
    server_->set_keep_alive_max_count(1);
}

httplib::Server::Handler LocalHttpsServer::recording(httplib::Server::Handler handler) {
    return [this, handler](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock ends before the handler runs, so a slow handler does not block requests(),
            // and the request is on record even if the handler throws.
            std::lock_guard lock(mutex_);
            requests_.push_back(
                {req.method, req.path, req.target, req.body, req.headers, peerCommonName(req.ssl)});
        }
        handler(req, res);
    };
}

void LocalHttpsServer::Get(const std::string& pattern, httplib::Server::Handler handler) {
    server_->Get(pattern, recording(std::move(handler)));
}

void LocalHttpsServer::Post(const std::string& pattern, httplib::Server::Handler handler) {
    server_->Post(pattern, recording(std::move(handler)));
}

void LocalHttpsServer::Put(const std::string& pattern, httplib::Server::Handler handler) {
    server_->Put(pattern, recording(std::move(handler)));
}

void LocalHttpsServer::Patch(const std::string& pattern, httplib::Server::Handler handler) {
    server_->Patch(pattern, recording(std::move(handler)));
}

void LocalHttpsServer::start() {
    // Binding happens here and not on the thread, so the port is known when start() returns. The
    // wait below lasts at most 500 times 10 ms, about five seconds.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind the test HTTPS server");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server that is already running: wait for it (bounded) before going on.
    for (int i = 0; i < 500 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!server_->is_running()) throw std::runtime_error("the test HTTPS server did not start");
}

LocalHttpsServer::~LocalHttpsServer() {
    // stop() makes the listening call return; the thread must then be joined before server_ is
    // destroyed.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::vector<RecordedRequest> LocalHttpsServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpsServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

}  // namespace pixtest
