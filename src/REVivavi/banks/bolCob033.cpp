/*
 * Builds bank 033's check digit, free field and boxes around a nosso número that is either 7 or 12
 * wide. The digit, the bar code and the box share larguraNossoNumero, so they agree on the layout.
 */
#include "REVivavi/banks/bolCob033.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Santander's numbers of eight characters or more take the twelve-digit layout.
bool nossoNumeroLongo(const CamposTitulo& c) { return c.Texto(NossoNumero).size() > 7; }
// "1234567" stays at seven places, while "12345678" becomes "000012345678".
int larguraNossoNumero(const CamposTitulo& c) { return nossoNumeroLongo(c) ? 12 : 7; }
}  // namespace

// The first two box lists are empty because CaixasProprias writes those boxes, whose widths depend
// on the title.
TBolBanco033::TBolBanco033()
    : TBolBancoProprio({QStringLiteral("033"), QStringLiteral("Santander"), TArquivoSemLayout::Recusa,
                        {{}, {}, {F(Carteira, 3)}}}) {}

QString TBolBanco033::Digito(const CamposTitulo& c) const {
    const Montagem nossoNumero = Montagem() << c.Numero(NossoNumero, larguraNossoNumero(c));
    return CalcularModulo11(nossoNumero.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco033::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    Montagem campo;
    campo << u'9' << c.Numero(CodigoCedente, 7);
    // The five zeros make up the difference between 7 and 12: 1 + 7 + 5 + 7 + 1 + 1 + 3 = 25, or 1
    // + 7 + 12 + 1 + 1 + 3 = 25.
    if (!nossoNumeroLongo(c)) campo << u"00000";
    campo << c.Numero(NossoNumero, larguraNossoNumero(c)) << digito << u'0' << c.Numero(Carteira, 3);
    return campo.Texto();
}

void TBolBanco033::CaixasProprias(const CamposTitulo& c, const QString& digito, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    caixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(CodigoCedente, c.Texto(CodigoCedente).size() > 7 ? 9 : 7);
    caixas.NossoNumero = c.Caixa(NossoNumero, larguraNossoNumero(c)) + u'-' + digito;
}

}  // namespace revivavi
