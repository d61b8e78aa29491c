// The PIX methods of a title through a scripted bank 341: what they send from the title's settings,
// what they leave in QRCodePix and EmissaoQrCode, and when they make no call at all.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "REVivavi/BolTitulo.h"
#include "pix/support/FakeBank.h"
#include "pix/support/QtPrinters.h"
#include "pix/support/TlvReader.h"
#include "platform/core/DateSerial.h"
#include "platform/core/Exception.h"

using namespace revivavi;
using namespace pixtest;
using nlohmann::json;

namespace {

const QString kLocation = QStringLiteral("pix.example.com/qr/v2/cobv/4f0c1a");

// Builds the bank's answer to a created or queried charge. The default transaction id is seven
// characters long, so the tests that expect a 32-character IdTX also show that the title keeps the
// id it sent and not the one that came back.
QByteArray chargeAnswer(const char* status, const char* txid = "DOBANCO") {
    return QByteArray::fromStdString(
        json{{"txid", txid},
             {"status", status},
             {"loc", {{"id", 321}, {"location", kLocation.toStdString()}, {"tipoCob", "cobv"}}}}
            .dump());
}

// A title with PIX at bank 341, in the sandbox.
void preencher(TBolTitulo& t) {
    const pix::TConfiguracaoPix c = SandboxConfig();
    TEmissaoQrCode& e = t.EmissaoQrCode();
    e.Gerar = 1;
    e.ChavePIX = c.ChavePIX;
    e.RecebedorNome = c.RecebedorNome;
    e.RecebedorCEP = c.RecebedorCEP;
    e.RecebedorCidade = c.RecebedorCidade;
    e.RecebedorUF = c.RecebedorUF;
    e.CodigoBanco = 341;
    e.ClientID = c.ClientID;
    e.ClientSecret = c.ClientSecret;
    e.CompradorNome = QStringLiteral("Mercado Central");
    // Written with punctuation to show that only the digits reach the bank.
    e.CompradorDocumento = QStringLiteral("11.222.333/0001-81");
    // The due date and the days allowed after it go into due-date charges only; TempoExpiracao
    // below is the lifetime in seconds that an immediate charge sends instead.
    e.Vencimento = zeldu::toDateSerial(QDate(2026, 4, 10));
    e.DiasPagarAposVenc = 5;
    e.ValorOriginal = Currency::FromCents(123456);
    e.MultaModaliade = 2;
    e.MultaValorPerc = 2;
    e.JurosModaliade = 3;
    e.JurosValorPerc = 1.5;
    e.TempoExpiracao = 86400;
}

// Falha is left out, so an answer can count as empty and still carry the reason for a failure.
bool vazio(const TQrCodePIX& q) {
    return q.QrCode.isEmpty() && q.idLocation.isEmpty() && q.Location.isEmpty() && q.IdTX.isEmpty();
}

// Plants old values, so that a method which clears the answer can be told from one that leaves it
// alone.
void fillAnswer(TQrCodePIX& q) {
    q.QrCode = QStringLiteral("velho");
    q.idLocation = QStringLiteral("1");
    q.Location = QStringLiteral("velha");
    q.IdTX = QStringLiteral("VELHO");
}

}  // namespace

// With Gerar at 0 the three creating methods empty the answer, while ConsultarLocation leaves it
// as it was. The charge query still returns an object, with nothing in it, so the caller need not
// test for null.
TEST(TBolTituloPix, WithoutPixNothingIsCalled) {
    FakeBank bank;
    TBolTitulo t;
    preencher(t);
    t.EmissaoQrCode().Gerar = 0;
    // A usable location id is stored so that Gerar alone is what stops the calls.
    t.EmissaoQrCode().idLocation = QStringLiteral("321");
    for (auto metodo : {&TBolTitulo::GerarCobrancaImediataPix, &TBolTitulo::GerarCobrancaPix,
                        &TBolTitulo::GerarLocationPix}) {
        // Filled again on each pass; otherwise the first method's clearing would hide a later one
        // that does nothing.
        fillAnswer(t.QRCodePix());
        TQrCodePIX& q = (t.*metodo)();
        EXPECT_EQ(&q, &t.QRCodePix());
        EXPECT_TRUE(vazio(q));
    }
    fillAnswer(t.QRCodePix());
    EXPECT_EQ(t.ConsultarLocation().QrCode, QStringLiteral("velho"));
    const auto consulta = t.ConsultarCobrancaImediataTXId();
    EXPECT_TRUE(vazio(consulta->QrCodePIX));
    EXPECT_TRUE(consulta->RetornoJson.isEmpty());
    EXPECT_TRUE(bank.quiet());
}

