#pragma once
// The PIX provider base: turns an endpoint's request into an authenticated HTTPS call to the PSP's PIX
// API. It builds the URL, keeps the OAuth2 token, runs the hooks and events around each exchange,
// follows redirects, decompresses answers and captures the PSP's problem reports. A bank provider
// derives from TPSPCertificate and supplies ObterURLAmbiente and Autenticar.
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>

#include "REVivavi/pix/PixCDLoc.h"
#include "REVivavi/pix/PixEndPointCob.h"
#include "REVivavi/pix/PixEndPointLoc.h"
#include "REVivavi/pix/PixHttpClient.h"
#include "REVivavi/pix/PixLogMask.h"
#include "REVivavi/pix/PixQueryParams.h"
#include "REVivavi/pix/PixSchemas.h"
#include "REVivavi/pix/PixTextUtils.h"

namespace revivavi::pix {

enum class TPIXAPIVersion {
    verNenhuma,
    verPropria,
    ver200,
    ver210,
    ver220,
    ver230,
    ver240,
    ver250,
    ver260,
    ver261,
    ver262
};

enum class TPSPScope {
    scCobWrite,
    scCobRead,
    scCobVWrite,
    scCobVRead,
    scLoteCobVWrite,
    scLoteCobVRead,
    scPixWrite,
    scPixRead,
    scWebhookWrite,
    scWebhookRead,
    scPayloadLocationWrite,
    scPayloadLocationRead
};

class TPixCDPSP {
  public:
    // (in-out URL, in-out method, request headers, in-out request body)
    using TQuandoTransmitirHttp = std::function<void(QString&, QString&, QList<QByteArray>&, QByteArray&)>;
    // (URL, method, answer headers, in-out result code, in-out answer)
    using TQuandoReceberRespostaHttp =
        std::function<void(const QString&, const QString&, const QList<QByteArray>&, int&, QByteArray&)>;
    // (endpoint, in-out URL, in-out method)
    using TQuandoAcessarEndPoint = std::function<void(const QString&, QString&, QString&)>;
    // (endpoint, URL, method, in-out result code, in-out answer)
    using TQuandoReceberRespostaEndPoint =
        std::function<void(const QString&, const QString&, const QString&, int&, QByteArray&)>;
    // (in-out token, in-out validity)
    using TOnAntesAutenticar = std::function<void(QString&, QDateTime&)>;
    using TOnDepoisAutenticar = std::function<void(const QString&, const QDateTime&)>;

