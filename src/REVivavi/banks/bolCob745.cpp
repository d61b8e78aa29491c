#include "REVivavi/banks/bolCob745.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// Kinds the table does not list leave the caller's espécie.
constexpr EspecieCaixa kEspecies[] = {{edDuplicataMercantil, u"DM"},
                                      {edDuplicataMercantialIndicacao, u"DMI"}};
}  // namespace

TBolBanco745::TBolBanco745()
    : TBolBancoProprio(QStringLiteral("745"), QStringLiteral("CITIBANK"), TArquivoSemLayout::Recusa) {}

QString TBolBanco745::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return CalcularModulo11Base9(Campos(ATitulo).Numero(NossoNumero, 11));
}

QString TBolBanco745::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return u'3' + c.Numero(Carteira, 3) + c.Numero(CodigoConvenio, 9) + c.Numero(NossoNumero, 11) +
           CalcularDigitoNossoNumero(ATitulo);
}

void TBolBanco745::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(CodigoConvenio, 9);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    if (const auto especie = EspecieDaTabela(kEspecies, ATitulo.EspecieDocumento)) {
        ACaixas.EspecieDocumento = *especie;
    }
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
