#include "REVivavi/banks/bolCob653.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

// Until the CNAB 400 writer and reader are registered, the file operations say they are not available.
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

}  // namespace revivavi
