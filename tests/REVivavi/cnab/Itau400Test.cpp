// Banks 341 and 653, CNAB 400: the remittance checked position by position against the bank's layout
// tables, and returns built by position and read back.
#include <gtest/gtest.h>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "RegistroPosicional.h"

namespace revivavi {
namespace {

using namespace cnab_testing;

// Looks the bank up in the registry by its code and dereferences the result at once, so the code
// passed must be one that is registered; the tests here use "341" and "653".
const TBolBancoPlugin& banco(const char* codigo) { return *TBolBancoRegistro::Instance().Find(codigo); }

// Calls the bank's own GerarRemessa, which fills a list of records, instead of the file set's
// GerarRemessa, so these tests need no file on disk. The check inside is non-fatal: after a false
// return the caller still gets whatever lines were added, which is why a caller that goes on to
// index them by position first asserts their count.
QStringList remessaDe(TBolCobranca& cobranca, const char* codigo = "341") {
    QStringList linhas;
    EXPECT_TRUE(banco(codigo).GerarRemessa(cobranca, linhas));
    return linhas;
}

// Ranges are 1-based and inclusive, as in a bank's layout table. In each of the three records they
// run from 1 to 400 with no gap, so a field that moves by one position or writes into a filler
// area fails here. A range given as a single character, such as ' ' or '0', stands for a run of
// that character.
TEST(Itau400Remessa, HeaderDetailAndTrailerByPosition) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    TBolTitulo titulo;
    PreencherTitulo(titulo, "341");
    cobranca.Titulos().Add(titulo);

    const QStringList linhas = remessaDe(cobranca);
    // Has to be fatal, because the checks below index records 0 to 2.
    ASSERT_EQ(linhas.size(), 3);
    // Text is left-aligned and padded with blanks: "COBRANCA" takes 8 of the 15 positions from 12
    // to 26. The file date at 95 to 100 is day, month and two-digit year, so "010326" is 1 March
    // 2026.
    ConferirRegistro(linhas[0], 400,
                     {{1, 11, "01REMESSA01"},
                      {12, 26, "COBRANCA       "},
                      {27, 30, "0057"},
                      {31, 32, "00"},
                      {33, 37, "01234"},
                      {38, 38, "5"},
                      {39, 46, ' '},
                      {47, 76, "FRIGORIFICO EXEMPLO LTDA      "},
                      {77, 79, "341"},
                      {80, 94, "BANCO ITAU S.A."},
                      {95, 100, "010326"},
                      {101, 394, ' '},
                      {395, 400, "000001"}});
    // Numbers are right-aligned and padded with zeros. Nosso número 123456 fills positions 63 to
    // 70 as "00123456", an 11-digit payer number gets three zeros in front to fill the 14
    // positions from 221, and amounts are whole cents without a separator, so 1234.50 becomes
    // "0000000123450" at 127 to 139.
    ConferirRegistro(linhas[1], 400,
                     {{1, 1, "1"},
                      {2, 3, "02"},
                      {4, 17, "12345678000195"},
                      {18, 21, "0057"},
                      {22, 23, "00"},
                      {24, 28, "01234"},
                      {29, 29, "5"},
                      {30, 37, ' '},
                      {38, 62, "NF-1001                  "},
                      {63, 70, "00123456"},
                      {71, 83, '0'},
                      {84, 86, "109"},
                      {87, 107, ' '},
                      {108, 108, "I"},
                      {109, 110, "01"},
                      {111, 120, "1001      "},
                      {121, 126, "050326"},
                      {127, 139, "0000000123450"},
                      {140, 142, "341"},
                      {143, 147, '0'},
                      {148, 149, "01"},
                      {150, 150, "N"},
                      {151, 156, "010226"},
                      {157, 160, ' '},
                      {161, 173, "0000000000041"},
                      {174, 179, "000000"},
                      {180, 218, '0'},
                      {219, 220, "01"},
                      {221, 234, "00012345678909"},
                      {235, 264, "JOSE DA SILVA                 "},
                      {265, 274, ' '},
                      {275, 314, "RUA DAS FLORES 100 APTO 2               "},
                      {315, 326, "CENTRO      "},
                      {327, 334, "89010000"},
                      {335, 349, "BLUMENAU       "},
                      {350, 351, "SC"},
                      {352, 394, ' '},
                      {395, 400, "000002"}});
    // The trailer holds only its type and its sequence number, which counts the header and the
    // trailer too: one title gives number 3.
    ConferirRegistro(linhas[2], 400, {{1, 1, "9"}, {2, 394, ' '}, {395, 400, "000003"}});
}

// The number in the last six positions belongs to the record, not to the title: the header is 1,
// so title n is on record n + 1 and the trailer follows at the number of titles plus 2. Adding the
// same title twice still gives two details with different numbers.
TEST(Itau400Remessa, SequenceNumbersRunOverTheFile) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    TBolTitulo titulo;
    PreencherTitulo(titulo, "341");
    cobranca.Titulos().Add(titulo);
    cobranca.Titulos().Add(titulo);

