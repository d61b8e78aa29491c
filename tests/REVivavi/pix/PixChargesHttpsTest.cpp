// The charge operations against the local PIX server, under the sandbox paths of bank 341: the body
// of every request, the result of every operation, 200/201 as success and empty results otherwise.
// Every BR Code is read back with the independent TLV reader and its CRC checked.
#include <nlohmann/json.hpp>

#include "platform/core/DateSerial.h"
#include "support/ItauHttpsFixture.h"
#include "support/TlvReader.h"

using namespace revivavi::pix;
using namespace pixtest;
using nlohmann::json;

namespace {
// Path prefix under which the server files the requests it got; the tests append "/cob", "/cobv"
// or "/loc" to it.
const std::string kApi = FakePspServer::kItauSandboxApi;

// Field 26 of a BR Code is itself a TLV list, so it is read twice: once to get 26 and again to get
// the location from its subfield 25. A failed ASSERT leaves only this helper; the calling test
// goes on.
void expectCode(const QString& payload, const QString& location) {
    ASSERT_TRUE(CrcOk(payload)) << payload.toStdString();
    EXPECT_EQ(ReadTlv(ReadTlv(payload).value("26")).value("25"), location);
}

// Values and percentages are whole numbers scaled by 10000 and sent with two decimals: 12345600
// goes out as "1234.56", 20000 as "2.00", 3300 as "0.33" and 500000 as "50.00". The document keeps
// its punctuation here because the request must carry digits only, and the due date is a serial
// number that must come out as 2026-04-10.
TCobranca dueDateCharge() {
    TCobranca c;
    c.CompradorNome = QStringLiteral("Mercado Central");
    c.CompradorDocumento = QStringLiteral("11.222.333/0001-81");
    c.Vencimento = zeldu::toDateSerial(QDate(2026, 4, 10));
    c.DiasPagarAposVenc = 15;
    c.ValorOriginal = 12345600;
    c.MultaModaliade = 2;
    c.MultaValorPerc = 20000;
    c.JurosModaliade = 2;
    c.JurosValorPerc = 3300;
    c.DescontoModaliade = 1;
    c.DescontoValorPerc = 500000;
    return c;
}
}  // namespace

TEST_F(ItauHttps, DueDateChargeIsCreatedReadListedAndCancelled) {
    TCobranca cobranca = dueDateCharge();
    const TDadosQrCode criada = CriarCobrancaPixVencimento(config(), cobranca);
    // The txid in this path comes from the returned data, so finding one request here also shows
    // that the caller got the same txid that was sent.
    const auto puts = server_->requestsTo(kApi + "/cobv/" + criada.IdTX.toStdString());
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].method, "PUT");
    EXPECT_EQ(puts[0].header("Content-Type"), "application/json");
    // Both sides are parsed, so key order and spacing do not matter, but an extra or missing field
    // fails. The charge sets no discount date, yet the discount must be sent with one, equal to
    // the due date.
    EXPECT_EQ(json::parse(puts[0].body), json::parse(R"({
        "calendario": {"dataDeVencimento": "2026-04-10", "validadeAposVencimento": 15},
        "devedor": {"cnpj": "11222333000181", "nome": "Mercado Central"},
        "valor": {"original": "1234.56",
                  "multa": {"modalidade": 2, "valorPerc": "2.00"},
                  "juros": {"modalidade": 2, "valorPerc": "0.33"},
                  "desconto": {"modalidade": 1, "descontoDataFixa": [{"data": "2026-04-10", "valorPerc": "50.00"}]}},
        "chave": "financeiro@frigorifico.com.br"})"));

    // The server's own copy is the reference for the returned data. Its location id is a number
    // while the result holds text, hence the conversion before comparing.
    const json guardada = server_->charge("cobv", criada.IdTX.toStdString());
    EXPECT_EQ(criada.QrCode.toStdString(), guardada["pixCopiaECola"]);
    EXPECT_EQ(criada.idLocation.toStdString(), std::to_string(guardada["loc"]["id"].get<int>()));
    EXPECT_EQ(criada.Location.toStdString(), guardada["loc"]["location"]);
    expectCode(criada.QrCode, criada.Location);

    // Read back and listed through the endpoint.
    ASSERT_TRUE(provider.epCobV().ConsultarCobranca(criada.IdTX));
    // This is a reference into the endpoint, not a copy, so its fields are checked before the
    // endpoint is used again.
    const TPixCob& lida = provider.epCobV().CobVCompleta();
    EXPECT_EQ(lida.status, TPIXStatusCobranca::stcATIVA);
    EXPECT_EQ(lida.calendario.dataDeVencimento, QDate(2026, 4, 10));
    EXPECT_EQ(lida.valor.original, 12345600);
    EXPECT_EQ(lida.valor.desconto.descontoDataFixa.value(0).valorPerc, 500000);
    TPixParametrosConsultaCob filtro;
    // An hour on each side of the present keeps a charge created moments ago inside the window.
    filtro.inicio = QDateTime::currentDateTimeUtc().addSecs(-3600);
    filtro.fim = QDateTime::currentDateTimeUtc().addSecs(3600);
    ASSERT_TRUE(provider.epCobV().ConsultarCobrancas(filtro));
    ASSERT_EQ(provider.epCobV().CobsVConsultadas().cobs.size(), 1);
    EXPECT_EQ(provider.epCobV().CobsVConsultadas().cobs[0].txid, criada.IdTX);

    // The cancellation finds its charge through QR_TXID, which the creation returned but did not
    // write into cobranca.
    cobranca.QR_TXID = criada.IdTX;
    EXPECT_TRUE(CancelarCobrancaPixVencimento(config(), cobranca));
    EXPECT_EQ(server_->charge("cobv", criada.IdTX.toStdString())["status"],
              "REMOVIDA_PELO_USUARIO_RECEBEDOR");
    // Cancelling revises the stored charge instead of deleting it: it can still be read, with its
    // revision gone from 0 to 1.
    EXPECT_EQ(server_->charge("cobv", criada.IdTX.toStdString())["revisao"], 1);
}

