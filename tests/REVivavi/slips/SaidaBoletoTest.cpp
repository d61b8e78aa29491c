// Slip output without a screen: PDF file names and the private folder, new files that never replace
// old ones, PDFs of a title list and the slip images.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "BoletoTeste.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/slips/PrepararBoleto.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/page/SlipRender.h"
#include "TitulosBoleto.h"
#include "support/FullDisk.h"

namespace revivavi::testing {
namespace {

using namespace slips;

// Fixture for output that needs no screen. Its constructor fills titulo without naming a bank,
// which gives bank 237, as the refusal messages tested below confirm. Tests change this title,
// then either build a window with BoletoPreenchido or hand the title to a function that writes a
// file or draws an image.
class SaidaBoleto : public TesteBoleto {
  protected:
    SaidaBoleto() { preencherTituloBoleto(titulo); }
    // An unreadable or missing file gives an empty array, so a check such as startsWith("%PDF-")
    // fails normally instead of reading from a closed file.
    static QByteArray conteudo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A title for each window: the general one (bank 237 without a logo, 341 with one), banks 104 and 021,
    // and bank 399's unregistered titles; with both optional sections when asked.
    static constexpr std::pair<const char*, int> kBancosDasJanelas[] = {
        {"237", 1}, {"341", 1}, {"104", 1}, {"021", 1}, {"399", 0}};
    // The second value of the pair is CobrancaRegistrada, 0 for bank 399 so that its unregistered
    // window is the one used. The flags are set after preencherTituloBoleto so that the general
    // filling cannot overwrite them.
    static void tituloDaJanela(TBolTitulo& t, std::pair<const char*, int> banco, bool secoesOpcionais) {
        preencherTituloBoleto(t, banco.first);
        t.CobrancaRegistrada = banco.second;
        t.ImprimeComprovanteEntrega = secoesOpcionais ? aSim : aNao;
        t.ImprimeFichaRegistro = secoesOpcionais ? tSim : tNao;
    }
    TBolTitulo titulo;
};

TEST_F(SaidaBoleto, PdfNameFromTheTitleAndTheClock) {
    struct Caso {
        QDateTime agora;
        const char* nossoNumero;
        const char* documento;
        const char* nome;
    };
    // The name is Tit, the nosso número, the document, the date and the time: 123, 55, 15122026
    // and 034512. At midnight the time part is absent. Separators and line breaks become "_", and
    // so does a pair of dots: "../../etc/x" gives "____etc_x", and "c...d" gives "c_.d", because
    // the third dot has no partner.
    const Caso casos[] = {
        {QDateTime(QDate(2026, 12, 15), QTime(3, 45, 12)), "123", "55", "Tit1235515122026034512.pdf"},
        {QDateTime(QDate(2026, 12, 15), QTime(0, 0, 0)), "123", "55", "Tit1235515122026.pdf"},
        {QDateTime(QDate(2026, 12, 15), QTime(3, 45, 12)), "7", "../../etc/x",
         "Tit7____etc_x15122026034512.pdf"},
        {QDateTime(QDate(2026, 12, 15), QTime(3, 45, 12)), "7", "a\\b\nc...d",
         "Tit7a_b_c_.d15122026034512.pdf"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.documento);
        // Holds the clock at the case's moment for one round of the loop; without it the expected
        // date and time could not be written down.
        zeldu::ScopedFixedClock agora(caso.agora);
        titulo.NossoNumero = QString::fromUtf8(caso.nossoNumero);
        titulo.NumeroDocumento = QString::fromUtf8(caso.documento);
        EXPECT_EQ(NomeArquivoPDF(titulo), QString::fromUtf8(caso.nome));
    }
}

TEST_F(SaidaBoleto, ThePrivateFolderIsOnlyTheUsers) {
    const QString pasta = PastaTemporariaBoletos();
    const QFileInfo info(pasta);
    ASSERT_TRUE(info.isDir());
    // isDir follows links, so a link to a folder would pass the check above; this one requires a
    // real folder.
    EXPECT_FALSE(info.isSymLink());
    EXPECT_TRUE(pasta.startsWith(QDir::tempPath()));
    // The owner's bits are left out on purpose: the mask holds what nobody else may have, and the
    // comparison below requires that none of it is set.
    const auto outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(info.permissions() & outros, QFileDevice::Permissions());
    // A second call must return the same folder rather than make another one.
    EXPECT_EQ(PastaTemporariaBoletos(), pasta);
    // A folder that went away is made again.
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    // The path is not compared with the old one; what counts is that the call returns a folder
    // that exists.
    const QString nova = PastaTemporariaBoletos();
    EXPECT_TRUE(QFileInfo(nova).isDir());
    // Removes what this test made; as shown above, a later call creates the folder again.
    QDir(nova).removeRecursively();
}

TEST_F(SaidaBoleto, ANewPdfNeverReplacesAnEarlierOne) {
    QTemporaryDir pasta;
    const auto boleto = BoletoPreenchido(titulo);
    const QString primeiro = GravarPDFNovo(*boleto, pasta.path(), "Tit1.pdf");
    EXPECT_EQ(primeiro, pasta.filePath("Tit1.pdf"));
    // The bytes are kept before the other saves so that the comparison at the end can detect a
    // replaced or altered first file.
    const QByteArray antes = conteudo(primeiro);
    EXPECT_TRUE(antes.startsWith("%PDF-"));
    // Another amount gives the second PDF different contents, so writing over the first file would
    // show in its bytes.
    titulo.ValorDocumento = Currency::FromCents(99);
    const QString segundo = GravarPDFNovo(*BoletoPreenchido(titulo), pasta.path(), "Tit1.pdf");
    EXPECT_EQ(segundo, pasta.filePath("Tit1-2.pdf"));
    // Two names are taken by now, so the number moves on to 3. It goes before the extension, and
    // the first repeat gets 2.
    EXPECT_EQ(GravarPDFNovo(*boleto, pasta.path(), "Tit1.pdf"), pasta.filePath("Tit1-3.pdf"));
    EXPECT_EQ(conteudo(primeiro), antes);
    EXPECT_TRUE(conteudo(segundo).startsWith("%PDF-"));
}

TEST_F(SaidaBoleto, AFailedSaveRaisesAndLeavesNoFile) {
    QTemporaryDir pasta;
    const auto boleto = BoletoPreenchido(titulo);
    // With the prefix and extension the name has 307 characters, more than the 255 that common
    // file systems accept, so creating the file fails whatever the folder's permissions are.
    const QString longo = "Tit" + QString(300, u'9') + ".pdf";
    try {
        GravarPDFNovo(*boleto, pasta.path(), longo);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível criar o arquivo PDF")))
            << e.what();
    }
    // The folder must be empty, which also rules out a partly written or temporary file under
    // another name.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    // A missing folder is an error for the caller; it is not created on the way.
    EXPECT_THROW(GravarPDFNovo(*boleto, pasta.filePath("nao-existe"), "Tit1.pdf"), Exception);
    // A disk that fills while the PDF is written: its reason, said once, and no file left.
    try {
        // The limit lasts as long as this object. When the save throws, the object is destroyed
        // before the handler runs, so the checks there and any later writing work without the
        // limit.
        const zeldu::FullDisk cheio;
        GravarPDFNovo(*boleto, pasta.path(), "Tit2.pdf");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível gravar o arquivo PDF %1: o arquivo passou do "
                                              "tamanho permitido (o limite deste processo é de 512 bytes, "
                                              "ulimit -f)")
                                   .arg(pasta.filePath("Tit2.pdf")));
    }
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(SaidaBoleto, TheListPdfIsReplacedOnlyWhenEveryTitleIsWritten) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("boletos.pdf");
    {
        // The inner block closes the file, so the old contents are on disk before the list is
        // saved over the same path.
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    TBolTituloList titulos;
    titulos.Add(titulo);
    TBolTitulo ruim;
    // The good title comes first and the bad one second, so the failure arises after one title has
    // already been accepted. This is the case where a file written as the list goes along would
    // lose its old contents.
    preencherTituloBoleto(ruim, "104");
    ruim.NumeroDocumento = QStringLiteral("NF2");
    ruim.NossoNumero.clear();
    titulos.Add(ruim);
    try {
        SalvarBoletosPDF(titulos, caminho);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The message counts titles from 1, while GetItem below counts from 0. The empty
        // parentheses quote the blank nosso número.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Título 2 (documento NF2): Nosso Número em branco ou Inválido ()!"));
    }
    EXPECT_EQ(conteudo(caminho), "antigo");

    // The correction is made through the list, since the list is what SalvarBoletosPDF reads.
    titulos.GetItem(1).NossoNumero = QStringLiteral("777");
    titulos.GetItem(1).ImprimeFichaRegistro = tSim;
    // The result is 3 for two titles because pages are counted, not titles.
    EXPECT_EQ(SalvarBoletosPDF(titulos, caminho), 3);
    EXPECT_TRUE(conteudo(caminho).startsWith("%PDF-"));

    TBolTituloList vazia;
    // An empty list is refused, and the next check requires that the refusal leaves no empty file
    // behind.
    EXPECT_THROW(SalvarBoletosPDF(vazia, pasta.filePath("vazio.pdf")), Exception);
    EXPECT_FALSE(QFile::exists(pasta.filePath("vazio.pdf")));
    EXPECT_THROW(SalvarBoletosPDF(titulos, pasta.filePath("nao-existe/b.pdf")), Exception);
}

// A window filled again shows the title it holds and nothing of the one before: every component, the
// drawing order, the bands that print and the report title as a window built for that title alone.
TEST_F(SaidaBoleto, AReusedWindowHoldsOnlyItsLastTitle) {
    // Compares two windows component by component. Fields are matched by index, so a changed
    // drawing order fails on the names. The ASSERT checks on sizes protect the indexing that
    // follows; a failed one leaves this lambda alone, and the caller goes on with its remaining
    // checks.
    auto mesmoEstado = [](const SlipReport& reusada, const SlipReport& nova) {
        EXPECT_EQ(reusada.ReportTitle, nova.ReportTitle);
        ASSERT_EQ(reusada.Bands().size(), nova.Bands().size());
        for (std::size_t b = 0; b < nova.Bands().size(); ++b) {
            const SlipBand& r = *reusada.Bands()[b];
            const SlipBand& n = *nova.Bands()[b];
            EXPECT_EQ(r.Enabled, n.Enabled) << b;
            ASSERT_EQ(r.Fields().size(), n.Fields().size());
            for (std::size_t i = 0; i < n.Fields().size(); ++i) {
                const SlipComponent& x = *r.Fields()[i];
                const SlipComponent& y = *n.Fields()[i];
                const std::string nome = y.objectName().toStdString();
                ASSERT_EQ(x.objectName(), y.objectName()) << i;
                // Casting to the state base class limits the comparison to the values a filling
                // can change, leaving out the identity of the two objects.
                EXPECT_TRUE(static_cast<const PlaceState&>(x) == static_cast<const PlaceState&>(y)) << nome;
                // The pointer cast on x chooses the kind of component. The reference cast on y
                // throws if the two windows differ in type at the same index, so a mismatch cannot
                // pass unnoticed.
                if (const auto* l = dynamic_cast<const SlipLabel*>(&x)) {
                    EXPECT_TRUE(static_cast<const LabelState&>(*l) ==
                                static_cast<const LabelState&>(dynamic_cast<const SlipLabel&>(y)))
                        << nome << ": " << l->Caption.toStdString();
                }
                if (const auto* m = dynamic_cast<const SlipMemo*>(&x)) {
                    EXPECT_TRUE(static_cast<const MemoState&>(*m) ==
                                static_cast<const MemoState&>(dynamic_cast<const SlipMemo&>(y)))
                        << nome;
                }
                if (const auto* f = dynamic_cast<const SlipImage*>(&x)) {
                    EXPECT_EQ(f->Picture, dynamic_cast<const SlipImage&>(y).Picture) << nome;
                }
            }
        }
    };
    for (const auto& banco : kBancosDasJanelas) {
        SCOPED_TRACE(banco.first);
        // The first title fills every optional part: both optional sections, a guarantor, the payee's
        // address, the typeable line on the receipt, a PIX QR code, generated instructions.
        TBolTitulo cheio;
        tituloDaJanela(cheio, banco, true);
        cheio.SacadoAvalista().Nome = QStringLiteral("Avalista Ltda");
        cheio.Cedente().EnderecoCedente = QStringLiteral("Rua das Indústrias, 100");
        cheio.Cedente().LinhaDigitavelRecibPagador = QStringLiteral("1");
        cheio.Cedente().ContaBancaria().BoletoResponsabilidade = QStringLiteral("S");
        cheio.GeraObsevacaoPadraoVariaveis = 1;
        cheio.ValorDesconto = Currency::FromCents(1000);
        cheio.DescontoAbatimento = Currency::FromCents(500);
        cheio.EmissaoQrCode().Gerar = 1;
        cheio.QRCodePix().QrCode = QStringLiteral("00020101021226850014br.gov.bcb.pix");
        TBolTitulo simples;
        tituloDaJanela(simples, banco, false);
        // A different nosso número makes anything derived from the first title's number differ
        // too, should it be left behind.
        simples.NossoNumero = QStringLiteral("777");

        JanelasBoleto janelas;
        janelas.Preencher(cheio);
        // This is a reference to a window that janelas keeps and can fill again, so it is compared
        // before any further call on janelas.
        const TJanelaBoleto& reusada = janelas.Preencher(simples);
        mesmoEstado(reusada, *BoletoPreenchido(simples));
        // Goes back to the full title after the simple one, so the page count must also grow again
        // and not stay at the last title's value.
        EXPECT_EQ(janelas.Paginas(cheio), BoletoPreenchido(cheio)->PageCount());
        EXPECT_EQ(janelas.Paginas(simples), 1);
    }
}

// A title the slips refuse is named with the reason, and the reason quotes the title's value whole:
// its control characters as escapes, a long value by its start and length, and a character that
// stands for a byte that is not UTF-8 (as a file name's bytes are carried) as it was, not as U+FFFD.
TEST_F(SaidaBoleto, ARefusalQuotesTheTitlesValueWholeAndShown) {
    // Each case has a change to make and the reason expected at the end of the message. The
    // lambdas capture nothing, so they convert to plain function pointers. The NUL is appended as
    // a QChar because a C string would end there. 0xDCE9 is 0xDC00 plus the byte 0xE9. The value
    // of a hundred letters is quoted by its first 40 and its length.
    const struct {
        const char* nome;
        void (*ajustar)(TBolTitulo&);
        QString motivo;
    } casos[] = {
        {"an escape sequence and a NUL in the wallet",
         [](TBolTitulo& t) { t.Carteira = QString("1\x1b[31mA") + QChar(u'\0') + "Z"; },
         "O campo Carteira do banco 237 aceita apenas dígitos: \"1\\x1b[31mA\\x00Z\""},
        {"a byte that is not UTF-8 in the wallet",
         [](TBolTitulo& t) { t.Carteira = QString("1") + QChar(0xDCE9); },
         "O campo Carteira do banco 237 aceita apenas dígitos: \"1" + QString(QChar(0xDCE9)) + "\""},
        {"a nosso número of blanks and zero", [](TBolTitulo& t) { t.NossoNumero = "\t0\n"; },
         "Nosso Número em branco ou Inválido (\\t0\\n)!"},
        {"a nosso número of a hundred letters", [](TBolTitulo& t) { t.NossoNumero = QString(100, u'A'); },
         "Nosso Número: '" + QString(40, u'A') + "... (100 caracteres)' não é um número válido"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolTituloList titulos;
        titulos.Add(titulo);
        caso.ajustar(titulos.GetItem(0));
        try {
            BoletoDaLista(titulos, 0);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // Start and end are checked separately, which leaves the document number between them
            // out of the comparison. Index 0 in the list is named as title 1.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Título 1 "))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("): ") + caso.motivo))
                << e.Message().toStdString();
        }
    }
}

// Control characters would print as boxes or drive a printer, and marks that reorder text would show
// "evil" as "live": a slip shows neither, in any window; line breaks and tabs become blanks.
TEST_F(SaidaBoleto, NoControlOrReorderingCharacterReachesTheSlip) {
    // Covers the control characters below 0x20, DEL with the range up to 0x9F, and the Unicode
    // marks that set direction: the Arabic letter mark, the two direction marks, the embeddings
    // and overrides, and the isolates.
    const auto proibido = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x061C || u == 0x200E || u == 0x200F ||
               (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    };
    // An empty text passes this test, so the exact comparisons at the end of the loop are needed
    // to show that the readable characters survive.
    const auto limpo = [&](const QString& texto) {
        return std::none_of(texto.begin(), texto.end(), proibido);
    };
    for (const auto& banco : kBancosDasJanelas) {
        SCOPED_TRACE(banco.first);
        TBolTitulo t;
        tituloDaJanela(t, banco, true);
        // U+202E reverses the text after it until U+202C ends the effect, which is how "evil"
        // would be displayed as "live".
        t.Sacado().Nome = QStringLiteral("Ana \u202Eevil\u202C");
        t.Sacado().Endereco().Rua = QStringLiteral("Rua\u2066 A\u2069");
        t.Cedente().Nome = QStringLiteral("Frigo\x1B[31m") + QChar(0) + QStringLiteral("rífico\u200F");
        t.Cedente().EnderecoCedente = QStringLiteral("\r\nRua das Indústrias\x01");
        t.SacadoAvalista().Nome = QStringLiteral("Avalista\u061C");
        t.NumeroDocumento = QStringLiteral("NF\u202D12");
        t.Instrucoes = {QStringLiteral("linha um\ttab\x7F"), QStringLiteral("dois\nlinhas\u0085")};
        const auto boleto = BoletoPreenchido(t);
        EXPECT_TRUE(limpo(boleto->ReportTitle)) << boleto->ReportTitle.toStdString();
        for (const SlipBand* banda : boleto->Bands()) {
            for (const SlipComponent* c : banda->Fields()) {
                if (const auto* l = dynamic_cast<const SlipLabel*>(c)) {
                    EXPECT_TRUE(limpo(l->Caption)) << c->objectName().toStdString();
                }
                if (const auto* m = dynamic_cast<const SlipMemo*>(c)) {
                    // Joined with an empty string because a line break as separator would itself
                    // count as a forbidden character.
                    EXPECT_TRUE(limpo(m->Lines.join(QString()))) << c->objectName().toStdString();
                }
            }
        }
        // The marks vanish without leaving a blank, and the name is then printed in capitals.
        EXPECT_EQ(texto(*boleto, "txtSacadoNome3"), QStringLiteral("ANA EVIL"));
        EXPECT_EQ(texto(*boleto, "txtNumeroDocumento"), QStringLiteral("NF12"));
        // The last two lines are taken because other instructions may stand before the title's
        // own. The tab, the line break and U+0085 each become a blank, which explains the one at
        // the end of the second line, while DEL is dropped.
        EXPECT_EQ(LinhasInstrucoes(*boleto).mid(LinhasInstrucoes(*boleto).size() - 2),
                  QStringList({"linha um tab", "dois linhas "}));
    }
}

TEST_F(SaidaBoleto, TheSlipImageIsTheGeneralWindowsFirstPageWhateverTheBank) {
    TBolTitulo caixa;
    preencherTituloBoleto(caixa, "104");
    const QImage imagem = ImagemBoleto(caixa);
    // An A4 page at 96 dots per inch: 210 mm gives 794 pixels and 297 mm gives 1123.
    EXPECT_EQ(imagem.size(), QSize(794, 1123));
    EXPECT_EQ(imagem.format(), QImage::Format_Mono);
    TBoleto geral;
    PrepararBoleto(caixa, geral);
    // The reference must go through the same resolution and the same threshold conversion, since
    // the images are compared pixel by pixel.
    EXPECT_EQ(imagem, PageImage(geral, 0, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    TBoleto104 propria;
    PrepararBoleto104(caixa, propria);
    // The title belongs to bank 104, so a difference from that bank's own window shows that the
    // general one was really used.
    EXPECT_NE(imagem, PageImage(propria, 0, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

TEST_F(SaidaBoleto, TheCompensationSlipImageIsTheLowerPartOfThePage) {
    for (TImprimeFichaRegistro ficha : {tNao, tSim}) {
        titulo.ImprimeFichaRegistro = ficha;
        const QImage imagem = ImagemFichaCompensacao(titulo);
        // Cutting 719 rows off the page leaves 404, and the size must be the same with and without
        // the registration copy.
        EXPECT_EQ(imagem.size(), QSize(794, 1123 - 719));
        EXPECT_EQ(imagem.format(), QImage::Format_Mono);
    }
    // With the registration copy on the page, the crop starts just above the compensation slip: the
    // stretched top rows hold the slip's header, and some ink is there.
    titulo.ImprimeFichaRegistro = tSim;
    const QImage imagem = ImagemFichaCompensacao(titulo);
    // The image is monochrome, so a pixel is either dark or light and 128 separates them. The 60
    // rows hold 47,640 pixels at this width; more than 200 dark ones means that real content is
    // there and not a stray dot.
    int tinta = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qGray(imagem.pixel(x, y)) < 128) ++tinta;
    EXPECT_GT(tinta, 200);
}

}  // namespace
}  // namespace revivavi::testing
