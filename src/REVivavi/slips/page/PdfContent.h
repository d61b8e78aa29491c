#pragma once
// A PDF content stream in the making, in a band's coordinates: units, y downwards from the band's top
// (the stream itself has y upwards). Texts that follow one another share one text object: the font is
// set only when it changes and each text is placed relative to the one before, so a page of short
// values takes few bytes.
#include <QByteArray>
#include <QImage>
#include <QRectF>

namespace revivavi::slips::pdf {

class PdfContent {
  public:
    enum Font { Regular = 1, Bold = 2 };

    PdfContent() { bytes_.reserve(16 * 1024); }  // a page's worth, grown only past that

    // The stream so far, its text object closed.
    const QByteArray& Bytes();

    // Encoded text (WinAnsi) of the font at the size (units), its left end at x, on the baseline.
    void Text(Font font, double size, double x, double baseline, const QByteArray& text);
    // "x y w h re" of a rectangle of the band.
    void Rect(const QRectF& rect);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    // "q sx 0 0 sy x y cm": what follows is drawn scaled and moved, until Restore.
    void Place(double sx, double sy, double x, double y);
    void Restore();
    // Draws the object (a form or an image) named "/X" followed by its number.
    void Draw(int object);
    // An operator with its operands as they stand ("f", "1 g", "W n", ...), ending a line.
    void Op(const char* op);
    // The dark pixels of a one-bit picture as filled rectangles in its own pixels, y upwards from its
    // bottom row, between Place and Restore: each row of rectangles starts with one move upwards, so
    // its rectangles need no y of their own.
    void Pixels(const QImage& picture);

  private:
    QByteArray& graphics();
    void point(double x, double y, const char* op);

    QByteArray bytes_;
    bool inText_ = false;
    Font font_ = Regular;
    long long size_ = 0;  // hundredths
    long long x_ = 0;     // the last text's origin, hundredths, y upwards
    long long y_ = 0;
};

}  // namespace revivavi::slips::pdf
