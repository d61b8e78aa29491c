#include "REVivavi/banks/bolCob275.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco275::TBolBanco275()
    : TBolBancoProprio(QStringLiteral("275"), QStringLiteral("Banco Real S.A."), TArquivoSemLayout::Recusa) {}

QString TBolBanco275::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return CalcularModulo10(c.Numero(NossoNumero, 15) + c.Numero(CodigoAgencia, 4) +
                            c.Numero(NumeroConta, 7));
}

QString TBolBanco275::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return c.Numero(CodigoAgencia, 4) + c.Numero(NumeroConta, 7) + c.Numero(DigitoConta, 1) +
           c.Numero(NossoNumero, 13);
}

void TBolBanco275::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(NumeroConta, 7) + u'-' + c.Texto(DigitoConta);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 15) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = c.Caixa(Carteira, 1);
    ACaixas.EspecieDocumento = QString();
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
