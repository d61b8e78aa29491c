/*
 * Exercises the reader that fills a TBolCobranca from a JSON document of titles, and the writer
 * that turns one back into JSON. Accepted documents are checked member by member or by a
 * byte-for-byte round trip. Refused ones are checked by the exact Portuguese message and by the
 * collection staying untouched. The message grows from the place inward: the file name if one was
 * given, the line, the title counted from 1, the dotted key path, then the reason. Each case reads
 * into a fresh TBolCobranca, because reading adds titles to the object it is handed and leftovers
 * would spoil the counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/QtPrinters.h"
#include "common/TitulosJson.h"
#include "platform/core/DateSerial.h"

namespace zeldu::titulosjson {
namespace {

using namespace revivavi;

// One full title and one empty one go through the reader together. Some keys, such as Carteira,
// Parcela and DataJuliana, have no assertion of their own, but their presence still tests
// something: an unknown key makes the whole read throw, so the test also fails if one of them
// stops being recognised.
TEST(TitulosJson, ReadsEveryMemberASlipPrints) {
    const QByteArray json = R"({"Titulos": [{
        "NossoNumero": "12345", "NumeroDocumento": "NF1", "Carteira": "09", "LocalPagamento": "Em qualquer banco",
        "AceiteDocumento": "adSim", "ImprimeComprovanteEntrega": "aSim", "ImprimeFichaRegistro": "tSim",
        "EspecieDocumento": "edWarrant", "DataVencimento": "2026-03-05", "ValorDocumento": "1234.5",
        "ValorDesconto": "-0.07", "DescontoAbatimento": "10", "Instrucoes": ["a", "b"], "Parcela": "1/2",
        "CobrancaRegistrada": 0, "DataJuliana": "0646", "GeraObsevacaoPadraoVariaveis": 1,
        "Cedente": {"Nome": "Frigorífico", "TipoInscricao": "tiPessoaJuridica", "CodigoCedente": "123456",
                    "Cedente7posicoes": true, "LinhaDigitavelRecibPagador": "1", "EnderecoCedente": "Rua A",
                    "ContaBancaria": {"Banco": "41", "CodigoAgencia": "1234", "CIP": "865", "ImprimirDigitoBoleto": 1,
                                      "BancoCorrespondente": "707", "BoletoResponsabilidade": "S"},
                    "Endereco": {"Estado": "PR", "CEP": "85800000"}},
        "Sacado": {"Nome": "José", "TipoInscricao": "tiOutro", "NumeroCPFCGC": "X1"},
        "SacadoAvalista": {"Nome": "Avalista"},
        "EmissaoQrCode": {"Gerar": 1}, "QRCodePix": {"QrCode": "000201"}
    }, {}]})";
    TBolCobranca cobranca;
    LerCobrancaJson(json, cobranca);
    const TBolTituloList& titulos = cobranca.Titulos();
    // ASSERT rather than EXPECT, because the GetItem calls below need both titles to exist.
    ASSERT_EQ(titulos.Count(), 2);
    const TBolTitulo& t = titulos.GetItem(0);
    EXPECT_EQ(t.NossoNumero, "12345");
    EXPECT_EQ(t.LocalPagamento, "Em qualquer banco");
    EXPECT_EQ(t.AceiteDocumento, adSim);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aSim);
    EXPECT_EQ(t.ImprimeFichaRegistro, tSim);
    EXPECT_EQ(t.EspecieDocumento, edWarrant);
    // The member holds a date serial, not a QDate, so the expected value goes through the same
    // conversion.
    EXPECT_EQ(t.DataVencimento, zeldu::toDateSerial(QDate(2026, 3, 5)));
    // Amounts arrive as text and are compared in whole cents, with missing decimals filled in:
    // "1234.5" is 123450 cents, "-0.07" is -7 and "10" is 1000.
    EXPECT_EQ(t.ValorDocumento, Currency::FromCents(123450));
    EXPECT_EQ(t.ValorDesconto, Currency::FromCents(-7));
    EXPECT_EQ(t.DescontoAbatimento, Currency::FromCents(1000));
    EXPECT_EQ(t.Instrucoes, (QStringList{"a", "b"}));
    EXPECT_EQ(t.CobrancaRegistrada, 0);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(t.Cedente().Nome, QStringLiteral("Frigorífico"));
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_TRUE(t.Cedente().Cedente7posicoes);
    // The bank is given as "41" and comes back padded to three digits.
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "041");
    EXPECT_EQ(t.Cedente().ContaBancaria().CIP, "865");
    EXPECT_EQ(t.Cedente().ContaBancaria().ImprimirDigitoBoleto, 1);
    EXPECT_EQ(t.Cedente().Endereco().Estado.Text(), "PR");
    EXPECT_EQ(t.Cedente().Endereco().CEP.Text(), "85800000");
    EXPECT_EQ(t.Sacado().TipoInscricao, tiOutro);
    EXPECT_EQ(t.SacadoAvalista().Nome, "Avalista");
    EXPECT_EQ(t.EmissaoQrCode().Gerar, 1);
    EXPECT_EQ(t.QRCodePix().QrCode, "000201");
    // The second title is an empty object, so this is the default a title keeps when the key is
    // absent. The first title's "Em qualquer banco" must not leak into it.
    EXPECT_EQ(titulos.GetItem(1).LocalPagamento,
              QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
}

// Each case pairs a bad document with the exact message it must raise. Changing the wording, the
// quoting or the cut lengths in the reader means changing the expected text here.
TEST(TitulosJson, BadInputNamesTheKeyAndAddsNothing) {
    // The key is 200 letters long and sits inside Cedente, so the path to report is "Cedente."
    // plus the key: 8 + 200 = 208 characters.
    const std::string chaveLonga = R"({"Titulos": [{"Cedente": {")" + std::string(200, 'K') + R"(": 1}}]})";
    // A path is cut to 120 characters, counting the parent's name: the 8 of "Cedente." leave room
    // for 112 of the 200 letters. The count in parentheses is that of the whole path, not of the
    // part shown.
    const std::string semChaveLonga =
        "linha 1, título 1, Cedente." + std::string(112, 'K') + "... (208 caracteres): chave desconhecida";
    // An emoji is one character, never cut in two; an accent given apart from its letter is one more.
    const auto aceite = [](const QString& valor) {
        return R"({"Titulos": [{"AceiteDocumento": ")" + valor.toStdString() + R"("}]})";
    };
    // The caller supplies the quotation marks, since a cut value has its dots inside them and its
    // character count after them.
    const auto recusado = [](const QString& citado) {
        return "linha 1, título 1, AceiteDocumento: nome desconhecido " + citado.toStdString();
    };
    // Outside the 16-bit range, so it takes two QChar units in a QString. Forty of them have a
    // size() of 80, which is why a limit counted in QString units would cut too early or split a
    // pair.
    const QString emoji = QStringLiteral("\U0001F600");
    // The letter e followed by a combining accent: one visible sign but two characters by the
    // reader's count.
    const QString acentoAParte = QStringLiteral("e\u0301");
    // Exactly at the limit of 40 characters for a quoted value, so it is shown whole, with no dots
    // and no count.
    const std::string emojis40 = aceite(emoji.repeated(40)),
                      semEmojis40 = recusado('"' + emoji.repeated(40) + '"');
    // One past the limit: the first 40 are kept and the full count of 41 is given.
    const std::string emojis41 = aceite(emoji.repeated(41)),
                      semEmojis41 = recusado('"' + emoji.repeated(40) + "...\" (41 caracteres)");
    // 21 pairs are 42 characters, and the cut at 40 leaves 20 whole pairs.
    const std::string acentos = aceite(acentoAParte.repeated(21)),
                      semAcentos = recusado('"' + acentoAParte.repeated(20) + "...\" (42 caracteres)");
    const std::pair<const char*, const char*> casos[] = {
        {R"({"Titulos": [{"NossoNumero": 1}]})", "linha 1, título 1, NossoNumero: esperado um texto"},
        {R"({"Titulos": [{}, {"Cedente": {"Nomee": "x"}}]})",
         "linha 1, título 2, Cedente.Nomee: chave desconhecida"},
        {R"({"Titulos": [{"DataVencimento": "05/03/2026"}]})",
         "linha 1, título 1, DataVencimento: \"05/03/2026\" não é uma data AAAA-MM-DD, AAAA-MM-DDThh:mm ou "
         "AAAA-MM-DDThh:mm:ss"},
        {R"({"Titulos": [{"ValorDocumento": "1.234,50"}]})",
         "linha 1, título 1, ValorDocumento: esperado um valor como \"1234.50\""},
        {R"({"Titulos": [{"ValorDocumento": 12.5}]})",
         "linha 1, título 1, ValorDocumento: esperado um texto"},
        {R"({"Titulos": [{"AceiteDocumento": "sim"}]})",
         "linha 1, título 1, AceiteDocumento: nome desconhecido \"sim\""},
        {R"({"Titulos": [{"AceiteDocumento": "\u0007sim"}]})",
         "linha 1, título 1, AceiteDocumento: nome desconhecido \"\\x07sim\""},
        {R"({"Titulos": [{"AceiteDocumento": "simsimsimsimsimsimsimsimsimsimsimsimsimsim\n"}]})",
         "linha 1, título 1, AceiteDocumento: nome desconhecido "
         "\"simsimsimsimsimsimsimsimsimsimsimsimsims...\" "
         "(43 caracteres)"},
        {emojis40.c_str(), semEmojis40.c_str()},
        {emojis41.c_str(), semEmojis41.c_str()},
        {acentos.c_str(), semAcentos.c_str()},
        {R"({"Titulos": [{"CobrancaRegistrada": "0"}]})",
         "linha 1, título 1, CobrancaRegistrada: esperado um número inteiro"},
        {R"({"Titulos": [{"CobrancaRegistrada": 4294967297}]})",
         "linha 1, título 1, CobrancaRegistrada: esperado um número inteiro"},
        {R"({"Titulos": [{"Cedente": {"ContaBancaria": {"ImprimirDigitoBoleto": -2147483649}}}]})",
         "linha 1, título 1, Cedente.ContaBancaria.ImprimirDigitoBoleto: esperado um número inteiro"},
        {R"({"Titulos": [{"Instrucoes": "a"}]})",
         "linha 1, título 1, Instrucoes: esperada uma lista de textos"},
        {R"({"Titulos": [{"EmissaoQrCode": {"ClientSecret": "s"}}]})",
         "linha 1, título 1, EmissaoQrCode.ClientSecret: chave desconhecida"},
        {R"({"Titulos": {}})", "linha 1, Titulos: esperada uma lista de títulos"},
        {R"({"NumeroArquivo": 1, "Titulo": []})", "linha 1, Titulo: chave desconhecida"},
        {R"([])", "linha 1: esperado um objeto"},
        // The file's own keys show their control characters as escapes, and a long one its start.
        {R"({"Titulos": [{"Cedente": {"X\u001b[31m\u0000Y": 1}}]})",
         "linha 1, título 1, Cedente.X\\x1b[31m\\x00Y: chave desconhecida"},
        {chaveLonga.c_str(), semChaveLonga.c_str()},
    };
    for (const auto& [json, mensagem] : casos) {
        SCOPED_TRACE(json);
        TBolCobranca cobranca;
        try {
            // No file name is passed, so these messages start at the line.
            LerCobrancaJson(json, cobranca);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
        // Also matters where an earlier title was good: in the "Nomee" case title 1 is valid, yet
        // it must not be added when title 2 fails.
        EXPECT_EQ(cobranca.Titulos().Count(), 0);
    }
}

// A person finds the fault by the file, the line and the title counted from 1; the parser's English
// stays out of the message.
TEST(TitulosJson, AFaultIsPlacedByFileLineAndTitle) {
    const QByteArray titulos =
        "{\n"
        "  \"Titulos\": [\n"
        "    {\"NossoNumero\": \"1\"},\n"
        "    {\"NossoNumero\": \"2\",\n"
        "     \"Instrucoes\": [\"a\",\n"
        "                    7],\n"
        "     \"Cedente\": {\"Nome\": \"x\",\n"
        "                 \"Nomee\": \"y\"}},\n"
        "    [1]\n"
        "  ]\n"
        "}\n";
    // Works on its own copy, so the base document stays intact between cases. QByteArray::replace
    // changes each occurrence it finds, so a search text has to be unique in the document, and the
    // swaps run in order on the result of the previous one.
    const auto trocado = [&](QByteArray texto,
                             std::initializer_list<std::pair<const char*, const char*>> trocas) {
        for (const auto& [de, para] : trocas) texto.replace(de, para);
        return texto;
    };
    const QByteArray semInstrucaoRuim = trocado(titulos, {{"7]", "\"b\"]"}});
    const struct {
        QByteArray json;
        const char* mensagem;
    } casos[] = {
        {titulos, "titulos.json, linha 6, título 2, Instrucoes, item 2: esperado um texto"},
        {semInstrucaoRuim, "titulos.json, linha 8, título 2, Cedente.Nomee: chave desconhecida"},
        {trocado(semInstrucaoRuim, {{"\"Nomee\"", "\"RazaoSocial\""}}),
         "titulos.json, linha 9, título 3: esperado um objeto"},
        {trocado(titulos, {{"\"2\",", "2,"}}),
         "titulos.json, linha 4, título 2, NossoNumero: esperado um texto"},
        {trocado(titulos, {{"\"1\"}", "\"1\"},}"}}),
         "titulos.json, linha 3, coluna 26: JSON inválido: \"}\" fora do lugar"},
        {trocado(titulos, {{"\"1\"}", "um}"}}),
         "titulos.json, linha 3, coluna 21: JSON inválido: valor inválido (textos vão entre aspas)"},
        {titulos.left(titulos.indexOf("[1]")),
         "titulos.json, linha 9, coluna 5: JSON inválido: o texto acaba antes de fechar o JSON"},
        {"{\"Titulos\": [{\"SeuNumero\": \"\x01\"}]}",
         "titulos.json, linha 1, coluna 29: JSON inválido: texto entre aspas inválido (caractere de "
         "controle, "
         "escape ou UTF-8)"},
        {"{\"Titulos\": [{\"ValorDocumento\": 1e999}]}",
         "titulos.json, linha 1, coluna 38: JSON inválido: número grande demais"},
        {"{\"Titulos\": [\n{\"ValorDocumento\":\n-1E400}]}",
         "titulos.json, linha 3, coluna 7: JSON inválido: número grande demais"},
    };
    for (const auto& caso : casos) {
        TBolCobranca lidos;
        try {
            LerCobrancaJson(caso.json, lidos, QStringLiteral("titulos.json"));
            ADD_FAILURE() << "no error: " << caso.mensagem;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(caso.mensagem));
        }
        EXPECT_EQ(lidos.Titulos().Count(), 0);
    }
}

// The message that reading the document raises; empty when it reads.
QString erroDaLeitura(const QByteArray& json, TBolCobranca& cobranca) {
    // Only Exception becomes a message; anything else thrown escapes and fails the test. The
    // caller's cobranca is passed through so that it can be inspected after either outcome.
    try {
        LerCobrancaJson(json, cobranca, QStringLiteral("titulos.json"));
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// A document of two titles whose second gives the text `valor` to the field `campo` of
// the payer's address ("CEP", "Estado") or to the payee's bank ("Banco"), on line 2.
QByteArray comCampo(const QString& campo, const QString& valor) {
    // The value is pasted in without JSON escaping, so it must hold no quotation mark or
    // backslash. The two-argument arg() fills both places in one pass, so a percent sign in the
    // value is not taken for another placeholder.
    const QString objeto =
        campo == QStringLiteral("Banco")
            ? QStringLiteral(R"({"Cedente": {"ContaBancaria": {"Banco": "%1"}}})").arg(valor)
            : QStringLiteral(R"({"Sacado": {"Endereco": {"%1": "%2"}}})").arg(campo, valor);
    return "{\"Titulos\": [{},\n" + objeto.toUtf8() + "]}";
}

// The reading counterpart of comCampo: it fetches the field from where that function wrote it. A
// name other than "Banco" or "Estado" is treated as the CEP, so a new field needs a branch in
// both.
QString campoLido(const TBolTitulo& titulo, const QString& campo) {
    if (campo == QStringLiteral("Banco")) return titulo.Cedente().ContaBancaria().Banco().Codigo();
    const TBolEndereco& endereco = titulo.Sacado().Endereco();
    return campo == QStringLiteral("Estado") ? endereco.Estado.Text() : endereco.CEP.Text();
}

// The state is a text of two one-byte characters and the bank's code has three digits: a text that does
// not fit is refused, naming the title and the key, rather than cut into another value ("Paraná" into
// "PA"). A CEP is its digits, 8 (written bare, "85900-123" or "85.900-123") or 7 bare ones; anything
// else is refused rather than printed or sent as typed ("85900-12" would print "85900--12").
TEST(TitulosJson, ATextThatDoesNotFitItsFieldIsRefusedNotCut) {
    // What is stored may differ from what was typed. The CEP loses its punctuation, but seven
    // digits stay seven, with no zero added at this stage. The bank code is brought to three
    // digits from either side: "0341" drops its leading zero and "41" gains one. Empty text is
    // accepted for the CEP and the state.
    const struct {
        const char* campo;
        const char* valor;
        const char* guardado;
    } guardados[] = {
        {"CEP", "85900-123", "85900123"},
        {"CEP", "85.900-123", "85900123"},
        {"CEP", "80020310", "80020310"},
        {"CEP", "8590012", "8590012"},
        {"CEP", "", ""},
        {"Estado", "PR", "PR"},
        {"Estado", "", ""},
        {"Banco", "0341", "341"},
        {"Banco", "41", "041"},
    };
    for (const auto& caso : guardados) {
        TBolCobranca cobranca;
        // ASSERT, because GetItem(1) on the next line needs the two titles to have been read.
        ASSERT_EQ(erroDaLeitura(comCampo(caso.campo, QString::fromUtf8(caso.valor)), cobranca), QString())
            << caso.valor;
        EXPECT_EQ(campoLido(cobranca.Titulos().GetItem(1), caso.campo), QString::fromUtf8(caso.guardado))
            << caso.valor;
    }
    struct Recusado {
        const char* campo;
        const char* valor;
        const char* chave;
        const char* motivo;
    };
    // A vector, since the CEP cases, which share one reason, are appended below. "P€" has the
    // right length but the euro sign is not in Latin-1, so it meets a different refusal from
    // "Paraná", which is too long.
    std::vector<Recusado> recusados{
        {"Estado", "Paraná", "Sacado.Endereco.Estado",
         "não cabe em 2 caracteres (a sigla do estado, como PR)"},
        {"Estado", "P€", "Sacado.Endereco.Estado",
         "tem caracteres que o campo não guarda: só os de um byte (Latin-1)"},
        {"Banco", "12345", "Cedente.ContaBancaria.Banco", "não cabe nos 3 dígitos do código do banco"},
    };
    // Punctuation counts only in its full form and place: "85.900123" has the dot without the
    // hyphen, and "859-00123" has the hyphen too early. The trailing space in "8590012 " shows
    // that nothing is trimmed. The last entry is eight Arabic-Indic digits, which a Unicode digit
    // test such as QChar::isDigit would let through.
    for (const char* cep : {"80020-3100", "859001234", "85900 123", "85900-12", "8590-012", "85.90012",
                            "85.900123", "859-00123", "ABCDEFGH", "8590012 ", "859001", "٨٥٩٠٠١٢٣"}) {
        recusados.push_back({"CEP", cep, "Sacado.Endereco.CEP",
                             "não é um CEP: 8 dígitos, como 85900123, 85900-123 ou 85.900-123 (ou 7 "
                             "dígitos, que a remessa completa com um 0 à direita)"});
    }
    for (const Recusado& caso : recusados) {
        TBolCobranca cobranca;
        EXPECT_EQ(erroDaLeitura(comCampo(caso.campo, QString::fromUtf8(caso.valor)), cobranca),
                  QStringLiteral("titulos.json, linha 2, título 2, %1: \"%2\" %3")
                      .arg(QString::fromUtf8(caso.chave), QString::fromUtf8(caso.valor),
                           QString::fromUtf8(caso.motivo)));
        EXPECT_EQ(cobranca.Titulos().Count(), 0);
    }
}

// A key given twice in one object is refused, naming the key and both lines, rather than the last one
// winning: a second amount would make the slip and the remittance of another value, and a second
// list of titles would drop the first. The same key in two objects is no repetition.
TEST(TitulosJson, AKeyGivenTwiceIsRefusedNamingItsLines) {
    // Repetition is reported ahead of other faults in the same object. The CEP "1" would be
    // refused on its own value, and the key with the escape character is unknown, yet both cases
    // must yield "chave repetida". A reader that converted each member as it met it would stop at
    // the first occurrence with another message.
    const std::pair<QByteArray, const char*> casos[] = {
        {"{\"Titulos\": [{\n  \"ValorDocumento\": \"10.00\",\n  \"ValorDocumento\": \"99.00\"}]}",
         "titulos.json, linha 3, título 1, ValorDocumento: chave repetida (já dada na linha 2)"},
        {"{\"Titulos\": [{\"ValorDocumento\": \"10.00\"}],\n\n\"Titulos\": []}",
         "titulos.json, linha 3, Titulos: chave repetida (já dada na linha 1)"},
        {"{\"Titulos\": [{}, {\"Sacado\": {\"Endereco\": {\"CEP\": \"1\", \"CEP\": \"2\"}}}]}",
         "titulos.json, linha 1, título 2, Sacado.Endereco.CEP: chave repetida (já dada na linha 1)"},
        {"{\"NumeroArquivo\": 1,\n\"NumeroArquivo\": 2, \"Titulos\": []}",
         "titulos.json, linha 2, NumeroArquivo: chave repetida (já dada na linha 1)"},
        {"{\"Titulos\": [{\"A\\u001b[2J\": 1,\n\"A\\u001b[2J\": 2}]}",
         "titulos.json, linha 2, título 1, A\\x1b[2J: chave repetida (já dada na linha 1)"},
    };
    for (const auto& [json, mensagem] : casos) {
        TBolCobranca cobranca;
        EXPECT_EQ(erroDaLeitura(json, cobranca), QString::fromUtf8(mensagem));
        EXPECT_EQ(cobranca.Titulos().Count(), 0);
        // The number given before the fault must not be stored either; 0 is what a new
        // TBolCobranca holds.
        EXPECT_EQ(cobranca.NumeroArquivo, 0);
    }
    // Sacado appears in both titles and Nome in three separate objects, so keys have to be tracked
    // per object and not across the document.
    TBolCobranca cobranca;
    EXPECT_EQ(erroDaLeitura(R"({"Titulos": [{"Sacado": {"Nome": "A"}, "Cedente": {"Nome": "B"}},
                                            {"Sacado": {"Nome": "C"}}]})",
                            cobranca),
              QString());
    EXPECT_EQ(cobranca.Titulos().Count(), 2);
}

// A date is read whole: anything its form does not account for, or a time past the day's last second,
// is refused, naming it, rather than read as the date before it or carried into the next day.
TEST(TitulosJson, ADateIsReadWholeOrRefused) {
    // A date alone means midnight, and a time without seconds means second zero.
    const std::pair<const char*, QDateTime> lidas[] = {
        {"2026-03-05", QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
        {"2026-03-05T23:59:59", QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59))},
        {"2026-03-05T10:20", QDateTime(QDate(2026, 3, 5), QTime(10, 20))},
        {"1899-12-30", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},  // no date, as `cnab read` prints it
    };
    for (const auto& [texto, momento] : lidas) {
        TBolCobranca cobranca;
        ASSERT_EQ(
            erroDaLeitura(QByteArray(R"({"Titulos": [{"DataVencimento": ")") + texto + "\"}]}", cobranca),
            QString());
        EXPECT_EQ(cobranca.Titulos().GetItem(0).DataVencimento, zeldu::toDateSerial(momento)) << texto;
    }
    // Each text is close to an accepted form. "24:00:00" would be midnight of the next day and
    // second 60 would roll into the next minute. The others carry a zone, a fraction, a space for
    // the T, a T with no time, unpadded parts or a leading space.
    for (const char* texto : {"2026-03-05T24:00:00", "2026-03-05garbage", "2026-03-05T25:00:00",
                              "2026-03-05T10:20:30Z", "2026-03-05T10:20:30.5", "2026-03-05 10:20:30",
                              "2026-03-05T10:20:60", "2026-03-05T", "2026-3-5", " 2026-03-05"}) {
        TBolCobranca cobranca;
        EXPECT_EQ(
            erroDaLeitura(QByteArray(R"({"Titulos": [{"DataVencimento": ")") + texto + "\"}]}", cobranca),
            QStringLiteral("titulos.json, linha 1, título 1, DataVencimento: \"%1\" não é uma data "
                           "AAAA-MM-DD, AAAA-MM-DDThh:mm ou AAAA-MM-DDThh:mm:ss")
                .arg(QString::fromUtf8(texto)));
    }
}

// Every member the JSON carries comes back as it went in.
TEST(TitulosJson, RoundTripOfEveryMember) {
    // Compared as bytes, so the text must match the writer's layout: two-space indentation, its
    // order of keys and no newline at the end. Members left at their defaults are not written,
    // which is why Sacado can show just two keys. Amounts and dates differ from member to member
    // (1.01, 2.02 and so on), so two swapped members would show up. DataArquivo has a time and
    // prints it, while the dates at midnight print without one.
    const QByteArray entrada = R"({
  "NumeroArquivo": 7,
  "DataArquivo": "2026-03-01T10:20:30",
  "TipoMovimento": "tmRemessaTeste",
  "Titulos": [
    {
      "TipoOcorrencia": "toRemessaProtestar",
      "OcorrenciaOriginal": "09",
      "MotivoRejeicaoComando": "A1",
      "SeuNumero": "NF-1",
      "NossoNumero": "1",
      "NumeroDocumento": "D1",
      "Carteira": "14",
      "AceiteDocumento": "adSim",
      "EspecieDocumento": "edFatura",
      "EmissaoBoleto": "ebBancoEmite",
      "DataDocumento": "2026-01-01",
      "DataVencimento": "2026-01-02",
      "DataOcorrencia": "2026-01-03",
      "DataCredito": "2026-01-04",
      "DataAbatimento": "2026-01-05",
      "DataDesconto": "2026-01-06",
      "DataMoraJuros": "2026-01-07",
      "DataProtesto": "2026-01-08",
      "DataBaixa": "2026-01-09",
      "ValorDocumento": "1.01",
      "ValorDespesaCobranca": "2.02",
      "ValorAbatimento": "3.03",
      "ValorDesconto": "4.04",
      "ValorMoraJuros": "5.05",
      "ValorIOF": "6.06",
      "ValorOutrasDespesas": "7.07",
      "ValorOutrosCreditos": "-8.08",
      "Instrucoes": [
        "Linha 1",
        "Linha 2"
      ],
      "Cedente": {
        "TipoInscricao": "tiOutro",
        "NumeroCPFCGC": "1",
        "Nome": "Cedente",
        "Endereco": {
          "Rua": "R",
          "Numero": "N",
          "Complemento": "C",
          "Bairro": "B",
          "Cidade": "Ci",
          "Estado": "SC",
          "CEP": "89010000"
        },
        "ContaBancaria": {
          "Banco": "104",
          "CodigoAgencia": "57",
          "DigitoAgencia": "3",
          "NumeroConta": "1234",
          "DigitoConta": "5",
          "ImprimirDigitoBoleto": 1
        },
        "CodigoCedente": "123456",
        "DigitoCodigoCedente": "7"
      },
      "Sacado": {
        "TipoInscricao": "tiPessoaJuridica",
        "Nome": "Sacado"
      }
    }
  ]
})";
    TBolCobranca cobranca;
    LerCobrancaJson(entrada, cobranca);
    // Checked directly because a reader and a writer that made the same mistake with the sign
    // would still give back the same text.
    EXPECT_EQ(cobranca.Titulos().GetItem(0).ValorOutrosCreditos, -Currency::FromCents(808));
    EXPECT_EQ(QByteArray::fromStdString(CobrancaParaJson(cobranca)), entrada);
}

// The members a slip prints besides those of the files, and the guarantor and PIX objects, come back
// as they went in too.
TEST(TitulosJson, RoundTripOfTheSlipMembers) {
    // The three keys of the file header are written even when they hold 0 or the empty date,
    // unlike the members of a title. CobrancaRegistrada is written with 0, so 0 is not the same as
    // leaving the key out. Amounts come back with two decimals, so the input has to say "10.00"
    // here even though the reader also takes "10".
    const QByteArray entrada = R"({
  "NumeroArquivo": 0,
  "DataArquivo": "1899-12-30",
  "TipoMovimento": "tmRetorno",
  "Titulos": [
    {
      "LocalPagamento": "Em qualquer banco",
      "ImprimeComprovanteEntrega": "aSim",
      "ImprimeFichaRegistro": "tSim",
      "DataProcessamento": "2026-01-10",
      "DescontoAbatimento": "10.00",
      "ValorCobrado": "11.50",
      "Parcela": "1/2",
      "CobrancaRegistrada": 0,
      "DataJuliana": "0646",
      "GeraObsevacaoPadraoVariaveis": 1,
      "Cedente": {
        "EnderecoCedente": "Rua A",
        "RazaoSocial": "Frigorifico SA",
        "Endereco": {
          "EMail": "a@b.c"
        },
        "ContaBancaria": {
          "PostoAgencia": "01",
          "BancoCorrespondente": "707",
          "CodigoAgenciaCorrespondente": "1",
          "DigitoAgenciaCorrespondente": "2",
          "NumeroContaCorrespondente": "3",
          "DigitoContaCorrespondente": "4",
          "CIP": "865",
          "NomeCliente": "N",
          "TipoConta": "T",
          "UsoBanco": "U",
          "TipoContrato": "TC",
          "NumeroContrato": "NC",
          "DigitoContrato": "DC",
          "NossoNumeroRegraPadrao": 1,
          "BoletoResponsabilidade": "S"
        },
        "CodigoConvenio": "1234567",
        "IdentificacaoEmpresa": "IE",
        "CodigoEmpresaBanco": "CE",
        "LinhaDigitavelRecibPagador": "1",
        "Cedente7posicoes": true
      },
      "SacadoAvalista": {
        "TipoInscricao": "tiPessoaJuridica",
        "Nome": "Avalista"
      },
      "EmissaoQrCode": {
        "Gerar": 1
      },
      "QRCodePix": {
        "QrCode": "000201"
      }
    }
  ]
})";
    TBolCobranca cobranca;
    LerCobrancaJson(entrada, cobranca);
    EXPECT_EQ(QByteArray::fromStdString(CobrancaParaJson(cobranca)), entrada);
}

// Nothing of a document that fails is added or set.
TEST(TitulosJson, AFileSetTakesNothingFromABadDocument) {
    TBolCobranca cobranca;
    // A value that is neither the default 0 nor the 7 in the document, so both a reset and an
    // early assignment would be seen.
    cobranca.NumeroArquivo = 5;
    // The fault is a number where text is expected, in the last title, after a valid NumeroArquivo
    // and a valid first title. To pass, the reader must convert the whole document before it
    // touches cobranca.
    EXPECT_THROW(LerCobrancaJson(R"({"NumeroArquivo": 7, "Titulos": [{}, {"ValorDocumento": 1}]})", cobranca),
                 Exception);
    EXPECT_EQ(cobranca.NumeroArquivo, 5);
    EXPECT_EQ(cobranca.Titulos().Count(), 0);
}

// Money is read exactly, up to 13 digits of reais (the widest amount field of a file); more would not
// fit what money holds.
TEST(TitulosJson, AmountsUpToTheWidestField) {
    // The first entry is 13 nines and two decimals, 999999999999999 cents, which needs a 64-bit
    // integer. "-0.5" is -50 cents: a single decimal counts as tens of cents.
    const std::pair<const char*, qint64> lidos[] = {
        {"9999999999999.99", 999999999999999}, {"-0.5", -50}, {"12", 1200}, {"0.07", 7}};
    for (const auto& [texto, centavos] : lidos) {
        TBolCobranca cobranca;
        LerCobrancaJson(QByteArray(R"({"Titulos": [{"ValorDocumento": ")") + texto + "\"}]}", cobranca);
        EXPECT_EQ(cobranca.Titulos().GetItem(0).ValorDocumento, Currency::FromCents(centavos)) << texto;
    }
    // The first two have 14 and 15 digits before the point. "1.234" is refused rather than rounded
    // or read as a thousands separator, and a point needs digits on both sides. Size and form
    // share one message.
    for (const char* texto : {"10000000000000.00", "999999999999999.99", "1.234", ".5", "1."}) {
        TBolCobranca cobranca;
        try {
            LerCobrancaJson(QByteArray(R"({"Titulos": [{"ValorDocumento": ")") + texto + "\"}]}", cobranca);
            ADD_FAILURE() << texto << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "linha 1, título 1, ValorDocumento: esperado um valor como \"1234.50\"")
                << texto;
        }
    }
}

}  // namespace
}  // namespace zeldu::titulosjson
