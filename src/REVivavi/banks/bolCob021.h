#pragma once
#include "REVivavi/banks/OwnLayoutBank.h"

namespace revivavi {

// The two-digit key ASBACE appends to Banestes's free field: CalcularModulo10Luhn of x, then
// CalcularModulo11ASBACE of x with it (which may raise the first digit).
QString CalcularChaveASBACE(const QString& x);
// Luhn's digit of x: products above 9 count as the product minus 9, which is what adding the
// product's two digits gives, so it equals CalcularModulo10.
QString CalcularModulo10Luhn(const QString& x);
// The second key digit for x and the first; when the remainder is 1 the first digit goes up by one
// (9 becomes 0) and the second is computed again, so `k1` may come back changed.
QString CalcularModulo11ASBACE(const QString& x, QString& k1);

// Banestes.
class TBolBanco021 : public banks::TBolBancoProprio {
  public:
    TBolBanco021();

  protected:
    QString Digito(const banks::CamposTitulo& campos) const override;
    QString CampoLivre(const banks::CamposTitulo& campos, const QString& digito) const override;
};

}  // namespace revivavi
