#include "REVivavi/banks/bolCob653.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab400Itau.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

TBolBanco653::TBolBanco653()
    : TBolBancoProprio(QStringLiteral("653"), QStringLiteral("Banco Indusval S. A. - Voiter"),
                       TArquivoSemLayout::Recusa) {}

QString TBolBanco653::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return CalcularModulo10(Campos(ATitulo).Numero(NossoNumero, 8));
}

QString TBolBanco653::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return QStringLiteral("30000") + c.Numero(NossoNumero, 8) + c.Numero(CodigoEmpresaBanco, 8) +
           QStringLiteral("0000");
}

void TBolBanco653::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(CodigoCedente, 9) + u'-' + c.Texto(DigitoCodigoCedente);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 8);
    ACaixas.Carteira = c.Caixa(Carteira, 3);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

bool TBolBanco653::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaItau400(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

bool TBolBanco653::LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno) const {
    return cnab::LerRetornoItau400(ACobranca, Retorno, {Codigo(), GetNomeBanco()});
}

}  // namespace revivavi
