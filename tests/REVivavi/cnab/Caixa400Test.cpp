// Bank 104, CNAB 400: the remittance by position against the layout tables, and returns built by
// position and read back.
#include <gtest/gtest.h>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/banks/bolCob104.h"
#include "RegistroPosicional.h"

namespace revivavi {
namespace {

using namespace cnab_testing;

// Checks the bank 104 writer and reader for CNAB 400 through one shared constant bank object. The
// remittance tests fill a TBolCobranca with titles, have GerarRemessa turn it into lines and
// compare those lines by column. The return tests go the other way: records assembled by position
// are handed to LerRetorno, which fills a fresh TBolCobranca whose fields are then compared.
// Refusals are checked by the full text of the exception, taken through MensagemDe. The last test
// joins both directions by turning a generated remittance into a return and reading it.
const TBolBanco104 kCaixa;

// Starts from the shared title and overrides what these tests rely on. The wallet field has two
// columns, 107 to 108, so the shared title's 109 gives way to 14.
void preencherCaixa(TBolTitulo& titulo) {
    PreencherTitulo(titulo, "104");
    titulo.NossoNumero = "123457";
    titulo.Carteira = "14";
    // Both texts are expected upper-cased in one 30-column field, 77 to 106, two blanks apart: 9 +
    // 2 + 8 characters, then 11 blanks.
    titulo.Instrucoes = QStringList{"Protestar", "Multa 2%"};
}

// Sets the layout on the caller's own object, which keeps it afterwards. The check inside is an
// EXPECT because an ASSERT returns without a value and so cannot be used in a function that
// returns one.
QStringList remessaDe(TBolCobranca& cobranca) {
    cobranca.LayoutArquivo = laCNAB400;
    QStringList linhas;
    EXPECT_TRUE(kCaixa.GerarRemessa(cobranca, linhas));
    return linhas;
}

TEST(Caixa400Remessa, HeaderDetailAndTrailerByPosition) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    TBolTitulo titulo;
    preencherCaixa(titulo);
    // Add has to store a copy: titulo is changed and added again below, while the first detail is
    // still expected to carry 0000123457.
    cobranca.Titulos().Add(titulo);
    titulo.NossoNumero = "1";
    cobranca.Titulos().Add(titulo);

