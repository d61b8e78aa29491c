#pragma once
// The silent abort: a window raises it after it has shown its own message, so the action stops
// and nothing else is reported. The exception routing swallows it.
#include <exception>

namespace zeldu {

class EAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace zeldu
