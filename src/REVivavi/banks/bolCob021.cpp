/*
 * Computes bank 021's two-digit nosso-número check and a free field that ends in a two-digit key
 * of its own. The key covers the 23 digits before it, and its second digit can force a change in
 * the first.
 */
#include "REVivavi/banks/bolCob021.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

QString CalcularModulo10Luhn(const QString& x) { return CalcularModulo10(x); }

QString CalcularModulo11ASBACE(const QString& x, QString& k1) {
    for (;;) {
        // From remainder 1, raising k1 from 4 to 5 adds 2, giving remainder 3 and digit 8; 9 to 0
        // takes off 18, giving remainder 5 and digit 6.
        const int r = RestoModulo11(QString(x + k1), PesoMaximo::Ate7);
        if (r != 1) return QString::number(r == 0 ? 0 : 11 - r);
        // k1 sits under weight 2, so raising it moves the remainder off 1: this runs at most twice.
        k1 = QString::number((k1.toInt() + 1) % 10);
    }
}

QString CalcularChaveASBACE(const QString& x) {
    QString k1 = CalcularModulo10Luhn(x);
    // Kept as a separate statement because the call may change k1, and the key must join the k1 it
    // leaves behind.
    const QString k2 = CalcularModulo11ASBACE(x, k1);
    return k1 + k2;
}

TBolBanco021::TBolBanco021()
    : TBolBancoProprio({QStringLiteral("021"),
                        QStringLiteral("BANESTES"),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia, 4), T(u"/"), F(CodigoCedente, 11), T(u"-"), F(DigitoCodigoCedente)},
                         {F(NossoNumero, 8), T(u"-"), DV},
                         {F(Carteira, 2)}}}) {}

QString TBolBanco021::Digito(const CamposTitulo& c) const {
    Montagem nossoNumero = Montagem() << c.Numero(NossoNumero, 8);
    const QString d1 = CalcularModulo11(nossoNumero.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
    // The second digit also covers the first, so d1 has to be appended before the next sum.
    nossoNumero << d1;
    return d1 + CalcularModulo11(nossoNumero.Vista(), PesoMaximo::Ate10, Modulo11::Digito);
}

QString TBolBanco021::CampoLivre(const CamposTitulo& c, const QString&) const {
    // The account and its digit share eleven places; the bank's layout keeps their first eleven.
    const QString contaComDigito = (c.Texto(NumeroConta) + c.Texto(DigitoConta)).left(11);
    // 8 + 11 + 4 = 23 places; the key brings the field to 25.
    const QString x = (Montagem() << c.Numero(NossoNumero, 8)
                                  << c.Numero(contaComDigito, QStringLiteral("NumeroConta/DigitoConta"), 11)
                                  << u"4021")
                          .Texto();
    return x + CalcularChaveASBACE(x);
}

}  // namespace revivavi