TEST(TBolTituloPix, DueDateChargeReplacesTheOldOneEvenWhenItsCancellationFails) {
    FakeBank bank;
    // The old charge is cancelled before the new one is created. This refusal is swallowed: the
    // PUT must follow and the new charge must come out complete.
    bank.api("PATCH", "/cobv/ANTIGO", Answer(500, "indisponível"));
    bank.api("PUT", "/cobv/*", Answer(201, chargeAnswer("ATIVA")));
    TBolTitulo t;
    preencher(t);
    t.EmissaoQrCode().TXID = QStringLiteral("ANTIGO");
    t.EmissaoQrCode().idLocation = QStringLiteral("99");  // a due-date charge ignores the stored location

    const TQrCodePIX& q = t.GerarCobrancaPix();
    ASSERT_EQ(bank.calls().size(), 2u);
    EXPECT_EQ(bank.calls()[0].Method, "PATCH");
    const HttpRequest put = bank.calls()[1];
    // Both sides are parsed, so key order and spacing do not matter. Amounts and rates travel as
    // text with two decimals: 123456 cents becomes "1234.56" and a rate of 1.5 becomes "1.50".
    EXPECT_EQ(json::parse(put.Body.toStdString()), json::parse(R"({
        "calendario": {"dataDeVencimento": "2026-04-10", "validadeAposVencimento": 5},
        "devedor": {"cnpj": "11222333000181", "nome": "Mercado Central"},
        "valor": {"original": "1234.56", "multa": {"modalidade": 2, "valorPerc": "2.00"},
                  "juros": {"modalidade": 3, "valorPerc": "1.50"}},
        "chave": "financeiro@frigorifico.com.br"})"));
    // The replaced id is dropped from the title's settings; the new one is found in the answer
    // only, and it is the one the PUT address ends with.
    EXPECT_TRUE(t.EmissaoQrCode().TXID.isEmpty());
    EXPECT_EQ(q.IdTX.size(), 32);
    EXPECT_TRUE(put.Url.endsWith(q.IdTX));
    // This id comes from the bank's answer and not from the 99 stored above.
    EXPECT_EQ(q.idLocation, QStringLiteral("321"));
    EXPECT_EQ(q.Location, kLocation);
    EXPECT_TRUE(CrcOk(q.QrCode)) << q.QrCode.toStdString();
    // Field 26 of the code is itself a list of fields, and its field 25 holds the location.
    EXPECT_EQ(ReadTlv(ReadTlv(q.QrCode).value("26")).value("25"), kLocation);
}

