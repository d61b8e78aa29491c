#include "REVivavi/banks/bolCob756.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

QString CalcularDVSicoob(const QString& agencia, const QString& cedenteComDigito,
                         const QString& nossoNumero) {
    const int r =
        WeightedRemainder(agencia + cedenteComDigito + nossoNumero, WeightScheme{{3, 1, 9, 7}, false});
    return QString::number(r <= 1 ? 0 : 11 - r);
}

namespace {
// The payee code without its leading zeros, as Sicoob numbers its clients in six places.
QString cedenteSemZeros(const CamposTitulo& c) {
    return c.Numero(RemoverZerosEsquerda(c.Texto(CodigoCedente)), QStringLiteral("CodigoCedente"), 6);
}
}  // namespace

TBolBanco756::TBolBanco756()
    : TBolBancoProprio(QStringLiteral("756"), QStringLiteral("SICOOB"), TArquivoSemLayout::RetornaFalso) {}

QString TBolBanco756::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    return CalcularDVSicoob(c.Numero(CodigoAgencia, 4),
                            c.Numero(CodigoCedente, 9) + c.Numero(DigitoCodigoCedente, 1),
                            c.Numero(NossoNumero, 7));
}

QString TBolBanco756::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    // The instalment is written from the left: parcel 1 becomes "100".
    return c.Numero(Carteira, 1) + c.Numero(CodigoAgencia, 4) + c.Numero(Carteira, 2) + cedenteSemZeros(c) +
           c.Numero(DigitoCodigoCedente, 1) + c.Numero(NossoNumero, 7) + CalcularDigitoNossoNumero(ATitulo) +
           c.NumeroEsquerda(Parcela, 3);
}

void TBolBanco756::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' +
                                   Campo(RemoverZerosEsquerda(c.Texto(CodigoCedente)), 6) +
                                   c.Texto(DigitoCodigoCedente);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 7);
    if (ATitulo.Cedente().ContaBancaria().ImprimirDigitoBoleto == 1) {
        ACaixas.NossoNumero += u'-' + CalcularDigitoNossoNumero(ATitulo);
    }
    ACaixas.Carteira = c.Caixa(Carteira, 1);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
}

}  // namespace revivavi