    const QStringList linhas = remessaDe(cobranca);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].right(6), "000001");
    EXPECT_EQ(linhas[1].right(6), "000002");
    EXPECT_EQ(linhas[2].right(6), "000003");
    EXPECT_EQ(linhas[3].right(6), "000004");
}

// Changes the fields whose output depends on a condition or on alignment, and reads each one back
// from the single detail record. All are set on one title because they occupy separate positions.
TEST(Itau400Remessa, FieldsThatDependOnTheTitle) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    TBolTitulo titulo;
    PreencherTitulo(titulo, "341");
    titulo.DataDesconto = Dia(2026, 3, 1);
    titulo.ValorDesconto = Currency::FromCents(1000);
    titulo.AceiteDocumento = adSim;
    // One letter in a two-position field shows the alignment: the state comes out as " S", with
    // the blank in front, unlike the other text fields, which are padded at the end.
    titulo.Sacado().Endereco().Estado = "S";
    titulo.Sacado().TipoInscricao = tiOutro;
    // Checks the scaling to cents for an amount with one decimal: 1.5 must become 150, not 15.
    titulo.ValorDocumento = Currency::FromDouble(1.5);
    cobranca.Titulos().Add(titulo);

    // QString::mid counts from 0 while the layout counts from 1, so each offset below is the
    // layout position minus one: mid(173, 6) reads positions 174 to 179, the discount date, and
    // mid(179, 13) reads 180 to 192, the discount value.
    const QString detalhe = remessaDe(cobranca)[1];
    EXPECT_EQ(detalhe.mid(173, 6), "010326");
    EXPECT_EQ(detalhe.mid(179, 13), "0000000001000");
    EXPECT_EQ(detalhe.mid(149, 1), "A");
    EXPECT_EQ(detalhe.mid(349, 2), " S");
    EXPECT_EQ(detalhe.mid(218, 2), "03");
    EXPECT_EQ(detalhe.mid(126, 13), "0000000000150");
}