// A charge the PSP refuses, or the transport cannot make, leaves the title's answer empty with the
// reason in Falha; the next call that goes through clears it.
TEST(TBolTituloPix, AFailedChargeSaysWhyAndTheNextOneClearsTheReason) {
    // Only the socket error is set, which stands for a call that got no HTTP answer at all; its
    // text then becomes the reason unchanged, with no "HTTP" prefix.
    HttpResponse semResposta;
    semResposta.SocketError = QStringLiteral("O servidor fechou a conexão sem responder");
    const struct {
        const char* name;
        HttpResponse answer;
        const char* falha;
    } cases[] = {
        {"a 500", Answer(500, "Falha interna", {}, "Internal Server Error"),
         "HTTP 500 Internal Server Error: Falha interna"},
        {"a transport failure", semResposta, "O servidor fechou a conexão sem responder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBank bank;
        bank.api("PUT", "/cobv/*", c.answer);
        TBolTitulo t;
        preencher(t);
        // The reference is to the title's own answer, so the checks after the second call see the
        // new values without fetching it again.
        const TQrCodePIX& q = t.GerarCobrancaPix();
        EXPECT_TRUE(vazio(q));
        EXPECT_EQ(q.Falha.toStdString(), c.falha);
        // Registering the same route again makes the next call succeed; the title itself is not
        // reset in between.
        bank.api("PUT", "/cobv/*", Answer(201, chargeAnswer("ATIVA")));
        t.GerarCobrancaPix();
        EXPECT_EQ(q.IdTX.size(), 32);
        EXPECT_TRUE(q.Falha.isEmpty());
    }
}

TEST(TBolTituloPix, ImmediateChargeCarriesTheTitlesLifetimeAndAmount) {
    FakeBank bank;
    bank.api("PUT", "/cob/*", Answer(201, chargeAnswer("ATIVA")));
    TBolTitulo t;
    preencher(t);
    // This flag is what adds modalidadeAlteracao 1 to the amount sent below.
    t.EmissaoQrCode().AlterarValor = true;
    const TQrCodePIX& q = t.GerarCobrancaImediataPix();
    ASSERT_EQ(bank.calls().size(), 1u);
    const json enviado = json::parse(bank.calls()[0].Body.toStdString());
    EXPECT_EQ(enviado["calendario"], json::parse(R"({"expiracao": 86400})"));
    EXPECT_EQ(enviado["valor"], json::parse(R"({"original": "1234.56", "modalidadeAlteracao": 1})"));
    EXPECT_EQ(q.IdTX.size(), 32);
    EXPECT_TRUE(CrcOk(q.QrCode));
}

// A location id stored together with its address is enough to build the code locally, and the
// stored TXID is passed on as the answer's IdTX.
TEST(TBolTituloPix, StoredLocationGivesItsCodeWithoutACall) {
    FakeBank bank;
    TBolTitulo t;
    preencher(t);
    TEmissaoQrCode& e = t.EmissaoQrCode();
    e.idLocation = QStringLiteral("321");
    e.Location = kLocation;
    e.TXID = QStringLiteral("TXGUARDADO");
    const TQrCodePIX& q = t.GerarLocationPix();
    EXPECT_EQ(q.idLocation, QStringLiteral("321"));
    EXPECT_EQ(q.Location, kLocation);
    EXPECT_EQ(q.IdTX, QStringLiteral("TXGUARDADO"));
    ASSERT_TRUE(CrcOk(q.QrCode));
    // A dynamic code names its location; payer apps take the txid from the payload.
    EXPECT_EQ(ReadTlv(ReadTlv(q.QrCode).value("26")).value("25"), kLocation);
    EXPECT_EQ(ReadTlv(ReadTlv(q.QrCode).value("62")).value("05"), QStringLiteral("***"));

    // With an id but no address no code can be built. The old code and location are cleared, IdTX
    // is still taken from TXID, and the bank is still not called.
    e.Location.clear();
    fillAnswer(t.QRCodePix());
    t.GerarLocationPix();
    EXPECT_TRUE(q.QrCode.isEmpty() && q.idLocation.isEmpty() && q.Location.isEmpty());
    EXPECT_EQ(q.IdTX, QStringLiteral("TXGUARDADO"));
    EXPECT_TRUE(bank.quiet());
}

TEST(TBolTituloPix, NewLocationIsCreatedWhenNoneIsStored) {
    FakeBank bank;
    bank.api("POST", "/loc", Answer(201, R"({"id":654,"location":")" + kLocation.toUtf8() + R"("})"));
    TBolTitulo t;
    preencher(t);
    t.EmissaoQrCode().TXID = QStringLiteral("VELHO");
    const TQrCodePIX& q = t.GerarLocationPix();
    EXPECT_EQ(q.idLocation, QStringLiteral("654"));
    // A new location has no charge yet, so the old transaction id is emptied both in the answer
    // and in the settings.
    EXPECT_TRUE(q.IdTX.isEmpty());
    EXPECT_TRUE(t.EmissaoQrCode().TXID.isEmpty());
    EXPECT_TRUE(CrcOk(q.QrCode));
}

TEST(TBolTituloPix, LocationReadingNeverRaises) {
    FakeBank bank;
    bank.api("GET", "/loc/321",
             Answer(200, R"({"id":321,"txid":"TX321","location":")" + kLocation.toUtf8() + R"("})"));
    TBolTitulo t;
    preencher(t);
    fillAnswer(t.QRCodePix());
    // An id that is empty or not a number ends without a call: the old code is cleared, but the
    // old IdTX stays.
    for (const char* id : {"", "abc"}) {
        t.EmissaoQrCode().idLocation = QString::fromLatin1(id);
        EXPECT_NO_THROW(t.ConsultarLocation());
        EXPECT_TRUE(t.QRCodePix().QrCode.isEmpty());
        EXPECT_EQ(t.QRCodePix().IdTX, QStringLiteral("VELHO"));
    }
    EXPECT_TRUE(bank.quiet());

    t.EmissaoQrCode().idLocation = QStringLiteral("321");
    t.EmissaoQrCode().TXID = QStringLiteral("VELHO");
    const TQrCodePIX& q = t.ConsultarLocation();
    EXPECT_EQ(q.IdTX, QStringLiteral("TX321"));
    // The stored id is emptied even though the bank reported TX321; that one is found in the
    // answer.
    EXPECT_TRUE(t.EmissaoQrCode().TXID.isEmpty());
    EXPECT_TRUE(CrcOk(q.QrCode));

    t.EmissaoQrCode().ChavePIX = QStringLiteral("não é chave");  // the configuration itself fails
    EXPECT_NO_THROW(t.ConsultarLocation());
}

// The query takes two steps: the location gives the transaction id, then the charge is read by
// that id. Unlike ConsultarLocation alone, it leaves the id in the settings' TXID as well.
TEST(TBolTituloPix, ImmediateChargeQueryReadsLocationChargeAndPayment) {
    FakeBank bank;
    bank.api("GET", "/loc/321",
             Answer(200, R"({"id":321,"txid":"TX321","location":")" + kLocation.toUtf8() + R"("})"));
    json paga = json::parse(chargeAnswer("CONCLUIDA", "TX321").toStdString());
    paga["pix"] = json::parse(R"([{"endToEndId":"E1","valor":"1234.56","horario":"2026-03-02T13:45:10Z"}])");
    bank.api("GET", "/cob/TX321", Answer(200, QByteArray::fromStdString(paga.dump())));
    TBolTitulo t;
    preencher(t);
    t.EmissaoQrCode().idLocation = QStringLiteral("321");

    auto consulta = t.ConsultarCobrancaImediataTXId();
    EXPECT_EQ(consulta->ConsultaJson, QStringLiteral("TX321"));
    EXPECT_EQ(consulta->QrCodePIX.IdTX, QStringLiteral("TX321"));
    EXPECT_EQ(t.EmissaoQrCode().TXID, QStringLiteral("TX321"));
    EXPECT_EQ(consulta->DadosPagamento.Status, pix::TPIXStatusCobranca::stcCONCLUIDA);
    // The payment amount is a whole number of ten-thousandths: 123456 cents is 12345600.
    EXPECT_EQ(consulta->DadosPagamento.Valor, Currency::FromCents(123456).Raw());
    EXPECT_EQ(consulta->DadosPagamento.endToEndId, QStringLiteral("E1"));
    EXPECT_EQ(consulta->CobCompleta.txid, QStringLiteral("TX321"));
    EXPECT_EQ(json::parse(consulta->RetornoJson.toStdString())["status"], "CONCLUIDA");

    // The result holds copies: freeing it leaves the title's answer as it is.
    const TQrCodePIX antes = t.QRCodePix();
    consulta.reset();
    EXPECT_EQ(t.QRCodePix().IdTX, antes.IdTX);
    EXPECT_EQ(t.QRCodePix().QrCode, antes.QrCode);
    EXPECT_TRUE(CrcOk(t.QRCodePix().QrCode));
}

TEST(TBolTituloPix, CreatingFailuresReachTheCaller) {
    FakeBank bank;
    TBolTitulo t;
    preencher(t);
    // Without a single digit this cannot be a taxpayer number, so both methods raise although the
    // bank has no route set up.
    t.EmissaoQrCode().CompradorDocumento = QStringLiteral("sem documento");
    fillAnswer(t.QRCodePix());
    EXPECT_THROW(t.GerarCobrancaPix(), zeldu::Exception);
    EXPECT_EQ(t.QRCodePix().IdTX, QStringLiteral("VELHO"));  // what was there before the failure
    EXPECT_THROW(t.GerarCobrancaImediataPix(), zeldu::Exception);
    EXPECT_TRUE(t.QRCodePix().QrCode.isEmpty());  // cleared before the call
}

// A creating method that raises leaves no code behind: the slip must not print the QR code of the
// charge it was replacing (a due-date charge whose cancellation went through, for one).
TEST(TBolTituloPix, CreatingMethodsThatRaiseLeaveNoCodeBehind) {
    struct Case {
        const char* name;
        TQrCodePIX& (TBolTitulo::*metodo)();
        const char* idTx;  // what QRCodePix holds as transaction id after the failure
    };
    const Case cases[] = {
        {"immediate", &TBolTitulo::GerarCobrancaImediataPix, "VELHO"},
        {"due date", &TBolTitulo::GerarCobrancaPix, "VELHO"},
        {"location", &TBolTitulo::GerarLocationPix, "ANTIGO"},  // set from TXID before the call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBank bank;
        // The refusal hits the access token request, before any charge is sent. This raises,
        // whereas a refused charge request is reported through Falha.
        bank.route("POST", "/api/jwt", Answer(401, R"({"error":"invalid_client"})"));
        TBolTitulo t;
        preencher(t);
        t.EmissaoQrCode().TXID = QStringLiteral("ANTIGO");
        fillAnswer(t.QRCodePix());
        EXPECT_THROW((t.*c.metodo)(), pix::EPixHttpException);
        EXPECT_TRUE(t.QRCodePix().QrCode.isEmpty());
        EXPECT_EQ(t.QRCodePix().IdTX, QString::fromLatin1(c.idTx));
        // Only the code is cleared on failure; the old location id stays.
        EXPECT_EQ(t.QRCodePix().idLocation, QStringLiteral("1"));
    }
}
