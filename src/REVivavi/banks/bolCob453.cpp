#include "REVivavi/banks/bolCob453.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Contract type, number and digit: the same in the digit's input and in the free field.
Montagem& contrato(Montagem& m, const CamposTitulo& c) {
    return m << c.Numero(TipoContrato, 2) << c.Numero(NumeroContrato, 7) << c.Numero(DigitoContrato, 1);
}
}  // namespace

TBolBanco453::TBolBanco453()
    : TBolBancoProprio({QStringLiteral("453"),
                        QStringLiteral("BANCO RURAL"),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia, 4), T(u" "), F(TipoConta, 2), T(u"."), F(NumeroConta, 7), T(u"-"),
                          F(DigitoConta)},
                         {F(NossoNumero, 7), T(u"-"), DV},
                         {T(u"CV")},
                         EspecieRegra::DM,
                         {},
                         UsoBancoTabela::Largura10}}) {}

QString TBolBanco453::Digito(const CamposTitulo& c) const {
    Montagem x;
    x << c.Numero(CodigoAgencia, 4);
    contrato(x, c) << c.Numero(NossoNumero, 7);
    const int d = CalcularModulo10Pesos(x.Vista()).toInt();
    return QString::number(d == 0 ? 0 : 10 - d);
}

QString TBolBanco453::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // The agency has four places in the digit's input and three here: the bar code keeps its last
    // three digits.
    Montagem campo;
    campo << u'0' << c.UltimosDigitos(CodigoAgencia, 3);
    contrato(campo, c) << c.Numero(NossoNumero, 7) << digito << u"000";
    return campo.Texto();
}

}  // namespace revivavi
