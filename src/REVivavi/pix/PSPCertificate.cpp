/*
 * Holds the client certificate settings of a payment provider and copies them into the HTTP client
 * for each request. Certificate, private key and PFX can each come from a file or from content in
 * memory, and setting one form clears the other, so the latest setter wins. ConfigurarHeaders then
 * chooses between the PFX and the certificate and key pair, and adds the password.
 */
#include "REVivavi/pix/PixCDPSP.h"

namespace revivavi::pix {

TPSPCertificate::TPSPCertificate() = default;

// An empty path also clears the content, so it removes the certificate altogether.
void TPSPCertificate::SetArquivoCertificado(const QString& path) {
    arquivoCertificado_ = path;
    certificado_.clear();
}

void TPSPCertificate::SetArquivoChavePrivada(const QString& path) {
    arquivoChavePrivada_ = path;
    chavePrivada_.clear();
}

void TPSPCertificate::SetArquivoPFX(const QString& path) {
    arquivoPFX_ = path;
    pfx_.clear();
}

void TPSPCertificate::SetCertificado(std::string_view content) {
    certificado_.assign(content);
    arquivoCertificado_.clear();
}

void TPSPCertificate::SetChavePrivada(std::string_view content) {
    chavePrivada_.assign(content);
    arquivoChavePrivada_.clear();
}

// The PFX takes precedence in ConfigurarHeaders, so a certificate or key set before stays stored
// but goes unused until the PFX is removed.
void TPSPCertificate::SetPFX(std::string_view content) {
    pfx_.assign(content);
    arquivoPFX_.clear();
}

void TPSPCertificate::SetSenhaPFX(std::string_view value) {
    if (senhaPFX_.equals(value)) return;
    senhaPFX_.assign(value);
}

// Neither the method nor the address influences the answer in this implementation.
bool TPSPCertificate::UsarPFX(const QString&, const QString&) {
    return !pfx_.empty() || !arquivoPFX_.isEmpty();
}

bool TPSPCertificate::UsarCertificado(const QString&, const QString&) {
    return !certificado_.empty() || !arquivoCertificado_.isEmpty();
}

bool TPSPCertificate::UsarChavePrivada(const QString&, const QString&) {
    return !chavePrivada_.empty() || !arquivoChavePrivada_.isEmpty();
}

// The pointers refer to members of this object, so the list must not be used after the object is
// gone. A new secret member belongs in this list too.
std::vector<const SecretText*> TPSPCertificate::Segredos() const {
    std::vector<const SecretText*> s = TPixCDPSP::Segredos();
    s.insert(s.end(), {&certificado_, &chavePrivada_, &pfx_, &senhaPFX_});
    return s;
}

void TPSPCertificate::ConfigurarHeaders(const QString& AMethod, const QString& AURL) {
    TPixCDPSP::ConfigurarHeaders(AMethod, AURL);
    TlsClientCredentials& tls = Http().Tls;
    // The HTTP client keeps its settings between requests; without this, a PFX used earlier would
    // remain beside a certificate chosen now.
    tls.Clear();
    QStringList arquivos;
    if (UsarPFX(AMethod, AURL)) {
        if (!pfx_.empty())
            tls.PfxContent = pfx_;
        else
            tls.PfxFile = arquivoPFX_;
        // The log names the file, or says only that content is in use; the secret itself never
        // enters the text.
        arquivos << QStringLiteral("PFX: ") + (pfx_.empty() ? arquivoPFX_ : QStringLiteral("(conteúdo)"));
    } else {
        if (UsarCertificado(AMethod, AURL)) {
            if (!certificado_.empty())
                tls.CertificateContent = certificado_;
            else
                tls.CertificateFile = arquivoCertificado_;
            arquivos << QStringLiteral("Certificado: ") +
                            (certificado_.empty() ? arquivoCertificado_ : QStringLiteral("(conteúdo)"));
        }
        if (UsarChavePrivada(AMethod, AURL)) {
            if (!chavePrivada_.empty())
                tls.PrivateKeyContent = chavePrivada_;
            else
                tls.PrivateKeyFile = arquivoChavePrivada_;
            arquivos << QStringLiteral("ChavePrivada: ") +
                            (chavePrivada_.empty() ? arquivoChavePrivada_ : QStringLiteral("(conteúdo)"));
        }
    }
    // One password serves both the PFX and an encrypted private key. It is held back when no
    // credential was set.
    if (!senhaPFX_.empty() && !tls.IsEmpty()) tls.KeyPassword = senhaPFX_;
    if (!arquivos.isEmpty()) Log(QStringLiteral("  TLS: ") + arquivos.join(QStringLiteral(", ")), 4, 4);
}

}  // namespace revivavi::pix
