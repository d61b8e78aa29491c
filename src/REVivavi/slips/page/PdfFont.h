#pragma once
// The text of a slip's PDF is set in the standard Helvetica faces (Arial's metrics, so the slip keeps
// its layout) with the standard Latin encoding (WinAnsiEncoding), as the slips' original PDF writer set
// Arial in the Windows code page: no font file is embedded, and every reader has the faces.
#include <QByteArray>
#include <QStringView>

namespace revivavi::slips::pdf {

// Of the font size: from the baseline up to the top of the line, down to its bottom, and from one
// baseline to the next.
inline constexpr double kAscent = 0.905;
inline constexpr double kDescent = 0.212;
inline constexpr double kLineSpacing = 1.149;

// The text in the encoding. A character outside it becomes its base letter ("ő" gives "o") or "?";
// control characters are left out.
QByteArray WinAnsi(QStringView text);
// The width of encoded text in units of the font size.
double TextWidth(const QByteArray& winAnsi, bool bold);
// The widths of the codes 32 to 255 in thousandths of the size, for the font dictionary.
const short* CharWidths(bool bold);

}  // namespace revivavi::slips::pdf
