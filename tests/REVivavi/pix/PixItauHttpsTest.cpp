// The provider of bank 341 against the local PIX server: token and URLs per environment, the client
// certificate rule, the sandbox token header, correlation ids, the status_code parameter, and the
// certificate services with a CSR checked by OpenSSL.
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QDir>
#include <QRegularExpression>

#include "support/ItauHttpsFixture.h"

using namespace revivavi::pix;
using namespace pixtest;

namespace {

struct ReqFree {
    void operator()(X509_REQ* r) const { X509_REQ_free(r); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

std::unique_ptr<X509_REQ, ReqFree> readCsr(const QByteArray& pem) {
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509_REQ* req = PEM_read_bio_X509_REQ(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return std::unique_ptr<X509_REQ, ReqFree>(req);
}

std::unique_ptr<X509, CertFree> readCert(const QByteArray& pem) {
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return std::unique_ptr<X509, CertFree>(cert);
}

// Reads a PEM private key with the given password (empty: none; a prompt is never shown).
std::unique_ptr<EVP_PKEY, KeyFree> readKey(const QByteArray& pem, QByteArray password) {
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, password.data());
    BIO_free(bio);
    return std::unique_ptr<EVP_PKEY, KeyFree>(key);
}

QString subjectField(X509_NAME* name, int nid) {
    char text[256] = {0};
    X509_NAME_get_text_by_NID(name, nid, text, sizeof text);
    return QString::fromUtf8(text);
}

bool samePublicKey(EVP_PKEY* a, EVP_PKEY* b) { return EVP_PKEY_eq(a, b) == 1; }

}  // namespace

TEST_F(ItauHttps, TokenUrlsAndClientCertificateFollowTheEnvironment) {
    struct Case {
        TPixCDAmbienteLoc ambiente;
        const char* tokenPath;
        const char* apiPath;
        const char* clientCN;  // what the server saw
        bool sandboxToken;
    };
    const Case cases[] = {
        {TPixCDAmbienteLoc::ambTeste, "/api/jwt", "/sandboxapi/pix_recebimentos_ext_v2/v2/loc/42", "", true},
        {TPixCDAmbienteLoc::ambPreProducao, "/api/jwt", "/sandboxapi/pix_recebimentos_ext_v2/v2/loc/42", "",
         false},
        {TPixCDAmbienteLoc::ambProducao, "/as/token.oauth2", "/pix_recebimentos/v2/loc/42", "pix-client",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokenPath + std::string(" ") + c.apiPath);
        TPixCDLoc component;
        TPixCDPSPItau itau;
        itau.SetClientID(QString::fromLatin1(FakePspServer::kClientId));
        itau.SetClientSecret(kItauSecret);
        itau.SetArquivoCertificado(pki_->client().certFile);
        itau.SetArquivoChavePrivada(pki_->client().keyFile);
        component.SetPSP(&itau);
        component.SetAmbiente(c.ambiente);
        server_->server().clearRequests();
        ASSERT_TRUE(itau.epLoc().ConsultarLocation(QStringLiteral("42")));

        const auto requests = server_->server().requests();
        ASSERT_EQ(requests.size(), 2u);
        const RecordedRequest& token = requests[0];
        EXPECT_EQ(token.path, c.tokenPath);
        EXPECT_EQ(token.clientCN, c.clientCN);
        EXPECT_EQ(token.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_FALSE(token.hasHeader("Authorization"));
        const RecordedRequest& api = requests[1];
        EXPECT_EQ(api.path, c.apiPath);
        EXPECT_EQ(api.clientCN, c.clientCN);
        const std::string issued = server_->issuedTokens().back();
        EXPECT_EQ(api.header("Authorization"), "Bearer " + issued);
        EXPECT_EQ(api.hasHeader("x-sandbox-token"), c.sandboxToken);
        if (c.sandboxToken) {
            EXPECT_EQ(api.header("x-sandbox-token"), issued);
        }
    }
}

TEST_F(ItauHttps, EachHostIsASetting) {
    // Production: the token and certificate services on the security host, the API on the API host.
    FakePspServer security(*pki_, kItauSecret, false);
    zeldu::Settings::set(QString::fromLatin1(kHostSegurancaItau), security.hostPort());
    pix.SetAmbiente(TPixCDAmbienteLoc::ambProducao);
    EXPECT_FALSE(provider.epLoc().ConsultarLocation(QStringLiteral("7")));
    EXPECT_EQ(security.requestsTo("/as/token.oauth2").size(), 1u);
    EXPECT_TRUE(server_->requestsTo("/as/token.oauth2").empty());
    // Two test servers do not share their tokens: the API host refuses this one (401).
    EXPECT_EQ(server_->requestsTo("/pix_recebimentos/v2/loc/7").size(), 1u);

    zeldu::Settings::set(QString::fromLatin1(kHostApiItau), std::nullopt);
    try {
        provider.epLoc().ConsultarLocation(QStringLiteral("8"));
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Configuração pix.itau.api_host não informada"));
    }
}

TEST_F(ItauHttps, CorrelationIdIsTheGivenOneOrANewGuidPerExchange) {
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("1")));
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("2")));
    const auto requests = server_->server().requests();
    ASSERT_EQ(requests.size(), 3u);
    static const QRegularExpression kGuid(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    std::set<std::string> ids;
    for (const RecordedRequest& r : requests) {
        EXPECT_TRUE(kGuid.match(QString::fromStdString(r.header("x-correlationID"))).hasMatch())
            << r.header("x-correlationID");
        ids.insert(r.header("x-correlationID"));
    }
    EXPECT_EQ(ids.size(), 3u);

    provider.xCorrelationID = QStringLiteral("  pedido-4711  ");
    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("3")));
    EXPECT_EQ(
        server_->requestsTo("/sandboxapi/pix_recebimentos_ext_v2/v2/loc/3")[0].header("x-correlationID"),
        "pedido-4711");
}

