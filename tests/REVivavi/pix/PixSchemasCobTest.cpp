// The charge objects under the PIX API's field names: what each kind writes, the amount and date forms,
// and clear errors for answers that cannot be read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "REVivavi/pix/PixExceptions.h"
#include "REVivavi/pix/PixSchemasCob.h"
#include "support/QtPrinters.h"

using namespace revivavi::pix;
using nlohmann::json;

namespace {
// Parsing the output back makes the comparisons independent of key order and spacing, while a
// number and a text stay different: 0 never equals "0". Output that is not valid JSON throws here
// and fails the test.
json parsed(const TPixCob& c) { return json::parse(c.AsJSON().toStdString()); }
}  // namespace

TEST(PixCobSchema, ImmediateRequestWritesOnlyWhatIsSet) {
    TPixCob cob(TPixTipoCob::tcoCob);
    // Emptiness is checked before anything is set, so it shows the state the constructor leaves.
    EXPECT_TRUE(cob.IsEmpty());
    cob.calendario.expiracao = 3600;
    cob.devedor.cpf = "12345678909";
    cob.devedor.nome = "Fulano de Tal";
    cob.valor.original = 1234500;  // 123.45
    cob.chave = "pix@example.com";
    // The whole object is compared, so a field written without having been set (a txid, a status)
    // fails the test too. The one exception is modalidadeAlteracao: an immediate charge writes it
    // even when it was left false, and as the number 0, not as a JSON boolean.
    EXPECT_EQ(parsed(cob), json::parse(R"({
        "calendario": {"expiracao": 3600},
        "devedor": {"cpf": "12345678909", "nome": "Fulano de Tal"},
        "valor": {"original": "123.45", "modalidadeAlteracao": 0},
        "chave": "pix@example.com"})"));

    cob.valor.modalidadeAlteracao = true;
    EXPECT_EQ(parsed(cob)["valor"]["modalidadeAlteracao"], 1);
}

TEST(PixCobSchema, DueDateRequestWritesItsBlocksAndLeavesModalityZeroOut) {
    TPixCob cobv(TPixTipoCob::tcoCobV);
    cobv.calendario.dataDeVencimento = QDate(2026, 3, 31);
    cobv.calendario.validadeAposVencimento = 0;
    cobv.devedor.cnpj = "11222333000181";
    cobv.devedor.nome = "Mercado Central";
    cobv.valor.original = 10000000;
    // The first value is the modality, the second the amount or percentage in ten-thousandths:
    // 20000 is 2.0000 and goes out as "2.00".
    cobv.valor.multa = {2, 20000};
    cobv.valor.juros = {0, 10000};  // modality 0: no block, whatever the value
    // Modality 1 takes its values from the dated list, so no valorPerc stands beside the modality;
    // the list's 505000 goes out as "50.50".
    cobv.valor.desconto.modalidade = 1;
    cobv.valor.desconto.descontoDataFixa = {{QDate(2026, 3, 31), 505000}};
    cobv.chave = "11222333000181";
    // Even at 0 the days payable after the due date are sent: left out, the PSP would use 30.
    EXPECT_EQ(parsed(cobv), json::parse(R"({
        "calendario": {"dataDeVencimento": "2026-03-31", "validadeAposVencimento": 0},
        "devedor": {"cnpj": "11222333000181", "nome": "Mercado Central"},
        "valor": {"original": "1000.00",
                  "multa": {"modalidade": 2, "valorPerc": "2.00"},
                  "desconto": {"modalidade": 1,
                               "descontoDataFixa": [{"data": "2026-03-31", "valorPerc": "50.50"}]}},
        "chave": "11222333000181"})"));

    // The whole discount is replaced: modality 3 with a single value and no dates. 1500 is 0.1500,
    // written as "0.15", and the dated list disappears from the output.
    cobv.valor.desconto = {3, 1500, {}};
    // Only the modality changes; the value 20000 set above stays in the object. The block must
    // still go, which shows that the modality decides and not the value.
    cobv.valor.multa.modalidade = 0;
    const json v = parsed(cobv)["valor"];
    EXPECT_EQ(v["desconto"], json::parse(R"({"modalidade": 3, "valorPerc": "0.15"})"));
    EXPECT_FALSE(v.contains("multa"));
    // An immediate charge writes this field even at 0; a due-date charge must not carry it.
    EXPECT_FALSE(v.contains("modalidadeAlteracao"));
}

// A revision sends just what changes, so an object with nothing but a status must not bring along
// an empty calendar, debtor or amount block. The raw text is compared here, which also fixes the
// compact form without blanks.
TEST(PixCobSchema, RevisionCarriesOnlyTheNewStatus) {
    TPixCob revisada(TPixTipoCob::tcoCobV);
    revisada.status = TPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
    EXPECT_EQ(revisada.AsJSON(), R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})");
}

