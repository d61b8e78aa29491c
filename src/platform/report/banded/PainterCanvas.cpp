/*
 * Turns the renderer's millimetres into device pixels and paints them with Qt. The painter stays
 * open from construction to destruction, so the device must outlive the canvas. The vertical
 * resolution scales both axes.
 */
#include "platform/report/banded/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <stdexcept>

namespace zeldu::report {

PainterCanvas::PainterCanvas(QPagedPaintDevice& device) : device_(device), dpi_(device.logicalDpiY()) {
    if (!painter_.begin(&device_))
        throw std::runtime_error("Não foi possível abrir o dispositivo de impressão");
}

PainterCanvas::~PainterCanvas() { painter_.end(); }

QSizeF PainterCanvas::pageSizeMm() const {
    return device_.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

void PainterCanvas::newPage() {
    if (!device_.newPage()) throw std::runtime_error("Não foi possível iniciar uma nova página");
}

void PainterCanvas::text(const QRectF& boxMm, int flags, const QString& text, const QFont& font) {
    painter_.setFont(font);
    painter_.drawText(toPx(boxMm), flags, text);
}

void PainterCanvas::line(const QPointF& fromMm, const QPointF& toMm) {
    painter_.drawLine(QPointF(toPx(fromMm.x()), toPx(fromMm.y())), QPointF(toPx(toMm.x()), toPx(toMm.y())));
}

double PainterCanvas::wrappedHeightMm(double widthMm, const QString& text, const QFont& font) const {
    // Metrics taken for the device itself let the measured wrapping match what text() draws there.
    // The box is practically endless downwards, so the width decides the height; at 600 dpi, 300
    // pixels come back as 12.7 mm.
    const QFontMetricsF metrics(font, &device_);
    return metrics.boundingRect(QRectF(0, 0, toPx(widthMm), 1e9), Qt::TextWordWrap, text).height() * 25.4 /
           dpi_;
}

}  // namespace zeldu::report