    TPixCDPSP();
    virtual ~TPixCDPSP();
    TPixCDPSP(const TPixCDPSP&) = delete;
    TPixCDPSP& operator=(const TPixCDPSP&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TPixCDPSP"); }
    QString Name;

    TPIXAPIVersion APIVersion() const { return apiVersion_; }
    void SetAPIVersion(TPIXAPIVersion value) { apiVersion_ = value; }
    const QString& ChavePIX() const { return chavePix_; }
    void SetChavePIX(const QString& value);
    TPIXTipoChave TipoChave() const { return tipoChave_; }
    void SetTipoChave(TPIXTipoChave) {}  // the kind always follows the key

    QString ClientID() const;
    void SetClientID(const QString& value);
    const SecretText& ClientSecret() const { return clientSecret_; }
    void SetClientSecret(std::string_view value);

    TPixCDLoc* PixCD() const { return pixCD_; }
    void SetPixCD(TPixCDLoc* component);

    TPixEndPointLoc& epLoc() { return *epLoc_; }
    TPixEndPointCob& epCob() { return *epCob_; }
    TPixEndPointCobV& epCobV() { return *epCobV_; }
    TPixHttpClient& Http() { return *http_; }

    std::set<TPSPScope> Scopes;
    QStringList URLPathParams;
    TQueryParams URLQueryParams;
    bool IsBacen = true;

    bool Autenticado() const { return autenticado_; }
    const QDateTime& ValidadeToken() const { return validadeToken_; }

    TQuandoTransmitirHttp QuandoTransmitirHttp;
    TQuandoReceberRespostaHttp QuandoReceberRespostaHttp;
    TQuandoAcessarEndPoint fpQuandoAcessarEndPoint;
    TQuandoReceberRespostaEndPoint fpQuandoReceberRespostaEndPoint;
    TOnAntesAutenticar OnAntesAutenticar;
    TOnDepoisAutenticar OnDepoisAutenticar;

    virtual void PrepararHTTP();
    virtual bool AcessarEndPoint(const QString& AMethod, const QString& AEndPoint, QByteArray& AResultString,
                                 int& AResultCode);
    virtual bool TransmitirHttp(const QString& AMethod, const QString& AURL, QByteArray& AResultString,
                                int& AResultCode);
    virtual void TratarRetornoComErro(int AResultCode, const QByteArray& RespostaHttp,
                                      TPixProblema& AProblema);
    virtual QString EscopoParaTexto(TPSPScope scope) const;

    // Why an exchange did not bring the answer the call expected, as an error message gives it after
    // its own text: the transport's reason, or the HTTP status and the start of the answer, with
    // every credential the provider knows masked.
    QString CausaDaResposta(int AResultCode, const QByteArray& RespostaHttp) const;
    // The same for the problem an endpoint kept of a failed call.
    QString CausaDoProblema(const TPixProblema& AProblema) const;

    virtual void Clear();
    virtual void Autenticar();
    virtual void VerificarValidadeToken();
    virtual void RenovarToken();
    virtual void VerificarAutenticacao();

    // Logs "<class>: <message>" at level 1 through the linked component (masked: a message may quote a
    // URL), then throws.
    template <class E>
    [[noreturn]] void Levantar(const QString& message) {
        E e(message);
        if (pixCD_) pixCD_->RegistrarLog(e.ClassName() + QStringLiteral(": ") + ParaLog(message), 1);
        throw e;
    }

  protected:
    virtual QString ObterURLAmbiente(TPixCDAmbienteLoc ambiente);
    virtual void ConfigurarHTTP();
    virtual void ConfigurarProxy();
    virtual void ConfigurarTimeOut();
    virtual void ConfigurarHeaders(const QString& AMethod, const QString& AURL);
    virtual void ConfigurarAutenticacao(const QString& AMethod, const QString& AEndPoint);
    virtual void AjustarParametrosCaminho(const QString& AMethod, const QString& AEndPoint) {}
    virtual void AjustarParametrosConsulta(const QString& AMethod, const QString& AEndPoint) {}
    virtual void AjustarCorpo(const QString& AMethod, const QString& AEndPoint, QByteArray& ABody) {}
    virtual void LimparHTTP();
    virtual QString CalcularURLEndPoint(const QString& AMethod, const QString& AEndPoint);
    virtual QString ObterCaminhoEndPoint(const QString& AMethod, const QString& AEndPoint);
    virtual void PreencherProblemaHttp(int AResultCode, const QByteArray& RespostaHttp,
                                       TPixProblema& AProblema);

    // Headers whose values are credentials: masked in the log and never carried to another host.
    virtual QStringList CabecalhosSecretos() const;
    // Every secret value the provider holds, for the log mask.
    virtual std::vector<const SecretText*> Segredos() const;
    PixLogMask Mascara() const;
    // A URL or a message as the log may show it: the same mask as headers and bodies.
    QString ParaLog(const QString& texto) const { return Mascara().Texto(texto.toUtf8()); }

    // Logs through the component when its level reaches nivelMinimo (at level 1 in its file).
    void Log(const QString& linha, int nivelMinimo, quint8 nivelRegistro = 1) const;
    // Whether lines of that level are kept: masking a body is skipped when they are not.
    bool NivelLogAtivo(int nivelMinimo) const { return pixCD_ && pixCD_->NivelLog() >= nivelMinimo; }
    void ExigirComponente();
    // Logs what a hook changed of the URL and the method, old " -> " new.
    void LogarMudancas(const QString& urlAntes, const QString& url, const QString& metodoAntes,
                       const QString& metodo) const;

    // The OAuth2 client-credentials request most PSPs take: the form grant_type, client_id and
    // client_secret posted to url; on 200 the answer's access_token, expires_in and refresh_token are
    // kept. Raises "Erro HTTP: ..." on any other status and "Erro de Autenticação" without a token.
    void SolicitarTokenClientCredentials(const QString& url);
    // For the bank provider's token request.
    void DefinirToken(std::string_view token, const QDateTime& validade, std::string_view refreshToken = {});
    void SetAutenticado(bool value) { autenticado_ = value; }
    const SecretText& Token() const { return fpToken; }
    const SecretText& RefreshToken() const { return fpRefreshToken; }
    // True after a redirect took the call to another host: the credential headers and the body stay
    // behind.
    bool EmOutroHost() const { return emOutroHost_; }

    // Certificates the PSP returns are logged as their size only.
    bool OcultarRespostaNoLog = false;
    bool fpAutenticouManual = false;
    SecretText fpToken;
    SecretText fpRefreshToken;

  private:
    friend class TPixCDLoc;
    friend class TPixEndPointLoc;
    friend class TPixEndPointCobranca;
    void DesvincularComponente(TPixCDLoc* component);
    bool AutenticacaoManual();
    bool Trocar(QString& method, QString& url);
    void RemoverCabecalhosSecretos();

    TPIXAPIVersion apiVersion_ = TPIXAPIVersion::ver262;
    QString chavePix_;
    TPIXTipoChave tipoChave_ = TPIXTipoChave::tchNenhuma;
    SecretText clientId_;
    SecretText clientSecret_;
    TPixCDLoc* pixCD_ = nullptr;
    std::unique_ptr<TPixHttpClient> http_;
    std::unique_ptr<TPixEndPointLoc> epLoc_;
    std::unique_ptr<TPixEndPointCob> epCob_;
    std::unique_ptr<TPixEndPointCobV> epCobV_;
    bool autenticado_ = false;
    QDateTime validadeToken_;
    bool emOutroHost_ = false;
    // Why the last call stopped at a redirect it would not follow, and the status it stopped at.
    QString redirecionamentoRecusado_;
    int codigoDoRecusado_ = 0;
    // The problem of a call that came back with that refused redirect; false for any other answer.
    bool ProblemaDoRedirecionamento(int AResultCode, TPixProblema& AProblema) const;
};

// Adds the client certificate, private key and PFX (each a file or a content, never both) and the
// PFX password.
class TPSPCertificate : public TPixCDPSP {
  public:
    TPSPCertificate();
    QString ClassName() const override { return QStringLiteral("TPSPCertificate"); }

