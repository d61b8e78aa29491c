/*
 * Supplies the box layout, document kinds, number digit and free field for bank 745. The agreement
 * code, rather than the payee code, identifies the payee in both the box and the bar code.
 */
#include "REVivavi/banks/bolCob745.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Kinds the table does not list leave the caller's espécie.
constexpr EspecieCaixa kEspecies[] = {{edDuplicataMercantil, u"DM"},
                                      {edDuplicataMercantialIndicacao, u"DMI"}};
}  // namespace

TBolBanco745::TBolBanco745()
    : TBolBancoProprio({QStringLiteral("745"),
                        QStringLiteral("CITIBANK"),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia, 4), T(u"/"), F(CodigoConvenio, 9)},
                         {F(NossoNumero, 10), T(u"-"), DV},
                         {},
                         EspecieRegra::DaTabelaOuIntocada,
                         kEspecies}}) {}

QString TBolBanco745::Digito(const CamposTitulo& c) const {
    // The width of eleven must match the one in CampoLivre, so that the digit covers the number as
    // the bar code carries it.
    return CalcularModulo11((Montagem() << c.Numero(NossoNumero, 11)).Vista(), PesoMaximo::Ate9,
                            Modulo11::Digito);
}

QString TBolBanco745::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // The widths 1 + 3 + 9 + 11 + 1 make 25 positions.
    return (Montagem() << u'3' << c.Numero(Carteira, 3) << c.Numero(CodigoConvenio, 9)
                       << c.Numero(NossoNumero, 11) << digito)
        .Texto();
}

}  // namespace revivavi
