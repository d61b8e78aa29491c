// Bank 104, CNAB 240: every record of the remittance checked by position against the layout tables,
// and returns of segments T and U built by position and read back.
#include <gtest/gtest.h>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/banks/bolCob104.h"
#include "RegistroPosicional.h"

namespace revivavi {
namespace {

using namespace cnab_testing;

// One const object serves all the tests. What a read or a write produces goes into the
// TBolCobranca or the list passed in, so each test makes its own.
const TBolBanco104 kCaixa;

// The example title with the digits the layout's numeric SeuNumero takes.
void preencherCaixa(TBolTitulo& titulo, const char* banco = "104") {
    // PreencherTitulo() has to come first, since the next line replaces the SeuNumero of the
    // shared example. "1001" then appears twice in segment P: as "00000001001" at 63 to 73 and
    // padded with blanks at 196 to 220.
    PreencherTitulo(titulo, banco);
    titulo.SeuNumero = "1001";
}

// Sets the layout on the caller's object before writing, because GerarRemessa() picks the format
// from LayoutArquivo and returns false for one it doesn't write.
QStringList remessaDe(TBolCobranca& cobranca) {
    cobranca.LayoutArquivo = laCNAB240;
    QStringList linhas;
    EXPECT_TRUE(kCaixa.GerarRemessa(cobranca, linhas));
    return linhas;
}

// Writes a file with this one title. The tests index the result by a fixed order: 0 file header, 1
// lot header, 2 segment P, 3 segment Q, 4 lot trailer, 5 file trailer.
QStringList remessaDoTitulo(const TBolTitulo& titulo) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    cobranca.Titulos().Add(titulo);
    return remessaDe(cobranca);
}

TEST(Caixa240Remessa, EveryRecordByPosition) {
    TBolTitulo titulo;
    preencherCaixa(titulo);
    const QStringList linhas = remessaDoTitulo(titulo);
    ASSERT_EQ(linhas.size(), 6);
    const QString nome = "FRIGORIFICO EXEMPLO LTDA      ";
    // Each range gives the first and last position, counted from 1 and both included, and starts
    // right after the one before it. Together they cover 1 to 240, so a field that is moved or
    // widened shows up. Keep them without gaps when the layout changes.
    ConferirRegistro(linhas[0], 240,
                     {{1, 3, "104"},
                      {4, 7, "0000"},
                      {8, 8, "0"},
                      {9, 17, ' '},
                      {18, 18, "2"},
                      {19, 32, "12345678000195"},
                      {33, 48, "0000000000123456"},
                      {49, 52, ' '},
                      {53, 57, "00057"},
                      {58, 58, "3"},
                      {59, 70, "000000001234"},
                      {71, 71, "5"},
                      {72, 72, "3"},
                      {73, 102, nome},
                      {103, 132, "CAIXA ECONOMICA FEDERAL       "},
                      {133, 142, ' '},
                      {143, 143, "1"},
                      {144, 151, "01032026"},
                      {152, 157, "102030"},
                      {158, 163, "000042"},
                      {164, 166, "030"},
                      {167, 171, "00000"},
                      {172, 240, ' '}});
    // The issuer's number takes fifteen positions here against fourteen in the file header, which
    // moves the fields up to the name one place right: the agency is at 54 instead of 53. The file
    // number 42 also has eight digits here and six there.
    ConferirRegistro(linhas[1], 240,
                     {{1, 3, "104"},
                      {4, 7, "0001"},
                      {8, 8, "1"},
                      {9, 9, "R"},
                      {10, 11, "01"},
                      {12, 13, "00"},
                      {14, 16, "020"},
                      {17, 17, ' '},
                      {18, 18, "2"},
                      {19, 33, "012345678000195"},
                      {34, 49, "0000000000123456"},
                      {50, 53, ' '},
                      {54, 58, "00057"},
                      {59, 59, "3"},
                      {60, 71, "000000001234"},
                      {72, 72, "5"},
                      {73, 73, "3"},
                      {74, 103, nome},
                      {104, 183, ' '},
                      {184, 191, "00000042"},
                      {192, 199, "01032026"},
                      {200, 240, ' '}});
    // Amounts are written in cents without a separator, so 1234.50 becomes "000000000123450".
    // Optional groups still fill their positions: with no discount, 142 to 150 are zeros, and with
    // no protest or write-off date the codes are "3" with "00" days and "2" with "000" days.
    ConferirRegistro(linhas[2], 240,
                     {{1, 3, "104"},
                      {4, 7, "0001"},
                      {8, 8, "3"},
                      {9, 13, "00001"},
                      {14, 14, "P"},
                      {15, 15, ' '},
                      {16, 17, "01"},
                      {18, 22, "00057"},
                      {23, 23, "3"},
                      {24, 35, "000000001234"},
                      {36, 36, "5"},
                      {37, 37, "3"},
                      {38, 46, ' '},
                      {47, 57, "00000123456"},
                      {58, 60, "111"},
                      {61, 62, "22"},
                      {63, 73, "00000001001"},
                      {74, 77, ' '},
                      {78, 85, "05032026"},
                      {86, 100, "000000000123450"},
                      {101, 105, "00000"},
                      {106, 106, ' '},
                      {107, 108, "02"},
                      {109, 109, "N"},
                      {110, 117, "01022026"},
                      {118, 118, "1"},
                      {119, 126, "00000000"},
                      {127, 141, "000000000000041"},
                      {142, 142, "0"},
                      {143, 150, "00000000"},
                      {151, 195, '0'},
                      {196, 220, "1001                     "},
                      {221, 221, "3"},
                      {222, 223, "00"},
                      {224, 224, "2"},
                      {225, 227, "000"},
                      {228, 229, "09"},
                      {230, 240, ' '}});
    // Segment Q is the second half of the same title: it takes the next record number, 00002, and
    // repeats the movement code "01" of segment P. Name and address are each filled with blanks to
    // forty characters, 13 + 27 and 25 + 15.
    ConferirRegistro(linhas[3], 240,
                     {{1, 3, "104"},
                      {4, 7, "0001"},
                      {8, 8, "3"},
                      {9, 13, "00002"},
                      {14, 14, "Q"},
                      {15, 15, ' '},
                      {16, 17, "01"},
                      {18, 18, "1"},
                      {19, 33, "000012345678909"},
                      {34, 73, "JOSE DA SILVA" + QString(27, u' ')},
                      {74, 113, "RUA DAS FLORES 100 APTO 2" + QString(15, u' ')},
                      {114, 128, "CENTRO         "},
                      {129, 136, "89010000"},
                      {137, 151, "BLUMENAU       "},
                      {152, 153, "SC"},
                      {154, 154, "0"},
                      {155, 169, '0'},
                      {170, 240, ' '}});
    // The count at 18 to 23 covers the lot with its own header and trailer: header, P, Q and
    // trailer make 4.
    ConferirRegistro(linhas[4], 240,
                     {{1, 3, "104"},
                      {4, 7, "0001"},
                      {8, 8, "5"},
                      {9, 17, ' '},
                      {18, 23, "000004"},
                      {24, 46, '0'},
                      {47, 69, ' '},
                      {70, 92, '0'},
                      {93, 240, ' '}});
    // Lot number 9999 and type 9 mark the end of the file. The counts are one lot and six records,
    // this one included.
    ConferirRegistro(linhas[5], 240,
                     {{1, 3, "104"},
                      {4, 7, "9999"},
                      {8, 8, "9"},
                      {9, 17, ' '},
                      {18, 23, "000001"},
                      {24, 29, "000006"},
                      {30, 240, ' '}});
}

// One title can't tell a number that restarts per title from one that runs through the lot, or a
// constant count from a computed one. Three titles give 2 headers + 6 segments + 2 trailers = 10
// records.
TEST(Caixa240Remessa, RecordNumbersAndTrailerCounts) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    TBolTitulo titulo;
    preencherCaixa(titulo);
    for (int i = 0; i < 3; ++i) cobranca.Titulos().Add(titulo);
    const QStringList linhas = remessaDe(cobranca);
    ASSERT_EQ(linhas.size(), 10);
    // mid() counts from 0, so mid(8, 5) is positions 9 to 13. The numbers run from 00001 to 00006
    // over the three titles and don't restart at each P.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(linhas[2 + i].mid(8, 5), QString("0000%1").arg(i + 1));
    // Six segments plus the lot's header and trailer.
    EXPECT_EQ(linhas[8].mid(17, 6), "000008");
    // Two fields read at once: "000001" lots at 18 to 23, then "000010" records at 24 to 29.
    EXPECT_EQ(linhas[9].mid(17, 12), "000001000010");
}

