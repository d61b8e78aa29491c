/*
 * Sends one HTTPS request through libcurl and turns the outcome into an HttpResponse.
 * CurlHttpTransport::Send sets up a new easy handle for each call and one Exchange on the stack,
 * which onHeader and onBody fill while curl_easy_perform runs. When the transfer fails, causa
 * words the reason, reading the flags the callbacks left in the Exchange before it looks at the
 * CURLcode. CreateTransport hands out this transport unless SetTransportFactory installed another;
 * that factory and the one-time libcurl start-up are the state that outlives a call.
 */
#include <curl/curl.h>
#include <openssl/crypto.h>

#include <QUrl>
#include <mutex>

#include "REVivavi/pix/HttpTransport.h"
#include "REVivavi/pix/PixCausa.h"
#include "REVivavi/pix/PixRedirect.h"
#include "platform/core/SystemError.h"

namespace revivavi::pix {
namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// call_once makes concurrent first calls wait until curl_global_init has finished, so no thread
// gets an easy handle from a half-initialised library. Later calls cost only the flag test.
void ensureCurlGlobal() {
    static std::once_flag once;
    static std::unique_ptr<CurlGlobal> global;
    std::call_once(once, [] { global = std::make_unique<CurlGlobal>(); });
}

// What the two callbacks share with Send during one transfer. The flags are needed because a
// callback can only tell libcurl to stop, not why; causa reads the reason here afterwards.
struct Exchange {
    HttpResponse response;
    qsizetype maxBody = 0;
    bool tooLarge = false;
    qsizetype headerBytes = 0;
    bool headersTooLarge = false;
    bool headersDone = false;  // the blank line after the last header came
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t n = size * count;
    // A maxBody of 0 or less means no limit. The test runs before the append, so the stored body
    // never passes the limit: with maxBody 10 and 8 bytes held, a chunk of 3 gives 11 and is
    // dropped whole.
    if (ex->maxBody > 0 && ex->response.Body.size() + qsizetype(n) > ex->maxBody) {
        ex->tooLarge = true;
        return 0;  // aborts the transfer
    }
    ex->response.Body.append(data, qsizetype(n));
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t n = size * count;
    // An endless or huge header section would grow the answer without bound.
    ex->headerBytes += qsizetype(n);
    // The count includes line endings and is not reset by a new status line, so interim answers
    // and a proxy's answer use up the same allowance as the final headers.
    if (ex->headerBytes > kMaxCabecalhosHttp) {
        ex->headersTooLarge = true;
        return 0;  // aborts the transfer
    }
    QByteArray line(data, qsizetype(n));
    line = line.trimmed();
    if (line.startsWith("HTTP/")) {
        // A new status line (after a 100 Continue or a proxy's CONNECT answer) starts a new header set.
        ex->response.Headers.clear();
        const QList<QByteArray> parts = line.split(' ');
        // The reason phrase is what follows the second space: in "HTTP/1.1 404 Not Found" the
        // spaces are at 8 and 12, so the text starts at 13. A line such as "HTTP/1.1 200" has only
        // two parts and gives an empty text.
        ex->response.StatusText =
            parts.size() > 2 ? line.mid(line.indexOf(' ', line.indexOf(' ') + 1) + 1) : QByteArray();
        ex->headersDone = false;
    } else if (!line.isEmpty()) {
        ex->response.Headers.append(line);
    } else {
        ex->headersDone = true;
    }
    return n;
}

// The marker is searched for anywhere, not just at the start, because PEM text may have
// descriptive lines before its first block. Send uses the answer to choose between PEM and DER for
// content held in memory.
bool isPem(const std::string& s) { return s.find("-----BEGIN") != std::string::npos; }

// libcurl's own words for a failure, as a message may quote them (they can carry what a server sent).
QString detalhe(CURLcode rc, const char* errorText) {
    // libcurl does not fill the error buffer for every failure; when it is still empty, the
    // general text for the code is used, so the detail is never blank for want of a buffer
    // message.
    return TrechoVisivel(QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc)));
}

