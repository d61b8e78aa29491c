// At the highest log level, a working session (token, renewal after a 401, location calls, a redirect
// and a body carrying PEM blocks) leaves no secret in the log file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "support/ItauHttpsFixture.h"
#include "support/PixHttpsFixture.h"

using namespace revivavi::pix;
using namespace pixtest;

namespace {
QList<QByteArray> pemBodyLines(const QByteArray& pem) {
    QList<QByteArray> lines;
    for (const QByteArray& line : pem.split('\n'))
        if (!line.isEmpty() && !line.startsWith("-----")) lines << line;
    return lines;
}
}  // namespace

TEST_F(PixHttps, NoSecretReachesTheLogAtTheHighestLevel) {
    QTemporaryDir dir;
    const QString logFile = dir.filePath(QStringLiteral("pix.log"));
    pix.SetArqLOG(logFile);
    pix.SetNivelLog(4);
    const QByteArray proxyPass = "Pr0xy-Pass-9981";
    pix.Proxy().User = QStringLiteral("usuario-proxy");
    pix.Proxy().Pass.assign(proxyPass.toStdString());
    provider.SetPFX(pki_->pfx().toStdString());
    provider.SetSenhaPFX(TestPki::pfxPassword().toStdString());
    provider.SetCertificado(pki_->client().certPem.toStdString());
    provider.SetChavePrivada(pki_->client().keyPem.toStdString());

    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("1")));
    psp_->revokeTokens();
    EXPECT_FALSE(provider.epLoc().ConsultarLocation(QStringLiteral("2")));
    ASSERT_TRUE(provider.epLoc().CriarLocation());
    provider.PrepararHTTP();
    // A configured key is masked as a known value; any other PEM block by its shape.
    provider.Http().Document = pki_->client().certPem + pki_->server().keyPem;
    QByteArray resp;
    int code = 0;
    ASSERT_TRUE(provider.TransmitirHttp("POST", psp_->apiUrl() + "/redir-post", resp, code));
    ASSERT_EQ(psp_->tokensIssued(), 2);

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    // The log did record the exchanges in detail, with the credentials masked.
    for (const char* expected :
         {"TransmitirHttp( POST, ", "Req.Headers:", "Authorization: ***", "client_secret=***",
          "\"access_token\":\"***\"", "Resp.Headers:", "  TLS: PFX: (conteúdo)",
          "-----BEGIN PRIVATE KEY----- *** -----END PRIVATE KEY-----"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(expected).toLatin1())) << expected;

    QList<QByteArray> secrets = {QByteArray::fromStdString(kClientSecret),
                                 QUrl::toPercentEncoding(QString::fromStdString(kClientSecret)),
                                 TestPki::pfxPassword(), proxyPass, pki_->pfx().toBase64().left(40)};
    for (const std::string& token : psp_->issuedTokens()) {
        secrets << QByteArray::fromStdString(token);
        secrets << QByteArray::fromStdString("ref-" + token.substr(4));
    }
    secrets << pemBodyLines(pki_->client().keyPem) << pemBodyLines(pki_->client().certPem)
            << pemBodyLines(pki_->server().keyPem);
    for (const QByteArray& secret : secrets) EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

// The bank's provider at the highest level: tokens (the sandbox header included), a charge with a
// payer, CSRs from a configured key, certificate requests with a temporary token and a renewal.
TEST_F(ItauHttps, NoSecretReachesTheLogOfTheBankProvider) {
    QTemporaryDir dir;
    const QString logFile = dir.filePath(QStringLiteral("pix-itau.log"));
    pix.SetArqLOG(logFile);
    pix.SetNivelLog(4);
    provider.SetCertificado(pki_->client().certPem.toStdString());
    provider.SetChavePrivada(pki_->client().keyPem.toStdString());
    const std::string temporario = "temporario-Xq81-secreto";
    server_->setTemporaryToken(temporario);

    ASSERT_TRUE(provider.epLoc().ConsultarLocation(QStringLiteral("42")));
    TPixCob& pedido = provider.epCobV().CobVSolicitada();
    pedido.calendario.dataDeVencimento = QDate(2026, 4, 10);
    pedido.devedor.cpf = QStringLiteral("52998224725");
    pedido.devedor.nome = QStringLiteral("Fulano de Tal");
    pedido.valor.original = 10000;
    ASSERT_TRUE(provider.epCobV().CriarCobranca(QStringLiteral("TX0000000000000000000000000042")));
    provider.SolicitarCertificado(SecretText());
    pix.SetAmbiente(TPixCDAmbienteLoc::ambProducao);
    provider.SolicitarCertificado(SecretText(temporario));
    provider.RenovarCertificado();
    ASSERT_EQ(server_->issuedCertificates().size(), 3u);

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    for (const char* expected :
         {"x-sandbox-token: ***", "Authorization: ***", "client_secret=***", "Resp.Body:*** (",
          "  TLS: Certificado: (conteúdo), ChavePrivada: (conteúdo)", "x-correlationID: {",
          "CriarCobranca( TX0000000000000000000000000042 )"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(expected).toLatin1())) << expected;

    QList<QByteArray> secrets = {QByteArray::fromStdString(kItauSecret),
                                 QUrl::toPercentEncoding(QString::fromStdString(kItauSecret)),
                                 QByteArray::fromStdString(temporario)};
    for (const std::string& token : server_->issuedTokens())
        secrets << QByteArray::fromStdString(token) << QByteArray::fromStdString("ref-" + token.substr(4));
    for (const std::string& certificate : server_->issuedCertificates())
        secrets << pemBodyLines(QByteArray::fromStdString(certificate));
    secrets << pemBodyLines(pki_->client().keyPem) << pemBodyLines(pki_->client().certPem);
    for (const QByteArray& secret : secrets) EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}
