#include "REVivavi/banks/bolCob409.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// The second digit of the box and the free field: over "1", the number and its digit.
QString digitoComPrefixo1(const QString& nossoNumeroComDigito) {
    return CalcularModulo11(u'1' + nossoNumeroComDigito, 9, false);
}
}  // namespace

TBolBanco409::TBolBanco409()
    : TBolBancoProprio(QStringLiteral("409"), QStringLiteral("UNIBANCO"), TArquivoSemLayout::Recusa) {}

QString TBolBanco409::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return CalcularModulo11(Campos(ATitulo).Numero(NossoNumero, 10), 9, false);
}

QString TBolBanco409::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    const QString vencimento = zeldu::fromDateSerial(ATitulo.DataVencimento).date().toString(u"yyMMdd");
    const QString nossoNumero = c.Numero(NossoNumero, 10) + CalcularDigitoNossoNumero(ATitulo);
    return QStringLiteral("04") + vencimento + c.Numero(CodigoAgencia, 4) + c.Numero(DigitoAgencia, 1) +
           nossoNumero + digitoComPrefixo1(nossoNumero);
}

void TBolBanco409::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente = CampoBrancos(c.Texto(CodigoAgencia), 4) + u'-' +
                                   c.Caixa(DigitoAgencia, 1) + u'/' + c.Caixa(CodigoCedente, 6) + u'-' +
                                   c.Caixa(DigitoCodigoCedente, 1);
    const QString nossoNumero = c.Numero(NossoNumero, 10) + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.NossoNumero = QStringLiteral("1/") + nossoNumero + u'/' + digitoComPrefixo1(nossoNumero);
    ACaixas.Carteira = CampoEsquerda(c.Texto(Carteira), 3);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
