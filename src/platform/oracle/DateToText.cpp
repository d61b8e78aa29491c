// TO_CHAR of a date: each element of the model as Oracle prints it in the conversion's language.
#include <QDateTime>

#include "platform/core/DateSerial.h"
#include "platform/oracle/DateFormatModel.h"

namespace zeldu::oracle {

namespace {

// Oracle spells numbers (the SP and SPTH suffixes) in English in every language, without "AND".
QString spelledBelowThousand(int n) {
    // Indexed directly by n for 0 to 19, so n must lie between 0 and 999 on entry: a negative
    // value would read outside the table.
    static const char* const ones[] = {"ZERO",    "ONE",     "TWO",       "THREE",    "FOUR",
                                       "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                       "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                       "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
    // The two empty entries only keep the index equal to the tens digit; values below 20 have
    // returned before this table is read.
    static const char* const tens[] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                       "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
    QString out;
    if (n >= 100) {
        out = QLatin1String(ones[n / 100]) + QLatin1String(" HUNDRED");
        n %= 100;
        // Exact hundreds stop here, otherwise 300 would come out as "THREE HUNDRED ZERO".
        if (n == 0) return out;
        out += u' ';
    }
    if (n < 20) return out + QLatin1String(ones[n]);
    out += QLatin1String(tens[n / 10]);
    if (n % 10) out += u'-' + QLatin1String(ones[n % 10]);
    return out;
}

// Splits n into groups of three digits and spells each with its scale word: 2460311 gives the
// groups 2, 460 and 311, hence "TWO MILLION FOUR HUNDRED SIXTY THOUSAND THREE HUNDRED ELEVEN".
// Groups of zero are skipped, so zero itself depends on the early return, without which it would
// give an empty text.
QString spelled(qint64 n) {
    if (n < 1000) return spelledBelowThousand(int(n));
    QStringList groups;
    const std::pair<qint64, const char*> scales[] = {{1000000, " MILLION"}, {1000, " THOUSAND"}, {1, ""}};
    for (const auto& [scale, word] : scales) {
        const int group = int(n / scale % 1000);
        if (group) groups << spelledBelowThousand(group) + QLatin1String(word);
    }
    return groups.join(u' ');
}

// Only the last word of the cardinal takes the ordinal form. It starts after the last blank or
// hyphen, or at 0 when neither is found, since lastIndexOf then gives -1. For 21, "TWENTY-ONE" has
// its last word at 7 and becomes "TWENTY-FIRST".
QString spelledOrdinal(qint64 n) {
    QString text = spelled(n);
    const qsizetype lastWord = std::max(text.lastIndexOf(u' '), text.lastIndexOf(u'-')) + 1;
    const QString last = text.mid(lastWord);
    static const std::pair<const char*, const char*> irregular[] = {
        {"ONE", "FIRST"},    {"TWO", "SECOND"}, {"THREE", "THIRD"},   {"FIVE", "FIFTH"},
        {"EIGHT", "EIGHTH"}, {"NINE", "NINTH"}, {"TWELVE", "TWELFTH"}};
    for (const auto& [cardinal, ordinal] : irregular)
        if (last == QLatin1String(cardinal)) return text.left(lastWord) + QLatin1String(ordinal);
    // Round tens change their final Y: "TWENTY" becomes "TWENTIETH".
    if (last.endsWith(u'Y')) return text.chopped(1) + QLatin1String("IETH");
    return text + QLatin1String("TH");
}

QString ordinalSuffix(qint64 n, const QString& written) {
    const char* suffix = "TH";
    // 11, 12 and 13 keep TH in every hundred: 112 gives "TH", while 22 gives "ND". The first
    // letter of the suffix as written then decides the case of both letters.
    if (n % 100 < 11 || n % 100 > 13) {
        if (n % 10 == 1) suffix = "ST";
        if (n % 10 == 2) suffix = "ND";
        if (n % 10 == 3) suffix = "RD";
    }
    const QString text = QLatin1String(suffix);
    return !written.isEmpty() && written[0].isLower() ? text.toLower() : text;
}

// A number ready to print: value carries no sign for years and centuries, which is why negative
// stands apart. width is a minimum, as padding does not cut longer values.
struct Numeric {
    qint64 value;
    int width;
    bool isSigned = false;  // S prefix: "-" before a year BC, a blank otherwise
    bool negative = false;
};

// Breaks the serial down once, on construction, then prints any number of items from it. It keeps
// references to the language and the settings, so both must outlive it.
class DatePrinter {
  public:
    DatePrinter(double serial, const DateLanguage& language, const NlsSettings& nls)
        : when_(fromDateSerial(serial, Qt::UTC)),
          date_(when_.date()),
          time_(when_.time()),
          language_(language),
          nls_(nls) {
        // weekNumber returns the week and also writes the ISO year it belongs to, which can differ
        // from the calendar year: January 1st 2021 is in week 53 of 2020.
        isoWeek_ = date_.weekNumber(&isoYear_);
    }

    QString print(const DateFormatItem& item) const {
        if (item.element == DateElement::Literal) return item.written;
        if (item.element == DateElement::YearComma) return yearWithComma();
        if (item.element == DateElement::Radix) return QString(nls_.decimal);
        // Numbers are taken out before printName, which reads an entry from the element's list of
        // names without checking that there is one.
        if (isNumericElement(item.element)) return printNumber(item, numberOf(item.element));
        return printName(item);
    }

  private:
    // QDate gives years before Christ as negative numbers; the digits are taken from the
    // magnitude, so that % and the zero padding never meet a minus sign.
    int yearDigits() const { return std::abs(date_.year()); }
    int isoYearDigits() const { return std::abs(isoYear_); }
    // Oracle's century: 2000 is the 20th, 2001 the 21st.
    int century() const { return (yearDigits() - 1) / 100 + 1; }
    // Midnight and noon both print as 12, and 13 hours as 1.
    int hour12() const { return time_.hour() % 12 == 0 ? 12 : time_.hour() % 12; }

    Numeric numberOf(DateElement element) const {
        const bool bc = date_.year() < 0;
        switch (element) {
            case DateElement::Year:
            case DateElement::RoundYear:
                return {yearDigits(), 4};
            case DateElement::SignedYear:
                return {yearDigits(), 4, true, bc};
            case DateElement::Year3:
                return {yearDigits() % 1000, 3};
            case DateElement::Year2:
            case DateElement::RoundYear2:
                return {yearDigits() % 100, 2};
            case DateElement::Year1:
                return {yearDigits() % 10, 1};
            case DateElement::IsoYear:
                return {isoYearDigits(), 4};
            case DateElement::IsoYear3:
                return {isoYearDigits() % 1000, 3};
            case DateElement::IsoYear2:
                return {isoYearDigits() % 100, 2};
            case DateElement::IsoYear1:
                return {isoYearDigits() % 10, 1};
            case DateElement::Century:
                return {century(), 2};
            case DateElement::SignedCentury:
                return {century(), 2, true, bc};
            case DateElement::Quarter:
                return {(date_.month() - 1) / 3 + 1, 1};
            case DateElement::Month:
                return {date_.month(), 2};
            case DateElement::WeekOfYear:
                // Days 1 to 7 are week 1 whatever weekday the year starts on; day 365 gives 364 /
                // 7 + 1 = 53.
                return {(date_.dayOfYear() - 1) / 7 + 1, 2};
            case DateElement::IsoWeek:
                return {isoWeek_, 2};
            case DateElement::WeekOfMonth:
                return {(date_.day() - 1) / 7 + 1, 1};
            case DateElement::DayOfYear:
                return {date_.dayOfYear(), 3};
            case DateElement::DayOfMonth:
                return {date_.day(), 2};
            case DateElement::DayOfWeek:  // Sunday is 1, as in territory BRAZIL (and AMERICA)
                // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 before 1
                // is added, and Monday into 2.
                return {date_.dayOfWeek() % 7 + 1, 1};
            case DateElement::Julian:
                return {date_.toJulianDay(), 7};
            case DateElement::Hour12:
                return {hour12(), 2};
            case DateElement::Hour24:
                return {time_.hour(), 2};
            case DateElement::Minute:
                return {time_.minute(), 2};
            case DateElement::Second:
                return {time_.second(), 2};
            case DateElement::SecondOfDay:
                return {time_.msecsSinceStartOfDay() / 1000, 5};
            default:
                return {0, 0};
        }
    }

    QString printNumber(const DateFormatItem& item, const Numeric& n) const {
        QString text;
        switch (item.suffix) {
            case NumberSuffix::Spelled:
                // Spelled numbers take their case from the element, not from the suffix, and
                // ignore both width and FM.
                text = casedLike(item.written, spelled(n.value));
                break;
            case NumberSuffix::SpelledOrdinal:
                text = casedLike(item.written, spelledOrdinal(n.value));
                break;
            case NumberSuffix::None:
            case NumberSuffix::Ordinal:
                text = QString::number(n.value);
                if (!item.fill) text = text.rightJustified(n.width, u'0');
                // Appended after the padding, so the suffix does not count towards the width: day
                // 3 prints "03RD", or "3RD" under FM.
                if (item.suffix == NumberSuffix::Ordinal) text += ordinalSuffix(n.value, item.suffixWritten);
                break;
        }
        // The sign goes on last, ahead of the zeros and outside the width: 44 BC gives "-0044" and
        // 2024 gives " 2024", or "2024" under FM.
        if (n.isSigned)
            text.prepend(n.negative ? QStringLiteral("-") : item.fill ? QString() : QStringLiteral(" "));
        return text;
    }

    // The zeros after the comma are part of the number and stay under FM: 987 prints "0,987".
    QString yearWithComma() const {
        return QString::number(yearDigits() / 1000) + u',' +
               QString::number(yearDigits() % 1000).rightJustified(3, u'0');
    }

    QString printName(const DateFormatItem& item) const {
        const QStringList names = namesOf(item.element, language_);
        int index = 0;
        switch (item.element) {
            case DateElement::MonthName:
            case DateElement::MonthAbbr:
            case DateElement::RomanMonth:
                index = date_.month() - 1;
                break;
            case DateElement::DayName:
            case DateElement::DayAbbr:
                // The day lists start on Sunday, which Qt numbers 7, hence the remainder.
                index = date_.dayOfWeek() % 7;
                break;
            case DateElement::Meridian:
            case DateElement::MeridianDots:
                index = time_.hour() < 12 ? 0 : 1;
                break;
            case DateElement::Era:
            case DateElement::EraDots:
                index = date_.year() > 0 ? 0 : 1;
                break;
            default:
                break;
        }
        QString text = casedLike(item.written, names[index]);
        if (item.fill) return text;
        // Names are blank-padded to the longest of their kind in the language ("VIII" for months in
        // Roman numerals).
        qsizetype width = 0;
        for (const QString& name : names) width = std::max(width, name.size());
        return text.leftJustified(width, u' ');
    }

    // Must stay declared before date_ and time_: members are initialized in declaration order, and
    // those two are read from it.
    QDateTime when_;
    QDate date_;
    QTime time_;
    const DateLanguage& language_;
    const NlsSettings& nls_;
    int isoWeek_ = 0;
    int isoYear_ = 0;
};

}  // namespace

// The same language serves to read the model and to print the names. The date is checked against
// Oracle's range before the printer breaks it down, and an error in the language, date or model
// leaves as an exception, with no partial text returned.
QString formatDate(double serial, const QString& model, const NlsSettings& nls, const QString& nlsParameter) {
    const DateLanguage& language = dateLanguageFor(nls, nlsParameter);
    const DatePrinter printer(withinDateRange(serial), language, nls);
    QString out;
    for (const DateFormatItem& item : readDateModel(model, DateModelUse::Print, language))
        out += printer.print(item);
    return out;
}

}  // namespace zeldu::oracle
