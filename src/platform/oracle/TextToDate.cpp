// TO_DATE: a text read through a format model with Oracle's rules. Without FX, blanks between
// elements are skipped, any punctuation matches the model's punctuation (or may be left out where
// the digits are all there), numbers may have fewer digits than their element, a month may be given
// by name where MM stands, and time elements at the end may be left out. Missing parts take Oracle's
// defaults: this year, this month, the 1st, midnight.
#include <QDateTime>
#include <map>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/oracle/Connection.h"
#include "platform/oracle/DateFormatModel.h"

namespace zeldu::oracle {

namespace {

// Each refusal in this file leaves through here. The code is padded to five digits, so 1812 shows
// as ORA-01812, while OracleError also receives the bare number. Because the function never
// returns, callers need no break or return after it.
[[noreturn]] void dateError(int code, const char* what, const QString& detail = QString()) {
    QString text = QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QChar(u'0')).arg(QString::fromUtf8(what));
    if (!detail.isEmpty()) text += QStringLiteral(" (%1)").arg(detail);
    throw OracleError(text, code);
}

// Elements that fix the same part of a date: Oracle takes each part once.
enum class Part {
    // Covers what fixes no part of a date, such as literals and the radix character. These may
    // repeat in a model, and checkParts passes over them.
    None,
    Year,
    Month,
    DayOfMonth,
    DayOfYear,
    DayOfWeek,
    Julian,
    Hour,
    Minute,
    Second,
    SecondOfDay,
    Meridian,
    Era
};

// Folds the different spellings of one part into a single value, so that YYYY and RR in the same
// model count as the year given twice. An element without a case here escapes the duplicate check.
Part partOf(DateElement e) {
    switch (e) {
        case DateElement::Year:
        case DateElement::SignedYear:
        case DateElement::Year3:
        case DateElement::Year2:
        case DateElement::Year1:
        case DateElement::YearComma:
        case DateElement::RoundYear:
        case DateElement::RoundYear2:
            return Part::Year;
        case DateElement::Month:
        case DateElement::MonthName:
        case DateElement::MonthAbbr:
        case DateElement::RomanMonth:
            return Part::Month;
        case DateElement::DayOfMonth:
            return Part::DayOfMonth;
        case DateElement::DayOfYear:
            return Part::DayOfYear;
        case DateElement::DayOfWeek:
        case DateElement::DayName:
        case DateElement::DayAbbr:
            return Part::DayOfWeek;
        case DateElement::Julian:
            return Part::Julian;
        case DateElement::Hour12:
        case DateElement::Hour24:
            return Part::Hour;
        case DateElement::Minute:
            return Part::Minute;
        case DateElement::Second:
            return Part::Second;
        case DateElement::SecondOfDay:
            return Part::SecondOfDay;
        case DateElement::Meridian:
        case DateElement::MeridianDots:
            return Part::Meridian;
        case DateElement::Era:
        case DateElement::EraDots:
            return Part::Era;
        default:
            return Part::None;
    }
}

// Narrower than isTimeElement: a meridian mark or a literal does not count. parseSessionDate uses
// it to see whether the session format already has a time of its own.
bool fixesTime(DateElement e) {
    const Part p = partOf(e);
    return p == Part::Hour || p == Part::Minute || p == Part::Second || p == Part::SecondOfDay;
}

// What may be left out at the end of the text: the time of day and what goes with it.
bool isTimeElement(DateElement e) {
    // Part::None counts as well, so the colons between hours, minutes and seconds do not stop the
    // tail of a model from being left out.
    const Part p = partOf(e);
    return p == Part::Hour || p == Part::Minute || p == Part::Second || p == Part::SecondOfDay ||
           p == Part::Meridian || p == Part::None;
}

// The refusals Oracle gives a model before it reads anything.
void checkParts(const std::vector<DateFormatItem>& items) {
    // Keeps the element and not just the part, because the checks after the loop must tell HH24
    // from HH12 and a signed year from a plain one.
    std::map<Part, DateElement> seen;
    auto has = [&](Part p) { return seen.count(p) > 0; };
    for (const DateFormatItem& item : items) {
        const Part part = partOf(item.element);
        if (part == Part::None) continue;
        if (has(part)) {
            const QString named = item.written.toUpper();
            // No case needs a break, since dateError throws.
            switch (part) {
                case Part::Year:
                    dateError(1812, "o ano só pode ser especificado uma vez", named);
                case Part::Month:
                    dateError(1816, "o mês só pode ser especificado uma vez", named);
                case Part::Hour:
                    dateError(1813, "a hora só pode ser especificada uma vez", named);
                case Part::DayOfWeek:
                    dateError(1817, "o dia da semana só pode ser especificado uma vez", named);
                default:
                    dateError(1810, "o código de formato aparece duas vezes", named);
            }
        }
        seen[part] = item.element;
    }
    // These pairs are tested after the loop so that their order in the model does not matter.
    // has() comes before seen[], which would otherwise insert the missing part.
    if (has(Part::Meridian) && has(Part::Hour) && seen[Part::Hour] == DateElement::Hour24)
        dateError(1818, "'HH24' impede o uso do indicador meridiano");
    if (has(Part::Julian) && has(Part::DayOfYear))
        dateError(1811, "a data juliana impede o uso do dia do ano");
    if (has(Part::Era) && has(Part::Year) && seen[Part::Year] == DateElement::SignedYear)
        dateError(1819, "o ano com sinal impede o uso de BC/AD");
}

// Walks the model's items and the text side by side. read() moves at_ through the text,
// readElement stores what it finds in the optional fields, and toSerial combines them once the
// whole text is consumed. An object serves for one reading, as neither the position nor the fields
// are reset.
class DateReader {
  public:
    // optionalTime: the index of the blank before a time of day that the text may leave out, or -1.
    DateReader(const QString& text, const std::vector<DateFormatItem>& items, const DateLanguage& language,
               const NlsSettings& nls, int optionalTime = -1)
        : text_(text), items_(items), language_(language), nls_(nls), optionalTime_(optionalTime) {}

