/*
 * Drives the PIX provider from URL building and authentication through transport, redirects,
 * decoding and logging, checking both what goes out and what the caller gets back. Most tests
 * build a rig whose network is scripted: answers are queued in the order the requests will consume
 * them, a call is made, and the recorded requests are then inspected by index. A token request
 * takes the first place in both queues when a token URL is set and no token is held, so indices
 * shift with authentication. Tests that check log text attach a capture to the component before
 * the call under test. Two kinds of failure are kept apart: results returned as false with a
 * problem filled in, and exceptions carrying a full message.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <thread>

#include "REVivavi/pix/HttpBodyDecoder.h"
#include "support/Compress.h"
#include "support/TestProvider.h"

using namespace revivavi::pix;
using namespace pixtest;

namespace {

// Captures every log line the component registers, with the component's level set.
struct LogCapture {
    // Held by reference, so the component must outlive the capture. The tests declare the capture
    // after the component, which makes it go first at scope end.
    TPixCDLoc& pix;
    QStringList lines;
    explicit LogCapture(TPixCDLoc& component, quint8 level = 4) : pix(component) {
        pix.SetNivelLog(level);
        // The callback stores this object's address, so a copied or moved capture would leave the
        // component writing into the wrong object.
        pix.QuandoGravarLog = [this](const QString& l, bool&) { lines << l; };
    }
    // Detaches the callback, since the component lives on and would otherwise call into a
    // destroyed capture on its next log line.
    ~LogCapture() { pix.QuandoGravarLog = nullptr; }
    // Matches a part of a line, so callers can look for a fragment without knowing the rest. With
    // no lines captured the answer is false.
    bool has(const QString& text) const {
        for (const QString& l : lines)
            if (l.contains(text)) return true;
        return false;
    }
};

const QByteArray kLocJson = R"({"id":42,"txid":"","location":"psp.example.com/qr/v2/abc","tipoCob":"cob"})";

}  // namespace

TEST(PixProvider, BuildsTheUrlFromBaseEndpointPathAndQuery) {
    FakeRig rig;
    // The spaces around the base and its double trailing slash must both go, and so must the
    // spaces around the endpoint: " /loc " plus the parameter 12 ends as /loc/12 with single
    // slashes.
    rig.psp.BaseUrl = QStringLiteral(" https://api.example/pix/v2// ");
    rig.psp.URLPathParams << QStringLiteral("12");
    EXPECT_EQ(rig.psp.Url("GET", " /loc "), QStringLiteral("https://api.example/pix/v2/loc/12"));

    // Path parameters are encoded one by one, so a slash inside a value becomes %2F and cannot add
    // a path segment: "a b/" turns into a%20b%2F. In the query the colons of the value are
    // encoded, while the "=" after the name stays.
    rig.psp.URLPathParams = QStringList{QStringLiteral("a b/"), QStringLiteral("c/d")};
    rig.psp.URLQueryParams.Add(QStringLiteral("inicio=2024-01-01T00:00:00Z"));
    EXPECT_EQ(
        rig.psp.Url("GET", "/cob/"),
        QStringLiteral("https://api.example/pix/v2/cob/a%20b%2F/c%2Fd?inicio=2024-01-01T00%3A00%3A00Z"));
}

TEST(PixProvider, WithoutBankUrlsRaisesAndLogsFirst) {
    TPixCDLoc pix;
    TPSPCertificate psp;
    pix.SetPSP(&psp);
    // Level 1 is enough here because the line looked for reports an exception; an ordinary
    // successful call writes nothing at that level.
    LogCapture log(pix, 1);
    // Preparation succeeds without any bank URL. The missing environment URL matters once an
    // endpoint has to be turned into a full address, so the exception is expected from the next
    // call.
    psp.PrepararHTTP();
    QByteArray resp;
    int code = 0;
    try {
        psp.AcessarEndPoint("GET", "/loc", resp, code);
        FAIL() << "no exception";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Método ObterURLAmbiente não implementado na Classe TPSPCertificate"));
    }
    // The log is read after the catch, which shows that the exception was written to the log as
    // well as thrown to the caller.
    EXPECT_TRUE(log.has(QStringLiteral("EPixHttpException: Método ObterURLAmbiente")));
}

TEST(PixProvider, RefusesToWorkWithoutAComponent) {
    TestPSP psp;
    QByteArray resp;
    int code = 0;
    // Both entry points check for the component by themselves, so calling the transport directly
    // does not get round the check in the preparation step.
    EXPECT_THROW(psp.PrepararHTTP(), EPixException);
    EXPECT_THROW(psp.TransmitirHttp("GET", "https://api.example/x", resp, code), EPixException);
    // No failure is needed after the call inside this try: the first expectation above has already
    // proved that it throws, and this block just reads the message.
    try {
        psp.PrepararHTTP();
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente PSP não atribuido"));
    }
}

TEST(PixProvider, PixKeyIsValidatedTrimmedAndClassified) {
    FakeRig rig;
    rig.psp.SetChavePIX(QStringLiteral("  financeiro@frigorifico.com.br "));
    EXPECT_EQ(rig.psp.ChavePIX(), QStringLiteral("financeiro@frigorifico.com.br"));
    EXPECT_EQ(rig.psp.TipoChave(), TPIXTipoChave::tchEmail);
    // While a key is held, its type follows from the key itself. Asking for CPF with an e-mail
    // stored therefore changes nothing.
    rig.psp.SetTipoChave(TPIXTipoChave::tchCPF);
    EXPECT_EQ(rig.psp.TipoChave(), TPIXTipoChave::tchEmail);
    try {
        rig.psp.SetChavePIX(QStringLiteral("abc"));
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Chave Inválida: abc"));
    }
    // The key is validated before it is stored, so a refused value leaves the previous one in
    // place.
    EXPECT_EQ(rig.psp.ChavePIX(), QStringLiteral("financeiro@frigorifico.com.br"));
}

TEST(PixProvider, NewCredentialsDropTheTokenAndEqualOnesKeepIt) {
    FakeRig rig;
    rig.psp.SetClientID(QStringLiteral("id-1"));
    rig.psp.SetClientSecret("segredo-1");
    // Authenticates once so that there is a token to lose. Without it the checks below on keeping
    // the token could not hold.
    rig.psp.PrepararHTTP();
    ASSERT_TRUE(rig.psp.Autenticado());

    // Assigning the same values again must keep the token; otherwise an application that sets its
    // credentials before each call would authenticate every time.
    rig.psp.SetClientSecret("segredo-1");
    rig.psp.SetClientID(QStringLiteral("id-1"));
    EXPECT_TRUE(rig.psp.Autenticado());
    rig.psp.SetClientSecret("segredo-2");
    EXPECT_FALSE(rig.psp.Autenticado());
    // The changed secret has just dropped the token, so a new one is obtained first. Otherwise the
    // check after the client ID change would pass without proving anything.
    rig.psp.PrepararHTTP();
    rig.psp.SetClientID(QStringLiteral("id-2"));
    EXPECT_FALSE(rig.psp.Autenticado());
    EXPECT_EQ(rig.psp.ClientID(), QStringLiteral("id-2"));
    EXPECT_TRUE(rig.psp.ClientSecret().equals("segredo-2"));
}

TEST(PixProvider, TokenIsObtainedOnceRenewedAfterExpiryAndDroppedBy401) {
    FakeRig rig;
    rig.psp.TokenUrl = QStringLiteral("https://auth.example/token");
    rig.psp.SetClientID(QStringLiteral("cliente"));
    rig.psp.SetClientSecret("s3cr3t&=");
    QStringList depois;
    rig.psp.OnDepoisAutenticar = [&](const QString& t, const QDateTime&) { depois << t; };
    const QDateTime t0(QDate(2026, 3, 2), QTime(10, 0));
    // The validity is computed from this clock, so freezing it makes the expected expiry exact:
    // 10:00:00 plus 300 seconds.
    zeldu::ScopedFixedClock clock(t0);
    auto token = [](const char* t) {
        return Answer(200,
                      QByteArray(R"({"access_token":")") + t + R"(","expires_in":300,"refresh_token":"r"})");
    };
    // One token answer serves two calls: the three answers match one token request and two
    // location requests. A second authentication would consume a location answer and break the
    // sequence.
    rig.net->answers = {token("T1"), Answer(200, kLocJson), Answer(200, kLocJson)};

    for (int i = 0; i < 2; ++i) ASSERT_TRUE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("42")));
    ASSERT_EQ(rig.net->requests.size(), 3u);
    const HttpRequest& tokenRq = rig.net->requests[0];
    EXPECT_EQ(tokenRq.Method, "POST");
    EXPECT_EQ(tokenRq.Url, "https://auth.example/token");
    // The secret is form-encoded: in s3cr3t&= the "&" becomes %26 and the "=" becomes %3D. Sent
    // raw, they would be read as field separators and cut the secret short.
    EXPECT_EQ(tokenRq.Body, "grant_type=client_credentials&client_id=cliente&client_secret=s3cr3t%26%3D");
    // The token request goes out without a bearer header, as no token exists yet.
    EXPECT_FALSE(HasHeader(tokenRq, "Authorization"));
    for (int i : {1, 2}) EXPECT_EQ(rig.net->requests[size_t(i)].Headers.first(), "Authorization:Bearer T1");
    EXPECT_EQ(rig.psp.ValidadeToken(), t0.addSecs(300));

    // Past the validity: renewed before the call is sent.
    zeldu::Clock::setFixed(t0.addSecs(301));
    rig.net->answers = {token("T2"), Answer(200, kLocJson)};
    ASSERT_TRUE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("42")));
    EXPECT_EQ(rig.net->requests[3].Url, "https://auth.example/token");
    EXPECT_EQ(rig.net->requests[4].Headers.first(), "Authorization:Bearer T2");

    // The PSP refuses the token: the next call authenticates again.
    rig.net->answers = {Answer(401, R"({"title":"Unauthorized","status":401,"detail":"token expirado"})"),
                        token("T3"), Answer(200, kLocJson)};
    // A 401 is not retried within the same call. This call reports failure with the problem filled
    // in, and drops the token so that the next one has to authenticate.
    EXPECT_FALSE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("42")));
    EXPECT_FALSE(rig.psp.Autenticado());
    EXPECT_EQ(rig.psp.epLoc().Problema().detail, QStringLiteral("token expirado"));
    ASSERT_TRUE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("42")));
    // Requests 0 to 2 belong to the first two calls, 3 and 4 to the renewal, 5 is the refused
    // call, 6 fetches T3 and 7 is the first to carry it.
    EXPECT_EQ(rig.net->requests[7].Headers.first(), "Authorization:Bearer T3");
    // The event fires once per token obtained, not per call: four successful calls and one refused
    // call give three entries.
    EXPECT_EQ(depois, (QStringList{"T1", "T2", "T3"}));
}

TEST(PixProvider, RefusedTokenRequestRaisesTheHttpError) {
    FakeRig rig;
    rig.psp.TokenUrl = QStringLiteral("https://auth.example/token");
    rig.net->answers = {Answer(400, "invalid_client")};
    try {
        // The failure surfaces from an ordinary endpoint call, because authentication happens
        // inside it. A refused token request throws, unlike a refused endpoint request, which
        // returns false and fills the problem.
        rig.psp.epLoc().ConsultarLocation(QStringLiteral("1"));
        FAIL() << "no exception";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Erro HTTP: 400, Metodo: POST, URL: https://auth.example/token - "
                                 "Causa: HTTP 400 Status; resposta (14 bytes): \"invalid_client\""));
    }
    EXPECT_FALSE(rig.psp.Autenticado());
}

TEST(PixProvider, TokenAnswerWithoutATokenIsAnAuthenticationError) {
    // An access_token that is a list, however deeply nested, is no token (one nested 100,000 deep used
    // to crash the client while the rejected value was written out).
    const QByteArray fundo = R"({"access_token":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}";
    // The answers cover a blank token, a missing one, a body that is not JSON, a lifetime that is
    // not a number, a list, an object and the deep nesting. A usable token text with an unusable
    // lifetime is refused as well.
    for (const QByteArray& answer :
         {QByteArray(R"({"access_token":"  ","expires_in":300})"), QByteArray(R"({"expires_in":300})"),
          QByteArray("<html>ok</html>"), QByteArray(R"({"access_token":"t","expires_in":"muito"})"),
          QByteArray(R"({"access_token":["T1"],"expires_in":300})"),
          QByteArray(R"({"access_token":{"valor":"T1"},"expires_in":300})"), fundo}) {
        // A new rig per answer, so that no token or queued answer from the previous case can
        // affect the result.
        FakeRig rig;
        rig.psp.TokenUrl = QStringLiteral("https://auth.example/token");
        rig.net->answers = {Answer(200, answer)};
        try {
            rig.psp.PrepararHTTP();
            ADD_FAILURE() << answer.toStdString();
        } catch (const EPixHttpException& e) {
            // The answer is quoted after the message, bounded, with no token in it.
            EXPECT_TRUE(
                e.Message().startsWith(QStringLiteral("Erro de Autenticação - Causa: resposta sem "
                                                      "access_token válido, HTTP 200 Status; resposta (")))
                << e.Message().toStdString();
            // Two of the answers hold the text T1 inside a list or an object. Even a token of the
            // wrong shape must be masked when the answer is quoted in the error.
            EXPECT_FALSE(e.Message().contains(QStringLiteral("T1"))) << e.Message().toStdString();
            // The deepest answer is over 200,000 bytes long, so this limit shows that the quote is
            // cut rather than copied whole.
            EXPECT_LT(e.Message().size(), 400);
        }
        EXPECT_FALSE(rig.psp.Autenticado());
    }
}

// What comes back from the server and goes out again in a header must stay one header line.
TEST(PixProvider, ATokenWithALineBreakIsRefusedAndNeverSent) {
    FakeRig rig;
    rig.psp.TokenUrl = QStringLiteral("https://auth.example/token");
    // In a raw string the \r\n stays as backslash escapes, which is valid JSON. The line break
    // comes into being when the JSON is decoded, so the check has to look at the decoded token.
    rig.net->answers = {Answer(200, R"({"access_token":"T1\r\nX-Injected: 1","expires_in":300})")};
    try {
        rig.psp.epLoc().ConsultarLocation(QStringLiteral("42"));
        ADD_FAILURE() << "accepted";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral(
                      "Erro de Autenticação: o token recebido tem quebra de linha ou caractere de controle"));
    }
    EXPECT_FALSE(rig.psp.Autenticado());
    EXPECT_EQ(rig.net->requests.size(), 1u);  // the token request only

    // A token the application supplies is checked where every header is: before anything is sent.
    FakeRig manual;
    LogCapture log(manual.pix, 1);
    manual.psp.OnAntesAutenticar = [](QString& token, QDateTime& validade) {
        // This is an ordinary string literal, so the \n is already a real line break when the
        // application hands the token over.
        token = QStringLiteral("T1\nX-Injected: 1");
        validade = QDateTime::currentDateTime().addSecs(600);
    };
    try {
        manual.psp.epLoc().ConsultarLocation(QStringLiteral("42"));
        ADD_FAILURE() << "sent";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cabeçalho HTTP com quebra de linha recusado: Authorization"));
    }
    EXPECT_TRUE(manual.net->requests.empty());
    EXPECT_TRUE(log.has(QStringLiteral("EPixHttpException: Cabeçalho HTTP com quebra de linha recusado")));
    // The error names the header but leaves out its value, so the refused token does not reach the
    // log either.
    EXPECT_FALSE(log.has(QStringLiteral("X-Injected")));
}

// A lifetime no bank gives (or one past the dates a clock holds) would make the token last for good.
TEST(PixProvider, TheTokensLifetimeIsBoundedToADay) {
    const QDateTime t0(QDate(2026, 3, 2), QTime(10, 0));
    zeldu::ScopedFixedClock clock(t0);
    // The three lifetimes are the largest signed 64-bit number, which would overflow if added to a
    // date, one second more than a day, and a negative one.
    for (const char* expira : {"9223372036854775807", "86401", "-5"}) {
        FakeRig rig;
        rig.psp.TokenUrl = QStringLiteral("https://auth.example/token");
        rig.net->answers = {Answer(200, QByteArray(R"({"access_token":"T1","expires_in":)") + expira + "}")};
        rig.psp.PrepararHTTP();
        // Anything above 86,400 seconds is cut to exactly that, so 86401 gives the same expiry as
        // the huge value. A negative lifetime counts as zero: the token expires at the moment it
        // arrives, without an error.
        const QDateTime esperada = QByteArray(expira).startsWith('-') ? t0 : t0.addSecs(24 * 60 * 60);
        EXPECT_EQ(rig.psp.ValidadeToken(), esperada) << expira;
    }
}

// A server that answers each request just in time with a redirect to itself must not keep the
// caller for eleven time-outs: the component's time-out bounds the whole call.
TEST(PixProvider, TheTimeOutBoundsTheWholeCallAcrossRedirects) {
    FakeRig rig;
    rig.pix.SetTimeOut(200);
    rig.net->fallback = [](const HttpRequest&) {
        // A real pause is needed because the time-out runs on elapsed time. Requests start at
        // about 0, 60, 120 and 180 ms, and by the end of the fourth the 200 ms are used up.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return Redirect(302, "https://api.example/volta");
    };
    rig.psp.PrepararHTTP();
    QByteArray resposta;
    int codigo = 0;
    // Running out of time is a failed result with the reason in LastError, not an exception.
    EXPECT_FALSE(rig.psp.TransmitirHttp("GET", "https://api.example/volta", resposta, codigo));
    EXPECT_EQ(rig.psp.Http().LastError, QStringLiteral("Tempo limite da chamada esgotado"));
    ASSERT_FALSE(rig.net->requests.empty());
    EXPECT_LE(rig.net->requests.size(), 4u);  // at most 200 ms of 60 ms answers, not 1 + 11 redirects
    // Starting from the full time-out makes the first exchange subject to the same limit; after
    // that the remaining time may stay equal but must not grow.
    int antes = 200;
    for (const HttpRequest& rq : rig.net->requests) {
        EXPECT_LE(rq.TimeOutMs, antes);  // each exchange has only what is left
        antes = rq.TimeOutMs;
    }
}

TEST(PixProvider, ManualAuthenticationNeedsTokenAndValidityAndNeverLogsTheToken) {
    FakeRig rig;
    LogCapture log(rig.pix, 4);
    const QDateTime validade = QDateTime::currentDateTime().addSecs(600);
    rig.psp.OnAntesAutenticar = [&](QString& token, QDateTime& v) {
        // The hook is given an empty token and an invalid date when nothing is held yet, so the
        // application can tell that it has to supply both.
        EXPECT_TRUE(token.isEmpty());
        EXPECT_FALSE(v.isValid());
        token = QStringLiteral("manual-token-XYZ");
        v = validade;
    };
    rig.net->answers = {Answer(200, kLocJson)};
    ASSERT_TRUE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("42")));
    // The counter shows that the provider's own authentication did not run, as the hook had
    // supplied both values.
    EXPECT_EQ(rig.psp.Autenticacoes, 0);
    EXPECT_EQ(rig.last().Headers.first(), "Authorization:Bearer manual-token-XYZ");
    EXPECT_TRUE(log.has(QStringLiteral("Efetuada autenticação manual")));
    EXPECT_FALSE(log.has(QStringLiteral("manual-token-XYZ")));

    FakeRig semValidade;
    // A token without a validity does not count as manual authentication. The provider falls back
    // to its own, which is why the counter reaches 1.
    semValidade.psp.OnAntesAutenticar = [](QString& token, QDateTime&) { token = QStringLiteral("t"); };
    semValidade.psp.PrepararHTTP();
    EXPECT_EQ(semValidade.psp.Autenticacoes, 1);
}

TEST(PixProvider, ErrorAnswersFillTheProblem) {
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QByteArray statusText;
        int wantStatus;
        const char* wantTitle;
        const char* wantDetail;
    };
    // Fields missing from the answer are filled from the HTTP response: the status from the code,
    // the title from the status text and the detail from the raw body. In the 404 case the title
    // comes from the JSON, but the detail is the whole body because the JSON has none.
    const Case cases[] = {
        {"problem json", 400,
         R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida","title":"Cobrança inválida.","status":400,)"
         R"("detail":"A requisição não respeita o schema.","violacoes":[{"razao":"tamanho","propriedade":"txid"}]})",
         "Bad Request", 400, "Cobrança inválida.", "A requisição não respeita o schema."},
        {"not json", 502, "<html>Bad gateway</html>", "Bad Gateway", 502, "Bad Gateway",
         "<html>Bad gateway</html>"},
        {"empty", 503, "", "Service Unavailable", 503, "Service Unavailable", ""},
        {"json without detail", 404, R"({"title":"Não encontrado"})", "Not Found", 404, "Não encontrado",
         R"({"title":"Não encontrado"})"},
    };
    for (const Case& c : cases) {
        FakeRig rig;
        rig.net->answers = {Answer(c.status, c.body, {}, c.statusText)};
        EXPECT_FALSE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("7"))) << c.name;
        const TPixProblema& p = rig.psp.epLoc().Problema();
        EXPECT_EQ(p.status, c.wantStatus) << c.name;
        // The expected texts hold accented letters in UTF-8, so they must be decoded as such
        // before the comparison.
        EXPECT_EQ(p.title, QString::fromUtf8(c.wantTitle)) << c.name;
        EXPECT_EQ(p.detail, QString::fromUtf8(c.wantDetail)) << c.name;
    }
    FakeRig rig;
    rig.net->answers = {
        Answer(400, R"({"detail":"x","violacoes":[{"razao":"r","propriedade":"p","valor":"v"}]})")};
    rig.psp.epLoc().ConsultarLocation(QStringLiteral("7"));
    // Stops the test if the list does not have its one entry, because the next line indexes into
    // it.
    ASSERT_EQ(rig.psp.epLoc().Problema().violacoes.size(), 1);
    EXPECT_EQ(rig.psp.epLoc().Problema().violacoes[0].propriedade, QStringLiteral("p"));
}

TEST(PixProvider, LogsTheStepsOfACallUpToTheComponentsLevel) {
    struct Case {
        quint8 level;
        QStringList lines;
    };
    // The lists are complete and ordered, so an added, dropped or moved log line breaks this test.
    // Level 1 stays silent on success, level 2 gives the steps and result codes, and level 3 adds
    // headers and bodies, with the bearer value masked.
    const Case cases[] = {
        {1, {}},
        {2,
         {"ConsultarLocation( 42 )", "AcessarEndPoint( GET, /loc )",
          "TransmitirHttp( GET, https://api.example/pix/v2/loc/42 )", "  ResultCode: 200 - OK",
          "  ResultCode:200"}},
        {3,
         {"ConsultarLocation( 42 )", "PrepararHTTP", "AcessarEndPoint( GET, /loc )",
          "TransmitirHttp( GET, https://api.example/pix/v2/loc/42 )", "ConfigurarHeaders",
          "  Req.Headers:Authorization: ***\r\nAccept-Encoding: gzip, compress, deflate",
          "  Req.Body:", "  ResultCode: 200 - OK", "Resp.Body:" + QString::fromUtf8(kLocJson),
          "  ResultCode:200", "  RespostaHttp: " + QString::fromUtf8(kLocJson)}},
    };
    for (const Case& c : cases) {
        FakeRig rig;
        rig.psp.PrepararHTTP();  // the token is already held, so only the call itself is logged
        LogCapture log(rig.pix, c.level);
        rig.net->answers = {Answer(200, kLocJson, {}, "OK")};
        ASSERT_TRUE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("42")));
        // The level is an unsigned char, which a stream would print as a character, hence the
        // conversion to int.
        EXPECT_EQ(log.lines, c.lines) << "level " << int(c.level);
    }
}

TEST(PixProvider, UrlsInTheLogAreMaskedLikeHeadersAndBodies) {
    FakeRig rig;
    rig.psp.SetClientSecret("segredo-na-url-77");
    rig.psp.PrepararHTTP();
    // The current token is read in clear so that the loop at the end can search the log lines for
    // its exact text.
    const QByteArray token = rig.psp.TokenAtual().reveal().bytes();
    LogCapture log(rig.pix, 4);
    // Puts the secret into the URL by way of the hook, which shows that masking applies to the
    // address after the application has changed it.
    rig.psp.fpQuandoAcessarEndPoint = [](const QString&, QString& url, QString&) {
        url += QStringLiteral("?client_secret=segredo-na-url-77");
    };
    // The target is plain http, so it is not followed and its token is not sent. The location is
    // still logged, and that is the second place where a secret could show.
    rig.net->answers = {Redirect(302, "http://api.example/volta?access_token=" + token)};
    QByteArray resp;
    int code = 0;
    rig.psp.AcessarEndPoint(QStringLiteral("GET"), QStringLiteral("/loc"), resp, code);
    EXPECT_EQ(code, 302);
    EXPECT_TRUE(
        log.has(QStringLiteral("TransmitirHttp( GET, https://api.example/pix/v2/loc?client_secret=*** )")));
    EXPECT_TRUE(log.has(QStringLiteral("  URL modificada: https://api.example/pix/v2/loc -> ")));
    EXPECT_TRUE(log.has(QStringLiteral("access_token=***")));
    for (const QString& line : log.lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("segredo-na-url-77"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QString::fromUtf8(token))) << line.toStdString();
    }
}

// The hooks run in a chain. The endpoint hook changes URL and method, the transmit hook changes
// headers and body, the HTTP answer hook sees the real 500 and makes it 201, and the endpoint
// answer hook then sees 201.
TEST(PixProvider, HooksMayChangeUrlMethodBodyCodeAndAnswer) {
    FakeRig rig;
    LogCapture log(rig.pix, 3);
    rig.psp.fpQuandoAcessarEndPoint = [](const QString& ep, QString& url, QString& method) {
        EXPECT_EQ(ep, QStringLiteral("/loc"));
        url += QStringLiteral("?extra=1");
        method = QStringLiteral("PUT");
    };
    rig.psp.QuandoTransmitirHttp = [](QString&, QString&, QList<QByteArray>& headers, QByteArray& body) {
        headers.append("X-Teste: 1");
        body = R"({"alterado":true})";
    };
    rig.psp.QuandoReceberRespostaHttp = [](const QString&, const QString&, const QList<QByteArray>&,
                                           int& code, QByteArray& resp) {
        EXPECT_EQ(code, 500);
        code = 201;
        resp = R"({"id":9,"location":"psp.example.com/qr/9"})";
    };
    int vistoNoEndpoint = 0;
    rig.psp.fpQuandoReceberRespostaEndPoint = [&](const QString&, const QString&, const QString& method,
                                                  int& code, QByteArray&) {
        EXPECT_EQ(method, QStringLiteral("PUT"));
        vistoNoEndpoint = code;
    };
    rig.net->answers = {Answer(500, "erro")};
    // The server answered 500, yet the call succeeds: the result is judged, and the location read,
    // from the code and body as the hooks left them.
    EXPECT_TRUE(rig.psp.epLoc().CriarLocation());
    EXPECT_EQ(vistoNoEndpoint, 201);
    EXPECT_EQ(rig.last().Method, "PUT");
    EXPECT_EQ(rig.last().Url, "https://api.example/pix/v2/loc?extra=1");
    EXPECT_EQ(rig.last().Body, R"({"alterado":true})");
    EXPECT_TRUE(HasHeader(rig.last(), "X-Teste:"));
    EXPECT_EQ(rig.psp.epLoc().LocCompleta().id, 9);
    EXPECT_TRUE(log.has(QStringLiteral("  URL modificada: https://api.example/pix/v2/loc -> ")));
    EXPECT_TRUE(log.has(QStringLiteral("  Method modificado: POST -> PUT")));
    EXPECT_TRUE(log.has(QStringLiteral("  Body Modificado")));
}

// One redirect scenario: the method sent first, the status that answers it and the method expected
// on the second request.
struct FollowCase {
    const char* name;
    const char* method;
    int status;
    const char* nextMethod;
};

class PixProviderRedirect : public ::testing::TestWithParam<FollowCase> {};

TEST_P(PixProviderRedirect, FollowsWithTheRightMethodHeadersAndBody) {
    const FollowCase& c = GetParam();
    FakeRig rig;
    // Headers, body and type are set straight on the HTTP client because the transport is called
    // directly, without the endpoint layer that would fill them in.
    rig.psp.Http().Headers = {"Authorization:Bearer abc", "X-Outro: 1"};
    rig.psp.Http().Document = "corpo";
    rig.psp.Http().MimeType = "application/json";
    // The location is cut at its ";" and resolved against the current URL: "destino" takes the
    // place of the last segment "origem" and /pix/v2/ stays.
    rig.net->answers = {Redirect(c.status, "destino; rel=x"), Answer(200, "ok")};
    QByteArray resp;
    int code = 0;
    ASSERT_TRUE(rig.psp.TransmitirHttp(c.method, "https://api.example/pix/v2/origem", resp, code)) << c.name;
    EXPECT_EQ(code, 200);
    EXPECT_EQ(resp, "ok");
    ASSERT_EQ(rig.net->requests.size(), 2u);
    const HttpRequest& next = rig.net->requests[1];
    EXPECT_EQ(next.Method, c.nextMethod) << c.name;
    EXPECT_EQ(next.Url, "https://api.example/pix/v2/destino");
    // On the same host the body is sent again, even in the cases where the method has turned into
    // GET.
    EXPECT_EQ(next.Body, "corpo");
    EXPECT_EQ(next.Headers.first(), "Authorization:Bearer abc");
    EXPECT_TRUE(HasHeader(next, "X-Outro: 1"));
    EXPECT_TRUE(HasHeader(next, "Content-Type: application/json"));
    // The transport adds this header itself, so a second exchange could easily add it twice; the
    // count shows that it does not pile up across hops.
    EXPECT_EQ(next.Headers.count("Accept-Encoding: gzip, compress, deflate"), 1);
}

// A 301 or 302 turns POST into GET but leaves PUT alone, while a 303 turns PUT into GET and a 307
// keeps POST. The method before the redirect therefore matters as much as the status.
INSTANTIATE_TEST_SUITE_P(Statuses, PixProviderRedirect,
                         ::testing::Values(FollowCase{"302 after POST", "POST", 302, "GET"},
                                           FollowCase{"301 after POST", "POST", 301, "GET"},
                                           FollowCase{"303 after PUT", "PUT", 303, "GET"},
                                           FollowCase{"307 keeps POST", "POST", 307, "POST"},
                                           FollowCase{"302 after PUT", "PUT", 302, "PUT"},
                                           FollowCase{"301 after GET", "GET", 301, "GET"}));

TEST(PixProviderRedirects, StopAfterElevenAndReturnTheTwelfth) {
    FakeRig rig;
    // With no answers queued, the fallback replies to each request, which makes the chain endless
    // unless the provider stops it.
    rig.net->fallback = [](const HttpRequest&) { return Redirect(302, "de-novo"); };
    QByteArray resp;
    int code = 0;
    EXPECT_TRUE(rig.psp.TransmitirHttp("GET", "https://api.example/a", resp, code));
    EXPECT_EQ(code, 302);
    // The first request plus eleven followed redirects make twelve. The last redirect is handed
    // back as a normal result with its 302, not as an error.
    EXPECT_EQ(rig.net->requests.size(), 12u);
}

// Another host gets neither the token nor the body, but the client certificate still goes: it is no
// secret, and a PSP may hand a call on between hosts of its own that ask for it.
TEST(PixProviderRedirects, AnotherHostGetsTheClientCertificateButNoSecret) {
    FakeRig rig;
    rig.psp.SetArquivoPFX(QStringLiteral("/certs/cliente.pfx"));
    rig.psp.SetSenhaPFX("senha");
    rig.psp.Http().Headers = {"Authorization:Bearer abc", "X-Outro: 1"};
    rig.psp.Http().Document = "client_secret=zzz";
    rig.net->answers = {Redirect(302, "https://outro.example/x"), Redirect(302, "https://api.example/volta"),
                        Answer(200)};
    QByteArray resp;
    int code = 0;
    rig.psp.TransmitirHttp("POST", "https://api.example/a", resp, code);
    ASSERT_EQ(rig.net->requests.size(), 3u);
    EXPECT_EQ(rig.net->requests[0].Tls.PfxFile, "/certs/cliente.pfx");
    // Request 2 goes back to the first host and still carries no token and no body: once dropped
    // at a change of host, they stay dropped for the rest of the chain.
    for (size_t i : {1u, 2u}) {
        const HttpRequest& r = rig.net->requests[i];
        EXPECT_FALSE(HasHeader(r, "Authorization")) << i;
        EXPECT_TRUE(HasHeader(r, "X-Outro")) << i;
        EXPECT_EQ(r.Tls.PfxFile, "/certs/cliente.pfx") << i;
        EXPECT_TRUE(r.Tls.KeyPassword.equals("senha")) << i;
        EXPECT_TRUE(r.Body.isEmpty()) << i;
    }
    // The next call is a new call: its own host gets the credentials again.
    rig.net->answers = {Answer(200)};
    rig.psp.Http().Headers = {"Authorization:Bearer abc"};
    rig.psp.TransmitirHttp("GET", "https://api.example/b", resp, code);
    EXPECT_TRUE(HasHeader(rig.last(), "Authorization"));
    EXPECT_EQ(rig.last().Tls.PfxFile, "/certs/cliente.pfx");
}

// A hop to plain http would carry the token and the body in clear: it goes back to the caller.
TEST(PixProviderRedirects, OnlyHttpsLocationsAreFollowed) {
    // The host is the same as in the request, so the scheme alone decides. The upper-case spelling
    // must be turned down like the lower-case one.
    for (const char* location : {"http://api.example/x", "ftp://api.example/x", "HTTP://api.example/x"}) {
        FakeRig rig;
        rig.net->answers = {Redirect(301, location)};
        QByteArray resp;
        int code = 0;
        // A redirect that is not followed counts as a completed exchange: the call returns true
        // and the caller gets the 301.
        EXPECT_TRUE(rig.psp.TransmitirHttp("GET", "https://api.example/a", resp, code));
        EXPECT_EQ(code, 301) << location;
        EXPECT_EQ(rig.net->requests.size(), 1u) << location;
    }
}

// A location that is empty once cut at its ";" is relative like any other: the current URL's folder,
// on the same host, with the same headers.
TEST(PixProviderRedirects, AnEmptyLocationLeadsToTheCurrentFolder) {
    // The second value is blank before its ";", so cutting and trimming leave it as empty as the
    // first. Resolving it drops "origem" from the URL and leaves /pix/v2/.
    for (const char* location : {"", " ; x=1"}) {
        FakeRig rig;
        rig.psp.Http().Headers = {"Authorization:Bearer abc"};
        rig.net->answers = {Redirect(302, location), Answer(200, "pasta")};
        QByteArray resp;
        int code = 0;
        EXPECT_TRUE(rig.psp.TransmitirHttp("GET", "https://api.example/pix/v2/origem", resp, code));
        EXPECT_EQ(code, 200) << location;
        EXPECT_EQ(resp, "pasta");
        ASSERT_EQ(rig.net->requests.size(), 2u) << location;
        EXPECT_EQ(rig.net->requests[1].Url, "https://api.example/pix/v2/");
        EXPECT_EQ(rig.net->requests[1].Headers.first(), "Authorization:Bearer abc");
    }
}

TEST(PixProvider, DecompressesAnnouncedCodingsAndCapsThem) {
    const QByteArray json = R"({"id":1})";
    struct Case {
        const char* coding;
        QByteArray body;
    };
    // Servers send "deflate" both with the zlib wrapper and as a bare stream, so the same
    // announced coding has to be decoded in either form.
    for (const Case& c : {Case{"gzip", pixtest::Gzip(json)}, Case{"deflate", pixtest::Zlib(json)},
                          Case{"deflate", pixtest::RawDeflate(json)}}) {
        FakeRig rig;
        rig.net->answers = {Answer(200, c.body, {QByteArray("Content-Encoding: ") + c.coding})};
        QByteArray resp;
        int code = 0;
        rig.psp.TransmitirHttp("GET", "https://api.example/a", resp, code);
        EXPECT_EQ(resp, json) << c.coding;
    }
    FakeRig rig;
    rig.net->answers = {Answer(200, json, {"Content-Encoding: identity"})};
    QByteArray resp;
    int code = 0;
    rig.psp.TransmitirHttp("GET", "https://api.example/a", resp, code);
    EXPECT_EQ(resp, json);

    // One byte above the limit once decompressed, yet very small on the wire because repeated
    // spaces compress well. The limit must therefore apply to the decoded size.
    rig.net->answers = {
        Answer(200, pixtest::Gzip(QByteArray(kMaxCorpoHttp + 1, ' ')), {"Content-Encoding: gzip"})};
    EXPECT_THROW(rig.psp.TransmitirHttp("GET", "https://api.example/a", resp, code), EPixHttpException);
}

TEST(PixProvider, SocketFailuresAreResultsWithTheErrorAsStatusText) {
    FakeRig rig;
    // No status is set, as happens when the connection fails before any HTTP answer. The problem
    // then has status 0 and takes its title from the socket error.
    HttpResponse falha;
    falha.SocketError = QStringLiteral("SSL certificate problem");
    rig.net->answers = {falha};
    EXPECT_FALSE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("1")));
    EXPECT_EQ(rig.psp.epLoc().Problema().status, 0);
    EXPECT_EQ(rig.psp.epLoc().Problema().title, QStringLiteral("SSL certificate problem"));
}

TEST(PixProvider, ProxyAndTimeOutComeFromTheComponent) {
    FakeRig rig;
    rig.pix.Proxy().Host = QStringLiteral("proxy.local");
    rig.pix.Proxy().Port = QStringLiteral("3128");
    rig.pix.Proxy().User = QStringLiteral("usuario");
    rig.pix.Proxy().Pass.assign("senha-proxy");
    rig.pix.SetTimeOut(5000);
    rig.net->answers = {Answer(200, kLocJson), Answer(200, kLocJson)};
    rig.psp.epLoc().ConsultarLocation(QStringLiteral("1"));
    EXPECT_EQ(rig.last().Proxy.Host, "proxy.local");
    EXPECT_EQ(rig.last().Proxy.Port, "3128");
    EXPECT_TRUE(rig.last().Proxy.Pass.equals("senha-proxy"));
    // The exchange has what is left of the call's time-out (the whole of it, but for the moments spent
    // preparing the call).
    EXPECT_LE(rig.last().TimeOutMs, 5000);
    // The lower bound leaves one second for preparing the call on a slow machine, while still
    // showing that the configured 5000 ms were used.
    EXPECT_GT(rig.last().TimeOutMs, 4000);

    // 0 keeps the client's own time-out, which is finite.
    FakeRig semTimeOut;
    semTimeOut.pix.SetTimeOut(0);
    semTimeOut.net->answers = {Answer(200, kLocJson)};
    semTimeOut.psp.epLoc().ConsultarLocation(QStringLiteral("1"));
    EXPECT_LE(semTimeOut.last().TimeOutMs, kTimeOutPadraoMs);
    EXPECT_GT(semTimeOut.last().TimeOutMs, kTimeOutPadraoMs - 1000);
}

// Each case sets credentials in a given order and then checks what the request carried. A PFX
// takes precedence over a separate certificate, and for the same item the source set last, file or
// content, replaces the other.
TEST(PixProvider, TlsCredentialsFollowTheUseRules) {
    struct Case {
        const char* name;
        std::function<void(TPSPCertificate&)> configure;
        std::function<void(const revivavi::pix::TlsClientCredentials&)> check;
    };
    const Case cases[] = {
        {"pfx file with password",
         [](TPSPCertificate& p) {
             p.SetArquivoCertificado("/c.crt");
             p.SetArquivoPFX("/c.pfx");
             p.SetSenhaPFX("pw");
         },
         [](const auto& t) {
             EXPECT_EQ(t.PfxFile, "/c.pfx");
             EXPECT_TRUE(t.CertificateFile.isEmpty());
             EXPECT_TRUE(t.KeyPassword.equals("pw"));
         }},
        {"pfx content replaces the file",
         [](TPSPCertificate& p) {
             p.SetArquivoPFX("/c.pfx");
             p.SetPFX("PFXBYTES");
         },
         [](const auto& t) {
             EXPECT_TRUE(t.PfxFile.isEmpty());
             EXPECT_TRUE(t.PfxContent.equals("PFXBYTES"));
         }},
        {"certificate and key files",
         [](TPSPCertificate& p) {
             p.SetArquivoCertificado("/c.crt");
             p.SetArquivoChavePrivada("/c.key");
         },
         [](const auto& t) {
             EXPECT_EQ(t.CertificateFile, "/c.crt");
             EXPECT_EQ(t.PrivateKeyFile, "/c.key");
             EXPECT_TRUE(t.KeyPassword.empty());
         }},
        {"contents replace files",
         [](TPSPCertificate& p) {
             p.SetArquivoCertificado("/c.crt");
             p.SetCertificado("CERT");
             p.SetArquivoChavePrivada("/c.key");
             p.SetChavePrivada("KEY");
             p.SetSenhaPFX("pw");
         },
         [](const auto& t) {
             EXPECT_TRUE(t.CertificateFile.isEmpty());
             EXPECT_TRUE(t.CertificateContent.equals("CERT"));
             EXPECT_TRUE(t.PrivateKeyContent.equals("KEY"));
             EXPECT_TRUE(t.KeyPassword.equals("pw"));
         }},
        {"a file replaces the content",
         [](TPSPCertificate& p) {
             p.SetCertificado("CERT");
             p.SetArquivoCertificado("/c.crt");
         },
         [](const auto& t) {
             EXPECT_EQ(t.CertificateFile, "/c.crt");
             EXPECT_TRUE(t.CertificateContent.empty());
         }},
        {"nothing configured", [](TPSPCertificate&) {}, [](const auto& t) { EXPECT_TRUE(t.IsEmpty()); }},
    };
    for (const Case& c : cases) {
        // The checks run inside lambdas that do not know their case, so the trace adds the case
        // name to any failure message.
        SCOPED_TRACE(c.name);
        FakeRig rig;
        c.configure(rig.psp);
        rig.net->answers = {Answer(200, kLocJson)};
        rig.psp.epLoc().ConsultarLocation(QStringLiteral("1"));
        // Reads the credentials from the recorded request rather than from the provider's
        // settings, so the way from the setters to the transport is covered too.
        c.check(rig.last().Tls);
    }
}

TEST(PixProvider, DefaultsAndScopeNames) {
    TestPSP psp;
    EXPECT_EQ(psp.APIVersion(), TPIXAPIVersion::ver262);
    EXPECT_TRUE(psp.IsBacen);
    EXPECT_FALSE(psp.Autenticado());
    EXPECT_FALSE(psp.ValidadeToken().isValid());
    // The default scopes cover reading and writing of cob and pix. The other scopes have to be
    // added before a token for them is requested.
    EXPECT_EQ(psp.Scopes, (std::set<TPSPScope>{TPSPScope::scCobWrite, TPSPScope::scCobRead,
                                               TPSPScope::scPixWrite, TPSPScope::scPixRead}));
    // These texts must match exactly. Compound names are written in lower case without a
    // separator, and the dot stands just before read or write, as in lotecobv.write.
    const std::pair<TPSPScope, const char*> names[] = {
        {TPSPScope::scCobWrite, "cob.write"},
        {TPSPScope::scCobRead, "cob.read"},
        {TPSPScope::scCobVWrite, "cobv.write"},
        {TPSPScope::scCobVRead, "cobv.read"},
        {TPSPScope::scLoteCobVWrite, "lotecobv.write"},
        {TPSPScope::scLoteCobVRead, "lotecobv.read"},
        {TPSPScope::scPixWrite, "pix.write"},
        {TPSPScope::scPixRead, "pix.read"},
        {TPSPScope::scWebhookWrite, "webhook.write"},
        {TPSPScope::scWebhookRead, "webhook.read"},
        {TPSPScope::scPayloadLocationWrite, "payloadlocation.write"},
        {TPSPScope::scPayloadLocationRead, "payloadlocation.read"},
    };
    for (const auto& [scope, text] : names) EXPECT_EQ(psp.EscopoParaTexto(scope), QString::fromLatin1(text));
}
