/*
 * Checks the money type, which counts whole ten-thousandths, so that rounding, sums and text
 * output carry no binary fraction error.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "REVivavi/Currency.h"

namespace revivavi {
namespace {

TEST(Currency, RoundsToCentsHalfAwayFromZero) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {12345000, 123450}, {49, 0}, {50, 1}, {-50, -1}, {-49, 0}, {150, 2}, {0, 0},
    };
    // Raw 50 is half a cent and rounds to 1, raw 49 to 0; negative values mirror this.
    for (const auto& [raw, cents] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(Currency::FromRaw(raw).RoundedCents(), cents);
    }
}

TEST(Currency, FromDoubleKeepsTenThousandths) {
    EXPECT_EQ(Currency::FromDouble(1234.5).Raw(), 12345000);
    EXPECT_EQ(Currency::FromDouble(0.1 + 0.2).Raw(), 3000);  // no binary residue survives
    // Half of a ten-thousandth also rounds away from zero, giving -1.
    EXPECT_EQ(Currency::FromDouble(-0.00005).Raw(), -1);
}

TEST(Currency, SumsAreExact) {
    Currency total;
    // Each 0.1 is stored as exactly 1000, so ten of them make 10000, or 100 cents.
    for (int i = 0; i < 10; ++i) total += Currency::FromDouble(0.1);
    EXPECT_EQ(total, Currency::FromCents(100));
    EXPECT_LT(Currency::FromCents(1), Currency::FromCents(2));
    EXPECT_EQ((Currency::FromCents(500) - Currency::FromCents(125)).RoundedCents(), 375);
}

TEST(Currency, FormatsWithSeparators) {
    const auto fs = zeldu::TFormatSettings::brazilian();
    const std::pair<Currency, QString> cases[] = {
        {Currency::FromCents(0), "0,00"},
        {Currency::FromCents(123450), "1.234,50"},
        {Currency::FromCents(9999999999), "99.999.999,99"},
        {Currency::FromCents(-100000), "-1.000,00"},
        {Currency::FromCents(99), "0,99"},
        {Currency::FromRaw(12345), "1,23"},
    };
    // Raw 12345 is 1.2345 and prints as "1,23".
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(value.Format(fs), text);
    }
}

}  // namespace
}  // namespace revivavi
