#pragma once
// How a picture lands on a slip, for every renderer alike: the area it covers in its box, and a one-bit
// picture as the black rectangles it is made of, so a bar code or a QR code is drawn with exact edges
// instead of being resampled.
#include <QImage>
#include <QRectF>
#include <vector>

#include "REVivavi/slips/page/SlipComponents.h"

namespace revivavi::slips {

bool IsOneBit(const QImage& picture);

// The picture's dark pixels as rectangles in its own pixels: each row's runs, a run that the next row
// repeats exactly grown one row taller (a bar of a bar code is one rectangle).
std::vector<QRect> DarkRuns(const QImage& picture);

// Where the picture is drawn, in units of the band: the whole box when stretched, centred at the
// largest size that keeps its proportions when KeepAspect, else at its own size from the box's
// top-left corner (and cut to the box). Empty for a component without a picture.
QRectF PictureArea(const SlipImage& image);

}  // namespace revivavi::slips
