/*
 * Gives every endpoint its checked provider and implements the location endpoint at /loc. Creating
 * posts locSolicitada_, reads the answer into locCompleta_ and then tries to derive the
 * copy-and-paste code; querying fills the same locCompleta_ from a GET by id. Both clear the
 * previous state before the exchange, return false with problema_ filled on an unexpected status,
 * and raise an exception when the answer cannot be read.
 */
#include "REVivavi/pix/PixEndPointLoc.h"

#include "REVivavi/pix/PixCDPSP.h"

namespace revivavi::pix {
namespace {
// Returns the pointer so that it can be used inside an initializer list. It throws directly
// because without a provider there is no Levantar to log through.
TPixCDPSP* exigirPSP(TPixCDPSP* psp) {
    if (!psp) throw EPixException(QStringLiteral("Componente PSP não atribuido"));
    return psp;
}
const QString kLoc = QStringLiteral("/loc");
}  // namespace

TPixEndPoint::TPixEndPoint(TPixCDPSP* AOwner) : psp_(exigirPSP(AOwner)) {}

TPixHttpClient& TPixEndPoint::Http() { return psp_->Http(); }

TPixEndPointLoc::TPixEndPointLoc(TPixCDPSP* AOwner)
    : TPixEndPoint(AOwner), locCompleta_(exigirPSP(AOwner)->IsBacen), locSolicitada_(AOwner->IsBacen) {
    endPoint_ = kLoc;
}

void TPixEndPointLoc::Clear() {
    TPixEndPoint::Clear();
    locCompleta_.Clear();
    locSolicitada_.Clear();
    copiaECola_.clear();
}

bool TPixEndPointLoc::CriarLocation(const QString& TxId) {
    if (TPixCDLoc* pix = psp_->PixCD(); pix && pix->NivelLog() >= 2)
        pix->RegistrarLog(QStringLiteral("CriarLocation( %1 )").arg(TxId));
    QByteArray body = locSolicitada_.AsJSON().trimmed();
    // The braces are stripped from a copy just to see whether the object holds anything: "{ }"
    // becomes blank and is replaced by the default body, while any field leaves text behind and
    // the body goes out as it was.
    QByteArray semChaves = body;
    semChaves.replace('{', "").replace('}', "");
    if (semChaves.trimmed().isEmpty()) body = R"({"tipoCob" : "cob"})";

    psp_->PrepararHTTP();
    const QString metodo = QStringLiteral("POST");
    psp_->AjustarCorpo(metodo, kLoc, body);
    Http().Document = body;
    Http().MimeType = "application/json";
    // Comes after the body is stored in the HTTP client, since it empties locSolicitada_ too.
    Clear();

    QByteArray resposta;
    int codigo = 0;
    psp_->AcessarEndPoint(metodo, kLoc, resposta, codigo);
    if (codigo != 201) {
        psp_->TratarRetornoComErro(codigo, resposta, problema_);
        return false;
    }
    LerLocCompleta(resposta);
    DerivarCopiaECola();
    return true;
}

void TPixEndPointLoc::LerLocCompleta(const QByteArray& resposta) {
    try {
        locCompleta_.LerJSON(resposta);
    } catch (const EPixException& e) {
        psp_->Levantar<EPixException>(e.Message());  // logged through the provider first
    }
}

void TPixEndPointLoc::DerivarCopiaECola() {
    // An existing code is kept. CriarLocation has cleared it beforehand, so a new location never
    // inherits the code of the last one.
    if (!copiaECola_.trimmed().isEmpty()) return;
    TPixCDLoc* pix = psp_->PixCD();
    // The code needs the receiver's name and city; lacking either, it stays empty and the creation
    // still succeeds.
    if (!pix || locCompleta_.location.isEmpty() || pix->Recebedor().Nome().trimmed().isEmpty() ||
        pix->Recebedor().Cidade().trimmed().isEmpty())
        return;
    try {
        copiaECola_ = pix->GerarQRCodeDinamico(locCompleta_.location);
    } catch (const std::exception&) {
        copiaECola_.clear();  // a location without its code is still a created location
    }
}

bool TPixEndPointLoc::ConsultarLocation(const QString& idLocation) {
    // An empty id sends nothing and returns before Clear, so earlier results and problema_ stay as
    // they were.
    if (idLocation.isEmpty()) return false;
    if (TPixCDLoc* pix = psp_->PixCD(); pix && pix->NivelLog() >= 2)
        pix->RegistrarLog(QStringLiteral("ConsultarLocation( %1 )").arg(idLocation));
    Clear();
    psp_->PrepararHTTP();
    psp_->URLPathParams.append(idLocation);
    QByteArray resposta;
    int codigo = 0;
    psp_->AcessarEndPoint(QStringLiteral("GET"), kLoc, resposta, codigo);
    if (codigo != 200) {
        psp_->TratarRetornoComErro(codigo, resposta, problema_);
        return false;
    }
    // No code is derived on this path, so copiaECola_ stays empty after a query.
    LerLocCompleta(resposta);
    return true;
}

}  // namespace revivavi::pix
