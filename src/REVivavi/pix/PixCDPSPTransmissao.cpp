// One HTTP exchange of the provider with its redirects, decompression and events.
#include <algorithm>
#include <chrono>
#include <optional>

#include "REVivavi/pix/HttpBodyDecoder.h"
#include "REVivavi/pix/PixCDPSP.h"
#include "REVivavi/pix/PixCausa.h"
#include "REVivavi/pix/PixRedirect.h"

namespace revivavi::pix {
namespace {
constexpr int kMaxRedirecionamentos = 11;
// How much of a refused redirect's address a message quotes.
constexpr qsizetype kTrechoDoDestino = 120;

bool statusDeRedirecionamento(int code) { return code == 301 || code == 302 || code == 303 || code == 307; }
}  // namespace

void TPixCDPSP::RemoverCabecalhosSecretos() {
    const QStringList secretos = CabecalhosSecretos();
    QList<QByteArray>& headers = http_->Headers;
    for (qsizetype i = headers.size() - 1; i >= 0; --i) {
        const qsizetype colon = headers[i].indexOf(':');
        const QString nome = QString::fromLatin1(colon < 0 ? headers[i] : headers[i].left(colon)).trimmed();
        if (secretos.contains(nome, Qt::CaseInsensitive)) headers.removeAt(i);
    }
}

bool TPixCDPSP::Trocar(QString& method, QString& url) {
    ConfigurarHTTP();
    ConfigurarHeaders(method, url);
    if (QuandoTransmitirHttp) {
        const QString urlAntes = url, metodoAntes = method;
        const QByteArray corpoAntes = http_->Document;
        QByteArray corpo = http_->Document;
        QuandoTransmitirHttp(url, method, http_->Headers, corpo);
        LogarMudancas(urlAntes, url, metodoAntes, method);
        if (corpo != corpoAntes) {
            Log(QStringLiteral("  Body Modificado"), 3);
            http_->Document = corpo;
        }
    }
    // After a redirect to another host, no secret of ours goes along: the bearer token and the other
    // credential headers stay behind. The client certificate still goes, as the provider's rules give
    // it for that URL: it is no secret (the key never leaves), and a PSP may send a call on between
    // hosts of its own that all ask for it.
    if (emOutroHost_) RemoverCabecalhosSecretos();
    if (NivelLogAtivo(3)) {
        const PixLogMask mascara = Mascara();
        Log(QStringLiteral("  Req.Headers:") + mascara.Cabecalhos(http_->Headers), 3);
        Log(QStringLiteral("  Req.Body:") + mascara.Texto(http_->Document), 3);
    }
    bool ok = false;
    try {
        ok = http_->HTTPMethod(method, url);
    } catch (const EPixHttpException& e) {
        Levantar<EPixHttpException>(e.Message());  // logged like every exception of the provider
    }
    Log(QStringLiteral("  ResultCode: %1 - %2")
            .arg(http_->ResultCode)
            .arg(QString::fromUtf8(http_->ResultString)),
        2);
    if (NivelLogAtivo(4)) {
        Log(QStringLiteral("  Sock.LastError: ") + http_->LastError, 4);
        Log(QStringLiteral("  Resp.Headers:") + Mascara().Cabecalhos(http_->RespHeaders), 4);
    }
    return ok;
}

bool TPixCDPSP::TransmitirHttp(const QString& AMethod, const QString& AURL, QByteArray& AResultString,
                               int& AResultCode) {
    ExigirComponente();
    if (NivelLogAtivo(2)) Log(QStringLiteral("TransmitirHttp( %1, %2 )").arg(AMethod, ParaLog(AURL)), 2);
    const QList<QByteArray> headersGuardados = http_->Headers;
    const QByteArray corpoGuardado = http_->Document;
    const QByteArray mimeGuardado = http_->MimeType;
    const QString origem = OrigemDaURL(AURL);
    emOutroHost_ = false;
    // The time-out bounds the whole call: a server that answers each hop just in time with another
    // redirect must not keep the caller waiting for eleven time-outs.
    ConfigurarTimeOut();
    const int limiteMs = http_->TimeOut > 0 ? http_->TimeOut : kTimeOutPadraoMs;
    struct PrazoDaChamada {
        TPixHttpClient& http;
        std::optional<std::chrono::steady_clock::time_point> anterior = http.Prazo;
        ~PrazoDaChamada() { http.Prazo = anterior; }
    } prazo{*http_};
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
    http_->Prazo = prazo.anterior ? std::min(*prazo.anterior, fim) : fim;

    redirecionamentoRecusado_.clear();
    QString metodo = AMethod, url = AURL;
    bool ok = Trocar(metodo, url);
    int redirecionamentos = 0;
    bool corpoDescartado = false;
    while (ok && redirecionamentos < kMaxRedirecionamentos && statusDeRedirecionamento(http_->ResultCode)) {
        QByteArray location = HeaderValue(http_->RespHeaders, "Location");
        if (const qsizetype pv = location.indexOf(';'); pv >= 0) location.truncate(pv);
        // An empty location is relative like any other: it names the current URL's folder.
        const QString destino = ResolverRedirecionamento(url, QString::fromUtf8(location.trimmed()));
        if (const QString motivo = RecusaDoDestino(destino); !motivo.isEmpty()) {
            // Only https is followed: a hop to plain http would send the bearer token and the body in
            // clear. The redirect goes back to the caller as the answer, and its cause says why.
            Log(QStringLiteral("  Redirect recusado (%1): ").arg(motivo) + ParaLog(destino), 2);
            redirecionamentoRecusado_ = QStringLiteral("redirecionamento para %1 recusado (%2)")
                                            .arg(TrechoVisivel(ParaLog(destino), kTrechoDoDestino), motivo);
            codigoDoRecusado_ = http_->ResultCode;
            break;
        }
        ++redirecionamentos;
        Log(QStringLiteral("  Redirect: %1").arg(redirecionamentos), 3);
        const int status = http_->ResultCode;
        const bool paraGet =
            status == 303 || ((status == 301 || status == 302) && metodo.toUpper() == QStringLiteral("POST"));
        if (OrigemDaURL(destino) != origem) emOutroHost_ = true;
        http_->Clear();
        http_->Headers = headersGuardados;
        http_->Document = corpoGuardado;
        http_->MimeType = mimeGuardado;
        if (paraGet) metodo = QStringLiteral("GET");
        // What was sent to our PSP (a client secret, a payer's data) stays there, also when the
        // redirect keeps the method, and on every later hop.
        if (emOutroHost_) corpoDescartado = true;
        if (corpoDescartado) {
            http_->Document.clear();
            http_->MimeType.clear();
        }
        url = destino;
        ok = Trocar(metodo, url);
    }
    emOutroHost_ = false;

    AResultCode = http_->ResultCode;
    const QByteArray encoding = HeaderValue(http_->RespHeaders, "Content-Encoding");
    if (ContentEncodingComprimido(encoding)) {
        Log(QStringLiteral("    Decompress Content"), 3);
        try {
            AResultString = DescomprimirCorpo(http_->RespBody);
        } catch (const EPixHttpException& e) {
            Levantar<EPixHttpException>(e.Message());
        }
    } else {
        AResultString = http_->RespBody;
    }
    if (NivelLogAtivo(3))
        Log(QStringLiteral("Resp.Body:") + (OcultarRespostaNoLog
                                                ? QStringLiteral("*** (%1 bytes)").arg(AResultString.size())
                                                : Mascara().Texto(AResultString)),
            3);
    if (QuandoReceberRespostaHttp)
        QuandoReceberRespostaHttp(url, metodo, http_->RespHeaders, AResultCode, AResultString);
    return ok;
}

}  // namespace revivavi::pix
