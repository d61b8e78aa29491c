/*
 * Runs the create, revise, read and list calls of both charge kinds through one shared base; the
 * two derived classes add only operation names and, for due-date charges, a mandatory txid. A call
 * checks its parameters, takes the JSON of its request if it has one, clears the endpoint's state,
 * and leaves the exchange to Acessar. An unexpected status returns false with the report in
 * problema_, while a missing parameter or an unreadable answer raises an exception.
 */
#include "REVivavi/pix/PixEndPointCob.h"

#include "REVivavi/pix/PixCDPSP.h"
#include "REVivavi/pix/PixJson.h"

namespace revivavi::pix {
namespace {
const QString kPut = QStringLiteral("PUT");
const QString kPost = QStringLiteral("POST");
const QString kPatch = QStringLiteral("PATCH");
const QString kGet = QStringLiteral("GET");

// Callers carry on without an else after this, so Levantar has to throw: returning from a
// [[noreturn]] function is undefined behaviour.
[[noreturn]] void parametroInvalido(TPixCDPSP* psp, const char* nome) {
    psp->Levantar<EPixException>(
        QStringLiteral("Parâmetros %1 inválido ou não informado").arg(QString::fromLatin1(nome)));
}
}  // namespace

// The base constructor runs first and refuses a null owner, which makes reading AOwner->IsBacen
// here valid. The members take the parameter tipo because tipo_ is declared after them and is not
// yet set.
TPixEndPointCobranca::TPixEndPointCobranca(TPixCDPSP* AOwner, TPixTipoCob tipo)
    : TPixEndPoint(AOwner),
      solicitada_(tipo, AOwner->IsBacen),
      revisada_(tipo, AOwner->IsBacen),
      gerada_(tipo, AOwner->IsBacen),
      completa_(tipo, AOwner->IsBacen),
      consultadas_(tipo),
      tipo_(tipo) {
    endPoint_ = u'/' + TipoCobParaTexto(tipo);
}

// Empties the requests as well as the answers. Each operation calls it, so a request must be
// filled in again before a second attempt, and a failed call leaves no earlier answer to be taken
// for its own.
void TPixEndPointCobranca::Clear() {
    TPixEndPoint::Clear();
    solicitada_.Clear();
    revisada_.Clear();
    gerada_.Clear();
    completa_.Clear();
    consultadas_.Clear();
}

void TPixEndPointCobranca::Log(const QString& linha) const {
    if (TPixCDLoc* pix = psp_->PixCD(); pix && pix->NivelLog() >= 2) pix->RegistrarLog(linha);
}

// Only loads the request into the HTTP client; the exchange happens in Acessar. The body is copied
// so that AjustarCorpo can rewrite it without touching the caller's.
void TPixEndPointCobranca::Enviar(const QString& metodo, const QByteArray& corpo) {
    QByteArray body = corpo;
    psp_->PrepararHTTP();
    psp_->AjustarCorpo(metodo, endPoint_, body);
    Http().Document = body;
    Http().MimeType = "application/json";
}

bool TPixEndPointCobranca::Acessar(const QString& metodo, const QString& txid, int esperado,
                                   const std::function<void(const QByteArray&)>& ler) {
    if (!txid.isEmpty()) psp_->URLPathParams.append(txid);
    QByteArray resposta;
    int codigo = 0;
    psp_->AcessarEndPoint(metodo, endPoint_, resposta, codigo);
    // The match is exact: a creation answered with 200 instead of 201 counts as a failure, and its
    // body is handled as an error report.
    if (codigo != esperado) {
        psp_->TratarRetornoComErro(codigo, resposta, problema_);
        return false;
    }
    // The status was right but the body may still not parse. That surfaces as an exception, not as
    // false, so false keeps the meaning of a refused or failed call.
    try {
        ler(resposta);
    } catch (const EPixException& e) {
        psp_->Levantar<EPixException>(e.Message());  // logged through the provider first
    }
    return true;
}

// With txid "abc" an immediate charge goes out as PUT /cob/abc, without one as POST /cob. A
// due-date charge without txid is refused before anything is cleared, so solicitada_ survives that
// error.
bool TPixEndPointCobranca::Criar(const QString& operacao, const QString& txid) {
    Log(QStringLiteral("%1( %2 )").arg(operacao, txid));
    if (txid.isEmpty() && tipo_ != TPixTipoCob::tcoCob) parametroInvalido(psp_, "txid");
    // The JSON must be taken before Clear, which empties solicitada_.
    const QByteArray body = solicitada_.AsJSON();
    const QString metodo = txid.isEmpty() ? kPost : kPut;
    Enviar(metodo, body);
    Clear();
    return Acessar(metodo, txid, 201, [this](const QByteArray& r) { gerada_.LerJSON(r); });
}

// The answer lands in gerada_, the same object Criar fills, and not in revisada_, which Clear has
// emptied by then.
bool TPixEndPointCobranca::Revisar(const QString& operacao, const QString& txid) {
    Log(QStringLiteral("%1( %2 )").arg(operacao, txid));
    if (txid.isEmpty()) parametroInvalido(psp_, "txid");
    const QByteArray body = revisada_.AsJSON();
    Enviar(kPatch, body);
    Clear();
    return Acessar(kPatch, txid, 200, [this](const QByteArray& r) { gerada_.LerJSON(r); });
}

bool TPixEndPointCobranca::Consultar(const QString& operacao, const QString& txid, int revisao) {
    Log(QStringLiteral("%1( %2, %3 )").arg(operacao, txid).arg(revisao));
    if (txid.isEmpty()) parametroInvalido(psp_, "txid");
    Clear();
    psp_->PrepararHTTP();
    // Revision 3 adds "revisao=3"; zero or a negative number adds no parameter.
    if (revisao > 0) psp_->URLQueryParams.SetValue(QStringLiteral("revisao"), QString::number(revisao));
    return Acessar(kGet, txid, 200, [this](const QByteArray& r) { completa_.LerJSON(r); });
}

// Both instants are mandatory and are checked before Clear, so a bad filter leaves the previous
// results in place. The other filters go into the query only when set.
bool TPixEndPointCobranca::ConsultarLista(const QString& operacao, const TPixParametrosConsultaCob& filtro) {
    Log(QStringLiteral("%1( %2, %3 )")
            .arg(operacao, pixjson::InstanteParaTexto(filtro.inicio),
                 pixjson::InstanteParaTexto(filtro.fim)));
    if (!filtro.inicio.isValid()) parametroInvalido(psp_, "inicio");
    if (!filtro.fim.isValid()) parametroInvalido(psp_, "fim");
    Clear();
    psp_->PrepararHTTP();
    TQueryParams& q = psp_->URLQueryParams;
    q.SetValue(QStringLiteral("inicio"), pixjson::InstanteParaTexto(filtro.inicio));
    q.SetValue(QStringLiteral("fim"), pixjson::InstanteParaTexto(filtro.fim));
    if (!filtro.cpf.isEmpty()) q.SetValue(QStringLiteral("cpf"), filtro.cpf);
    if (!filtro.cnpj.isEmpty()) q.SetValue(QStringLiteral("cnpj"), filtro.cnpj);
    // Three states: unset sends nothing, while false is a filter of its own and is sent as
    // "false".
    if (filtro.locationPresente)
        q.SetValue(QStringLiteral("locationPresente"),
                   *filtro.locationPresente ? QStringLiteral("true") : QStringLiteral("false"));
    if (filtro.status != TPIXStatusCobranca::stcNENHUM)
        q.SetValue(QStringLiteral("status"), StatusCobrancaParaTexto(filtro.status));
    // Zero means not set, here and for the page size, so a request for page 0 goes out without the
    // parameter.
    if (filtro.paginaAtual > 0)
        q.SetValue(QStringLiteral("paginacao.paginaAtual"), QString::number(filtro.paginaAtual));
    if (filtro.itensPorPagina > 0)
        q.SetValue(QStringLiteral("paginacao.itensPorPagina"), QString::number(filtro.itensPorPagina));
    // The empty txid keeps the path at the collection itself, which is what makes this GET a list.
    return Acessar(kGet, {}, 200, [this](const QByteArray& r) { consultadas_.LerJSON(r); });
}

// ---- the names each endpoint gives its operations ----

bool TPixEndPointCob::CriarCobrancaImediata(const QString& TxId) {
    // The name passed on serves only the log line. TxId may be empty here, which turns the call
    // into a POST.
    return Criar(QStringLiteral("CriarCobrancaImediata"), TxId);
}
bool TPixEndPointCob::RevisarCobrancaImediata(const QString& TxId) {
    return Revisar(QStringLiteral("RevisarCobrancaImediata"), TxId);
}
bool TPixEndPointCob::ConsultarCobrancaImediata(const QString& TxId, int Revisao) {
    return Consultar(QStringLiteral("ConsultarCobrancaImediata"), TxId, Revisao);
}
bool TPixEndPointCob::ConsultarCobrancasImediatas(const TPixParametrosConsultaCob& Filtro) {
    return ConsultarLista(QStringLiteral("ConsultarCobrancasImediatas"), Filtro);
}

bool TPixEndPointCobV::CriarCobranca(const QString& TxId) {
    // Unlike the immediate charge, an empty TxId raises an exception here, because Criar tests
    // tipo_.
    return Criar(QStringLiteral("CriarCobranca"), TxId);
}
bool TPixEndPointCobV::RevisarCobranca(const QString& TxId) {
    return Revisar(QStringLiteral("RevisarCobranca"), TxId);
}
bool TPixEndPointCobV::ConsultarCobranca(const QString& TxId, int Revisao) {
    return Consultar(QStringLiteral("ConsultarCobranca"), TxId, Revisao);
}
bool TPixEndPointCobV::ConsultarCobrancas(const TPixParametrosConsultaCob& Filtro) {
    return ConsultarLista(QStringLiteral("ConsultarCobrancas"), Filtro);
}

}  // namespace revivavi::pix
