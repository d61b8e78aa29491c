#pragma once
// Number texts of the printed forms: weights ",0.000", quantities ",0.00" and copies "00", with the
// process's separators, and the number an operator typed into an edit.
#include <QString>

#include "platform/core/FormatSettings.h"
#include "platform/hostwin/Controls.h"

namespace zeldu::printing {

// Thousands grouped, a fixed number of decimals, rounded half away from zero ("1.234,500").
QString FormataAgrupado(double valor, int casasDecimais,
                        const TFormatSettings& fs = TFormatSettings::global());
inline QString FormataPeso(double valor) { return FormataAgrupado(valor, 3); }        // ",0.000"
inline QString FormataQuantidade(double valor) { return FormataAgrupado(valor, 2); }  // ",0.00"
// At least two digits, no decimals ("00").
QString FormataVias(double valor);

// The number typed into an edit: digits and the first decimal separator count, a leading "-"
// negates; 0 while the edit still shows its own name.
double ValorNumericoEdit(const hostwin::TEdit& edit, const TFormatSettings& fs = TFormatSettings::global());

}  // namespace zeldu::printing
