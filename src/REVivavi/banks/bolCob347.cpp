/*
 * Supplies the settings and digit rules for the slips of bank 347. Two separate digits are in
 * play: the one from Digito, over wallet and number, and the one from digitoAgenciaCedente, over
 * number, agency and payee code. The free field and the agency box both take the second, so the
 * printed slip and its bar code agree.
 */
#include "REVivavi/banks/bolCob347.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {

// The digit printed after agency and payee code: over the number, the agency and the payee code.
QChar digitoAgenciaCedente(const CamposTitulo& c) {
    // The input is 13 + 4 + 7 = 24 digits in this order; changing a width moves digits to other
    // weights and changes the result.
    return DigitoModulo10((Montagem() << c.Numero(NossoNumero, 13) << c.Numero(CodigoAgencia, 4)
                                      << c.Numero(CodigoCedente, 7))
                              .Vista());
}

constexpr EspecieCaixa kEspecies[] = {
    {edDuplicataMercantil, u"01"}, {edDuplicataMercantialIndicacao, u"01"},
    {edDuplicataServico, u"08"},   {edDuplicataServicoIndicacao, u"08"},
    {edNotaSeguro, u"03"},         {edRecibo, u"05"},
};

}  // namespace

TBolBanco347::TBolBanco347()
    : TBolBancoProprio({QStringLiteral("347"),
                        QStringLiteral("SUDAMERIS"),
                        TArquivoSemLayout::RecusaRetornoComRemessa,
                        {{},
                         {F(NossoNumero, 13)},
                         {Esquerda(Carteira, 2)},
                         EspecieRegra::DaTabelaOuVazia,
                         kEspecies}}) {}

QString TBolBanco347::Digito(const CamposTitulo& c) const {
    // The bank's digit covers the last six digits of a number the bar code carries in thirteen.
    const Montagem x = Montagem() << c.Numero(Carteira, 2) << c.UltimosDigitos(NossoNumero, 6);
    // Two wallet digits and six number digits make an input of eight.
    return CalcularModulo11(x.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco347::CampoLivre(const CamposTitulo& c, const QString&) const {
    // The widths 4 + 7 + 1 + 13 fill the 25 positions of the free field. The digit passed in goes
    // unused, which is why it has no name.
    return (Montagem() << c.Numero(CodigoAgencia, 4) << c.Numero(CodigoCedente, 7) << digitoAgenciaCedente(c)
                       << c.Numero(NossoNumero, 13))
        .Texto();
}

void TBolBanco347::CaixasProprias(const CamposTitulo& c, const QString&, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    caixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'.' + c.Caixa(CodigoCedente, 7) + u'.' + digitoAgenciaCedente(c);
}

}  // namespace revivavi
