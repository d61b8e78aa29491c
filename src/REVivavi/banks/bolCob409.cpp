/*
 * Supplies the slip rules for bank 409, where the number carries two chained digits. Digito gives
 * the first, over the ten-place number; nossoNumeroComDigito appends it, and digitoComPrefixo1
 * computes the second over that result. The free field and the number box go through the same two
 * helpers, so they show the same digits.
 */
#include "REVivavi/banks/bolCob409.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// The number and its digit, as the free field and the box carry them.
QString nossoNumeroComDigito(const CamposTitulo& c, const QString& digito) {
    // Number 123 with digit 5 gives "00000001235", eleven places.
    return (Montagem() << c.Numero(NossoNumero, 10) << digito).Texto();
}
// The second digit of the box and the free field: over "1", the number and its digit.
QString digitoComPrefixo1(const QString& nossoNumeroComDigito) {
    // The argument must already end in the first digit: "00000001235" is checked as
    // "100000001235".
    return CalcularModulo11(QString(u'1' + nossoNumeroComDigito), PesoMaximo::Ate9, Modulo11::Digito);
}
}  // namespace

TBolBanco409::TBolBanco409()
    : TBolBancoProprio({QStringLiteral("409"),
                        QStringLiteral("UNIBANCO"),
                        TArquivoSemLayout::Recusa,
                        {{Brancos(CodigoAgencia, 4), T(u"-"), F(DigitoAgencia, 1), T(u"/"), F(CodigoCedente, 6),
                          T(u"-"), F(DigitoCodigoCedente, 1)},
                         {},
                         {Esquerda(Carteira, 3)}}}) {}

QString TBolBanco409::Digito(const CamposTitulo& c) const {
    return CalcularModulo11((Montagem() << c.Numero(NossoNumero, 10)).Vista(), PesoMaximo::Ate9,
                            Modulo11::Digito);
}

QString TBolBanco409::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // Two digits each for year, month and day, so the due date takes six positions.
    const QString vencimento =
        zeldu::fromDateSerial(c.Titulo().DataVencimento).date().toString(QStringLiteral("yyMMdd"));
    const QString nossoNumero = nossoNumeroComDigito(c, digito);
    // The widths 2 + 6 + 4 + 1 + 11 + 1 add up to the 25 positions of the free field.
    return (Montagem() << u"04" << vencimento << c.Numero(CodigoAgencia, 4) << c.Numero(DigitoAgencia, 1)
                       << nossoNumero << digitoComPrefixo1(nossoNumero))
        .Texto();
}

void TBolBanco409::CaixasProprias(const CamposTitulo& c, const QString& digito, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    const QString nossoNumero = nossoNumeroComDigito(c, digito);
    caixas.NossoNumero = QStringLiteral("1/") + nossoNumero + u'/' + digitoComPrefixo1(nossoNumero);
}

}  // namespace revivavi
