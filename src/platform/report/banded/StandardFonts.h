#pragma once
// The standard PDF fonts (platform/core/PdfStandardFonts.h) as the banded report writes its text in
// them: which one stands for a report font, and the report's line spacing.
#include <QFont>

#include "platform/core/PdfStandardFonts.h"

namespace zeldu::report {

using pdf::advanceWidth;
using pdf::kStandardFontCount;
using pdf::postScriptName;
using pdf::StandardFont;
using pdf::textWidth;
using pdf::toWinAnsi;

// Fixed-pitch families are written in Courier, every other family in Helvetica, bold and italic kept.
StandardFont standardFontFor(const QFont& font);

// The vertical metrics as fractions of the size: above and below the baseline, and from one line's
// baseline to the next.
inline constexpr double kStandardAscent = pdf::kAscent;
inline constexpr double kStandardDescent = pdf::kDescent;
inline constexpr double kStandardLineSpacing = 1.15;

}  // namespace zeldu::report
