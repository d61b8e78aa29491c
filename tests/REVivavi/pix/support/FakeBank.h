#pragma once
// Bank 341 behind a scripted transport, for the charge operations and the title's PIX methods: its
// host settings point to made-up hosts, the sandbox token service answers, and each API route answers
// what the test scripted for it (a route not scripted answers 599).
#include <QUrl>
#include <map>

#include "FakeHttpTransport.h"
#include "REVivavi/pix/PixCDPSPItau.h"
#include "REVivavi/pix/UQrCode.h"
#include "platform/core/Settings.h"

namespace pixtest {

inline const char* kSandboxApi = "https://portal.example/sandboxapi/pix_recebimentos_ext_v2/v2";

class FakeBank {
  public:
    FakeBank() {
        zeldu::Settings::set(QString::fromLatin1(revivavi::pix::kHostPortalItau),
                             QStringLiteral("portal.example"));
        zeldu::Settings::set(QString::fromLatin1(revivavi::pix::kHostApiItau), QStringLiteral("api.example"));
        zeldu::Settings::set(QString::fromLatin1(revivavi::pix::kHostSegurancaItau),
                             QStringLiteral("seg.example"));
        route("POST", "/api/jwt",
              Answer(200, R"({"access_token":"tok-sandbox","expires_in":300,"refresh_token":"ref"})"));
        transport_.net->fallback = [this](const HttpRequest& rq) {
            const QString path = QUrl(rq.Url).path();
            for (const auto& [route, answer] : routes_) {
                const auto& [method, pattern] = route;
                const bool match =
                    pattern.endsWith(u'*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
                if (method == rq.Method && match) return answer;
            }
            return Answer(599, "unexpected request");
        };
    }
    ~FakeBank() {
        for (const char* key :
             {revivavi::pix::kHostPortalItau, revivavi::pix::kHostApiItau, revivavi::pix::kHostSegurancaItau})
            zeldu::Settings::set(QString::fromLatin1(key), std::nullopt);
    }
    FakeBank(const FakeBank&) = delete;
    FakeBank& operator=(const FakeBank&) = delete;

    // path: the URL's path, as "/api/jwt"; a final "*" takes any rest ("/cob/*": any txid).
    void route(const QString& method, const QString& path, HttpResponse answer) {
        routes_[{method, path}] = std::move(answer);
    }
    // A path under the sandbox API ("/cob/*").
    void api(const QString& method, const QString& path, HttpResponse answer) {
        route(method, QUrl(QString::fromLatin1(kSandboxApi)).path() + path, std::move(answer));
    }

    // What was sent, in order, the token requests left out.
    std::vector<HttpRequest> calls() const {
        std::vector<HttpRequest> out;
        for (const HttpRequest& r : transport_.net->requests)
            if (!r.Url.endsWith(QStringLiteral("/api/jwt"))) out.push_back(r);
        return out;
    }
    bool quiet() const { return transport_.net->requests.empty(); }

  private:
    ScopedFakeTransport transport_;
    std::map<std::pair<QString, QString>, HttpResponse> routes_;
};

// Settings of a sandbox receiver at bank 341.
inline revivavi::pix::TConfiguracaoPix SandboxConfig() {
    revivavi::pix::TConfiguracaoPix c;
    c.ChavePIX = QStringLiteral("financeiro@frigorifico.com.br");
    c.RecebedorNome = QStringLiteral("Frigorífico Modelo");
    c.RecebedorCEP = QStringLiteral("89.801-000");
    c.RecebedorCidade = QStringLiteral("Chapecó");
    c.RecebedorUF = QStringLiteral("SC");
    c.Ambiente = 0;
    c.TimeOut = 5000;
    c.CodigoBanco = 341;
    c.ClientID = QStringLiteral("cliente-frigorifico");
    c.ClientSecret.assign("segredo-do-cliente-341");
    return c;
}

}  // namespace pixtest
