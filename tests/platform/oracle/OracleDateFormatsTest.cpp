// Oracle's datetime format models both ways, TO_CHAR and TO_DATE, checked against what Oracle
// documents for a few fixed dates, and the range of days its DATE holds. The session is Brazil's
// (BRAZILIAN PORTUGUESE names, the week from Sunday); AMERICAN is asked for through the NLS
// parameter, as Oracle takes it.
#include <gtest/gtest.h>

#include <cmath>

#include "OracleTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/oracle/OracleFormats.h"

namespace zeldu::oracle {
namespace {

const NlsSettings kSession;
const char* const kAmerican = "NLS_DATE_LANGUAGE = AMERICAN";

double at(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0) {
    return toDateSerial(QDateTime(QDate(y, m, d), QTime(hh, mi, ss)));
}

// Fri 07/03/2025 14:05:09, day 66, ISO week 10, Julian day 2460742.
const double kFriday = at(2025, 3, 7, 14, 5, 9);
// Mon 30/12/2024 at midnight, day 365 of a leap year, in ISO week 1 of 2025.
const double kMonday = at(2024, 12, 30);
// Fri 01/01/2021 09:00, in ISO week 53 of 2020.
const double kNewYear = at(2021, 1, 1, 9);
// Tue 29/02/2000 23:59:59, the last second of a day of the 20th century.
const double kLeapDay = at(2000, 2, 29, 23, 59, 59);
// Wed 01/11/1905 06:07:08.
const double kOldDate = at(1905, 11, 1, 6, 7, 8);

// Runs what should fail and checks Oracle's code, and that the message names what it refuses.
template <class Fn>
void expectOracleError(Fn&& run, int code, const char* named, const std::string& what) {
    try {
        run();
        ADD_FAILURE() << what << " was taken";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), code) << what << ": " << e.what();
        if (named) {
            EXPECT_TRUE(e.text().contains(QLatin1String(named))) << what << ": " << e.what();
        }
    }
}

struct PrintCase {
    double date;
    const char* model;
    const char* nls;
    const char* text;
};