TEST_F(ItauHttps, StatusCodeParameterForcesTheAnswerOfEveryApiCall) {
    provider.SandboxStatusCode = QStringLiteral("422");
    EXPECT_FALSE(provider.epLoc().ConsultarLocation(QStringLiteral("5")));
    EXPECT_EQ(provider.epLoc().Problema().status, 422);
    TPixParametrosConsultaCob filtro;
    filtro.inicio = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    filtro.fim = QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC);
    EXPECT_FALSE(provider.epCobV().ConsultarCobrancas(filtro));

    const auto list = server_->requestsTo("/sandboxapi/pix_recebimentos_ext_v2/v2/cobv");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(list[0].target)
                    .endsWith(QStringLiteral("?inicio=2026-03-01T00%3A00%3A00Z&fim=2026-03-02T00%3A00%3A00Z"
                                             "&status_code=422")))
        << list[0].target;
    const auto token = server_->requestsTo("/api/jwt");
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].target, "/api/jwt");
}

TEST_F(ItauHttps, CsrCarriesTheSubjectAndASha512SignatureOfTheConfiguredKey) {
    const QByteArray pem = provider.GerarCertificadoCSR();
    const auto req = readCsr(pem);
    ASSERT_TRUE(req) << pem.toStdString();
    EVP_PKEY* key = X509_REQ_get0_pubkey(req.get());
    EXPECT_EQ(X509_REQ_verify(req.get(), key), 1);
    EXPECT_TRUE(samePublicKey(key, pki_->client().key.get()));
    EXPECT_EQ(X509_REQ_get_signature_nid(req.get()), NID_ecdsa_with_SHA512);
    X509_NAME* subject = X509_REQ_get_subject_name(req.get());
    EXPECT_EQ(subjectField(subject, NID_commonName), QString::fromLatin1(FakePspServer::kClientId));
    EXPECT_EQ(subjectField(subject, NID_organizationName), QStringLiteral("Frigorifico Modelo"));
    EXPECT_EQ(subjectField(subject, NID_organizationalUnitName), QStringLiteral("zeldu_ext"));
    EXPECT_EQ(subjectField(subject, NID_localityName), QStringLiteral("Chapeco"));
    EXPECT_EQ(subjectField(subject, NID_stateOrProvinceName), QStringLiteral("SC"));
    EXPECT_EQ(subjectField(subject, NID_countryName), QStringLiteral("BR"));
    EXPECT_EQ(X509_NAME_get_index_by_NID(subject, NID_pkcs9_emailAddress, -1), -1);
    EXPECT_TRUE(server_->server().requests().empty());  // made here, no call
}

