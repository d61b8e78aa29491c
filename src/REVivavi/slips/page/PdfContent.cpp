/*
 * Turns drawing calls in band coordinates into PDF operators appended to one buffer, negating y
 * because the stream counts upwards. A text opens a text object when none is open and leaves it
 * open for the next one. The other operations reach the buffer through graphics(), which closes
 * that object first, since paths, matrices and pictures may not stand between BT and ET.
 */
#include "REVivavi/slips/page/PdfContent.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "REVivavi/slips/page/PdfFile.h"
#include "REVivavi/slips/page/SlipPictures.h"

namespace revivavi::slips::pdf {
namespace {

long long hundredths(double value) { return std::llround(value * 100); }

void appendHundredths(QByteArray& out, long long value) { AppendNumber(out, double(value) / 100); }

}  // namespace

const QByteArray& PdfContent::Bytes() { return graphics(); }

QByteArray& PdfContent::graphics() {
    if (inText_) {
        bytes_ += "ET\n";
        inText_ = false;
    }
    return bytes_;
}

void PdfContent::Text(Font font, double size, double x, double baseline, const QByteArray& text) {
    if (!inText_) {
        bytes_ += "BT ";
        inText_ = true;
        // Size 0 makes the font be written again in each text object: a Q since the last one may
        // have brought back an earlier font. BT puts the origin back at 0 0, so the last position
        // is cleared too.
        size_ = 0;
        x_ = y_ = 0;
    }
    const long long s = hundredths(size);
    if (font != font_ || s != size_) {
        bytes_ += font == Bold ? "/F2 " : "/F1 ";
        appendHundredths(bytes_, s);
        bytes_ += " Tf ";
        font_ = font;
        size_ = s;
    }
    // Relative to the last text in exact hundredths, so no rounding adds up along a page.
    const long long tx = hundredths(x);
    const long long ty = hundredths(-baseline);
    // Two texts on baseline 20 at x 10 and x 25.5 give "10 -20 Td" and then "15.5 0 Td".
    appendHundredths(bytes_, tx - x_);
    bytes_ += ' ';
    appendHundredths(bytes_, ty - y_);
    bytes_ += " Td ";
    AppendString(bytes_, text);
    bytes_ += " Tj\n";
    x_ = tx;
    y_ = ty;
}

void PdfContent::Rect(const QRectF& r) {
    QByteArray& out = graphics();
    AppendNumber(out, r.left());
    out += ' ';
    // The operator takes the lower left corner: a rectangle with top 10 and height 5 starts at -15
    // and reaches up to -10.
    AppendNumber(out, -r.bottom());
    out += ' ';
    AppendNumber(out, r.width());
    out += ' ';
    AppendNumber(out, r.height());
    out += " re ";
}

void PdfContent::point(double x, double y, const char* op) {
    QByteArray& out = graphics();
    AppendNumber(out, x);
    out += ' ';
    AppendNumber(out, -y);
    out += op;
}

void PdfContent::MoveTo(double x, double y) { point(x, y, " m "); }

void PdfContent::LineTo(double x, double y) { point(x, y, " l "); }

// The origin moves to (x, y) of the band and a positive sy grows upwards from there, so y is the
// bottom edge of what is drawn. Each call needs its Restore, or the scale stays on what follows.
void PdfContent::Place(double sx, double sy, double x, double y) {
    QByteArray& out = graphics();
    // A scale multiplies a picture's pixels: with two decimals a bar code of 405 modules stretched into
    // 415 units would end at 413.1. Six keep a picture of thousands of pixels within a thousandth of
    // a unit of its box.
    constexpr int kScaleDecimals = 6;
    out += "q ";
    AppendNumber(out, sx, kScaleDecimals);
    out += " 0 0 ";
    AppendNumber(out, sy, kScaleDecimals);
    out += ' ';
    AppendNumber(out, x);
    out += ' ';
    AppendNumber(out, -y);
    out += " cm\n";
}

void PdfContent::Restore() { graphics() += "Q\n"; }

void PdfContent::Draw(int object) {
    QByteArray& out = graphics();
    out += "/X";
    AppendInteger(out, object);
    out += " Do\n";
}

void PdfContent::Op(const char* op) {
    QByteArray& out = graphics();
    out += op;
    out += '\n';
}

void PdfContent::Pixels(const QImage& picture) {
    QByteArray& out = graphics();
    // Rectangles by the row they start from, bottom up.
    std::map<int, std::vector<QRect>> rows;
    // QRect's bottom is its last row, not the one past it, hence the - 1: in a picture 10 high, a
    // run over rows 0 and 1 starts at 8.
    for (const QRect& run : DarkRuns(picture)) rows[picture.height() - run.bottom() - 1].push_back(run);
    int y = 0;
    for (auto& [bottom, runs] : rows) {
        std::sort(runs.begin(), runs.end(),
                  [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        out += "1 0 0 1 0 ";
        // Each cm adds to the one before, so only the difference is written: rows 3 and 8 give
        // moves of 3 and 5. The map's ascending order keeps the moves upwards, and the Q of
        // Restore undoes them.
        AppendInteger(out, bottom - y);
        out += " cm";
        y = bottom;
        for (const QRect& run : runs) {
            out += ' ';
            AppendInteger(out, run.left());
            out += " 0 ";
            AppendInteger(out, run.width());
            out += ' ';
            AppendInteger(out, run.height());
            out += " re";
        }
        // The fill ends the path before the next row's cm, which may not stand inside one.
        out += " f\n";
    }
}

}  // namespace revivavi::slips::pdf
