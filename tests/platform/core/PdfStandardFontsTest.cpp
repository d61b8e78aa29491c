// The standard PDF fonts the banded reports and the bank slips share: the encoding of their texts and
// the widths they are laid out by.
#include <gtest/gtest.h>

#include <QString>

#include "platform/core/PdfStandardFonts.h"

namespace zeldu::pdf {
namespace {

TEST(PdfStandardFonts, TextsInTheStandardLatinEncoding) {
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("FRIGORÍFICO AÇÃO"),
         "FRIGOR\xCD"
         "FICO A\xC7\xC3O"},
        {QStringLiteral("€ – “x”"), "\x80 \x96 \x93x\x94"},
        // A letter followed by a combining accent, as some systems store it, is the accented letter.
        {QStringLiteral("Goia\u0302nia Sa\u0303o"), "Goi\xE2nia S\xE3o"},
        // Outside the encoding: the base letter where there is one, else one question mark a character.
        {QStringLiteral("Erdős Ω"), "Erdos ?"},
        {QString::fromUtf8("carga \xF0\x9F\x9A\x9A ok"), "carga ? ok"},
        // Control characters are left out.
        {QStringLiteral("a\tb\x01\r\n\u0085c"), "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(toWinAnsi(c.text), c.bytes) << c.text.toStdString();
}

TEST(PdfStandardFonts, WidthsOfTheFaces) {
    // Helvetica "W" 944 thousandths, bold "a" 556; Courier 600 for every code; nothing for an
    // unassigned code.
    EXPECT_DOUBLE_EQ(textWidth(StandardFont::Helvetica, "W", 10), 9.44);
    EXPECT_DOUBLE_EQ(textWidth(StandardFont::HelveticaBoldOblique, "a", 1), 0.556);
    EXPECT_DOUBLE_EQ(textWidth(StandardFont::CourierBold, "Wi", 10), 12);
    EXPECT_EQ(advanceWidth(StandardFont::Helvetica, 0x81), 0);
    const QByteArray widths = widthsArray(StandardFont::Helvetica);
    EXPECT_TRUE(widths.startsWith("[278 278 355 ")) << widths.constData();
    EXPECT_TRUE(widths.endsWith(" 500]")) << widths.constData();
    EXPECT_EQ(widths.count(' ') + widths.count('\n'), 223);
}

}  // namespace
}  // namespace zeldu::pdf
