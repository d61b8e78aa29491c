/*
 * Adapts the provider base to one bank: it picks the hosts for production or sandbox, requests the
 * token, adds the bank's headers and obtains client certificates. Endpoint calls reach it through
 * the virtual methods that the base invokes. The certificate services instead build their own URL
 * and CSR and post them directly with TransmitirHttp. They share http_ with the token request, so
 * the URL, which may trigger authentication, is worked out before the request is cleaned and its
 * headers are set.
 */
#include "REVivavi/pix/PixCDPSPItau.h"

#include <QFileInfo>
#include <QUuid>

#include "REVivavi/pix/PixCausa.h"
#include "platform/core/Settings.h"

namespace revivavi::pix {
namespace {
const QString kPost = QStringLiteral("POST");

// Sets a flag for the length of a call.
class Enquanto {
  public:
    explicit Enquanto(bool& flag) : flag_(flag) { flag_ = true; }
    // Runs on exceptions as well, so the flag cannot stay on after a failed call. It sets false
    // rather than the earlier value, so nested use on one flag would end it at the inner scope.
    ~Enquanto() { flag_ = false; }
    // A copy's destructor would switch the flag off while the original is still in scope.
    Enquanto(const Enquanto&) = delete;
    Enquanto& operator=(const Enquanto&) = delete;

