#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace zeldu::report
