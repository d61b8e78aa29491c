#pragma once
// A bank whose rules are one row of a family table: which check digit, over which pieces, which free
// field and which boxes. The Bradesco-style banks and the agency-and-wallet banks are such rows.
#include <QString>

#include "REVivavi/banks/BankRules.h"

namespace revivavi::banks {

struct CorrespondenteBradesco;

enum class DigitoTabela : std::uint8_t {
    ComP,      // modulo 11 up to weight 7: remainder 1 gives "P", 0 gives "0", else 11 - r
    Modulo10,  // CalcularModulo10
};

struct RegrasTabela {
    LinhaBanco linha;
    DigitoTabela digito;
    Pecas baseDigito;
    Pecas campoLivre;
    // Banks 237 and 208 change their digit and free field by the account's correspondent bank.
    bool correspondentesBradesco = false;
};

class TBolBancoTabela : public TBolBancoRegras {
  public:
    explicit TBolBancoTabela(RegrasTabela regras);

  protected:
    QString Digito(const CamposTitulo& campos) const override;
    QString CampoLivre(const CamposTitulo& campos, const QString& digito) const override;

  private:
    // The bank's own pieces, or those of its correspondent's row when the bank follows that table.
    const Pecas& pecasDoTitulo(const TBolTitulo& titulo, Pecas RegrasTabela::*proprias,
                               Pecas CorrespondenteBradesco::*doCorrespondente) const;

    RegrasTabela regras_;
};

}  // namespace revivavi::banks
