/*
 * Carries an endpoint's request to the PSP and turns a failed answer into a problem record. A call
 * starts at PrepararHTTP, which demands a linked component, obtains or renews the token and then
 * empties the request state. AcessarEndPoint next adds the bearer header, builds the URL, runs the
 * endpoint hooks and hands over to TransmitirHttp, and TratarRetornoComErro explains a failure.
 * All of these steps share one http_ object and the URL parameter lists, so parameters set before
 * PrepararHTTP are lost. Log lines that quote URLs, bodies or messages go through one mask built
 * from the secrets currently held.
 */
#include "REVivavi/pix/PixCDPSP.h"

#include <algorithm>
#include <iterator>

#include "REVivavi/pix/PixCausa.h"
#include "REVivavi/pix/PixEndPointLoc.h"
#include "REVivavi/pix/PixJson.h"
#include "platform/core/Clock.h"
#include "platform/core/FormatSettings.h"

namespace revivavi::pix {

namespace {
// The longest a bank's token is taken to live (banks give minutes to an hour).
constexpr qint64 kValidadeMaximaTokenSegundos = 24 * 60 * 60;
}  // namespace

// Members are initialised in declaration order, so http_ already exists when the endpoints receive
// the pointer to this provider.
TPixCDPSP::TPixCDPSP()
    : Scopes{TPSPScope::scCobWrite, TPSPScope::scCobRead, TPSPScope::scPixWrite, TPSPScope::scPixRead},
      http_(std::make_unique<TPixHttpClient>()),
      epLoc_(std::make_unique<TPixEndPointLoc>(this)),
      epCob_(std::make_unique<TPixEndPointCob>(this)),
      epCobV_(std::make_unique<TPixEndPointCobV>(this)) {}

// The component is told first, while the provider is still whole, so that it does not keep a
// pointer to a dead object. The endpoints hold a pointer back to the provider and therefore go
// before http_ and the tokens.
TPixCDPSP::~TPixCDPSP() {
    if (pixCD_) pixCD_->DesvincularPSP(this);
    epCobV_.reset();
    epCob_.reset();
    epLoc_.reset();
}

// ---- properties ----

void TPixCDPSP::SetChavePIX(const QString& value) {
    // The comparison uses the value as given, while the stored key is trimmed: a key passed again
    // with spaces around it is detected again and stored in the same trimmed form.
    if (value == chavePix_) return;
    const QString chave = value.trimmed();
    const TPIXTipoChave tipo = DetectarTipoChave(chave);
    if (tipo == TPIXTipoChave::tchNenhuma)
        Levantar<EPixException>(QStringLiteral("Chave Inválida: %1").arg(value));
    // Key and kind change together and only after detection succeeded, so a refused value leaves
    // the previous pair in force.
    chavePix_ = chave;
    tipoChave_ = tipo;
}

QString TPixCDPSP::ClientID() const { return QString::fromUtf8(clientId_.reveal().bytes()); }

void TPixCDPSP::SetClientID(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // Setting the same id again keeps the current token. A different id drops the authenticated
    // state, so the next VerificarAutenticacao obtains a token for the new client.
    if (clientId_.equals(std::string_view(utf8.constData(), size_t(utf8.size())))) return;
    clientId_.assign(std::string_view(utf8.constData(), size_t(utf8.size())));
    autenticado_ = false;
}

void TPixCDPSP::SetClientSecret(std::string_view value) {
    // Same rule as for the id: only a real change of the secret forces a new authentication.
    if (clientSecret_.equals(value)) return;
    clientSecret_.assign(value);
    autenticado_ = false;
}

void TPixCDPSP::SetPixCD(TPixCDLoc* component) {
    if (component == pixCD_) return;
    TPixCDLoc* anterior = pixCD_;
    // The new link is stored before either component is called. If SetPSP calls back into SetPixCD
    // with the same component, the first test returns at once and the mutual linking ends there.
    pixCD_ = component;
    if (anterior) anterior->DesvincularPSP(this);
    if (component && component->PSP() != this) component->SetPSP(this);
}

void TPixCDPSP::DesvincularComponente(TPixCDLoc* component) {
    // A notice from a component that has already been replaced must not cut the link to its
    // successor.
    if (pixCD_ == component) pixCD_ = nullptr;
}

// ---- logging ----

void TPixCDPSP::Log(const QString& linha, int nivelMinimo, quint8 nivelRegistro) const {
    // NivelLogAtivo is false when no component is linked, which is what makes the dereference
    // valid here. nivelMinimo decides whether the line is kept; nivelRegistro is only the level
    // passed on with it.
    if (NivelLogAtivo(nivelMinimo)) pixCD_->RegistrarLog(linha, nivelRegistro);
}

QStringList TPixCDPSP::CabecalhosSecretos() const {
    return {QStringLiteral("Authorization"), QStringLiteral("Proxy-Authorization"),
            QStringLiteral("x-sandbox-token")};
}

std::vector<const SecretText*> TPixCDPSP::Segredos() const {
    // These are pointers to the live members, not copies, so the list is for immediate use and
    // must not outlive the provider or its component. A derived class that holds further secrets
    // extends this list, or they would reach the log unmasked.
    std::vector<const SecretText*> s{&clientSecret_, &fpToken, &fpRefreshToken, &http_->Password,
                                     &http_->Proxy.Pass};
    if (pixCD_) s.push_back(&pixCD_->Proxy().Pass);
    return s;
}

PixLogMask TPixCDPSP::Mascara() const {
    // Built anew at each use because tokens, credentials and the linked component can change
    // between two log lines. That work is why callers test NivelLogAtivo before masking a body.
    PixLogMask m;
    m.CabecalhosSecretos = CabecalhosSecretos();
    m.Segredos = Segredos();
    // A Basic credential is one base64 text, in which the password's own forms do not show: the HTTP
    // client's user and password, and the client's id and secret, which a PSP taking them as HTTP
    // Basic puts in its own header.
    m.Credenciais = {{http_->UserName, &http_->Password}, {ClientID(), &clientSecret_}};
    return m;
}

void TPixCDPSP::LogarMudancas(const QString& urlAntes, const QString& url, const QString& metodoAntes,
                              const QString& metodo) const {
    if (url != urlAntes)
        Log(QStringLiteral("  URL modificada: ") + ParaLog(urlAntes) + QStringLiteral(" -> ") + ParaLog(url),
            3);
    if (metodo != metodoAntes)
        Log(QStringLiteral("  Method modificado: ") + metodoAntes + QStringLiteral(" -> ") + metodo, 3);
}

void TPixCDPSP::ExigirComponente() {
    // With no component there is also no log, so this error is thrown without being recorded.
    if (!pixCD_) Levantar<EPixException>(QStringLiteral("Componente PSP não atribuido"));
}

// ---- token lifecycle ----

void TPixCDPSP::Clear() {
    // Resets request and endpoint data only; the token and the authenticated flag are not touched
    // here.
    http_->Clear();
    URLQueryParams.Clear();
    epLoc_->Clear();
    epCob_->Clear();
    epCobV_->Clear();
}

void TPixCDPSP::DefinirToken(std::string_view token, const QDateTime& validade,
                             std::string_view refreshToken) {
    // Replaces the whole token state at once. Leaving out refreshToken erases the former one, and
    // an invalid validade means that VerificarValidadeToken never treats the token as expired.
    fpToken.assign(token);
    fpRefreshToken.assign(refreshToken);
    validadeToken_ = validade;
    autenticado_ = true;
}

// The base obtains no token: it only marks the provider as authenticated, and with fpToken empty
// no Authorization header is sent. A provider whose bank needs a token overrides this.
void TPixCDPSP::Autenticar() { autenticado_ = true; }

void TPixCDPSP::SolicitarTokenClientCredentials(const QString& url) {
    // The token request uses the same http_ as the endpoint calls, so leftovers of an earlier
    // request must go first. This also wipes the URL parameters.
    LimparHTTP();
    TQueryParams form;
    form.Add(QStringLiteral("grant_type=client_credentials"));
    form.Add(QStringLiteral("client_id=") + ClientID());
    form.Add(QStringLiteral("client_secret=") + QString::fromUtf8(clientSecret_.reveal().bytes()));
    http_->Document = form.AsURL().toUtf8();
    http_->MimeType = "application/x-www-form-urlencoded";
    QByteArray resposta;
    int codigo = 0;
    // Sent directly, not through AcessarEndPoint, because the URL is already complete and neither
    // a bearer header nor the endpoint hooks belong to a token request.
    TransmitirHttp(QStringLiteral("POST"), url, resposta, codigo);
    // The form contains the client secret in plain text, so it is dropped before any of the checks
    // below can throw.
    http_->Document.clear();
    if (codigo != 200)
        Levantar<EPixHttpException>(ComCausa(
            QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3").arg(codigo).arg(QStringLiteral("POST"), url),
            CausaDaResposta(codigo, resposta)));
    QString token, refresh;
    qint64 validade = 0;
    try {
        const pixjson::Json j = pixjson::Analisar(resposta);
        token = pixjson::Texto(j, "access_token").trimmed();
        refresh = pixjson::Texto(j, "refresh_token");
        validade = pixjson::Inteiro(j, "expires_in");
    } catch (const EPixException&) {
        token.clear();  // an answer that is not the token's JSON carries no token
    }
    // The answer is quoted with its token fields masked: an answer refused for another field may
    // still carry a token.
    if (token.isEmpty())
        Levantar<EPixHttpException>(ComCausa(
            QStringLiteral("Erro de Autenticação"),
            QStringLiteral("resposta sem access_token válido, ") + CausaDaResposta(codigo, resposta)));
    // The token goes back in a header line: a line break in it would add lines of the server's choosing.
    if (std::any_of(token.cbegin(), token.cend(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }))
        Levantar<EPixHttpException>(QStringLiteral(
            "Erro de Autenticação: o token recebido tem quebra de linha ou caractere de controle"));
    // A lifetime past any bank's (or one that overflows the date) would keep the token for good.
    validade = std::clamp<qint64>(validade, 0, kValidadeMaximaTokenSegundos);
    // With expires_in 300 the token lasts five minutes from now; 100000 is cut to 86400, one day;
    // a negative number becomes 0, so the token counts as expired as soon as the clock moves on.
    DefinirToken(token.toStdString(), zeldu::Clock::now().addSecs(validade), refresh.toStdString());
}

bool TPixCDPSP::AutenticacaoManual() {
    if (!OnAntesAutenticar) return false;
    QString token;
    QDateTime validade;
    OnAntesAutenticar(token, validade);
    // A blank token or an invalid date means the application declined, and VerificarAutenticacao
    // goes on to Autenticar.
    if (token.trimmed().isEmpty() || !validade.isValid()) return false;
    const QByteArray utf8 = token.toUtf8();
    DefinirToken(std::string_view(utf8.constData(), size_t(utf8.size())), validade);
    fpAutenticouManual = true;
    Log(QStringLiteral("Efetuada autenticação manual. Validade: ") +
            zeldu::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), validade),
        2);
    return true;
}

