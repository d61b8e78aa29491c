#pragma once
// A banded report drawn with QPainter on a paged device (a printer), in the report's own fonts.
#include <QPainter>

#include "platform/report/banded/ReportCanvas.h"

class QPagedPaintDevice;

namespace zeldu::report {

class PainterCanvas : public ReportCanvas {
  public:
    // std::runtime_error when the device cannot be painted on.
    explicit PainterCanvas(QPagedPaintDevice& device);
    ~PainterCanvas() override;

    QSizeF pageSizeMm() const override;
    void newPage() override;
    void text(const QRectF& boxMm, int flags, const QString& text, const QFont& font) override;
    void line(const QPointF& fromMm, const QPointF& toMm) override;
    double wrappedHeightMm(double widthMm, const QString& text, const QFont& font) const override;

  private:
    double toPx(double mm) const { return mm * dpi_ / 25.4; }
    QRectF toPx(const QRectF& mm) const {
        return {toPx(mm.x()), toPx(mm.y()), toPx(mm.width()), toPx(mm.height())};
    }

    QPagedPaintDevice& device_;
    QPainter painter_;
    double dpi_;
};

}  // namespace zeldu::report
