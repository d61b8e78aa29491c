#include "REVivavi/banks/bolCob453.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Contract type, number and digit: the same in the digit's input and in the free field.
QString contrato(const CamposTitulo& c) {
    return c.Numero(TipoContrato, 2) + c.Numero(NumeroContrato, 7) + c.Numero(DigitoContrato, 1);
}
}  // namespace

TBolBanco453::TBolBanco453()
    : TBolBancoProprio(QStringLiteral("453"), QStringLiteral("BANCO RURAL"), TArquivoSemLayout::Recusa) {}

QString TBolBanco453::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    const int d =
        CalcularModulo10Pesos(c.Numero(CodigoAgencia, 4) + contrato(c) + c.Numero(NossoNumero, 7)).toInt();
    return QString::number(d == 0 ? 0 : 10 - d);
}

QString TBolBanco453::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    // The agency has three places here and four in the digit's input.
    return u'0' + c.Numero(CodigoAgencia, 3) + contrato(c) + c.Numero(NossoNumero, 7) +
           CalcularDigitoNossoNumero(ATitulo) + QStringLiteral("000");
}

void TBolBanco453::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u' ' + c.Caixa(TipoConta, 2) + u'.' +
                                   c.Caixa(NumeroConta, 7) + u'-' + c.Texto(DigitoConta);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = QStringLiteral("CV");
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = Campo(ATitulo.Cedente().ContaBancaria().UsoBanco, 10);
}

}  // namespace revivavi
