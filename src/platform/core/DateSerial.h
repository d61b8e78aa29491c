#pragma once
// Date-times as the application stores them: days (with the time as the fraction) counted from 1899-12-30.
#include <QDateTime>

namespace zeldu {

inline constexpr qint64 kSerialEpochJulianDay = 2415019;  // 1899-12-30

double toDateSerial(const QDateTime& value);
double toDateSerial(const QDate& value);
// Rounds to the millisecond, as the class library's conversions do. A local date-time asks the
// system's time zone when it is made; a caller that only formats the day and time of many values
// (a return of many thousand titles) asks for UTC, which holds the same day and time. A serial that
// is infinite, NaN or billions of years away gives an invalid QDateTime.
QDateTime fromDateSerial(double serial, Qt::TimeSpec spec = Qt::LocalTime);

}  // namespace zeldu
