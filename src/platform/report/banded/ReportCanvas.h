#pragma once
// Where a banded report's pages are drawn. The renderer lays the bands out in millimetres from the
// page's top left corner and hands each text and line to the canvas, which also measures how tall a
// wrapped text is, so that the layout and the drawing agree.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace zeldu::report {

class ReportCanvas {
  public:
    virtual ~ReportCanvas() = default;

    virtual QSizeF pageSizeMm() const = 0;
    // Starts the next page; the first page is there from the start.
    virtual void newPage() = 0;
    // One line cut to the box, or with Qt::TextWordWrap the lines wrapped at blanks, placed in the
    // box by the alignment flags.
    virtual void text(const QRectF& boxMm, int flags, const QString& text, const QFont& font) = 0;
    virtual void line(const QPointF& fromMm, const QPointF& toMm) = 0;
    // The height of the text wrapped to the width.
    virtual double wrappedHeightMm(double widthMm, const QString& text, const QFont& font) const = 0;
};

}  // namespace zeldu::report