// TLS failures, by what the person has to look at; libcurl's words follow as the technical detail.
struct FalhaDeTls {
    CURLcode rc;
    const char* texto;
};
// Looked up by causa after its switch. Codes that call for the same action share one text, and a
// code absent from both the switch and this table gets the general communication message.
constexpr FalhaDeTls kFalhasDeTls[] = {
    {CURLE_PEER_FAILED_VERIFICATION, "Falha de TLS: o certificado do servidor não foi aceito"},
    {CURLE_SSL_ISSUER_ERROR, "Falha de TLS: o certificado do servidor não foi aceito"},
    {CURLE_SSL_PINNEDPUBKEYNOTMATCH, "Falha de TLS: o certificado do servidor não foi aceito"},
    {CURLE_SSL_INVALIDCERTSTATUS, "Falha de TLS: o certificado do servidor não foi aceito"},
    {CURLE_SSL_CERTPROBLEM, "Falha de TLS: o certificado do cliente não pôde ser usado"},
    {CURLE_SSL_CLIENTCERT, "Falha de TLS: o certificado do cliente não foi aceito"},
    {CURLE_SSL_CACERT_BADFILE,
     "Falha de TLS: as autoridades certificadoras confiáveis não puderam ser lidas"},
    {CURLE_SSL_CRL_BADFILE, "Falha de TLS: a lista de certificados revogados não pôde ser lida"},
    {CURLE_SSL_CONNECT_ERROR, "Falha de TLS"},
    {CURLE_SSL_CIPHER, "Falha de TLS"},
    {CURLE_SSL_ENGINE_NOTFOUND, "Falha de TLS"},
    {CURLE_SSL_ENGINE_SETFAILED, "Falha de TLS"},
    {CURLE_SSL_ENGINE_INITFAILED, "Falha de TLS"},
    {CURLE_SSL_SHUTDOWN_FAILED, "Falha de TLS"},
    {CURLE_USE_SSL_FAILED, "Falha de TLS"},
};

// Why an exchange failed, in the words of the person who has to act on it: the time-out, the limit
// passed, the connection or TLS failure, an answer that is not HTTP or was cut short.
QString causa(CURL* curl, CURLcode rc, const char* errorText, const Exchange& ex, const HttpRequest& rq) {
    // The limits come first: a callback that returns 0 makes libcurl report a plain write error,
    // which would hide the real cause.
    if (ex.tooLarge) return QStringLiteral("Resposta HTTP excede o limite de %1 bytes").arg(rq.MaxBodyBytes);
    if (ex.headersTooLarge)
        return QStringLiteral("Cabeçalhos da resposta HTTP excedem o limite de %1 bytes")
            .arg(kMaxCabecalhosHttp);
    // libcurl refuses one header line past its own limit as if memory had run out.
    if (rc == CURLE_OUT_OF_MEMORY && ex.headerBytes > 0 && !ex.headersDone)
        return QStringLiteral("Um cabeçalho da resposta HTTP excede o limite de %1 bytes")
            .arg(CURL_MAX_HTTP_HEADER);
    // Read from the handle, so causa must run before curl_easy_cleanup. It stays 0 when no system
    // call failed, and the connection message then uses libcurl's text instead.
    long osErrno = 0;
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osErrno);
    switch (rc) {
        case CURLE_OPERATION_TIMEDOUT:
            return QStringLiteral("Tempo limite de %1 ms esgotado sem a resposta completa do servidor")
                .arg(rq.TimeOutMs);
        case CURLE_COULDNT_RESOLVE_HOST:
            return QStringLiteral("Servidor não encontrado: %1").arg(TrechoVisivel(QUrl(rq.Url).host()));
        case CURLE_COULDNT_CONNECT:
            return QStringLiteral("Não foi possível conectar ao servidor: ") +
                   (osErrno ? zeldu::systemErrorText(int(osErrno)) : detalhe(rc, errorText));
        case CURLE_GOT_NOTHING:
            return QStringLiteral("O servidor fechou a conexão sem responder");
        case CURLE_PARTIAL_FILE: {
            // libcurl gives -1 when the server announced no length. With 1000 announced and 400
            // stored the message says "400 de 1000 bytes"; with no length it says "400 bytes".
            curl_off_t esperado = -1;
            curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &esperado);
            const QString recebidos =
                esperado >= 0 ? QStringLiteral("%1 de %2 bytes").arg(ex.response.Body.size()).arg(esperado)
                              : QStringLiteral("%1 bytes").arg(ex.response.Body.size());
            return QStringLiteral("O servidor encerrou a conexão antes do fim da resposta (%1 recebidos)")
                .arg(recebidos);
        }
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:  // an answer without a status line (HTTP/0.9)
        case CURLE_HTTP2:
        case CURLE_BAD_CONTENT_ENCODING:
            return QStringLiteral("A resposta do servidor não é HTTP válido");
        case CURLE_RECV_ERROR:
            return QStringLiteral("Falha ao receber a resposta (%1)").arg(detalhe(rc, errorText));
        case CURLE_SEND_ERROR:
            return QStringLiteral("Falha ao enviar o pedido (%1)").arg(detalhe(rc, errorText));
        default:
            break;
    }
    // Both texts go into a single arg call, so a percent sign in libcurl's detail is not taken for
    // a placeholder.
    for (const FalhaDeTls& tls : kFalhasDeTls)
        if (tls.rc == rc)
            return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(tls.texto), detalhe(rc, errorText));
    return QStringLiteral("Falha de comunicação HTTP (%1)").arg(detalhe(rc, errorText));
}

