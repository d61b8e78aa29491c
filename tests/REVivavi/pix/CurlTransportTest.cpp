// The libcurl transport on its own: what it refuses (oversized bodies, slow servers, plain http) and
// how it reports it.
#include <gtest/gtest.h>

#include "REVivavi/pix/HttpTransport.h"
#include "support/PixHttpsFixture.h"

using namespace revivavi::pix;
using namespace pixtest;

namespace {
// Fills in a complete GET request with the test CA and a client certificate, so each test changes
// only the setting it is about.
HttpRequest get(const QString& url, const TestPki& pki) {
    HttpRequest rq;
    rq.Method = QStringLiteral("GET");
    rq.Url = url;
    rq.CABundle = pki.caFile();
    rq.TimeOutMs = 10000;
    rq.Tls.CertificateFile = pki.client().certFile;
    rq.Tls.PrivateKeyFile = pki.client().keyFile;
    return rq;
}
}  // namespace

TEST_F(PixHttps, TransportRefusesBodiesPastTheCap) {
    HttpRequest rq = get(psp_->apiUrl() + "/grande", *pki_);
    // The body of /grande is exactly 64 KiB, so this first request shows that the cap is
    // inclusive: a body as long as the limit is accepted.
    rq.MaxBodyBytes = 64 * 1024;
    const HttpResponse whole = CreateCurlTransport()->Send(rq);
    ASSERT_TRUE(whole.SocketOk) << whole.SocketError.toStdString();
    EXPECT_EQ(whole.Body.size(), 64 * 1024);

    rq.MaxBodyBytes = 1000;
    const HttpResponse capped = CreateCurlTransport()->Send(rq);
    EXPECT_FALSE(capped.SocketOk);
    // The refusal arrives through SocketOk and SocketError, not as an exception, and the text
    // names the cap in force.
    EXPECT_EQ(capped.SocketError, QStringLiteral("Resposta HTTP excede o limite de 1000 bytes"));
}

TEST_F(PixHttps, TransportGivesUpAfterItsTimeOut) {
    HttpRequest rq = get(psp_->apiUrl() + "/lento", *pki_);
    // Replaces the helper's 10000 ms; the error message must repeat this number.
    rq.TimeOutMs = 200;
    const HttpResponse r = CreateCurlTransport()->Send(rq);
    EXPECT_FALSE(r.SocketOk);
    EXPECT_EQ(r.SocketError,
              QStringLiteral("Tempo limite de 200 ms esgotado sem a resposta completa do servidor"));
}

TEST_F(PixHttps, TransportSpeaksOnlyHttps) {
    // Only the scheme changes. Host, port and path stay those of the running server, which must
    // end up with no recorded request.
    const QString url = psp_->baseUrl().replace("https:", "http:") + "/pouso";
    const HttpResponse r = CreateCurlTransport()->Send(get(url, *pki_));
    EXPECT_FALSE(r.SocketOk);
    EXPECT_EQ(r.SocketError, QStringLiteral("Somente https é aceito: ") + url);
    EXPECT_TRUE(psp_->server().requests().empty());
}

TEST_F(PixHttps, TransportReportsStatusLineAndHeaders) {
    const HttpResponse r = CreateCurlTransport()->Send(get(psp_->baseUrl() + "/pouso", *pki_));
    // Stops here on a failed transfer, since the status and headers below would mean nothing.
    ASSERT_TRUE(r.SocketOk) << r.SocketError.toStdString();
    EXPECT_EQ(r.StatusCode, 200);
    EXPECT_EQ(r.StatusText, "OK");
    EXPECT_EQ(HeaderValue(r.Headers, "content-type"), "text/plain");
    EXPECT_EQ(r.Body, "pousou");
}
