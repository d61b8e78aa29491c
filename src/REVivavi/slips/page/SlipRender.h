#pragma once
// Slip pages on Qt's painter: onto a printer, the print preview or an image. PDF files have a writer of
// their own (SlipPdf.h).
#include <QImage>
#include <memory>

#include "REVivavi/slips/page/SlipReport.h"

class QPagedPaintDevice;
class QPainter;

namespace revivavi::slips {

// Draws one page (from 0) of the report with the painter at the page's top-left corner; the painter's
// device gives the scale.
void DrawPage(const SlipReport& report, int page, QPainter& painter);

// Draws reports one after the other on a paged device, every report page on an A4 page of its own.
class SlipPageWriter {
  public:
    // Sets the device to A4 portrait without margins and begins painting; throws when it cannot.
    explicit SlipPageWriter(QPagedPaintDevice& device);
    ~SlipPageWriter();
    SlipPageWriter(const SlipPageWriter&) = delete;
    SlipPageWriter& operator=(const SlipPageWriter&) = delete;

    void Add(const SlipReport& report);
    int PageCount() const { return pages_; }
    // Ends painting; throws when the device reports a failure.
    void Finish();

  private:
    QPagedPaintDevice& device_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
};

// The page (from 0) as a picture of the whole A4 sheet at the given resolution, on white.
QImage PageImage(const SlipReport& report, int page, double dotsPerInch);

}  // namespace revivavi::slips
