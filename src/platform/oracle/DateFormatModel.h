#pragma once
// Oracle's datetime format models ('DD/MM/YYYY', 'fmDay, DD "de" Month', 'HH24:MI:SS') read into
// their elements, for TO_CHAR of a date and for TO_DATE, and the date languages whose month and day
// names they print and read. An element the stand-in does not carry, or one that Oracle itself does
// not take where it stands, is refused with Oracle's error naming it: nothing is printed as text.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/oracle/OracleFormats.h"

namespace zeldu::oracle {

enum class DateElement {
    Literal,        // punctuation, blanks or "quoted text", printed as it stands
    FillMode,       // FM: toggles the blank padding of names and the leading zeros of numbers
    ExactMode,      // FX: toggles exact matching of the text TO_DATE reads
    Year,           // YYYY
    SignedYear,     // SYYYY
    Year3,          // YYY
    Year2,          // YY
    Year1,          // Y
    YearComma,      // Y,YYY
    RoundYear,      // RRRR
    RoundYear2,     // RR
    IsoYear,        // IYYY
    IsoYear3,       // IYY
    IsoYear2,       // IY
    IsoYear1,       // I
    Century,        // CC
    SignedCentury,  // SCC
    Quarter,        // Q
    Month,          // MM
    MonthName,      // MONTH
    MonthAbbr,      // MON
    RomanMonth,     // RM
    WeekOfYear,     // WW: weeks from January 1st
    IsoWeek,        // IW
    WeekOfMonth,    // W: weeks from the month's first day
    DayOfYear,      // DDD
    DayOfMonth,     // DD
    DayOfWeek,      // D
    DayName,        // DAY
    DayAbbr,        // DY
    Julian,         // J
    Hour12,         // HH, HH12
    Hour24,         // HH24
    Minute,         // MI
    Second,         // SS
    SecondOfDay,    // SSSSS
    Meridian,       // AM, PM
    MeridianDots,   // A.M., P.M.
    Era,            // AD, BC
    EraDots,        // A.D., B.C.
    Radix,          // X
};

enum class NumberSuffix { None, Ordinal, Spelled, SpelledOrdinal };  // TH, SP, SPTH / THSP

struct DateFormatItem {
    DateElement element = DateElement::Literal;
    QString written;     // the element as the model writes it (its letters' case), or the literal text
    bool fill = false;   // FM in effect
    bool exact = false;  // FX in effect
    NumberSuffix suffix = NumberSuffix::None;
    QString suffixWritten;  // the suffix as written ("th" prints "st", "TH" prints "ST")
};

// What a model is read for: TO_DATE refuses the elements Oracle only prints (CC, Q, WW, IW, W, the
// ISO years) and the suffixes (ORA-01820); the unit of TRUNC and ROUND of a date also takes the
// spelled year (YEAR, SYEAR), which names the year there.
enum class DateModelUse { Print, Read, Round };

// A date language of the stand-in: Oracle's month and day names, and its indicators, upper-case.
struct DateLanguage {
    const char* name;
    const char* months[12];
    const char* monthAbbreviations[12];
    const char* days[7];  // Sunday first
    const char* dayAbbreviations[7];
    const char* meridians[2];      // AM, PM
    const char* meridiansDots[2];  // A.M., P.M.
    const char* eras[2];           // AD, BC; nullptr where the stand-in does not know the language's
    const char* erasDots[2];       // A.D., B.C.
};

// The language a date conversion speaks: the one named by 'NLS_DATE_LANGUAGE = ...' in nlsParameter,
// else the session's. ORA-12702 for another parameter or a language the stand-in does not know.
const DateLanguage& dateLanguageFor(const NlsSettings& nls, const QString& nlsParameter);

// The model's items in order; OracleError with ORA-01821 (not recognized), ORA-01820 (not for
// TO_DATE) or ORA-01822 (era of another calendar) naming the element.
std::vector<DateFormatItem> readDateModel(const QString& model, DateModelUse use,
                                          const DateLanguage& language);

// Oracle's capitalization of a name printed for an element written as written: "MONTH" gives
// "MARCH", "Month" "March", "month" "march" (each word capitalized after a non-letter).
QString casedLike(const QString& written, const QString& upperText);

bool isNumericElement(DateElement element);
// The names an element of a language reads and prints (months, abbreviations, ...), in the order
// of their values; empty for elements without names.
QStringList namesOf(DateElement element, const DateLanguage& language);

}  // namespace zeldu::oracle
