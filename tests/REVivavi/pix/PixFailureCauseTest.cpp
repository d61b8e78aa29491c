// What a failed PIX call tells the person after its own message: the time-out, the limit passed, the
// connection or TLS failure, an answer that is not HTTP or was cut short, or the HTTP status and the
// start of the answer, with control characters escaped and credentials masked. Each failure is
// served for real by a TLS server on 127.0.0.1.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>
#include <stdexcept>

#include "support/ItauHttpsFixture.h"
#include "support/PixHttpsFixture.h"
#include "support/RawHttpsServer.h"

using namespace revivavi::pix;
using namespace pixtest;

namespace {

const std::string kTokenValido = R"({"access_token":"tok-emitido-0042","expires_in":300})";

// The time-out of a call that something other than the clock ends (an answer, a refusal, a limit of
// size): no machine is that slow, so only the case of the time-out itself depends on speed.
constexpr int kSemPressaMs = 120000;

struct CausaCase {
    const char* name;
    RawHttpsServer::Handler answer;
    const char* cause;  // a regular expression the whole cause matches
    int timeOutMs = kSemPressaMs;
};

// The hostile answers, each as a server would send it.
const CausaCase kFalhasDeTransporte[] = {
    {"a server that never answers", [](RawConnection& c) { c.waitForClientToLeave(); },
     R"(Tempo limite de \d+ ms esgotado sem a resposta completa do servidor)", 1000},
    {"an endless chunked body",
     [](RawConnection& c) {
         if (!c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
         const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
         while (c.send(chunk)) {
         }
     },
     R"(Resposta HTTP excede o limite de 16777216 bytes)"},
    {"endless headers",
     [](RawConnection& c) {
         if (!c.send("HTTP/1.1 200 OK\r\n")) return;
         while (c.send("X-Mais: " + std::string(100, 'h') + "\r\n")) {
         }
     },
     R"(Cabeçalhos da resposta HTTP excedem o limite de 65536 bytes)"},
    {"one huge header",
     [](RawConnection& c) {
         c.send("HTTP/1.1 200 OK\r\nX-Enorme: " + std::string(1 << 20, 'h') + "\r\n\r\n");
     },
     R"(Um cabeçalho da resposta HTTP excede o limite de 102400 bytes)"},
    {"a garbage status line", [](RawConnection& c) { c.send("\x01\x02 lixo sem protocolo\r\n\r\n{}"); },
     R"(A resposta do servidor não é HTTP válido)"},
    {"a status line of another protocol",
     [](RawConnection& c) { c.send("HTTP/7.3 abc\r\nContent-Length: 2\r\n\r\n{}"); },
     R"(A resposta do servidor não é HTTP válido)"},
    {"a body cut short",
     [](RawConnection& c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"access_token\":"); },
     R"(O servidor encerrou a conexão antes do fim da resposta \(16 de 1000 bytes recebidos\))"},
    {"a connection closed without an answer", [](RawConnection&) {},
     R"(O servidor fechou a conexão sem responder)"},
};

// A port of 127.0.0.1 held bound, without listening, for as long as the object lives.
class PortaSemServidor {
  public:
    PortaSemServidor() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no port for the test");
        numero_ = ntohs(address.sin_port);
    }
    ~PortaSemServidor() { ::close(fd_); }
    PortaSemServidor(const PortaSemServidor&) = delete;
    PortaSemServidor& operator=(const PortaSemServidor&) = delete;
    int numero() const { return numero_; }

  private:
    int fd_;
    int numero_ = 0;
};

}  // namespace

class PixFailureCause : public PixHttps {
  protected:
    // The token request of a provider whose token service is the raw server; the message it raised.
    QString tokenFailure(const QString& tokenUrl, int timeOutMs = kSemPressaMs) {
        provider.TokenUrl = tokenUrl;
        pix.SetTimeOut(timeOutMs);
        try {
            provider.PrepararHTTP();
        } catch (const EPixHttpException& e) {
            return e.Message();
        }
        ADD_FAILURE() << "no exception";
        return {};
    }
};

