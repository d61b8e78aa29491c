#pragma once
// Oracle's conversions between numbers, dates and text, under the session's NLS settings. Pure
// functions, so the adapter's SQL functions and the tests share them.
#include <QString>
#include <optional>

namespace zeldu::oracle {

// The session's settings as ZELDU.SET_NLS_PARAMETERS leaves them, Brazil's: a plant's sessions run
// with NLS_LANG BRAZILIAN PORTUGUESE_BRAZIL, so month and day names are Portuguese and the week
// starts on Sunday (D is 1 on Sundays).
struct NlsSettings {
    QChar decimal = u',';  // NLS_NUMERIC_CHARACTERS ",."
    QChar group = u'.';
    QString dateFormat = QStringLiteral("DD/MM/YYYY");              // NLS_DATE_FORMAT
    QString dateLanguage = QStringLiteral("BRAZILIAN PORTUGUESE");  // NLS_DATE_LANGUAGE
};

// TO_CHAR(n) without a format: "1500", "12,5", ",5" (no leading zero), "-3".
QString numberToText(double value, const NlsSettings& nls);
// TO_CHAR(n, model) for the models of 9 0 G D , . and FM: TO_CHAR(1,'09') = " 01" (sign position),
// overflow gives '#' across the width; and the hexadecimal models [FM]0*X+: TO_CHAR(255,'XX') = " FF".
// Any other model raises ORA-01481, naming an element of Oracle's that the stand-in does not print
// (S, MI, $, EEEE, ...): a date's model is no number's. nlsParameter is the third argument, e.g.
// "NLS_NUMERIC_CHARACTERS = ',.'" (empty: the session's).
QString formatNumber(double value, const QString& model, const NlsSettings& nls,
                     const QString& nlsParameter = {});
// TO_CHAR(d, model[, nlsParameter]) with every datetime element of a DATE as Oracle prints it in
// the session's date language (or the one 'NLS_DATE_LANGUAGE = ...' names): names with Oracle's
// capitalization and blank padding, FM, FX, "text", punctuation, the TH and SP suffixes. An element
// Oracle would refuse, or one the stand-in does not carry, raises OracleError naming it (see
// DateFormatModel.h).
QString formatDate(double serial, const QString& model, const NlsSettings& nls,
                   const QString& nlsParameter = {});
// TO_NUMBER / implicit conversion of text: the session's decimal character (or "."), optional sign
// and blanks. nullopt when the text is not a number.
std::optional<double> parseNumber(const QString& text, const NlsSettings& nls);
// TO_NUMBER(text, model[, nlsParameter]): the text as TO_CHAR writes it with the model (9, 0, G, D,
// ",", ".", FM, X), blanks around it and a leading sign allowed, group separators only where the
// model has them and may be left out. nullopt when the text does not fit the model; ORA-01481 for a
// model as TO_CHAR refuses it.
std::optional<double> parseNumber(const QString& text, const QString& model, const NlsSettings& nls,
                                  const QString& nlsParameter = {});
// Oracle's NUMBER is decimal: a double stands for the decimal it was written as, the shortest text
// that reads back as the same double ("0.29", not the binary 0.28999...; "-1234.5").
QString decimalText(double value);
// ROUND(n, places) and TRUNC(n, places) of a NUMBER on its decimal digits as written ("-1234.5678"):
// ROUND half away from zero, TRUNC towards it; places (truncated to a whole number) count left of the
// point when negative, and places past the number's digits leave it as written. The result is written
// the same way.
enum class NumberCut { Round, Truncate };
QString cutDecimal(const QString& written, double places, NumberCut cut);
// TO_DATE(text, model[, nlsParameter]) with Oracle's rules; OracleError with Oracle's error for a
// text or model it refuses (ORA-01843 not a valid month, ORA-01861 literal does not match, ...).
double parseDate(const QString& text, const QString& model, const NlsSettings& nls,
                 const QString& nlsParameter = {});
// A text where Oracle expects a date, read with the session's date format; a time of day may follow
// a date-only format ("05/03/2025 14:30"), as texts bound for DATE columns carry one.
double parseSessionDate(const QString& text, const NlsSettings& nls);
// The serial itself, or ORA-01841 for a date Oracle's DATE cannot hold: after 31/12/9999, before its
// first day (Julian day 1, the first that TO_DATE reads with 'J'), infinite or NaN. The engine's
// day numbers go on past both ends.
double withinDateRange(double serial);
// An SQL condition on a DATE column that a number past that range fails, and a text that does not
// read as a date in the session's format (NULL passes, as a CHECK takes it), for a CHECK of the column.
QString dateRangeCondition(const QString& column);
[[noreturn]] void refuseDateOutOfRange();
// For TO_CHAR of a value whose type the adapter does not know: false for a number model (digits 9
// and 0 with Oracle's number elements, or the hexadecimal X), true for anything else, which is then
// read as a date model.
bool isDateModel(const QString& model);

}  // namespace zeldu::oracle
