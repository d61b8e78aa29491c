#pragma once
// A provider for the tests: its API base and token URL are given, and its token request is the
// OAuth2 client-credentials form of the provider base. Protected operations are opened for checks.
#include "FakeHttpTransport.h"
#include "QtPrinters.h"
#include "REVivavi/pix/PixCDPSP.h"
#include "REVivavi/pix/PixEndPointLoc.h"
#include "platform/core/Clock.h"

namespace pixtest {

using namespace revivavi::pix;

class TestPSP : public TPSPCertificate {
  public:
    QString BaseUrl = QStringLiteral("https://api.example/pix/v2");
    QString TokenUrl;  // empty: a local token of five minutes, no request
    int Autenticacoes = 0;

    QString ClassName() const override { return QStringLiteral("TestPSP"); }

    QString Url(const QString& method, const QString& endpoint) {
        return CalcularURLEndPoint(method, endpoint);
    }
    const SecretText& TokenAtual() const { return Token(); }

    void Autenticar() override {
        ++Autenticacoes;
        if (TokenUrl.isEmpty()) {
            DefinirToken("token-local-" + std::to_string(Autenticacoes), zeldu::Clock::now().addSecs(300));
            return;
        }
        SolicitarTokenClientCredentials(TokenUrl);
    }

  protected:
    QString ObterURLAmbiente(TPixCDAmbienteLoc) override { return BaseUrl; }
};

// A component and a provider linked both ways, the provider talking to a fake transport.
struct FakeRig {
    TPixCDLoc pix;
    TestPSP psp;
    std::shared_ptr<FakeLog> net = std::make_shared<FakeLog>();

    FakeRig() {
        psp.Name = QStringLiteral("pspTeste");
        psp.Http().SetTransport(std::make_unique<FakeHttpTransport>(net));
        pix.SetPSP(&psp);
        pix.Recebedor().SetNome(QStringLiteral("Frigorifico Modelo"));
        pix.Recebedor().SetCidade(QStringLiteral("Chapeco"));
    }
    // The provider goes first and logs its removal through the component; a test's log handler
    // usually captures a list declared after the rig, which is already gone by then.
    ~FakeRig() { pix.QuandoGravarLog = nullptr; }
    const HttpRequest& last() const { return net->requests.back(); }
};

inline bool HasHeader(const HttpRequest& r, const QByteArray& prefix) {
    for (const QByteArray& h : r.Headers)
        if (h.toLower().startsWith(prefix.toLower())) return true;
    return false;
}

}  // namespace pixtest
