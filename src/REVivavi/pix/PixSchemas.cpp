#include "REVivavi/pix/PixSchemas.h"

#include <nlohmann/json.hpp>

#include "REVivavi/pix/PixExceptions.h"

namespace revivavi::pix {
namespace {
using json = nlohmann::json;

QString texto(const json& o, const char* nome) {
    const auto it = o.find(nome);
    if (it == o.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

qint64 inteiro(const json& o, const char* nome) {
    const auto it = o.find(nome);
    if (it == o.end()) return 0;
    if (it->is_number_integer()) return it->get<qint64>();
    if (it->is_string()) return QString::fromStdString(it->get<std::string>()).toLongLong();
    return 0;
}

json objeto(const QByteArray& utf8) {
    json j = json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw EPixException(QStringLiteral("JSON inválido: %1").arg(QString::fromUtf8(utf8.left(200))));
    return j;
}

QByteArray comoTexto(const json& j) { return QByteArray::fromStdString(j.dump()); }
}  // namespace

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
    if (t.compare(QStringLiteral("cob"), Qt::CaseInsensitive) == 0) return TPixTipoCob::tcoCob;
    if (t.compare(QStringLiteral("cobv"), Qt::CaseInsensitive) == 0) return TPixTipoCob::tcoCobV;
    return TPixTipoCob::tcoNenhuma;
}

bool TPixProblema::IsEmpty() const {
    return type.isEmpty() && title.isEmpty() && status == 0 && detail.isEmpty() && correlationId.isEmpty() &&
           violacoes.isEmpty();
}

void TPixProblema::LerJSON(const QByteArray& utf8) {
    Clear();
    const json j = objeto(utf8);
    type = texto(j, "type");
    title = texto(j, "title");
    status = int(inteiro(j, "status"));
    detail = texto(j, "detail");
    correlationId = texto(j, "correlationId");
    const auto it = j.find("violacoes");
    if (it != j.end() && it->is_array()) {
        for (const json& v : *it) {
            if (!v.is_object()) continue;
            violacoes.append({texto(v, "razao"), texto(v, "propriedade"), texto(v, "valor")});
        }
    }
}

QByteArray TPixProblema::AsJSON() const {
    json j = json::object();
    if (!type.isEmpty()) j["type"] = type.toStdString();
    if (!title.isEmpty()) j["title"] = title.toStdString();
    if (status != 0) j["status"] = status;
    if (!detail.isEmpty()) j["detail"] = detail.toStdString();
    if (!correlationId.isEmpty()) j["correlationId"] = correlationId.toStdString();
    if (!violacoes.isEmpty()) {
        json lista = json::array();
        for (const TPixViolacao& v : violacoes)
            lista.push_back({{"razao", v.razao.toStdString()},
                             {"propriedade", v.propriedade.toStdString()},
                             {"valor", v.valor.toStdString()}});
        j["violacoes"] = lista;
    }
    return comoTexto(j);
}

QByteArray TPixLocSolicitada::AsJSON() const {
    json j = json::object();
    if (tipoCob != TPixTipoCob::tcoNenhuma) j["tipoCob"] = TipoCobParaTexto(tipoCob).toStdString();
    return comoTexto(j);
}

void TPixLocCompleta::Clear() {
    id = 0;
    txid.clear();
    location.clear();
    tipoCob = TPixTipoCob::tcoNenhuma;
    criacao = QDateTime();
}

void TPixLocCompleta::LerJSON(const QByteArray& utf8) {
    Clear();
    const json j = objeto(utf8);
    id = inteiro(j, "id");
    txid = texto(j, "txid");
    location = texto(j, "location");
    tipoCob = TextoParaTipoCob(texto(j, "tipoCob"));
    const QString quando = texto(j, "criacao");
    if (!quando.isEmpty()) criacao = QDateTime::fromString(quando, Qt::ISODateWithMs);
}

QByteArray TPixLocCompleta::AsJSON() const {
    json j = json::object();
    if (id != 0) j["id"] = id;
    if (!txid.isEmpty()) j["txid"] = txid.toStdString();
    if (!location.isEmpty()) j["location"] = location.toStdString();
    if (tipoCob != TPixTipoCob::tcoNenhuma) j["tipoCob"] = TipoCobParaTexto(tipoCob).toStdString();
    if (criacao.isValid()) j["criacao"] = criacao.toString(Qt::ISODateWithMs).toStdString();
    return comoTexto(j);
}

}  // namespace revivavi::pix
