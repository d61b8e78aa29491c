#pragma once
// The failures of the bank-slip engine. Callers tell them apart by class: a general failure with a
// Portuguese text, a text that is not a number, a list position that does not exist.
#include <QString>

#include "platform/core/Exception.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi {

// The engine's failures share the library's general exception, so a caller catches either alike.
using Exception = zeldu::Exception;

// A character or text that was expected to be a number.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
    static EConvertError InvalidInteger(const QString& text) {
        return EConvertError(
            QStringLiteral("'%1' não é um número inteiro válido").arg(zeldu::TrechoVisivel(text)));
    }
    // `campo`, when given, names what the text is ("Nosso Número").
    static EConvertError InvalidFloat(const QString& text, const QString& campo = QString()) {
        const QString motivo = QStringLiteral("'%1' não é um número válido").arg(zeldu::TrechoVisivel(text));
        return EConvertError(campo.isEmpty() ? motivo : campo + QStringLiteral(": ") + motivo);
    }
};

class EListError : public Exception {
  public:
    using Exception::Exception;
    static EListError IndexOutOfBounds(qsizetype index) {
        return EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
};

}  // namespace revivavi
