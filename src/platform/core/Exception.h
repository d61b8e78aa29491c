#pragma once
// The general failure of the library and its engines: a Portuguese message for the person, kept as
// a QString so accents survive (what() holds the same text in UTF-8).
#include <QString>
#include <stdexcept>

namespace zeldu {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

  private:
    QString message_;
};

}  // namespace zeldu
