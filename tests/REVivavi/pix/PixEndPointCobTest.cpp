// The charge endpoints through a scripted transport: the method, URL, body and content type of each
// operation, its success status, and the empty result with the PSP's problem for any other status.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/TestProvider.h"

using namespace revivavi::pix;
using namespace pixtest;

namespace {
// One answer serves both the cob and the cobv operations. Its "10.00" corresponds to 100000 in the
// scaled values used by the requests.
const QByteArray kCob =
    R"({"calendario":{"criacao":"2026-03-02T10:00:00.000Z","expiracao":3600},"txid":"TX1","revisao":0,)"
    R"("loc":{"id":12,"location":"pix.example.com/qr/v2/12","tipoCob":"cob"},"status":"ATIVA",)"
    R"("valor":{"original":"10.00"},"chave":"pix@example.com","pixCopiaECola":"000201"})";

// One row per operation: the call to make, the request it must produce and the single status that
// makes it return true.
struct OpCase {
    const char* name;
    std::function<bool(TPixCDPSP&)> call;
    const char* method;
    const char* url;
    int success;
};

// Creating expects 201, while revising and reading expect 200. A creation with a txid is a PUT to
// that txid; without one it is a POST to the bare collection. The revision appears in the query
// only when the caller gives one, as in ?revisao=2.
const OpCase kOps[] = {
    {"create cob", [](TPixCDPSP& p) { return p.epCob().CriarCobrancaImediata("TX1"); }, "PUT",
     "https://api.example/pix/v2/cob/TX1", 201},
    {"create cob without txid", [](TPixCDPSP& p) { return p.epCob().CriarCobrancaImediata(); }, "POST",
     "https://api.example/pix/v2/cob", 201},
    {"revise cob", [](TPixCDPSP& p) { return p.epCob().RevisarCobrancaImediata("TX1"); }, "PATCH",
     "https://api.example/pix/v2/cob/TX1", 200},
    {"read cob", [](TPixCDPSP& p) { return p.epCob().ConsultarCobrancaImediata("TX1"); }, "GET",
     "https://api.example/pix/v2/cob/TX1", 200},
    {"read cob revision", [](TPixCDPSP& p) { return p.epCob().ConsultarCobrancaImediata("TX1", 2); }, "GET",
     "https://api.example/pix/v2/cob/TX1?revisao=2", 200},
    {"create cobv", [](TPixCDPSP& p) { return p.epCobV().CriarCobranca("TX1"); }, "PUT",
     "https://api.example/pix/v2/cobv/TX1", 201},
    {"revise cobv", [](TPixCDPSP& p) { return p.epCobV().RevisarCobranca("TX1"); }, "PATCH",
     "https://api.example/pix/v2/cobv/TX1", 200},
    {"read cobv", [](TPixCDPSP& p) { return p.epCobV().ConsultarCobranca("TX1"); }, "GET",
     "https://api.example/pix/v2/cobv/TX1", 200},
};
}  // namespace

// Eight operations against six statuses give 48 combinations. 204 succeeds for none of them,
// although it is a 2xx status.
TEST(PixChargeEndpoint, EachOperationSendsItsMethodAndUrlAndSucceedsOnItsStatusOnly) {
    for (const OpCase& op : kOps) {
        SCOPED_TRACE(op.name);
        for (const int status : {200, 201, 204, 400, 404, 500}) {
            // A new rig for each status keeps the request count at one and stops a problem left by
            // an earlier status from satisfying the check below.
            FakeRig rig;
            const QByteArray problema =
                R"({"title":"Falha","status":)" + QByteArray::number(status) + R"(,"detail":"recusada"})";
            // Statuses below 300 carry a valid charge, so when a creation answered with 200 fails,
            // the cause is the status and not the body.
            rig.net->answers = {Answer(status, status < 300 ? kCob : problema)};
            const bool ok = op.call(rig.psp);
            ASSERT_EQ(rig.net->requests.size(), 1u);
            EXPECT_EQ(rig.last().Method, op.method);
            EXPECT_EQ(rig.last().Url, op.url);
            EXPECT_EQ(ok, status == op.success) << status;
            // The test looks for "/cobv" because "/cob" is also a prefix of it. The cast gives
            // both branches the common base type; without it the conditional would have two
            // unrelated class types and would not compile.
            TPixEndPoint& ep = QString::fromLatin1(op.url).contains(QStringLiteral("/cobv"))
                                   ? static_cast<TPixEndPoint&>(rig.psp.epCobV())
                                   : rig.psp.epCob();
            if (!ok) {
                // A refused 200, 201 or 204 comes with the charge body, whose own status is the
                // text ATIVA, so the number expected here has to be the HTTP status.
                EXPECT_EQ(ep.Problema().status, status);
            }
        }
    }
}

