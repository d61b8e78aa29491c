#pragma once
// Delphi-style display formats of grid columns and footers ("#,##0.00", "Total:,0", "0.000;-0.000").
// Qt Core only.
#include <QString>

#include "platform/core/FormatSettings.h"

namespace zeldu {

// Sections "positive;negative;zero"; '0' a digit always shown, '#' a digit shown when needed, '.'
// the decimal point, ',' anywhere in the number turns on thousand grouping, quoted text and any
// other character are copied. An empty format gives FloatToStr.
QString FormatFloat(const QString& format, double value,
                    const TFormatSettings& fs = TFormatSettings::global());

}  // namespace zeldu