    const QStringList linhas = remessaDe(cobranca);
    // Header, two details and trailer. A fatal check, since the lines up to index 3 are read next.
    ASSERT_EQ(linhas.size(), 4);
    // Positions count from 1 and include both ends, and the ranges run from 1 to 400 without a
    // gap, so a shifted field shows up. Short numbers are filled with zeros on the left: agency 57
    // becomes 0057 and account 1234 takes eleven digits.
    ConferirRegistro(linhas[0], 400,
                     {{1, 11, "01REMESSA01"},
                      {12, 26, "COBRANCA       "},
                      {27, 30, "0057"},
                      {31, 41, "00000001234"},
                      {42, 42, "5"},
                      {43, 46, ' '},
                      {47, 76, "FRIGORIFICO EXEMPLO LTDA      "},
                      {77, 79, "104"},
                      {80, 94, "C ECON FEDERAL "},
                      {95, 100, "010326"},
                      {101, 389, ' '},
                      {390, 394, "00042"},
                      {395, 400, "000001"}});
    // The record type codes differ by person: 02 at position 2 for the payee, a company, and 01 at
    // 219 for the payer, an individual whose 11-digit number is zero-filled to 14. The amount
    // 1.234,50 is written in cents with no separator. The postal code is filled on the right
    // instead, so 8901000 becomes 89010000.
    ConferirRegistro(linhas[1], 400,
                     {{1, 1, "1"},
                      {2, 3, "02"},
                      {4, 17, "12345678000195"},
                      {18, 21, "0057"},
                      {22, 32, "00000001234"},
                      {33, 33, "5"},
                      {34, 35, ' '},
                      {36, 37, "00"},
                      {38, 62, "NF-1001                  "},
                      {63, 72, "0000123457"},
                      {73, 73, "9"},
                      {74, 76, ' '},
                      {77, 106, "PROTESTAR  MULTA 2%           "},
                      {107, 108, "14"},
                      {109, 110, "01"},
                      {111, 120, "NF-1001   "},
                      {121, 126, "050326"},
                      {127, 139, "0000000123450"},
                      {140, 142, "104"},
                      {143, 147, '0'},
                      {148, 149, "09"},
                      {150, 150, "N"},
                      {151, 156, "010226"},
                      {157, 160, ' '},
                      {161, 218, '0'},
                      {219, 220, "01"},
                      {221, 234, "00012345678909"},
                      {235, 274, "JOSE DA SILVA" + QString(27, u' ')},
                      {275, 314, "RUA DAS FLORES 100 APTO 2" + QString(15, u' ')},
                      {315, 326, "CENTRO      "},
                      {327, 334, "89010000"},
                      {335, 349, "BLUMENAU       "},
                      {350, 351, "SC"},
                      {352, 367, '0'},
                      {368, 389, ' '},
                      {390, 394, "00001"},
                      {395, 400, "000002"}});
    // mid counts from 0, so offset 62 is position 63. The eleven characters are the title number
    // filled to ten digits and its check digit at position 73.
    EXPECT_EQ(linhas[2].mid(62, 11), "00000000019");
    EXPECT_EQ(linhas[2].right(6), "000003");
    // The sequence number at 395 counts every line of the file, header included, so two titles put
    // the trailer at 4.
    ConferirRegistro(linhas[3], 400, {{1, 1, "9"}, {2, 394, ' '}, {395, 400, "000004"}});
}

// Each case takes a title that would be accepted and changes one thing, so the message can only
// come from that change.
TEST(Caixa400Remessa, Refusals) {
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*ajustar)(TBolTitulo&);
        QString mensagem;
    };
    // The messages count in two ways: "título 1" is the title's place in the list, while "registro
    // 2" is its line in the file, after the header. The amount of -100 cents is shown as -1,00.
    const Caso casos[] = {
        // The layout sends registrations only: a write-off written as one would ask the bank to
        // register the title the payee means to write off.
        {"a write-off", [](TBolTitulo& t) { t.TipoOcorrencia = toRemessaBaixar; },
         "Ocorrência inválida em remessa CNAB400 do banco 104, que só pede o registro de títulos - Nosso "
         "número: 123457 / Seu número: NF-1001"},
        {"a protest", [](TBolTitulo& t) { t.TipoOcorrencia = toRemessaProtestar; },
         "Ocorrência inválida em remessa CNAB400 do banco 104, que só pede o registro de títulos - Nosso "
         "número: 123457 / Seu número: NF-1001"},
        {"a title of bank 341", [](TBolTitulo& t) { t.Cedente().ContaBancaria().Banco().setCodigo("341"); },
         "Titulo não pertence ao banco 104 - Caixa Econ. Federal: título 1 (Nosso número: 123457 / Seu "
         "número: "
         "NF-1001) é do banco 341"},
        {"a negative amount", [](TBolTitulo& t) { t.ValorDocumento = -Currency::FromCents(100); },
         "O campo ValorDocumento (posições 127 a 139) do registro 2 do arquivo remessa não aceita o valor "
         "negativo "
         "-1,00: os registros não têm posição de sinal - Nosso número: 123457 / Seu número: NF-1001"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        PreencherCobranca(cobranca);
        cobranca.LayoutArquivo = laCNAB400;
        TBolTitulo titulo;
        preencherCaixa(titulo);
        // Must come before Add, which stores a copy: a later change to titulo would not reach the
        // file set.
        caso.ajustar(titulo);
        cobranca.Titulos().Add(titulo);
        QStringList linhas;
        // A case that is wrongly accepted fails with "(nothing raised)" as the actual text.
        EXPECT_EQ(MensagemDe([&] { kCaixa.GerarRemessa(cobranca, linhas); }), caso.mensagem);
    }
}

// Holds just the header fields the reader tests look at. It is returned by value, so a case can
// chain another Em over a field already set, as with bank 341 at position 77. The file number is
// padded with blanks, "  042", to show that the reader trims it to 42.
RegistroTeste cabecalhoRetorno() {
    RegistroTeste r(400);
    r.Em(1, "02RETORNO01COBRANCA")
        .Em(47, "FRIGORIFICO EXEMPLO LTDA")
        .Em(77, "104")
        .Em(95, "050326")
        .Em(390, "  042");
    return r;
}

