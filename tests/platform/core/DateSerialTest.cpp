#include <gtest/gtest.h>

#include <limits>

#include "platform/core/DateSerial.h"

using namespace zeldu;

TEST(DateSerial, KnownDays) {
    struct Case { QDateTime when; double serial; } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {QDateTime(QDate(2026, 12, 17), QTime(12, 0)), 46373.5},
        {QDateTime(QDate(1997, 10, 7), QTime(6, 0)), 35710.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(toDateSerial(c.when), c.serial) << c.when.toString().toStdString();
        EXPECT_EQ(fromDateSerial(c.serial), c.when) << c.serial;
    }
}

TEST(DateSerial, RoundTripKeepsMilliseconds) {
    const QDateTime t(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    EXPECT_EQ(fromDateSerial(toDateSerial(t)), t);
}

// A number that no day count holds (a DATE column may hold any number) is no date, rather than a
// conversion past the integers' range.
TEST(DateSerial, ANumberNoDayCountHoldsIsNoDate) {
    for (double serial : {1e300, -1e300, 9.3e18, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(fromDateSerial(serial).isValid()) << serial;
    EXPECT_TRUE(fromDateSerial(2958465.0).isValid());  // 31/12/9999
}
