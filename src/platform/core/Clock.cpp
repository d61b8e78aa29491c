/*
 * Hands out the current time from a replaceable source, with the system clock as the fallback when
 * none is installed.
 */
#include "platform/core/Clock.h"

#include <mutex>

namespace zeldu {
namespace {
std::mutex& sourceMutex() {
    static std::mutex m;
    return m;
}
Clock::Source& source() {
    static Clock::Source s;
    return s;
}
}  // namespace

QDateTime Clock::now() {
    Source copy;
    {
        // The source runs after the lock is released, so it may itself call setSource.
        std::lock_guard lock(sourceMutex());
        copy = source();
    }
    return copy ? copy() : QDateTime::currentDateTime();
}

void Clock::setSource(Source s) {
    std::lock_guard lock(sourceMutex());
    source() = std::move(s);
}

void Clock::setFixed(const QDateTime& fixed) {
    setSource([fixed] { return fixed; });
}

void Clock::reset() { setSource({}); }

}  // namespace zeldu
