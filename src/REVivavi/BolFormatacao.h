#pragma once
// The text routines every bank rule, file record and slip box is built from.
#include <QString>

namespace revivavi {

// Fixed-width field: upper-cased, trimmed, accented capitals folded to plain letters and every other
// character outside the permitted set turned into a blank, then filled to `largura`. Right-aligned
// fields keep their rightmost characters, left-aligned ones their first. A fill that is not a digit or
// an ASCII letter becomes a blank.
QString FormatarCampo(const QString& texto, int largura, bool alinharEsquerda, QChar preenchimento);

// The text under an edit mask "mask;keepLiterals;blank" ("!000\.000\.000\-00;0; "): the text's
// characters fill the mask's positions, literals are inserted, missing positions show the blank
// character (on the left when the mask starts with "!") and surplus characters are dropped.
QString AplicarMascara(const QString& mascara, const QString& texto);

// From the first "-" or digit 1 to 9 to the end; empty when there is none.
QString RemoverZerosEsquerda(const QString& texto);

}  // namespace revivavi
