/*
 * Supplies the slip rules for bank 748, where the number's digit also covers agency, post and
 * payee. Digito and CampoLivre share agenciaPostoCedente, so both see the same payee block. The
 * free field then closes with a second digit over all that stands before it.
 */
#include "REVivavi/banks/bolCob748.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// The payee's place in the digit and the free field: its code, or the account when the code is zeros.
CampoNumerico cedenteOuConta(const CamposTitulo& c) {
    const CampoNumerico cedente = c.Numero(CodigoCedente, 5);
    // A code of "00000" counts as absent, and the account then takes the same five places.
    const bool zeros = std::all_of(cedente.digitos.begin(), cedente.digitos.end(), [](QChar d) { return d == u'0'; });
    return zeros ? c.Numero(NumeroConta, 5) : cedente;
}
Montagem& agenciaPostoCedente(Montagem& m, const CamposTitulo& c) {
    return m << c.Numero(CodigoAgencia, 4) << c.Numero(PostoAgencia, 2) << cedenteOuConta(c);
}
}  // namespace

TBolBanco748::TBolBanco748()
    : TBolBancoProprio({QStringLiteral("748"),
                        QStringLiteral("SICREDI"),
                        TArquivoSemLayout::RetornaFalso,
                        {{F(CodigoAgencia, 4), T(u"."), F(PostoAgencia), T(u"."), F(CodigoCedente, 5)},
                         {},
                         {F(Carteira, 3)},
                         EspecieRegra::DM,
                         {},
                         UsoBancoTabela::SeInformado7}}) {}

QString TBolBanco748::Digito(const CamposTitulo& c) const {
    Montagem x;
    // The input is 4 + 2 + 5 + 8 = 19 digits.
    agenciaPostoCedente(x, c) << c.Numero(NossoNumero, 8);
    return CalcularModulo11(x.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco748::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // Number and digit are joined before being fitted to nine places, so the digit stays last.
    const QString nossoNumeroComDigito =
        c.Numero(TextoDe(c.Digitos(NossoNumero)) + digito, QStringLiteral("NossoNumero"), 9);
    Montagem y;
    y << (c.Titulo().CobrancaRegistrada == 1 ? u'1' : u'3') << c.Numero(Carteira, 1) << nossoNumeroComDigito;
    agenciaPostoCedente(y, c) << u"10";
    // The digit is computed over the 24 positions built so far, before it is appended as the 25th;
    // nothing may be added between or after.
    y << CalcularModulo11(y.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
    return y.Texto();
}

void TBolBanco748::CaixasProprias(const CamposTitulo& c, const QString& digito, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    const QString nossoNumero = c.Lido(NossoNumero, 8);  // the eight places the bar code gives it
    // "07200003" is printed as "07/200003-" followed by the digit.
    caixas.NossoNumero = PrimeirosCampo(nossoNumero, 2, 2) + u'/' + Campo(nossoNumero.mid(2, 6), 6) + u'-' + digito;
}

}  // namespace revivavi