TEST(OracleDateFormats, PrintsEveryElementAsOracleDoes) {
    const PrintCase cases[] = {
        // numbers, with FM dropping leading zeros
        {kFriday, "DD/MM/YYYY", "", "07/03/2025"},
        {kFriday, "FMDD/MM/YYYY", "", "7/3/2025"},
        {kFriday, "FMDD/FMMM/YYYY", "", "7/03/2025"},  // a second FM turns it off
        {kFriday, "YYY YY Y Y,YYY RR RRRR", "", "025 25 5 2,025 25 2025"},
        {kOldDate, "YY FMYY YYY CC", "", "05 5 905 20"},
        {kFriday, "CC SCC FMSCC", "", "21  21 21"},
        {kLeapDay, "CC", "", "20"},
        {kFriday, "DDD D Q W WW IW IYYY", "", "066 6 1 1 10 10 2025"},
        {kMonday, "DDD D Q W WW IW IYYY IYY IY I", "", "365 2 4 5 53 01 2025 025 25 5"},
        {kNewYear, "DDD D W WW IW IYYY", "", "001 6 1 01 53 2020"},
        {kFriday, "J", "", "2460742"},
        {kLeapDay, "J", "", "2451604"},
        {kFriday, "HH HH12 HH24 MI SS SSSSS", "", "02 02 14 05 09 50709"},
        {kMonday, "HH HH24 SSSSS AM", "", "12 00 00000 AM"},
        {kLeapDay, "HH:MI:SS PM SSSSS", "", "11:59:59 PM 86399"},
        {kFriday, "HH24:MI:SSX", "", "14:05:09,"},
        // meridians and eras keep the element's case; A.M. has its dots
        {kFriday, "AM A.M. am p.m. Pm", "", "PM P.M. pm p.m. Pm"},
        {kOldDate, "AM a.m.", "", "AM a.m."},
        {kFriday, "AD B.C.", kAmerican, "AD A.D."},
        // month and day names in the session's language, padded to the longest unless FM
        {kFriday, "DD MON YYYY", "", "07 MAR 2025"},
        {kFriday, "DAY", "", "SEXTA-FEIRA  "},
        {kFriday, "Day|day|FMDay|DY|Dy|dy", "", "Sexta-Feira  |sexta-feira  |Sexta-Feira|SEX|Sex|sex"},
        {kFriday, "MONTH|Month|month|FMMonth|MON|Mon|mon", "",
         "MARÇO    |Março    |março    |Março|MAR|Mar|mar"},
        {kLeapDay, "Day Mon", "", "Terça-Feira   Fev"},
        {kOldDate, "DAY MONTH DY", "", "QUARTA-FEIRA  NOVEMBRO  QUA"},
        {kMonday, "Dy", "", "Seg"},
        {kFriday, "DAY MONTH DY MON", kAmerican, "FRIDAY    MARCH     FRI MAR"},
        {kOldDate, "fmDay, Month DD, YYYY", kAmerican, "Wednesday, November 1, 1905"},
        {kFriday, "Day", "NLS_DATE_LANGUAGE = 'BRAZILIAN PORTUGUESE'", "Sexta-Feira  "},
        // quoted text and punctuation as they stand
        {kFriday, "DD \"de\" Month \"de\" YYYY", "", "07 de Março     de 2025"},
        {kFriday, "FMDD \"de\" Month \"de\" YYYY", "", "7 de Março de 2025"},
        {kFriday, "YYYY-MM-DD\"T\"HH24:MI:SS", "", "2025-03-07T14:05:09"},
        {kFriday, "DD.MM;YY,HH24_MI", "", "07.03;25,14_05"},
        // Roman months, padded to four
        {kFriday, "RM|rm|FMRM", "", "III |iii |III"},
        {kOldDate, "RM", "", "XI  "},
        // TH and SP, always in English
        {kFriday, "DDTH DDth FMDDTH", "", "07TH 07th 7TH"},
        {kNewYear, "DDTH MMTH", "", "01ST 01ST"},
        {kLeapDay, "FMDDTH MMTH HH24TH", "", "29TH 2ND 23RD"},
        {kFriday, "DDSP Ddsp ddsp DDSPTH Ddspth", "", "SEVEN Seven seven SEVENTH Seventh"},
        {kFriday, "YYYYSP", "", "TWO THOUSAND TWENTY-FIVE"},
        {kLeapDay, "DdSpTh MMSP", "", "Twenty-Ninth TWO"},
        {kMonday, "HH24SP", "", "ZERO"},
    };
    for (const PrintCase& c : cases)
        EXPECT_EQ(formatDate(c.date, QString::fromUtf8(c.model), kSession, QString::fromUtf8(c.nls)),
                  QString::fromUtf8(c.text))
            << c.model;
}

struct RefusalCase {
    const char* model;
    const char* nls;
    int code;
    const char* named;
};

TEST(OracleDateFormats, AnElementItCannotPrintIsRefusedByName) {
    const RefusalCase cases[] = {
        {"DD MOM YYYY", "", 1821, "MOM"},
        {"DD de MM", "", 1822, "E"},  // unquoted "de" reads as D and E, the era of other calendars
        {"HH24:MI:SS.FF3", "", 1821, "FF3"},
        {"FF", "", 1821, "FF"},
        {"TZH:TZM", "", 1821, "TZH"},
        {"YEAR", "", 1821, "YEAR"},
        {"DL", "", 1821, "DL"},
        {"EE", "", 1822, "EE"},
        {"DD \"de", "", 1821, "aspas"},
        {"AD", "", 1821, "AD"},  // the stand-in has no Portuguese era texts
        {"DD", "NLS_DATE_LANGUAGE = KLINGON", 12702, "KLINGON"},
        {"DD", "NLS_CALENDAR = 'Persian'", 12702, "NLS_CALENDAR"},
    };
    for (const RefusalCase& c : cases)
        expectOracleError(
            [&] { formatDate(kFriday, QString::fromUtf8(c.model), kSession, QString::fromUtf8(c.nls)); },
            c.code, c.named, c.model);
}

