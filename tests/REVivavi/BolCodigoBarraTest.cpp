// Bar codes, factors and typeable lines here were worked out by hand from the public FEBRABAN rules.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "REVivavi/BolCodigoBarra.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"
#include "TitulosExemplo.h"
#include "platform/core/DateSerial.h"

namespace revivavi {
namespace {

// Builds the day serial the title stores for its due date; hour and minute become the fraction of
// the day, which the tests use to show that the time does not move the factor.
double serial(int y, int m, int d, int hour = 0, int minute = 0) {
    return zeldu::toDateSerial(QDateTime(QDate(y, m, d), QTime(hour, minute)));
}

// The factor counts days from 07/10/1997 until it reaches 9999 on 21/02/2025, then starts again at
// 1000 the next day. 05/03/2026 is 376 days after that restart, so 1376. There is no second
// restart: 14/10/2049 gives 10000, and a day before the first base gives -1. This function refuses
// neither; the title has to.
TEST(FatorVencimento, CountsFromEitherBaseDate) {
    const std::pair<double, QString> cases[] = {
        {serial(1997, 10, 7), "0"},      {serial(2000, 7, 3), "1000"},
        {serial(2025, 2, 21), "9999"},   {serial(2025, 2, 21, 23, 59), "9999"},
        {serial(2025, 2, 22), "1000"},   {serial(2025, 2, 22, 12, 0), "1000"},
        {serial(2026, 3, 5), "1376"},    {serial(2049, 10, 13), "9999"},
        {serial(2049, 10, 14), "10000"}, {serial(1997, 10, 6), "-1"},
    };
    for (const auto& [date, factor] : cases) {
        SCOPED_TRACE(factor.toStdString());
        EXPECT_EQ(FatorVencimento(date), factor);
    }
}

TEST(CodigoBarra, TitlesOfBothRegisteredBanks) {
    struct Case {
        // A filler function rather than a title, so each row starts from a fresh one.
        void (*fill)(TBolTitulo&);
        QString code;
        QString line;
    };
    const Case cases[] = {
        {testing::preencherBradesco, "23794137600001234501234090000000012300123450",
         "23791.23405 90000.000019 23001.234501 4 13760000123450"},
        {testing::preencherItau, "34192132700000099991091234567800057123457000",
         "34191.09123 34567.800056 71234.570001 2 13270000009999"},
    };
    for (const Case& c : cases) {
        TBolTitulo titulo;
        c.fill(titulo);
        const auto codigo = titulo.CodigoBarra();
        // The first code splits into bank 237, currency 9, general digit 4, factor 1376, value
        // 0000123450 and the 25 digits of the free field.
        EXPECT_EQ(codigo->Codigo, c.code);
        // The line reorders the code: bank, currency and five free digits, then two groups of ten,
        // each group closed by its own modulo-10 digit (237912340 gives 5), then the general
        // digit, then factor and value together.
        EXPECT_EQ(codigo->LinhaDigitavel(), c.line);
    }
}

TEST(CodigoBarra, TypeableLineShape) {
    TBolCobCodBar codigo;
    // The line is derived from Codigo alone, so no title is needed.
    codigo.Codigo = "23794137600001234501234090000000012300123450";
    const QString line = codigo.LinhaDigitavel();
    // 47 digits, 3 dots and 4 blanks. It has to be an ASSERT, because the loops below index up to
    // place 40.
    ASSERT_EQ(line.size(), 54);
    // Places are counted from 1, as on a printed slip, hence the - 1.
    for (int dot : {6, 18, 31}) EXPECT_EQ(line[dot - 1], u'.') << dot;
    for (int blank : {12, 25, 38, 40}) EXPECT_EQ(line[blank - 1], u' ') << blank;
}

// The general digit is 11 less the remainder. Remainders 0 and 1 would give 11 and 10, which do
// not fit in one place, so they become 1; remainder 10 gives 1 by plain subtraction.
TEST(CodigoBarra, GeneralDigitIsOneForRemaindersZeroOneAndTen) {
    const std::pair<const char*, QString> cases[] = {
        {"13", "23791137600001234501234090000000001300123450"},  // remainder 0
        {"5", "23791137600001234501234090000000000500123450"},   // remainder 1
        {"4", "23791137600001234501234090000000000400123450"},   // remainder 10
    };
    for (const auto& [nosso, code] : cases) {
        TBolTitulo titulo;
        testing::preencherBradesco(titulo);
        titulo.NossoNumero = nosso;
        EXPECT_EQ(titulo.CodigoBarra()->Codigo, code);
    }
}

// A title without a due date carries the factor 0000 that tells the bank there is none. Counted from
// the date 0 (30/12/1899) the factor would be -35710, whose last four digits, 5710, are the due date
// 26/05/2013: a slip long overdue the day it is printed.
TEST(CodigoBarra, TitleWithoutDueDateCarriesFactorZero) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    titulo.DataVencimento = 0;
    const QString code = titulo.CodigoBarra()->Codigo;
    EXPECT_EQ(code.mid(5, 4), "0000");
    // The general digit is computed over the zero factor too: it is 6 here, against 4 for the same
    // title with factor 1376.
    EXPECT_EQ(code, "23796000000001234501234090000000012300123450");
}

TEST(CodigoBarra, TheFactorsLastDayFillsItsFourPlaces) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    // One minute later the factor would be 10000, five digits for a field of four.
    titulo.DataVencimento = serial(2049, 10, 13, 23, 59);
    EXPECT_EQ(titulo.CodigoBarra()->Codigo.mid(5, 4), "9999");
}

