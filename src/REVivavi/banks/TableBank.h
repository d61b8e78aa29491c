#pragma once
// A bank whose rules are one row of a family table: which check digit, over which pieces, which free
// field and which boxes. The Bradesco-style banks and the agency-and-wallet banks are such rows.
#include <QString>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/banks/FieldPieces.h"

namespace revivavi::banks {

struct CorrespondenteBradesco;

enum class DigitoTabela : std::uint8_t {
    ComP,      // modulo 11 up to weight 7: remainder 1 gives "P", 0 gives "0", else 11 - r
    Modulo10,  // CalcularModulo10
};

enum class UsoBancoTabela : std::uint8_t {
    ComoInformado,  // UsoBanco as entered
    Aparado,        // UsoBanco without blanks at either end
    SeInformado7,   // UsoBanco:7 when it is not blank; otherwise the caller's box stands
};

struct CaixasTabela {
    Pecas agenciaCodigoCedente;
    Pecas nossoNumero;
    Pecas carteira;
    UsoBancoTabela usoBanco;
};

struct RegrasTabela {
    QString codigo;
    QString nome;
    TArquivoSemLayout arquivos;
    DigitoTabela digito;
    Pecas baseDigito;
    Pecas campoLivre;
    // Banks 237 and 208 change their digit and free field by the account's correspondent bank.
    bool correspondentesBradesco = false;
    CaixasTabela caixas;
};

class TBolBancoTabela : public TBolBancoPlugin {
  public:
    explicit TBolBancoTabela(RegrasTabela regras);

    QString GetNomeBanco() const override;
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const override;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const override;
    // Espécie "DM" for every bank of the tables.
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const override;

  protected:
    CamposTitulo Campos(const TBolTitulo& titulo) const { return CamposTitulo(titulo, Codigo()); }
    // The pieces joined for a slip box of this title.
    QString Caixa(const Pecas& pecas, const TBolTitulo& titulo) const;

  private:
    // The bank's own pieces, or those of its correspondent's row when the bank follows that table.
    const Pecas& pecasDoTitulo(const TBolTitulo& titulo, Pecas RegrasTabela::*proprias,
                               Pecas CorrespondenteBradesco::*doCorrespondente) const;

    RegrasTabela regras_;
};

}  // namespace revivavi::banks
