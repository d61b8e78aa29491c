// The charge operations of a title through a scripted bank 341: what each sends, what it hands back,
// and the empty results of a bank that is not served or of a failed call.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <nlohmann/json.hpp>

#include "REVivavi/pix/UQrCode.h"
#include "platform/core/DateSerial.h"
#include "platform/core/Exception.h"
#include "support/FakeBank.h"
#include "support/QtPrinters.h"
#include "support/TlvReader.h"

using namespace revivavi::pix;
using namespace pixtest;
using nlohmann::json;

namespace {

// Written without a scheme, the same form in which the payload is expected to carry it.
const QString kLocation = QStringLiteral("pix.example.com/qr/v2/cob/9d36b84fc70b478fb95c12729b90ca25");

// Answer body of a charge. Its txid is always ANTIGO and its value 10.00, unlike what the creation
// tests send, so a result with another txid can't have taken it from the answer.
QByteArray charge(const char* status, const QString& copiaECola = {}) {
    json c = {{"txid", "ANTIGO"},
              {"status", status},
              {"loc", {{"id", 55}, {"location", kLocation.toStdString()}, {"tipoCob", "cob"}}},
              {"valor", {{"original", "10.00"}}}};
    // Without this field the operation has to build the code from the location itself.
    if (!copiaECola.isEmpty()) c["pixCopiaECola"] = copiaECola.toStdString();
    return QByteArray::fromStdString(c.dump());
}

json body(const HttpRequest& r) { return json::parse(r.Body.toStdString()); }

// The code reads back as EMV fields with a correct CRC and points to the location.
void expectCodeFor(const QString& payload, const QString& location) {
    // An ASSERT in a helper only leaves the helper; the calling test goes on after the failure.
    ASSERT_TRUE(CrcOk(payload)) << payload.toStdString();
    const auto fields = ReadTlv(payload);
    // Field 26 is itself a TLV group, so it is read a second time to reach the location in its
    // field 25.
    EXPECT_EQ(ReadTlv(fields.value("26")).value("25"), location);
    // The sandbox settings hold "Frigorífico Modelo" and "Chapecó"; the payload must carry both
    // without accents.
    EXPECT_EQ(fields.value("59"), QStringLiteral("Frigorifico Modelo"));
    EXPECT_EQ(fields.value("60"), QStringLiteral("Chapeco"));
}

TCobranca comDevedor(const QString& nome, const QString& documento) {
    TCobranca c;
    c.CompradorNome = nome;
    c.CompradorDocumento = documento;
    // Amounts are integers with four decimal places: 1500000 is sent as "150.00".
    c.ValorOriginal = 1500000;
    c.Vencimento = zeldu::toDateSerial(QDate(2026, 3, 31));
    return c;
}

}  // namespace

TEST(PixOperations, ABankOtherThan341GetsEmptyResultsWithoutACall) {
    FakeBank bank;
    TConfiguracaoPix config = SandboxConfig();
    config.CodigoBanco = 237;
    TCobranca cobranca = comDevedor(QStringLiteral("Fulano"), QStringLiteral("529.982.247-25"));
    cobranca.QR_IDLOCATION = QStringLiteral("55");
    // Empty means all four texts are empty, not just the code.
    const auto vazio = [](const TDadosQrCode& d) {
        return d.QrCode.isEmpty() && d.idLocation.isEmpty() && d.Location.isEmpty() && d.IdTX.isEmpty();
    };
    EXPECT_TRUE(vazio(CriarCobrancaPixImediata(config, cobranca)));
    EXPECT_TRUE(vazio(CriarCobrancaPixVencimento(config, cobranca)));
    EXPECT_TRUE(vazio(CriarLocationPix(config, cobranca)));
    EXPECT_TRUE(vazio(ConsultarLocationPix(config, cobranca)));
    EXPECT_TRUE(CancelarCobrancaPixVencimento(config, cobranca));  // nothing to cancel
    TDadosPagamento pagamento;
    // A marker value: the refused query further down must leave the caller's structure as it was.
    pagamento.endToEndId = QStringLiteral("intacto");
    TPixCob cob;
    // Without a txid there is nothing to query, which counts as success even for a bank that is
    // not served. Once QR_TXID is set, the same call returns false.
    EXPECT_TRUE(ConsultarPagamentoPix(config, cobranca, pagamento, cob));
    cobranca.QR_TXID = QStringLiteral("TX1");
    EXPECT_FALSE(CancelarCobrancaPixVencimento(config, cobranca));
    EXPECT_FALSE(ConsultarPagamentoPix(config, cobranca, pagamento, cob));
    EXPECT_EQ(pagamento.endToEndId, QStringLiteral("intacto"));
    // Stricter than an empty calls(): quiet() also counts token requests, so not even a login was
    // attempted.
    EXPECT_TRUE(bank.quiet());
}