TEST(Caixa240Remessa, InterestDiscountProtestAndWriteOffCodes) {
    struct Caso {
        const char* nome;
        // A plain function pointer is enough, as the lambdas capture nothing. Each changes a fresh
        // example title, so no case sees the changes of another.
        void (*ajustar)(TBolTitulo&);
        // The first position of the expected text, counted from 1 as in the layout. The length of
        // esperado sets where the comparison ends.
        int primeira;
        QString esperado;
    };
    // The interest group is a code, eight digits of date and fifteen of amount, 24 characters in
    // all. Without interest the code is "4" and the rest zeros. With a date it is "1", "06032026"
    // and "000000000000041". Protest and write-off are written as days after the due date: ten
    // days give "1" and "10", 120 days give "1" and "120". 99 is the most the two protest digits
    // hold.
    const Caso casos[] = {
        {"no interest", [](TBolTitulo& t) { t.ValorMoraJuros = Currency(); }, 118, "4" + QString(23, u'0')},
        {"interest from a date", [](TBolTitulo& t) { t.DataMoraJuros = Dia(2026, 3, 6); }, 118,
         "106032026000000000000041"},
        {"a discount until a date",
         [](TBolTitulo& t) {
             // The discount group has the same form: 10.00 until 1 March gives "1", "01032026" and
             // "000000000001000". The next case leaves the date out, and the code stays "1" over
             // eight zeros.
             t.ValorDesconto = Currency::FromCents(1000);
             t.DataDesconto = Dia(2026, 3, 1);
         },
         142, "101032026000000000001000"},
        {"a discount without a date", [](TBolTitulo& t) { t.ValorDesconto = Currency::FromCents(1000); }, 142,
         "100000000000000000001000"},
        {"protest on the due date", [](TBolTitulo& t) { t.DataProtesto = t.DataVencimento; }, 221, "300"},
        {"protest ten days after", [](TBolTitulo& t) { t.DataProtesto = t.DataVencimento + 10; }, 221, "110"},
        {"protest 99 days after", [](TBolTitulo& t) { t.DataProtesto = t.DataVencimento + 99; }, 221, "199"},
        {"write-off 120 days after", [](TBolTitulo& t) { t.DataBaixa = t.DataVencimento + 120; }, 224,
         "1120"},
        {"IOF and rebate",
         [](TBolTitulo& t) {
             // Two neighbouring amounts of fifteen digits are compared as one text: 0.12 ends at
             // position 180 and 34.00 at 195. Different values make a swap of the two visible.
             t.ValorIOF = Currency::FromCents(12);
             t.ValorAbatimento = Currency::FromCents(3400);
         },
         166, "000000000000012000000000003400"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolTitulo titulo;
        preencherCaixa(titulo);
        caso.ajustar(titulo);
        // Index 2 is segment P, which holds all the fields of these cases.
        const QString segmentoP = remessaDoTitulo(titulo)[2];
        // The layout counts from 1 and mid() from 0, hence the - 1: position 118 with 24
        // characters is mid(117, 24), up to position 141.
        EXPECT_EQ(segmentoP.mid(caso.primeira - 1, caso.esperado.size()), caso.esperado);
    }

    TBolTitulo outro;
    preencherCaixa(outro);
    // The same tiOutro has two codes: "3" for the issuer in both headers and "9" for the payer in
    // segment Q. One shared conversion for both sides would break one of them.
    outro.Cedente().TipoInscricao = tiOutro;
    outro.Sacado().TipoInscricao = tiOutro;
    const QStringList linhas = remessaDoTitulo(outro);
    EXPECT_EQ(linhas[0].mid(17, 1), "3");
    EXPECT_EQ(linhas[1].mid(17, 1), "3");
    EXPECT_EQ(linhas[3].mid(17, 1), "9");
}

TEST(Caixa240Remessa, MovementKindAndIssuerCodes) {
    const struct {
        TTipoOcorrencia tipo;
        const char* codigo;
    } movimentos[] = {
        {toRemessaRegistrar, "01"},
        {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaConcederDesconto, "07"},
        {toRemessaCancelarDesconto, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "10"},
        {toRemessaDispensarJuros, "31"},
        {toRemessaAlterarNomeEnderecoSacado, "31"},
    };
    // A title is built anew for each code, so only the movement differs from the example.
    for (const auto& c : movimentos) {
        TBolTitulo titulo;
        preencherCaixa(titulo);
        titulo.TipoOcorrencia = c.tipo;
        const QStringList linhas = remessaDoTitulo(titulo);
        EXPECT_EQ(linhas[2].mid(15, 2), c.codigo);
        // Segments P and Q of a title must agree on the movement, so both are checked at positions
        // 16 and 17. Two kinds share "31", which means the code alone doesn't lead back to the
        // kind.
        EXPECT_EQ(linhas[3].mid(15, 2), c.codigo);
    }
    // "02" is not in this table because the example title already has it in EveryRecordByPosition.
    // The last two kinds both end up as "99".
    const struct {
        TEspecieDocumento especie;
        const char* codigo;
    } especies[] = {
        {edCheque, "01"},
        {edDuplicataMercantialIndicacao, "03"},
        {edDuplicataServico, "04"},
        {edDuplicataServicoIndicacao, "05"},
        {edDuplicataRural, "06"},
        {edLetraCambio, "07"},
        {edNotaCreditoComercial, "08"},
        {edNotaCreditoExportacao, "09"},
        {edNotaCreditoIndustrial, "10"},
        {edNotaCreditoRural, "11"},
        {edNotaPromissoria, "12"},
        {edNotaPromissoriaRural, "13"},
        {edTriplicataMercantil, "14"},
        {edTriplicataServico, "15"},
        {edNotaSeguro, "16"},
        {edRecibo, "17"},
        {edFatura, "18"},
        {edNotaDebito, "19"},
        {edApoliceSeguro, "20"},
        {edMensalidadeEscolar, "21"},
        {edParcelaConsorcio, "22"},
        {edContrato, "99"},
        {edWarrant, "99"},
    };
    for (const auto& c : especies) {
        TBolTitulo titulo;
        preencherCaixa(titulo);
        titulo.EspecieDocumento = c.especie;
        // Positions 107 and 108 of segment P.
        EXPECT_EQ(remessaDoTitulo(titulo)[2].mid(106, 2), c.codigo);
    }
    const struct {
        TEmissaoBoleto emissao;
        const char* codigo;
    } emissoes[] = {
        {ebBancoEmite, "11"}, {ebClienteEmite, "22"}, {ebBancoReemite, "41"}, {ebBancoNaoReemite, "52"}};
    for (const auto& c : emissoes) {
        TBolTitulo titulo;
        preencherCaixa(titulo);
        titulo.EmissaoBoleto = c.emissao;
        // Both digits at positions 61 and 62 depend on EmissaoBoleto, so they are compared
        // together. A new value needs a pair, not a single digit.
        EXPECT_EQ(remessaDoTitulo(titulo)[2].mid(60, 2), c.codigo);
    }
}

TEST(Caixa240Remessa, TestMovementMarksTheFileHeader) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    TBolTitulo titulo;
    preencherCaixa(titulo);
    cobranca.Titulos().Add(titulo);
    cobranca.TipoMovimento = tmRemessaTeste;
    // The mark fills positions 192 to 211, thirteen letters and seven blanks, inside the stretch
    // that is blank in an ordinary file.
    EXPECT_EQ(remessaDe(cobranca)[0].mid(191, 20), "REMESSA-TESTE       ");
    // The same object is written again to show that the mark follows TipoMovimento at each call
    // and that nothing stays from the test file.
    cobranca.TipoMovimento = tmRemessa;
    EXPECT_EQ(remessaDe(cobranca)[0].mid(191, 20), QString(20, u' '));
}