TEST(CodigoBarra, ValueField) {
    const std::pair<std::int64_t, QString> cases[] = {
        {0, "0000000000"},
        {9999999999, "9999999999"},
        {Currency::FromRaw(12345).RoundedCents(), "0000000123"},
    };
    for (const auto& [cents, field] : cases) {
        TBolTitulo titulo;
        testing::preencherBradesco(titulo);
        // These rows arrive in whole cents and test only the padding to ten places; the half-cent
        // title below hands over an unrounded amount, so there the bar code does the rounding.
        titulo.ValorDocumento = Currency::FromCents(cents);
        EXPECT_EQ(titulo.CodigoBarra()->Codigo.mid(9, 10), field);
    }
    TBolTitulo halfCent;
    testing::preencherBradesco(halfCent);
    // A raw unit is a ten-thousandth: 12350 is 1.2350, or 123.5 cents.
    halfCent.ValorDocumento = Currency::FromRaw(12350);  // 1,235 rounds to 1,24
    EXPECT_EQ(halfCent.CodigoBarra()->Codigo.mid(9, 10), "0000000124");
}

TEST(CodigoBarra, ValuesThatDoNotFitAreRefused) {
    // 100.000.000,00 is one cent above the largest value that ten places hold; a negative amount
    // has no form in the field at all.
    for (const Currency value : {Currency::FromCents(10000000000), Currency::FromCents(-1)}) {
        TBolTitulo titulo;
        testing::preencherBradesco(titulo);
        titulo.ValorDocumento = value;
        try {
            titulo.CodigoBarra();
            // Records the failure and lets the loop go on to the other value.
            ADD_FAILURE() << "accepted " << value.Raw();
        } catch (const Exception& e) {
            // The message must show both the refused amount and the limit, in Brazilian notation,
            // so the user can see what to correct.
            EXPECT_TRUE(e.Message().contains(value.Format(zeldu::TFormatSettings::brazilian())));
            EXPECT_TRUE(e.Message().contains("99.999.999,99"));
        }
    }
}

TEST(CodigoBarra, DueDateBeforeTheFirstBaseIsRefused) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    // FatorVencimento returns -1 for this day; the title must turn that into an error and not
    // print it.
    titulo.DataVencimento = serial(1997, 10, 6);
    EXPECT_THROW(titulo.CodigoBarra(), EConvertError);
}

TEST(CodigoBarra, Bank229IsIssuedUnderBradesco) {
    TBolTitulo bradesco;
    testing::preencherBradesco(bradesco);
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    titulo.Cedente().ContaBancaria().Banco().setCodigo("229");
    // The whole code matches, so the bank field reads 237 and not 229, and the general digit
    // agrees.
    EXPECT_EQ(titulo.CodigoBarra()->Codigo, bradesco.CodigoBarra()->Codigo);
    EXPECT_EQ(titulo.CalcularDigitoNossoNumero(), "9");
    EXPECT_EQ(titulo.Cedente().ContaBancaria().Banco().Nome(), "BRADESCO S.A.");
}

TEST(CodigoBarra, ChaveAsbaceIsEmptiedForOtherBanks) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    // A leftover from an earlier bank: computing the bar code has to clear it, or the title would
    // keep a key that does not belong to it.
    titulo.ChaveASBACE = "stale";
    titulo.CodigoBarra();
    EXPECT_TRUE(titulo.ChaveASBACE.isEmpty());
}

