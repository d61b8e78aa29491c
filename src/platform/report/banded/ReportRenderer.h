#pragma once
// Lays the bands out page by page and draws them.
#include <QDateTime>

#include "platform/report/banded/BandedReport.h"

namespace zeldu::report {

class ReportRenderer {
  public:
    ReportRenderer(const BandedReport& report, const ReportPipeline* pipeline, QPagedPaintDevice& device,
                   const QDateTime& printedAt);
    ~ReportRenderer();
    // Draws every page and returns how many there were.
    int run();

  private:
    const ReportBand* band(BandKind kind) const;
    double toPx(double mm) const { return mm * dpi_ / 25.4; }
    // The band's height for a row, memos grown to their text.
    double heightOf(const ReportBand& band, int row) const;
    QString textOf(const ReportElement& element, int row) const;
    void draw(const ReportBand& band, int row);
    void place(const ReportBand* band, int row);
    void startPage();
    void finishPage();
    QVariant groupValue(const ReportBand& group, int row) const;

    const BandedReport& report_;
    const ReportPipeline* pipeline_;
    QPagedPaintDevice& device_;
    QDateTime printedAt_;
    std::unique_ptr<QPainter> painter_;
    double dpi_ = 300;
    double pageHeightMm_ = 0;
    double yMm_ = 0;
    int page_ = 0;
};

}  // namespace zeldu::report