    double read() {
        // The loop may stop early when the text runs out and only time elements remain. The fields
        // not reached stay empty and take their defaults in dateOf and timeOf.
        for (int k = 0; k < int(items_.size()); ++k) {
            const DateFormatItem& item = items_[k];
            if (k == optionalTime_) {
                if (atEnd()) break;
                // The blank literal alone would accept zero blanks. With a DD/MM/YYYY session
                // format, "01/02/20245" would then give 2024 and hour 5; here it ends in
                // ORA-01830.
                if (!text_[at_].isSpace()) refuseRest();  // a fifth digit of the year is no hour
            }
            if (item.element == DateElement::Literal) {
                matchLiteral(item, item.written);
                continue;
            }
            // Under FX a blank before an element is not skipped, so the element itself has to
            // refuse it.
            if (!item.exact) skipBlanks();
            // For "DD/MM/YYYY HH24:MI", the text "01/02/2024" ends before HH24 and is accepted as
            // midnight, whereas "01/02" ends before the year and raises ORA-01840. Past this check
            // readElement may look at text_[at_] without testing for the end.
            if (atEnd()) {
                if (onlyTimeFrom(k)) break;
                dateError(1840, "valor de entrada insuficiente para o formato de data",
                          item.written.toUpper());
            }
            readElement(item, k);
        }
        // Trailing blanks are accepted even under FX; anything else left over is refused.
        skipBlanks();
        if (!atEnd()) refuseRest();
        return toSerial();
    }

  private:
    // Quotes at most 20 characters of the unread text, starting at the current position.
    [[noreturn]] void refuseRest() const {
        dateError(1830, "a imagem do formato de data termina antes de converter a string de entrada inteira",
                  text_.mid(at_, 20));
    }
    bool atEnd() const { return at_ >= text_.size(); }
    void skipBlanks() {
        while (!atEnd() && text_[at_].isSpace()) ++at_;
    }
    // Looks at each item from k to the end of the model. A date element after the time, as in
    // "HH24:MI DD", makes the answer false, so that text must go on.
    bool onlyTimeFrom(int k) const {
        for (; k < int(items_.size()); ++k)
            if (!isTimeElement(items_[k].element)) return false;
        return true;
    }
    // Tells whether the digits that follow may belong to the next element. In "YYMMDD" the text
    // "240115" must give year 24 and leave 01 for the month, so readShortYear must not take four
    // digits there.
    bool nextIsNumeric(int k) const {
        return k + 1 < int(items_.size()) && isNumericElement(items_[k + 1].element);
    }

