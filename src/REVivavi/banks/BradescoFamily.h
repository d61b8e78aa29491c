#pragma once
// Bradesco (237), the banks that issue under its layout (208 with Bradesco's correspondent rules;
// 094, 133, 274, 329, 336 and 457 without them) and the check digit with P they share.
#include <QString>
#include <QStringView>
#include <vector>

#include "REVivavi/banks/FieldPieces.h"

namespace revivavi {
class TBolTitulo;
class TBolBancoRegistro;
namespace banks {

struct RegrasTabela;

// The check digit "with P": remainder of modulo 11 (weights up to 7) 1 gives "P", 0 gives "0",
// any other r gives 11 - r.
QString DigitoComP(QStringView x);

// A row of Bradesco's correspondent-bank table: the correspondent codes it serves and the pieces that
// replace the bank's own check-digit input and free field (empty: the bank's own stand).
struct CorrespondenteBradesco {
    std::vector<QString> codigos;
    Pecas baseDigito;
    Pecas campoLivre;
};

// The row for the account's BancoCorrespondente, or none when the account has none or one the table
// does not list (both keep the bank's own rules).
const CorrespondenteBradesco* CorrespondenteDe(const TBolTitulo& titulo);

// The family row of one bank code.
const RegrasTabela& RegrasFamiliaBradesco(const QString& codigo);

void RegistrarFamiliaBradesco(TBolBancoRegistro& registro);

}  // namespace banks
}  // namespace revivavi
