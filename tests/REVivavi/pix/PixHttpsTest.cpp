// The provider against a real HTTPS server on 127.0.0.1: mutual TLS with every credential form,
// certificate checks, the token lifecycle, redirects, compressed and non-JSON answers, and the
// location endpoint.
#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "support/PixHttpsFixture.h"
#include "support/TlvReader.h"

using namespace revivavi::pix;
using namespace pixtest;

// Each credential form must serve both legs of a lookup, the token request and the location
// request. A provider built anew for each case holds neither a token nor a certificate from the
// case before, so a form that does not work cannot pass on what an earlier one left behind.
TEST_F(PixHttps, MutualTlsWithEveryCredentialForm) {
    struct Case {
        const char* name;
        // Sets just the client certificate and its key; the URLs, client id and secret are the
        // same for the four cases and are set in the loop.
        std::function<void(TestPSP&, const TestPki&)> configure;
    };
    const Case cases[] = {
        {"certificate and key files",
         [](TestPSP& p, const TestPki& k) {
             p.SetArquivoCertificado(k.client().certFile);
             p.SetArquivoChavePrivada(k.client().keyFile);
         }},
        {"certificate and key contents",
         [](TestPSP& p, const TestPki& k) {
             p.SetCertificado(k.client().certPem.toStdString());
             p.SetChavePrivada(k.client().keyPem.toStdString());
         }},
        {"PFX file with password",
         [](TestPSP& p, const TestPki& k) {
             p.SetArquivoPFX(k.pfxFile());
             p.SetSenhaPFX(TestPki::pfxPassword().toStdString());
         }},
        {"PFX content with password",
         [](TestPSP& p, const TestPki& k) {
             p.SetPFX(k.pfx().toStdString());
             p.SetSenhaPFX(TestPki::pfxPassword().toStdString());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPixCDLoc component;
        TestPSP fresh;
        fresh.BaseUrl = psp_->apiUrl();
        fresh.TokenUrl = psp_->tokenUrl();
        fresh.SetClientID(QString::fromLatin1(FakePspServer::kClientId));
        fresh.SetClientSecret(kClientSecret);
        c.configure(fresh, *pki_);
        component.SetPSP(&fresh);
        // The server is shared by the cases, so its record is emptied here for the count of two
        // below to cover this case alone.
        psp_->server().clearRequests();
        try {
            // A failed ASSERT or FAIL returns from the whole test, so the first form that breaks
            // also ends the cases after it.
            ASSERT_TRUE(fresh.epLoc().ConsultarLocation(QStringLiteral("42")));
        } catch (const EPixException& e) {
            FAIL() << e.what() << " / " << fresh.Http().LastError.toStdString();
        }
        EXPECT_EQ(fresh.epLoc().LocCompleta().id, 42);
        const auto requests = psp_->server().requests();
        // One request for the token and one for location 42. The certificate name is checked on
        // both, since a certificate shown on one connection says nothing about the other.
        ASSERT_EQ(requests.size(), 2u);
        for (const RecordedRequest& r : requests) EXPECT_EQ(r.clientCN, "pix-client") << r.path;
    }
}

TEST_F(PixHttps, WithoutClientCertificateTheHandshakeFails) {
    TPixCDLoc component;
    TestPSP bare;
    component.SetPSP(&bare);
    QByteArray resp;
    // Starts at -1 so that the 0 expected below proves the call wrote it: 0 stands for no HTTP
    // answer at all, with the reason left in LastError.
    int code = -1;
    EXPECT_FALSE(bare.TransmitirHttp("GET", psp_->apiUrl() + "/alvo", resp, code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(bare.Http().LastError.isEmpty());
}

TEST_F(PixHttps, ServerCertificateAndHostNameAreVerified) {
    // A server whose certificate comes from a CA we do not trust.
    TestPki stranger;
    zeldu::Settings::set(QStringLiteral("pix.ca_bundle"), stranger.caFile());
    QByteArray resp;
    int code = -1;
    EXPECT_FALSE(provider.TransmitirHttp("GET", psp_->apiUrl() + "/alvo", resp, code));
    EXPECT_EQ(code, 0);

    // A trusted CA, but a certificate issued for another name.
    TestPki otherName(QStringLiteral("DNS:other.example"));
    FakePspServer misnamed(otherName, kClientSecret, false);
    // Trusting this CA leaves the host name as the one thing wrong with the server's certificate;
    // with the earlier bundle the call would fail on the CA and the name check would go untested.
    zeldu::Settings::set(QStringLiteral("pix.ca_bundle"), otherName.caFile());
    EXPECT_FALSE(provider.TransmitirHttp("GET", misnamed.apiUrl() + "/alvo", resp, code));
    EXPECT_EQ(code, 0);
    // The refusal comes during the handshake, before any HTTP request, and so before any header or
    // body, reaches the misnamed server.
    EXPECT_TRUE(misnamed.server().requests().empty());
}

TEST_F(PixHttps, TokenIsRequestedOnceAndRenewedAfterExpiry) {
    const QDateTime t0 = QDateTime::currentDateTime();
    // With the clock frozen, the expiry can be compared exactly: a token got at t0 is valid until
    // t0 + 300 s. On the running clock the equality would depend on how long the calls take.
    zeldu::ScopedFixedClock clock(t0);
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("1")));
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("2")));
    EXPECT_EQ(psp_->tokensIssued(), 1);
    EXPECT_EQ(provider.ValidadeToken(), t0.addSecs(300));
    const auto token = psp_->requestsTo("/token");
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // The token request goes out form-encoded and without an Authorization header.
    EXPECT_FALSE(token[0].hasHeader("Authorization"));

    // One second past the expiry of t0 + 300 s, so the next lookup has to get a second token
    // first.
    zeldu::Clock::setFixed(t0.addSecs(301));
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("3")));
    EXPECT_EQ(psp_->tokensIssued(), 2);
    const auto loc3 = psp_->requestsTo("/api/loc/3");
    ASSERT_EQ(loc3.size(), 1u);
    // The lookup must carry the newest token; a count of two alone would not show that the renewed
    // one is in use.
    EXPECT_EQ(loc3[0].header("Authorization"), "Bearer " + psp_->issuedTokens().back());
}