TEST(Caixa240Remessa, Refusals) {
    struct Caso {
        const char* nome;
        // The change gets the whole TBolCobranca rather than a title, since some cases empty the
        // list or add to it.
        void (*ajustar)(TBolCobranca&);
        QString mensagem;
    };
    const Caso casos[] = {
        {"no title", [](TBolCobranca& c) { c.Titulos().Clear(); }, "Não há títulos para gerar remessa"},
        {"a first title of another bank",
         [](TBolCobranca& c) { c.Titulos().GetItem(0).Cedente().ContaBancaria().Banco().setCodigo("341"); },
         "O título (Nosso Número: 123456) não pertence ao banco 104 (Caixa Econ. Federal): título 1 (Nosso "
         "número: "
         "123456 / Seu número: 1001) é do banco 341"},
        {"a later title of another bank",
         [](TBolCobranca& c) {
             // The first title is good here, so the refusal shows that the bank is checked beyond
             // the first one. The message counts titles from 1, and the number 999 tells which of
             // the two it means.
             TBolTitulo outro;
             preencherCaixa(outro, "341");
             outro.NossoNumero = "999";
             c.Titulos().Add(outro);
         },
         "O título (Nosso Número: 999) não pertence ao banco 104 (Caixa Econ. Federal): título 2 (Nosso "
         "número: 999 / "
         "Seu número: 1001) é do banco 341"},
        {"a command the layout lacks",
         [](TBolCobranca& c) { c.Titulos().GetItem(0).TipoOcorrencia = toRemessaAlterarNumeroControle; },
         "Ocorrência inválida em remessa - Nosso número: 123456 / Seu número: 1001"},
        {"protest more than 99 days after the due date",
         [](TBolCobranca& c) {
             // 150 days need three digits and the field has two. The write is refused with the
             // field's name and positions instead of dropping a digit, which would give the bank
             // another deadline.
             TBolTitulo& t = c.Titulos().GetItem(0);
             t.DataProtesto = t.DataVencimento + 150;
         },
         "O campo DiasProtesto (posições 222 a 223) do registro 3 do arquivo remessa não comporta 150 - "
         "Nosso número: 123456 / Seu número: 1001"},
        {"a negative amount",
         [](TBolCobranca& c) { c.Titulos().GetItem(0).ValorDocumento = -Currency::FromCents(5); },
         "O campo ValorDocumento (posições 86 a 100) do registro 3 do arquivo remessa não aceita o valor "
         "negativo "
         "-0,05: os registros não têm posição de sinal - Nosso número: 123456 / Seu número: 1001"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        PreencherCobranca(cobranca);
        // Set by hand because these cases call GerarRemessa() directly, not through remessaDe(),
        // which expects success.
        cobranca.LayoutArquivo = laCNAB240;
        TBolTitulo titulo;
        preencherCaixa(titulo);
        cobranca.Titulos().Add(titulo);
        // Runs only after the title is in the list, as most cases reach for GetItem(0).
        caso.ajustar(cobranca);
        QStringList linhas;
        // GerarRemessa() reports these refusals by throwing, and MensagemDe() gives back the text,
        // so wording, positions and title numbers are all part of what is checked.
        EXPECT_EQ(MensagemDe([&] { kCaixa.GerarRemessa(cobranca, linhas); }), caso.mensagem);
    }

    // A layout the bank class doesn't write is no error: the call returns false without throwing.
    // The list starts with "kept" to show that the caller's lines are neither cleared nor added
    // to.
    TBolCobranca outro;
    outro.LayoutArquivo = laOutro;
    TBolTitulo titulo;
    preencherCaixa(titulo);
    outro.Titulos().Add(titulo);
    QStringList linhas{"kept"};
    EXPECT_FALSE(kCaixa.GerarRemessa(outro, linhas));
    EXPECT_EQ(linhas, QStringList{"kept"});
}

// A return as the bank sends it, built by position.
RegistroTeste cabecalhoArquivo() {
    RegistroTeste r(240);
    // Em() puts a text at a position counted from 1 and returns the record, so calls can be
    // chained and a test can later overwrite a single field.
    r.Em(1, "104").Em(4, "0000").Em(8, "0").Em(18, "2").Em(19, "12345678000195").Em(33, "0000000000123456");
    r.Em(53, "00057").Em(58, "3").Em(59, "000000001234").Em(71, "5").Em(73, "FRIGORIFICO EXEMPLO LTDA");
    // "2" marks a return where the remittance has "1". The builder sets no file number or date in
    // this record, so the ones the tests read come from the lot header.
    r.Em(143, "2");
    return r;
}

// "10400011T01" is bank 104, lot 0001, record type 1 and then "T01", where a remittance lot has
// "R01". The file number 42 and the date 5 March 2026 are set here.
RegistroTeste cabecalhoLote() {
    RegistroTeste r(240);
    r.Em(1, "10400011T01").Em(184, "00000042").Em(192, "05032026");
    return r;
}

// The first half of a title. Tests pass another nossoNumero to tell two titles apart, and the
// result is a record of their own that they can spoil with Em(). Occurrence "06" is read as paid,
// and the fee at 199 is 2.50.
RegistroTeste segmentoT(const char* nossoNumero = "0000123456") {
    RegistroTeste r(240);
    r.Em(1, "1040001300001").Em(14, "T").Em(16, "06").Em(47, nossoNumero).Em(59, "NF-1001    ");
    r.Em(74, "05032026").Em(82, "000000000123450").Em(133, "1").Em(134, "000012345678909");
    r.Em(149, "JOSE DA SILVA").Em(199, "000000000000250").Em(214, "MOTIVO0001");
    return r;
}

// The second half, with record number 00002 and the amounts settled. The six amounts all differ,
// from 0.03 to 1.10, so a value read from a neighbouring field can't pass unnoticed.
RegistroTeste segmentoU() {
    RegistroTeste r(240);
    r.Em(1, "1040001300002").Em(14, "U").Em(18, "000000000000110").Em(33, "000000000000005");
    r.Em(48, "000000000000004").Em(63, "000000000000003").Em(108, "000000000000009");
    r.Em(123, "000000000000007").Em(146, "06032026");
    return r;
}

// Only bank, lot and record type are filled in, here and in the file trailer. The record counts
// are left out, and returns built this way are still read, so no test here depends on the reader
// comparing them.
QString trailerLote() { return RegistroTeste(240).Em(1, "10400015"); }
QString trailerArquivo() { return RegistroTeste(240).Em(1, "10499999"); }

QStringList retornoCom(std::initializer_list<QString> segmentos) {
    QStringList linhas{cabecalhoArquivo(), cabecalhoLote()};
    for (const QString& s : segmentos) linhas << s;
    linhas << trailerLote() << trailerArquivo();
    return linhas;
}

TEST(Caixa240Retorno, ReadsEachSegmentPairIntoATitle) {
    TBolCobranca cobranca;
    // Two pairs in one lot: each T starts a title and the U after it completes it. The second U
    // has zeros for its credit date, which must be read as no date and not refused as a bad one.
    ASSERT_TRUE(kCaixa.LerRetorno(cobranca, retornoCom({segmentoT(), segmentoU(), segmentoT("0000000777"),
                                                        segmentoU().Em(146, "00000000")})));
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    // Number and date are those of the lot header, as the file header built here has neither.
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    EXPECT_EQ(cobranca.DataArquivo, Dia(2026, 3, 5));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);

    const TBolTitulo& t = cobranca.Titulos().GetItem(0);
    const TBolCedente& cedente = t.Cedente();
    EXPECT_EQ(cedente.ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(cedente.TipoInscricao, tiPessoaJuridica);
    // Fourteen digits as in the file header. The payer's number below comes from a field of
    // fifteen and keeps its zeros.
    EXPECT_EQ(cedente.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(cedente.CodigoCedente, "0000000000123456");
    EXPECT_EQ(cedente.ContaBancaria().CodigoAgencia, "00057");
    EXPECT_EQ(cedente.ContaBancaria().DigitoAgencia, "3");
    EXPECT_EQ(cedente.ContaBancaria().NumeroConta, "000000001234");
    EXPECT_EQ(cedente.ContaBancaria().DigitoConta, "5");
    EXPECT_EQ(cedente.Nome, "FRIGORIFICO EXEMPLO LTDA");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero, "0000123456");
    // SeuNumero comes back with the blanks that fill its field, while the names come back without
    // them. Code that compares SeuNumero has to trim it first, as AmostrasTest does.
    EXPECT_EQ(t.SeuNumero, "NF-1001    ");
    EXPECT_EQ(t.DataVencimento, Dia(2026, 3, 5));
    EXPECT_EQ(t.ValorDocumento, Currency::FromCents(123450));
    EXPECT_EQ(t.Sacado().TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Sacado().NumeroCPFCGC, "000012345678909");
    EXPECT_EQ(t.Sacado().Nome, "JOSE DA SILVA");
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromCents(250));
    EXPECT_EQ(t.MotivoRejeicaoComando, "MOTIVO0001");
    // From here to DataCredito the values come from segment U: 110 cents at position 18 is the
    // interest of 1.10.
    EXPECT_EQ(t.ValorMoraJuros, Currency::FromCents(110));
    EXPECT_EQ(t.ValorDesconto, Currency::FromCents(5));
    EXPECT_EQ(t.ValorAbatimento, Currency::FromCents(4));
    EXPECT_EQ(t.ValorIOF, Currency::FromCents(3));
    EXPECT_EQ(t.ValorOutrasDespesas, Currency::FromCents(9));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency::FromCents(7));
    EXPECT_EQ(t.DataCredito, Dia(2026, 3, 6));
    EXPECT_EQ(t.EspecieDocumento, edRecibo);  // not in the return: a new title's value

    const TBolTitulo& segundo = cobranca.Titulos().GetItem(1);
    EXPECT_EQ(segundo.NossoNumero, "0000000777");
    EXPECT_EQ(segundo.DataCredito, 0);
    // The issuer stands once in the file header and has to reach every title, not only the first.
    EXPECT_EQ(segundo.Cedente().Nome, "FRIGORIFICO EXEMPLO LTDA");
}

