#pragma once
// Rules shared by Bradesco (237) and the banks that issue under its layout.
#include <QString>

namespace revivavi {
class TBolTitulo;
namespace banks {

// The check digit "with P": remainder of modulo 11 (weights up to 7) 1 gives "P", 0 gives "0",
// any other r gives 11 - r.
QString DigitoComP(const QString& x);

// The digits the Bradesco nosso-número check digit is computed over; they depend on the account's
// correspondent bank.
QString BaseDigitoBradesco(const TBolTitulo& titulo);
// Bradesco's free field: agency, wallet, nosso número, then the account (or, for correspondents 229
// and 707, the payee code).
QString CampoLivreBradesco(const TBolTitulo& titulo);

}  // namespace banks
}  // namespace revivavi
