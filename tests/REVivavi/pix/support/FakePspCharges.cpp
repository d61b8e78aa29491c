// The charge APIs of the scripted PSP: charges kept in memory by kind and txid, created by PUT (or POST
// for an immediate charge named by the PSP), revised by PATCH, read and listed by GET.
#include <QDateTime>
#include <QUuid>

#include "FakePspServer.h"
#include "TlvReader.h"

namespace pixtest {
namespace {
using nlohmann::json;

// Shared by success and error answers alike, so the problem bodies built below also go out as
// application/json.
void answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void notFound(httplib::Response& res, const std::string& txid) {
    answer(res, 404,
           {{"type", "https://pix.bcb.gov.br/api/v2/error/CobNaoEncontrado"},
            {"title", "Cobrança não encontrada"},
            {"status", 404},
            {"detail", "Cobrança " + txid + " não encontrada"}});
}

void badRequest(httplib::Response& res, const std::string& detail) {
    answer(res, 400,
           {{"type", "https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida"},
            {"title", "Cobrança inválida"},
            {"status", 400},
            {"detail", detail}});
}

std::string now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(); }

// Reads back the format now() writes. Its trailing Z marks UTC, and QDateTime compares instants
// rather than their text, so a query bound with another offset is still compared correctly.
QDateTime instant(const std::string& text) {
    return QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
}
}  // namespace

void FakePspServer::setCopiaECola(bool on) {
    std::lock_guard lock(mutex_);
    copiaECola_ = on;
}

// Returns a copy taken under the lock, so a test can inspect it while the server's threads go on
// changing the stored charge.
nlohmann::json FakePspServer::charge(const std::string& kind, const std::string& txid) const {
    std::lock_guard lock(mutex_);
    const auto k = charges_.find(kind);
    if (k == charges_.end()) return nullptr;
    const auto c = k->second.find(txid);
    return c == k->second.end() ? json(nullptr) : c->second;
}

// Looks only among the "cob" charges, and at() throws std::out_of_range for an unknown txid, so
// create the charge first. The pix array is replaced, not extended: paying twice leaves one entry,
// the last.
void FakePspServer::payCharge(const std::string& txid, const std::string& valor,
                              const std::string& endToEndId) {
    std::lock_guard lock(mutex_);
    json& c = charges_["cob"].at(txid);
    c["status"] = "CONCLUIDA";
    c["pix"] = json::array({{{"endToEndId", endToEndId},
                             {"txid", txid},
                             {"valor", valor},
                             {"horario", "2026-03-02T13:45:10.250Z"}}});
}

// With prefix "/api" and kind "cob" the routes are "/api/cob" and "/api/cob/<txid>". The handlers
// lock mutex_ themselves, which works because api() has released it again by the time it calls
// them.
void FakePspServer::chargeRoutes(const std::string& prefix, const std::string& kind) {
    const std::string base = prefix + "/" + kind;
    const std::string withTxid = base + "/([A-Za-z0-9]+)";

    const auto create = [this, kind](const httplib::Request& req, httplib::Response& res) {
        // With exceptions turned off, malformed text yields a discarded value, which is not an
        // object. Broken JSON and valid JSON of another type therefore both end in the 400 below.
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object()) return badRequest(res, "corpo não é um objeto JSON");
        // Only the PUT pattern has a capture group. A POST to the base path has just the whole
        // match (size 1) and gets a generated id of 32 hexadecimal digits, without dashes so that
        // the txid pattern matches it later.
        const std::string txid = req.matches.size() > 1
                                     ? std::string(req.matches[1])
                                     : QUuid::createUuid().toString(QUuid::Id128).toStdString();
        // The client's body comes first and the server's fields are written over it, so a client
        // cannot choose its own status or revision. Other members of "calendario", such as an
        // expiry, survive because only "criacao" is set.
        json c = body;
        c["txid"] = txid;
        c["revisao"] = 0;
        c["status"] = "ATIVA";
        c["calendario"]["criacao"] = now();
        // Held to the end of the handler: the location counter, the copiaECola_ switch and the
        // charge map are all shared with other requests and with the test.
        std::lock_guard lock(mutex_);
        const std::string location =
            "pix.example.com/qr/v2/" + kind + "/" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        c["loc"] = {{"id", nextLocationId_++}, {"location", location}, {"tipoCob", kind}, {"criacao", now()}};
        c["location"] = location;
        if (copiaECola_)
            c["pixCopiaECola"] =
                DynamicPayload(QString::fromStdString(location), "FRIGORIFICO MODELO", "CHAPECO")
                    .toStdString();
        // A PUT on an existing txid replaces the whole charge, which is then back at revision 0.
        charges_[kind][txid] = c;
        answer(res, 201, c);
    };
    const auto revise = [this, kind](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object()) return badRequest(res, "corpo não é um objeto JSON");
        std::lock_guard lock(mutex_);
        auto& byTxid = charges_[kind];
        const auto it = byTxid.find(req.matches[1]);
        if (it == byTxid.end()) return notFound(res, req.matches[1]);
        // A JSON merge patch: nested objects merge member by member, arrays are replaced whole and
        // a null removes the member. {"valor":{"original":"20.00"}} thus changes that amount and
        // leaves the rest of the charge alone.
        it->second.merge_patch(body);
        // Counted after the merge, so a new charge at revision 0 answers its first PATCH with 1.
        it->second["revisao"] = it->second["revisao"].get<int>() + 1;
        answer(res, 200, it->second);
    };
    const auto read = [this, kind](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        auto& byTxid = charges_[kind];
        const auto it = byTxid.find(req.matches[1]);
        if (it == byTxid.end()) return notFound(res, req.matches[1]);
        answer(res, 200, it->second);
    };
    const auto list = [this, kind](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("inicio") || !req.has_param("fim"))
            return badRequest(res, "inicio e fim são obrigatórios");
        const QDateTime from = instant(req.get_param_value("inicio"));
        const QDateTime to = instant(req.get_param_value("fim"));
        json cobs = json::array();
        std::lock_guard lock(mutex_);
        // Both ends of the interval are included. The map is ordered by txid, so the charges are
        // listed in that order and not by creation time.
        for (const auto& [txid, c] : charges_[kind]) {
            const QDateTime created = instant(c["calendario"]["criacao"].get<std::string>());
            if (created >= from && created <= to) cobs.push_back(c);
        }
        // Everything found goes into a single page, numbered 0. The page size of 100 is only
        // reported and does not cut the list.
        const int count = int(cobs.size());
        answer(res, 200,
               {{"parametros",
                 {{"inicio", req.get_param_value("inicio")},
                  {"fim", req.get_param_value("fim")},
                  {"paginacao",
                   {{"paginaAtual", 0},
                    {"itensPorPagina", 100},
                    {"quantidadeDePaginas", 1},
                    {"quantidadeTotalDeItens", count}}}}},
                {"cobs", cobs}});
    };
    // The api() wrapper checks the token and the forced status before a handler runs, so a refused
    // request never changes a charge. POST exists for "cob" alone; a "cobv" charge must come with
    // its txid in a PUT.
    server_.Put(withTxid, api(create));
    if (kind == "cob") server_.Post(base, api(create));
    server_.Patch(withTxid, api(revise));
    server_.Get(withTxid, api(read));
    server_.Get(base, api(list));
}

}  // namespace pixtest