  private:
    bool& flag_;
};
}  // namespace

TPixCDPSPItau::TPixCDPSPItau() = default;

bool TPixCDPSPItau::Producao() const {
    // False without a component and also for pre-production, which therefore uses the sandbox
    // addresses.
    return PixCD() && PixCD()->Ambiente() == TPixCDAmbienteLoc::ambProducao;
}

QString TPixCDPSPItau::URL(const char* hostSetting, const QString& path) {
    QString host = zeldu::Settings::value(QString::fromLatin1(hostSetting), QString()).trimmed();
    while (host.endsWith(u'/')) host.chop(1);
    if (host.isEmpty())
        Levantar<EPixException>(
            QStringLiteral("Configuração %1 não informada").arg(QString::fromLatin1(hostSetting)));
    return QStringLiteral("https://") + host + path;
}

QString TPixCDPSPItau::ObterURLAmbiente(TPixCDAmbienteLoc ambiente) {
    if (ambiente == TPixCDAmbienteLoc::ambProducao)
        return URL(kHostApiItau, QStringLiteral("/pix_recebimentos/v2"));
    return URL(kHostPortalItau, QStringLiteral("/sandboxapi/pix_recebimentos_ext_v2/v2"));
}

void TPixCDPSPItau::Autenticar() {
    // Chosen by the same production test as the API address, so that the token comes from the
    // environment in which it will be used.
    SolicitarTokenClientCredentials(Producao() ? URL(kHostSegurancaItau, QStringLiteral("/as/token.oauth2"))
                                               : URL(kHostPortalItau, QStringLiteral("/api/jwt")));
}

void TPixCDPSPItau::ConfigurarHeaders(const QString& AMethod, const QString& AURL) {
    TPSPCertificate::ConfigurarHeaders(AMethod, AURL);
    QString correlacao = xCorrelationID.trimmed();
    // A value set by the caller is sent on each request until it is changed; when it is blank,
    // each request gets a new UUID of its own.
    if (correlacao.isEmpty()) correlacao = QUuid::createUuid().toString(QUuid::WithBraces);
    if (!correlacao.isEmpty()) Http().Headers.append("x-correlationID: " + correlacao.toUtf8());
    // The token travels a second time in this header, which CabecalhosSecretos also lists, so the
    // log masks it there as well.
    if (PixCD() && PixCD()->Ambiente() == TPixCDAmbienteLoc::ambTeste && !Token().empty())
        Http().Headers.append("x-sandbox-token: " + Token().reveal().bytes());
}

void TPixCDPSPItau::AjustarParametrosConsulta(const QString&, const QString&) {
    // Called while CalcularURLEndPoint is still collecting parameters, so the value enters the
    // query of the current call.
    if (!SandboxStatusCode.isEmpty())
        URLQueryParams.SetValue(QStringLiteral("status_code"), SandboxStatusCode);
}

// The sandbox never sees a client certificate, and the production certificate request is made with
// the temporary token alone (the certificate it asks for does not exist yet).
bool TPixCDPSPItau::UsarCertificado(const QString& AMethod, const QString& AURL) {
    // The text matched is the end of the URL that URLCertificado builds for a first request. A
    // renewal ends in /renovacao, does not match, and can present the current certificate.
    return TPSPCertificate::UsarCertificado(AMethod, AURL) && Producao() &&
           !AURL.contains(QStringLiteral("/solicitacao"));
}

bool TPixCDPSPItau::UsarChavePrivada(const QString& AMethod, const QString& AURL) {
    return TPSPCertificate::UsarChavePrivada(AMethod, AURL) && Producao() &&
           !AURL.contains(QStringLiteral("/solicitacao"));
}

std::vector<const SecretText*> TPixCDPSPItau::Segredos() const {
    std::vector<const SecretText*> s = TPSPCertificate::Segredos();
    // The temporary token is never stored in fpToken, so the base's list would miss it and a
    // quoted answer could show it.
    s.push_back(&tokenTemporario_);
    return s;
}

// ---- certificate services ----

void TPixCDPSPItau::CarregarChavePrivada() {
    // Starts from an empty state, then tries the key file, the key held in memory and the
    // application's event, in that order. Finding none is not an error unless a file path was
    // configured.
    fSSLUtils.Limpar();
    const QString arquivo = ArquivoChavePrivada();
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo)) {
        fSSLUtils.CarregarChavePrivadaDeArquivo(arquivo);
    } else if (!ChavePrivada().empty()) {
        fSSLUtils.CarregarChavePrivada(ChavePrivada());
    } else if (QuandoNecessitarCredenciais) {
        SecretText resposta;
        QuandoNecessitarCredenciais(TTipoCredencial::crePrivKey, resposta);
        const PlainSecret plain = resposta.reveal();
        const QByteArray aparada = plain.bytes().trimmed();
        // A blank reply from the event counts as no key.
        if (!aparada.isEmpty()) fSSLUtils.CarregarChavePrivada(SecretText(aparada.toStdString()));
    }
    // Thrown without Levantar because the callers catch it and raise it again through Levantar,
    // which logs it once.
    if (!fSSLUtils.ChaveCarregada() && !arquivo.isEmpty())
        throw EPixException(QStringLiteral("Arquivo de chave privada não encontrado: %1").arg(arquivo));
}

QByteArray TPixCDPSPItau::GerarCertificadoCSR() {
    ExigirComponente();
    try {
        CarregarChavePrivada();
    } catch (const EPixException& e) {
        Levantar<EPixException>(e.Message());
    }
    const TPixRecebedor& recebedor = PixCD()->Recebedor();
    const std::pair<QString, const char*> exigidas[] = {
        {ClientID(), "ClientID"},
        {recebedor.Nome(), "PixCD.Recebedor.Nome"},
        {recebedor.Cidade(), "PixCD.Recebedor.Cidade"},
        {recebedor.UF(), "PixCD.Recebedor.UF"},
        {PixCD()->DadosAutomacao().NomeAplicacao, "PixCD.DadosAutomacao.NomeAplicacao"},
    };
    // Checked before a key is generated, so a missing property does not leave a new key behind.
    // The first blank one is named in the error.
    for (const auto& [valor, propriedade] : exigidas)
        if (valor.trimmed().isEmpty())
            Levantar<EPSPException>(
                QStringLiteral("Propriedade %1 não atribuida").arg(QString::fromLatin1(propriedade)));
    if (!fSSLUtils.ChaveCarregada()) {
        // No key configured: a new one, kept in memory so the certificate the bank issues for this
        // request can be used; ChavePrivadaCriptografada is how the caller stores it.
        fSSLUtils.GerarChavePrivada();
        // Stored as the key content, where the next CarregarChavePrivada finds it: a later
        // ChavePrivadaCriptografada then exports this same key, not another.
        SetChavePrivada(fSSLUtils.ChavePrivadaPEM().reveal().str());
        Log(QStringLiteral("GerarCertificadoCSR: nova chave privada gerada"), 2);
    }
    try {
        return fSSLUtils.CriarCSR({ClientID(), recebedor.Nome(), PixCD()->DadosAutomacao().NomeAplicacao,
                                   recebedor.Cidade(), recebedor.UF(), QStringLiteral("BR"), QString()});
    } catch (const EPixException& e) {
        Levantar<EPixException>(e.Message());
    }
}

