#pragma once
// The one source of "now" for the library, the bank-slip engine and the stand-in database's SYSDATE.
// Tests install a fixed clock so dates, factors and stamps are repeatable.
#include <QDateTime>
#include <functional>

namespace zeldu {

class Clock {
public:
    using Source = std::function<QDateTime()>;

    // Local date and time as the process sees it (or as the installed source says).
    static QDateTime now();
    static QDate today() { return now().date(); }

    // Replaces the source; an empty function restores the system clock.
    static void setSource(Source source);
    static void setFixed(const QDateTime& fixed);
    static void reset();
};

// Installs a fixed time for the life of a scope (tests).
class ScopedFixedClock {
public:
    explicit ScopedFixedClock(const QDateTime& fixed) { Clock::setFixed(fixed); }
    ~ScopedFixedClock() { Clock::reset(); }
    ScopedFixedClock(const ScopedFixedClock&) = delete;
    ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;
};

}  // namespace zeldu