TEST_F(PixFailureCause, EveryTransportFailureOfTheTokenRequestNamesItsCause) {
    for (const CausaCase& c : kFalhasDeTransporte) {
        SCOPED_TRACE(c.name);
        RawHttpsServer raw(*pki_, c.answer);
        const QString url = raw.baseUrl() + QStringLiteral("/token");
        const QString message = tokenFailure(url, c.timeOutMs);
        const QString prefix = QStringLiteral("Erro HTTP: 0, Metodo: POST, URL: %1 - Causa: ").arg(url);
        ASSERT_TRUE(message.startsWith(prefix)) << message.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^(%1)$").arg(QString::fromUtf8(c.cause)))
                        .match(message.mid(prefix.size()))
                        .hasMatch())
            << message.toStdString();
    }
}

TEST_F(PixFailureCause, ConnectionAndTlsFailuresNameTheirCause) {
    // A port bound but not listened on: refused, and no other program can take it meanwhile.
    const PortaSemServidor porta;
    const QString fechado = QStringLiteral("https://127.0.0.1:%1/token").arg(porta.numero());
    EXPECT_EQ(
        tokenFailure(fechado),
        QStringLiteral("Erro HTTP: 0, Metodo: POST, URL: %1 - Causa: Não foi possível conectar ao servidor: "
                       "conexão recusada")
            .arg(fechado));

    // A server whose certificate, from a trusted CA, names another host.
    TestPki outroNome(QStringLiteral("DNS:outro.example"));
    zeldu::Settings::set(QStringLiteral("pix.ca_bundle"), outroNome.caFile());
    RawHttpsServer alheio(outroNome, [](RawConnection& c) { c.send(RawAnswer(200, "OK", kTokenValido)); });
    const QString url = alheio.baseUrl() + QStringLiteral("/token");
    EXPECT_EQ(tokenFailure(url),
              QStringLiteral(
                  "Erro HTTP: 0, Metodo: POST, URL: %1 - Causa: Falha de TLS: o certificado do servidor não "
                  "foi aceito (SSL: no alternative certificate subject name matches target host name "
                  "'127.0.0.1')")
                  .arg(url));
}

