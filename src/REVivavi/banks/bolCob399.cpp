#include "REVivavi/banks/bolCob399.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {

bool registrada(const TBolTitulo& titulo) { return titulo.CobrancaRegistrada != 0; }

// Accounts brought over from Sofisa (637) with a one-digit check digit keep six account places.
bool contaSofisaSeisPosicoes(const TBolTitulo& titulo) {
    const TBolContaBancaria& conta = titulo.Cedente().ContaBancaria();
    return conta.BancoCorrespondente == QStringLiteral("637") && conta.DigitoConta.size() == 1;
}

QString nossoNumeroSemUltimos3(const CamposTitulo& c) {
    const QString& nn = c.Texto(NossoNumero);
    return nn.left(qMax<qsizetype>(0, nn.size() - 3));
}

}  // namespace

TBolBanco399::TBolBanco399()
    : TBolBancoProprio(QStringLiteral("399"), QStringLiteral("HSBC"), TArquivoSemLayout::Recusa) {}

QString TBolBanco399::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    if (registrada(ATitulo)) return CalcularModulo11(c.Numero(NossoNumero, 10), 7, false);
    return CalcularModulo11(c.Digitos(NossoNumero), 9, false);
}

QString TBolBanco399::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    if (!registrada(ATitulo)) {
        return c.Numero(CodigoCedente, 7) +
               c.Numero(nossoNumeroSemUltimos3(c), QStringLiteral("NossoNumero"), 13) +
               c.Numero(DataJuliana, 4) + u'2';
    }
    const QString nossoNumero = c.Numero(NossoNumero, 10);
    QString conta;
    if (contaSofisaSeisPosicoes(ATitulo)) {
        conta = c.Numero(NumeroConta, 6) + c.Digitos(DigitoConta);
    } else if (ATitulo.Cedente().ContaBancaria().BancoCorrespondente == QStringLiteral("637")) {
        conta = c.Numero(NumeroConta, 5) + c.Digitos(DigitoConta);
    } else {
        conta = c.Numero(NumeroConta, 5) + c.Numero(DigitoConta, 2);
    }
    return nossoNumero + CalcularModulo11(nossoNumero, 7, false) + c.Numero(CodigoAgencia, 4) + conta +
           QStringLiteral("001");
}

void TBolBanco399::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    ACaixas.EspecieDocumento = QString();
    if (ATitulo.CobrancaRegistrada != 1) return;
    const CamposTitulo c = Campos(ATitulo);
    const QString conta = contaSofisaSeisPosicoes(ATitulo)
                              ? c.Caixa(NumeroConta, 6) + u'-' + c.Texto(DigitoConta)
                              : c.Caixa(NumeroConta, 5) + u'-' + c.Caixa(DigitoConta, 2);
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' + conta;
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