// Runs two tables through the writer, one title per file set, and reads back the command at
// positions 109 to 110 and the document kind at 148 to 149 of the detail.
TEST(Itau400Remessa, CommandAndKindCodes) {
    const struct {
        TTipoOcorrencia tipo;
        const char* codigo;
    } comandos[] = {
        {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
        {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
        {toRemessaDispensarJuros, "47"},
    };
    // A new file set for each row keeps the detail under test at index 1, right after the header.
    for (const auto& c : comandos) {
        TBolCobranca cobranca;
        PreencherCobranca(cobranca);
        TBolTitulo titulo;
        PreencherTitulo(titulo, "341");
        titulo.TipoOcorrencia = c.tipo;
        cobranca.Titulos().Add(titulo);
        EXPECT_EQ(remessaDe(cobranca)[1].mid(108, 2), c.codigo) << c.codigo;
    }

    // The last two rows, edCheque and edWarrant, share "99", the code for kinds that have none of
    // their own here. The mapping therefore cannot be inverted, and the return table further down
    // has its own expectations: "02" is written for edNotaPromissoriaRural but read as
    // edNotaPromissoria.
    const struct {
        TEspecieDocumento especie;
        const char* codigo;
    } especies[] = {
        {edDuplicataMercantialIndicacao, "01"},
        {edNotaPromissoriaRural, "02"},
        {edNotaSeguro, "03"},
        {edMensalidadeEscolar, "04"},
        {edRecibo, "05"},
        {edContrato, "06"},
        {edCosseguros, "07"},
        {edDuplicataServicoIndicacao, "08"},
        {edLetraCambio, "09"},
        {edNotaDebito, "13"},
        {edCheque, "99"},
        {edWarrant, "99"},
    };
    for (const auto& c : especies) {
        TBolCobranca cobranca;
        PreencherCobranca(cobranca);
        TBolTitulo titulo;
        PreencherTitulo(titulo, "341");
        titulo.EspecieDocumento = c.especie;
        cobranca.Titulos().Add(titulo);
        EXPECT_EQ(remessaDe(cobranca)[1].mid(147, 2), c.codigo) << c.codigo;
    }
}

// Each case starts from the same valid file set with one title of bank 341, and ajustar then
// spoils one thing. The bank that writes is chosen separately from the bank of the title, so a
// mismatch can be produced with no adjustment at all.
TEST(Itau400Remessa, Refusals) {
    struct Caso {
        const char* nome;
        const char* banco;
        void (*ajustar)(TBolCobranca&);
        QString mensagem;
    };
    // Messages count from 1 and on two different scales: the title added second is "título 2",
    // while the amount of the first title is reported on "registro 2", since the header is record
    // 1.
    const Caso casos[] = {
        {"a command the layout lacks", "341",
         [](TBolCobranca& c) { c.Titulos().GetItem(0).TipoOcorrencia = toRemessaConcederDesconto; },
         "Ocorrência inválida em remessa - Nosso número: 123456 / Seu número: NF-1001"},
        {"a second title of another bank", "341",
         [](TBolCobranca& c) {
             TBolTitulo outro;
             PreencherTitulo(outro, "237");
             c.Titulos().Add(outro);
         },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A.: título 2 (Nosso número: 123456 / Seu número: "
         "NF-1001) é "
         "do banco 237"},
        {"bank 653 given a title of 341", "653", [](TBolCobranca&) {},
         "Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter: título 1 (Nosso número: 123456 / "
         "Seu "
         "número: NF-1001) é do banco 341"},
        {"a negative amount", "341",
         [](TBolCobranca& c) { c.Titulos().GetItem(0).ValorAbatimento = Currency::FromCents(-1); },
         "O campo ValorAbatimento (posições 206 a 218) do registro 2 do arquivo remessa não aceita o valor "
         "negativo "
         "-0,01: os registros não têm posição de sinal - Nosso número: 123456 / Seu número: NF-1001"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        PreencherCobranca(cobranca);
        TBolTitulo titulo;
        PreencherTitulo(titulo, "341");
        cobranca.Titulos().Add(titulo);
        // Must run after the title is added, since the adjustments reach into the collection
        // through GetItem(0).
        caso.ajustar(cobranca);
        QStringList linhas;
        EXPECT_EQ(MensagemDe([&] { banco(caso.banco).GerarRemessa(cobranca, linhas); }), caso.mensagem);
    }
}

// Builds the expected 653 file out of the 341 one instead of repeating the position table, so a
// change in the shared layout needs editing only in the 341 test, and a difference between the two
// banks outside the patched fields fails here.
TEST(Itau400Remessa, Bank653WritesTheSameRecordsUnderItsOwnCode) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    TBolTitulo titulo;
    PreencherTitulo(titulo, "653");
    cobranca.Titulos().Add(titulo);
    // These lines are produced before titulo is filled again for bank 341 below, so that reuse
    // cannot affect them.
    const QStringList indusval = remessaDe(cobranca, "653");

    TBolCobranca itau;
    PreencherCobranca(itau);
    PreencherTitulo(titulo, "341");
    itau.Titulos().Add(titulo);
    QStringList esperado = remessaDe(itau, "341");
    // The replacements are exactly as long as the text they replace, or the later positions would
    // shift. Offset 76 is position 77, the 3-digit code; offset 79 is position 80, the 15-position
    // bank name, which is why "BANCO INDUSVAL " needs its closing blank.
    esperado[0].replace(76, 3, "653").replace(79, 15, "BANCO INDUSVAL ");
    // The detail repeats the bank code at positions 140 to 142. The trailer carries no bank code
    // and stays as it is.
    esperado[1].replace(139, 3, "653");
    EXPECT_EQ(indusval, esperado);
}

// A return as the bank sends it: header, details and trailer, built by position.
RegistroTeste cabecalhoRetorno(const char* banco = "341") {
    // Positions not set stay blank. The reader takes the bank from 77, the file date from 95 and
    // the file number from 109, where "00042" reads as 42.
    RegistroTeste r(400);
    r.Em(1, "02RETORNO01COBRANCA")
        .Em(47, "FRIGORIFICO EXEMPLO LTDA")
        .Em(77, banco)
        .Em(95, "050326")
        .Em(109, "00042");
    return r;
}

// A valid detail that the tests change with a further Em, which overwrites what stands at that
// position; a test can thus spoil one field and leave the rest readable.
RegistroTeste detalheRetorno() {
    RegistroTeste r(400);
    r.Em(1, "1").Em(2, "02").Em(4, "12345678000195").Em(18, "0057").Em(24, "01234").Em(29, "5");
    // The carteira starts at position 83 in a return but at 84 in a remittance, so the two layouts
    // cannot share one table of positions.
    r.Em(38, "NF-1001").Em(63, "00123456").Em(83, "109").Em(109, "06").Em(153, "0000000123450");
    // Each amount has a value of its own (250, 3, 4, 5, 110 and 7 cents), so two swapped fields
    // show up in the test that reads them. The fields are 13 digits wide: 215, 228 and 241 follow
    // one another, as do 267 and 280.
    r.Em(174, "01").Em(176, "0000000000250").Em(215, "0000000000003").Em(228, "0000000000004");
    r.Em(241, "0000000000005").Em(267, "0000000000110").Em(280, "0000000000007").Em(296, "060326");
    r.Em(325, "JOSE DA SILVA");
    return r;
}

// Only the type digit in position 1 is set; the tests that read successfully need no sequence
// number here.
QString trailerRetorno() { return RegistroTeste(400).Em(1, "9"); }

TEST(Itau400Retorno, ReadsTheHeaderAndEachDetail) {
    TBolCobranca cobranca;
    TBolTitulo antigo;
    // A title already in the collection must be gone after reading: the count expected below is 2,
    // not 3.
    cobranca.Titulos().Add(antigo);
    // The second detail differs from the first in occurrence and nosso número, which shows that
    // each title gets the values of its own record.
    const QStringList linhas{cabecalhoRetorno(), detalheRetorno(),
                             detalheRetorno().Em(109, "02").Em(63, "00000777"), trailerRetorno()};
    ASSERT_TRUE(banco("341").LerRetorno(cobranca, linhas));

    EXPECT_EQ(cobranca.DataArquivo, Dia(2026, 3, 5));
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    const TBolTitulo& t = cobranca.Titulos().GetItem(0);
    // Name and bank code stand in the header only, and the reader copies them into each title. The
    // name comes back without the blanks that pad its field.
    EXPECT_EQ(t.Cedente().Nome, "FRIGORIFICO EXEMPLO LTDA");
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "341");
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente().NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia, "0057");
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "01234");
    // The account number and its digit are each stored twice, as the bank account and as the
    // CodigoCedente, because the record has a single field for both.
    EXPECT_EQ(t.Cedente().CodigoCedente, "01234");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta, "5");
    EXPECT_EQ(t.Cedente().DigitoCodigoCedente, "5");
    // Unlike the header name, this field keeps its padding to the full 25 positions; code that
    // compares it with the number originally sent has to trim it first.
    EXPECT_EQ(t.SeuNumero, "NF-1001                  ");
    EXPECT_EQ(t.NossoNumero, "00123456");
    EXPECT_EQ(t.Carteira, "109");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.ValorDocumento, Currency::FromCents(123450));
    EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromCents(250));
    EXPECT_EQ(t.ValorIOF, Currency::FromCents(3));
    EXPECT_EQ(t.ValorAbatimento, Currency::FromCents(4));
    EXPECT_EQ(t.ValorDesconto, Currency::FromCents(5));
    EXPECT_EQ(t.ValorMoraJuros, Currency::FromCents(110));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency::FromCents(7));
    EXPECT_EQ(t.DataCredito, Dia(2026, 3, 6));
    // Also untrimmed: 13 letters and 17 blanks make up the 30 positions of the field.
    EXPECT_EQ(t.Sacado().Nome, "JOSE DA SILVA" + QString(17, u' '));
    EXPECT_EQ(t.Sacado().TipoInscricao, tiOutro);
    // Not in the return: a new title's values.
    EXPECT_EQ(t.NumeroDocumento, "");
    // A TDateTime of 0 stands for no date.
    EXPECT_EQ(t.DataVencimento, 0);
    EXPECT_EQ(t.Sacado().NumeroCPFCGC, "");

    const TBolTitulo& segundo = cobranca.Titulos().GetItem(1);
    EXPECT_EQ(segundo.NossoNumero, "00000777");
    EXPECT_EQ(segundo.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(segundo.Cedente().Nome, "FRIGORIFICO EXEMPLO LTDA");
}

