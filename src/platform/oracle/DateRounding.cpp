#include "platform/oracle/DateRounding.h"

#include <QDateTime>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/core/DateSerial.h"
#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Connection.h"
#include "platform/oracle/DateFormatModel.h"

namespace zeldu::oracle {

namespace {

enum class RoundingUnit {
    Century,
    Year,
    IsoYear,
    Quarter,
    Month,
    WeekOfYear,   // weeks from January 1st
    IsoWeek,      // weeks from Monday
    WeekOfMonth,  // weeks from the month's first day
    Day,
    StartOfWeek,  // Sunday, as the week starts in territory BRAZIL (D is 1 on Sundays)
    Hour,
    Minute
};

// Oracle's units of ROUND and TRUNC of a date, by the elements that name them; every other element is
// no unit.
const std::pair<DateElement, RoundingUnit> kUnitsByElement[] = {
    {DateElement::Century, RoundingUnit::Century},
    {DateElement::SignedCentury, RoundingUnit::Century},
    {DateElement::SignedYear, RoundingUnit::Year},
    {DateElement::Year, RoundingUnit::Year},
    {DateElement::Year3, RoundingUnit::Year},
    {DateElement::Year2, RoundingUnit::Year},
    {DateElement::Year1, RoundingUnit::Year},
    {DateElement::IsoYear, RoundingUnit::IsoYear},
    {DateElement::IsoYear3, RoundingUnit::IsoYear},
    {DateElement::IsoYear2, RoundingUnit::IsoYear},
    {DateElement::IsoYear1, RoundingUnit::IsoYear},
    {DateElement::Quarter, RoundingUnit::Quarter},
    {DateElement::MonthName, RoundingUnit::Month},
    {DateElement::MonthAbbr, RoundingUnit::Month},
    {DateElement::Month, RoundingUnit::Month},
    {DateElement::RomanMonth, RoundingUnit::Month},
    {DateElement::WeekOfYear, RoundingUnit::WeekOfYear},
    {DateElement::IsoWeek, RoundingUnit::IsoWeek},
    {DateElement::WeekOfMonth, RoundingUnit::WeekOfMonth},
    {DateElement::DayOfYear, RoundingUnit::Day},
    {DateElement::DayOfMonth, RoundingUnit::Day},
    {DateElement::Julian, RoundingUnit::Day},
    {DateElement::DayName, RoundingUnit::StartOfWeek},
    {DateElement::DayAbbr, RoundingUnit::StartOfWeek},
    {DateElement::DayOfWeek, RoundingUnit::StartOfWeek},
    {DateElement::Hour12, RoundingUnit::Hour},
    {DateElement::Hour24, RoundingUnit::Hour},
    {DateElement::Minute, RoundingUnit::Minute},
};

[[noreturn]] void refusePrecision(int code, const char* what, const QString& written) {
    throw OracleError(QStringLiteral("ORA-%1: %2 (%3)")
                          .arg(code, 5, 10, QChar(u'0'))
                          .arg(QString::fromUtf8(what), ValorCitado(written, 40)),
                      code);
}

// The elements of a unit; a text that is no model is told whole, as a unit is short.
std::vector<DateFormatItem> elementsOf(const QString& written, const NlsSettings& nls) {
    try {
        return readDateModel(written, DateModelUse::Round, dateLanguageFor(nls, QString()));
    } catch (const OracleError& e) {
        if (e.code() != 1821) throw;
        refusePrecision(1821, "formato de data não reconhecido", written);
    }
}

RoundingUnit unitNamed(const QString& written, const NlsSettings& nls) {
    std::optional<RoundingUnit> unit;
    for (const DateFormatItem& item : elementsOf(written, nls)) {
        if (item.element == DateElement::Literal) continue;
        const auto* known = std::find_if(std::begin(kUnitsByElement), std::end(kUnitsByElement),
                                         [&](const auto& entry) { return entry.first == item.element; });
        if (known == std::end(kUnitsByElement))
            refusePrecision(1899, "especificador de precisão inválido", item.written.toUpper());
        if (unit) refusePrecision(1898, "especificadores de precisão demais", written);
        unit = known->second;
    }
    if (!unit) refusePrecision(1899, "especificador de precisão inválido", written);
    return *unit;
}

// The unit a date falls in: where it starts, where the next one starts, and whether ROUND goes on to
// the next.
struct Period {
    QDateTime start;
    QDateTime next;
    bool pastHalf;
};

QDateTime startOfDay(const QDate& date) { return QDateTime(date, QTime(0, 0), Qt::UTC); }

Period calendarPeriod(const QDate& start, const QDate& next, bool pastHalf) {
    return {startOfDay(start), startOfDay(next), pastHalf};
}

// A week, a day, an hour or a minute rounds up from its middle on: a day at noon, a week at half past
// three days.
Period fixedPeriod(const QDateTime& start, qint64 lengthMs, const QDateTime& when) {
    return {start, start.addMSecs(lengthMs), start.msecsTo(when) * 2 >= lengthMs};
}

// Oracle's centuries start on years ending in 01 (2001 to 2100); before Christ they run back from a
// year ending in 00 (200 BC to 101 BC). QDate has no year 0.
int firstYearOfCentury(int year) {
    return year > 0 ? (year - 1) / 100 * 100 + 1 : -((-year - 1) / 100 + 1) * 100;
}

int yearAfter(int year) { return year == -1 ? 1 : year + 1; }

// The Monday of the ISO year's first week, the one that holds January 4th.
QDate startOfIsoYear(int year) {
    const QDate fourth(year, 1, 4);
    return fourth.addDays(1 - fourth.dayOfWeek());
}

Period periodOf(const QDateTime& when, RoundingUnit unit) {
    const QDate date = when.date();
    const QTime time = when.time();
    constexpr qint64 kDayMs = 86400000;
    switch (unit) {
        case RoundingUnit::Century: {
            const QDate start(firstYearOfCentury(date.year()), 1, 1);
            return calendarPeriod(start, start.addYears(100), date.year() - start.year() >= 50);
        }
        case RoundingUnit::Year: {
            const QDate start(date.year(), 1, 1);
            return calendarPeriod(start, start.addYears(1), date.month() >= 7);
        }
        case RoundingUnit::IsoYear: {
            // ROUND takes the ISO year of the calendar year, or of the next one from July 1st on.
            int isoYear = 0;
            date.weekNumber(&isoYear);
            const int nearer = date.month() >= 7 ? yearAfter(date.year()) : date.year();
            return calendarPeriod(startOfIsoYear(isoYear), startOfIsoYear(yearAfter(isoYear)),
                                  nearer != isoYear);
        }
        case RoundingUnit::Quarter: {
            const int monthInQuarter = (date.month() - 1) % 3;  // 0 to 2
            const QDate start(date.year(), date.month() - monthInQuarter, 1);
            return calendarPeriod(start, start.addMonths(3),
                                  monthInQuarter == 2 || (monthInQuarter == 1 && date.day() >= 16));
        }
        case RoundingUnit::Month: {
            const QDate start(date.year(), date.month(), 1);
            return calendarPeriod(start, start.addMonths(1), date.day() >= 16);
        }
        case RoundingUnit::WeekOfYear:
            return fixedPeriod(startOfDay(date.addDays(-((date.dayOfYear() - 1) % 7))), 7 * kDayMs, when);
        case RoundingUnit::IsoWeek:
            return fixedPeriod(startOfDay(date.addDays(1 - date.dayOfWeek())), 7 * kDayMs, when);
        case RoundingUnit::WeekOfMonth:
            return fixedPeriod(startOfDay(date.addDays(-((date.day() - 1) % 7))), 7 * kDayMs, when);
        case RoundingUnit::StartOfWeek:
            return fixedPeriod(startOfDay(date.addDays(-(date.dayOfWeek() % 7))), 7 * kDayMs, when);
        case RoundingUnit::Day:
            return fixedPeriod(startOfDay(date), kDayMs, when);
        case RoundingUnit::Hour:
            return fixedPeriod(QDateTime(date, QTime(time.hour(), 0), Qt::UTC), 3600000, when);
        case RoundingUnit::Minute:
            return fixedPeriod(QDateTime(date, QTime(time.hour(), time.minute()), Qt::UTC), 60000, when);
    }
    return {when, when, false};
}

Period periodOf(double serial, const QString& unit, const NlsSettings& nls) {
    const RoundingUnit named = unitNamed(unit, nls);
    return periodOf(fromDateSerial(withinDateRange(serial), Qt::UTC), named);
}

}  // namespace

double truncateDate(double serial, const QString& unit, const NlsSettings& nls) {
    return withinDateRange(toDateSerial(periodOf(serial, unit, nls).start));
}

double roundDate(double serial, const QString& unit, const NlsSettings& nls) {
    const Period period = periodOf(serial, unit, nls);
    return withinDateRange(toDateSerial(period.pastHalf ? period.next : period.start));
}

}  // namespace zeldu::oracle
