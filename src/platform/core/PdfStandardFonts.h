#pragma once
// The standard fonts every PDF reader has without their being embedded (Helvetica and Courier, upright
// and slanted, regular and bold), as the library's PDF writers set their texts in them: the banded
// reports and the bank slips. Texts go in the standard Latin encoding (WinAnsiEncoding, the Windows
// code page 1252); the widths are Helvetica's (Arial's and Liberation Sans's, which share them).
#include <QByteArray>
#include <QStringView>

namespace zeldu::pdf {

enum class StandardFont {
    Helvetica,
    HelveticaBold,
    HelveticaOblique,
    HelveticaBoldOblique,
    Courier,
    CourierBold,
    CourierOblique,
    CourierBoldOblique,
};
inline constexpr int kStandardFontCount = 8;

const char* postScriptName(StandardFont font);

// The text in the encoding. A character outside it becomes its base letter ("ő" gives "o", a letter
// followed by a combining accent its accented letter) or "?"; control characters are left out.
QByteArray toWinAnsi(QStringView text);
// The code of one character by the same rule: 0 for a control character, which is left out, and "?"
// for a character the encoding cannot show.
unsigned char winAnsiCode(char32_t character);
// The advance of one code, in thousandths of the font size (0 for the codes below 32 and the codes
// the encoding leaves unassigned).
int advanceWidth(StandardFont font, unsigned char code);
// The width of encoded text at a size, in the size's unit.
double textWidth(StandardFont font, const QByteArray& winAnsi, double size);
// The font dictionary's /Widths array of the codes 32 to 255, "[" to "]".
QByteArray widthsArray(StandardFont font);

// The vertical metrics as fractions of the size: above and below the baseline.
inline constexpr double kAscent = 0.905;
inline constexpr double kDescent = 0.212;

}  // namespace zeldu::pdf
