/*
 * Supplies bank 004's boxes as data and computes its check digit and free field. The nosso número
 * is seven wide in the digit's input, the free field and the box, so these widths must change
 * together.
 */
#include "REVivavi/banks/bolCob004.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco004::TBolBanco004()
    : TBolBancoProprio({QStringLiteral("004"),
                        QStringLiteral("BANCO DO NORDESTE"),
                        TArquivoSemLayout::Recusa,
                        {AgenciaDigitoCedente(7),
                         {F(NossoNumero, 7), T(u"-"), DV},
                         {F(Carteira, 2)}}}) {}

QString TBolBanco004::Digito(const CamposTitulo& c) const {
    const Montagem nossoNumero = Montagem() << c.Numero(NossoNumero, 7);
    return CalcularModulo11(nossoNumero.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco004::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // 4 + 7 + 1 + 7 + 1 + 2 + 3 = 25 places, with the digit straight after the number it checks.
    return (Montagem() << c.Numero(CodigoAgencia, 4) << c.Numero(NumeroConta, 7) << c.Numero(DigitoConta, 1)
                       << c.Numero(NossoNumero, 7) << digito << c.Numero(Carteira, 2) << u"000")
        .Texto();
}

}  // namespace revivavi
