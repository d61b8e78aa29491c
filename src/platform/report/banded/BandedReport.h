#pragma once
// A banded report: a title on the first page, a page header and a page footer on every page,
// group headers and footers around the rows of each group, one detail band per row (its memos grow
// with their text, and the band with them) and a summary after the last row. Groups nest in the
// order their bands first appear (the first group band found is the outermost group); a header and
// a footer with the same group field belong to one group. On A4 portrait or landscape, printed with
// QPainter in the report's fonts, or written as a PDF file in the standard PDF fonts (see
// StandardFontPdf.h). Positions are millimetres from the band's top left corner.
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace zeldu::report {

class ReportCanvas;

// The rows a report runs over (the report's data pipeline).
class ReportPipeline {
  public:
    virtual ~ReportPipeline() = default;
    virtual int rowCount() const = 0;
    // Null QVariant for null; unknown fields give null too.
    virtual QVariant value(int row, const QString& fieldName) const = 0;
};

enum class ElementKind {
    Label,       // fixed text
    Field,       // one field of the row, one line, cut to the width
    Memo,        // one field of the row, wrapped; grows downwards with its text
    SystemDate,  // the printing date and time, in the element's format
    PageNumber,  // the page number
    Line,        // a horizontal line across the element's width
    Sum,         // the sum of a numeric field over the band's rows: a group band's group, the
                 // summary's (and any other band's) whole report, a detail band's own row
};

struct ReportElement {
    ElementKind kind = ElementKind::Label;
    QString name;    // labels can be changed by name before printing
    QRectF rectMm;   // inside the band
    QString text;    // label text, or field name
    QString format;  // display format of numbers and dates ("dd/mm/yyyy hh:nn", ",0.00")
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font;
};

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

struct ReportBand {
    BandKind kind = BandKind::Detail;
    double heightMm = 5;
    std::vector<ReportElement> elements;
    QString groupField = {};  // group bands: the field whose change starts a new group
    // Group header: every group after the first starts on a new page.
    bool newPageOnBreak = false;
    // Group header or footer: the group's header, rows and footer go to the next page when they do
    // not fit on what is left of this one but fit on a page of their own.
    bool keepTogether = false;
};

class BandedReport {
  public:
    BandedReport();
    ~BandedReport();

    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};
    std::vector<ReportBand> bands;
    // Runs before the pages are drawn (the window fills its labels here).
    std::function<void()> BeforePrint;

    void setPipeline(const ReportPipeline* pipeline) { pipeline_ = pipeline; }
    ReportElement* element(const QString& name);
    void setLabel(const QString& name, const QString& text);

    // Draws every page; returns the number of pages.
    int render(QPagedPaintDevice& device);
    int render(ReportCanvas& canvas);
    // Writes the PDF whole or not at all: zeldu::FileWriteError when the file cannot be written, and
    // an existing file of that name is then left as it was.
    int printToPdf(const QString& fileName);
    // The PDF document, as printToPdf writes it.
    QByteArray pdf();
    int print(QPrinter& printer);
    int pageCount() const { return pages_; }

  private:
    class Renderer;
    const ReportBand* band(BandKind kind) const;
    const ReportPipeline* pipeline_ = nullptr;
    int pages_ = 0;
};

// The text of a value with a display format: dates through FormatDateTime, numbers through
// FormatFloat with "$" standing for the currency of the format settings ("$#,0.00" gives
// "R$1.200,00"), anything else as text; null gives "".
QString formatReportValue(const QVariant& value, const QString& format);

}  // namespace zeldu::report
