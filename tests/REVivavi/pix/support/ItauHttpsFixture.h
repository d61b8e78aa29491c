#pragma once
// The provider of bank 341 against the local PIX server: the three host settings point to it (the
// server answers the paths of every host), the test CA is trusted, and the provider holds the client
// identity of the test PKI. The server asks for a client certificate but does not require one, so a
// test sees from the recorded common name whether one was presented.
#include <gtest/gtest.h>

#include "PixHttpsFixture.h"
#include "REVivavi/pix/PixCDPSPItau.h"
#include "REVivavi/pix/UQrCode.h"
#include "platform/core/Settings.h"

namespace pixtest {

using namespace revivavi::pix;

inline const std::string kItauSecret = "Segr3do/+=&%Itau-341";

class ItauHttps : public WithTestPki {
  protected:
    void SetUp() override {
        zeldu::Settings::set(QStringLiteral("pix.ca_bundle"), pki_->caFile());
        server_ = std::make_unique<FakePspServer>(*pki_, kItauSecret, false);
        pointHostsTo(*server_);
        provider.SetClientID(QString::fromLatin1(FakePspServer::kClientId));
        provider.SetClientSecret(kItauSecret);
        provider.SetArquivoCertificado(pki_->client().certFile);
        provider.SetArquivoChavePrivada(pki_->client().keyFile);
        pix.SetPSP(&provider);
        pix.Recebedor().SetNome(QStringLiteral("Frigorífico Modelo"));
        pix.Recebedor().SetCidade(QStringLiteral("Chapecó"));
        pix.Recebedor().SetUF(QStringLiteral("SC"));
        pix.DadosAutomacao().NomeAplicacao = QStringLiteral("zeldu_ext");
        pix.SetTimeOut(10000);
    }
    void TearDown() override {
        pix.QuandoGravarLog = nullptr;
        for (const char* key : {"pix.ca_bundle", kHostPortalItau, kHostApiItau, kHostSegurancaItau})
            zeldu::Settings::set(QString::fromLatin1(key), std::nullopt);
    }

    static void pointHostsTo(const FakePspServer& s) {
        for (const char* key : {kHostPortalItau, kHostApiItau, kHostSegurancaItau})
            zeldu::Settings::set(QString::fromLatin1(key), s.hostPort());
    }

    // The settings the charge operations take, for the same receiver and client.
    TConfiguracaoPix config(int ambiente = 0) const {
        TConfiguracaoPix c;
        c.ChavePIX = QStringLiteral("financeiro@frigorifico.com.br");
        c.RecebedorNome = QStringLiteral("Frigorífico Modelo");
        c.RecebedorCEP = QStringLiteral("89801-000");
        c.RecebedorCidade = QStringLiteral("Chapecó");
        c.RecebedorUF = QStringLiteral("SC");
        c.Ambiente = ambiente;
        c.TimeOut = 10000;
        c.CodigoBanco = 341;
        c.ClientID = QString::fromLatin1(FakePspServer::kClientId);
        c.ClientSecret.assign(kItauSecret);
        c.ArqCertificado = pki_->client().certFile;
        c.ArqChavePrivada = pki_->client().keyFile;
        return c;
    }

    std::unique_ptr<FakePspServer> server_;
    TPixCDLoc pix;
    TPixCDPSPItau provider;
};

}  // namespace pixtest
