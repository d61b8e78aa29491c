/*
 * Maps a report font to a standard PDF font: family start plus style, so bold italic Courier is
 * Courier + 3.
 */
#include "platform/report/banded/StandardFonts.h"

#include <QFontInfo>

namespace zeldu::report {

StandardFont standardFontFor(const QFont& font) {
    const bool fixedPitch = font.fixedPitch() || QFontInfo(font).fixedPitch();
    const int style = (font.bold() ? 1 : 0) + (font.italic() ? 2 : 0);
    return StandardFont((fixedPitch ? int(StandardFont::Courier) : 0) + style);
}

}  // namespace zeldu::report
