/*
 * Checks the value type that fields and parameters exchange: how each kind converts to text,
 * number and date, which conversions are refused, and when two values are equal. The conversions
 * use the comma as decimal sign and day/month/year dates. Null and empty are separate states and
 * behave differently in both tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/Variant.h"

using namespace zeldu;

TEST(Variant, ConvertsAsTheOriginalsVariantCasts) {
    // Each case pairs a value with the cast to try on it, so one loop covers both results and
    // refusals. Null read as a number raises an error while an empty variant gives 0. The currency
    // factory takes ten-thousandths: 15000 / 10000 is 1.5, shown as "1,5". The value 2^40 does not
    // fit 32 bits and is refused, not cut.
    struct Case {
        const char* what;
        Variant value;
        std::function<QString(const Variant&)> read;
        const char* expected;  // nullptr: the cast raises EVariantTypeCast
    } cases[] = {
        {"half to even down", Variant(2.5), [](const Variant& v) { return QString::number(v.toInt()); }, "2"},
        {"half to even up", Variant(3.5), [](const Variant& v) { return QString::number(v.toInt()); }, "4"},
        {"decimal comma text", Variant("1,5"), [](const Variant& v) { return QString::number(v.toDouble()); },
         "1.5"},
        {"integer text", Variant(" 42 "), [](const Variant& v) { return QString::number(v.toInt()); }, "42"},
        {"bad number text", Variant("abc"), [](const Variant& v) { return QString::number(v.toDouble()); },
         nullptr},
        {"null as text", Variant::null(), [](const Variant& v) { return v.toString(); }, ""},
        {"null as number", Variant::null(), [](const Variant& v) { return QString::number(v.toInt()); },
         nullptr},
        {"empty as number", Variant(), [](const Variant& v) { return QString::number(v.toDouble()); }, "0"},
        {"double as text", Variant(1.5), [](const Variant& v) { return v.toString(); }, "1,5"},
        {"currency", Variant::fromCurrency(15000), [](const Variant& v) { return v.toString(); }, "1,5"},
        {"date as text", Variant::fromDate(QDate(2026, 1, 2)), [](const Variant& v) { return v.toString(); },
         "02/01/2026"},
        {"text as date", Variant("02/01/2026"),
         [](const Variant& v) { return v.toDateTime().toString(Qt::ISODate); }, "2026-01-02T00:00:00"},
        {"boolean as text", Variant(true), [](const Variant& v) { return v.toString(); }, "True"},
        {"too big for 32 bits", Variant::fromInt64(int64_t(1) << 40),
         [](const Variant& v) { return QString::number(v.toInt()); }, nullptr},
    };
    for (const Case& c : cases) {
        if (c.expected) {
            EXPECT_EQ(c.read(c.value), QString::fromUtf8(c.expected)) << c.what;
        } else {
            EXPECT_THROW(c.read(c.value), EVariantTypeCast) << c.what;
        }
    }
}

TEST(Variant, KindsAndEquality) {
    EXPECT_EQ(Variant::fromSmallint(2).type(), VarType::Smallint);
    EXPECT_EQ(Variant::fromByte(2).type(), VarType::Byte);
    EXPECT_EQ(Variant::fromSingle(2.0f).type(), VarType::Single);
    // An invalid date-time is stored as null, so no variant of a date kind results from it.
    EXPECT_EQ(Variant::fromDateTime(QDateTime()).type(), VarType::Null);
    // Numbers compare by value across their kinds, but text and dates never equal a number here,
    // even when they would convert to it. Null equals null, unlike in SQL, yet differs from empty.
    EXPECT_EQ(Variant::fromInteger(2), Variant::fromInt64(2));
    EXPECT_EQ(Variant(2.0), Variant(2));
    EXPECT_EQ(Variant::null(), Variant::null());
    EXPECT_NE(Variant::null(), Variant());
    EXPECT_NE(Variant("2"), Variant(2));
    EXPECT_NE(Variant::fromDate(2.0), Variant(2.0));
}
