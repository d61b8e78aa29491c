// The slips' own PDF writer: what a reader finds on the page it draws (pdftoppm, pdftotext), one-bit
// pictures as black rectangles, and the standard Latin encoding of its text.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BoletoTeste.h"
#include "REVivavi/slips/page/PdfFont.h"
#include "REVivavi/slips/page/SlipPdf.h"
#include "REVivavi/slips/page/SlipPictures.h"
#include "REVivavi/slips/page/SlipRender.h"

namespace revivavi::testing {
namespace {

using namespace slips;

QImage umBit(const QStringList& linhas) {
    QImage figura(int(linhas.front().size()), int(linhas.size()), QImage::Format_Mono);
    figura.setColorCount(2);
    figura.setColor(0, qRgb(255, 255, 255));
    figura.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) figura.setPixel(x, y, linhas[y][x] == u'#' ? 1 : 0);
    return figura;
}

TEST(DarkRuns, RowsOfRunsAndRunsThatRepeatDownwards) {
    struct Caso {
        QStringList figura;
        std::vector<QRect> retangulos;
    };
    const Caso casos[] = {
        // Bars: one rectangle each, whatever the height.
        {{"#.###.#", "#.###.#", "#.###.#"}, {{0, 0, 1, 3}, {2, 0, 3, 3}, {6, 0, 1, 3}}},
        // A run that changes width ends, and a new one starts below it.
        {{"###.", "##..", "##.#"}, {{0, 0, 3, 1}, {0, 1, 2, 2}, {3, 2, 1, 1}}},
        // A run that stops and starts again is two rectangles.
        {{"#..", "...", "#.."}, {{0, 0, 1, 1}, {0, 2, 1, 1}}},
        {{"...", "..."}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.figura.join(u'/').toStdString());
        std::vector<QRect> obtidos = DarkRuns(umBit(caso.figura));
        auto ordem = [](const QRect& a, const QRect& b) {
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        };
        std::sort(obtidos.begin(), obtidos.end(), ordem);
        EXPECT_EQ(obtidos, caso.retangulos);
    }
    // The index that means black is read from the colour table.
    QImage invertida = umBit({"#.", "#."});
    invertida.setColor(0, qRgb(0, 0, 0));
    invertida.setColor(1, qRgb(255, 255, 255));
    EXPECT_EQ(DarkRuns(invertida), std::vector<QRect>{QRect(1, 0, 1, 2)});
}

TEST(PdfFont, TextInTheStandardLatinEncoding) {
    const std::pair<QString, QByteArray> casos[] = {
        {QStringLiteral("FRIGORÍFICO AÇÃO"),
         "FRIGOR\xCD"
         "FICO A\xC7\xC3O"},
        {QStringLiteral("€ – “x”"), "\x80 \x96 \x93x\x94"},
        // Outside the encoding: the base letter where there is one, else a question mark.
        {QStringLiteral("Erdős Ω"), "Erdos ?"},
        {QStringLiteral("a\tb\x01"), "ab"},
    };
    for (const auto& [texto, bytes] : casos) EXPECT_EQ(pdf::WinAnsi(texto), bytes) << texto.toStdString();
    // Helvetica's widths: "W" 944 thousandths, bold "a" 556.
    EXPECT_DOUBLE_EQ(pdf::TextWidth("W", false), 0.944);
    EXPECT_DOUBLE_EQ(pdf::TextWidth("a", true), 0.556);
}

class SlipPdf : public TesteBoleto {
  protected:
    // The report's first page as pdftoppm draws it at 96 dots per inch (a unit a pixel), in gray.
    QImage paginaDoPdf(const SlipReport& relatorio) {
        const QString pdf = pasta.filePath("r.pdf");
        QFile arquivo(pdf);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        SlipPdfDocument documento(arquivo, QStringLiteral("teste"));
        documento.Add(relatorio);
        documento.Finish();
        arquivo.close();
        executar("pdftoppm", {"-r", "96", "-gray", "-singlefile", pdf, pasta.filePath("p")});
        return QImage(pasta.filePath("p.pgm"));
    }
    QString textoDoPdf(const SlipReport& relatorio) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        SlipPdfDocument documento(buffer, QStringLiteral("teste"));
        documento.Add(relatorio);
        documento.Finish();
        QFile arquivo(pasta.filePath("t.pdf"));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(buffer.data());
        arquivo.close();
        return executar("pdftotext", {"-layout", arquivo.fileName(), "-"});
    }
    // Pixels darker than mid-gray in the band's rectangle (the band starts at the page's margins).
    static int escuros(const QImage& pagina, QRect area) {
        area.translate(qRound(10 * SlipReport::kUnitsPerMm), qRound(5 * SlipReport::kUnitsPerMm));
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += qGray(pagina.pixel(x, y)) < 128;
        return n;
    }
    QTemporaryDir pasta;
};

