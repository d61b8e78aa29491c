#include "REVivavi/banks/bolCob748.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {
// The payee's place in the digit and the free field: its code, or the account when the code is zeros.
QString cedenteOuConta(const CamposTitulo& c) {
    const QString cedente = c.Numero(CodigoCedente, 5);
    return cedente == QStringLiteral("00000") ? c.Numero(NumeroConta, 5) : cedente;
}
QString agenciaPosto(const CamposTitulo& c) { return c.Numero(CodigoAgencia, 4) + c.Numero(PostoAgencia, 2); }
}  // namespace

TBolBanco748::TBolBanco748()
    : TBolBancoProprio(QStringLiteral("748"), QStringLiteral("SICREDI"), TArquivoSemLayout::RetornaFalso) {}

QString TBolBanco748::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return CalcularModulo11(agenciaPosto(c) + cedenteOuConta(c) + c.Numero(NossoNumero, 8), 9, false);
}

QString TBolBanco748::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    const QString nossoNumeroComDigito = c.Numero(c.Digitos(NossoNumero) + CalcularDigitoNossoNumero(ATitulo),
                                                  QStringLiteral("NossoNumero"), 9);
    const QString y = (ATitulo.CobrancaRegistrada == 1 ? u'1' : u'3') + c.Numero(Carteira, 1) +
                      nossoNumeroComDigito + agenciaPosto(c) + cedenteOuConta(c) + QStringLiteral("10");
    return y + CalcularModulo11(y, 9, false);
}

void TBolBanco748::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'.' + c.Texto(PostoAgencia) + u'.' + c.Caixa(CodigoCedente, 5);
    ACaixas.NossoNumero = c.CaixaPrimeiros(NossoNumero, 2, 2) + u'/' +
                          Campo(c.Texto(NossoNumero).mid(2, 6), 6) + u'-' +
                          CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = c.Caixa(Carteira, 3);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    UsoBancoSeInformado(ATitulo.Cedente().ContaBancaria(), 7, ACaixas);
}

}  // namespace revivavi