TEST_F(ItauHttps, CsrNeedsItsPropertiesInOrder) {
    struct Case {
        std::function<void(TPixCDLoc&, TPixCDPSPItau&)> unset;
        const char* property;
    };
    const Case cases[] = {
        {[](TPixCDLoc&, TPixCDPSPItau& p) { p.SetClientID(QString()); }, "ClientID"},
        {[](TPixCDLoc& c, TPixCDPSPItau&) { c.Recebedor().SetNome(QStringLiteral("  ")); },
         "PixCD.Recebedor.Nome"},
        {[](TPixCDLoc& c, TPixCDPSPItau&) { c.Recebedor().SetCidade(QString()); }, "PixCD.Recebedor.Cidade"},
        {[](TPixCDLoc& c, TPixCDPSPItau&) { c.Recebedor().SetUF(QString()); }, "PixCD.Recebedor.UF"},
        {[](TPixCDLoc& c, TPixCDPSPItau&) { c.DadosAutomacao().NomeAplicacao.clear(); },
         "PixCD.DadosAutomacao.NomeAplicacao"},
    };
    // Unset from the last to the first: each time the earliest missing one is named.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        const Case& c = *it;
        c.unset(pix, provider);
        try {
            provider.GerarCertificadoCSR();
            ADD_FAILURE() << c.property;
        } catch (const EPSPException& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Propriedade %1 não atribuida").arg(QString::fromLatin1(c.property)));
        }
    }
    TPixCDPSPItau solto;
    EXPECT_THROW(solto.GerarCertificadoCSR(), EPixException);  // no component
}

TEST_F(ItauHttps, CsrKeyComesFromTheApplicationOrIsMadeAndKeptOnlyInMemory) {
    // Asked from the application when neither a file nor a content is configured.
    provider.SetChavePrivada({});
    provider.SetArquivoChavePrivada(QString());
    std::vector<TTipoCredencial> pedidos;
    provider.QuandoNecessitarCredenciais = [&](TTipoCredencial tipo, SecretText& resposta) {
        pedidos.push_back(tipo);
        resposta.assign("\n" + pki_->client().keyPem.toStdString() + "  \n");
    };
    auto req = readCsr(provider.GerarCertificadoCSR());
    ASSERT_TRUE(req);
    EXPECT_TRUE(samePublicKey(X509_REQ_get0_pubkey(req.get()), pki_->client().key.get()));
    EXPECT_EQ(pedidos, std::vector<TTipoCredencial>{TTipoCredencial::crePrivKey});

    // Nothing anywhere: a new key, held as the provider's key content and never in a file.
    provider.QuandoNecessitarCredenciais = nullptr;
    const QStringList antes = QDir(pki_->dir()).entryList(QDir::Files);
    req = readCsr(provider.GerarCertificadoCSR());
    ASSERT_TRUE(req);
    EVP_PKEY* nova = X509_REQ_get0_pubkey(req.get());
    EXPECT_EQ(X509_REQ_verify(req.get(), nova), 1);
    EXPECT_EQ(X509_REQ_get_signature_nid(req.get()), NID_sha512WithRSAEncryption);
    EXPECT_FALSE(provider.ChavePrivada().empty());
    EXPECT_TRUE(provider.ArquivoChavePrivada().isEmpty());
    EXPECT_EQ(QDir(pki_->dir()).entryList(QDir::Files), antes);
    // The next request uses the same key.
    EXPECT_TRUE(samePublicKey(X509_REQ_get0_pubkey(readCsr(provider.GerarCertificadoCSR()).get()), nova));

    // Kept only encrypted: the password opens it, nothing else does.
    const QByteArray cifrada = provider.ChavePrivadaCriptografada(SecretText("senha-de-guarda"));
    EXPECT_TRUE(cifrada.startsWith("-----BEGIN ENCRYPTED PRIVATE KEY-----"));
    auto aberta = readKey(cifrada, "senha-de-guarda");
    ASSERT_TRUE(aberta);
    EXPECT_TRUE(samePublicKey(aberta.get(), nova));
    EXPECT_FALSE(readKey(cifrada, "outra"));
    EXPECT_THROW(provider.ChavePrivadaCriptografada(SecretText()), EPixException);
}

TEST_F(ItauHttps, AConfiguredKeyFileThatIsMissingIsAnError) {
    provider.SetArquivoChavePrivada(pki_->dir() + QStringLiteral("/nao-existe.key"));
    try {
        provider.GerarCertificadoCSR();
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Arquivo de chave privada não encontrado: ")));
    }
}