TEST(PixOperations, DebtorBlockTakesTheDigitsOfTheDocument) {
    struct Case {
        const char* nome;
        const char* documento;
        const char* devedor;  // JSON, or nullptr for no block
    };
    // The name decides whether the block exists: blank or empty means no block, even with a valid
    // document. With a name, the document is stripped to its digits, and 11 of them give cpf while
    // 14 give cnpj.
    const Case cases[] = {
        {"   ", "", nullptr},
        {"", "529.982.247-25", nullptr},
        {" Fulano de Tal ", "529.982.247-25", R"({"cpf":"52998224725","nome":"Fulano de Tal"})"},
        {"Mercado Central", "11.222.333/0001-81", R"({"cnpj":"11222333000181","nome":"Mercado Central"})"},
    };
    for (const Case& c : cases) {
        // A new bank for each case, so the call count starts from zero.
        FakeBank bank;
        bank.api("PUT", "/cobv/*", Answer(201, charge("ATIVA")));
        CriarCobrancaPixVencimento(SandboxConfig(),
                                   comDevedor(QString::fromUtf8(c.nome), QString::fromUtf8(c.documento)));
        ASSERT_EQ(bank.calls().size(), 1u) << c.nome;
        const json enviado = body(bank.calls()[0]);
        if (c.devedor)
            EXPECT_EQ(enviado["devedor"], json::parse(c.devedor)) << c.nome;
        else
            EXPECT_FALSE(enviado.contains("devedor")) << c.nome;
    }

    FakeBank bank;
    // "n/d" leaves no digits, so a named debtor has no usable document and the operation throws
    // before it sends the charge.
    try {
        CriarCobrancaPixVencimento(SandboxConfig(),
                                   comDevedor(QStringLiteral("Fulano"), QStringLiteral("n/d")));
        FAIL() << "no exception";
    } catch (const zeldu::Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ"));
    }
    EXPECT_TRUE(bank.calls().empty());
}

