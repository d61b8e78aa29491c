#pragma once
// The PIX provider of bank 341: the sandbox and production URLs (host names are settings), the OAuth2
// client-credentials token, the headers the bank requires (correlation id, sandbox token), the rule
// for when the client certificate goes along, and the bank's certificate services (CSR, request with
// a temporary token, renewal).
#include <functional>

#include "REVivavi/pix/PixCDPSP.h"
#include "REVivavi/pix/PixOpenSSLUtils.h"

namespace revivavi::pix {

// Settings that name the bank's hosts ("host" or "host:port").
inline constexpr const char* kHostPortalItau = "pix.itau.portal_host";       // sandbox and pre-production
inline constexpr const char* kHostSegurancaItau = "pix.itau.security_host";  // production token, certificates
inline constexpr const char* kHostApiItau = "pix.itau.api_host";             // production PIX API

enum class TTipoCredencial { crePubKey, crePrivKey, crePFX, creCertX09 };

class TPixCDPSPItau : public TPSPCertificate {
  public:
    // (kind, in-out answer): asks the application for a credential that is not configured.
    using TQuandoNecessitarCredenciais = std::function<void(TTipoCredencial, SecretText&)>;

    TPixCDPSPItau();
    QString ClassName() const override { return QStringLiteral("TPixCDPSPItau"); }

    // Sent as the query parameter "status_code" on every API call (the sandbox answers with it).
    QString SandboxStatusCode;
    // Sent as "x-correlationID"; when empty each exchange gets a new one.
    QString xCorrelationID;
    TQuandoNecessitarCredenciais QuandoNecessitarCredenciais;

    void Autenticar() override;

    // The request in PEM for the configured (or asked, or else newly made) private key.
    QByteArray GerarCertificadoCSR();
    // The certificate the bank issues for a new CSR; the temporary token, when not blank, is the
    // bearer (the production request carries no client certificate).
    QByteArray SolicitarCertificado(const SecretText& TokenTemporario);
    QByteArray RenovarCertificado();
    // A key made for a CSR lives in ChavePrivada only; this is the one way to keep it: encrypted.
    QByteArray ChavePrivadaCriptografada(const SecretText& senha);

  protected:
    QString ObterURLAmbiente(TPixCDAmbienteLoc ambiente) override;
    void ConfigurarHeaders(const QString& AMethod, const QString& AURL) override;
    void AjustarParametrosConsulta(const QString& AMethod, const QString& AEndPoint) override;
    bool UsarCertificado(const QString& AMethod, const QString& AURL) override;
    bool UsarChavePrivada(const QString& AMethod, const QString& AURL) override;
    std::vector<const SecretText*> Segredos() const override;

  private:
    bool Producao() const;
    // "https://" + the host of that setting + path.
    QString URL(const char* hostSetting, const QString& path);
    QString URLCertificado(const QString& servico);
    // From the file, else the content, else the application; nothing configured leaves none loaded.
    void CarregarChavePrivada();
    // POSTs the CSR to the certificate service; the bank's answer is the certificate.
    QByteArray EnviarCSR(const QString& url, const QByteArray& csr);

    TOpenSSLUtils fSSLUtils;
    SecretText tokenTemporario_;
};

}  // namespace revivavi::pix