struct AmountCase {
    // The unit of amounts in these objects: 10000 is 1.00, so two digits more than the API's text
    // can carry have to be rounded away.
    TCurrency tenThousandths;
    const char* text;
};

class PixCobAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(PixCobAmount, TravelsAsUnitsAPointAndTwoDecimals) {
    TPixCob cob(TPixTipoCob::tcoCob);
    cob.valor.original = GetParam().tenThousandths;
    // The expected value is a text, so an amount written as a JSON number would fail even with the
    // right digits.
    EXPECT_EQ(parsed(cob)["valor"]["original"], GetParam().text);
}

// Halves round up. 49 is 0.0049 and gives "0.00", while 50 is 0.0050 and gives "0.01", where
// rounding to the even digit would give "0.00". Likewise 12345 (1.2345) gives "1.23" and 12350
// (1.2350) gives "1.24". An amount that rounds to zero is still written, and the largest case
// shows that no exponent or thousands separator appears.
INSTANTIATE_TEST_SUITE_P(Rounding, PixCobAmount,
                         ::testing::Values(AmountCase{1, "0.00"}, AmountCase{49, "0.00"},
                                           AmountCase{50, "0.01"}, AmountCase{100, "0.01"},
                                           AmountCase{12345, "1.23"}, AmountCase{12350, "1.24"},
                                           AmountCase{10000000000000, "1000000000.00"}));

TEST(PixCobSchema, NegativeAmountIsRefused) {
    TPixCob cob(TPixTipoCob::tcoCob);
    // In ten-thousandths this is -0.01, the form in which the message must show it.
    cob.valor.original = -100;
    try {
        cob.AsJSON();
        // Reached only when AsJSON did not throw; without it the test would pass silently, since
        // the message check stands in the handler.
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valor negativo não é aceito pela API PIX: -0.01"));
    }
}

TEST(PixCobSchema, ReadsACompleteChargeWithItsPayment) {
    TPixCob cob(TPixTipoCob::tcoCob);
    cob.LerJSON(R"({
        "calendario": {"criacao": "2026-03-02T10:00:00.000Z", "expiracao": 3600},
        "txid": "7978c0c97ea847e78e8849634473c1f1", "revisao": 2,
        "loc": {"id": 789, "location": "pix.example.com/qr/v2/cobv/9d36b84f", "tipoCob": "cob"},
        "location": "pix.example.com/qr/v2/cobv/9d36b84f",
        "status": "CONCLUIDA",
        "devedor": {"cnpj": "12345678000195", "nome": "Empresa de Serviços SA"},
        "valor": {"original": "567.89", "modalidadeAlteracao": 1},
        "chave": "a1f4102e-a446-4a57-bcce-6fa48899c1d1",
        "solicitacaoPagador": "Informar cartão fidelidade",
        "infoAdicionais": [{"nome": "Campo 1", "valor": "Informação Adicional1 do PSP-Recebedor"}],
        "pixCopiaECola": "00020101021226...",
        "pix": [{"endToEndId": "E12345678202603021345abcdef12345", "txid": "7978c0c97ea847e78e8849634473c1f1",
                 "valor": "567.89", "horario": "2026-03-02T13:45:10.250Z", "infoPagador": "pagamento"}]})");
    // The final Z means UTC. Reading the time as local would give another instant on a machine in
    // another time zone.
    EXPECT_EQ(cob.calendario.criacao, QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(cob.calendario.expiracao, 3600);
    EXPECT_EQ(cob.revisao, 2);
    EXPECT_EQ(cob.loc.id, 789);
    EXPECT_EQ(cob.status, TPIXStatusCobranca::stcCONCLUIDA);
    EXPECT_EQ(cob.devedor.cnpj, QStringLiteral("12345678000195"));
    // Read into ten-thousandths: 567.89 times 10000 is 5678900.
    EXPECT_EQ(cob.valor.original, 5678900);
    EXPECT_TRUE(cob.valor.modalidadeAlteracao);
    // ASSERT stops the test when the list has another size, so the index below is never out of
    // range.
    ASSERT_EQ(cob.infoAdicionais.size(), 1);
    EXPECT_EQ(cob.infoAdicionais[0].nome, QStringLiteral("Campo 1"));
    ASSERT_EQ(cob.pix.size(), 1);
    EXPECT_EQ(cob.pix[0].valor, 5678900);
    // The fraction .250 is kept as 250 milliseconds.
    EXPECT_EQ(cob.pix[0].horario, QDateTime(QDate(2026, 3, 2), QTime(13, 45, 10, 250), Qt::UTC));
    EXPECT_EQ(cob.pix[0].endToEndId, QStringLiteral("E12345678202603021345abcdef12345"));

    // What was read writes back as the same charge.
    TPixCob copia(TPixTipoCob::tcoCob);
    // The second object is filled from the first one's output and must write the same text, so
    // reading loses nothing that writing produces.
    copia.LerJSON(cob.AsJSON());
    EXPECT_EQ(copia.AsJSON(), cob.AsJSON());
}

