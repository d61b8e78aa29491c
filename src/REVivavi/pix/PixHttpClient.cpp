#include "REVivavi/pix/PixHttpClient.h"

#include "REVivavi/pix/HttpBodyDecoder.h"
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

void TPixHttpClient::ClearResponse() {
    ResultCode = 0;
    ResultString.clear();
    RespHeaders.clear();
    RespBody.clear();
    LastError.clear();
}

bool TPixHttpClient::HTTPMethod(const QString& method, const QString& url) {
    ClearResponse();
    HttpRequest rq;
    rq.Method = method.toUpper();
    rq.Url = url;
    rq.Headers = Headers;
    if (!MimeType.isEmpty()) rq.Headers.append("Content-Type: " + MimeType);
    if (!UserName.isEmpty()) {
        const PlainSecret senha = Password.reveal();
        rq.Headers.append("Authorization: Basic " + (UserName.toUtf8() + ':' + senha.bytes()).toBase64());
    }
    rq.Body = Document;
    rq.Tls = Tls;
    rq.Proxy = Proxy;
    rq.TimeOutMs = TimeOut > 0 ? TimeOut : kTimeOutPadraoMs;
    rq.CABundle = zeldu::Settings::value(QStringLiteral("pix.ca_bundle"), QString());
    rq.MaxBodyBytes = kMaxCorpoHttp;
    HttpResponse resp = transport_->Send(rq);
    ResultCode = resp.StatusCode;
    ResultString = resp.SocketOk ? resp.StatusText : resp.SocketError.toUtf8();
    RespHeaders = std::move(resp.Headers);
    RespBody = std::move(resp.Body);
    LastError = resp.SocketError;
    return resp.SocketOk;
}

}  // namespace revivavi::pix
