#include "REVivavi/banks/bolCob356.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// The "dígitão" over a number of the given width, the agency and the account.
QString digitao(const CamposTitulo& c, const QString& nossoNumero) {
    return CalcularModulo10(nossoNumero + c.Numero(CodigoAgencia, 4) + c.Numero(NumeroConta, 7));
}
}  // namespace

TBolBanco356::TBolBanco356()
    : TBolBancoProprio(QStringLiteral("356"), QStringLiteral("Banco Real ABN AMRO"),
                       TArquivoSemLayout::Recusa) {}

QString TBolBanco356::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return digitao(c, c.Numero(NossoNumero, 15));
}

QString TBolBanco356::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    const QString nossoNumero = c.Numero(NossoNumero, 13);
    return c.Numero(CodigoAgencia, 4) + c.Numero(NumeroConta, 7) + digitao(c, nossoNumero) + nossoNumero;
}

void TBolBanco356::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    // The box shows the digit over the number's last seven digits, as the bank's slips print it.
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(NumeroConta, 7) + u'-' +
                                   digitao(c, c.UltimosDigitos(NossoNumero, 7));
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 7);
    ACaixas.Carteira = c.Caixa(Carteira, 2);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
