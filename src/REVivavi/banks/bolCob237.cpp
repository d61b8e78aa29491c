#include "REVivavi/banks/bolCob237.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BankFields.h"
#include "REVivavi/banks/BradescoFamily.h"

namespace revivavi {

using namespace banks;

TBolBanco237::TBolBanco237() : TBolBancoPlugin(QStringLiteral("237"), TArquivoSemLayout::RetornaFalso) {}

QString TBolBanco237::GetNomeBanco() const { return QStringLiteral("BRADESCO S.A."); }

QString TBolBanco237::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    return CampoLivreBradesco(ATitulo);
}

QString TBolBanco237::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return DigitoComP(BaseDigitoBradesco(ATitulo));
}

void TBolBanco237::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const TBolCedente& cedente = ATitulo.Cedente();
    const TBolContaBancaria& conta = cedente.ContaBancaria();
    const QString dv = CalcularDigitoNossoNumero(ATitulo);

    ACaixas.AgenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' +
                                   Campo(cedente.CodigoCedente, LarguraCedente(cedente)) + u'-' +
                                   cedente.DigitoCodigoCedente;
    ACaixas.EspecieDocumento = QStringLiteral("DM");

    if (conta.BancoCorrespondente.isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
        ACaixas.NossoNumero = Campo(ATitulo.Carteira, 3) + u'/' + PrimeirosCampo(ATitulo.NossoNumero, 4, 4) +
                              u'/' + Campo(ATitulo.NossoNumero, 7) + u'-' + dv;
        ACaixas.Carteira = Campo(ATitulo.Carteira, 3);
        UsoBancoSeInformado(conta, 7, ACaixas);
    } else if (conta.BancoCorrespondente == QStringLiteral("422")) {
        ACaixas.NossoNumero = Campo(ATitulo.Carteira, 2) + u'/' + AnoCorrente2() +
                              Campo(ATitulo.NossoNumero, 8) +
                              CalcularModulo11Bradesco(ATitulo.NossoNumero, 9, false) + u'-' + dv;
        ACaixas.Carteira = Campo(ATitulo.Carteira, 2);
        const QString uso = UsoBancoAparado(conta);
        ACaixas.UsoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
    } else {
        ACaixas.NossoNumero = Campo(ATitulo.Carteira, 2) + u'/' + Campo(ATitulo.NossoNumero, 11) + u'-' + dv;
        ACaixas.Carteira = Campo(ATitulo.Carteira, 2);
        ACaixas.UsoBanco = conta.UsoBanco;
    }
}

}  // namespace revivavi
