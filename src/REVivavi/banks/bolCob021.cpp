#include "REVivavi/banks/bolCob021.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

QString CalcularModulo10Luhn(const QString& x) { return CalcularModulo10(x); }

QString CalcularModulo11ASBACE(const QString& x, QString& k1) {
    for (;;) {
        const int r = CalcularModulo11(x + k1, 7, true).toInt();
        if (r != 1) return QString::number(r == 0 ? 0 : 11 - r);
        // k1 sits under weight 2, so raising it moves the remainder off 1: this runs at most twice.
        k1 = QString::number((k1.toInt() + 1) % 10);
    }
}

QString CalcularChaveASBACE(const QString& x) {
    QString k1 = CalcularModulo10Luhn(x);
    const QString k2 = CalcularModulo11ASBACE(x, k1);
    return k1 + k2;
}

TBolBanco021::TBolBanco021()
    : TBolBancoProprio(QStringLiteral("021"), QStringLiteral("BANESTES"), TArquivoSemLayout::Recusa) {}

QString TBolBanco021::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const QString nn = Campos(ATitulo).Numero(NossoNumero, 8);
    const QString d1 = CalcularModulo11(nn, 9, false);
    return d1 + CalcularModulo11(nn + d1, 10, false);
}

QString TBolBanco021::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    // The account and its digit share eleven places; the bank's layout keeps their first eleven.
    const QString contaComDigito = (c.Texto(NumeroConta) + c.Texto(DigitoConta)).left(11);
    const QString x = c.Numero(NossoNumero, 8) +
                      c.Numero(contaComDigito, QStringLiteral("NumeroConta/DigitoConta"), 11) +
                      QStringLiteral("4021");
    return x + CalcularChaveASBACE(x);
}

void TBolBanco021::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente =
        c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(CodigoCedente, 11) + u'-' + c.Texto(DigitoCodigoCedente);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = c.Caixa(Carteira, 2);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
