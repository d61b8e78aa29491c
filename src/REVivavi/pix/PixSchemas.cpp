/*
 * Converts the problem and location objects, and the charge kind inside them, between fields and
 * JSON. Each LerJSON clears the object before it parses, so nothing of an earlier answer survives
 * a failed or partial one. Each AsJSON leaves out members that still hold their empty value, and
 * an object with nothing set becomes an empty JSON object.
 */
#include "REVivavi/pix/PixSchemas.h"

#include "REVivavi/pix/PixExceptions.h"
#include "REVivavi/pix/PixJson.h"

namespace revivavi::pix {
using namespace pixjson;

QString TipoCobParaTexto(TPixTipoCob tipo) {
    switch (tipo) {
        case TPixTipoCob::tcoCob:
            return QStringLiteral("cob");
        case TPixTipoCob::tcoCobV:
            return QStringLiteral("cobv");
        case TPixTipoCob::tcoNenhuma:
            break;
    }
    return {};
}

TPixTipoCob TextoParaTipoCob(const QString& t) {
    // The whole text is compared, not a prefix, so "cobv" is not taken for "cob"; "COBV" is
    // accepted.
    if (t.compare(QStringLiteral("cob"), Qt::CaseInsensitive) == 0) return TPixTipoCob::tcoCob;
    if (t.compare(QStringLiteral("cobv"), Qt::CaseInsensitive) == 0) return TPixTipoCob::tcoCobV;
    return TPixTipoCob::tcoNenhuma;
}

// Names the same six fields that AsJSON writes; a field added to the class belongs in both and in
// LerJSON.
bool TPixProblema::IsEmpty() const {
    return type.isEmpty() && title.isEmpty() && status == 0 && detail.isEmpty() && correlationId.isEmpty() &&
           violacoes.isEmpty();
}

void TPixProblema::LerJSON(const QByteArray& utf8) {
    Clear();
    const Json j = Analisar(utf8);
    type = Texto(j, "type");
    title = Texto(j, "title");
    status = int(Inteiro(j, "status"));
    detail = Texto(j, "detail");
    correlationId = Texto(j, "correlationId");
    const auto it = j.find("violacoes");
    if (it != j.end() && it->is_array()) {
        for (const Json& v : *it) {
            // An entry that is not an object is passed over, and the rest of the list is still
            // read.
            if (!v.is_object()) continue;
            violacoes.append({Texto(v, "razao"), Texto(v, "propriedade"), Texto(v, "valor")});
        }
    }
}

QByteArray TPixProblema::AsJSON() const {
    Json j = Json::object();
    if (!type.isEmpty()) j["type"] = type.toStdString();
    if (!title.isEmpty()) j["title"] = title.toStdString();
    if (status != 0) j["status"] = status;
    if (!detail.isEmpty()) j["detail"] = detail.toStdString();
    if (!correlationId.isEmpty()) j["correlationId"] = correlationId.toStdString();
    if (!violacoes.isEmpty()) {
        Json lista = Json::array();
        // Unlike the outer fields, the three members of a violation are written even when empty.
        for (const TPixViolacao& v : violacoes)
            lista.push_back({{"razao", v.razao.toStdString()},
                             {"propriedade", v.propriedade.toStdString()},
                             {"valor", v.valor.toStdString()}});
        j["violacoes"] = lista;
    }
    return ComoTexto(j);
}

QByteArray TPixLocSolicitada::AsJSON() const {
    Json j = Json::object();
    if (tipoCob != TPixTipoCob::tcoNenhuma) j["tipoCob"] = TipoCobParaTexto(tipoCob).toStdString();
    return ComoTexto(j);
}

// IsBacen keeps its value: it is set at construction and is not part of the JSON.
void TPixLocCompleta::Clear() {
    id = 0;
    txid.clear();
    location.clear();
    tipoCob = TPixTipoCob::tcoNenhuma;
    criacao = QDateTime();
}

void TPixLocCompleta::LerJSON(const QByteArray& utf8) {
    Clear();
    const Json j = Analisar(utf8);
    id = Inteiro(j, "id");
    txid = Texto(j, "txid");
    location = Texto(j, "location");
    tipoCob = TextoParaTipoCob(Texto(j, "tipoCob"));
    const QString quando = Texto(j, "criacao");
    // A text that is not an ISO date gives an invalid QDateTime instead of an exception, and
    // AsJSON then leaves the field out.
    if (!quando.isEmpty()) criacao = QDateTime::fromString(quando, Qt::ISODateWithMs);
}

QByteArray TPixLocCompleta::AsJSON() const {
    Json j = Json::object();
    if (id != 0) j["id"] = id;
    if (!txid.isEmpty()) j["txid"] = txid.toStdString();
    if (!location.isEmpty()) j["location"] = location.toStdString();
    if (tipoCob != TPixTipoCob::tcoNenhuma) j["tipoCob"] = TipoCobParaTexto(tipoCob).toStdString();
    if (criacao.isValid()) j["criacao"] = criacao.toString(Qt::ISODateWithMs).toStdString();
    return ComoTexto(j);
}

}  // namespace revivavi::pix
