/*
 * Supplies the slip rules for bank 653 and hands its remittance and return files to the shared
 * CNAB 400 routines of another bank. Those routines receive this bank's own code and name.
 */
#include "REVivavi/banks/bolCob653.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab400Itau.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco653::TBolBanco653()
    : TBolBancoProprio({QStringLiteral("653"),
                        QStringLiteral("Banco Indusval S. A. - Voiter"),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia, 4), T(u"/"), F(CodigoCedente, 9), T(u"-"), F(DigitoCodigoCedente)},
                         {F(NossoNumero, 8)},
                         {F(Carteira, 3)}}}) {}

QString TBolBanco653::Digito(const CamposTitulo& c) const {
    // Modulo 10 over the eight places that the free field also gives the number.
    return CalcularModulo10((Montagem() << c.Numero(NossoNumero, 8)).Vista());
}

QString TBolBanco653::CampoLivre(const CamposTitulo& c, const QString&) const {
    // The widths 5 + 8 + 8 + 4 make 25 positions. The number's digit is not among them, so that
    // parameter is unnamed.
    return (Montagem() << u"30000" << c.Numero(NossoNumero, 8) << c.Numero(CodigoEmpresaBanco, 8) << u"0000")
        .Texto();
}

bool TBolBanco653::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaItau400(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

bool TBolBanco653::LerTitulosDoRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno,
                                       cnab::DestinoTitulos& ADestino) const {
    return cnab::LerRetornoItau400(ACobranca, Retorno, {Codigo(), GetNomeBanco()}, ADestino);
}

}  // namespace revivavi
