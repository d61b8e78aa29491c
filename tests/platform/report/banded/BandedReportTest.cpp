#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tuple>

#include "platform/core/Clock.h"
#include "platform/core/WholeFile.h"
#include "platform/report/banded/BandedReport.h"
#include "support/Files.h"
#include "support/FullDisk.h"

namespace zeldu::report {
namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "report-tests";
    static char* argv[] = {name, nullptr};
    static auto* instance = [] {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *instance;
}

class Rows : public ReportPipeline {
  public:
    std::vector<std::map<QString, QVariant>> rows;
    int rowCount() const override { return int(rows.size()); }
    QVariant value(int row, const QString& field) const override {
        const auto found = rows[row].find(field);
        return found == rows[row].end() ? QVariant() : found->second;
    }
};

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

ReportElement label(const QString& text, QRectF rect, const QString& name = {}) {
    return {ElementKind::Label,     name, rect, text, {}, Qt::AlignLeft | Qt::AlignVCenter,
            QFont("DejaVu Sans", 9)};
}

ReportElement of(ElementKind kind, const QString& field, QRectF rect, const QString& format = {}) {
    return {kind, {}, rect, field, format, Qt::AlignLeft | Qt::AlignTop, QFont("DejaVu Sans", 9)};
}

BandedReport statement(const Rows& rows) {
    BandedReport report;
    report.bands = {
        {BandKind::Title,
         12,
         {label("Relação de Teste", {0, 0, 150, 6}), label("", {0, 6, 150, 6}, "lbPeriodo")}},
        {BandKind::GroupHeader,
         6,
         {label("Transportadora:", {0, 0, 30, 6}), of(ElementKind::Field, "TRANSP", {32, 0, 80, 6})},
         "TRANSP"},
        {BandKind::Detail,
         5,
         {of(ElementKind::Field, "DATA", {0, 0, 25, 5}, "dd/mm/yyyy"),
          of(ElementKind::Field, "VALOR", {30, 0, 30, 5}, ",0.00"),
          of(ElementKind::Memo, "OBS", {65, 0, 60, 5})}},
        {BandKind::GroupFooter, 6, {label("Fim do grupo", {0, 0, 60, 6})}, "TRANSP"},
        {BandKind::Summary, 6, {label("Fim do relatório", {0, 0, 60, 6})}},
        {BandKind::PageFooter,
         6,
         {label("Emissão:", {0, 0, 20, 6}), of(ElementKind::SystemDate, {}, {20, 0, 50, 6}),
          label("Pag.:", {150, 0, 12, 6}), of(ElementKind::PageNumber, {}, {162, 0, 10, 6})}},
    };
    report.setPipeline(&rows);
    return report;
}

TEST(BandedReport, PrintsGroupsMemosSummaryAndFooterOnEveryPage) {
    app();
    ScopedFixedClock clock(QDateTime(QDate(2025, 3, 5), QTime(14, 30)));
    Rows rows;
    for (int i = 0; i < 70; ++i)
        rows.rows.push_back(
            {{"TRANSP", i < 40 ? "Alfa Cargas" : "Beta Log"},
             {"DATA", QDate(2025, 3, 1 + i % 28)},
             {"VALOR", 1000.5 + i},
             {"OBS", i == 3 ? QString("palavra ").repeated(60) + "FIMDOMEMO" : QString("obs %1").arg(i)}});
    BandedReport report = statement(rows);
    report.BeforePrint = [&] { report.setLabel("lbPeriodo", "05/03/2025 a 05/03/2025"); };
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    const int pages = report.printToPdf(pdf);
    EXPECT_GE(pages, 2);
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Relação de Teste"));
    EXPECT_TRUE(text.contains("05/03/2025 a 05/03/2025"));
    EXPECT_EQ(text.count("Relação de Teste"), 1);  // the title only on the first page
    EXPECT_TRUE(text.contains("1.000,50"));
    EXPECT_TRUE(text.contains("FIMDOMEMO"));  // the whole memo printed, grown downwards
    EXPECT_EQ(text.count("Transportadora:"), 2);
    EXPECT_EQ(text.count("Fim do grupo"), 2);
    EXPECT_EQ(text.count("Fim do relatório"), 1);
    EXPECT_EQ(text.count("Emissão:"), pages);
    EXPECT_TRUE(text.contains("05/03/2025 14:30"));
    EXPECT_TRUE(text.contains(QString("Pag.: %1").arg(pages)) ||
                text.contains(QRegularExpression(QString("Pag\\.:\\s+%1").arg(pages))));
    // A memo that grows pushes the rows below it instead of printing over them.
    const QStringList lines = text.split('\n');
    int memoEnd = -1, nextRow = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains("FIMDOMEMO")) memoEnd = i;
        if (lines[i].contains("obs 4")) nextRow = i;
    }
    EXPECT_GT(nextRow, memoEnd);
}

