#include "REVivavi/banks/bolCob756.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/BolFormatacao.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

QString CalcularDVSicoob(const QString& agencia, const QString& cedenteComDigito, const QString& nossoNumero) {
    static const WeightScheme kPesos{{3, 1, 9, 7}, false};
    const int r = WeightedRemainder(QString(agencia + cedenteComDigito + nossoNumero), kPesos);
    return QString::number(r <= 1 ? 0 : 11 - r);
}

namespace {
// The payee code without its leading zeros, as Sicoob numbers its clients in six places.
QString cedenteSemZeros(const CamposTitulo& c) {
    return c.Numero(RemoverZerosEsquerda(c.Texto(CodigoCedente)), QStringLiteral("CodigoCedente"), 6);
}
}  // namespace

TBolBanco756::TBolBanco756()
    : TBolBancoProprio({QStringLiteral("756"), QStringLiteral("SICOOB"), TArquivoSemLayout::RetornaFalso,
                        {{}, {}, {F(Carteira, 1)}}}) {}

QString TBolBanco756::Digito(const CamposTitulo& c) const {
    return CalcularDVSicoob(TextoDe(c.Numero(CodigoAgencia, 4)),
                            (Montagem() << c.Numero(CodigoCedente, 9) << c.Numero(DigitoCodigoCedente, 1)).Texto(),
                            TextoDe(c.Numero(NossoNumero, 7)));
}

QString TBolBanco756::CampoLivre(const CamposTitulo& c, const QString& digito) const {
    // The wallet has one place at the head and two after the agency: the head keeps its last digit.
    // The instalment is written from the left: parcel 1 becomes "100".
    return (Montagem() << c.UltimosDigitos(Carteira, 1) << c.Numero(CodigoAgencia, 4) << c.Numero(Carteira, 2)
                       << cedenteSemZeros(c) << c.Numero(DigitoCodigoCedente, 1) << c.Numero(NossoNumero, 7)
                       << digito << c.NumeroEsquerda(Parcela, 3))
        .Texto();
}

void TBolBanco756::CaixasProprias(const CamposTitulo& c, const QString& digito, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    caixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' +
                                  Campo(RemoverZerosEsquerda(c.Texto(CodigoCedente)), 6) +
                                  c.Texto(DigitoCodigoCedente);
    caixas.NossoNumero = c.Caixa(NossoNumero, 7);
    if (c.Titulo().Cedente().ContaBancaria().ImprimirDigitoBoleto == 1) caixas.NossoNumero += u'-' + digito;
}

}  // namespace revivavi