TEST(PixOperations, ImmediateChargeIsCreatedUnderANewTxid) {
    // Made with another receiver name than the one in the settings, so a code that the operation
    // built itself would not compare equal to it.
    const QString codigoDoPsp =
        DynamicPayload(kLocation, QStringLiteral("FRIGORIFICO"), QStringLiteral("CHAPECO"));
    struct Case {
        const char* name;
        QByteArray answer;
        QString code;  // empty: built from the location
    };
    // The first answer pads the code with spaces and the expected result has none, so the code
    // must be trimmed.
    const Case cases[] = {{"code of the PSP", charge("ATIVA", "  " + codigoDoPsp + " "), codigoDoPsp},
                          {"code built from the location", charge("ATIVA"), {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBank bank;
        bank.api("PUT", "/cob/*", Answer(201, c.answer));
        TCobranca cobranca = comDevedor({}, {});
        cobranca.TempoExpiracao = 3600;
        cobranca.AlterarValor = true;
        const TDadosQrCode r = CriarCobrancaPixImediata(SandboxConfig(), cobranca);
        ASSERT_EQ(bank.calls().size(), 1u);
        // Copied on purpose: calls() returns a temporary vector, and a reference into it would
        // dangle after this line.
        const HttpRequest put = bank.calls()[0];
        // The answer carries the txid ANTIGO, so this pattern shows that the returned txid is the
        // one generated for the request.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(r.IdTX).hasMatch())
            << r.IdTX.toStdString();
        EXPECT_EQ(put.Url, QString::fromLatin1(kSandboxApi) + "/cob/" + r.IdTX);
        // The whole body is compared, so an extra field fails too; with no debtor name there must
        // be no devedor. AlterarValor becomes modalidadeAlteracao 1.
        EXPECT_EQ(body(put), json::parse(R"({"calendario":{"expiracao":3600},
            "valor":{"original":"150.00","modalidadeAlteracao":1},"chave":"financeiro@frigorifico.com.br"})"));
        // The bank sends the id as the number 55; the result holds it as text.
        EXPECT_EQ(r.idLocation, QStringLiteral("55"));
        EXPECT_EQ(r.Location, kLocation);
        if (!c.code.isEmpty())
            EXPECT_EQ(r.QrCode, c.code);
        else
            expectCodeFor(r.QrCode, kLocation);
    }
}

TEST(PixOperations, AnActiveImmediateChargeIsReusedWithoutANewOne) {
    FakeBank bank;
    // Only the query is scripted. An attempt to create a charge would get 599 and show up as a
    // second call.
    bank.api("GET", "/cob/ANTIGO", Answer(200, charge("ATIVA")));
    TCobranca cobranca = comDevedor({}, {});
    cobranca.QR_TXID = QStringLiteral("ANTIGO");
    cobranca.QR_IDLOCATION = QStringLiteral("55");
    cobranca.QR_LOCATION = kLocation;
    const TDadosQrCode r = CriarCobrancaPixImediata(SandboxConfig(), cobranca);
    ASSERT_EQ(bank.calls().size(), 1u);
    EXPECT_EQ(bank.calls()[0].Method, "GET");
    EXPECT_EQ(r.IdTX, QStringLiteral("ANTIGO"));
    EXPECT_EQ(r.idLocation, QStringLiteral("55"));
    EXPECT_EQ(r.Location, kLocation);
    // The answer has no ready-made code, so the code of the reused charge is built from the
    // location.
    expectCodeFor(r.QrCode, kLocation);

    // A paid or removed charge can't be reused: the query is followed by a PUT under a fresh txid.
    // The outer bank must not be used after this loop, because the destructor of outro clears the
    // host settings that both share.
    for (const char* status : {"CONCLUIDA", "REMOVIDA_PELO_PSP"}) {
        FakeBank outro;
        outro.api("GET", "/cob/ANTIGO", Answer(200, charge(status)));
        outro.api("PUT", "/cob/*", Answer(201, charge("ATIVA")));
        const TDadosQrCode novo = CriarCobrancaPixImediata(SandboxConfig(), cobranca);
        ASSERT_EQ(outro.calls().size(), 2u) << status;
        EXPECT_EQ(outro.calls()[1].Method, "PUT") << status;
        EXPECT_NE(novo.IdTX, QStringLiteral("ANTIGO")) << status;
        EXPECT_EQ(novo.IdTX.size(), 32) << status;
    }
}

TEST(PixOperations, DueDateChargeSendsItsValuesAndTheDiscountByModality) {
    struct Case {
        int modalidade;
        const char* desconto;  // JSON, or nullptr for no block
    };
    // Modalities 1 and 2 place the value in a list dated with the due date, 3 places it directly
    // in the block, and 0 sends no block. 0x102 is 258, whose low byte is 2, and it must act as
    // modality 2: only the low byte counts.
    const Case cases[] = {
        {2, R"({"modalidade":2,"descontoDataFixa":[{"data":"2026-03-31","valorPerc":"5.00"}]})"},
        {1, R"({"modalidade":1,"descontoDataFixa":[{"data":"2026-03-31","valorPerc":"5.00"}]})"},
        {3, R"({"modalidade":3,"valorPerc":"5.00"})"},
        {0, nullptr},
        {0x102, R"({"modalidade":2,"descontoDataFixa":[{"data":"2026-03-31","valorPerc":"5.00"}]})"},
    };
    for (const Case& c : cases) {
        FakeBank bank;
        bank.api("PUT", "/cobv/*", Answer(201, charge("ATIVA")));
        TCobranca cobranca = comDevedor(QStringLiteral("Mercado Central"), QStringLiteral("11222333000181"));
        cobranca.DiasPagarAposVenc = 10;
        cobranca.MultaModaliade = 2;
        // Percentages have four decimal places as well: 20000 is sent as "2.00", and the
        // discount's 50000 as "5.00".
        cobranca.MultaValorPerc = 20000;
        // Modality 0 suppresses the interest block although a percentage is set on the next line.
        cobranca.JurosModaliade = 0;
        cobranca.JurosValorPerc = 10000;
        cobranca.DescontoModaliade = c.modalidade;
        cobranca.DescontoValorPerc = 50000;
        const TDadosQrCode r = CriarCobrancaPixVencimento(SandboxConfig(), cobranca);
        ASSERT_EQ(bank.calls().size(), 1u);
        const json enviado = body(bank.calls()[0]);
        EXPECT_EQ(enviado["calendario"],
                  json::parse(R"({"dataDeVencimento":"2026-03-31","validadeAposVencimento":10})"));
        EXPECT_EQ(enviado["valor"]["original"], "150.00");
        EXPECT_EQ(enviado["valor"]["multa"], json::parse(R"({"modalidade":2,"valorPerc":"2.00"})"));
        EXPECT_FALSE(enviado["valor"].contains("juros"));
        if (c.desconto)
            EXPECT_EQ(enviado["valor"]["desconto"], json::parse(c.desconto)) << c.modalidade;
        else
            EXPECT_FALSE(enviado["valor"].contains("desconto"));
        // The result's txid must be the one in the URL, since the caller needs it to find the
        // charge again.
        EXPECT_EQ(bank.calls()[0].Url, QString::fromLatin1(kSandboxApi) + "/cobv/" + r.IdTX);
        expectCodeFor(r.QrCode, kLocation);
    }
}

TEST(PixOperations, AFailedCallGivesEmptyResults) {
    // Each operation gets its own kind of failure: refusal, unexpected success code, server error
    // and unknown resource.
    FakeBank bank;
    bank.api("PUT", "/cob/*", Answer(400, R"({"title":"Cobrança inválida","status":400})"));
    bank.api("PUT", "/cobv/*", Answer(200, charge("ATIVA")));  // success is 201 only
    bank.api("POST", "/loc", Answer(500, "falha"));
    bank.api("GET", "/loc/55", Answer(404, "{}"));
    bank.api("PATCH", "/cobv/TX1", Answer(404, "{}"));
    TCobranca cobranca = comDevedor({}, {});
    // Needed for the location query to reach the bank at all; without an id it returns empty
    // without a call.
    cobranca.QR_IDLOCATION = QStringLiteral("55");
    // The braced list runs all four operations, in order, before the first result is checked.
    for (const TDadosQrCode& d :
         {CriarCobrancaPixImediata(SandboxConfig(), cobranca),
          CriarCobrancaPixVencimento(SandboxConfig(), cobranca), CriarLocationPix(SandboxConfig(), cobranca),
          ConsultarLocationPix(SandboxConfig(), cobranca)}) {
        EXPECT_TRUE(d.QrCode.isEmpty() && d.idLocation.isEmpty() && d.Location.isEmpty() && d.IdTX.isEmpty());
    }
    cobranca.QR_TXID = QStringLiteral("TX1");
    EXPECT_FALSE(CancelarCobrancaPixVencimento(SandboxConfig(), cobranca));
    // One call for each of the five operations, so a failed call is not repeated.
    EXPECT_EQ(bank.calls().size(), 5u);
}

TEST(PixOperations, CreatedChargeWhoseCodeCannotBeBuiltKeepsItsIds) {
    FakeBank bank;
    bank.api("PUT", "/cobv/*", Answer(201, charge("ATIVA")));
    TConfiguracaoPix config = SandboxConfig();
    // A blank city keeps the code from being built, but the charge already exists at the bank. Its
    // ids must still come back, or the caller would lose track of it.
    config.RecebedorCidade = QStringLiteral("  ");
    const TDadosQrCode r = CriarCobrancaPixVencimento(config, comDevedor({}, {}));
    EXPECT_TRUE(r.QrCode.isEmpty());
    EXPECT_EQ(r.idLocation, QStringLiteral("55"));
    EXPECT_EQ(r.Location, kLocation);
    EXPECT_EQ(r.IdTX.size(), 32);
}

TEST(PixOperations, CancelMarksTheDueDateChargeRemovedByTheReceiver) {
    FakeBank bank;
    bank.api("PATCH", "/cobv/TX1", Answer(200, charge("REMOVIDA_PELO_USUARIO_RECEBEDOR")));
    TCobranca cobranca;
    // With no txid there is no charge to cancel, so the result is true and nothing is sent, not
    // even a token request.
    EXPECT_TRUE(CancelarCobrancaPixVencimento(SandboxConfig(), cobranca));
    EXPECT_TRUE(bank.quiet());
    cobranca.QR_TXID = QStringLiteral("TX1");
    EXPECT_TRUE(CancelarCobrancaPixVencimento(SandboxConfig(), cobranca));
    ASSERT_EQ(bank.calls().size(), 1u);
    // Compared as text, so spacing matters here.
    EXPECT_EQ(bank.calls()[0].Body, R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})");
}

TEST(PixOperations, PaymentQueryReportsTheStateAndTheFirstPayment) {
    FakeBank bank;
    bank.api("GET", "/cob/ATIVA1", Answer(200, charge("ATIVA")));
    json paga = json::parse(charge("CONCLUIDA").toStdString());
    // Two payments with different values and times, so that taking the last one or adding them up
    // would show.
    paga["pix"] = json::parse(R"([{"endToEndId":"E1234","valor":"10.00","horario":"2026-03-02T13:45:10.250Z"},
                                   {"endToEndId":"E9999","valor":"1.00","horario":"2026-03-03T10:00:00Z"}])");
    bank.api("GET", "/cob/PAGA1", Answer(200, QByteArray::fromStdString(paga.dump())));
    TCobranca cobranca;

    cobranca.QR_TXID = QStringLiteral("ATIVA1");
    TDadosPagamento pagamento;
    TPixCob cob;
    ASSERT_TRUE(ConsultarPagamentoPix(SandboxConfig(), cobranca, pagamento, cob));
    EXPECT_EQ(pagamento.Status, TPIXStatusCobranca::stcATIVA);
    // An active charge has no payment yet: the charge's own value of 10.00 must not appear as a
    // paid value.
    EXPECT_EQ(pagamento.Valor, 0);
    EXPECT_TRUE(pagamento.endToEndId.isEmpty());
    EXPECT_FALSE(pagamento.DataHora.isValid());
    EXPECT_EQ(json::parse(pagamento.Retorno.toStdString())["status"], "ATIVA");
    EXPECT_EQ(cob.loc.id, 55);

    cobranca.QR_TXID = QStringLiteral("PAGA1");
    // The same structures are passed again, so the values of the previous query must be
    // overwritten.
    ASSERT_TRUE(ConsultarPagamentoPix(SandboxConfig(), cobranca, pagamento, cob));
    EXPECT_EQ(pagamento.Status, TPIXStatusCobranca::stcCONCLUIDA);
    // "10.00" with four decimal places is 100000.
    EXPECT_EQ(pagamento.Valor, 100000);
    EXPECT_EQ(pagamento.endToEndId, QStringLiteral("E1234"));
    // The trailing Z is kept as UTC and the fraction .250 as 250 milliseconds.
    EXPECT_EQ(pagamento.DataHora, QDateTime(QDate(2026, 3, 2), QTime(13, 45, 10, 250), Qt::UTC));
    EXPECT_EQ(cob.pix.size(), 2);

    cobranca.QR_TXID = QStringLiteral("SUMIU");  // not scripted: 599
    EXPECT_FALSE(ConsultarPagamentoPix(SandboxConfig(), cobranca, pagamento, cob));
    // A failed query clears the state left by the paid charge and stores an empty object instead
    // of the bank's text. This differs from a bank that is not served, where the structure stays
    // untouched.
    EXPECT_EQ(pagamento.Status, TPIXStatusCobranca::stcNENHUM);
    EXPECT_EQ(pagamento.Retorno, "{}");
}