TEST_F(ItauHttps, ImmediateChargeIsCreatedReusedAndItsPaymentRead) {
    server_->setCopiaECola(false);  // the code is built here from the location
    TCobranca cobranca;
    cobranca.ValorOriginal = 990000;
    cobranca.TempoExpiracao = 1800;
    const TDadosQrCode criada = CriarCobrancaPixImediata(config(), cobranca);
    const auto puts = server_->requestsTo(kApi + "/cob/" + criada.IdTX.toStdString());
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(json::parse(puts[0].body), json::parse(R"({"calendario": {"expiracao": 1800},
        "valor": {"original": "99.00", "modalidadeAlteracao": 0}, "chave": "financeiro@frigorifico.com.br"})"));
    expectCode(criada.QrCode, criada.Location);
    // Field 61 is the receiver's postal code. It must be present in a code built locally, as the
    // server supplies none in this test.
    EXPECT_EQ(ReadTlv(criada.QrCode).value("61"), QStringLiteral("89801000"));

    // Still active, its location stored: the same charge, no new PUT.
    cobranca.QR_TXID = criada.IdTX;
    // Creation leaves cobranca as it was, so the caller has to store the txid, location id and
    // location for the next call to recognise the charge.
    cobranca.QR_IDLOCATION = criada.idLocation;
    cobranca.QR_LOCATION = criada.Location;
    const TDadosQrCode reusada = CriarCobrancaPixImediata(config(), cobranca);
    EXPECT_EQ(reusada.IdTX, criada.IdTX);
    EXPECT_EQ(server_->requestsTo(kApi + "/cob/" + criada.IdTX.toStdString()).size(), 2u);  // PUT, then GET
    expectCode(reusada.QrCode, criada.Location);

    TDadosPagamento pagamento;
    TPixCob cob;
    // True means that the charge could be read, not that it was paid: an unpaid charge gives true
    // with status ATIVA and a value of 0.
    ASSERT_TRUE(ConsultarPagamentoPix(config(), cobranca, pagamento, cob));
    EXPECT_EQ(pagamento.Status, TPIXStatusCobranca::stcATIVA);
    EXPECT_EQ(pagamento.Valor, 0);

    // The payment is registered as the text "99.00" and must come back in the scaled form, 990000.
    server_->payCharge(criada.IdTX.toStdString(), "99.00", "E60701190202603021345DY5K4XLZ8T2");
    ASSERT_TRUE(ConsultarPagamentoPix(config(), cobranca, pagamento, cob));
    EXPECT_EQ(pagamento.Status, TPIXStatusCobranca::stcCONCLUIDA);
    EXPECT_EQ(pagamento.Valor, 990000);
    EXPECT_EQ(pagamento.endToEndId, QStringLiteral("E60701190202603021345DY5K4XLZ8T2"));
    // The instant is UTC and keeps its 250 milliseconds; losing either would fail the comparison.
    EXPECT_EQ(pagamento.DataHora, QDateTime(QDate(2026, 3, 2), QTime(13, 45, 10, 250), Qt::UTC));
    // Retorno holds the answer as JSON text, so its amount is still "99.00" and not the scaled
    // number.
    EXPECT_EQ(json::parse(pagamento.Retorno.toStdString())["pix"][0]["valor"], "99.00");

    // Concluded: a new charge under a new txid.
    const TDadosQrCode nova = CriarCobrancaPixImediata(config(), cobranca);
    // cobranca still carries the txid and location of the concluded charge, so the caller need not
    // clear them to get a new one.
    EXPECT_NE(nova.IdTX, criada.IdTX);
    EXPECT_EQ(server_->charge("cob", nova.IdTX.toStdString())["status"], "ATIVA");
}

