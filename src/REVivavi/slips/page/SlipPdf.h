#pragma once
// Slip pages as a PDF file, written page by page as reports are added, in the memory of one page.
//
// What a reader finds: A4 pages; text as text (searchable) in Helvetica, which has Arial's metrics;
// bar codes and QR codes as black rectangles at their exact module widths; other pictures (the bank
// logos) losslessly compressed. The parts of a band that still hold their window's design (captions,
// rules, logos) are laid out once in the file and drawn by reference on every page that shows them
// alike, so a file of many slips holds each slip's own values and little else.
#include <QString>
#include <memory>

#include "REVivavi/slips/page/SlipReport.h"

class QIODevice;

namespace revivavi::slips {

class SlipPdfDocument {
  public:
    // Starts the file on the open device; the title goes into the document information.
    SlipPdfDocument(QIODevice& device, const QString& title);
    ~SlipPdfDocument();
    SlipPdfDocument(const SlipPdfDocument&) = delete;
    SlipPdfDocument& operator=(const SlipPdfDocument&) = delete;

    // Writes every page of the report; throws when the device takes no more.
    void Add(const SlipReport& report);
    int PageCount() const;
    // Ends the file; throws when a byte did not reach the device.
    void Finish();

  private:
    class Writer;
    std::unique_ptr<Writer> writer_;
};

}  // namespace revivavi::slips
