#pragma once
// Number texts of the printed forms: weights ",0.000", quantities ",0.00" and copies "00", with the
// process's separators. The number an operator typed into an edit is ValorNumericoControle (host/U_Numerico.h).
#include <QString>

#include "platform/core/FormatSettings.h"

namespace zeldu::printing {

// Thousands grouped, a fixed number of decimals, rounded half away from zero ("1.234,500").
QString FormataAgrupado(double valor, int casasDecimais,
                        const TFormatSettings& fs = TFormatSettings::global());
inline QString FormataPeso(double valor) { return FormataAgrupado(valor, 3); }        // ",0.000"
inline QString FormataQuantidade(double valor) { return FormataAgrupado(valor, 2); }  // ",0.00"
// At least two digits, no decimals ("00").
QString FormataVias(double valor);


}  // namespace zeldu::printing