// A refused token request quotes the status and the start of the answer, escaped and bounded; the
// client's credentials and any token in it are masked.
TEST_F(PixFailureCause, ARefusedTokenRequestQuotesTheStatusAndTheAnswer) {
    const std::string segredo = kClientSecret;
    struct Case {
        const char* name;
        int status;
        const char* reason;
        std::string body;
        QString cause;
    };
    const Case cases[] = {
        {"a 500 with control bytes and the secret echoed", 500, "Internal Server Error",
         "Falha\x01 interna\r\nsegredo: " + segredo + "\x1b[31m",
         QStringLiteral("HTTP 500 Internal Server Error; resposta (51 bytes): "
                        "\"Falha\\x01 interna\\r\\nsegredo: ***\\x1b[31m\"")},
        {"a 401 of the OAuth2 kind", 401, "Unauthorized", R"({"error":"invalid_client"})",
         QStringLiteral(R"(HTTP 401 Unauthorized; resposta (26 bytes): "{"error":"invalid_client"}")")},
        {"an empty 503", 503, "Service Unavailable", "",
         QStringLiteral("HTTP 503 Service Unavailable; resposta vazia")},
        {"a long answer", 502, "Bad Gateway", std::string(300, 'z'),
         QStringLiteral("HTTP 502 Bad Gateway; resposta (300 bytes): \"") + QString(200, u'z') +
             QStringLiteral("... (300 caracteres)\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpsServer raw(
            *pki_, [&](RawConnection& conexao) { conexao.send(RawAnswer(c.status, c.reason, c.body)); });
        const QString url = raw.baseUrl() + QStringLiteral("/token");
        const QString message = tokenFailure(url);
        EXPECT_EQ(message,
                  QStringLiteral("Erro HTTP: %1, Metodo: POST, URL: %2 - Causa: ").arg(c.status).arg(url) +
                      c.cause);
        EXPECT_FALSE(message.contains(QString::fromStdString(segredo)));
    }
}

// A server that echoes what it got in its error body writes the client's credentials as its JSON
// encoder writes text: the Basic credential of the token request and the secret itself are masked in
// each form.
TEST_F(PixFailureCause, ARefusedTokenRequestMasksTheCredentialsTheServerEchoesInAnyJsonForm) {
    // A quote, a backslash, a slash, a "+", a letter outside ASCII, one past the BMP and a ">": each
    // has more than one way into a JSON string. "cliente-frigorifico:" and this secret in base64 hold
    // a "/" and a "+" (RFC 4648).
    const std::string segredo = "Se\"gr\\e/d\xc3\xb3+\xf0\x9f\x98\x80-9?-9>";
    const std::string basic = "Basic Y2xpZW50ZS1mcmlnb3JpZmljbzpTZSJnclxlL2TDsyvwn5iALTk/LTk+";
    provider.SetClientSecret(segredo);
    // The PSP takes the client's credentials as HTTP Basic too: through the HTTP client's user and
    // password, or written in its own header.
    const std::function<void(QList<QByteArray>&)> basicDoPsp[] = {
        [&](QList<QByteArray>&) {
            provider.Http().UserName = provider.ClientID();
            provider.Http().Password.assign(segredo);
        },
        [&](QList<QByteArray>& cabecalhos) {
            cabecalhos.append(QByteArray("Authorization: ") + QByteArray::fromStdString(basic));
        },
    };
    const struct {
        const char* encoder;
        const char* credencial;  // the Authorization header as the encoder writes it
        const char* segredo;     // the secret as the encoder writes it
    } cases[] = {
        {"escaping only what it must", "Basic Y2xpZW50ZS1mcmlnb3JpZmljbzpTZSJnclxlL2TDsyvwn5iALTk/LTk+",
         "Se\\\"gr\\\\e/d\xc3\xb3+\xf0\x9f\x98\x80-9?-9>"},
        {"writing \\/ and ASCII only, hex in lower case",
         "Basic Y2xpZW50ZS1mcmlnb3JpZmljbzpTZSJnclxlL2TDsyvwn5iALTk\\/LTk+",
         "Se\\\"gr\\\\e\\/d\\u00f3+\\ud83d\\ude00-9?-9>"},
        {"writing quotes, + and > and all but ASCII in hex, in upper case",
         "Basic Y2xpZW50ZS1mcmlnb3JpZmljbzpTZSJnclxlL2TDsyvwn5iALTk/LTk\\u002B",
         "Se\\u0022gr\\\\e/d\\u00F3\\u002B\\uD83D\\uDE00-9?-9\\u003E"},
    };
    for (const auto& comoEnvia : basicDoPsp)
        for (const auto& c : cases) {
            SCOPED_TRACE(c.encoder);
            provider.Http().UserName.clear();
            provider.Http().Password.clear();
            provider.QuandoTransmitirHttp = [&](QString&, QString&, QList<QByteArray>& cabecalhos,
                                                QByteArray&) { comoEnvia(cabecalhos); };
            const std::string corpo = std::string(R"({"error":"invalid_client","authorization":")") +
                                      c.credencial + R"(","recebido":")" + c.segredo + R"("})";
            std::string recebida;
            RawHttpsServer raw(*pki_, [&](RawConnection& conexao) {
                const std::string& pedido = conexao.request();
                const std::string cabecalho = "\r\nAuthorization: ";
                if (const size_t inicio = pedido.find(cabecalho); inicio != std::string::npos)
                    recebida = pedido.substr(inicio + cabecalho.size(),
                                             pedido.find("\r\n", inicio + 2) - inicio - cabecalho.size());
                conexao.send(RawAnswer(401, "Unauthorized", corpo));
            });
            const QString url = raw.baseUrl() + QStringLiteral("/token");
            const QString message = tokenFailure(url);
            EXPECT_EQ(recebida, basic);
            EXPECT_EQ(message.toStdString(),
                      QStringLiteral(
                          "Erro HTTP: 401, Metodo: POST, URL: %1 - Causa: HTTP 401 Unauthorized; resposta "
                          "(%2 bytes): \"{\"error\":\"invalid_client\",\"authorization\":\"Basic ***\","
                          "\"recebido\":\"***\"}\"")
                          .arg(url)
                          .arg(corpo.size())
                          .toStdString());
        }
}

