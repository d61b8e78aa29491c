/*
 * Finds where a picture falls in its box and breaks a one-bit picture into dark rectangles, so
 * that renderers can fill exact shapes instead of scaling pixels. DarkRuns scans row by row,
 * carrying the runs that may still grow from one row to the next. The functions keep no state.
 */
#include "REVivavi/slips/page/SlipPictures.h"

#include <algorithm>

namespace revivavi::slips {

bool IsOneBit(const QImage& picture) {
    return picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB;
}

std::vector<QRect> DarkRuns(const QImage& picture) {
    if (!IsOneBit(picture)) return {};
    // Darkness comes from the colour table, so pictures with inverted colours work too.
    const bool darkIndex[2] = {qGray(picture.color(0)) < 128,
                               picture.colorCount() > 1 && qGray(picture.color(1)) < 128};
    const bool lsb = picture.format() == QImage::Format_MonoLSB;
    const auto dark = [&](const uchar* line, int x) {
        // Pixel 10 is in byte 1: bit 5 in Mono, bit 2 in MonoLSB.
        const int bit = lsb ? (line[x >> 3] >> (x & 7)) & 1 : (line[x >> 3] >> (7 - (x & 7))) & 1;
        return darkIndex[bit];
    };
    const qsizetype rowBytes = (picture.width() + 7) / 8;
    std::vector<QRect> done;
    std::vector<QRect> open;  // runs that reached the previous row, in order of x
    std::vector<QRect> row;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        // A row like the one above (every row of a bar code) only makes its runs taller.
        if (y > 0 && std::equal(line, line + rowBytes, picture.constScanLine(y - 1))) {
            for (QRect& run : open) run.setHeight(run.height() + 1);
            continue;
        }
        row.clear();
        for (int x = 0; x < picture.width();) {
            if (!dark(line, x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width() && dark(line, x)) ++x;
            row.emplace_back(start, y, x - start, 1);
        }
        std::size_t o = 0;
        // Both lists are sorted by x, so one pass pairs them. A run with the same left but another
        // width is not continued; the old one is closed.
        for (QRect& run : row) {
            while (o < open.size() && open[o].left() < run.left()) done.push_back(open[o++]);
            if (o < open.size() && open[o].left() == run.left() && open[o].width() == run.width()) {
                run = open[o++];
                run.setHeight(run.height() + 1);
            }
        }
        done.insert(done.end(), open.begin() + std::ptrdiff_t(o), open.end());
        open.swap(row);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

QRectF PictureArea(const SlipImage& image) {
    const QSizeF size = image.Picture.size();
    if (size.isEmpty()) return {};
    const QRectF box(image.Bounds);
    // Takes precedence over Stretch. A 200 by 100 picture in a 100 by 100 box is scaled by 0.5 and
    // centred with 25 units free above and below.
    if (image.KeepAspect) {
        const double scale = std::min(box.width() / size.width(), box.height() / size.height());
        QRectF area(QPointF(), size * scale);
        area.moveCenter(box.center());
        return area;
    }
    if (image.Stretch) return box;
    return QRectF(box.topLeft(), size);
}

}  // namespace revivavi::slips