// Holds no members: what a request needs lives in the locals of Send, and no connection is kept
// from one call to the next.
class CurlHttpTransport : public HttpTransport {
  public:
    HttpResponse Send(const HttpRequest& rq) override {
        Exchange ex;
        // Checked before libcurl is touched, so a refused address opens no connection. The early
        // returns leave SocketOk false and put the reason in SocketError.
        if (!URLHttps(rq.Url)) {
            ex.response.SocketError = QStringLiteral("Somente https é aceito: %1").arg(TrechoVisivel(rq.Url));
            return ex.response;
        }
        ensureCurlGlobal();
        ex.maxBody = rq.MaxBodyBytes;
        CURL* curl = curl_easy_init();
        if (!curl) {
            ex.response.SocketError = QStringLiteral("Não foi possível iniciar o cliente HTTP");
            return ex.response;
        }
        // libcurl keeps this pointer and writes to it during the transfer, so the buffer has to
        // outlive the handle. The zero fill lets detalhe tell that nothing was written.
        char errorText[CURL_ERROR_SIZE] = {0};
        const QByteArray url = rq.Url.toUtf8();
        const QByteArray method = rq.Method.toUpper().toLatin1();
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        // A second barrier inside libcurl itself, which refuses any other protocol for this handle
        // even if the earlier address test were changed.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        // A 3xx answer comes back to the caller as an ordinary response, with its Location among
        // the headers.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals for its time-outs, which are process-wide and would
        // disturb a program with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        const QByteArray caBundle = rq.CABundle.toLocal8Bit();
        // With an empty path the option stays unset and libcurl uses its default authorities;
        // setting an empty file name would make verification fail.
        if (!caBundle.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caBundle.constData());
        // This limit covers the whole exchange, name lookup and connection included. To libcurl 0
        // means no limit here, so the caller has to supply a positive value.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(rq.TimeOutMs));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(rq.TimeOutMs));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ex);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &ex);
        // Bodies arrive exactly as sent; the provider decompresses them itself.
        curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);

