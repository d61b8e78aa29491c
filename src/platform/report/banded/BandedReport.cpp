/*
 * The ways of producing a report meet in the canvas overload of render, which runs BeforePrint,
 * takes the printing time and lets a ReportRenderer draw. They differ in the canvas they bring: a
 * PainterCanvas over a paged device or printer, or a StandardFontPdf built in memory. After a run
 * pages_ holds its page count, which printToPdf returns once pdf() has rendered. The renderer
 * calls back into formatReportValue for the text of fields, sums and dates.
 */
#include "platform/report/banded/BandedReport.h"

#include <QIODevice>
#include <QPageSize>
#include <QPrinter>

#include "platform/core/Clock.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/WholeFile.h"
#include "platform/report/banded/PainterCanvas.h"
#include "platform/report/banded/ReportRenderer.h"
#include "platform/report/banded/StandardFontPdf.h"

namespace zeldu::report {

BandedReport::BandedReport() = default;
BandedReport::~BandedReport() = default;

// The pointer leads into the bands vector, so adding or removing bands or elements can invalidate
// it. With duplicate names the first match in band order wins.
ReportElement* BandedReport::element(const QString& name) {
    for (auto& b : bands)
        for (auto& e : b.elements)
            if (e.name == name) return &e;
    return nullptr;
}

void BandedReport::setLabel(const QString& name, const QString& text) {
    if (ReportElement* e = element(name)) e->text = text;
}

int BandedReport::render(ReportCanvas& canvas) {
    if (BeforePrint) BeforePrint();
    ReportRenderer renderer(*this, pipeline_, canvas, Clock::now());
    pages_ = renderer.run();
    return pages_;
}

int BandedReport::render(QPagedPaintDevice& device) {
    PainterCanvas canvas(device);
    return render(canvas);
}

QByteArray BandedReport::pdf() {
    QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // A4 is 210 by 297 mm upright, so landscape has to swap the sides before the canvas takes its
    // size.
    if (orientation == QPageLayout::Landscape) page.transpose();
    StandardFontPdf document(page);
    render(document);
    return document.document();
}

int BandedReport::printToPdf(const QString& fileName) {
    const QByteArray document = pdf();
    // The document is complete in memory before writing starts, and a short write makes the
    // callback return false.
    writeWholeFile(fileName, [&](QIODevice& file) { return file.write(document) == document.size(); });
    return pages_;
}

int BandedReport::print(QPrinter& printer) {
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The renderer adds marginsMm itself, so drawing has to start from the paper's corner.
    printer.setFullPage(true);
    return render(printer);
}

namespace {

// A "$" in a report's number format stands for the currency of the format settings; a "$" between
// quotes is text like any other.
QString withCurrency(const QString& format) {
    // The currency goes in within quotes so that a "$" of its own stays text: with "R$" as
    // currency, $#,0.00 becomes "R$"#,0.00.
    const QString currency = QLatin1Char('"') + TFormatSettings::global().CurrencyString + QLatin1Char('"');
    QString out;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'$') {
            out += currency;
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

QString formatReportValue(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
        case QMetaType::QDate:
            return FormatDateTime(format.isEmpty() ? TFormatSettings::global().ShortDateFormat : format,
                                  QDateTime(value.toDate(), QTime(0, 0)));
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            return format.isEmpty() ? DateTimeToStr(dt) : FormatDateTime(format, dt);
        }
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return format.isEmpty() ? FloatToStr(value.toDouble())
                                    : zeldu::FormatFloat(withCurrency(format), value.toDouble());
        default:
            return value.toString();
    }
}

}  // namespace zeldu::report
