#include "REVivavi/banks/bolCob422.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco422::TBolBanco422()
    : TBolBancoProprio(QStringLiteral("422"), QStringLiteral("Banco Safra"), TArquivoSemLayout::Recusa) {}

QString TBolBanco422::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return CalcularModulo11Bradesco(Campos(ATitulo).Numero(NossoNumero, 8), 9, false);
}

QString TBolBanco422::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return u'7' + c.Numero(CodigoAgencia, 5) + c.Numero(NumeroConta, 8) + c.Numero(DigitoCodigoCedente, 1) +
           c.Numero(NossoNumero, 8) + CalcularDigitoNossoNumero(ATitulo) + u'2';
}

void TBolBanco422::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 5) + u'/' + c.Caixa(CodigoCedente, 8) + u'-' + c.Caixa(DigitoCodigoCedente, 1);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = c.Caixa(Carteira, 2);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
