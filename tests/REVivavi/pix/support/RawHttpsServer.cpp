/*
 * Serves one TLS connection at a time and hands the raw exchange to a handler, which writes the
 * answer's bytes itself and can so send broken or partial ones. The constructor opens the listener
 * and starts a thread on serve(); handle() does the handshake, reads one request and calls the
 * handler. The stopping_ flag is polled in the waits, so the destructor can end the thread.
 */
#include "RawHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace pixtest {
namespace {

// Bounds how long a waiting thread takes to notice that the server is stopping.
constexpr int kPollMs = 50;

// Waits until the socket has something to read (or was closed), giving up when the server stops.
bool readable(int fd, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, kPollMs);
        if (n > 0) return true;
        if (n < 0) return false;
    }
    return false;
}

// Reads until the blank line, then as many body bytes as Content-Length announces. A closed
// connection, a time-out or a stop ends it early, and the handler then gets whatever had arrived.
std::string readRequest(SSL* ssl, int fd, const std::atomic<bool>& stopping) {
    std::string request;
    size_t headerEnd = std::string::npos;
    size_t wanted = 0;
    char buffer[4096];
    while (headerEnd == std::string::npos || request.size() < wanted) {
        // Bytes that OpenSSL has already decrypted no longer show on the socket, so polling
        // without the SSL_pending() check could wait for data already at hand.
        if (SSL_pending(ssl) == 0 && !readable(fd, stopping)) break;
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, size_t(n));
        if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
            size_t length = 0;
            const size_t at = request.find("Content-Length:");
            // Skips the 15 characters of "Content-Length:"; stoul ignores the space after it. With
            // the header ending at 100 and a length of 20, wanted becomes 100 + 4 + 20 = 124.
            if (at != std::string::npos && at < headerEnd) length = std::stoul(request.substr(at + 15));
            wanted = headerEnd + 4 + length;
        }
    }
    return request;
}

}  // namespace

// Takes what lies between the first two spaces, query included: "POST /token HTTP/1.1" has them at
// 4 and 11, which gives the 6 characters "/token".
std::string RawConnection::path() const {
    const size_t first = request_.find(' ');
    const size_t second = request_.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos) return {};
    return request_.substr(first + 1, second - first - 1);
}

bool RawConnection::send(const std::string& bytes) {
    return !stopping_ && SSL_write(ssl_, bytes.data(), int(bytes.size())) == int(bytes.size());
}

void RawConnection::waitForClientToLeave() {
    const int fd = SSL_get_fd(ssl_);
    char byte;
    // The client leaving makes the socket readable, and a read then gives nothing.
    while (readable(fd, stopping_) && SSL_read(ssl_, &byte, 1) > 0) {
    }
}

// Each extra header must bring its own "\r\n", because the blank line that ends the headers
// follows directly.
std::string RawAnswer(int status, const std::string& reason, const std::string& body,
                      const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders +
           "\r\n" + body;
}

RawHttpsServer::RawHttpsServer(const TestPki& pki, Handler handler) : handler_(std::move(handler)) {
    // A client that hangs up mid-answer must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_ || SSL_CTX_use_certificate(ctx_, pki.server().cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx_, pki.server().key.get()) != 1)
        throw std::runtime_error("raw test server: TLS context");
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one and getsockname() writes it back into
    // address.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("raw test server: socket");
    port_ = ntohs(address.sin_port);
    // Started last, since serve() uses the listener, the TLS context and the handler at once.
    thread_ = std::thread([this] { serve(); });
}

RawHttpsServer::~RawHttpsServer() {
    // The order matters: set the flag, wait for the thread, and only then release the listener and
    // context it uses.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
    SSL_CTX_free(ctx_);
}

void RawHttpsServer::serve() {
    while (readable(listener_, stopping_)) {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client >= 0) handle(client);
    }
}

void RawHttpsServer::handle(int client) {
    // A client that stops reading or writing without hanging up holds the server for two seconds at most.
    const timeval limit{2, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, client);
    // When the handshake fails the handler is not called, and the connection is simply closed.
    if (SSL_accept(ssl) == 1) {
        // The connection borrows ssl, which is freed below, so a handler must not keep it after
        // returning.
        RawConnection connection(ssl, stopping_, readRequest(ssl, client, stopping_));
        handler_(connection);
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    ::close(client);
}

}  // namespace pixtest
