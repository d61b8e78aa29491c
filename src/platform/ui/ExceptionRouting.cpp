/*
 * Turns a caught exception into a report for the user. handleException passes it to the one
 * handler that installed() keeps for the whole process, or shows the text from exceptionMessage
 * when none is set. exceptionMessage finds the type by rethrowing, so it needs a non-null pointer,
 * while exceptionTechnicalText gives an empty text for null.
 */
#include "platform/ui/ExceptionRouting.h"

#include <stdexcept>

#include "platform/core/EAbort.h"
#include "platform/core/Exception.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::ui {
namespace {
ExceptionHandler& installed() {
    static ExceptionHandler handler;
    return handler;
}

void showFallback(std::exception_ptr error) {
    Dialogs::instance().messageDlg(exceptionMessage(error), MsgDlgType::Error, mbOK);
}
}  // namespace

ExceptionHandler setApplicationExceptionHandler(ExceptionHandler handler) {
    return std::exchange(installed(), std::move(handler));
}

const ExceptionHandler& applicationExceptionHandler() { return installed(); }

QString exceptionMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return messageOf(e);
    } catch (...) {
        return QStringLiteral("Exceção desconhecida");
    }
}

QString exceptionTechnicalText(std::exception_ptr error) {
    QString text;
    // Follows the causes from the outermost inwards: an error A thrown with B nested in it gives
    // A, a line break, then B. An exception that carries no other leaves cause null, which ends
    // the loop.
    while (error) {
        if (!text.isEmpty()) text += u'\n';
        text += exceptionMessage(error);
        std::exception_ptr cause;
        try {
            std::rethrow_exception(error);
        } catch (const std::nested_exception& nested) {
            cause = nested.nested_ptr();
        } catch (...) {
        }
        error = cause;
    }
    return text;
}

void handleException(std::exception_ptr error) noexcept {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (...) {
    }
    // The function is noexcept, so anything escaping here would end the program; an EAbort thrown
    // by the handler itself is dropped silently.
    try {
        if (const auto& handler = installed())
            handler(error);
        else
            showFallback(error);
    } catch (const EAbort&) {
    } catch (...) {
        // The handler itself failed: show the exception's own text rather than lose the report.
        try {
            showFallback(error);
        } catch (...) {
        }
    }
}

}  // namespace zeldu::ui