void TPixCDPSP::VerificarAutenticacao() {
    // The application's own token has priority, and Autenticar runs only if none was supplied.
    // OnDepoisAutenticar is raised for the automatic path alone.
    if (!autenticado_ && !AutenticacaoManual()) {
        Log(QStringLiteral("Autenticar"), 3);
        Autenticar();
        if (OnDepoisAutenticar)
            OnDepoisAutenticar(QString::fromUtf8(fpToken.reveal().bytes()), validadeToken_);
    }
    // Runs for a token just obtained as well, so a manual token that is already out of date is
    // replaced before the call.
    VerificarValidadeToken();
}

void TPixCDPSP::VerificarValidadeToken() {
    // A token without a valid date is kept indefinitely. The limit itself still counts as valid:
    // one that ends at 12:00:00 is accepted at that instant and renewed after it.
    if (!validadeToken_.isValid() || zeldu::Clock::now() <= validadeToken_) return;
    Log(QStringLiteral("RenovarToken"), 3);
    RenovarToken();
}

void TPixCDPSP::RenovarToken() {
    // Renewal is a full new authentication. It neither uses fpRefreshToken nor asks
    // OnAntesAutenticar, so an expired manual token gives way to an automatic one.
    Autenticar();
    if (OnDepoisAutenticar) OnDepoisAutenticar(QString::fromUtf8(fpToken.reveal().bytes()), validadeToken_);
}

