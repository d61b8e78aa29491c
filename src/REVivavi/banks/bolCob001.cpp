#include "REVivavi/banks/bolCob001.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Convênios of seven digits carry a 17-digit nosso número that holds the convênio itself.
bool convenio7(const CamposTitulo& c) { return c.Texto(CodigoConvenio).size() == 7; }
int larguraNossoNumero(const CamposTitulo& c) { return convenio7(c) ? 17 : 11; }
}  // namespace

TBolBanco001::TBolBanco001()
    : TBolBancoProprio(QStringLiteral("001"), QStringLiteral("Banco do Brasil SA"),
                       TArquivoSemLayout::Recusa) {}

QString TBolBanco001::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return CalcularModulo11(c.Numero(NossoNumero, larguraNossoNumero(c)), 9, false);
}

QString TBolBanco001::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    if (convenio7(c)) return QStringLiteral("000000") + c.Numero(NossoNumero, 17) + c.Numero(Carteira, 2);
    return c.Numero(NossoNumero, 11) + c.Numero(CodigoAgencia, 4) + c.Numero(CodigoCedente, 8) +
           c.Numero(Carteira, 2);
}

void TBolBanco001::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'-' + c.Texto(DigitoAgencia) + u'/' +
                                   c.Caixa(CodigoCedente, 8) + u'-' + c.Texto(DigitoCodigoCedente);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, larguraNossoNumero(c));
    if (ATitulo.Cedente().ContaBancaria().ImprimirDigitoBoleto == 1) {
        ACaixas.NossoNumero += u'-' + CalcularDigitoNossoNumero(ATitulo);
    }
    ACaixas.Carteira = c.Caixa(Carteira, 2);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