TEST(PixChargeEndpoint, CreateSendsTheRequestAndReadsTheCreatedCharge) {
    FakeRig rig;
    // A reference into the endpoint: what is written here is what the next creation sends, so it
    // must be filled before the call.
    TPixCob& pedido = rig.psp.epCob().CobSolicitada();
    pedido.calendario.expiracao = 600;
    pedido.valor.original = 100000;
    pedido.chave = QStringLiteral("pix@example.com");
    rig.net->answers = {Answer(201, kCob)};
    ASSERT_TRUE(rig.psp.epCob().CriarCobrancaImediata(QStringLiteral("TX1")));
    // 100000 is sent as "10.00". modalidadeAlteracao goes out as 0 although the test never sets
    // it.
    EXPECT_EQ(nlohmann::json::parse(rig.last().Body.toStdString()),
              nlohmann::json::parse(R"({"calendario":{"expiracao":600},"valor":{"original":"10.00",)"
                                    R"("modalidadeAlteracao":0},"chave":"pix@example.com"})"));
    EXPECT_TRUE(HasHeader(rig.last(), "Content-Type: application/json"));
    // The created charge is kept apart from the request. Location id 12 and the status exist only
    // in the answer, so they prove that it was read.
    const TPixCob& gerada = rig.psp.epCob().CobGerada();
    EXPECT_EQ(gerada.txid, QStringLiteral("TX1"));
    EXPECT_EQ(gerada.loc.id, 12);
    EXPECT_EQ(gerada.status, TPIXStatusCobranca::stcATIVA);
}

// Only the status is set, and the body is compared as exact text, so any field sent without having
// been set would fail here.
TEST(PixChargeEndpoint, ReviseSendsOnlyTheRevision) {
    FakeRig rig;
    rig.psp.epCobV().CobVRevisada().status = TPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
    rig.net->answers = {Answer(200, kCob)};
    ASSERT_TRUE(rig.psp.epCobV().RevisarCobranca(QStringLiteral("TX1")));
    EXPECT_EQ(rig.last().Body, R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})");
}

TEST(PixChargeEndpoint, ListSendsItsFilterAsQueryParameters) {
    FakeRig rig;
    TPixParametrosConsultaCob filtro;
    // Times are given in UTC and go out in ISO form with the colons percent-encoded: 23:59:59
    // becomes 23%3A59%3A59Z.
    filtro.inicio = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    filtro.fim = QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59), Qt::UTC);
    filtro.cnpj = QStringLiteral("11222333000181");
    filtro.locationPresente = true;
    filtro.status = TPIXStatusCobranca::stcATIVA;
    filtro.paginaAtual = 2;
    filtro.itensPorPagina = 50;
    // The charge is wrapped in a list with an empty "parametros" object, which the reader must
    // accept.
    rig.net->answers = {Answer(200, R"({"parametros":{},"cobs":[)" + kCob + "]}")};
    ASSERT_TRUE(rig.psp.epCobV().ConsultarCobrancas(filtro));
    EXPECT_EQ(rig.last().Method, "GET");
    // The whole URL is compared, so the order of the parameters is fixed as well as their values.
    // The two paging fields take the "paginacao." prefix.
    EXPECT_EQ(rig.last().Url,
              "https://api.example/pix/v2/cobv?inicio=2026-03-01T00%3A00%3A00Z&fim=2026-03-31T23%3A59%3A59Z"
              "&cnpj=11222333000181&locationPresente=true&status=ATIVA&paginacao.paginaAtual=2"
              "&paginacao.itensPorPagina=50");
    ASSERT_EQ(rig.psp.epCobV().CobsVConsultadas().cobs.size(), 1);
    EXPECT_EQ(rig.psp.epCobV().CobsVConsultadas().cobs[0].txid, QStringLiteral("TX1"));
}

// Empty braces pass an empty txid or a filter without a start. A due-date charge needs its txid,
// whereas an immediate one can be created without it through the overload that posts. These
// refusals are exceptions, unlike a bad status, which returns false.
TEST(PixChargeEndpoint, MissingParametersAreRefusedBeforeAnyCall) {
    struct Case {
        const char* name;
        std::function<void(TPixCDPSP&)> call;
        const char* message;
    };
    const Case cases[] = {
        {"due-date charge without txid", [](TPixCDPSP& p) { p.epCobV().CriarCobranca({}); },
         "Parâmetros txid inválido ou não informado"},
        {"read without txid", [](TPixCDPSP& p) { p.epCob().ConsultarCobrancaImediata({}); },
         "Parâmetros txid inválido ou não informado"},
        {"list without start", [](TPixCDPSP& p) { p.epCob().ConsultarCobrancasImediatas({}); },
         "Parâmetros inicio inválido ou não informado"},
    };
    for (const Case& c : cases) {
        FakeRig rig;
        try {
            c.call(rig.psp);
            // ADD_FAILURE records the missing exception and lets the remaining cases run, where
            // FAIL would end the test.
            ADD_FAILURE() << c.name;
        } catch (const EPixException& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.name;
        }
        // An exception alone could also follow an exchange with the server; the empty request list
        // shows that the check came first.
        EXPECT_TRUE(rig.net->requests.empty()) << c.name;
    }
}

// 200 is the right status for a read, so the error comes from "dez", which is not a number. The
// txid before it is readable, yet the charge must end up empty so that no caller sees a half-read
// one.
TEST(PixChargeEndpoint, MalformedSuccessAnswerIsAnErrorAndLeavesNoCharge) {
    FakeRig rig;
    rig.net->answers = {Answer(200, R"({"txid":"TX1","valor":{"original":"dez"}})")};
    EXPECT_THROW(rig.psp.epCob().ConsultarCobrancaImediata(QStringLiteral("TX1")), EPixException);
    EXPECT_TRUE(rig.psp.epCob().CobCompleta().IsEmpty());
}
