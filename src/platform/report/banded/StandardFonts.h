#pragma once
// The standard fonts every PDF viewer has without their being embedded (Helvetica and Courier, upright
// and slanted, regular and bold), as the banded report writes its text in them: which one stands for a
// report font, how a text is written in their encoding (WinAnsi, the Windows-1252 code page) and how
// wide it is.
#include <QByteArray>
#include <QFont>

namespace zeldu::report {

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

// Fixed-pitch families are written in Courier, every other family in Helvetica, bold and italic kept.
StandardFont standardFontFor(const QFont& font);
const char* postScriptName(StandardFont font);

// The text in WinAnsi codes; a character outside the code page becomes "?".
QByteArray toWinAnsi(const QString& text);
// The advance of one code, in thousandths of the font size (0 for the codes below 32 and the five
// codes the code page leaves unassigned).
int advanceWidth(StandardFont font, unsigned char code);
// The width of a WinAnsi text at a size, in the size's unit.
double textWidth(StandardFont font, const QByteArray& winAnsi, double size);

// The vertical metrics of these fonts as fractions of the size: above and below the baseline, and
// from one line's baseline to the next.
inline constexpr double kStandardAscent = 0.905;
inline constexpr double kStandardDescent = 0.212;
inline constexpr double kStandardLineSpacing = 1.15;

}  // namespace zeldu::report
