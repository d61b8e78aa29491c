/*
 * Supplies the box layout, number digit and free field for bank 479. The digit is computed from a
 * shorter slice of the number than the one written beside it.
 */
#include "REVivavi/banks/bolCob479.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco479::TBolBanco479()
    : TBolBancoProprio({QStringLiteral("479"),
                        QStringLiteral("Bank Boston"),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia), T(u"/"), F(CodigoCedente)},
                         {Brancos(NossoNumero, 14), T(u"-"), DV},
                         {Esquerda(Carteira, 3)}}}) {}

QString TBolBanco479::Digito(const CamposTitulo& c) const {
    // The bank's digit covers the last eight digits of a number the bar code carries in fourteen.
    return CalcularModulo11((Montagem() << c.UltimosDigitos(NossoNumero, 8)).Vista(), PesoMaximo::Ate9,
                            Modulo11::Digito);
}

QString TBolBanco479::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // The widths 9 + 14 + 1 + 1 make 25 positions; number digits ahead of the last eight are
    // carried here without affecting the digit.
    return (Montagem() << c.Numero(CodigoCedente, 9) << c.Numero(NossoNumero, 14) << digito << u'8').Texto();
}

}  // namespace revivavi
