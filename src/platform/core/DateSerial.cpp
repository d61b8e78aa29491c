#include "platform/core/DateSerial.h"

#include <cmath>

namespace zeldu {

double toDateSerial(const QDate& value) { return double(value.toJulianDay() - kSerialEpochJulianDay); }

double toDateSerial(const QDateTime& value) {
    const double days = toDateSerial(value.date());
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the fraction still counts forward from the (negative) day.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDateSerial(double serial, Qt::TimeSpec spec) {
    // Days past these (billions of years) convert to no day count at all, let alone a date.
    constexpr double kFarthestDays = 1e15;
    if (!(std::fabs(serial) < kFarthestDays)) return QDateTime();
    const double wholeDays = std::trunc(serial);
    const qint64 msecs = std::llround(std::fabs(serial - wholeDays) * 86400000.0);
    QDate date = QDate::fromJulianDay(qint64(wholeDays) + kSerialEpochJulianDay);
    qint64 ms = msecs;
    if (ms >= 86400000) {
        date = date.addDays(1);
        ms -= 86400000;
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)), spec);
}

}  // namespace zeldu