TEST(Caixa240Retorno, ASegmentTWithoutItsUCarriesNoUValuesOfAnotherTitle) {
    TBolCobranca cobranca;
    // The last T is followed directly by the lot trailer. Its title must still be added, with zero
    // amounts and no credit date. Values kept from the pair before it would show as 1.10 of
    // interest and a credit on 6 March.
    ASSERT_TRUE(kCaixa.LerRetorno(cobranca, retornoCom({segmentoT(), segmentoU(), segmentoT("0000000777")})));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    const TBolTitulo& sozinho = cobranca.Titulos().GetItem(1);
    EXPECT_EQ(sozinho.NossoNumero, "0000000777");
    EXPECT_EQ(sozinho.ValorMoraJuros, Currency());
    EXPECT_EQ(sozinho.ValorOutrosCreditos, Currency());
    EXPECT_EQ(sozinho.DataCredito, 0);
}

TEST(Caixa240Retorno, SegmentsOfOtherKindsAndFurtherLotsAreSkipped) {
    TBolCobranca cobranca;
    // Type 3 makes it a segment, but with the letter Y at position 14. It belongs to the open lot
    // and is passed over without starting or ending a title.
    const QString outroSegmento = RegistroTeste(240).Em(1, "1040001300003Y");
    // Bank 104, lot 0002, type 1. The segments after it are moved to "0002" with Em(4, ...),
    // because a segment whose lot isn't the open one is refused.
    const QString segundoLote = RegistroTeste(240).Em(1, "10400021T01");
    ASSERT_TRUE(kCaixa.LerRetorno(
        cobranca, retornoCom({segmentoT(), outroSegmento, trailerLote(), segundoLote,
                              segmentoT("0000000777").Em(4, "0002"), segmentoU().Em(4, "0002")})));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    // The first T has only the Y segment after it, so its interest stays zero. The U in the second
    // lot belongs to the second title and must not reach back to the first.
    EXPECT_EQ(cobranca.Titulos().GetItem(0).ValorMoraJuros, Currency());
    EXPECT_EQ(cobranca.Titulos().GetItem(1).ValorMoraJuros, Currency::FromCents(110));
}