QByteArray TPixCDPSPItau::ChavePrivadaCriptografada(const SecretText& senha) {
    try {
        CarregarChavePrivada();
        return fSSLUtils.ChavePrivadaPEMCriptografada(senha);
    } catch (const EPixException& e) {
        Levantar<EPixException>(e.Message());
    }
}

QString TPixCDPSPItau::URLCertificado(const QString& servico) {
    ExigirComponente();
    if (Producao()) return URL(kHostSegurancaItau, QStringLiteral("/seguranca/v1/certificado/") + servico);
    // This may send a token request over http_, so callers ask for the URL before they prepare
    // their own request.
    VerificarAutenticacao();  // the sandbox's certificate service takes the sandbox token
    return URL(kHostPortalItau, QStringLiteral("/sandboxapi/seguranca/v1/certificado/") + servico);
}

QByteArray TPixCDPSPItau::EnviarCSR(const QString& url, const QByteArray& csr) {
    Http().Document = csr;
    Http().MimeType = "text/plain";
    QByteArray resposta;
    int codigo = 0;
    {
        // The flag covers the exchange alone and is off again before the status is examined.
        Enquanto ocultar(OcultarRespostaNoLog);
        TransmitirHttp(kPost, url, resposta, codigo);
    }
    if (codigo != 200)
        Levantar<EPixHttpException>(
            ComCausa(QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3").arg(codigo).arg(kPost, url),
                     CausaDaResposta(codigo, resposta)));
    return resposta;
}

QByteArray TPixCDPSPItau::SolicitarCertificado(const SecretText& TokenTemporario) {
    const QString url = URLCertificado(QStringLiteral("solicitacao"));
    const QByteArray csr = GerarCertificadoCSR();
    LimparHTTP();
    // A blank temporary token counts as none, and the provider's current token is used instead.
    const bool temporario = !TokenTemporario.reveal().bytes().trimmed().isEmpty();
    // Kept only so that Segredos can mask it during the exchange. It is cleared on both exits,
    // after EnviarCSR has composed any error text.
    tokenTemporario_ = temporario ? TokenTemporario : SecretText();
    const SecretText& bearer = temporario ? TokenTemporario : Token();
    if (!bearer.empty()) Http().Headers.prepend("Authorization:Bearer " + bearer.reveal().bytes());
    try {
        QByteArray certificado = EnviarCSR(url, csr);
        tokenTemporario_.clear();
        return certificado;
    } catch (...) {
        tokenTemporario_.clear();
        throw;
    }
}

QByteArray TPixCDPSPItau::RenovarCertificado() {
    const QString url = URLCertificado(QStringLiteral("renovacao"));
    const QByteArray csr = GerarCertificadoCSR();
    LimparHTTP();
    // Checks the token and empties the request again, so the bearer header can only be added after
    // it.
    PrepararHTTP();
    ConfigurarAutenticacao(kPost, QStringLiteral("/renovacao"));
    return EnviarCSR(url, csr);
}

}  // namespace revivavi::pix