TEST(PixCobSchema, DueDateChargeReadsItsBlocks) {
    TPixCob cobv(TPixTipoCob::tcoCobV);
    // The fine's modality comes as the text "2" and the interest's as the number 2; the reader has
    // to accept both forms.
    cobv.LerJSON(R"({"calendario": {"dataDeVencimento": "2026-12-31", "validadeAposVencimento": 30},
        "valor": {"original": "123.45", "multa": {"modalidade": "2", "valorPerc": "15.00"},
                  "juros": {"modalidade": 2, "valorPerc": "2.00"},
                  "desconto": {"modalidade": 1, "descontoDataFixa": [{"data": "2026-11-30", "valorPerc": "30.00"}]}},
        "status": "ATIVA"})");
    EXPECT_EQ(cobv.calendario.dataDeVencimento, QDate(2026, 12, 31));
    EXPECT_EQ(cobv.calendario.validadeAposVencimento, 30);
    EXPECT_EQ(cobv.valor.multa.modalidade, 2);
    // Percentages use the same scale as amounts: "15.00" becomes 150000.
    EXPECT_EQ(cobv.valor.multa.valorPerc, 150000);
    EXPECT_EQ(cobv.valor.juros.valorPerc, 20000);
    ASSERT_EQ(cobv.valor.desconto.descontoDataFixa.size(), 1);
    EXPECT_EQ(cobv.valor.desconto.descontoDataFixa[0].data, QDate(2026, 11, 30));
    EXPECT_EQ(cobv.status, TPIXStatusCobranca::stcATIVA);
}

TEST(PixCobSchema, UnreadableAnswersGiveAClearErrorAndLeaveTheObjectEmpty) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each row pairs an answer with the exact message. Amounts need a point and exactly two
    // decimals, so "12,50" and "1.5" are refused. The field is named by its path from the root,
    // without a list index (pix.valor). A text where a number or an object belongs is shown as
    // JSON with its own quotes, hence the doubled ones around dois. When the root is not an object
    // there is no field to name, and the message shows the answer itself.
    const Case cases[] = {
        {R"({"valor": {"original": "12,50"}})", "JSON inválido: campo valor.original com valor \"12,50\""},
        {R"({"valor": {"original": "1.5"}})", "JSON inválido: campo valor.original com valor \"1.5\""},
        // Past what a count of ten-thousandths holds (the largest that fits is read below).
        {R"({"valor": {"original": "922337203685477.59"}})",
         "JSON inválido: campo valor.original com valor \"922337203685477.59\""},
        {R"({"pix": [{"valor": "999999999999999.99"}]})",
         "JSON inválido: campo pix.valor com valor \"999999999999999.99\""},
        {R"({"calendario": {"dataDeVencimento": "31/12/2026"}})",
         "JSON inválido: campo calendario.dataDeVencimento com valor \"31/12/2026\""},
        {R"({"revisao": "dois"})", "JSON inválido: campo revisao com valor \"\"dois\"\""},
        {R"({"valor": "123.45"})", "JSON inválido: campo valor com valor \"\"123.45\"\""},
        {R"([1,2])", "JSON inválido: [1,2]"},
        // a list or an object where a text or a number belongs is named by its size, never written out
        {R"({"txid": ["a"]})", "JSON inválido: campo txid com valor \"[lista com 1 item]\""},
        {R"({"revisao": {"a": 1, "b": 2}})",
         "JSON inválido: campo revisao com valor \"{objeto com 2 campos}\""},
        {R"({"valor": [1, 2, 3]})", "JSON inválido: campo valor com valor \"[lista com 3 itens]\""},
    };
    for (const Case& c : cases) {
        TPixCob cob(TPixTipoCob::tcoCobV);
        // Filled in beforehand, so that an empty txid afterwards proves that a failed read clears
        // old content and does not leave it beside half-read fields.
        cob.txid = "antes";
        try {
            cob.LerJSON(c.json);
            // Unlike FAIL, this records the failure and goes on, so the remaining rows still run.
            ADD_FAILURE() << c.json;
        } catch (const EPixException& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.json;
        }
        EXPECT_TRUE(cob.txid.isEmpty()) << c.json;
    }
}