    // Compares character by character. Under FX the text must match exactly, case included.
    // Otherwise letters and digits ignore case, blanks match any number of blanks, even none, and
    // the end of the text is no error here: read() decides whether the text was long enough.
    void matchLiteral(const DateFormatItem& item, const QString& literal) {
        for (const QChar ch : literal) {
            if (item.exact) {
                if (atEnd() || text_[at_] != ch)
                    dateError(1861, "literal não corresponde à string de formato", literal);
                ++at_;
            } else if (ch.isSpace()) {
                skipBlanks();
            } else if (ch.isLetterOrNumber()) {
                skipBlanks();
                // Running out of text inside a literal is left to read(), which accepts it if only
                // time elements follow.
                if (atEnd()) return;
                if (text_[at_].toUpper() != ch.toUpper())
                    dateError(1861, "literal não corresponde à string de formato", literal);
                ++at_;
            } else {
                // Any punctuation matches; where the text goes straight on, the punctuation was left out.
                skipBlanks();
                // With "DD/MM/YYYY" the text "15-01-2024" passes because "-" is consumed for "/".
                // In "15012024" the next character is a digit, so nothing is consumed and MM reads
                // 01.
                if (!atEnd() && !text_[at_].isLetterOrNumber()) ++at_;
            }
        }
    }

    // Up to maxDigits digits (fewer without FX, or with FM).
    int readNumber(const DateFormatItem& item, int maxDigits) {
        // Stopping at maxDigits is what splits digits written without separators between their
        // elements.
        const int start = at_;
        while (!atEnd() && at_ - start < maxDigits && text_[at_].isDigit()) ++at_;
        if (at_ == start)
            dateError(1858, "foi localizado um caractere não numérico onde se esperava um numérico",
                      item.written.toUpper() + QStringLiteral(": ") + text_.mid(at_, 10));
        // FX asks for the full width: "5" for DD raises ORA-01862, while "05" passes. Without FX,
        // or with fill set on the item, "5" is enough.
        if (item.exact && !item.fill && at_ - start != maxDigits)
            dateError(1862, "o valor numérico não corresponde ao tamanho do item de formato",
                      item.written.toUpper());
        // The callers ask for at most seven digits, so the value fits an int.
        return text_.mid(start, at_ - start).toInt();
    }

    // A year of two digits may come as four where the model goes on with punctuation ("YY" read as
    // "YYYY", "RR" as "RRRR").
    int readShortYear(const DateFormatItem& item, int k, bool& full) {
        // Reads two digits first, then goes on to at most four if more digits follow. For RR,
        // "2024" first gives 20, then 2024 with full set, which tells the caller not to add a
        // century. "24" leaves full false.
        const int start = at_;
        int value = readNumber(item, 2);
        full = false;
        // FX rules the longer form out, and so does a numeric element straight after, whose digits
        // these would be.
        if (!item.exact && at_ - start == 2 && !nextIsNumeric(k) && !atEnd() && text_[at_].isDigit()) {
            while (!atEnd() && at_ - start < 4 && text_[at_].isDigit()) ++at_;
            value = text_.mid(start, at_ - start).toInt();
            full = true;
        }
        return value;
    }

    // The longest of the names that the text goes on with, as its index; -1 when none.
    int readName(const QStringList& names) {
        // The longest match wins so that a full name is not cut at its abbreviation: "MARCH" read
        // as "MAR" would leave "CH" to fail later. On equal length the first in the list is kept.
        // The position moves only on a match.
        int best = -1;
        for (int n = 0; n < names.size(); ++n)
            if ((best < 0 || names[n].size() > names[best].size()) &&
                QStringView(text_).mid(at_, names[n].size()).compare(names[n], Qt::CaseInsensitive) == 0)
                best = n;
        if (best >= 0) at_ += int(names[best].size());
        return best;
    }

    // The list may hold several runs of the same count names, full names first and abbreviations
    // after them. The remainder brings each run back to one numbering: index 14 in the month list
    // is 14 % 12 = 2, the third month. Each run must therefore have exactly count entries in the
    // same order.
    int readNamed(const DateFormatItem& item, const QStringList& names, int count, int code,
                  const char* what) {
        const int index = readName(names);
        if (index < 0)
            dateError(code, what, item.written.toUpper() + QStringLiteral(": ") + text_.mid(at_, 12));
        return index % count;
    }

    // Full names and abbreviations are tried together, so MONTH and MON accept either form, and so
    // does MM when the text has no digit there.
    QStringList monthNames() const {
        return namesOf(DateElement::MonthName, language_) + namesOf(DateElement::MonthAbbr, language_);
    }

