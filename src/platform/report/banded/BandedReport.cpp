#include "platform/report/banded/BandedReport.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/WholeFile.h"
#include "platform/report/banded/ReportRenderer.h"

namespace zeldu::report {

BandedReport::BandedReport() = default;
BandedReport::~BandedReport() = default;

ReportElement* BandedReport::element(const QString& name) {
    for (auto& b : bands)
        for (auto& e : b.elements)
            if (e.name == name) return &e;
    return nullptr;
}

void BandedReport::setLabel(const QString& name, const QString& text) {
    if (ReportElement* e = element(name)) e->text = text;
}

int BandedReport::render(QPagedPaintDevice& device) {
    if (BeforePrint) BeforePrint();
    ReportRenderer renderer(*this, pipeline_, device, Clock::now());
    pages_ = renderer.run();
    return pages_;
}

int BandedReport::printToPdf(const QString& fileName) {
    int pages = 0;
    writeWholeFile(fileName, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), orientation, marginsMm, QPageLayout::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setCreator(QStringLiteral("Zeldu"));
        pages = render(writer);
        return true;
    });
    return pages;
}

int BandedReport::print(QPrinter& printer) {
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setFullPage(true);
    return render(printer);
}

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
                                    : zeldu::FormatFloat(format, value.toDouble());
        default:
            return value.toString();
    }
}

}  // namespace zeldu::report