// A redirect that is not followed says so, with where it led (escaped, bounded and masked).
TEST_F(PixFailureCause, ARefusedRedirectOfTheTokenRequestSaysWhy) {
    const std::string segredo = kClientSecret;
    const struct {
        std::string location;
        QString shown;
        const char* why;
    } cases[] = {
        {"http://127.0.0.1:9/token", QStringLiteral("http://127.0.0.1:9/token"), "somente https"},
        {"ftp://127.0.0.1/token", QStringLiteral("ftp://127.0.0.1/token"), "somente https"},
        {"https:///token", QStringLiteral("https:///token"), "endereço inválido"},
        {"HTTP://outro.example/t?s=" + segredo, QStringLiteral("HTTP://outro.example/t?s=***"),
         "somente https"},
        {"http://outro.example/\x1b[31m", QStringLiteral("http://outro.example/\\x1b[31m"), "somente https"},
        {"http://outro.example/" + std::string(300, 'a'),
         QStringLiteral("http://outro.example/") + QString(99, u'a') + QStringLiteral("... (321 caracteres)"),
         "somente https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        RawHttpsServer raw(*pki_, [&](RawConnection& conexao) {
            conexao.send(RawAnswer(302, "Found", "", "Location: " + c.location + "\r\n"));
        });
        const QString url = raw.baseUrl() + QStringLiteral("/token");
        const QString message = tokenFailure(url);
        EXPECT_EQ(message, QStringLiteral("Erro HTTP: 302, Metodo: POST, URL: %1 - Causa: HTTP 302 Found: "
                                          "redirecionamento para %2 recusado (%3)")
                               .arg(url, c.shown, QString::fromUtf8(c.why)));
        EXPECT_FALSE(message.contains(QString::fromStdString(segredo)));
    }
}

