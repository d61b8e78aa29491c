#include "platform/report/banded/ReportRenderer.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <stdexcept>

namespace zeldu::report {

ReportRenderer::ReportRenderer(const BandedReport& report, const ReportPipeline* pipeline,
                               QPagedPaintDevice& device, const QDateTime& printedAt)
    : report_(report), pipeline_(pipeline), device_(device), printedAt_(printedAt) {}

ReportRenderer::~ReportRenderer() = default;

const ReportBand* ReportRenderer::band(BandKind kind) const {
    for (const auto& b : report_.bands)
        if (b.kind == kind) return &b;
    return nullptr;
}

QString ReportRenderer::textOf(const ReportElement& element, int row) const {
    switch (element.kind) {
        case ElementKind::Label:
            return element.text;
        case ElementKind::Field:
        case ElementKind::Memo:
            return pipeline_ && row >= 0
                       ? formatReportValue(pipeline_->value(row, element.text), element.format)
                       : QString();
        case ElementKind::SystemDate:
            return formatReportValue(
                printedAt_, element.format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn") : element.format);
        case ElementKind::PageNumber:
            return QString::number(page_);
        case ElementKind::Line:
            break;
    }
    return QString();
}

double ReportRenderer::heightOf(const ReportBand& band, int row) const {
    double height = band.heightMm;
    for (const auto& e : band.elements) {
        if (e.kind != ElementKind::Memo) continue;
        const QFontMetricsF metrics(e.font, &device_);
        const QRectF box(0, 0, toPx(e.rectMm.width()), 1e9);
        const double textMm =
            metrics.boundingRect(box, Qt::TextWordWrap | int(e.alignment), textOf(e, row)).height() * 25.4 /
            dpi_;
        height = std::max(height, e.rectMm.top() + std::max(e.rectMm.height(), textMm));
    }
    return height;
}

void ReportRenderer::draw(const ReportBand& band, int row) {
    const double grownBy = heightOf(band, row) - band.heightMm;
    for (const auto& e : band.elements) {
        QRectF rect(toPx(report_.marginsMm.left() + e.rectMm.left()), toPx(yMm_ + e.rectMm.top()),
                    toPx(e.rectMm.width()),
                    toPx(e.rectMm.height() + (e.kind == ElementKind::Memo ? grownBy : 0)));
        if (e.kind == ElementKind::Line) {
            painter_->drawLine(rect.topLeft(), rect.topRight());
            continue;
        }
        painter_->setFont(e.font);
        const int flags =
            int(e.alignment) | (e.kind == ElementKind::Memo ? Qt::TextWordWrap : Qt::TextSingleLine);
        painter_->drawText(rect, flags, textOf(e, row));
    }
    yMm_ += band.heightMm + grownBy;
}

void ReportRenderer::startPage() {
    if (page_ > 0 && !device_.newPage()) throw std::runtime_error("Não foi possível iniciar uma nova página");
    ++page_;
    yMm_ = report_.marginsMm.top();
    if (page_ == 1)
        if (const ReportBand* title = band(BandKind::Title))
            draw(*title, pipeline_ && pipeline_->rowCount() ? 0 : -1);
    if (const ReportBand* header = band(BandKind::PageHeader)) draw(*header, -1);
}

void ReportRenderer::finishPage() {
    const ReportBand* footer = band(BandKind::PageFooter);
    if (!footer) return;
    yMm_ = pageHeightMm_ - report_.marginsMm.bottom() - footer->heightMm;
    draw(*footer, -1);
}

void ReportRenderer::place(const ReportBand* b, int row) {
    if (!b) return;
    const ReportBand* footer = band(BandKind::PageFooter);
    const double bottom = pageHeightMm_ - report_.marginsMm.bottom() - (footer ? footer->heightMm : 0);
    const double height = heightOf(*b, row);
    // A band taller than a whole page is drawn anyway (cut at the page end) rather than looping.
    const double top =
        report_.marginsMm.top() + (band(BandKind::PageHeader) ? band(BandKind::PageHeader)->heightMm : 0);
    if (yMm_ + height > bottom && yMm_ > top + 0.001) {
        finishPage();
        startPage();
    }
    draw(*b, row);
}

QVariant ReportRenderer::groupValue(const ReportBand& group, int row) const {
    return pipeline_ ? pipeline_->value(row, group.groupField) : QVariant();
}

int ReportRenderer::run() {
    const QPageLayout layout = device_.pageLayout();
    pageHeightMm_ = layout.fullRect(QPageLayout::Millimeter).height();
    dpi_ = device_.logicalDpiY();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&device_))
        throw std::runtime_error("Não foi possível abrir o dispositivo de impressão");
    page_ = 0;
    startPage();
    const ReportBand* groupHeader = band(BandKind::GroupHeader);
    const ReportBand* groupFooter = band(BandKind::GroupFooter);
    const ReportBand* groupBand = groupHeader ? groupHeader : groupFooter;
    const int rows = pipeline_ ? pipeline_->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const bool newGroup = groupBand && !groupBand->groupField.isEmpty() &&
                              (row == 0 || groupValue(*groupBand, row) != groupValue(*groupBand, row - 1));
        if (newGroup && row > 0) place(groupFooter, row - 1);
        if (newGroup) place(groupHeader, row);
        place(band(BandKind::Detail), row);
    }
    if (rows > 0 && groupBand && !groupBand->groupField.isEmpty()) place(groupFooter, rows - 1);
    place(band(BandKind::Summary), rows > 0 ? rows - 1 : -1);
    finishPage();
    painter_->end();
    return page_;
}

}  // namespace zeldu::report