TEST_F(PixHttps, A401DropsTheTokenAndTheNextCallAuthenticatesAgain) {
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("1")));
    // The server forgets the token while the provider still holds it as valid, so the provider
    // learns of it just from the 401.
    psp_->revokeTokens();
    // The call that meets the 401 fails and is not repeated with a new token: it returns false,
    // fills Problema and leaves the provider unauthenticated.
    EXPECT_FALSE(provider.epLoc().ConsultarLocation(QStringLiteral("2")));
    EXPECT_FALSE(provider.Autenticado());
    EXPECT_EQ(provider.epLoc().Problema().status, 401);
    EXPECT_EQ(provider.epLoc().Problema().detail, QStringLiteral("Token inválido."));
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("3")));
    // One token for lookup 1 and one for lookup 3.
    EXPECT_EQ(psp_->tokensIssued(), 2);
}

TEST_F(PixHttps, RefusedCredentialsRaiseTheTokenError) {
    provider.SetClientSecret("errado");
    // A refusal at the token step raises an exception, whereas a 401 from the location endpoint
    // makes the same method return false. Callers have to handle both.
    EXPECT_THROW(provider.epLoc().ConsultarLocation(QStringLiteral("1")), EPixHttpException);
}

TEST_F(PixHttps, PostRedirectedBy302BecomesGetToTheRelativeLocation) {
    provider.PrepararHTTP();
    provider.Http().Document = R"({"a":1})";
    provider.Http().MimeType = "application/json";
    QByteArray resp;
    int code = 0;
    ASSERT_TRUE(provider.TransmitirHttp("POST", psp_->apiUrl() + "/redir-post", resp, code));
    EXPECT_EQ(code, 200);
    EXPECT_EQ(nlohmann::json::parse(resp.toStdString())["method"], "GET");
    const auto alvo = psp_->requestsTo("/api/alvo");
    ASSERT_EQ(alvo.size(), 1u);
    // The redirected request presents the client certificate as well.
    EXPECT_EQ(alvo[0].clientCN, "pix-client");
    // The server does not read a GET body; what was re-sent shows in the request's own headers.
    EXPECT_EQ(alvo[0].header("Content-Length"), "7");
    EXPECT_EQ(alvo[0].header("Content-Type"), "application/json");
}

TEST_F(PixHttps, RedirectLoopStopsAtTheLimit) {
    QByteArray resp;
    int code = 0;
    // True here means that an answer arrived, not that it was a success: when the limit is
    // reached, the last 302 is handed back as the result.
    ASSERT_TRUE(provider.TransmitirHttp("GET", psp_->apiUrl() + "/loop", resp, code));
    EXPECT_EQ(code, 302);
    // The count includes the first request, so 11 redirects were followed.
    EXPECT_EQ(psp_->requestsTo("/api/loop").size(), 12u);
}

// Over real TLS: the other host gets the client certificate in its handshake, but not the token.
TEST_F(PixHttps, RedirectToAnotherHostCarriesTheClientCertificateButNotTheToken) {
    // Built on the same PKI as the first server, so its certificate passes the checks and the
    // redirect can complete.
    FakePspServer other(*pki_, kClientSecret, false);
    psp_->setOtherHost(other.baseUrl() + "/pouso");
    provider.PrepararHTTP();
    QByteArray resp;
    int code = 0;
    ASSERT_TRUE(provider.AcessarEndPoint("GET", "/ida-outro-host", resp, code));
    EXPECT_EQ(code, 200);
    EXPECT_EQ(resp, "pousou");
    const auto first = psp_->requestsTo("/api/ida-outro-host");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].clientCN, "pix-client");
    // Shows that the first host did get the token; without this, its absence at the second host
    // could just mean that none was sent.
    EXPECT_TRUE(first[0].hasHeader("Authorization"));
    const auto landed = other.requestsTo("/pouso");
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].clientCN, "pix-client");
    EXPECT_FALSE(landed[0].hasHeader("Authorization"));
}

