/*
 * Builds the check digit, the 25-digit free field and the nosso-número box of bank 001. The length
 * of the convênio chooses between two layouts. The digit and the box both take their width from
 * larguraNossoNumero, so the number printed is the one the digit was computed from.
 */
#include "REVivavi/banks/bolCob001.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Convênios of seven digits carry a 17-digit nosso número that holds the convênio itself.
bool convenio7(const CamposTitulo& c) { return c.Texto(CodigoConvenio).size() == 7; }
// CampoLivre writes 17 and 11 out as literals, so a change here has to be made there too.
int larguraNossoNumero(const CamposTitulo& c) { return convenio7(c) ? 17 : 11; }
}  // namespace

TBolBanco001::TBolBanco001()
    : TBolBancoProprio({QStringLiteral("001"),
                        QStringLiteral("Banco do Brasil SA"),
                        TArquivoSemLayout::Recusa,
                        {AgenciaDigitoCedente(8), {},
                         {F(Carteira, 2)}}}) {}

QString TBolBanco001::Digito(const CamposTitulo& c) const {
    const Montagem nossoNumero = Montagem() << c.Numero(NossoNumero, larguraNossoNumero(c));
    return CalcularModulo11(nossoNumero.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco001::CampoLivre(const CamposTitulo& c, const QString&) const {
    Montagem campo;
    if (convenio7(c)) {
        // 6 + 17 + 2 = 25 places; agency and payee code stay out.
        campo << u"000000" << c.Numero(NossoNumero, 17) << c.Numero(Carteira, 2);
    } else {
        // 11 + 4 + 8 + 2 = 25 places, the same total as the other branch.
        campo << c.Numero(NossoNumero, 11) << c.Numero(CodigoAgencia, 4) << c.Numero(CodigoCedente, 8)
              << c.Numero(Carteira, 2);
    }
    return campo.Texto();
}

void TBolBanco001::CaixasProprias(const CamposTitulo& c, const QString& digito, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    caixas.NossoNumero = c.Caixa(NossoNumero, larguraNossoNumero(c));
    // Any setting other than 1 leaves the box ending at the number, without dash or digit.
    if (c.Titulo().Cedente().ContaBancaria().ImprimirDigitoBoleto == 1) caixas.NossoNumero += u'-' + digito;
}

}  // namespace revivavi