// ---- preparing a call ----

void TPixCDPSP::PrepararHTTP() {
    Log(QStringLiteral("PrepararHTTP"), 3);
    ExigirComponente();
    VerificarAutenticacao();
    // Comes last because authentication may have just used http_ for its own form. Path and query
    // parameters for the call must be set after this point.
    LimparHTTP();
}

void TPixCDPSP::LimparHTTP() {
    http_->Clear();
    URLPathParams.clear();
    URLQueryParams.Clear();
    // User and password are emptied explicitly so that the Basic credentials of one call do not go
    // out with the next.
    http_->UserName.clear();
    http_->Password.clear();
}

QString TPixCDPSP::ObterURLAmbiente(TPixCDAmbienteLoc) {
    // There is no default address: a provider that does not override this method fails on its
    // first URL, with its class name in the message.
    Levantar<EPixHttpException>(QStringLiteral("Método %1 não implementado na Classe %2")
                                    .arg(QStringLiteral("ObterURLAmbiente"), ClassName()));
}

void TPixCDPSP::ConfigurarHTTP() {
    ConfigurarProxy();
    ConfigurarTimeOut();
}

void TPixCDPSP::ConfigurarProxy() {
    if (!pixCD_) return;
    const THttpProxy& proxy = pixCD_->Proxy();
    // The proxy password is deliberately absent from this line.
    Log(QStringLiteral("ConfigurarProxy( %1:%2, User: %3 )").arg(proxy.Host, proxy.Port, proxy.User), 4);
    // The values are copied even when Host is empty, so removing the proxy from the component
    // removes it here too.
    http_->Proxy.Host = proxy.Host;
    http_->Proxy.Port = proxy.Port;
    http_->Proxy.User = proxy.User;
    http_->Proxy.Pass = proxy.Pass;
}