// Several codes may give one kind: "03" and "30" are both a refusal, "06" and "17" both a payment.
// "01" and "99" show that a code without a kind of its own becomes toRetornoOutrasOcorrencias and
// doesn't stop the read.
TEST(Caixa240Retorno, OccurrenceCodes) {
    const struct {
        const char* codigo;
        TTipoOcorrencia tipo;
    } casos[] = {
        {"02", toRetornoRegistroConfirmado},
        {"03", toRetornoRegistroRecusado},
        {"30", toRetornoRegistroRecusado},
        {"06", toRetornoLiquidado},
        {"17", toRetornoLiquidado},
        {"09", toRetornoBaixado},
        {"12", toRetornoRecebimentoInstrucaoConcederAbatimento},
        {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {"14", toRetornoRecebimentoInstrucaoAlterarVencimento},
        {"19", toRetornoRecebimentoInstrucaoProtestar},
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", toRetornoEncaminhadoACartorio},
        {"24", toRetornoRetiradoDeCartorio},
        {"25", toRetornoProtestado},
        {"26", toRetornoComandoRecusado},
        {"27", toRetornoRecebimentoInstrucaoAlterarDados},
        {"28", toRetornoDebitoTarifas},
        {"36", toRetornoRecebimentoInstrucaoConcederDesconto},
        {"37", toRetornoRecebimentoInstrucaoCancelarDesconto},
        {"43", toRetornoProtestoOuSustacaoEstornado},
        {"44", toRetornoBaixaOuLiquidacaoEstornada},
        {"45", toRetornoDadosAlterados},
        {"01", toRetornoOutrasOcorrencias},
        {"99", toRetornoOutrasOcorrencias},
    };
    for (const auto& c : casos) {
        TBolCobranca cobranca;
        // Only positions 16 and 17 of the good segment T change. The read is asserted so that
        // GetItem(0) below has a title to return.
        ASSERT_TRUE(kCaixa.LerRetorno(cobranca, retornoCom({segmentoT().Em(16, c.codigo), segmentoU()})));
        EXPECT_EQ(cobranca.Titulos().GetItem(0).TipoOcorrencia, c.tipo) << c.codigo;
    }
}

TEST(Caixa240Retorno, BadFilesAreRefusedWithAClearMessage) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString mensagem;
        int titulosLidos;  // the titles whose records came before the one the read stopped on
    };
    // Most cases spoil one field or record of a file that would otherwise be read. "X" at position
    // 30 is the thirteenth character of the amount at 18 to 32, hence "000000000000X10". The end
    // of the file is checked before any title is taken: without a file trailer, or with one of
    // another bank, the count is 0 even though a whole T and U pair comes first. Errors inside the
    // lot come later and leave the titles already read.
    const Caso casos[] = {
        {"a remittance",
         {cabecalhoArquivo().Em(143, "1"), cabecalhoLote(), trailerLote(), trailerArquivo()},
         "retorno.ret não é um arquivo de retorno de cobrança com layout CNAB240",
         0},
        {"another bank's return",
         {cabecalhoArquivo().Em(1, "341"), cabecalhoLote(), trailerLote(), trailerArquivo()},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal",
         0},
        {"a first record that is not a header",
         {cabecalhoArquivo().Em(8, "1"), cabecalhoLote(), trailerLote(), trailerArquivo()},
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240",
         0},
        {"a remittance lot",
         {cabecalhoArquivo(), cabecalhoLote().Em(9, "R01"), trailerLote(), trailerArquivo()},
         "Este não é um lote de retorno de cobrança",
         0},
        {"a header alone",
         {cabecalhoArquivo()},
         "O arquivo retorno está incompleto: termina na linha 1 sem os registros trailer do lote e do "
         "arquivo",
         0},
        {"no file trailer",
         {cabecalhoArquivo(), cabecalhoLote(), segmentoT(), segmentoU(), trailerLote()},
         "O arquivo retorno está incompleto: termina na linha 5 sem os registros trailer do lote e do "
         "arquivo",
         0},
        {"a letter in an amount", retornoCom({segmentoT(), segmentoU().Em(30, "X")}),
         "Linha 4 do arquivo retorno, campo ValorMoraJuros (posições 18 a 32): \"000000000000X10\" não é um "
         "valor",
         0},
        {"a due date that does not exist", retornoCom({segmentoT().Em(74, "30022026"), segmentoU()}),
         "Linha 3 do arquivo retorno, campo DataVencimento (posições 74 a 81): \"30022026\" não é uma data "
         "válida",
         0},
        {"a segment longer than the layout", retornoCom({segmentoT(), segmentoU().Texto() + " "}),
         "Linha 4 do arquivo retorno: o registro tem 241 caracteres em vez de 240", 0},
        // A record of another bank or lot inside this file would be read as one of its titles.
        {"a segment of another bank", retornoCom({segmentoT().Em(1, "341")}),
         "Linha 3 do arquivo retorno, campo CodigoBanco (posições 1 a 3): \"341\" não é o banco do arquivo "
         "(104)",
         0},
        {"a segment U of another bank", retornoCom({segmentoT(), segmentoU().Em(1, "237")}),
         "Linha 4 do arquivo retorno, campo CodigoBanco (posições 1 a 3): \"237\" não é o banco do arquivo "
         "(104)",
         0},
        {"a segment of another lot",
         retornoCom({segmentoT(), segmentoU(), segmentoT().Em(4, "0002"), segmentoU()}),
         "Linha 5 do arquivo retorno, campo Lote (posições 4 a 7): \"0002\" não é o lote aberto (0001)", 1},
        {"a segment after its lot was closed",
         retornoCom({segmentoT(), segmentoU(), trailerLote(), segmentoT()}),
         "Linha 6 do arquivo retorno, campo Lote (posições 4 a 7): \"0001\" não pertence a um lote aberto",
         1},
        {"a record of another type",
         retornoCom({segmentoT(), segmentoU(), RegistroTeste(240).Em(1, "10400017")}),
         "Linha 5 do arquivo retorno, campo TipoRegistro (posições 8 a 8): \"7\" não é um registro de lote "
         "(\"1\", \"3\" ou \"5\")",
         1},
        {"a file trailer of another bank",
         {cabecalhoArquivo(), cabecalhoLote(), segmentoT(), segmentoU(), trailerLote(),
          RegistroTeste(240).Em(1, "34199999")},
         "Linha 6 do arquivo retorno, campo CodigoBanco (posições 1 a 3): \"341\" não é o banco do arquivo "
         "(104)",
         0},
        {"a segment U without its T", retornoCom({segmentoT(), segmentoU(), segmentoU()}),
         "Linha 5 do arquivo retorno: segmento U sem o segmento T do seu título", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolCobranca cobranca;
        cobranca.NomeArquivo = "retorno.ret";
        EXPECT_EQ(MensagemDe([&] { kCaixa.LerRetorno(cobranca, caso.linhas); }), caso.mensagem);
        // A refused read doesn't empty the list, so a caller that catches the error may find
        // titles of an incomplete file in it.
        EXPECT_EQ(cobranca.Titulos().Count(), caso.titulosLidos);
    }

    TBolCobranca cobranca;
    // Called directly, the CNAB 240 reader meets a header of 241 characters itself, and the
    // message has no line number, unlike the one for a segment that is too long.
    EXPECT_EQ(MensagemDe([&] { kCaixa.LerRetornoCNAB240(cobranca, {cabecalhoArquivo().Texto() + " "}); }),
              "Tamanho de registro diferente de 240 bytes. Tamanho = 241 bytes");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
    // What the file is comes before the length of its records: a CNAB 400 file is told so.
    cobranca.NomeArquivo = "retorno.ret";
    EXPECT_EQ(MensagemDe([&] {
                  kCaixa.LerRetornoCNAB240(cobranca, {RegistroTeste(400).Em(1, "02RETORNO01COBRANCA"),
                                                      RegistroTeste(400).Em(1, "9")});
              }),
              "retorno.ret não é um arquivo de retorno de cobrança com layout CNAB240");
    // The layout is set to another value first, so that laOutro after the failed read proves it
    // was reset and not just left at its initial value.
    cobranca.LayoutArquivo = laCNAB400;
    // 399 fits neither layout, so the file is refused by its record length before any field is
    // read.
    EXPECT_EQ(MensagemDe([&] { kCaixa.LerRetorno(cobranca, {QString(399, u'x')}); }),
              "Tamanho de registro inválido: 399");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
    // An empty list has a message of its own. It must be caught before the first record is looked
    // at, since there is none.
    EXPECT_EQ(MensagemDe([&] { kCaixa.LerRetorno(cobranca, {}); }),
              "O retorno está vazio. Não há dados para processar");
}

