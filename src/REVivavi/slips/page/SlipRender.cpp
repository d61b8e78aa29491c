/*
 * Paints slip pages with QPainter on any paint device. DrawPage scales the painter to 96 units per
 * inch, moves it to the margins and draws the bands placed on the requested page, fields first and
 * rules last. SlipPageWriter keeps one painter open across several reports and asks the device for
 * a new page between pages, until Finish ends it. PageImage runs the same drawing on an image
 * whose resolution it sets beforehand.
 */
#include "REVivavi/slips/page/SlipRender.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include "REVivavi/slips/page/SlipPictures.h"
#include "REVivavi/slips/page/SlipText.h"
#include "platform/core/Exception.h"

namespace revivavi::slips {
namespace {

constexpr double kUnitsPerInch = 96;

// Point sizes are turned into pixels with the device's resolution and then scaled again by the
// painter's transform to units, so they are handed over already divided by that scale.
QFont slipFont(double points, bool bold, const QPaintDevice& device) {
    // At 600 dpi, 9 points are handed over as 9 * 96 / 600 = 1.44, which the device makes 12
    // pixels; the painter's scale of 6.25 turns them into 75, the true size of 9 points.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points * kUnitsPerInch / device.logicalDpiY());
    font.setBold(bold);
    return font;
}

void drawLabel(QPainter& painter, const SlipLabel& label) {
    const QRectF box(label.Bounds);
    if (!label.Caption.isEmpty()) {
        // The font has to be set before boundingRect, which measures with the painter's current
        // font.
        painter.setFont(slipFont(label.FontSize, label.Bold, *painter.device()));
        const int flags = int(label.Alignment) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
        // The white ground covers the text, as an auto-sized label does, not the whole box: a caption
        // placed over a value's box leaves the value readable. A label laid over a picture hides the
        // picture across its whole box.
        const QRectF texto = painter.boundingRect(box, flags, label.Caption);
        painter.fillRect(label.GroundFillsBox ? texto.united(box) : texto, Qt::white);
        painter.drawText(box, flags, label.Caption);
    }
    if (label.FrameLeft) painter.drawLine(box.topLeft(), box.bottomLeft());
    if (label.FrameRight) painter.drawLine(box.topRight(), box.bottomRight());
}

// The lines the PDF shows, where it shows them.
void drawMemo(QPainter& painter, const SlipMemo& memo) {
    const QRectF box(memo.Bounds);
    // The ground is painted unconditionally here, so a memo hides whatever was drawn earlier under
    // its box.
    painter.fillRect(box, Qt::white);
    painter.save();
    painter.setClipRect(box);
    painter.setFont(slipFont(memo.FontSize, false, *painter.device()));
    for (const MemoLine& line : LayOutMemo(memo).lines)
        painter.drawText(QPointF(line.x, line.baseline), line.text);
    painter.restore();
}

void drawImage(QPainter& painter, const SlipImage& image) {
    const QRectF area = PictureArea(image);
    // An empty area also means a picture without pixels, which would make the divisions below
    // divide by zero.
    if (area.isEmpty()) return;
    painter.save();
    // A picture drawn at its own size may be larger than its box; the excess is cut.
    painter.setClipRect(image.Bounds);
    if (IsOneBit(image.Picture)) {
        const double sx = area.width() / image.Picture.width();
        const double sy = area.height() / image.Picture.height();
        for (const QRect& run : DarkRuns(image.Picture)) {
            painter.fillRect(QRectF(area.left() + run.left() * sx, area.top() + run.top() * sy,
                                    run.width() * sx, run.height() * sy),
                             Qt::black);
        }
    } else {
        painter.drawImage(area, image.Picture);
    }
    painter.restore();
}

void drawRule(QPainter& painter, const SlipLine& rule) {
    // The width is in units and grows with the painter's scale. Flat caps keep the line from
    // running past its end points, as in the PDF.
    QPen pen(Qt::black, 1);
    pen.setCapStyle(Qt::FlatCap);
    if (rule.Dotted) pen.setStyle(Qt::DotLine);
    painter.save();
    painter.setPen(pen);
    painter.drawLine(rule.Line);
    painter.restore();
}

// Fields are painted in the band's order, since a later one may cover an earlier one with its
// white ground. Rules follow so that no ground can hide them.
void drawBand(QPainter& painter, const SlipBand& band) {
    for (const SlipComponent* field : band.Fields()) {
        if (!field->Visible) continue;
        switch (field->kind()) {
            case SlipComponent::Kind::Label:
                drawLabel(painter, static_cast<const SlipLabel&>(*field));
                break;
            case SlipComponent::Kind::Memo:
                drawMemo(painter, static_cast<const SlipMemo&>(*field));
                break;
            case SlipComponent::Kind::Image:
                drawImage(painter, static_cast<const SlipImage&>(*field));
                break;
            case SlipComponent::Kind::Line:
                break;
        }
    }
    for (const SlipLine* rule : band.Rules())
        if (rule->Visible) drawRule(painter, *rule);
}

}  // namespace

void DrawPage(const SlipReport& report, int page, QPainter& painter) {
    const QPaintDevice& device = *painter.device();
    painter.save();
    // Scaling comes before the translation, so the margins and everything after them are in units.
    // At 600 dpi one unit is 6.25 device pixels.
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    painter.translate(SlipReport::kLeftMarginMm * SlipReport::kUnitsPerMm,
                      SlipReport::kTopMarginMm * SlipReport::kUnitsPerMm);
    painter.setPen(QPen(Qt::black, 1));
    for (const BandPlacement& placement : report.Layout()) {
        if (placement.page != page) continue;
        painter.save();
        // The band's top is counted from the top margin, and save and restore keep one band's
        // offset from adding to the next.
        painter.translate(0, placement.top);
        drawBand(painter, *placement.band);
        painter.restore();
    }
    painter.restore();
}

SlipPageWriter::SlipPageWriter(QPagedPaintDevice& device) : device_(device) {
    // Set before painting begins, so that the first page already has this layout.
    device_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&device_)) {
        throw zeldu::Exception(QStringLiteral("Não foi possível abrir o destino da impressão do boleto"));
    }
}

SlipPageWriter::~SlipPageWriter() {
    // Ends painting if Finish was not called or not reached, without throwing from the destructor.
    if (painter_->isActive()) painter_->end();
}

void SlipPageWriter::Add(const SlipReport& report) {
    const int count = report.PageCount();
    for (int page = 0; page < count; ++page) {
        // Beginning to paint already provides the first page. As pages_ counts across reports, the
        // first page of a second report does get a new sheet.
        if (pages_ > 0 && !device_.newPage()) {
            throw zeldu::Exception(QStringLiteral("Não foi possível iniciar uma nova página do boleto"));
        }
        DrawPage(report, page, *painter_);
        ++pages_;
    }
}

void SlipPageWriter::Finish() {
    if (!painter_->end()) {
        throw zeldu::Exception(QStringLiteral("Não foi possível concluir a impressão do boleto"));
    }
}

QImage PageImage(const SlipReport& report, int page, double dotsPerInch) {
    const double inchesPerMm = 1 / 25.4;
    QImage image(qRound(SlipReport::kPageWidthMm * inchesPerMm * dotsPerInch),
                 qRound(SlipReport::kPageHeightMm * inchesPerMm * dotsPerInch), QImage::Format_RGB32);
    // DrawPage takes its scale from the image's resolution, so this has to be set before painting.
    // At 300 dpi it is 11811 dots per metre, and a 210 mm wide sheet has 2480 pixels.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPage(report, page, painter);
    return image;
}

}  // namespace revivavi::slips