TEST(PixOperations, LocationsAreCreatedAndRead) {
    FakeBank bank;
    bank.api("POST", "/loc",
             Answer(201, R"({"id":88,"location":")" + kLocation.toUtf8() + R"(","tipoCob":"cob"})"));
    bank.api("GET", "/loc/88",
             Answer(200, R"({"id":88,"txid":"TX88","location":")" + kLocation.toUtf8() + R"("})"));
    TCobranca cobranca;
    const TDadosQrCode criada = CriarLocationPix(SandboxConfig(), cobranca);
    // Compared byte for byte, including the spaces around the colon.
    EXPECT_EQ(bank.calls()[0].Body, R"({"tipoCob" : "cob"})");
    EXPECT_EQ(criada.idLocation, QStringLiteral("88"));
    // A new location belongs to no charge yet; the answer has no txid.
    EXPECT_TRUE(criada.IdTX.isEmpty());
    expectCodeFor(criada.QrCode, kLocation);

    cobranca.QR_IDLOCATION = QStringLiteral("88");
    const TDadosQrCode lida = ConsultarLocationPix(SandboxConfig(), cobranca);
    // Here the txid comes from the bank's answer, as QR_TXID was never set.
    EXPECT_EQ(lida.IdTX, QStringLiteral("TX88"));
    expectCodeFor(lida.QrCode, kLocation);

    cobranca.QR_IDLOCATION.clear();  // no id: no call
    EXPECT_TRUE(ConsultarLocationPix(SandboxConfig(), cobranca).QrCode.isEmpty());
    EXPECT_EQ(bank.calls().size(), 2u);
}

