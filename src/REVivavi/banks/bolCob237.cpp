/*
 * Adjusts bank 237's boxes for two account settings, while its digit and free field come from the
 * Bradesco family row. With any other setting CaixasProprias changes nothing.
 */
#include "REVivavi/banks/bolCob237.h"

#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BradescoFamily.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco237::TBolBanco237() : TBolBancoTabela(RegrasFamiliaBradesco(QStringLiteral("237"))) {}

void TBolBanco237::CaixasProprias(const CamposTitulo& campos, const QString& digito,
                                  const TBolCaixasBoleto& doChamador, TBolCaixasBoleto& caixas) const {
    const TBolContaBancaria& conta = campos.Titulo().Cedente().ContaBancaria();
    // The rule setting counts only without a correspondent bank; an account with correspondent 422
    // takes the other branch whatever its value.
    if (conta.BancoCorrespondente.isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
        // The long form: wallet, the first four digits as entered, then the last seven.
        caixas.NossoNumero = MontarCaixa(
            {F(Carteira, 3), T(u"/"), Primeiros(NossoNumero, 4, 4), T(u"/"), F(NossoNumero, 7), T(u"-"), DV},
            campos, digito);
        caixas.Carteira = MontarCaixa({F(Carteira, 3)}, campos, digito);
        // The caller's text goes in first so that UsoBancoSeInformado has the last word.
        caixas.UsoBanco = doChamador.UsoBanco;
        UsoBancoSeInformado(conta, 7, caixas);
    } else if (conta.BancoCorrespondente == QStringLiteral("422")) {
        // Ano2 follows the current year, so the same title printed a year later shows a different
        // number.
        caixas.NossoNumero = MontarCaixa(
            {F(Carteira, 2), T(u"/"), Ano2, F(NossoNumero, 8), DigitoSafra, T(u"-"), DV}, campos, digito);
        const QString uso = UsoBancoAparado(conta);
        caixas.UsoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
    }
}

}  // namespace revivavi
