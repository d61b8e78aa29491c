/*
 * Computes bank 341's check digit and free field, keeps its boxes as data and passes its files to
 * the Itau400 functions. Digit and free field use the account number, whereas the agency box
 * prints the payee code.
 */
#include "REVivavi/banks/bolCob341.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab400Itau.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco341::TBolBanco341()
    : TBolBancoProprio({QStringLiteral("341"),
                        QStringLiteral("Banco Itaú S.A."),
                        TArquivoSemLayout::Recusa,
                        {{F(CodigoAgencia, 4), T(u"/"), F(CodigoCedente, 5), T(u"-"), F(DigitoCodigoCedente)},
                         {F(Carteira, 3), T(u"/"), F(NossoNumero, 8), T(u"-"), DV},
                         {F(Carteira, 3)}}}) {}

QString TBolBanco341::Digito(const CamposTitulo& c) const {
    // Agency 0012, account 00345, wallet 109 and number 00000067 give a modulo 10 sum of 43, hence
    // digit 7.
    return CalcularModulo10((Montagem() << c.Numero(CodigoAgencia, 4) << c.Numero(NumeroConta, 5)
                                        << c.Numero(Carteira, 3) << c.Numero(NossoNumero, 8))
                                .Vista());
}

QString TBolBanco341::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // Joined once because the free field needs it twice: as digits, and as the input of their own
    // check digit.
    const Montagem agenciaConta = Montagem() << c.Numero(CodigoAgencia, 4) << c.Numero(NumeroConta, 5);
    // 3 + 8 + 1 + 9 + 1 + 3 = 25 places.
    return (Montagem() << c.Numero(Carteira, 3) << c.Numero(NossoNumero, 8) << digito << agenciaConta.Vista()
                       << DigitoModulo10(agenciaConta.Vista()) << u"000")
        .Texto();
}

// LayoutArquivo is not consulted: this bank writes through the one function, whatever the caller
// set.
bool TBolBanco341::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaItau400(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

bool TBolBanco341::LerTitulosDoRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno,
                                       cnab::DestinoTitulos& ADestino) const {
    return cnab::LerRetornoItau400(ACobranca, Retorno, {Codigo(), GetNomeBanco()}, ADestino);
}

}  // namespace revivavi
