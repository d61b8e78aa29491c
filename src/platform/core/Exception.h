#pragma once
// The general failure of the library and its engines: a Portuguese message for the person, kept as
// a QString so accents survive (what() holds the same text as system bytes: UTF-8, with the bytes of a
// file name that is not UTF-8 as they were, see SystemBytes.h).
#include <QString>
#include <stdexcept>

#include "platform/core/SystemBytes.h"

namespace zeldu {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const QString& message)
        : std::runtime_error(toSystemBytes(message).toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

  private:
    QString message_;
};

// The message of any failure: an Exception's own text, another's what() read back as system bytes.
inline QString messageOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Message();
    return fromSystemBytes(error.what());
}

}  // namespace zeldu
