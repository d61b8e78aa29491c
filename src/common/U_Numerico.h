#pragma once
// The number an operator typed into an edit, as the printing layouts read it: digits and the first
// decimal separator count, everything else is dropped, a leading "-" makes it negative.
#include <QString>

#include "platform/core/FormatSettings.h"

namespace zeldu {

long double TextoParaNumero(const QString& text, const TFormatSettings& fs = TFormatSettings::global());

// 0 while the control still shows its own name (an edit placed at design time and never filled).
long double ValorNumericoControle(const QString& controlName, const QString& controlText,
                                  const TFormatSettings& fs = TFormatSettings::global());

// Any control with objectName() and text() (a QLineEdit, a host window's edit).
template <class Control>
long double ValorNumericoControle(const Control& control) {
    return ValorNumericoControle(control.objectName(), control.text());
}

}  // namespace zeldu