TEST(BandedReport, LandscapeAndAnEmptyPipelineStillGiveOnePage) {
    app();
    Rows rows;
    BandedReport report = statement(rows);
    report.orientation = QPageLayout::Landscape;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("empty.pdf");
    EXPECT_EQ(report.printToPdf(pdf), 1);
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains("841.89 x 595.28") || info.contains("842 x 595")) << info.toStdString();
    const QString text = run("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("Fim do relatório"));
    EXPECT_FALSE(text.contains("Transportadora:"));
}

// A full disk used to leave a PDF of 0 bytes, over the earlier file, with the pages reported printed.
TEST(BandedReport, APdfThatCannotBeWrittenIsAnErrorAndKeepsTheEarlierFile) {
    app();
    Rows rows;
    BandedReport report = statement(rows);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("inconsistencias.pdf");
    ASSERT_TRUE(writeFile(pdf, "earlier report"));
    {
        FullDisk full;
        EXPECT_THROW(report.printToPdf(pdf), FileWriteError);
    }
    EXPECT_EQ(readFile(pdf), "earlier report");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"inconsistencias.pdf"});
}

// Two nested groups with sums: each footer sums the rows of its own group, the summary every row;
// the outer group starts each of its groups on a new page.
TEST(BandedReport, NestedGroupsSumTheirOwnRowsAndTheOuterGroupStartsANewPage) {
    app();
    Rows rows;
    // carrier A: plate P1 10 + 20, plate P2 5; carrier B: plate P1 7.
    const std::vector<std::tuple<QString, QString, double>> data = {
        {"A", "P1", 10}, {"A", "P1", 20}, {"A", "P2", 5}, {"B", "P1", 7}};
    for (const auto& [carrier, plate, value] : data)
        rows.rows.push_back({{"CARRIER", carrier}, {"PLATE", plate}, {"VALUE", value}});
    BandedReport report;
    ReportBand carrierHeader{BandKind::GroupHeader, 6, {label("Carrier", {0, 0, 20, 6}),
                                                        of(ElementKind::Field, "CARRIER", {22, 0, 20, 6})},
                             "CARRIER"};
    carrierHeader.newPageOnBreak = true;
    ReportBand plateFooter{BandKind::GroupFooter, 6, {label("PLATETOTAL", {0, 0, 30, 6}),
                                                      of(ElementKind::Sum, "VALUE", {32, 0, 30, 6}, ",0.00")},
                           "PLATE"};
    plateFooter.keepTogether = true;
    report.bands = {
        carrierHeader,
        plateFooter,
        {BandKind::Detail, 5, {of(ElementKind::Field, "VALUE", {40, 0, 30, 5}, "0.0")}},
        {BandKind::GroupFooter, 6, {label("CARRIERTOTAL", {0, 0, 30, 6}),
                                    of(ElementKind::Sum, "VALUE", {32, 0, 30, 6}, ",0.00")}, "CARRIER"},
        {BandKind::Summary, 6, {label("GRANDTOTAL", {0, 0, 30, 6}),
                                of(ElementKind::Sum, "VALUE", {32, 0, 30, 6}, ",0.00")}},
    };
    report.setPipeline(&rows);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("nested.pdf");
    EXPECT_EQ(report.printToPdf(pdf), 2);
    const QStringList pages = run("pdftotext", {"-layout", pdf, "-"}).split('\f');
    ASSERT_GE(pages.size(), 2);
    const auto numbers = [](const QString& text, const QString& tag) {
        QStringList out;
        QRegularExpression re(tag + "\\s+([0-9.,]+)");
        for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured(1);
        return out;
    };
    EXPECT_EQ(numbers(pages[0], "PLATETOTAL"), (QStringList{"30,00", "5,00"}));
    EXPECT_EQ(numbers(pages[0], "CARRIERTOTAL"), QStringList{"35,00"});
    EXPECT_FALSE(pages[0].contains("GRANDTOTAL"));
    EXPECT_EQ(numbers(pages[1], "PLATETOTAL"), QStringList{"7,00"});
    EXPECT_EQ(numbers(pages[1], "CARRIERTOTAL"), QStringList{"7,00"});
    EXPECT_EQ(numbers(pages[1], "GRANDTOTAL"), QStringList{"42,00"});
    // Plate P1 of carrier B is a new plate group although its plate equals the last one of A.
    EXPECT_EQ(pages[1].count("PLATETOTAL"), 1);
}

