#pragma once
// Number and date formats of the process, Brazilian by default. Nothing here reads the C locale,
// so a test machine with another locale formats exactly as a plant's workstation does.
#include <QDateTime>
#include <QString>
#include <optional>

namespace zeldu {

struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString CurrencyString = QStringLiteral("R$");

    // The process-wide settings (the library's start routine sets ShortDateFormat).
    static TFormatSettings& global();
    static TFormatSettings brazilian() { return TFormatSettings{}; }
};

// Shortest text that reads back as the value, 15 significant digits ("1500", "1,5", "1,5E20").
QString FloatToStr(double value, const TFormatSettings& fs = TFormatSettings::global());
// Accepts an optional sign, digits and one decimal separator; no thousands separators.
std::optional<double> TryStrToFloat(const QString& text, const TFormatSettings& fs = TFormatSettings::global());
// Throws std::invalid_argument with "'<text>' is not a valid floating point value".
double StrToFloat(const QString& text, const TFormatSettings& fs = TFormatSettings::global());

// Formats a date or a date-time with a Delphi-style pattern: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn
// s ss z zzz am/pm, quoted literals '...' and "...", "/" as the date separator and ":" as the time separator.
QString FormatDateTime(const QString& pattern, const QDateTime& value,
                       const TFormatSettings& fs = TFormatSettings::global());
QString DateToStr(const QDate& value, const TFormatSettings& fs = TFormatSettings::global());
// Date, then the time when the time is not midnight.
QString DateTimeToStr(const QDateTime& value, const TFormatSettings& fs = TFormatSettings::global());
// Reads a date in the order of ShortDateFormat (day, month, year) with optional time "hh:nn[:ss]".
std::optional<QDateTime> TryStrToDateTime(const QString& text,
                                          const TFormatSettings& fs = TFormatSettings::global());

}  // namespace zeldu