// Three tables, each changing one field of an otherwise valid detail: the occurrence at 109, the
// document kind at 174 and the credit date at 296.
TEST(Itau400Retorno, OccurrenceKindAndDateCodes) {
    // Several codes lead to one occurrence: "06" and "08" both mean liquidated, and "10", "31",
    // "47" and "57" fall under toRetornoOutrasOcorrencias. The bank's exact code cannot be
    // recovered from TipoOcorrencia alone.
    const struct {
        const char* codigo;
        TTipoOcorrencia tipo;
    } ocorrencias[] = {
        {"02", toRetornoRegistroConfirmado},
        {"03", toRetornoRegistroRecusado},
        {"06", toRetornoLiquidado},
        {"08", toRetornoLiquidado},
        {"09", toRetornoBaixado},
        {"10", toRetornoOutrasOcorrencias},
        {"11", toRetornoTituloEmSer},
        {"12", toRetornoAbatimentoConcedido},
        {"13", toRetornoAbatimentoCancelado},
        {"14", toRetornoVencimentoAlterado},
        {"16", toRetornoComandoRecusado},
        {"17", toRetornoComandoRecusado},
        {"19", toRetornoRecebimentoInstrucaoProtestar},
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", toRetornoEncaminhadoACartorio},
        {"26", toRetornoDebitoTarifas},
        {"30", toRetornoDebitoTarifas},
        {"31", toRetornoOutrasOcorrencias},
        {"32", toRetornoProtestado},
        {"33", toRetornoDebitoTarifas},
        {"34", toRetornoDespesasProtesto},
        {"45", toRetornoDespesasProtesto},
        {"35", toRetornoDespesasSustacaoProtesto},
        {"46", toRetornoDespesasSustacaoProtesto},
        {"36", toRetornoDebitoTarifas},
        {"44", toRetornoDebitoTarifas},
        {"47", toRetornoOutrasOcorrencias},
        {"48", toRetornoDebitoTarifas},
        {"51", toRetornoDebitoTarifas},
        {"56", toRetornoDebitoTarifas},
        {"57", toRetornoOutrasOcorrencias},
    };
    for (const auto& c : ocorrencias) {
        TBolCobranca cobranca;
        const QStringList linhas{cabecalhoRetorno(), detalheRetorno().Em(109, c.codigo), trailerRetorno()};
        ASSERT_TRUE(banco("341").LerRetorno(cobranca, linhas));
        EXPECT_EQ(cobranca.Titulos().GetItem(0).TipoOcorrencia, c.tipo) << c.codigo;
    }

    // Blanks are accepted for the kind and give edOutros, the same as "99". The occurrence is
    // stricter: blanks there stop the read, as a case of the next test shows.
    const struct {
        const char* codigo;
        TEspecieDocumento especie;
    } especies[] = {
        {"  ", edOutros},      {"02", edNotaPromissoria}, {"03", edNotaSeguro}, {"04", edMensalidadeEscolar},
        {"05", edRecibo},      {"06", edContrato},        {"07", edCosseguros}, {"08", edDuplicataServico},
        {"09", edLetraCambio}, {"13", edNotaDebito},      {"99", edOutros}};
    for (const auto& c : especies) {
        TBolCobranca cobranca;
        const QStringList linhas{cabecalhoRetorno(), detalheRetorno().Em(174, c.codigo), trailerRetorno()};
        ASSERT_TRUE(banco("341").LerRetorno(cobranca, linhas));
        EXPECT_EQ(cobranca.Titulos().GetItem(0).EspecieDocumento, c.especie) << c.codigo;
    }

    // The first two rows fix the century of a two-digit year: 70 is 1970 and 69 is 2069, so the
    // window runs from 1970 to 2069. Blanks and zeros both mean that there is no credit date,
    // whereas a filled date that does not exist is refused.
    const struct {
        const char* campo;
        TDateTime data;
    } datas[] = {{"010170", Dia(1970, 1, 1)}, {"311269", Dia(2069, 12, 31)}, {"      ", 0}, {"000000", 0}};
    for (const auto& c : datas) {
        TBolCobranca cobranca;
        const QStringList linhas{cabecalhoRetorno(), detalheRetorno().Em(296, c.campo), trailerRetorno()};
        ASSERT_TRUE(banco("341").LerRetorno(cobranca, linhas));
        EXPECT_EQ(cobranca.Titulos().GetItem(0).DataCredito, c.data) << c.campo;
    }
}

