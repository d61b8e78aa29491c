/*
 * Sends one HTTP request per HTTPMethod call: the public request fields are copied into an
 * HttpRequest, the owned transport sends it, and its answer moves into the result fields. Request
 * fields outlive the call, while the last answer is wiped at the start of the next one, so read it
 * before then. A header with a line break throws before sending; an expired deadline or a socket
 * failure returns false.
 */
#include "REVivavi/pix/PixHttpClient.h"

#include "REVivavi/pix/HttpBodyDecoder.h"
#include "REVivavi/pix/PixExceptions.h"
#include "platform/core/Settings.h"

namespace revivavi::pix {

TPixHttpClient::TPixHttpClient() : transport_(CreateTransport()) {}
TPixHttpClient::~TPixHttpClient() = default;

void TPixHttpClient::SetTransport(std::unique_ptr<HttpTransport> transport) {
    transport_ = std::move(transport);
}

void TPixHttpClient::Clear() {
    Headers.clear();
    Document.clear();
    MimeType.clear();
    Tls.Clear();
    ClearResponse();
}

// HTTPMethod runs this first, so an early return or a throw cannot leave the previous answer on
// view; ResultCode 0 then means that no HTTP status was received.
void TPixHttpClient::ClearResponse() {
    ResultCode = 0;
    ResultString.clear();
    RespHeaders.clear();
    RespBody.clear();
    LastError.clear();
}

namespace {

// A header line that would not go out as one line: CR, LF or NUL in it.
bool partido(const QByteArray& header) {
    return header.contains('\r') || header.contains('\n') || header.contains('\0');
}

// The header's name as an error names it (never its value, which may be a token).
QString nomeDoCabecalho(const QByteArray& header) {
    QByteArray nome = header.left(header.indexOf(':'));
    nome.replace('\r', ' ').replace('\n', ' ').replace('\0', ' ');
    nome = nome.simplified().left(60);
    return nome.isEmpty() ? QStringLiteral("(sem nome)") : QString::fromUtf8(nome);
}

}  // namespace

bool TPixHttpClient::HTTPMethod(const QString& method, const QString& url) {
    ClearResponse();
    int tempoMs = TimeOut > 0 ? TimeOut : kTimeOutPadraoMs;
    if (Prazo) {
        using namespace std::chrono;
        // Rounded up, so 0.4 ms left still counts as 1 ms and only a deadline really reached gives
        // 0 or less.
        const auto restante = ceil<milliseconds>(*Prazo - steady_clock::now()).count();
        if (restante <= 0) {
            LastError = QStringLiteral("Tempo limite da chamada esgotado");
            ResultString = LastError.toUtf8();
            return false;
        }
        tempoMs = int(std::min<qint64>(tempoMs, restante));
    }
    HttpRequest rq;
    rq.Method = method.toUpper();
    rq.Url = url;
    rq.Headers = Headers;
    // Added to the request's copy, so repeated calls do not pile up headers in Headers.
    if (!MimeType.isEmpty()) rq.Headers.append("Content-Type: " + MimeType);
    if (!UserName.isEmpty()) {
        const PlainSecret senha = Password.reveal();
        rq.Headers.append("Authorization: Basic " + (UserName.toUtf8() + ':' + senha.bytes()).toBase64());
    }
    // Checked after the additions above, so a line break in MimeType is caught too.
    for (const QByteArray& h : rq.Headers)
        if (partido(h))
            throw EPixHttpException(
                QStringLiteral("Cabeçalho HTTP com quebra de linha recusado: %1").arg(nomeDoCabecalho(h)));
    rq.Body = Document;
    rq.Tls = Tls;
    rq.Proxy = Proxy;
    rq.TimeOutMs = tempoMs;
    rq.CABundle = zeldu::Settings::value(QStringLiteral("pix.ca_bundle"), QString());
    rq.MaxBodyBytes = kMaxCorpoHttp;
    HttpResponse resp = transport_->Send(rq);
    ResultCode = resp.StatusCode;
    ResultString = resp.SocketOk ? resp.StatusText : resp.SocketError.toUtf8();
    RespHeaders = std::move(resp.Headers);
    RespBody = std::move(resp.Body);
    LastError = resp.SocketError;
    // A 404 also returns true; callers must look at ResultCode.
    return resp.SocketOk;
}

}  // namespace revivavi::pix
