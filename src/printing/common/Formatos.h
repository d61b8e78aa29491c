#pragma once
// Number texts of the printed forms: weights ",0.000", quantities ",0.00" and copies "00", with the
// process's separators, through the display-format routine the grids use, so a total reads the same
// on screen and on paper. The number an operator typed into an edit is ValorNumericoControle
// (common/U_Numerico.h).
#include <QString>

#include "platform/core/DisplayFormat.h"

namespace zeldu::printing {

inline const QString kFormatoPeso = QStringLiteral(",0.000");
inline const QString kFormatoQuantidade = QStringLiteral(",0.00");
inline const QString kFormatoVias = QStringLiteral("00");

inline QString FormataPeso(double valor) { return zeldu::FormatFloat(kFormatoPeso, valor); }
inline QString FormataQuantidade(double valor) { return zeldu::FormatFloat(kFormatoQuantidade, valor); }
inline QString FormataVias(double valor) { return zeldu::FormatFloat(kFormatoVias, valor); }

}  // namespace zeldu::printing