// A read that stops on a record says where, and keeps the header it read and the titles of the
// records before the one it stopped on.
TEST(Itau400Retorno, BadFilesAreRefusedWithAClearMessage) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString mensagem;
        // How many titles must remain after the error: the details that stand before the failing
        // line.
        int titulosLidos;
        int numeroArquivo;  // 0: the header was not read
    };
    const Caso casos[] = {
        {"no line", {}, "O retorno está vazio. Não há dados para processar", 0, 0},
        {"a remittance",
         {RegistroTeste(400).Em(1, "01REMESSA01COBRANCA").Em(77, "341"), detalheRetorno(), trailerRetorno()},
         "retorno.txt não é um arquivo de retorno de cobrança",
         0,
         0},
        {"another bank's return",
         {cabecalhoRetorno("104"), detalheRetorno(), trailerRetorno()},
         "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A.",
         0,
         0},
        {"a letter in an amount",
         {cabecalhoRetorno(), detalheRetorno(), detalheRetorno().Em(160, "A"), trailerRetorno()},
         "Linha 3 do arquivo retorno, campo ValorDocumento (posições 153 a 165): \"0000000A23450\" não é um "
         "valor",
         1,
         42},
        {"an occurrence of blanks",
         {cabecalhoRetorno(), detalheRetorno().Em(109, "  "), trailerRetorno()},
         "Linha 2 do arquivo retorno, campo Ocorrencia (posições 109 a 110): \"  \" não é um número",
         0,
         42},
        // A control byte of the file is shown, not written into the message.
        {"a NUL and an escape in an occurrence",
         {cabecalhoRetorno(), detalheRetorno(), detalheRetorno().Em(109, QString(QChar(u'\0')) + u'\x1b'),
          trailerRetorno()},
         "Linha 3 do arquivo retorno, campo Ocorrencia (posições 109 a 110): \"\\x00\\x1b\" não é um número",
         1,
         42},
        {"a credit date that does not exist",
         {cabecalhoRetorno(), detalheRetorno().Em(296, "310226"), trailerRetorno()},
         "Linha 2 do arquivo retorno, campo DataCredito (posições 296 a 301): \"310226\" não é uma data "
         "válida",
         0,
         42},
        {"a record longer than the layout",
         {cabecalhoRetorno(), detalheRetorno(), detalheRetorno().Texto() + "0", trailerRetorno()},
         "Linha 3 do arquivo retorno: o registro tem 401 caracteres em vez de 400",
         1,
         42},
        // A record whose type is no digit is damaged: skipping it would drop a title without a word.
        {"a detail whose type was damaged",
         {cabecalhoRetorno(), detalheRetorno(), detalheRetorno().Em(1, "X"), trailerRetorno()},
         "Linha 3 do arquivo retorno, campo TipoRegistro (posições 1 a 1): \"X\" não é um tipo de registro "
         "(um dígito; o registro de detalhe é \"1\")",
         1,
         42},
        // What the file is comes before the length of its records.
        {"a CNAB 240 file",
         {RegistroTeste(240).Em(1, "34100000").Em(143, "2"), RegistroTeste(240), RegistroTeste(240)},
         "retorno.txt não é um arquivo de retorno de cobrança",
         0,
         0},
        // A file without its trailer is refused before any detail is read.
        {"a file cut short",
         {cabecalhoRetorno(), detalheRetorno(), detalheRetorno()},
         "O arquivo retorno está incompleto: a linha 3, a última, não é o registro trailer",
         0,
         42},
        {"a header alone",
         {cabecalhoRetorno()},
         "O arquivo retorno está incompleto: a linha 1, a última, não é o registro trailer",
         0,
         42},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        // The lines are handed over directly and no file is opened; the name serves only for the
        // message that quotes it.
        cobranca.NomeArquivo = "retorno.txt";
        EXPECT_EQ(MensagemDe([&] { banco("341").LerRetorno(cobranca, caso.linhas); }), caso.mensagem);
        ASSERT_EQ(cobranca.Titulos().Count(), caso.titulosLidos);
        // With a title kept, it must be the intact first detail and not a half-read one from the
        // failing line.
        if (caso.titulosLidos > 0) {
            EXPECT_EQ(cobranca.Titulos().GetItem(0).NossoNumero, "00123456");
        }
        EXPECT_EQ(cobranca.NumeroArquivo, caso.numeroArquivo);
    }
}

