#pragma once
// The class library's general exception: a Portuguese message for the person.
#include <QString>
#include <stdexcept>

namespace zeldu::ui {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

  private:
    QString message_;
};

}  // namespace zeldu::ui
