#include <curl/curl.h>
#include <openssl/crypto.h>

#include <mutex>

#include "REVivavi/pix/HttpTransport.h"

namespace revivavi::pix {
namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void ensureCurlGlobal() {
    static std::once_flag once;
    static std::unique_ptr<CurlGlobal> global;
    std::call_once(once, [] { global = std::make_unique<CurlGlobal>(); });
}

struct Exchange {
    HttpResponse response;
    qsizetype maxBody = 0;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t n = size * count;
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
    QByteArray line(data, qsizetype(n));
    line = line.trimmed();
    if (line.startsWith("HTTP/")) {
        // A new status line (after a 100 Continue or a proxy's CONNECT answer) starts a new header set.
        ex->response.Headers.clear();
        const QList<QByteArray> parts = line.split(' ');
        ex->response.StatusText =
            parts.size() > 2 ? line.mid(line.indexOf(' ', line.indexOf(' ') + 1) + 1) : QByteArray();
    } else if (!line.isEmpty()) {
        ex->response.Headers.append(line);
    }
    return n;
}

bool isPem(const std::string& s) { return s.find("-----BEGIN") != std::string::npos; }

class CurlHttpTransport : public HttpTransport {
  public:
    HttpResponse Send(const HttpRequest& rq) override {
        ensureCurlGlobal();
        Exchange ex;
        ex.maxBody = rq.MaxBodyBytes;
        CURL* curl = curl_easy_init();
        if (!curl) {
            ex.response.SocketError = QStringLiteral("curl_easy_init failed");
            return ex.response;
        }
        char errorText[CURL_ERROR_SIZE] = {0};
        const QByteArray url = rq.Url.toUtf8();
        const QByteArray method = rq.Method.toUpper().toLatin1();
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        const QByteArray caBundle = rq.CABundle.toLocal8Bit();
        if (!caBundle.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caBundle.constData());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(rq.TimeOutMs));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(rq.TimeOutMs));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ex);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &ex);
        // Bodies arrive exactly as sent; the provider decompresses them itself.
        curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);

        if (method == "GET") {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        } else if (method == "HEAD") {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
        }
        if (!rq.Body.isEmpty() || method == "POST" || method == "PUT" || method == "PATCH") {
            if (method == "GET") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "GET");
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
        headers = curl_slist_append(headers, "Expect:");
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
        curl_blob pfxBlob{const_cast<char*>(pfx.str().data()), pfx.str().size(), CURL_BLOB_NOCOPY};
        curl_blob certBlob{const_cast<char*>(cert.str().data()), cert.str().size(), CURL_BLOB_NOCOPY};
        curl_blob keyBlob{const_cast<char*>(key.str().data()), key.str().size(), CURL_BLOB_NOCOPY};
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
            if (!key.str().empty()) {
                curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, isPem(key.str()) ? "PEM" : "DER");
                curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &keyBlob);
            } else if (!keyFile.isEmpty()) {
                curl_easy_setopt(curl, CURLOPT_SSLKEY, keyFile.constData());
            }
        }
        if (!keyPassword.str().empty()) curl_easy_setopt(curl, CURLOPT_KEYPASSWD, keyPassword.str().c_str());

        const QByteArray proxyHost = rq.Proxy.Host.trimmed().toUtf8();
        const QByteArray proxyUser = rq.Proxy.User.toUtf8();
        if (!proxyHost.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXY, proxyHost.constData());
            if (!rq.Proxy.Port.trimmed().isEmpty())
                curl_easy_setopt(curl, CURLOPT_PROXYPORT, rq.Proxy.Port.toLong());
            if (!proxyUser.isEmpty()) {
                curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.constData());
                curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPass.str().c_str());
            }
        }

        const CURLcode rc = curl_easy_perform(curl);
        if (rc == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            ex.response.SocketOk = true;
            ex.response.StatusCode = int(status);
        } else if (ex.tooLarge) {
            ex.response.SocketError =
                QStringLiteral("Resposta HTTP excede o limite de %1 bytes").arg(rq.MaxBodyBytes);
        } else {
            ex.response.SocketError = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc));
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return ex.response;
    }
};

}  // namespace

std::unique_ptr<HttpTransport> CreateCurlTransport() { return std::make_unique<CurlHttpTransport>(); }

namespace {
HttpTransportFactory& transportFactory() {
    static HttpTransportFactory factory;
    return factory;
}
}  // namespace

std::unique_ptr<HttpTransport> CreateTransport() {
    const HttpTransportFactory& factory = transportFactory();
    return factory ? factory() : CreateCurlTransport();
}

void SetTransportFactory(HttpTransportFactory factory) { transportFactory() = std::move(factory); }

QByteArray HeaderValue(const QList<QByteArray>& headers, const QByteArray& name) {
    const QByteArray prefix = name.toLower() + ':';
    for (const QByteArray& h : headers)
        if (h.toLower().startsWith(prefix)) return h.mid(prefix.size()).trimmed();
    return {};
}

}  // namespace revivavi::pix
