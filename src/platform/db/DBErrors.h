#pragma once
// Errors of the dataset layer itself (closed dataset, unknown field or parameter, wrong state). The
// texts are the ones the class library's database components print, so the error window shows what a
// plant's operator already knows. Errors of the database travel as oracle::OracleError.
#include <QString>
#include <stdexcept>

#include "platform/core/SystemBytes.h"

namespace zeldu {

class EDatabaseError : public std::runtime_error {
  public:
    explicit EDatabaseError(const QString& text)
        : std::runtime_error(toSystemBytes(text).toStdString()), text_(text) {}
    const QString& text() const { return text_; }

  private:
    QString text_;
};

}  // namespace zeldu