    // Expects read() to have checked that text remains. Ranges that depend on one element alone
    // are checked here; those that need several, such as the last day of the month, wait for
    // dateOf.
    void readElement(const DateFormatItem& item, int k) {
        const int thisYear = Clock::today().year();
        bool full = false;
        switch (item.element) {
            case DateElement::Year:
            case DateElement::RoundYear: {
                const int start = at_;
                const int value = readNumber(item, 4);
                // RRRR rounds only a year of one or two digits: "24" goes through roundYear, while
                // "0024" has four digits and stays year 24. YYYY takes "24" as year 24.
                year_ = item.element == DateElement::RoundYear && at_ - start <= 2
                            ? roundYear(value, thisYear)
                            : value;
                if (*year_ == 0) refuseDateOutOfRange();
                break;
            }
            case DateElement::SignedYear: {
                // The sign is noted before it is skipped, because readNumber takes digits only. A
                // missing sign means a positive year.
                const bool negative = !atEnd() && text_[at_] == u'-';
                if (!atEnd() && (text_[at_] == u'-' || text_[at_] == u'+')) ++at_;
                year_ = readNumber(item, 4) * (negative ? -1 : 1);
                if (*year_ == 0) refuseDateOutOfRange();
                break;
            }
            case DateElement::Year3:
                // Only the missing leading digits come from today: in 2025, "998" gives 2998, with
                // no rounding to the nearest year.
                year_ = thisYear / 1000 * 1000 + readNumber(item, 3);
                break;
            case DateElement::Year2: {
                const int value = readShortYear(item, k, full);
                // The current century is added without rounding: in 2025, "98" gives 2098 for YY,
                // where RR gives 1998.
                year_ = full ? value : thisYear / 100 * 100 + value;
                break;
            }
            case DateElement::RoundYear2: {
                const int value = readShortYear(item, k, full);
                year_ = full ? value : roundYear(value, thisYear);
                break;
            }
            case DateElement::Year1:
                year_ = thisYear / 10 * 10 + readNumber(item, 1);
                break;
            case DateElement::YearComma: {
                // The comma is optional, so "2,024" and "2024" both give 2 * 1000 + 24.
                const int thousands = readNumber(item, 1);
                if (!atEnd() && text_[at_] == u',') ++at_;
                year_ = thousands * 1000 + readNumber(item, 3);
                if (*year_ == 0) refuseDateOutOfRange();
                break;
            }
            case DateElement::Month:
                if (text_[at_].isDigit())
                    month_ = readNumber(item, 2);
                else
                    month_ = readNamed(item, monthNames(), 12, 1843, "não é um mês válido") + 1;
                // Needed for the numeric form; a month found by name already lies between 1 and
                // 12.
                if (*month_ < 1 || *month_ > 12)
                    dateError(1843, "não é um mês válido", QString::number(*month_));
                break;
            case DateElement::MonthName:
            case DateElement::MonthAbbr:
                month_ = readNamed(item, monthNames(), 12, 1843, "não é um mês válido") + 1;
                break;
            // Longest match matters here too: "VIII" also begins with V, VI and VII.
            case DateElement::RomanMonth:
                month_ = readNamed(item, namesOf(DateElement::RomanMonth, language_), 12, 1843,
                                   "não é um mês válido") +
                         1;
                break;
            case DateElement::DayOfMonth:
                day_ = readNumber(item, 2);
                // Only a coarse limit, as month and year may not have been read yet. 31 April
                // passes here and is refused in dateOf.
                if (*day_ < 1 || *day_ > 31)
                    dateError(1847, "o dia do mês deve estar entre 1 e o último dia do mês",
                              QString::number(*day_));
                break;
            case DateElement::DayOfYear:
                // Not checked here, because whether 366 is valid depends on the year, which may
                // come later in the text.
                dayOfYear_ = readNumber(item, 3);
                break;
            case DateElement::DayOfWeek:
                // Days count from Sunday = 1, the numbering toSerial compares with. The day names
                // must be listed from Sunday for their index plus 1 to agree.
                dayOfWeek_ = readNumber(item, 1);
                if (*dayOfWeek_ < 1 || *dayOfWeek_ > 7)
                    dateError(1846, "não é um dia da semana válido", QString::number(*dayOfWeek_));
                break;
            case DateElement::DayName:
            case DateElement::DayAbbr:
                dayOfWeek_ = readNamed(item,
                                       namesOf(DateElement::DayName, language_) +
                                           namesOf(DateElement::DayAbbr, language_),
                                       7, 1846, "não é um dia da semana válido") +
                             1;
                break;
            case DateElement::Julian:
                julian_ = readNumber(item, 7);
                // The upper limit, 5373484, is 31 December 9999.
                if (*julian_ < 1 || *julian_ > 5373484)
                    dateError(1854, "a data juliana deve estar entre 1 e 5373484", QString::number(*julian_));
                break;
            case DateElement::Hour12:
                hour_ = readNumber(item, 2);
                if (*hour_ < 1 || *hour_ > 12)
                    dateError(1849, "a hora deve estar entre 1 e 12", QString::number(*hour_));
                // Lets timeOf apply the meridian mark only to an hour that was really read on the
                // 12-hour clock.
                hourOf12_ = true;
                break;
            case DateElement::Hour24:
                hour_ = readNumber(item, 2);
                // No lower check is needed, as readNumber takes no sign.
                if (*hour_ > 23) dateError(1850, "a hora deve estar entre 0 e 23", QString::number(*hour_));
                break;
            case DateElement::Minute:
                minute_ = readNumber(item, 2);
                if (*minute_ > 59)
                    dateError(1851, "os minutos devem estar entre 0 e 59", QString::number(*minute_));
                break;
            case DateElement::Second:
                second_ = readNumber(item, 2);
                if (*second_ > 59)
                    dateError(1852, "os segundos devem estar entre 0 e 59", QString::number(*second_));
                break;
            case DateElement::SecondOfDay:
                secondOfDay_ = readNumber(item, 5);
                if (*secondOfDay_ > 86399)
                    dateError(1853, "os segundos do dia devem estar entre 0 e 86399",
                              QString::number(*secondOfDay_));
                break;
            case DateElement::Meridian:
            case DateElement::MeridianDots:
                // Each pair of names runs morning, afternoon, so a remainder of 1 means afternoon,
                // with or without dots.
                afternoon_ = readNamed(item,
                                       namesOf(DateElement::MeridianDots, language_) +
                                           namesOf(DateElement::Meridian, language_),
                                       2, 1855, "AM/A.M. ou PM/P.M. obrigatório") == 1;
                break;
            case DateElement::Era:
            case DateElement::EraDots:
                beforeChrist_ =
                    readNamed(item,
                              namesOf(DateElement::EraDots, language_) + namesOf(DateElement::Era, language_),
                              2, 1856, "BC/B.C. ou AD/A.D. obrigatório") == 1;
                break;
            case DateElement::Radix:
                // The session's decimal character follows the rules of a literal, so without FX
                // other punctuation is accepted in its place.
                matchLiteral(item, QString(nls_.decimal));
                break;
            default:
                break;
        }
    }

