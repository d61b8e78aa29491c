/*
 * Turns exact amounts into cents and printed text. Format starts from RoundedCents, so both round
 * alike.
 */
#include "REVivavi/Currency.h"

#include <cmath>
#include <cstdlib>

namespace revivavi {

Currency Currency::FromDouble(double value) { return Currency(std::llround(value * kScale)); }

std::int64_t Currency::RoundedCents() const {
    // Division truncates toward zero and the remainder keeps the sign: raw 12350 gives 123 and 50,
    // hence 124, and -12350 gives -124.
    const std::int64_t whole = raw_ / 100;
    const std::int64_t rest = raw_ % 100;
    if (rest >= 50) return whole + 1;
    if (rest <= -50) return whole - 1;
    return whole;
}

QString Currency::Format(const zeldu::TFormatSettings& fs) const {
    const std::int64_t cents = RoundedCents();
    const std::uint64_t magnitude = cents < 0 ? std::uint64_t(-(cents + 1)) + 1 : std::uint64_t(cents);
    const QString units = QString::number(magnitude / 100);
    QString grouped;
    for (qsizetype i = 0; i < units.size(); ++i) {
        // Separates where the digits left are a multiple of three: 1234567 breaks before 2 and 5.
        if (i > 0 && (units.size() - i) % 3 == 0) grouped += fs.ThousandSeparator;
        grouped += units[i];
    }
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    // The sign follows the rounded cents, so raw -49 prints as zero without a minus.
    return (cents < 0 ? QStringLiteral("-") : QString()) + grouped + fs.DecimalSeparator + fraction;
}

}  // namespace revivavi
