#include "REVivavi/banks/bolCob341.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BankFields.h"

namespace revivavi {

using namespace banks;

namespace {
QString agenciaConta(const TBolContaBancaria& conta) {
    return Campo(conta.CodigoAgencia, 4) + Campo(conta.NumeroConta, 5);
}
}  // namespace

// Until the CNAB 400 writer and reader are registered, Itaú's file operations say they are not available.
TBolBanco341::TBolBanco341() : TBolBancoPlugin(QStringLiteral("341"), TArquivoSemLayout::Recusa) {}

QString TBolBanco341::GetNomeBanco() const { return QStringLiteral("Banco Itaú S.A."); }

QString TBolBanco341::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return CalcularModulo10(agenciaConta(ATitulo.Cedente().ContaBancaria()) + Campo(ATitulo.Carteira, 3) +
                            Campo(ATitulo.NossoNumero, 8));
}

QString TBolBanco341::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const QString agenciaEConta = agenciaConta(ATitulo.Cedente().ContaBancaria());
    return Campo(ATitulo.Carteira, 3) + Campo(ATitulo.NossoNumero, 8) + CalcularDigitoNossoNumero(ATitulo) +
           agenciaEConta + CalcularModulo10(agenciaEConta) + QStringLiteral("000");
}

void TBolBanco341::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const TBolCedente& cedente = ATitulo.Cedente();
    const TBolContaBancaria& conta = cedente.ContaBancaria();
    ACaixas.AgenciaCodigoCedente = Campo(conta.CodigoAgencia, 4) + u'/' + Campo(cedente.CodigoCedente, 5) +
                                   u'-' + cedente.DigitoCodigoCedente;
    ACaixas.NossoNumero = Campo(ATitulo.Carteira, 3) + u'/' + Campo(ATitulo.NossoNumero, 8) + u'-' +
                          CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = Campo(ATitulo.Carteira, 3);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    ACaixas.UsoBanco = UsoBancoAparado(conta);
}

}  // namespace revivavi