// An answer is read as a JSON reader reads it: a field it names twice has its last value.
TEST(PixCobSchema, AFieldAnAnswerNamesTwiceHasItsLastValue) {
    TPixCob cob(TPixTipoCob::tcoCobV);
    // The repetition occurs at two depths: txid at the root, with another field between its two
    // values, and original inside valor. 900.00 must win over 1.00, giving 9000000.
    cob.LerJSON(R"({"txid": "a", "valor": {"original": "1.00", "original": "900.00"}, "txid": "b"})");
    EXPECT_EQ(cob.txid, "b");
    EXPECT_EQ(cob.valor.original, 9000000);
}

// No answer of the API nests deeper than a few levels; one nested far deeper is refused before it is
// read (its reading, copying and freeing would walk the nesting recursively).
TEST(PixCobSchema, AnswersNestedPastThirtyTwoLevelsAreRefusedUnread) {
    // Builds an answer of exactly the given depth: for 32, one object around 31 nested lists.
    auto aninhado = [](int niveis) {
        // the answer's own object is the first level
        return "{\"x\": " + std::string(size_t(niveis - 1), '[') + std::string(size_t(niveis - 1), ']') + "}";
    };
    TPixCob cob;
    // 32 is the deepest nesting still accepted. The field x, which no charge has, is passed over
    // without an error.
    EXPECT_NO_THROW(cob.LerJSON(QByteArray::fromStdString(aninhado(32))));
    // brackets inside a text are not nesting
    EXPECT_NO_THROW(cob.LerJSON(QByteArray::fromStdString("{\"txid\": \"" + std::string(100, '[') + "\"}")));
    // 33 is the first depth refused; 100000 shows that a very deep answer ends in the same plain
    // exception and not in an exhausted stack.
    for (int niveis : {33, 100000}) {
        try {
            cob.LerJSON(QByteArray::fromStdString(aninhado(niveis)));
            ADD_FAILURE() << niveis;
        } catch (const EPixException& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("JSON inválido: listas e objetos aninhados em mais de 32 níveis"));
        }
    }
}

TEST(PixCobSchema, TheLargestAmountThatFitsIsReadExactly) {
    TPixCob cob;
    cob.LerJSON(R"({"valor": {"original": "922337203685477.58"}})");
    // Only 7 below the largest signed 64-bit value. A double moves in steps of 1024 at this size
    // and could not hold it, so the digits have to be read as integers. One cent more would
    // overflow.
    EXPECT_EQ(cob.valor.original, Q_INT64_C(9223372036854775800));
}

TEST(PixCobSchema, StatusTexts) {
    const std::pair<TPIXStatusCobranca, const char*> statuses[] = {
        {TPIXStatusCobranca::stcATIVA, "ATIVA"},
        {TPIXStatusCobranca::stcCONCLUIDA, "CONCLUIDA"},
        {TPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR, "REMOVIDA_PELO_USUARIO_RECEBEDOR"},
        {TPIXStatusCobranca::stcREMOVIDA_PELO_PSP, "REMOVIDA_PELO_PSP"},
    };
    // Each pair is checked in both directions, so a status read from an answer can be written back
    // unchanged.
    for (const auto& [status, text] : statuses) {
        EXPECT_EQ(StatusCobrancaParaTexto(status), QString::fromLatin1(text));
        EXPECT_EQ(TextoParaStatusCobranca(QString::fromLatin1(text)), status);
    }
    // An unknown text gives stcNENHUM and no exception.
    EXPECT_EQ(TextoParaStatusCobranca(QStringLiteral("EXPIRADA")), TPIXStatusCobranca::stcNENHUM);
}

TEST(PixCobSchema, ListReadsParametersPagingAndCharges) {
    TPixCobsConsultadas lista(TPixTipoCob::tcoCobV);
    lista.LerJSON(R"({"parametros": {"inicio": "2026-03-01T00:00:00Z", "fim": "2026-03-31T23:59:59Z",
        "paginacao": {"paginaAtual": 0, "itensPorPagina": 100, "quantidadeDePaginas": 1, "quantidadeTotalDeItens": 2}},
        "cobs": [{"txid": "A1", "status": "ATIVA"}, {"txid": "B2", "status": "CONCLUIDA"}]})");
    EXPECT_EQ(lista.parametros.inicio, QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC));
    // The JSON nests this count under paginacao; the object keeps it directly in parametros.
    EXPECT_EQ(lista.parametros.quantidadeTotalDeItens, 2);
    // The filter is missing from the answer, so it stays unset, which is distinct from false.
    EXPECT_FALSE(lista.parametros.locationPresente.has_value());
    ASSERT_EQ(lista.cobs.size(), 2);
    EXPECT_EQ(lista.cobs[1].txid, QStringLiteral("B2"));
    // The answer does not tell a charge's kind; each charge takes it from the list that reads it.
    EXPECT_EQ(lista.cobs[1].Tipo, TPixTipoCob::tcoCobV);
}