TEST_F(ItauHttps, ImmediateChargeWithoutTxidIsNamedByThePsp) {
    // The request is filled in the endpoint's own CobSolicitada before the call, since the call
    // itself takes no charge.
    provider.epCob().CobSolicitada().valor.original = 10000;
    ASSERT_TRUE(provider.epCob().CriarCobrancaImediata());
    const auto posts = server_->requestsTo(kApi + "/cob");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    // With no txid sent, the one in the answer is the only handle on the charge, so it must be the
    // key under which the server stored it.
    const QString txid = provider.epCob().CobGerada().txid;
    EXPECT_FALSE(txid.isEmpty());
    EXPECT_FALSE(server_->charge("cob", txid.toStdString()).is_null());
    ASSERT_TRUE(CrcOk(provider.epCob().CobGerada().pixCopiaECola));
}

TEST_F(ItauHttps, LocationsThroughTheOperations) {
    TCobranca cobranca;
    const TDadosQrCode criada = CriarLocationPix(config(), cobranca);
    EXPECT_EQ(criada.idLocation, QStringLiteral("7716"));
    expectCode(criada.QrCode, QStringLiteral("pix.example.com/qr/v2/2353c790eefb11eaadc10242ac120002"));
    // Compared as exact text, so the spaces around the colon count, unlike in the parsed
    // comparisons of the charge bodies.
    EXPECT_EQ(server_->requestsTo(kApi + "/loc")[0].body, R"({"tipoCob" : "cob"})");

    // A location is read by the id from its creation, passed as text. The result also brings the
    // txid tied to that location.
    cobranca.QR_IDLOCATION = QStringLiteral("7716");
    const TDadosQrCode lida = ConsultarLocationPix(config(), cobranca);
    EXPECT_EQ(lida.IdTX, QStringLiteral("TX7716"));
    expectCode(lida.QrCode, QStringLiteral("pix.example.com/qr/v2/7716"));
}

TEST_F(ItauHttps, OnlyTheExpectedStatusIsASuccess) {
    // Creation accepts 201 and not 200, while reading refuses 201, so a general test for any 2xx
    // status would fail two of these rows.
    struct Case {
        const char* forced;
        bool create;  // else read
        bool ok;
    };
    const Case cases[] = {
        {"", true, true},      {"200", true, false},  {"400", true, false},
        {"201", false, false}, {"404", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced);
        provider.SandboxStatusCode = QString::fromLatin1(c.forced);
        bool ok = false;
        // Each endpoint keeps its own problem, so the pointer must follow the one that made the
        // call; the shared base type lets one check serve both.
        TPixEndPoint* ep = nullptr;
        if (c.create) {
            provider.epCobV().CobVSolicitada().valor.original = 10000;
            ok = provider.epCobV().CriarCobranca(QStringLiteral("TX0000000000000000000000000001"));
            ep = &provider.epCobV();
        } else {
            ok = provider.epCob().ConsultarCobrancaImediata(QStringLiteral("TXQUALQUER"));
            ep = &provider.epCob();
        }
        EXPECT_EQ(ok, c.ok);
        if (!c.ok) {
            // The problem must report the status that was forced, so "404" is expected as the
            // number 404.
            EXPECT_EQ(ep->Problema().status, QString::fromLatin1(c.forced).toInt());
        }
    }
}
