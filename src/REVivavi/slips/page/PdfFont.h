#pragma once
// The text of a slip's PDF is set in the standard Helvetica faces (Arial's metrics, so the slip keeps
// its layout) with the standard Latin encoding (WinAnsiEncoding), as the slips' original PDF writer set
// Arial in the Windows code page: no font file is embedded, and every reader has the faces
// (platform/core/PdfStandardFonts.h).
#include <QByteArray>
#include <QStringView>

#include "platform/core/PdfStandardFonts.h"

namespace revivavi::slips::pdf {

// Of the font size: from the baseline up to the top of the line, down to its bottom, and from one
// baseline to the next.
inline constexpr double kAscent = zeldu::pdf::kAscent;
inline constexpr double kDescent = zeldu::pdf::kDescent;
inline constexpr double kLineSpacing = 1.149;

// The text in the encoding. A character outside it becomes its base letter ("ő" gives "o") or "?";
// control characters are left out.
inline QByteArray WinAnsi(QStringView text) { return zeldu::pdf::toWinAnsi(text); }
// The width of encoded text in units of the font size.
inline double TextWidth(const QByteArray& winAnsi, bool bold) {
    return zeldu::pdf::textWidth(
        bold ? zeldu::pdf::StandardFont::HelveticaBold : zeldu::pdf::StandardFont::Helvetica, winAnsi, 1.0);
}
// The font dictionary's /Widths array, "[" to "]".
inline QByteArray WidthsArray(bool bold) {
    return zeldu::pdf::widthsArray(bold ? zeldu::pdf::StandardFont::HelveticaBold
                                        : zeldu::pdf::StandardFont::Helvetica);
}

}  // namespace revivavi::slips::pdf