    const QString& ArquivoCertificado() const { return arquivoCertificado_; }
    const QString& ArquivoChavePrivada() const { return arquivoChavePrivada_; }
    const QString& ArquivoPFX() const { return arquivoPFX_; }
    void SetArquivoCertificado(const QString& path);
    void SetArquivoChavePrivada(const QString& path);
    void SetArquivoPFX(const QString& path);

    const SecretText& Certificado() const { return certificado_; }
    const SecretText& ChavePrivada() const { return chavePrivada_; }
    const SecretText& PFX() const { return pfx_; }
    const SecretText& SenhaPFX() const { return senhaPFX_; }
    void SetCertificado(std::string_view content);
    void SetChavePrivada(std::string_view content);
    void SetPFX(std::string_view content);
    void SetSenhaPFX(std::string_view value);

  protected:
    void ConfigurarHeaders(const QString& AMethod, const QString& AURL) override;
    std::vector<const SecretText*> Segredos() const override;
    virtual bool UsarPFX(const QString& AMethod, const QString& AURL);
    virtual bool UsarCertificado(const QString& AMethod, const QString& AURL);
    virtual bool UsarChavePrivada(const QString& AMethod, const QString& AURL);

  private:
    QString arquivoCertificado_, arquivoChavePrivada_, arquivoPFX_;
    SecretText certificado_, chavePrivada_, pfx_, senhaPFX_;
};

}  // namespace revivavi::pix
