/*
 * Turns Unicode text into one-byte codes and measures those codes from built-in tables, with no
 * font opened. Text passes through toWinAnsi first, and textWidth then takes the bytes it returns,
 * not UTF-8. Both textWidth and widthsArray get their numbers from advanceWidth, so the widths
 * written into a font dictionary agree with those used to measure a line. The tables are constant
 * and no call changes any state.
 */
#include "platform/core/PdfStandardFonts.h"

#include <QString>

namespace zeldu::pdf {

namespace {

// Advances of the codes 32 to 255, read from Liberation Sans, whose widths are Helvetica's.
constexpr short kHelvetica[224] = {
    278, 278, 355, 556, 556, 889,  667,  191,  333, 333, 389,  584, 278, 333,  278,  278, 556, 556, 556,
    556, 556, 556, 556, 556, 556,  556,  278,  278, 584, 584,  584, 556, 1015, 667,  667, 722, 722, 667,
    611, 778, 722, 278, 500, 667,  556,  833,  722, 778, 667,  778, 722, 667,  611,  722, 667, 944, 667,
    667, 611, 278, 278, 278, 469,  556,  333,  556, 556, 500,  556, 556, 278,  556,  556, 222, 222, 500,
    222, 833, 556, 556, 556, 556,  333,  500,  278, 556, 500,  722, 500, 500,  500,  334, 260, 334, 584,
    750, 556, 0,   222, 556, 333,  1000, 556,  556, 333, 1000, 667, 333, 1000, 0,    611, 0,   0,   222,
    222, 333, 333, 350, 556, 1000, 333,  1000, 500, 333, 944,  0,   500, 667,  278,  333, 556, 556, 556,
    556, 260, 556, 333, 737, 370,  556,  584,  333, 737, 552,  400, 549, 333,  333,  333, 576, 537, 333,
    333, 333, 365, 556, 834, 834,  834,  611,  667, 667, 667,  667, 667, 667,  1000, 722, 667, 667, 667,
    667, 278, 278, 278, 278, 722,  722,  778,  778, 778, 778,  778, 584, 778,  722,  722, 722, 722, 667,
    667, 611, 556, 556, 556, 556,  556,  556,  889, 500, 556,  556, 556, 556,  278,  278, 278, 278, 556,
    556, 556, 556, 556, 556, 556,  549,  611,  556, 556, 556,  556, 500, 556,  500,
};
// Indexed like kHelvetica, by code minus 32: "A" is 65, so entry 33, which is 722 here and 667
// there.
constexpr short kHelveticaBold[224] = {
    278, 333, 474, 556, 556, 889,  722,  238,  333, 333, 389,  584, 278, 333,  278,  278, 556, 556, 556,
    556, 556, 556, 556, 556, 556,  556,  333,  333, 584, 584,  584, 611, 975,  722,  722, 722, 722, 667,
    611, 778, 722, 278, 556, 722,  611,  833,  722, 778, 667,  778, 722, 667,  611,  722, 667, 944, 667,
    667, 611, 333, 278, 333, 584,  556,  333,  556, 611, 556,  611, 556, 333,  611,  611, 278, 278, 556,
    278, 889, 611, 611, 611, 611,  389,  556,  333, 611, 556,  778, 556, 556,  500,  389, 280, 389, 584,
    750, 556, 0,   278, 556, 500,  1000, 556,  556, 333, 1000, 667, 333, 1000, 0,    611, 0,   0,   278,
    278, 500, 500, 350, 556, 1000, 333,  1000, 556, 333, 944,  0,   500, 667,  278,  333, 556, 556, 556,
    556, 280, 556, 333, 737, 370,  556,  584,  333, 737, 552,  400, 549, 333,  333,  333, 576, 556, 333,
    333, 333, 365, 556, 834, 834,  834,  611,  722, 722, 722,  722, 722, 722,  1000, 722, 667, 667, 667,
    667, 278, 278, 278, 278, 722,  722,  778,  778, 778, 778,  778, 584, 778,  722,  722, 722, 722, 667,
    667, 611, 556, 556, 556, 556,  556,  556,  889, 556, 556,  556, 556, 556,  278,  278, 278, 278, 611,
    611, 611, 611, 611, 611, 611,  549,  611,  611, 611, 611,  611, 556, 611,  556,
};

// What the code page puts at 0x80 to 0x9F (0: unassigned); 0xA0 to 0xFF are Latin-1's.
constexpr char16_t kWinAnsi80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code of a character, or 0 when the encoding lacks it.
unsigned char code(char16_t c) {
    // These codes equal their Unicode values. 0x7F and 0x80 to 0x9F are held back because they are
    // control characters in Unicode.
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // The position in the table gives the code: the euro sign at index 0 becomes 0x80. A zero
    // marks an unassigned slot, so without the test for c != 0 a null character would match index
    // 1 and come out as 0x81.
    for (int i = 0; i < 32; ++i)
        if (kWinAnsi80[i] == c && c != 0) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Relies on the enum's order: the Courier faces must stay together after the Helvetica ones.
bool courier(StandardFont font) { return int(font) >= int(StandardFont::Courier); }

// The range tests come before the table lookup, so the index stays within 0 to 31.
bool assigned(unsigned char c) {
    return c >= 32 && c != 0x7F && (c < 0x80 || c >= 0xA0 || kWinAnsi80[c - 0x80] != 0);
}

}  // namespace

const char* postScriptName(StandardFont font) {
    // In the enum's order, since the font's value is the index.
    static const char* const names[kStandardFontCount] = {
        "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
        "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};
    return names[int(font)];
}

unsigned char winAnsiCode(char32_t c) {
    // Tested before the narrowing below, which would cut U+10041 to 0x41 and print it as "A".
    if (c > 0xFFFF) return '?';
    const auto unit = char16_t(c);
    unsigned char b = code(unit);
    if (b == 0 && (unit < 0x20 || (unit >= 0x7F && unit < 0xA0))) return 0;
    if (b == 0) {
        // "ő" decomposes to "o" and a combining accent, and the first of these is looked up. A
        // character with no decomposition ends as "?".
        const QString base = QChar(unit).decomposition();
        b = base.isEmpty() ? 0 : code(base.front().unicode());
    }
    return b != 0 ? b : '?';
}

QByteArray toWinAnsi(QStringView text) {
    // Composed first, so a letter typed with a combining accent is the accented letter.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QByteArray bytes;
    bytes.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        char32_t c = composed[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(composed[i], composed[i + 1]);
            // The pair is one character, so it gives one "?" and not two.
            ++i;
        }
        if (const unsigned char b = winAnsiCode(c)) bytes.append(char(b));
    }
    return bytes;
}

int advanceWidth(StandardFont font, unsigned char c) {
    // Must come before the table lookup, where a code below 32 would give a negative index. It
    // also applies to Courier, whose unassigned codes are 0 and not 600.
    if (!assigned(c)) return 0;
    if (courier(font)) return 600;
    const bool bold = font == StandardFont::HelveticaBold || font == StandardFont::HelveticaBoldOblique;
    // The oblique faces share the widths of their upright ones.
    return (bold ? kHelveticaBold : kHelvetica)[c - 32];
}

double textWidth(StandardFont font, const QByteArray& winAnsi, double size) {
    int thousandths = 0;
    for (const char c : winAnsi) thousandths += advanceWidth(font, static_cast<unsigned char>(c));
    // Scaled once, after the whole sum: "Ab" in Helvetica at size 10 is 667 + 556 = 1223, so
    // 12.23.
    return thousandths * size / 1000.0;
}

QByteArray widthsArray(StandardFont font) {
    QByteArray widths = "[";
    // An int, because an unsigned char would wrap at 255 and never end the loop. Unassigned codes
    // still write their 0, which keeps each later width at its code's place. 255 is tested first
    // because it also ends a row of 16.
    for (int c = 32; c < 256; ++c)
        widths +=
            QByteArray::number(advanceWidth(font, static_cast<unsigned char>(c))) + (c == 255       ? "]"
                                                                                     : c % 16 == 15 ? "\n"
                                                                                                    : " ");
    return widths;
}

}  // namespace zeldu::pdf