void TPixCDPSP::ConfigurarTimeOut() {
    // Zero on the component means that the HTTP client keeps the time-out it already has.
    if (pixCD_ && pixCD_->TimeOut() != 0) http_->TimeOut = pixCD_->TimeOut();
}

void TPixCDPSP::ConfigurarHeaders(const QString& AMethod, const QString& AURL) {
    Log(QStringLiteral("ConfigurarHeaders"), 3);
    http_->Headers.append("Accept-Encoding: gzip, compress, deflate");
}

void TPixCDPSP::ConfigurarAutenticacao(const QString& AMethod, const QString& AEndPoint) {
    if (fpToken.empty()) return;
    const PlainSecret token = fpToken.reveal();
    http_->Headers.prepend("Authorization:Bearer " + token.bytes());
}

QString TPixCDPSP::ObterCaminhoEndPoint(const QString& AMethod, const QString& AEndPoint) {
    return AEndPoint.trimmed();
}

QString TPixCDPSP::CalcularURLEndPoint(const QString& AMethod, const QString& AEndPoint) {
    const QString caminho = ObterCaminhoEndPoint(AMethod, AEndPoint);
    QString url = ObterURLAmbiente(pixCD_ ? pixCD_->Ambiente() : TPixCDAmbienteLoc::ambTeste).trimmed();
    while (url.endsWith(u'/')) url.chop(1);
    url += caminho;
    // Both hooks run before the lists are read, so a derived class can still add or change
    // parameters for this very call.
    AjustarParametrosCaminho(AMethod, AEndPoint);
    AjustarParametrosConsulta(AMethod, AEndPoint);
    for (const QString& parametro : URLPathParams) {
        QString p = URLEncode(parametro);
        while (p.endsWith(u'/')) p.chop(1);
        if (!url.endsWith(u'/')) url += u'/';
        url += p;
    }
    const QString consulta = URLQueryParams.AsURL();
    if (!consulta.isEmpty()) url += u'?' + consulta;
    if (NivelLogAtivo(4)) Log(QStringLiteral("  URL: ") + ParaLog(url), 4);
    return url;
}

QString TPixCDPSP::EscopoParaTexto(TPSPScope scope) const {
    // In the order of TPSPScope.
    static const char* const kNomes[] = {
        "cob.write",
        "cob.read",
        "cobv.write",
        "cobv.read",
        "lotecobv.write",
        "lotecobv.read",
        "pix.write",
        "pix.read",
        "webhook.write",
        "webhook.read",
        "payloadlocation.write",
        "payloadlocation.read",
    };
    // Twelve names must match the last enumerator's index, 11, plus one. This catches a missing
    // name but not two names in the wrong order, since the lookup is purely by position.
    static_assert(std::size(kNomes) == size_t(TPSPScope::scPayloadLocationRead) + 1);
    return QString::fromLatin1(kNomes[size_t(scope)]);
}

// ---- calling an endpoint ----