// The parts that keep their design are drawn from one laid-out copy, before the filled ones; a part
// that lies over a filled one must still come out on top.
TEST_F(SlipPdf, LaidOutPartsKeepTheirPlaceInTheDrawingOrder) {
    SlipReport relatorio;
    SlipBand* banda = relatorio.AddBand("b", 200);
    auto legenda = [&](const char* nome, QRect caixa) {
        auto* l = banda->Add(std::make_unique<SlipLabel>(nome, nome, caixa));
        l->Caption = QStringLiteral("WWWW");
        l->FontSize = 14;
        return l;
    };
    auto figura = [&](const char* nome, QRect caixa) {
        return banda->Add(std::make_unique<SlipImage>(nome, nome, caixa));
    };
    legenda("sob", QRect(10, 10, 80, 24));
    SlipImage* cobre = figura("cobre", QRect(10, 10, 80, 24));
    SlipImage* coberta = figura("coberta", QRect(150, 10, 80, 24));
    legenda("sobre", QRect(150, 10, 80, 24));
    relatorio.KeepDesign();
    QImage preto(80, 24, QImage::Format_RGB32);
    preto.fill(Qt::black);
    cobre->Picture = preto;
    coberta->Picture = preto;

    const QImage pagina = paginaDoPdf(relatorio);
    ASSERT_FALSE(pagina.isNull());
    const QRect primeira(12, 12, 76, 20);
    const QRect segunda(152, 12, 76, 16);
    // The picture filled after the design covers the caption drawn before it...
    EXPECT_EQ(escuros(pagina, primeira), primeira.width() * primeira.height());
    // ...and the caption drawn after the picture covers it with its white ground, but for its letters.
    EXPECT_LT(escuros(pagina, segunda), segunda.width() * segunda.height() * 3 / 4);
    EXPECT_GT(escuros(pagina, segunda), 20);
}

TEST_F(SlipPdf, OneBitPicturesAreBlackRectanglesAtTheirModules) {
    SlipReport relatorio;
    SlipBand* banda = relatorio.AddBand("b", 200);
    // Two modules wide, stretched to 40 x 20: the left half black.
    auto* esticada = banda->Add(std::make_unique<SlipImage>("e", "e", QRect(10, 10, 40, 20)));
    esticada->Picture = umBit({"#.", "#."});
    // Square modules in a wide box: 20 x 20, centred, so the black module is 40 to 50.
    auto* quadrada = banda->Add(std::make_unique<SlipImage>("q", "q", QRect(20, 50, 40, 20)));
    quadrada->Picture = umBit({"#.", ".."});
    quadrada->KeepAspect = true;
    const QImage pagina = paginaDoPdf(relatorio);
    ASSERT_FALSE(pagina.isNull());
    EXPECT_EQ(escuros(pagina, QRect(11, 11, 18, 18)), 18 * 18);
    EXPECT_EQ(escuros(pagina, QRect(31, 11, 18, 18)), 0);
    EXPECT_EQ(escuros(pagina, QRect(31, 51, 8, 8)), 8 * 8);
    EXPECT_EQ(escuros(pagina, QRect(20, 50, 9, 20)), 0);
    EXPECT_EQ(escuros(pagina, QRect(41, 50, 19, 20)), 0);
}

// A picture fills its box to the unit, however its pixels divide into it: 405 modules stretched into
// 415 units end at 415, not at 413.1.
TEST_F(SlipPdf, AStretchedPictureFillsItsBoxExactly) {
    SlipReport relatorio;
    SlipBand* banda = relatorio.AddBand("b", 200);
    auto* barras = banda->Add(std::make_unique<SlipImage>("c", "c", QRect(0, 10, 415, 20)));
    barras->Picture = umBit({QStringLiteral("#").repeated(405)});
    const QImage pagina = paginaDoPdf(relatorio);
    ASSERT_FALSE(pagina.isNull());
    EXPECT_EQ(escuros(pagina, QRect(0, 12, 415, 16)), 415 * 16);
    EXPECT_EQ(escuros(pagina, QRect(416, 10, 4, 20)), 0);
}