// A detail of an individual payee, with the three-digit occurrence at positions 80 to 82 left to
// the caller.
RegistroTeste detalheRetorno(const char* ocorrencia = "021") {
    RegistroTeste r(400);
    r.Em(1, "1").Em(2, "01").Em(4, "00012345678909").Em(18, "0057").Em(22, "00000001234").Em(33, "5");
    r.Em(38, "NF-1001").Em(63, "0000123457").Em(80, ocorrencia).Em(107, "14").Em(153, "0000000123450");
    // The amounts all differ, so two swapped columns cannot pass unnoticed. The fields at 215, 228
    // and 241 are 13 wide and touch each other, which makes an error of one column change the
    // values.
    r.Em(176, "0000000000250").Em(215, "0000000000003").Em(228, "0000000000004").Em(241, "0000000000005");
    // The amount at 280 is padded with blanks instead of zeros and must still read as 7 cents.
    r.Em(267, "0000000000110").Em(280, "          007").Em(294, "060326").Em(325, "JOSE DA SILVA");
    return r;
}

// The type 9 in the first column is all the reader needs to accept the last line as the trailer.
QString trailerRetorno() { return RegistroTeste(400).Em(1, "9"); }

TEST(Caixa400Retorno, ReadsTheHeaderAndEachDetail) {
    TBolCobranca cobranca;
    // The second detail covers a refused title whose credit date is all zeros, which must read as
    // 0, no date, and not as an invalid one.
    ASSERT_TRUE(kCaixa.LerRetorno(cobranca, {cabecalhoRetorno(), detalheRetorno(),
                                             detalheRetorno("099").Em(294, "000000"), trailerRetorno()}));
    // The test sets no layout beforehand: the reader recognises it from the lines.
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.DataArquivo, Dia(2026, 3, 5));
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    ASSERT_EQ(cobranca.Titulos().Count(), 2);

    const TBolTitulo& t = cobranca.Titulos().GetItem(0);
    EXPECT_EQ(t.Cedente().Nome, "FRIGORIFICO EXEMPLO LTDA");
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Cedente().NumeroCPFCGC, "00012345678909");
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia, "0057");
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "00000001234");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta, "5");
    // The detail's agency and account are read, but no payee code is filled from them.
    EXPECT_EQ(t.Cedente().CodigoCedente, "");
    // This text keeps the blanks of its 25 columns, 38 to 62, while the payee's name from the
    // header comes back trimmed.
    EXPECT_EQ(t.SeuNumero, "NF-1001                  ");
    EXPECT_EQ(t.NossoNumero, "0000123457");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    // The raw code is kept even for a paid title, so this field being filled does not by itself
    // mean a rejection.
    EXPECT_EQ(t.MotivoRejeicaoComando, "021");
    EXPECT_EQ(t.Carteira, "14");
    EXPECT_EQ(t.ValorDocumento, Currency::FromCents(123450));
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromCents(250));
    // 3, 4 and 5 cents come from 215, 228 and 241 in that order, which pins each column to its
    // field.
    EXPECT_EQ(t.ValorIOF, Currency::FromCents(3));
    EXPECT_EQ(t.ValorAbatimento, Currency::FromCents(4));
    EXPECT_EQ(t.ValorDesconto, Currency::FromCents(5));
    EXPECT_EQ(t.ValorMoraJuros, Currency::FromCents(110));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency::FromCents(7));
    EXPECT_EQ(t.DataCredito, Dia(2026, 3, 6));
    // Also untrimmed: 13 letters and 17 blanks make up the 30 columns from 325.
    EXPECT_EQ(t.Sacado().Nome, "JOSE DA SILVA" + QString(17, u' '));
    EXPECT_EQ(t.Sacado().TipoInscricao, tiPessoaFisica);  // not read: a new title's value

    const TBolTitulo& recusado = cobranca.Titulos().GetItem(1);
    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, "099");
    EXPECT_EQ(recusado.DataCredito, 0);
}

// A record of another type between the header and the trailer holds no title and costs none.
TEST(Caixa400Retorno, RecordsOfOtherTypesAreSkipped) {
    // One case is a full record of type 7, the other an empty line, which must not be refused for
    // its length either.
    for (const QString& outro : {QString(RegistroTeste(400).Em(1, "7")), QString()}) {
        TBolCobranca cobranca;
        // The odd line sits between two details, so a reader that stopped there would lose the
        // second title.
        ASSERT_TRUE(kCaixa.LerRetorno(cobranca, {cabecalhoRetorno(), detalheRetorno(), outro,
                                                 detalheRetorno("099"), trailerRetorno()}));
        ASSERT_EQ(cobranca.Titulos().Count(), 2);
        EXPECT_EQ(cobranca.Titulos().GetItem(0).TipoOcorrencia, toRetornoLiquidado);
        EXPECT_EQ(cobranca.Titulos().GetItem(1).TipoOcorrencia, toRetornoRegistroRecusado);
    }
}