// Records of other types between the header and the trailer (the bank's credit split "4", a second
// file's header and trailer) and blank lines hold no title: the details around them are read and nothing else
// is added.
TEST(Itau400Retorno, RecordsOfOtherTypesAreSkipped) {
    // Besides a full record of type 4, this covers an empty line and a line of the single
    // character "2", so a skipped line may be shorter than 400. A trailer in the middle does not
    // end the read. The header in the middle has bank 341 even when 653 is reading, so only the
    // first header decides whose file it is.
    const QString outros[] = {RegistroTeste(400).Em(1, "4").Em(395, "000003"), "", "2", trailerRetorno(),
                              cabecalhoRetorno()};
    for (const char* codigo : {"341", "653"}) {
        for (const QString& outro : outros) {
            SCOPED_TRACE(std::string(codigo) + " [" + outro.left(1).toStdString() + "]");
            TBolCobranca cobranca;
            // The other record is placed between two details; a reader that stopped at it would
            // return one title and fail the count below.
            const QStringList linhas{cabecalhoRetorno(codigo), detalheRetorno(), outro,
                                     detalheRetorno().Em(63, "00000777"), trailerRetorno()};
            ASSERT_TRUE(banco(codigo).LerRetorno(cobranca, linhas));
            ASSERT_EQ(cobranca.Titulos().Count(), 2);
            EXPECT_EQ(cobranca.Titulos().GetItem(0).NossoNumero, "00123456");
            EXPECT_EQ(cobranca.Titulos().GetItem(1).NossoNumero, "00000777");
            EXPECT_EQ(cobranca.Titulos().GetItem(1).ValorDocumento, Currency::FromCents(123450));
        }
    }
}

