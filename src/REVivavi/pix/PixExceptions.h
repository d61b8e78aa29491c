#pragma once
// The PIX exception family. Messages are the Portuguese texts callers and logs show; ClassName() gives
// the text that is logged before each exception is raised ("EPixException: ...").
#include <QString>
#include <exception>
#include <string>

namespace revivavi::pix {

class EPixException : public std::exception {
  public:
    explicit EPixException(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& Message() const { return message_; }
    virtual QString ClassName() const { return QStringLiteral("EPixException"); }
    const char* what() const noexcept override { return utf8_.c_str(); }

  private:
    QString message_;
    std::string utf8_;
};

class EPixHttpException : public EPixException {
  public:
    using EPixException::EPixException;
    QString ClassName() const override { return QStringLiteral("EPixHttpException"); }
};

class EPSPException : public EPixException {
  public:
    using EPixException::EPixException;
    QString ClassName() const override { return QStringLiteral("EPSPException"); }
};

}  // namespace revivavi::pix
