#include "REVivavi/banks/bolCob237.h"

#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BradescoFamily.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco237::TBolBanco237() : TBolBancoTabela(RegrasFamiliaBradesco(QStringLiteral("237"))) {}

void TBolBanco237::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const QString usoDoChamador = ACaixas.UsoBanco;
    TBolBancoTabela::FormatarBoleto(ATitulo, ACaixas);
    const TBolContaBancaria& conta = ATitulo.Cedente().ContaBancaria();

    if (conta.BancoCorrespondente.isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
        // The long form: wallet, the first four digits as entered, then the last seven.
        ACaixas.NossoNumero = Caixa(
            {F(Carteira, 3), T(u"/"), Primeiros(NossoNumero, 4, 4), T(u"/"), F(NossoNumero, 7), T(u"-"), DV},
            ATitulo);
        ACaixas.Carteira = Caixa({F(Carteira, 3)}, ATitulo);
        ACaixas.UsoBanco = usoDoChamador;
        UsoBancoSeInformado(conta, 7, ACaixas);
    } else if (conta.BancoCorrespondente == QStringLiteral("422")) {
        ACaixas.NossoNumero =
            Caixa({F(Carteira, 2), T(u"/"), Ano2, F(NossoNumero, 8), DigitoSafra, T(u"-"), DV}, ATitulo);
        const QString uso = UsoBancoAparado(conta);
        ACaixas.UsoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
    }
}

}  // namespace revivavi
