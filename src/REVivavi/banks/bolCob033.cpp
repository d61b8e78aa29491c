#include "REVivavi/banks/bolCob033.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Santander's numbers of eight characters or more take the twelve-digit layout.
bool nossoNumeroLongo(const CamposTitulo& c) { return c.Texto(NossoNumero).size() > 7; }
}  // namespace

TBolBanco033::TBolBanco033()
    : TBolBancoProprio(QStringLiteral("033"), QStringLiteral("Santander"), TArquivoSemLayout::Recusa) {}

QString TBolBanco033::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return CalcularModulo11(c.Numero(NossoNumero, nossoNumeroLongo(c) ? 12 : 7), 9, false);
}

QString TBolBanco033::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    const QString nossoNumero =
        nossoNumeroLongo(c) ? c.Numero(NossoNumero, 12) : QStringLiteral("00000") + c.Numero(NossoNumero, 7);
    return u'9' + c.Numero(CodigoCedente, 7) + nossoNumero + CalcularDigitoNossoNumero(ATitulo) + u'0' +
           c.Numero(Carteira, 3);
}

void TBolBanco033::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(CodigoCedente, c.Texto(CodigoCedente).size() > 7 ? 9 : 7);
    ACaixas.NossoNumero =
        c.Caixa(NossoNumero, nossoNumeroLongo(c) ? 12 : 7) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = c.Caixa(Carteira, 3);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
