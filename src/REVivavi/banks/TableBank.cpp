/*
 * Works out the check digit and the free field from a table row instead of code written for one
 * bank. Both methods choose their list of pieces through pecasDoTitulo and join it with
 * MontarCodigo; CampoLivre is handed the digit as an argument.
 */
#include "REVivavi/banks/TableBank.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BradescoFamily.h"

namespace revivavi::banks {

// The base is built before regras_, so regras.linha is read before the move empties regras.
TBolBancoTabela::TBolBancoTabela(RegrasTabela regras) : TBolBancoRegras(regras.linha), regras_(std::move(regras)) {}

const Pecas& TBolBancoTabela::pecasDoTitulo(const TBolTitulo& titulo, Pecas RegrasTabela::*proprias,
                                            Pecas CorrespondenteBradesco::*doCorrespondente) const {
    if (regras_.correspondentesBradesco) {
        const CorrespondenteBradesco* linha = CorrespondenteDe(titulo);
        // An empty list in the correspondent's row leaves the bank's own pieces in force.
        if (linha != nullptr && !(linha->*doCorrespondente).empty()) return linha->*doCorrespondente;
    }
    return regras_.*proprias;
}

QString TBolBancoTabela::Digito(const CamposTitulo& campos) const {
    Montagem x;
    // The digit is not known yet, so an empty one goes in and baseDigito cannot count on a DV
    // piece.
    MontarCodigo(pecasDoTitulo(campos.Titulo(), &RegrasTabela::baseDigito, &CorrespondenteBradesco::baseDigito),
                 campos, QString(), x);
    return regras_.digito == DigitoTabela::ComP ? DigitoComP(x.Vista()) : CalcularModulo10(x.Vista());
}

QString TBolBancoTabela::CampoLivre(const CamposTitulo& campos, const QString& digito) const {
    Montagem campoLivre;
    MontarCodigo(pecasDoTitulo(campos.Titulo(), &RegrasTabela::campoLivre, &CorrespondenteBradesco::campoLivre),
                 campos, digito, campoLivre);
    return campoLivre.Texto();
}

}  // namespace revivavi::banks
