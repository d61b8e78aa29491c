#include "REVivavi/banks/bolCob341.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab400Itau.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
QString agenciaConta(const CamposTitulo& c) { return c.Numero(CodigoAgencia, 4) + c.Numero(NumeroConta, 5); }
}  // namespace

TBolBanco341::TBolBanco341()
    : TBolBancoProprio(QStringLiteral("341"), QStringLiteral("Banco Itaú S.A."), TArquivoSemLayout::Recusa) {}

QString TBolBanco341::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return CalcularModulo10(agenciaConta(c) + c.Numero(Carteira, 3) + c.Numero(NossoNumero, 8));
}

QString TBolBanco341::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    const QString agenciaEConta = agenciaConta(c);
    return c.Numero(Carteira, 3) + c.Numero(NossoNumero, 8) + CalcularDigitoNossoNumero(ATitulo) +
           agenciaEConta + CalcularModulo10(agenciaEConta) + QStringLiteral("000");
}

void TBolBanco341::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(CodigoCedente, 5) + u'-' + c.Texto(DigitoCodigoCedente);
    ACaixas.NossoNumero =
        c.Caixa(Carteira, 3) + u'/' + c.Caixa(NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = c.Caixa(Carteira, 3);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

bool TBolBanco341::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaItau400(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

bool TBolBanco341::LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno) const {
    return cnab::LerRetornoItau400(ACobranca, Retorno, {Codigo(), GetNomeBanco()});
}

}  // namespace revivavi