// A group kept together moves to the next page whole rather than being split.
TEST(BandedReport, AGroupKeptTogetherMovesWholeToTheNextPage) {
    app();
    Rows rows;
    // 50 rows of 5 mm in group X nearly fill an A4 page (277 mm inside the margins); group Y's 10
    // rows and footer (56 mm) do not fit in the 21 mm left after them.
    for (int i = 0; i < 60; ++i)
        rows.rows.push_back({{"G", i < 50 ? "X" : "Y"}, {"N", QString("row%1").arg(i)}});
    BandedReport report;
    ReportBand footer{BandKind::GroupFooter, 6, {label("END", {0, 0, 20, 6}), of(ElementKind::Field, "G", {22, 0, 10, 6})},
                      "G"};
    footer.keepTogether = true;
    report.bands = {{BandKind::Detail, 5, {of(ElementKind::Field, "N", {0, 0, 30, 5})}}, footer};
    report.setPipeline(&rows);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("keep.pdf");
    EXPECT_EQ(report.printToPdf(pdf), 2);
    const QStringList pages = run("pdftotext", {"-layout", pdf, "-"}).split('\f');
    EXPECT_TRUE(pages[0].contains("row49"));
    EXPECT_FALSE(pages[0].contains("row50"));
    EXPECT_TRUE(pages[1].contains("row50"));
    EXPECT_TRUE(pages[1].contains("row59"));
}

// The PDF is written in the standard fonts, which no file has to carry: accented letters and the
// dashes and quotes of the Windows code page come through, a field is cut to its box, and a number
// aligned to the right ends where its box ends.
TEST(BandedReport, APdfInTheStandardFontsKeepsItsTextsInTheirBoxes) {
    app();
    Rows rows;
    rows.rows.push_back({{"NOME", QString("Frigorífico São João – “Ação” € ç")},
                         {"LONGO", QString("ABCDEFGHIJ").repeated(10)},
                         {"VALOR", 1234.5}});
    BandedReport report;
    report.bands = {{BandKind::Detail,
                     6,
                     {of(ElementKind::Field, "NOME", {0, 0, 120, 6}),
                      of(ElementKind::Field, "LONGO", {0, 10, 20, 6}),
                      {ElementKind::Field,
                       {},
                       {100, 20, 40, 6},
                       "VALOR",
                       ",0.00",
                       Qt::AlignRight | Qt::AlignVCenter,
                       QFont("Helvetica", 9)}}}};
    report.setPipeline(&rows);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("fontes.pdf");
    ASSERT_EQ(report.printToPdf(pdf), 1);
    const QString fonts = run("pdffonts", {pdf});
    EXPECT_TRUE(fonts.contains(QRegularExpression("Helvetica\\s+Type 1\\s+WinAnsi\\s+no")))
        << fonts.toStdString();
    const QString text = run("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("Frigorífico São João – “Ação” € ç")) << text.toStdString();
    // 20 mm (56.7 points) of 9-point Helvetica hold "ABCDEFGHI" (52.5 points), not its "J" (4.5 more).
    EXPECT_TRUE(text.contains(QRegularExpression("(^|\\n)ABCDEFGHI\\n"))) << text.toStdString();
    // The box of the number ends 6.35 mm + 140 mm from the page's left edge.
    const QString box = run("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word("xMax=\"([0-9.]+)\"[^>]*>1\\.234,50<");
    const QRegularExpressionMatch found = word.match(box);
    ASSERT_TRUE(found.hasMatch()) << box.toStdString();
    EXPECT_NEAR(found.captured(1).toDouble(), (10 + 140) * 72 / 25.4, 0.5);
}

// A "$" in a number format is the currency of the format settings; between quotes it stays "$".
TEST(BandedReport, TheDollarOfANumberFormatIsTheCurrency) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1200, "$#,0.00;-$#,0.00", "R$1.200,00"},
        {-1125, "$#,0.00;-$#,0.00", "-R$1.125,00"},
        {5, "'$'0", "$5"},
        {1234.5, "#,0.00", "1.234,50"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatReportValue(c.value, c.format), QString(c.text)) << c.format;
}

}  // namespace
}  // namespace zeldu::report