// The file header and the lot header are one layout both ways: what the writer puts there comes back
// through the reader into every title.
TEST(Caixa240RoundTrip, HeadersWrittenAreReadBack) {
    TBolCobranca remessa;
    PreencherCobranca(remessa);
    TBolTitulo titulo;
    preencherCaixa(titulo);
    // The example issuer is a company, which gives "2" in the headers. Changing it to "1" shows
    // that the type really travels through the file. The number keeps its fourteen digits, as only
    // the type matters here.
    titulo.Cedente().TipoInscricao = tiPessoaFisica;
    remessa.Titulos().Add(titulo);
    QStringList linhas = remessaDe(remessa);
    // The edits below go by index and need exactly this order of records.
    ASSERT_EQ(linhas.size(), 6);

    // The bank's return marks, and a title the bank reports on (segments P and Q are skipped).
    linhas[0].replace(142, 1, "2");
    // Index 8 is position 9: "R01" becomes "T01", without which the lot would be refused as not
    // being a return.
    linhas[1].replace(8, 3, "T01");
    // Index 4 is the lot trailer, so T and then U go in just before it, after the written P and Q.
    // They have to stay inside the lot and in this order.
    linhas.insert(4, segmentoT());
    linhas.insert(5, segmentoU());

    TBolCobranca retorno;
    ASSERT_TRUE(kCaixa.LerRetorno(retorno, linhas));
    EXPECT_EQ(retorno.NumeroArquivo, 42);
    // 1 March is the date the writer put in the lot header. The builder's own lot header, with 5
    // March, isn't used in this test.
    EXPECT_EQ(retorno.DataArquivo, Dia(2026, 3, 1));
    // Four segments are in the lot but only the T and U make a title, so P and Q must not add one.
    ASSERT_EQ(retorno.Titulos().Count(), 1);
    const TBolCedente& lido = retorno.Titulos().GetItem(0).Cedente();
    EXPECT_EQ(lido.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(lido.NumeroCPFCGC, "12345678000195");
    // Compared as numbers because the writer fills the field with zeros: "123456" comes back as
    // "0000000000123456". The agency and the account below are treated the same way, while the
    // check digits are compared as text.
    EXPECT_EQ(lido.CodigoCedente.toInt(), titulo.Cedente().CodigoCedente.toInt());
    EXPECT_EQ(lido.ContaBancaria().CodigoAgencia.toInt(), 57);
    EXPECT_EQ(lido.ContaBancaria().DigitoAgencia, "3");
    EXPECT_EQ(lido.ContaBancaria().NumeroConta.toInt(), 1234);
    EXPECT_EQ(lido.ContaBancaria().DigitoConta, "5");
    EXPECT_EQ(lido.Nome, "FRIGORIFICO EXEMPLO LTDA");
}

}  // namespace
}  // namespace revivavi
