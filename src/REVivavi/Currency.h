#pragma once
// Money as a whole number of ten-thousandths of a real, the precision the titles' amounts carry.
// Sums and comparisons are exact; rounding to cents happens only where a value leaves the engine
// (bar code, file field, slip text).
#include <QString>
#include <compare>
#include <cstdint>

#include "platform/core/FormatSettings.h"

namespace revivavi {

class Currency {
  public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    static constexpr Currency FromCents(std::int64_t cents) { return Currency(cents * 100); }
    // Rounds to the nearest ten-thousandth, halves away from zero.
    static Currency FromDouble(double value);

    constexpr std::int64_t Raw() const { return raw_; }
    // The nearest whole cent, halves away from zero.
    std::int64_t RoundedCents() const;
    double ToDouble() const { return double(raw_) / kScale; }

    // "#,##0.00" with the given separators (the slips' and the reports' amount form).
    QString Format(const zeldu::TFormatSettings& fs = zeldu::TFormatSettings::global()) const;

    constexpr Currency operator-() const { return Currency(-raw_); }
    constexpr Currency operator+(Currency other) const { return Currency(raw_ + other.raw_); }
    constexpr Currency operator-(Currency other) const { return Currency(raw_ - other.raw_); }
    constexpr Currency& operator+=(Currency other) {
        raw_ += other.raw_;
        return *this;
    }
    constexpr Currency& operator-=(Currency other) {
        raw_ -= other.raw_;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;

  private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

}  // namespace revivavi