TEST(PixOperations, CodesOfStoredChargesAndLocationsAreBuiltWithoutACall) {
    FakeBank bank;
    TCobranca cobranca;
    cobranca.QR_TXID = QStringLiteral("TX1");
    cobranca.QR_LOCATION = kLocation;
    // No location id: nothing to build from.
    const TDadosQrCode semId = MontarQrCodeLocation(SandboxConfig(), cobranca);
    // The stored txid and location are not handed back either when the id is absent.
    EXPECT_TRUE(semId.QrCode.isEmpty() && semId.Location.isEmpty() && semId.IdTX.isEmpty());

    cobranca.QR_IDLOCATION = QStringLiteral("55");
    const TDadosQrCode montada = MontarQrCodeLocation(SandboxConfig(), cobranca);
    EXPECT_EQ(montada.IdTX, QStringLiteral("TX1"));
    EXPECT_EQ(montada.idLocation, QStringLiteral("55"));
    expectCodeFor(montada.QrCode, kLocation);
    // The postal code is reduced to digits: "89.801-000" becomes "89801000".
    EXPECT_EQ(ReadTlv(montada.QrCode).value("61"), QStringLiteral("89801000"));

    TConfiguracaoPix semNome = SandboxConfig();
    // Without a receiver name no code can be built, yet the stored location is still returned.
    semNome.RecebedorNome.clear();
    const TDadosQrCode semCodigo = MontarQrCodeLocation(semNome, cobranca);
    EXPECT_TRUE(semCodigo.QrCode.isEmpty());
    EXPECT_EQ(semCodigo.Location, kLocation);

    TPixCDLoc pix;
    TPixCDPSPItau psp;
    // pix must be configured first, because the code is then recovered with it.
    ASSERT_TRUE(ConfigurarPSPItau(SandboxConfig(), pix, psp));
    const TDadosQrCode recuperada = RecuperarQrCodeCobranca(SandboxConfig(), cobranca, pix);
    EXPECT_EQ(recuperada.IdTX, QStringLiteral("TX1"));
    expectCodeFor(recuperada.QrCode, kLocation);
    cobranca.QR_LOCATION.clear();
    // Without a stored location the whole result is empty, txid included.
    EXPECT_TRUE(RecuperarQrCodeCobranca(SandboxConfig(), cobranca, pix).IdTX.isEmpty());
    EXPECT_TRUE(bank.quiet());
}