    // RR: a year of two digits in the century that puts it nearest this year's.
    static int roundYear(int twoDigits, int thisYear) {
        // In 2025, 49 gives 2049 and 50 gives 1950. In 2060 the same digits give 2149 and 2050.
        const int century = thisYear / 100, current = thisYear % 100;
        if (twoDigits < 50) return (current < 50 ? century : century + 1) * 100 + twoDigits;
        return (current < 50 ? century - 1 : century) * 100 + twoDigits;
    }

    // The most complete source decides: a Julian day, then a day of the year, then year, month and
    // day with their defaults. Parts read beside a stronger source do not change the date; they
    // must agree with it or an error is raised.
    QDate dateOf() const {
        const QDate today = Clock::today();
        if (julian_) {
            const QDate date = QDate::fromJulianDay(*julian_);
            if (year_ && *year_ != date.year()) dateError(1831, "o ano está em conflito com a data juliana");
            if (month_ && *month_ != date.month())
                dateError(1833, "o mês está em conflito com a data juliana");
            if (day_ && *day_ != date.day())
                dateError(1834, "o dia do mês está em conflito com a data juliana");
            return date;
        }
        // A year before Christ becomes negative, as QDate counts it: 44 BC is -44. The era mark
        // has no effect when no year was read.
        const int year = beforeChrist_.value_or(false) && year_ ? -*year_ : year_.value_or(today.year());
        if (dayOfYear_) {
            // Counts on from 1 January: day 60 is 29 February in 2024 and 1 March in 2023. Day 366
            // of 2023 would land in 2024, which the year comparison catches.
            const QDate date = QDate(year, 1, 1).addDays(*dayOfYear_ - 1);
            if (*dayOfYear_ < 1 || date.year() != year)
                dateError(1848, "o dia do ano deve estar entre 1 e 365 (366 para ano bissexto)",
                          QString::number(*dayOfYear_));
            if ((month_ && *month_ != date.month()) || (day_ && *day_ != date.day()))
                dateError(1832, "o dia do ano está em conflito com a data juliana");
            return date;
        }
        // A model with only YYYY gives the 1st of the current month in that year; one with only DD
        // gives that day of the current month.
        const int month = month_.value_or(today.month());
        const int day = day_.value_or(1);
        const QDate date(year, month, day);
        if (!date.isValid())
            dateError(1839, "data inválida para o mês especificado",
                      QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year));
        return date;
    }

