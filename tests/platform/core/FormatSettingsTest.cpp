/*
 * Fixes the text forms of numbers and dates: a decimal comma, and day before month. The calls pass
 * no format settings, so the defaults are what is tested. The Try functions answer unreadable text
 * with an empty optional, where StrToFloat throws.
 */
#include <gtest/gtest.h>

#include "platform/core/FormatSettings.h"

using namespace zeldu;

// In doubles 0.1 + 0.2 is 0.30000000000000004, so "0,3" shows that the text is rounded to fewer
// digits than an exact round trip needs.
TEST(FormatSettings, FloatToStrUsesCommaAndShortestForm) {
    struct Case { double value; const char* text; } cases[] = {
        {1500, "1500"}, {1.5, "1,5"}, {-0.25, "-0,25"}, {0, "0"}, {0.1 + 0.2, "0,3"},
        {1234567.891, "1234567,891"}, {1e20, "1E20"}, {1.5e-7, "1,5E-7"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(FormatSettings, StrToFloatAcceptsOnlyTheDecimalComma) {
    EXPECT_DOUBLE_EQ(*TryStrToFloat(QStringLiteral("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(*TryStrToFloat(QStringLiteral(" -2 ")), -2.0);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("1.5")).has_value());
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("abc")).has_value());
    EXPECT_FALSE(TryStrToFloat(QString()).has_value());
    EXPECT_THROW(StrToFloat(QStringLiteral("1,2,3")), std::invalid_argument);
}

TEST(FormatSettings, DatesFollowTheShortFormat) {
    const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(DateToStr(t.date()), QStringLiteral("05/03/2026"));
    EXPECT_EQ(DateTimeToStr(t), QStringLiteral("05/03/2026 14:07:09"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), t), QStringLiteral("2026-03-05 14:07"));
    // After hours "mm" means minutes, here 07; in "yyyy-mm-dd" above it is the month.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:mm"), t), QStringLiteral("14:07"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd 'de' mmmm"), t), QStringLiteral("05 de março"));
    EXPECT_EQ(*TryStrToDateTime(QStringLiteral("05/03/2026")), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(*TryStrToDateTime(QStringLiteral("5/3/2026 14:07")), QDateTime(QDate(2026, 3, 5), QTime(14, 7)));
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("31/02/2026")).has_value());
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("2026-03-05")).has_value());
}
