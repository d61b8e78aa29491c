#include "REVivavi/banks/BankFields.h"

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolPessoa.h"
#include "platform/core/Clock.h"

namespace revivavi::banks {

QString Campo(const QString& x, int n) { return FormatarCampo(x, n, false, u'0'); }
QString CampoBrancos(const QString& x, int n) { return FormatarCampo(x, n, false, u' '); }
QString CampoEsquerda(const QString& x, int n) { return FormatarCampo(x, n, true, u' '); }
QString PrimeirosCampo(const QString& x, int k, int n) { return Campo(x.left(k), n); }

int LarguraCedente(const TBolCedente& cedente) { return qMax(7, int(cedente.CodigoCedente.size())); }

QString UsoBancoAparado(const TBolContaBancaria& conta) { return conta.UsoBanco.trimmed(); }

void UsoBancoSeInformado(const TBolContaBancaria& conta, int n, TBolCaixasBoleto& caixas) {
    if (!UsoBancoAparado(conta).isEmpty()) caixas.UsoBanco = Campo(conta.UsoBanco, n);
}

QString AnoCorrente2() { return Campo(QString::number(zeldu::Clock::today().year() % 100), 2); }

}  // namespace revivavi::banks
