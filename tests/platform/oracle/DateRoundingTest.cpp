// TRUNC and ROUND of a date to each of Oracle's units, with the half-way rule Oracle documents for
// each. The session is Brazil's: the week starts on Sunday.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/core/DateSerial.h"
#include "platform/oracle/DateRounding.h"

namespace zeldu::oracle {
namespace {

const NlsSettings kBrazilianSession;

double moment(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0) {
    return toDateSerial(QDateTime(QDate(y, m, d), QTime(hh, mi, ss)));
}

QString shown(double serial) {
    return fromDateSerial(serial, Qt::UTC).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Fri 07/03/2025 14:30:40: day 66 of a year that starts on a Wednesday, in the week of Sunday 02/03,
// of Monday 03/03 (ISO), and of Saturday 01/03, the month's first day.
const double kFridayAfternoon = moment(2025, 3, 7, 14, 30, 40);

struct UnitCase {
    double date;
    const char* units;  // spellings of one unit, blank-separated
    const char* truncated;
    const char* rounded;
};

TEST(DateRounding, EveryUnitOfOraclesTable) {
    const UnitCase cases[] = {
        // a century starts on a year ending in 01
        {kFridayAfternoon, "CC SCC", "01/01/2001 00:00:00", "01/01/2001 00:00:00"},
        {kFridayAfternoon, "SYYYY YYYY YEAR SYEAR YYY YY Y year", "01/01/2025 00:00:00",
         "01/01/2025 00:00:00"},
        // the ISO year 2025 starts on Monday 30/12/2024
        {kFridayAfternoon, "IYYY IYY IY I", "30/12/2024 00:00:00", "30/12/2024 00:00:00"},
        {kFridayAfternoon, "Q", "01/01/2025 00:00:00", "01/04/2025 00:00:00"},
        {kFridayAfternoon, "MONTH MON MM RM mm", "01/03/2025 00:00:00", "01/03/2025 00:00:00"},
        // the weekday of January 1st, a Wednesday: 2 days and a half gone, 4 and a half to come
        {kFridayAfternoon, "WW", "05/03/2025 00:00:00", "05/03/2025 00:00:00"},
        {kFridayAfternoon, "IW", "03/03/2025 00:00:00", "10/03/2025 00:00:00"},
        {kFridayAfternoon, "W", "01/03/2025 00:00:00", "08/03/2025 00:00:00"},
        {kFridayAfternoon, "DDD DD J", "07/03/2025 00:00:00", "08/03/2025 00:00:00"},
        {kFridayAfternoon, "DAY DY D", "02/03/2025 00:00:00", "09/03/2025 00:00:00"},
        {kFridayAfternoon, "HH HH12 HH24", "07/03/2025 14:00:00", "07/03/2025 15:00:00"},
        {kFridayAfternoon, "MI", "07/03/2025 14:30:00", "07/03/2025 14:31:00"},
        // a date in the ISO year before its calendar year's
        {moment(2021, 1, 1, 9), "IYYY", "30/12/2019 00:00:00", "04/01/2021 00:00:00"},
        // Oracle's century of 2000 is the one of 1901
        {moment(2000, 5, 1), "CC", "01/01/1901 00:00:00", "01/01/2001 00:00:00"},
    };
    for (const UnitCase& c : cases) {
        for (const QString& unit : QString::fromUtf8(c.units).split(u' ')) {
            EXPECT_EQ(shown(truncateDate(c.date, unit, kBrazilianSession)), QString::fromUtf8(c.truncated))
                << "TRUNC " << unit.toStdString();
            EXPECT_EQ(shown(roundDate(c.date, unit, kBrazilianSession)), QString::fromUtf8(c.rounded))
                << "ROUND " << unit.toStdString();
        }
    }
}

struct HalfCase {
    const char* unit;
    double lastDown;  // the last moment ROUND keeps in its unit
    double firstUp;   // the first it takes to the next
    const char* down;
    const char* up;
};

// ROUND goes up from July 1st for a year, from the 16th day of a quarter's second month, from the
// 16th of a month, at half a week, at noon, at half an hour and at half a minute.
TEST(DateRounding, RoundsUpWhereOracleSaysForEachUnit) {
    const HalfCase cases[] = {
        {"CC", moment(2050, 12, 31, 23, 59, 59), moment(2051, 1, 1), "01/01/2001 00:00:00",
         "01/01/2101 00:00:00"},
        {"YYYY", moment(2025, 6, 30, 23, 59, 59), moment(2025, 7, 1), "01/01/2025 00:00:00",
         "01/01/2026 00:00:00"},
        {"IYYY", moment(2025, 6, 30, 23, 59, 59), moment(2025, 7, 1), "30/12/2024 00:00:00",
         "29/12/2025 00:00:00"},
        {"Q", moment(2025, 5, 15, 23, 59, 59), moment(2025, 5, 16), "01/04/2025 00:00:00",
         "01/07/2025 00:00:00"},
        {"MM", moment(2025, 3, 15, 23, 59, 59), moment(2025, 3, 16), "01/03/2025 00:00:00",
         "01/04/2025 00:00:00"},
        {"D", moment(2025, 3, 5, 11, 59, 59), moment(2025, 3, 5, 12), "02/03/2025 00:00:00",
         "09/03/2025 00:00:00"},
        {"IW", moment(2025, 3, 6, 11, 59, 59), moment(2025, 3, 6, 12), "03/03/2025 00:00:00",
         "10/03/2025 00:00:00"},
        {"DD", moment(2025, 3, 7, 11, 59, 59), moment(2025, 3, 7, 12), "07/03/2025 00:00:00",
         "08/03/2025 00:00:00"},
        {"HH24", moment(2025, 3, 7, 14, 29, 59), moment(2025, 3, 7, 14, 30), "07/03/2025 14:00:00",
         "07/03/2025 15:00:00"},
        {"MI", moment(2025, 3, 7, 14, 5, 29), moment(2025, 3, 7, 14, 5, 30), "07/03/2025 14:05:00",
         "07/03/2025 14:06:00"},
    };
    for (const HalfCase& c : cases) {
        const QString unit = QString::fromUtf8(c.unit);
        EXPECT_EQ(shown(roundDate(c.lastDown, unit, kBrazilianSession)), QString::fromUtf8(c.down)) << c.unit;
        EXPECT_EQ(shown(roundDate(c.firstUp, unit, kBrazilianSession)), QString::fromUtf8(c.up)) << c.unit;
    }
}

struct RefusedCase {
    double date;
    const char* unit;
    int code;
};

// A text that is no element of a date's model, an element that is no unit, two units, and a result
// past the last day Oracle's DATE holds.
TEST(DateRounding, RefusesWithOraclesErrors) {
    const RefusedCase cases[] = {
        {kFridayAfternoon, "XYZ", 1821},        {kFridayAfternoon, "DD MOM", 1821},
        {kFridayAfternoon, "SS", 1899},         {kFridayAfternoon, "SSSSS", 1899},
        {kFridayAfternoon, "AM", 1899},         {kFridayAfternoon, "RRRR", 1899},
        {kFridayAfternoon, "-", 1899},          {kFridayAfternoon, "YYYYMM", 1898},
        {kFridayAfternoon, "DD/MM/YYYY", 1898}, {moment(9999, 1, 1), "YYYY", 0},
        {moment(9999, 12, 31, 12), "DD", 1841}, {moment(9999, 7, 1), "YYYY", 1841},
        {moment(9999, 12, 31) + 1, "DD", 1841},
    };
    for (const RefusedCase& c : cases) {
        try {
            roundDate(c.date, QString::fromUtf8(c.unit), kBrazilianSession);
            EXPECT_EQ(c.code, 0) << "ROUND " << c.unit << " was taken";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), c.code) << c.unit << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace zeldu::oracle