// Several codes share one result, for example 002, 023 and 024 all mean a write-off. Code 100
// gives the same general result as 013 instead of an error. Code 021 is not listed because the
// default detail already covers it.
TEST(Caixa400Retorno, OccurrenceCodes) {
    const struct {
        const char* codigo;
        TTipoOcorrencia tipo;
    } casos[] = {
        {"001", toRetornoRegistroConfirmado},
        {"002", toRetornoBaixado},
        {"023", toRetornoBaixado},
        {"024", toRetornoBaixado},
        {"003", toRetornoAbatimentoConcedido},
        {"004", toRetornoAbatimentoCancelado},
        {"005", toRetornoVencimentoAlterado},
        {"006", toRetornoDadosAlterados},
        {"007", toRetornoDadosAlterados},
        {"012", toRetornoDadosAlterados},
        {"030", toRetornoDadosAlterados},
        {"013", toRetornoOutrasOcorrencias},
        {"020", toRetornoTituloEmSer},
        {"022", toRetornoLiquidado},
        {"025", toRetornoProtestado},
        {"026", toRetornoEncaminhadoACartorio},
        {"027", toRetornoProtestoSustado},
        {"028", toRetornoProtestoOuSustacaoEstornado},
        {"029", toRetornoProtestoOuSustacaoEstornado},
        {"031", toRetornoDebitoTarifas},
        {"032", toRetornoDebitoTarifas},
        {"033", toRetornoBaixaOuLiquidacaoEstornada},
        {"099", toRetornoRegistroRecusado},
        {"100", toRetornoOutrasOcorrencias},
    };
    for (const auto& c : casos) {
        TBolCobranca cobranca;
        // Fatal, because the next line takes the first title without checking that there is one.
        ASSERT_TRUE(
            kCaixa.LerRetorno(cobranca, {cabecalhoRetorno(), detalheRetorno(c.codigo), trailerRetorno()}));
        EXPECT_EQ(cobranca.Titulos().GetItem(0).TipoOcorrencia, c.tipo) << c.codigo;
    }
}

TEST(Caixa400Retorno, BadFilesAreRefusedWithAClearMessage) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString mensagem;
        int titulosLidos;  // the titles whose records came before the one the read stopped on
    };
    // The blank file number is the counterpart of "  042" above: padding is trimmed, but a field
    // with no digits at all is refused.
    const Caso casos[] = {
        {"a remittance",
         {RegistroTeste(400).Em(1, "01REMESSA01COBRANCA").Em(77, "104"), trailerRetorno()},
         "caixa.ret não é um arquivo de retorno de cobrança com layout CNAB400",
         0},
        {"another bank's return",
         {cabecalhoRetorno().Em(77, "341"), trailerRetorno()},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal",
         0},
        {"a blank file number",
         {cabecalhoRetorno().Em(390, "     "), trailerRetorno()},
         "Linha 1 do arquivo retorno, campo NumeroArquivo (posições 390 a 394): \"     \" não é um número",
         0},
        {"a letter in an occurrence",
         {cabecalhoRetorno(), detalheRetorno("0X1"), trailerRetorno()},
         "Linha 2 do arquivo retorno, campo Ocorrencia (posições 80 a 82): \"0X1\" não é um número",
         0},
        {"a letter in the second title's occurrence",
         {cabecalhoRetorno(), detalheRetorno(), detalheRetorno("0X1"), trailerRetorno()},
         "Linha 3 do arquivo retorno, campo Ocorrencia (posições 80 a 82): \"0X1\" não é um número",
         1},
        {"a file cut short",
         {cabecalhoRetorno(), detalheRetorno(), detalheRetorno()},
         "O arquivo retorno está incompleto: a linha 3, a última, não é o registro trailer",
         0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        // The message for a file of the wrong kind quotes this name.
        cobranca.NomeArquivo = "caixa.ret";
        EXPECT_EQ(MensagemDe([&] { kCaixa.LerRetorno(cobranca, caso.linhas); }), caso.mensagem);
        EXPECT_EQ(cobranca.Titulos().Count(), caso.titulosLidos);
    }
    TBolCobranca cobranca;
    cobranca.NomeArquivo = "caixa.ret";
    // The layout's own reader is called directly here, with a header one blank too long: 400 + 1 =
    // 401.
    EXPECT_EQ(MensagemDe([&] { kCaixa.LerRetornoCNAB400(cobranca, {cabecalhoRetorno().Texto() + " "}); }),
              "Tamanho de registro diferente de 400 bytes. Tamanho = 401 bytes");
    // A refused file must not leave the set marked as CNAB 400.
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
    // What the file is comes before the length of its records: a CNAB 240 file is told so.
    EXPECT_EQ(MensagemDe([&] { kCaixa.LerRetornoCNAB400(cobranca, {RegistroTeste(240).Em(1, "10400000")}); }),
              "caixa.ret não é um arquivo de retorno de cobrança com layout CNAB400");
}