        // GET and HEAD have their own options because libcurl must know how to treat the answer:
        // after HEAD it must not wait for a body, even if a length is announced. Other methods
        // only replace the word in the request line.
        if (method == "GET") {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        } else if (method == "HEAD") {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
        }
        // POST, PUT and PATCH go through here even with an empty body, so that the request
        // announces a length of 0.
        if (!rq.Body.isEmpty() || method == "POST" || method == "PUT" || method == "PATCH") {
            // Setting POSTFIELDS turns the request into a POST, so a GET that carries a body needs
            // its word put back.
            if (method == "GET") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "GET");
            // libcurl does not copy this buffer; it stays valid because rq outlives the call. The
            // explicit size on the next line lets the body contain zero bytes, where libcurl would
            // otherwise stop counting.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, rq.Body.constData());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(rq.Body.size()));
        }

        curl_slist* headers = nullptr;
        bool hasContentType = false;
        for (const QByteArray& h : rq.Headers) {
            headers = curl_slist_append(headers, h.constData());
            if (h.toLower().startsWith("content-type:")) hasContentType = true;
        }
        // curl would add its own form content type and "Expect: 100-continue"; the caller decides.
        if (!hasContentType) headers = curl_slist_append(headers, "Content-Type:");
        // A name followed by a colon and no value tells libcurl to leave out its own header of
        // that name; it does not send an empty one.
        headers = curl_slist_append(headers, "Expect:");
        // libcurl stores only the pointer, so the list may be freed only once the transfer is
        // over.
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

        // Kept alive until curl_easy_cleanup: curl reads blobs without copying them.
        PlainSecret pfx = rq.Tls.PfxContent.reveal();
        PlainSecret cert = rq.Tls.CertificateContent.reveal();
        PlainSecret key = rq.Tls.PrivateKeyContent.reveal();
        PlainSecret keyPassword = rq.Tls.KeyPassword.reveal();
        PlainSecret proxyPass = rq.Proxy.Pass.reveal();
        const QByteArray pfxFile = rq.Tls.PfxFile.toLocal8Bit();
        const QByteArray certFile = rq.Tls.CertificateFile.toLocal8Bit();
        const QByteArray keyFile = rq.Tls.PrivateKeyFile.toLocal8Bit();
        // The blobs point straight into the PlainSecret texts above, which must not be changed or
        // destroyed while the handle can still use them.
        curl_blob pfxBlob{const_cast<char*>(pfx.str().data()), pfx.str().size(), CURL_BLOB_NOCOPY};
        curl_blob certBlob{const_cast<char*>(cert.str().data()), cert.str().size(), CURL_BLOB_NOCOPY};
        curl_blob keyBlob{const_cast<char*>(key.str().data()), key.str().size(), CURL_BLOB_NOCOPY};
        // A PKCS#12 carries both certificate and key, so the separate certificate and key settings
        // are ignored when one is given. Content held in memory wins over a file name, here and in
        // the branches below.
        if (rq.Tls.UsesPfx()) {
            curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "P12");
            if (!pfx.str().empty())
                curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &pfxBlob);
            else
                curl_easy_setopt(curl, CURLOPT_SSLCERT, pfxFile.constData());
        } else {
            if (!cert.str().empty()) {
                curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, isPem(cert.str()) ? "PEM" : "DER");
                curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &certBlob);
            } else if (!certFile.isEmpty()) {
                curl_easy_setopt(curl, CURLOPT_SSLCERT, certFile.constData());
            }
            // Judged apart from the certificate, so the two may differ: a PEM certificate can go
            // with a DER key, or one can be a file and the other content.
            if (!key.str().empty()) {
                curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, isPem(key.str()) ? "PEM" : "DER");
                curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &keyBlob);
            } else if (!keyFile.isEmpty()) {
                curl_easy_setopt(curl, CURLOPT_SSLKEY, keyFile.constData());
            }
        }
        // The same option opens the PKCS#12 and an encrypted private key, whichever was set above.
        if (!keyPassword.str().empty()) curl_easy_setopt(curl, CURLOPT_KEYPASSWD, keyPassword.str().c_str());

        const QByteArray proxyHost = rq.Proxy.Host.trimmed().toUtf8();
        const QByteArray proxyUser = rq.Proxy.User.toUtf8();
        // With no host the option stays unset, and libcurl then follows the proxy variables of the
        // environment, such as https_proxy.
        if (!proxyHost.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXY, proxyHost.constData());
            if (!rq.Proxy.Port.trimmed().isEmpty())
                curl_easy_setopt(curl, CURLOPT_PROXYPORT, rq.Proxy.Port.toLong());
            if (!proxyUser.isEmpty()) {
                // User and password go in separate options, so a colon inside either needs no
                // escaping, as it would in a joined "user:password" text.
                curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.constData());
                curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPass.str().c_str());
            }
        }

        const CURLcode rc = curl_easy_perform(curl);
        // CURLE_OK means the exchange completed, not that the server agreed: a 404 or 500 also
        // sets SocketOk, and the caller has to look at StatusCode.
        if (rc == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            ex.response.SocketOk = true;
            ex.response.StatusCode = int(status);
        } else {
            // The headers and body received before the failure stay in the response, so a caller
            // must test SocketOk before using them.
            ex.response.SocketError = causa(curl, rc, errorText, ex, rq);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return ex.response;
    }
};

}  // namespace

std::unique_ptr<HttpTransport> CreateCurlTransport() { return std::make_unique<CurlHttpTransport>(); }

namespace {
// A local static is built on first use, so the factory can be installed even during the start-up
// of other static objects.
HttpTransportFactory& transportFactory() {
    static HttpTransportFactory factory;
    return factory;
}
}  // namespace

// The factory is called anew each time, and the caller owns the result. The factory's result is
// returned as it is, with no fallback if it is null.
std::unique_ptr<HttpTransport> CreateTransport() {
    const HttpTransportFactory& factory = transportFactory();
    return factory ? factory() : CreateCurlTransport();
}

// Affects only transports created afterwards. No lock protects the factory, so install it while no
// other thread is creating transports.
void SetTransportFactory(HttpTransportFactory factory) { transportFactory() = std::move(factory); }

// Names are compared without regard to case, and the colon is part of the comparison, so "Content"
// does not match "Content-Type: text/plain". The value is cut from the original line and keeps its
// case. A missing header and one with no value both give an empty result.
QByteArray HeaderValue(const QList<QByteArray>& headers, const QByteArray& name) {
    const QByteArray prefix = name.toLower() + ':';
    for (const QByteArray& h : headers)
        if (h.toLower().startsWith(prefix)) return h.mid(prefix.size()).trimmed();
    return {};
}

}  // namespace revivavi::pix