    QTime timeOf() const {
        int hour = hour_.value_or(0);
        // The remainder handles 12: 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes 15. Without
        // a meridian mark the hour is taken as read.
        if (hourOf12_ && afternoon_) hour = *afternoon_ ? hour % 12 + 12 : hour % 12;
        if (!secondOfDay_) return QTime(hour, minute_.value_or(0), second_.value_or(0));
        // The seconds of the day settle the time: 3661 is 01:01:01. Hour, minute and second, if
        // also read, must agree, and the hour is compared after its 12-hour conversion.
        const int s = *secondOfDay_;
        if (hour_ && hour != s / 3600) dateError(1836, "a hora está em conflito com os segundos do dia");
        if (minute_ && *minute_ != s / 60 % 60)
            dateError(1837, "os minutos da hora estão em conflito com os segundos do dia");
        if (second_ && *second_ != s % 60)
            dateError(1838, "os segundos do minuto estão em conflito com os segundos do dia");
        return QTime(s / 3600, s / 60 % 60, s % 60);
    }

    double toSerial() const {
        const QDate date = dateOf();
        // Qt numbers Monday 1 to Sunday 7; the remainder plus 1 turns Sunday into 1 and Monday
        // into 2. The weekday only confirms the date and never chooses it.
        if (dayOfWeek_ && date.dayOfWeek() % 7 + 1 != *dayOfWeek_)
            dateError(1835, "o dia da semana está em conflito com a data juliana");
        // UTC has no daylight-saving jumps, so each time of day exists on each date and is not
        // shifted.
        return withinDateRange(toDateSerial(QDateTime(date, timeOf(), Qt::UTC)));
    }

    // The reader holds references, so the text, items, language and settings must outlive it. Both
    // callers build it and read within one expression.
    const QString& text_;
    const std::vector<DateFormatItem>& items_;
    const DateLanguage& language_;
    const NlsSettings& nls_;
    const int optionalTime_;
    // Index of the next unread character.
    int at_ = 0;
    // Empty means the part was not in the text, which differs from a zero that was read: hour 0
    // must agree with the seconds of the day, a missing hour need not.
    std::optional<int> year_, month_, day_, dayOfYear_, dayOfWeek_, julian_, hour_, minute_, second_,
        secondOfDay_;
    std::optional<bool> afternoon_, beforeChrist_;
    bool hourOf12_ = false;
};

}  // namespace

// The model is checked in full before any of the text is read, so a bad model is refused whatever
// the text holds.
double parseDate(const QString& text, const QString& model, const NlsSettings& nls,
                 const QString& nlsParameter) {
    const DateLanguage& language = dateLanguageFor(nls, nlsParameter);
    const std::vector<DateFormatItem> items = readDateModel(model, DateModelUse::Read, language);
    checkParts(items);
    return DateReader(text, items, language, nls).read();
}

double parseSessionDate(const QString& text, const NlsSettings& nls) {
    const DateLanguage& language = dateLanguageFor(nls, QString());
    std::vector<DateFormatItem> items = readDateModel(nls.dateFormat, DateModelUse::Read, language);
    bool hasTime = false;
    for (const DateFormatItem& item : items) hasTime = hasTime || fixesTime(item.element);
    // A date-only session format also takes a time of day after the date and a blank, to the second.
    const int optionalTime = hasTime ? -1 : int(items.size());
    // optionalTime was taken before these items were added, so it is the index of the blank. With
    // a format of five items it is 5, and the hour follows at 6. A text may also stop within the
    // time: "01/02/2024 14" gives 14:00:00.
    if (!hasTime) {
        DateFormatItem blank;
        blank.written = QStringLiteral(" ");
        items.push_back(blank);
        const auto time = readDateModel(QStringLiteral("HH24:MI:SS"), DateModelUse::Read, language);
        items.insert(items.end(), time.begin(), time.end());
    }
    // Runs on the extended list, so the appended time is checked against the session format's own
    // elements as well.
    checkParts(items);
    return DateReader(text, items, language, nls, optionalTime).read();
}

}  // namespace zeldu::oracle