// The two banks share the record layout, so the code at positions 77 to 79 of the header is what
// tells their files apart.
TEST(Itau400Retorno, Bank653ReadsItsOwnReturnsOnly) {
    TBolCobranca cobranca;
    const QStringList indusval{cabecalhoRetorno("653"), detalheRetorno(), trailerRetorno()};
    ASSERT_TRUE(banco("653").LerRetorno(cobranca, indusval));
    EXPECT_EQ(cobranca.Titulos().GetItem(0).Cedente().ContaBancaria().Banco().Codigo(), "653");

    // The detail and the trailer are the same as in the accepted file above; only the header's
    // bank code differs.
    const QStringList itau{cabecalhoRetorno("341"), detalheRetorno(), trailerRetorno()};
    EXPECT_EQ(MensagemDe([&] { banco("653").LerRetorno(cobranca, itau); }),
              "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter");
}

// What the writer puts where the return has the same field comes back through the reader.
TEST(Itau400RoundTrip, FieldsTheTwoLayoutsShare) {
    for (const char* codigo : {"341", "653"}) {
        SCOPED_TRACE(codigo);
        TBolCobranca remessa;
        PreencherCobranca(remessa);
        TBolTitulo primeiro;
        PreencherTitulo(primeiro, codigo);
        TBolTitulo segundo;
        PreencherTitulo(segundo, codigo);
        // The first title is left as filled and this one is made a natural person, so two
        // inscription types pass through writer and reader.
        segundo.Cedente().TipoInscricao = tiPessoaFisica;
        segundo.SeuNumero = "NF-2002";
        segundo.NossoNumero = "98765432";
        remessa.Titulos().Add(primeiro);
        remessa.Titulos().Add(segundo);
        QStringList linhas = remessaDe(remessa, codigo);

        // The bank answers with the return's own marks and the fields only a return carries.
        linhas[0] = RegistroTeste(400).Em(1, linhas[0]).Em(1, "02RETORNO01").Em(109, "00042");
        // Covers the two details only; the trailer at index 3 goes to the reader as written, since
        // its type "9" is the same in both layouts.
        for (int i = 1; i <= 2; ++i) {
            // The written record is laid down first and the return's fields over it, so the order
            // of the Em calls matters. The overlay is needed because a return has other fields at
            // these positions: the amount at 153 covers remittance dates and blanks. The runs of
            // zeros fill whole 13-digit amounts: 39 digits are three of them and 26 are two.
            // "000000" at 296 leaves the credit date empty.
            linhas[i] = RegistroTeste(400)
                            .Em(1, linhas[i])
                            .Em(109, "06")
                            .Em(153, "0000000123450")
                            .Em(174, "01")
                            .Em(176, QString(39, u'0'))
                            .Em(215, QString(39, u'0'))
                            .Em(267, QString(26, u'0'))
                            .Em(296, "000000");
        }
        TBolCobranca retorno;
        ASSERT_TRUE(banco(codigo).LerRetorno(retorno, linhas));
        ASSERT_EQ(retorno.Titulos().Count(), 2);
        // This is the date the writer put at position 95; the overlay of the header does not touch
        // it.
        EXPECT_EQ(retorno.DataArquivo, Dia(2026, 3, 1));
        for (int i = 0; i < 2; ++i) {
            const TBolTitulo& escrito = remessa.Titulos().GetItem(i);
            const TBolTitulo& lido = retorno.Titulos().GetItem(i);
            EXPECT_EQ(lido.Cedente().Nome, "FRIGORIFICO EXEMPLO LTDA");
            EXPECT_EQ(lido.Cedente().ContaBancaria().Banco().Codigo(), codigo);
            EXPECT_EQ(lido.Cedente().TipoInscricao, escrito.Cedente().TipoInscricao);
            EXPECT_EQ(lido.Cedente().NumeroCPFCGC, escrito.Cedente().NumeroCPFCGC);
            EXPECT_EQ(lido.Cedente().ContaBancaria().CodigoAgencia, "0057");
            EXPECT_EQ(lido.Cedente().ContaBancaria().NumeroConta, "01234");
            // The reader keeps the blanks that pad the field, so they are trimmed before
            // comparing.
            EXPECT_EQ(lido.SeuNumero.trimmed(), escrito.SeuNumero);
            // Compared as numbers because the writer pads with zeros: 123456 comes back as
            // "00123456", while 98765432 already fills the 8 positions.
            EXPECT_EQ(lido.NossoNumero.toInt(), escrito.NossoNumero.toInt());
        }
    }
}

}  // namespace
}  // namespace revivavi