bool TPixCDPSP::AcessarEndPoint(const QString& AMethod, const QString& AEndPoint, QByteArray& AResultString,
                                int& AResultCode) {
    // Cleared first so that a failed exchange cannot leave the previous answer in the caller's
    // variables.
    AResultString.clear();
    AResultCode = 0;
    Log(QStringLiteral("AcessarEndPoint( %1, %2 )").arg(AMethod, AEndPoint), 2);
    ConfigurarAutenticacao(AMethod, AEndPoint);
    QString url = CalcularURLEndPoint(AMethod, AEndPoint);
    QString metodo = AMethod;
    if (fpQuandoAcessarEndPoint) {
        const QString urlAntes = url, metodoAntes = metodo;
        // The hook sees the finished URL, query included, and whatever it leaves in url and metodo
        // is what gets transmitted.
        fpQuandoAcessarEndPoint(AEndPoint, url, metodo);
        LogarMudancas(urlAntes, url, metodoAntes, metodo);
    }
    // ok is settled before the answer hook runs: the hook can change the code and the body, but
    // not the value returned.
    const bool ok = TransmitirHttp(metodo, url, AResultString, AResultCode);
    if (fpQuandoReceberRespostaEndPoint) {
        const int codigoAntes = AResultCode;
        const QByteArray respostaAntes = AResultString;
        fpQuandoReceberRespostaEndPoint(AEndPoint, url, metodo, AResultCode, AResultString);
        if (AResultCode != codigoAntes)
            Log(QStringLiteral("  ResultCode modificado: %1 -> %2").arg(codigoAntes).arg(AResultCode), 3);
        if (AResultString != respostaAntes && NivelLogAtivo(3))
            Log(QStringLiteral("  RespostaHTTP Modificada:") + Mascara().Texto(AResultString), 3);
    }
    Log(QStringLiteral("  ResultCode:%1").arg(AResultCode), 2);
    if (NivelLogAtivo(3)) Log(QStringLiteral("  RespostaHttp: ") + Mascara().Texto(AResultString), 3);
    return ok;
}

// ---- errors ----

void TPixCDPSP::TratarRetornoComErro(int AResultCode, const QByteArray& RespostaHttp,
                                     TPixProblema& AProblema) {
    Log(QStringLiteral("TratarRetornoComErro( %1 )").arg(AResultCode), 3);
    if (AResultCode == 401) {
        // The PSP no longer accepts the token: the next call authenticates again.
        autenticado_ = false;
        // With fpToken empty, ConfigurarAutenticacao adds no header, so the refused token cannot
        // be sent again.
        fpToken.clear();
        fpRefreshToken.clear();
    }
    // A redirect that was not followed: its answer is no problem report of the PSP, the refusal is.
    if (ProblemaDoRedirecionamento(AResultCode, AProblema)) return;
    AProblema.Clear();
    const QByteArray corpo = RespostaHttp.trimmed();
    if (!corpo.isEmpty()) {
        try {
            AProblema.LerJSON(corpo);
        } catch (const EPixException&) {
            AProblema.Clear();  // not a problem report: the raw body goes into detail below
        }
    }
    // A report without detail keeps the fields it did bring, and only the gaps are filled. A 503
    // with the plain body "busy" ends up with status 503, the HTTP status text as title and "busy"
    // as detail.
    if (corpo.isEmpty() || AProblema.detail.isEmpty())
        PreencherProblemaHttp(AResultCode, RespostaHttp, AProblema);
}

bool TPixCDPSP::ProblemaDoRedirecionamento(int AResultCode, TPixProblema& AProblema) const {
    // The code must match too: if a hook replaced it after the redirect was refused, the answer is
    // judged by its new code.
    if (redirecionamentoRecusado_.isEmpty() || AResultCode != codigoDoRecusado_) return false;
    AProblema.Clear();
    AProblema.status = AResultCode;
    AProblema.title = QString::fromUtf8(http_->ResultString);
    AProblema.detail = redirecionamentoRecusado_;
    return true;
}

QString TPixCDPSP::CausaDaResposta(int AResultCode, const QByteArray& RespostaHttp) const {
    // The most specific reason wins: the transport error when no HTTP status arrived, then a
    // refused redirect, then the status with the masked answer.
    if (AResultCode == 0 && !http_->LastError.isEmpty()) return http_->LastError;
    if (TPixProblema recusa; ProblemaDoRedirecionamento(AResultCode, recusa)) return CausaDoProblema(recusa);
    return DescreverRespostaHttp(AResultCode, http_->ResultString, RespostaHttp, Mascara());
}

QString TPixCDPSP::CausaDoProblema(const TPixProblema& AProblema) const {
    return DescreverProblema(AProblema, Mascara());
}

void TPixCDPSP::PreencherProblemaHttp(int AResultCode, const QByteArray& RespostaHttp,
                                      TPixProblema& AProblema) {
    // A status of 0 or an empty text counts as missing; values the PSP sent are never overwritten.
    if (AProblema.status == 0) AProblema.status = AResultCode;
    if (AProblema.title.isEmpty()) AProblema.title = QString::fromUtf8(http_->ResultString);
    if (AProblema.detail.isEmpty()) AProblema.detail = QString::fromUtf8(RespostaHttp);
}

}  // namespace revivavi::pix
