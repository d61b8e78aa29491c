/*
 * Supplies the box layout, number digit and free field for bank 422. The digit from Digito is
 * passed into the free field and also appears in the number box.
 */
#include "REVivavi/banks/bolCob422.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco422::TBolBanco422()
    : TBolBancoProprio({QStringLiteral("422"),
                        QStringLiteral("Banco Safra"),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia, 5), T(u"/"), F(CodigoCedente, 8), T(u"-"), F(DigitoCodigoCedente, 1)},
                         {F(NossoNumero, 8), T(u"-"), DV},
                         {F(Carteira, 2)}}}) {}

QString TBolBanco422::Digito(const CamposTitulo& c) const {
    // This calls a different modulo 11 routine from the plain CalcularModulo11, so the two are not
    // interchangeable.
    return CalcularModulo11Bradesco((Montagem() << c.Numero(NossoNumero, 8)).Vista(), PesoMaximo::Ate9,
                                    Modulo11::Digito);
}

QString TBolBanco422::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // The widths 1 + 5 + 8 + 1 + 8 + 1 + 1 make 25 positions.
    return (Montagem() << u'7' << c.Numero(CodigoAgencia, 5) << c.Numero(NumeroConta, 8)
                       << c.Numero(DigitoCodigoCedente, 1) << c.Numero(NossoNumero, 8) << digito << u'2')
        .Texto();
}

}  // namespace revivavi