TEST_F(ItauHttps, ProductionCertificateRequestGoesWithTheTemporaryTokenAndNoClientCertificate) {
    pix.SetAmbiente(TPixCDAmbienteLoc::ambProducao);
    server_->setTemporaryToken("temporario-123456");
    const QByteArray certificado = provider.SolicitarCertificado(SecretText("temporario-123456"));

    const auto requests = server_->server().requests();
    ASSERT_EQ(requests.size(), 1u);  // no OAuth2 token first
    const RecordedRequest& r = requests[0];
    EXPECT_EQ(r.path, "/seguranca/v1/certificado/solicitacao");
    EXPECT_EQ(r.header("Authorization"), "Bearer temporario-123456");
    EXPECT_EQ(r.clientCN, "");
    EXPECT_EQ(r.header("Content-Type"), "text/plain");
    EXPECT_TRUE(QByteArray::fromStdString(r.body).startsWith("-----BEGIN CERTIFICATE REQUEST-----"));

    const auto cert = readCert(certificado);
    ASSERT_TRUE(cert) << certificado.toStdString();
    EXPECT_EQ(X509_verify(cert.get(), X509_get0_pubkey(pki_->ca().cert.get())), 1);
    EXPECT_TRUE(samePublicKey(X509_get0_pubkey(cert.get()), pki_->client().key.get()));

    // Other production calls present the certificate and key: the renewal, after its token.
    server_->server().clearRequests();
    const QByteArray renovado = provider.RenovarCertificado();
    const auto renewal = server_->server().requests();
    ASSERT_EQ(renewal.size(), 2u);
    EXPECT_EQ(renewal[0].path, "/as/token.oauth2");
    EXPECT_EQ(renewal[1].path, "/seguranca/v1/certificado/renovacao");
    EXPECT_EQ(renewal[1].clientCN, "pix-client");
    EXPECT_EQ(renewal[1].header("Authorization"), "Bearer " + server_->issuedTokens().back());
    EXPECT_TRUE(readCert(renovado));
}

TEST_F(ItauHttps, SandboxCertificateServicesUseTheSandboxToken) {
    const QByteArray certificado = provider.SolicitarCertificado(SecretText("   "));
    EXPECT_TRUE(readCert(certificado));
    const QByteArray renovado = provider.RenovarCertificado();
    EXPECT_TRUE(readCert(renovado));
    const auto requests = server_->server().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/api/jwt");
    const std::string bearer = "Bearer " + server_->issuedTokens().back();
    EXPECT_EQ(requests[1].path, "/sandboxapi/seguranca/v1/certificado/solicitacao");
    EXPECT_EQ(requests[1].header("Authorization"), bearer);
    EXPECT_EQ(requests[2].path, "/sandboxapi/seguranca/v1/certificado/renovacao");
    EXPECT_EQ(requests[2].header("Authorization"), bearer);
    for (const RecordedRequest& r : requests) EXPECT_EQ(r.clientCN, "") << r.path;
}

TEST_F(ItauHttps, RefusedCertificateRequestRaisesTheHttpError) {
    pix.SetAmbiente(TPixCDAmbienteLoc::ambProducao);
    server_->setTemporaryToken("o-certo");
    try {
        provider.SolicitarCertificado(SecretText("o-errado"));
        FAIL() << "no exception";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral(
                      "Erro HTTP: 401, Metodo: POST, URL: https://%1/seguranca/v1/certificado/solicitacao"
                      " - Causa: HTTP 401 Unauthorized; resposta (124 bytes): "
                      "\"{\"type\":\"https://pix.bcb.gov.br/api/v2/error/AcessoNegado\",\"title\":"
                      "\"Acesso Negado\",\"status\":401,\"detail\":\"Token inválido.\"}\"")
                      .arg(server_->hostPort()));
    }
}

TEST_F(ItauHttps, RefusedTokenRequestRaisesTheHttpError) {
    provider.SetClientSecret("errado");
    try {
        provider.epLoc().ConsultarLocation(QStringLiteral("1"));
        FAIL() << "no exception";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Erro HTTP: 401, Metodo: POST, URL: https://%1/api/jwt - Causa: HTTP "
                                 "401 Unauthorized; resposta (26 bytes): \"{\"error\":\"invalid_client\"}\"")
                      .arg(server_->hostPort()));
    }
}
