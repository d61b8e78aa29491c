#include "REVivavi/banks/bolCob004.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco004::TBolBanco004()
    : TBolBancoProprio(QStringLiteral("004"), QStringLiteral("BANCO DO NORDESTE"),
                       TArquivoSemLayout::Recusa) {}

QString TBolBanco004::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return CalcularModulo11(Campos(ATitulo).Numero(NossoNumero, 7), 9, false);
}

QString TBolBanco004::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return c.Numero(CodigoAgencia, 4) + c.Numero(NumeroConta, 7) + c.Numero(DigitoConta, 1) +
           c.Numero(NossoNumero, 7) + CalcularDigitoNossoNumero(ATitulo) + c.Numero(Carteira, 2) +
           QStringLiteral("000");
}

void TBolBanco004::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'-' + c.Texto(DigitoAgencia) + u'/' +
                                   c.Caixa(CodigoCedente, 7) + u'-' + c.Texto(DigitoCodigoCedente);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = c.Caixa(Carteira, 2);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
