#include "REVivavi/banks/bolCob356.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// The "dígitão" over a number of the given width, the agency and the account.
QChar digitao(const CamposTitulo& c, const CampoNumerico& nossoNumero) {
    return DigitoModulo10(
        (Montagem() << nossoNumero << c.Numero(CodigoAgencia, 4) << c.Numero(NumeroConta, 7)).Vista());
}
}  // namespace

TBolBanco356::TBolBanco356()
    : TBolBancoProprio({QStringLiteral("356"), QStringLiteral("Banco Real ABN AMRO"), TArquivoSemLayout::Recusa,
                        {{}, {F(NossoNumero, 7)}, {F(Carteira, 2)}}}) {}

QString TBolBanco356::Digito(const CamposTitulo& c) const { return digitao(c, c.Numero(NossoNumero, 15)); }

QString TBolBanco356::CampoLivre(const CamposTitulo& c, const QString&) const {
    const CampoNumerico nossoNumero = c.Numero(NossoNumero, 13);
    return (Montagem() << c.Numero(CodigoAgencia, 4) << c.Numero(NumeroConta, 7) << digitao(c, nossoNumero)
                       << nossoNumero)
        .Texto();
}

void TBolBanco356::CaixasProprias(const CamposTitulo& c, const QString&, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    // The box shows the digit over the number's last seven digits, as the bank's slips print it.
    caixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(NumeroConta, 7) + u'-' +
                                  digitao(c, c.UltimosDigitos(NossoNumero, 7));
}

}  // namespace revivavi
