#include "REVivavi/banks/bolCob347.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {

// The digit printed after agency and payee code: over the number, the agency and the payee code.
QString digitoAgenciaCedente(const CamposTitulo& c) {
    return CalcularModulo10(c.Numero(NossoNumero, 13) + c.Numero(CodigoAgencia, 4) +
                            c.Numero(CodigoCedente, 7));
}

constexpr EspecieCaixa kEspecies[] = {
    {edDuplicataMercantil, u"01"}, {edDuplicataMercantialIndicacao, u"01"},
    {edDuplicataServico, u"08"},   {edDuplicataServicoIndicacao, u"08"},
    {edNotaSeguro, u"03"},         {edRecibo, u"05"},
};

}  // namespace

TBolBanco347::TBolBanco347()
    : TBolBancoProprio(QStringLiteral("347"), QStringLiteral("SUDAMERIS"),
                       TArquivoSemLayout::RecusaRetornoComRemessa) {}

QString TBolBanco347::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    // The bank's digit covers the last six digits of a number the bar code carries in thirteen.
    return CalcularModulo11(c.Numero(Carteira, 2) + c.UltimosDigitos(NossoNumero, 6), 9, false);
}

QString TBolBanco347::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return c.Numero(CodigoAgencia, 4) + c.Numero(CodigoCedente, 7) + digitoAgenciaCedente(c) +
           c.Numero(NossoNumero, 13);
}

void TBolBanco347::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'.' + c.Caixa(CodigoCedente, 7) + u'.' + digitoAgenciaCedente(c);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 13);
    ACaixas.Carteira = CampoEsquerda(c.Texto(Carteira), 2);
    ACaixas.EspecieDocumento = EspecieDaTabela(kEspecies, ATitulo.EspecieDocumento).value_or(QString());
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