// A redirect that keeps the method must not carry what was posted to our PSP (a token request's
// client secret, a payer's data) to another host; 308 is not followed at all.
TEST_F(PixHttps, RedirectToAnotherHostDropsTheBodyWhateverTheMethod) {
    struct Case {
        const char* method;
        int status;
        // False for 308: the call still returns true, but with the 308 itself as the status and
        // nothing sent to the other host.
        bool followed;
    };
    const Case cases[] = {{"POST", 307, true}, {"PUT", 307, true}, {"PUT", 301, true}, {"POST", 308, false}};
    FakePspServer other(*pki_, kClientSecret, false);
    psp_->setOtherHost(other.baseUrl() + "/pouso");
    const QByteArray form = "grant_type=client_credentials&client_secret=" +
                            QUrl::toPercentEncoding(QString::fromStdString(kClientSecret));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.status));
        other.server().clearRequests();
        psp_->server().clearRequests();
        provider.PrepararHTTP();
        provider.Http().Document = form;
        provider.Http().MimeType = "application/x-www-form-urlencoded";
        QByteArray resp;
        int code = 0;
        ASSERT_TRUE(provider.TransmitirHttp(c.method, psp_->apiUrl() + "/redir/" + QString::number(c.status),
                                            resp, code));
        const auto first = psp_->requestsTo("/api/redir/" + std::to_string(c.status));
        ASSERT_EQ(first.size(), 1u);
        // The first host gets the whole form, so the empty body at the other host comes from the
        // redirect and not from a document that was never sent.
        EXPECT_EQ(first[0].body, form.toStdString());
        const auto landed = other.requestsTo("/pouso");
        if (!c.followed) {
            EXPECT_EQ(code, c.status);
            EXPECT_TRUE(landed.empty());
            continue;
        }
        EXPECT_EQ(code, 200);
        ASSERT_EQ(landed.size(), 1u);
        // The method survives, even for a PUT answered with 301, while the body, its type and the
        // token are left out; the length is sent as 0.
        EXPECT_EQ(landed[0].method, c.method);
        EXPECT_EQ(landed[0].body, "");
        EXPECT_EQ(landed[0].header("Content-Length"), "0");
        EXPECT_FALSE(landed[0].hasHeader("Content-Type"));
        EXPECT_FALSE(landed[0].hasHeader("Authorization"));
    }
}

TEST_F(PixHttps, CompressedAnswersAreDecoded) {
    for (const char* path : {"/gzip", "/deflate"}) {
        QByteArray resp;
        int code = 0;
        ASSERT_TRUE(provider.TransmitirHttp("GET", psp_->apiUrl() + path, resp, code)) << path;
        EXPECT_EQ(QString::fromUtf8(resp),
                  QStringLiteral(R"({"comprimido":true,"texto":"Operação concluída"})"))
            << path;
    }
}

TEST_F(PixHttps, NonJsonErrorBodyBecomesTheProblemDetail) {
    // The id 500 makes the fake server answer with that status and a plain text body.
    EXPECT_FALSE(provider.epLoc().ConsultarLocation(QStringLiteral("500")));
    const TPixProblema& p = provider.epLoc().Problema();
    EXPECT_EQ(p.status, 500);
    // With no JSON to read, the title is the reason phrase of the status line and the detail is
    // the body text.
    EXPECT_EQ(p.title, QStringLiteral("Internal Server Error"));
    EXPECT_EQ(p.detail, QStringLiteral("Falha interna do gateway"));
}

TEST_F(PixHttps, CreateAndReadALocation) {
    ASSERT_TRUE(provider.epLoc().CriarLocation());
    const auto posted = psp_->requestsTo("/api/loc");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].method, "POST");
    // Compared byte for byte, spaces around the colon included, so a change in how the JSON is
    // written fails here.
    EXPECT_EQ(posted[0].body, R"({"tipoCob" : "cob"})");
    EXPECT_EQ(posted[0].header("Content-Type"), "application/json");
    EXPECT_EQ(provider.epLoc().LocCompleta().id, 7716);
    const auto fields = ReadTlv(provider.epLoc().CopiaECola());
    // The location sits in a nested TLV: field 26 of the code holds its own fields, and number 25
    // among them is the URL without its scheme.
    EXPECT_EQ(ReadTlv(fields.value("26")).value("25"),
              QStringLiteral("pix.example.com/qr/v2/2353c790eefb11eaadc10242ac120002"));

    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("7716")));
    const auto read = psp_->requestsTo("/api/loc/7716");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].method, "GET");
    EXPECT_EQ(provider.epLoc().LocCompleta().txid, QStringLiteral("TX7716"));
    // Reading this location, which has a txid, leaves the copy-and-paste code empty, so the one
    // made by CriarLocation has to be taken before the next lookup.
    EXPECT_TRUE(provider.epLoc().CopiaECola().isEmpty());
}