TEST(CodigoBarra, CopyInAListComputesTheSameCode) {
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    // With 707 the free field depends on the payee's data, so the codes agree only if Assign
    // brings the correspondent and payee code along with the title's own fields.
    titulo.Cedente().ContaBancaria().BancoCorrespondente = "707";
    titulo.Cedente().CodigoCedente = "7654321";
    TBolTitulo copy;
    copy.Assign(titulo);
    EXPECT_EQ(copy.CodigoBarra()->Codigo, titulo.CodigoBarra()->Codigo);
    // Comparing with a fixed value as well keeps the test from passing when both titles are wrong
    // in the same way.
    EXPECT_EQ(copy.CodigoBarra()->Codigo.mid(19), "1234090000000012376543210");
}

// Each digit is five elements, two of them wide (1). A pair shares ten: the first digit gives the
// bars, the second the spaces between them. 0000 starts the pattern and 100 ends it, also when the
// code is empty. A character that is not a digit yields the text "Erro" and no exception, so
// callers must test for it.
TEST(CodificarI25, PatternsStartAndStop) {
    const std::pair<QString, QString> cases[] = {
        // 1 = 10001, 2 = 01001 interleaved: 1 0 0 1 0 0 0 0 1 1
        {"12",
         "0000"
         "1001000011"
         "100"},
        // odd length: "0" (00110) goes in front of 5 (10100)
        {"5",
         "0000"
         "0100111000"
         "100"},
        {"", "0000100"},
        {"1A", "Erro"},
        {"-1", "Erro"},
    };
    for (const auto& [code, pattern] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(CodificarI25(code), pattern);
    }
}

TEST(CodigoBarraImagem, OnePixelNarrowThreeWideFiftyHigh) {
    TBolCobCodBar codigo;
    codigo.Codigo = "12";
    const QImage image = codigo.Imagem();
    // start 4 narrow, pair 1001000011 (4 wide, 6 narrow), stop 1 wide + 2 narrow
    ASSERT_EQ(image.width(), 4 + (4 * 3 + 6) + (3 + 2));
    ASSERT_EQ(image.height(), 50);
    const QString expectedColumns =
        "BWBW"
        "BBBWBWWWBWBWBBBWWW"
        "BBBWB";
    // Elements alternate black and white from a black first one, so 1001000011 becomes BBB W B WWW
    // and so on. Comparing the top row with row 49 shows that the bars run the full height.
    for (int x = 0; x < image.width(); ++x) {
        const bool black = qGray(image.pixel(x, 0)) == 0;
        EXPECT_EQ(black, expectedColumns[x] == u'B') << "column " << x;
        EXPECT_EQ(image.pixel(x, 0), image.pixel(x, 49)) << "column " << x;
    }
}

TEST(CodigoBarraImagem, CodeThatCannotBeEncodedGivesAnEmptyImage) {
    TBolCobCodBar codigo;
    codigo.Codigo = "12A4";
    // Here the "Erro" pattern ends as an image of width 0, which a caller can test before drawing.
    EXPECT_EQ(codigo.Imagem().width(), 0);
}

// An independent reader checks the drawing end to end; on a machine without the tool the test is
// skipped, not failed.
TEST(CodigoBarraImagem, ZbarReadsTheFortyFourDigitsBack) {
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TBolTitulo titulo;
    testing::preencherBradesco(titulo);
    const auto codigo = titulo.CodigoBarra();
    const QImage bars = codigo->Imagem();

    // A reader needs a quiet zone around the bars, as a printed slip has.
    QImage page(bars.width() + 40, bars.height() + 40, QImage::Format_Grayscale8);
    // A new QImage holds undefined pixels, so the margin is white only after this.
    page.fill(255);
    for (int y = 0; y < bars.height(); ++y) {
        // The shift by 20 centres the bars in the 40 extra pixels, leaving 20 on each side.
        for (int x = 0; x < bars.width(); ++x) page.setPixel(x + 20, y + 20, bars.pixel(x, y));
    }
    // The directory and the picture in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("barcode.png");
    ASSERT_TRUE(page.save(file));

    QProcess zbar;
    // With --raw the output is the data without the symbology's name in front; the line end is
    // trimmed below.
    zbar.start(zbarimg, {"--quiet", "--raw", file});
    // Gives up after 30 seconds, so a reader that hangs cannot block the run.
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), codigo->Codigo);
}

}  // namespace
}  // namespace revivavi