// A token answer that is cut, or wrong in another field, may still hold a token: it is masked.
TEST_F(PixFailureCause, ATokenAnswerWithoutAUsableTokenQuotesItWithTheTokenMasked) {
    const struct {
        const char* body;
        const char* quoted;
    } cases[] = {
        {R"({"access_token":"tok-cortado-99)", R"({"access_token":"***")"},
        {R"({"access_token":"tok-inteiro-77","expires_in":"muito"})",
         R"({"access_token":"***","expires_in":"muito"})"},
        {R"({"access_token":"tok-absurdo-55","expires_in":1e400})",
         R"({"access_token":"***","expires_in":1e400})"},
        {R"({"expires_in":300})", R"({"expires_in":300})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        RawHttpsServer raw(*pki_,
                           [&](RawConnection& conexao) { conexao.send(RawAnswer(200, "OK", c.body)); });
        const QString message = tokenFailure(raw.baseUrl() + QStringLiteral("/token"));
        EXPECT_EQ(message,
                  QStringLiteral("Erro de Autenticação - Causa: resposta sem access_token válido, HTTP 200 "
                                 "OK; resposta (%1 bytes): \"%2\"")
                      .arg(qstrlen(c.body))
                      .arg(QString::fromUtf8(c.quoted)));
        EXPECT_FALSE(message.contains(QStringLiteral("tok-")));
    }
}

// Through the charge operations the token goes through and the charge fails: the empty result says
// why, and an answer the readers refuse raises their error with the answer escaped.
TEST_F(ItauHttps, AChargeThatFailsSaysWhyInItsEmptyResult) {
    const auto token = [](RawConnection& c) {
        c.send(RawAnswer(200, "OK", R"({"access_token":"tok-da-cobranca","expires_in":300})"));
    };
    const struct {
        const char* name;
        RawHttpsServer::Handler charge;
        const char* cause;
    } cases[] = {
        {"a 500",
         [](RawConnection& c) { c.send(RawAnswer(500, "Internal Server Error", "Falha interna\x07")); },
         "HTTP 500 Internal Server Error: Falha interna\\x07"},
        {"a problem of the PIX API",
         [](RawConnection& c) {
             c.send(RawAnswer(
                 400, "Bad Request",
                 R"({"title":"Cobrança inválida.","status":400,"detail":"A requisição não respeita o schema.",)"
                 R"("violacoes":[{"razao":"deve ser positivo","propriedade":"valor.original"}]})"));
         },
         "HTTP 400 Cobrança inválida.: A requisição não respeita o schema. (valor.original: deve ser "
         "positivo)"},
        {"a body cut short",
         [](RawConnection& c) {
             c.send("HTTP/1.1 201 Created\r\nContent-Length: 400\r\n\r\n{\"txid\":\"X\"");
         },
         "O servidor encerrou a conexão antes do fim da resposta (11 de 400 bytes recebidos): "
         "{\"txid\":\"X\""},
        {"a redirect to plain http",
         [](RawConnection& c) {
             c.send(RawAnswer(302, "Found", "", "Location: http://127.0.0.1:9/cobv\r\n"));
         },
         "HTTP 302 Found: redirecionamento para http://127.0.0.1:9/cobv recusado (somente https)"},
        {"a server that never answers", [](RawConnection& c) { c.waitForClientToLeave(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpsServer raw(*pki_, [&](RawConnection& conexao) {
            if (conexao.path() == "/api/jwt")
                token(conexao);
            else
                c.charge(conexao);
        });
        for (const char* key : {kHostPortalItau, kHostApiItau, kHostSegurancaItau})
            zeldu::Settings::set(QString::fromLatin1(key), raw.hostPort());
        // Only the server that never answers is ended by the clock; a slow machine must not turn the
        // other causes into a time-out.
        TConfiguracaoPix configuracao = config();
        configuracao.TimeOut = c.cause ? 120000 : 1000;
        const TDadosQrCode r = CriarCobrancaPixVencimento(configuracao, TCobranca{});
        EXPECT_TRUE(r.QrCode.isEmpty() && r.IdTX.isEmpty());
        if (c.cause)
            EXPECT_EQ(r.Falha.toStdString(), c.cause);
        else
            EXPECT_TRUE(r.Falha.startsWith(QStringLiteral("Tempo limite de "))) << r.Falha.toStdString();
    }

    // A created charge whose answer is cut: the reader's error, with what it quotes escaped.
    RawHttpsServer cortado(*pki_, [&](RawConnection& conexao) {
        if (conexao.path() == "/api/jwt")
            token(conexao);
        else
            conexao.send(RawAnswer(201, "Created", "{\"txid\":\"X\",\x1b\"loc\":{\"id\":5"));
    });
    for (const char* key : {kHostPortalItau, kHostApiItau, kHostSegurancaItau})
        zeldu::Settings::set(QString::fromLatin1(key), cortado.hostPort());
    try {
        CriarCobrancaPixVencimento(config(), TCobranca{});
        ADD_FAILURE() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message().toStdString(), "JSON inválido: {\"txid\":\"X\",\\x1b\"loc\":{\"id\":5");
    }
}