struct ReadCase {
    const char* text;
    const char* model;
    const char* nls;
    double date;
};

// Defaults come from the clock: this year, this month, the 1st.
TEST(OracleDateFormats, ReadsWhatOracleReads) {
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    const double friday = at(2025, 3, 7);
    const ReadCase cases[] = {
        {"07-MAR-2025", "DD-MON-YYYY", "", friday},
        {"07-mar-2025", "DD-MON-YYYY", "", friday},
        {"07-MARÇO-2025", "DD-MON-YYYY", "", friday},  // MON takes the full name too
        {"07-Mar-2025", "DD-MM-YYYY", "", friday},     // and MM a name
        {"07-FEV-2025", "DD-MON-YYYY", "", at(2025, 2, 7)},
        {"07-MAR-2025", "DD-MON-YYYY", kAmerican, friday},
        {"7 de março de 2025", "DD \"de\" MONTH \"de\" YYYY", "", friday},
        {"sexta-feira, 07/03/2025", "DAY, DD/MM/YYYY", "", friday},
        {"Friday 07/03/2025", "Day DD/MM/YYYY", kAmerican, friday},
        {"2025/03/07", "YYYY-MM-DD", "", friday},  // any punctuation
        {"20250307", "YYYY-MM-DD", "", friday},    // left out where every digit is there
        {" 7/3/2025 ", "DD/MM/YYYY", "", friday},
        {"07/03/25", "DD/MM/RR", "", friday},
        {"07/03/99", "DD/MM/RR", "", at(1999, 3, 7)},
        {"07/03/99", "DD/MM/YY", "", at(2099, 3, 7)},
        {"07/03/2025", "DD/MM/YY", "", friday},  // four digits where YY stands
        {"07/03/2025", "DD/MM/RRRR", "", friday},
        {"07/03/2025 14:05", "DD/MM/YYYY HH24:MI:SS", "", at(2025, 3, 7, 14, 5)},
        {"07/03/2025", "DD/MM/YYYY HH24:MI", "", friday},  // time left out at the end
        {"02:05:09 PM", "HH:MI:SS AM", "", at(2025, 3, 1, 14, 5, 9)},
        {"12:30 a.m.", "HH12:MI A.M.", "", at(2025, 3, 1, 0, 30)},
        {"066 2025", "DDD YYYY", "", friday},
        {"2460742", "J", "", friday},
        {"50709", "SSSSS", "", at(2025, 3, 1, 14, 5, 9)},
        {"III/2025", "RM/YYYY", "", at(2025, 3, 1)},
        {"2,025 03 07", "Y,YYY MM DD", "", friday},
        {"5", "Y", "", at(2025, 3, 1)},
        {"07-03-2025", "FXDD-MM-YYYY", "", friday},
        {"7-03-2025", "FXFMDD-MM-YYYY", "", friday},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(parseDate(QString::fromUtf8(c.text), QString::fromUtf8(c.model), kSession,
                            QString::fromUtf8(c.nls)),
                  c.date)
            << c.text << " / " << c.model;
}

struct BadReadCase {
    const char* text;
    const char* model;
    const char* nls;
    int code;
};

TEST(OracleDateFormats, RefusesWhatOracleRefusesWithItsError) {
    const ScopedFixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    const BadReadCase cases[] = {
        {"07-03-2025", "DD-MON-YYYY", "", 1843},
        {"07-FEV-2025", "DD-MON-YYYY", kAmerican, 1843},
        {"07/13/2025", "DD/MM/YYYY", "", 1843},
        {"07/AB/2025", "DD/MM/YYYY", "", 1843},
        {"Z/2025", "RM/YYYY", "", 1843},
        {"07/03/2025x", "DD/MM/YYYY", "", 1830},
        {"07/03/2025 14:30", "DD/MM/YYYY", "", 1830},
        {"07/03", "DD/MM/YYYY", "", 1840},
        {"", "DD/MM/YYYY", "", 1840},
        {"AB/03/2025", "DD/MM/YYYY", "", 1858},
        {"31/02/2025", "DD/MM/YYYY", "", 1839},
        {"32/01/2025", "DD/MM/YYYY", "", 1847},
        {"07/03/0000", "DD/MM/YYYY", "", 1841},
        {"367 2024", "DDD YYYY", "", 1848},
        {"07/03/2025 24:00", "DD/MM/YYYY HH24:MI", "", 1850},
        {"13:00", "HH:MI", "", 1849},
        {"10:60", "HH24:MI", "", 1851},
        {"10:00:60", "HH24:MI:SS", "", 1852},
        {"86400", "SSSSS", "", 1853},
        {"0", "J", "", 1854},
        {"10:00 XM", "HH:MI AM", "", 1855},
        {"SEG 07/03/2025", "DY DD/MM/YYYY", "", 1835},  // 07/03/2025 is a Friday
        {"8 07/03/2025", "D DD/MM/YYYY", "", 1846},
        {"07 of 03", "DD \"de\" MM", "", 1861},
        {"07/03/2025", "FXDD-MM-YYYY", "", 1861},
        {"7-03-2025", "FXDD-MM-YYYY", "", 1862},
        {"21", "CC", "", 1820},
        {"1", "Q", "", 1820},
        {"10", "WW", "", 1820},
        {"10", "IW", "", 1820},
        {"07TH", "DDTH", "", 1820},
        {"07 07", "DD DD", "", 1810},
        {"2025 25", "YYYY YY", "", 1812},
        {"03 MAR", "MM MON", "", 1816},
        {"10 10", "HH HH24", "", 1813},
        {"6 SEX", "D DY", "", 1817},
        {"14 PM", "HH24 AM", "", 1818},
        {"2460742 066", "J DDD", "", 1811},
        {"07/03/2025 00:00:00,5", "DD/MM/YYYY HH24:MI:SS,FF", "", 1821},
    };
    for (const BadReadCase& c : cases)
        expectOracleError(
            [&] {
                parseDate(QString::fromUtf8(c.text), QString::fromUtf8(c.model), kSession,
                          QString::fromUtf8(c.nls));
            },
            c.code, nullptr, std::string(c.text) + " / " + c.model);
}

// A text where Oracle expects a date (a bind for a DATE column) reads with the session's format,
// with a time of day after it when it has one.
TEST(OracleDateFormats, SessionTextsReadWithTheSessionFormat) {
    const double serial = at(2025, 3, 5, 14, 30, 15);
    EXPECT_EQ(parseSessionDate("05/03/2025 14:30:15", kSession), serial);
    EXPECT_EQ(parseSessionDate("05/03/2025", kSession), at(2025, 3, 5));
    EXPECT_EQ(parseSessionDate("05-03-2025", kSession), at(2025, 3, 5));  // any punctuation, as Oracle
    EXPECT_EQ(parseSessionDate("0503/2025", kSession), at(2025, 3, 5));   // every digit there
    for (const char* bad : {"31/02/2025", "5/3", "", "05/03/2025 25:00", "05/03/2025x"})
        EXPECT_THROW(parseSessionDate(QString::fromUtf8(bad), kSession), OracleError) << bad;
}

// Oracle's DATE holds the days from Julian day 1, the first TO_DATE reads with 'J', to 31/12/9999;
// the engine's day numbers go on both ways.
TEST(OracleDateFormats, OraclesDateRangeEndsOnBothSides) {
    const double first = toDateSerial(QDate::fromJulianDay(1));
    const double last = at(9999, 12, 31, 23, 59, 59);
    for (double serial : {first, last, at(2025, 3, 7)}) EXPECT_EQ(withinDateRange(serial), serial);
    for (double serial :
         {first - 1, at(9999, 12, 31) + 1, last + 0.99999, 1e9, -1e9, std::nan(""), HUGE_VAL}) {
        try {
            withinDateRange(serial);
            ADD_FAILURE() << serial << " was taken";
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 1841) << serial;
        }
    }
}

}  // namespace
}  // namespace zeldu::oracle