// The header is one layout both ways; the detail shares the payee, the numbers and the wallet.
TEST(Caixa400RoundTrip, FieldsTheTwoLayoutsShare) {
    TBolCobranca remessa;
    PreencherCobranca(remessa);
    TBolTitulo titulo;
    preencherCaixa(titulo);
    remessa.Titulos().Add(titulo);
    // The first title is already stored, so this changes the second alone: one detail carries type
    // 02 and the other 01, and both must survive the trip.
    titulo.Cedente().TipoInscricao = tiPessoaFisica;
    titulo.NossoNumero = "777";
    remessa.Titulos().Add(titulo);
    QStringList linhas = remessaDe(remessa);

    // The new text is as long as the "01REMESSA01COBRANCA" it replaces, 19 characters, so later
    // positions do not move.
    linhas[0].replace(0, 19, "02RETORNO01COBRANCA");
    for (int i = 1; i <= 2; ++i) {
        // The whole written line goes in at position 1, then the fields that mean something else
        // in a return are overwritten. Without this the occurrence would be read from the
        // instructions, where 80 to 82 hold "TES" of PROTESTAR. The 39 zeros cover three amounts
        // of 13 columns and the 26 cover two.
        linhas[i] = RegistroTeste(400)
                        .Em(1, linhas[i])
                        .Em(80, "001")
                        .Em(153, QString(13, u'0'))
                        .Em(176, QString(13, u'0'))
                        .Em(215, QString(39, u'0'))
                        .Em(267, QString(26, u'0'))
                        .Em(294, "000000");
    }
    TBolCobranca retorno;
    ASSERT_TRUE(kCaixa.LerRetorno(retorno, linhas));
    EXPECT_EQ(retorno.NumeroArquivo, 42);
    // The set was written with a time, 10:20:30, but the header holds only the date.
    EXPECT_EQ(retorno.DataArquivo, Dia(2026, 3, 1));
    ASSERT_EQ(retorno.Titulos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TBolTitulo& escrito = remessa.Titulos().GetItem(i);
        const TBolTitulo& lido = retorno.Titulos().GetItem(i);
        EXPECT_EQ(lido.Cedente().Nome, "FRIGORIFICO EXEMPLO LTDA");
        EXPECT_EQ(lido.Cedente().ContaBancaria().Banco().Codigo(), "104");
        EXPECT_EQ(lido.Cedente().TipoInscricao, escrito.Cedente().TipoInscricao);
        EXPECT_EQ(lido.Cedente().NumeroCPFCGC, escrito.Cedente().NumeroCPFCGC);
        // Compared as numbers because the text changes on the way: 57 comes back as 0057.
        EXPECT_EQ(lido.Cedente().ContaBancaria().CodigoAgencia.toInt(), 57);
        EXPECT_EQ(lido.Cedente().ContaBancaria().NumeroConta.toInt(), 1234);
        EXPECT_EQ(lido.Cedente().ContaBancaria().DigitoConta, "5");
        // Trimmed for the same reason: the field returns with its 25 columns filled.
        EXPECT_EQ(lido.SeuNumero.trimmed(), escrito.SeuNumero);
        EXPECT_EQ(lido.NossoNumero.toInt(), escrito.NossoNumero.toInt());
        EXPECT_EQ(lido.Carteira, "14");
    }
}

}  // namespace
}  // namespace revivavi