TEST(PixOperations, ConfigureSetsReceiverEnvironmentAndTheProviderOnlyFor341) {
    TPixCDLoc pix;
    TPixCDPSPItau psp;
    TConfiguracaoPix config = SandboxConfig();
    // Environment 2 is pre-production and 1, used further down, is production.
    config.Ambiente = 2;
    ASSERT_TRUE(ConfigurarPSPItau(config, pix, psp));
    // pix keeps the address of the caller's psp, not a copy, so psp must exist for as long as pix
    // uses it.
    EXPECT_EQ(pix.PSP(), &psp);
    EXPECT_EQ(pix.Ambiente(), TPixCDAmbienteLoc::ambPreProducao);
    EXPECT_EQ(pix.TimeOut(), 5000);
    EXPECT_EQ(pix.Recebedor().Nome(), QStringLiteral("Frigorifico Modelo"));
    EXPECT_EQ(pix.Recebedor().CEP(), QStringLiteral("89801000"));
    EXPECT_EQ(psp.ChavePIX(), QStringLiteral("financeiro@frigorifico.com.br"));
    EXPECT_TRUE(psp.ClientSecret().equals("segredo-do-cliente-341"));

    TPixCDLoc outroPix;
    TPixCDPSPItau outroPsp;
    config.CodigoBanco = 1;
    config.Ambiente = 1;
    // For another bank the function returns false and sets no provider, but the environment is
    // still applied.
    EXPECT_FALSE(ConfigurarPSPItau(config, outroPix, outroPsp));
    EXPECT_EQ(outroPix.PSP(), nullptr);
    EXPECT_EQ(outroPix.Ambiente(), TPixCDAmbienteLoc::ambProducao);

    config.Ambiente = 7;
    TPixCDLoc terceiro;
    // The bank code is still 1 here, so an unknown environment throws even where no provider would
    // be set.
    EXPECT_THROW(ConfigurarPSPItau(config, terceiro, outroPsp), EPixException);

    // Back to valid settings; otherwise environment 7 would throw and the bad key would never be
    // tested.
    config = SandboxConfig();
    config.ChavePIX = QStringLiteral("não é chave");
    TPixCDLoc quarto;
    TPixCDPSPItau quartoPsp;
    EXPECT_THROW(ConfigurarPSPItau(config, quarto, quartoPsp), EPixException);
}
