#include "REVivavi/banks/bolCob479.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco479::TBolBanco479()
    : TBolBancoProprio(QStringLiteral("479"), QStringLiteral("Bank Boston"), TArquivoSemLayout::Recusa) {}

QString TBolBanco479::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    // The bank's digit covers the last eight digits of a number the bar code carries in fourteen.
    return CalcularModulo11(Campos(ATitulo).UltimosDigitos(NossoNumero, 8), 9, false);
}

QString TBolBanco479::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return c.Numero(CodigoCedente, 9) + c.Numero(NossoNumero, 14) + CalcularDigitoNossoNumero(ATitulo) + u'8';
}

void TBolBanco479::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente = c.Texto(CodigoAgencia) + u'/' + c.Texto(CodigoCedente);
    ACaixas.NossoNumero = CampoBrancos(c.Texto(NossoNumero), 14) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = CampoEsquerda(c.Texto(Carteira), 3);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
