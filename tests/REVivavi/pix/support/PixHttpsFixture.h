/*
 * Prepares HTTPS tests at two levels: the certificates are made once per suite and held in a
 * static pointer, while server, component and provider are new for each test. SetUp() creates the
 * server before configuring the provider, because the URLs contain a port known only once it
 * listens.
 */
#pragma once
// A component and a test provider configured against a FakePspServer, with the test CA trusted.
#include <gtest/gtest.h>

#include "FakePspServer.h"
#include "TestProvider.h"
#include "platform/core/Settings.h"

namespace pixtest {

// Contains characters that form encoding must escape, so a login succeeds only if the client
// encodes the secret properly.
inline const std::string kClientSecret = "S3cr3t/+=&%xyz-Cl1ent";

// One throw-away PKI for each suite of HTTPS tests.
class WithTestPki : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { pki_ = new TestPki(); }
    static void TearDownTestSuite() {
        delete pki_;
        pki_ = nullptr;
    }
    static inline TestPki* pki_ = nullptr;
};

class PixHttps : public WithTestPki {
  protected:
    void SetUp() override {
        zeldu::Settings::set(QStringLiteral("pix.ca_bundle"), pki_->caFile());
        // Client certificates are required by default here, hence the certificate and key given to
        // the provider below.
        psp_ = std::make_unique<FakePspServer>(*pki_, kClientSecret);
        provider.BaseUrl = psp_->apiUrl();
        provider.TokenUrl = psp_->tokenUrl();
        provider.SetClientID(QString::fromLatin1(FakePspServer::kClientId));
        provider.SetClientSecret(kClientSecret);
        provider.SetArquivoCertificado(pki_->client().certFile);
        provider.SetArquivoChavePrivada(pki_->client().keyFile);
        pix.SetPSP(&provider);
        pix.Recebedor().SetNome(QStringLiteral("Frigorifico Modelo"));
        pix.Recebedor().SetCidade(QStringLiteral("Chapeco"));
        pix.SetTimeOut(10000);
    }
    void TearDown() override { zeldu::Settings::set(QStringLiteral("pix.ca_bundle"), std::nullopt); }

    std::unique_ptr<FakePspServer> psp_;
    TPixCDLoc pix;
    TestPSP provider;
};

}  // namespace pixtest
