/*
 * Supplies bank 275's boxes as data and computes its check digit and free field, both of which
 * draw on agency and account as well as the nosso número.
 */
#include "REVivavi/banks/bolCob275.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco275::TBolBanco275()
    : TBolBancoProprio({QStringLiteral("275"),
                        QStringLiteral("Banco Real S.A."),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia, 4), T(u"/"), F(NumeroConta, 7), T(u"-"), F(DigitoConta)},
                         {F(NossoNumero, 15), T(u"-"), DV},
                         {F(Carteira, 1)},
                         EspecieRegra::Vazia}}) {}

QString TBolBanco275::Digito(const CamposTitulo& c) const {
    // The input is 15 + 4 + 7 = 26 places, so correcting the agency or account can change the
    // digit of a number already given out.
    return CalcularModulo10(
        (Montagem() << c.Numero(NossoNumero, 15) << c.Numero(CodigoAgencia, 4) << c.Numero(NumeroConta, 7))
            .Vista());
}

QString TBolBanco275::CampoLivre(const CamposTitulo& c, const QString&) const {
    // 4 + 7 + 1 + 13 = 25 places.
    return (Montagem() << c.Numero(CodigoAgencia, 4) << c.Numero(NumeroConta, 7) << c.Numero(DigitoConta, 1)
                       << c.Numero(NossoNumero, 13))
        .Texto();
}

}  // namespace revivavi