// A memo shows whole lines only, on the PDF and on Qt's painter alike: the line that would cross the
// box's bottom is left out rather than cut through its letters, and a word wider than the memo goes on
// over the next lines rather than past the box's edge.
TEST_F(SlipPdf, AMemoShowsWholeLinesOnly) {
    // 7 points: a line every 10.72 units, its letters 10.43 high; 105 units hold 9 lines, the 9th
    // ending at 96.2. "W" is 8.81 wide: 22 fill a 200-unit line.
    const QRect caixa(10, 20, 200, 105);
    struct Caso {
        const char* nome;
        QStringList linhas;
        QRect semTinta;  // in the band
        QRect comTinta;
    };
    QStringList vinte;
    for (int i = 1; i <= 20; ++i) vinte << QStringLiteral("Hgjpq %1").arg(i);
    const Caso casos[] = {
        {"lines past the box", vinte, QRect(10, 20 + 97, 200, 8), QRect(10, 20 + 86, 60, 10)},
        {"a word wider than the memo",
         {QStringLiteral("W").repeated(60)},
         QRect(10, 20 + 33, 200, 72),
         QRect(10, 20 + 23, 100, 8)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        SlipReport relatorio;
        SlipBand* banda = relatorio.AddBand("b", 200);
        auto* memo = banda->Add(std::make_unique<SlipMemo>("m", "m", caixa));
        memo->FontSize = 7;
        memo->Lines = caso.linhas;
        const QImage daTela = PageImage(relatorio, 0, 96).convertToFormat(QImage::Format_Grayscale8);
        const QImage doPdf = paginaDoPdf(relatorio);
        ASSERT_FALSE(doPdf.isNull());
        for (const QImage* pagina : {&daTela, &doPdf}) {
            EXPECT_EQ(escuros(*pagina, caso.semTinta), 0) << (pagina == &daTela ? "Qt" : "PDF");
            EXPECT_GT(escuros(*pagina, caso.comTinta), 20) << (pagina == &daTela ? "Qt" : "PDF");
        }
    }
    SlipReport relatorio;
    auto* memo = relatorio.AddBand("b", 200)->Add(std::make_unique<SlipMemo>("m", "m", caixa));
    memo->FontSize = 7;
    memo->Lines = vinte;
    const QString texto = textoDoPdf(relatorio);
    EXPECT_TRUE(texto.contains(QStringLiteral("Hgjpq 9"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Hgjpq 10"))) << texto.toStdString();
}

TEST_F(SlipPdf, TextsAsAReaderFindsThem) {
    SlipReport relatorio;
    SlipBand* banda = relatorio.AddBand("b", 300);
    auto* rotulo = banda->Add(std::make_unique<SlipLabel>("l", "l", QRect(10, 10, 300, 14)));
    rotulo->Caption = QStringLiteral("Instruções (de responsabilidade do beneficiário) \\ 1/2");
    // A memo wraps its long line at blanks inside its width and keeps every word.
    auto* memo = banda->Add(std::make_unique<SlipMemo>("m", "m", QRect(10, 40, 200, 100)));
    memo->Lines = {QStringLiteral("Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de "
                                  "06/03/2026 e protestar depois"),
                   QStringLiteral("Não receber após 30 dias")};
    const QString texto = textoDoPdf(relatorio);
    EXPECT_TRUE(texto.contains(QStringLiteral("Instruções (de responsabilidade do beneficiário) \\ 1/2")))
        << texto.toStdString();
    QStringList linhas;
    for (const QString& linha : texto.split(u'\n'))
        if (!linha.contains(QStringLiteral("Instruções")) && !linha.simplified().isEmpty())
            linhas << linha.simplified();
    ASSERT_GE(linhas.size(), 3) << texto.toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Cobrar juros"))) << texto.toStdString();
    EXPECT_EQ(
        linhas.mid(0, linhas.size() - 1).join(u' '),
        QStringLiteral("Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de 06/03/2026 e "
                       "protestar depois"));
    EXPECT_EQ(linhas.back(), QStringLiteral("Não receber após 30 dias"));
}

}  // namespace
}  // namespace revivavi::testing
