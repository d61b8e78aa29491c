#pragma once
// A banded report written as a PDF document of its own, in the standard fonts every viewer has (no
// font is embedded) and with each page's content compressed, so that a report of some hundred rows
// stays a few dozen kilobytes: small enough to travel as an e-mail attachment. Texts are measured
// with the standard fonts' widths, cut to their box or wrapped at blanks, and placed as the
// alignment flags say.
#include <QByteArray>
#include <vector>

#include "platform/report/banded/ReportCanvas.h"
#include "platform/report/banded/StandardFonts.h"

class QIODevice;

namespace zeldu::report {

class StandardFontPdf : public ReportCanvas {
  public:
    explicit StandardFontPdf(const QSizeF& pageSizeMm);

    QSizeF pageSizeMm() const override { return pageSizeMm_; }
    void newPage() override;
    void text(const QRectF& boxMm, int flags, const QString& text, const QFont& font) override;
    void line(const QPointF& fromMm, const QPointF& toMm) override;
    double wrappedHeightMm(double widthMm, const QString& text, const QFont& font) const override;

    // The whole document. Pages drawn so far, at least one.
    QByteArray document() const;

  private:
    struct Page {
        QByteArray lines;
        QByteArray texts;
        int font = -1;  // the font and size the page's text object has set last
        double size = 0;
    };
    void place(StandardFont font, double sizePt, double xPt, double baselineFromTopPt,
               const QByteArray& winAnsi);

    QSizeF pageSizeMm_;
    std::vector<Page> pages_;
    bool used_[kStandardFontCount] = {};
};

}  // namespace zeldu::report
