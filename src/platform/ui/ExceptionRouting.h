#pragma once
// Exceptions never cross Qt's event loop: every event handler of a library window runs through
// guarded(), which hands an escaping exception to the installed application handler (the error
// window's Translate once DBSync has run). The silent abort is swallowed without a report.
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace zeldu::ui {

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs the application's handler and returns the previous one; an empty handler restores
// the fallback, which shows the exception's text in an error message.
ExceptionHandler setApplicationExceptionHandler(ExceptionHandler handler);
const ExceptionHandler& applicationExceptionHandler();

// Reports one exception the way an escaping event exception is reported. Never throws.
void handleException(std::exception_ptr error) noexcept;

// The message of an exception as the windows show it (what(), UTF-8; the database's own text for
// database errors). Unknown exceptions give "Exceção desconhecida".
QString exceptionMessage(std::exception_ptr error);

// The exception's own text followed by the text of each cause it carries (a database's error kept
// under the library's own message), one a line: what a person copies for the technical details.
QString exceptionTechnicalText(std::exception_ptr error);

// Runs an event handler; an escaping exception goes to handleException. True when it ran through.
template <typename Fn>
bool runGuarded(Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

// Runs a handler with the signal's arguments, or without them when it takes none (a clicked(bool)
// can run a handler without arguments). A function template rather than a branch inside the
// wrapper's lambda: clang 14 checks a call in a discarded branch there when it does not depend on
// the lambda's own parameters.
template <typename Fn, typename... Args>
void callDroppingArguments(Fn& fn, Args&&... args) {
    if constexpr (std::is_invocable_v<Fn&, Args...>)
        fn(std::forward<Args>(args)...);
    else
        fn();
}

// Wraps a handler for connecting to a Qt signal; signal arguments the handler does not take are
// dropped.
template <typename Fn>
auto guarded(Fn fn) {
    return [fn = std::move(fn)](auto&&... args) mutable {
        runGuarded([&] { callDroppingArguments(fn, std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace zeldu::ui
