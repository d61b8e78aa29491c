#include "REVivavi/banks/BankFields.h"

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"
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

std::optional<QString> EspecieDaTabela(std::span<const EspecieCaixa> tabela, TEspecieDocumento especie) {
    for (const EspecieCaixa& linha : tabela) {
        if (linha.especie == especie) return QString::fromUtf16(linha.texto);
    }
    return std::nullopt;
}

QString NomeFonte(Fonte fonte) {
    switch (fonte) {
        case Fonte::CodigoAgencia:
            return QStringLiteral("CodigoAgencia");
        case Fonte::DigitoAgencia:
            return QStringLiteral("DigitoAgencia");
        case Fonte::PostoAgencia:
            return QStringLiteral("PostoAgencia");
        case Fonte::NumeroConta:
            return QStringLiteral("NumeroConta");
        case Fonte::DigitoConta:
            return QStringLiteral("DigitoConta");
        case Fonte::TipoConta:
            return QStringLiteral("TipoConta");
        case Fonte::TipoContrato:
            return QStringLiteral("TipoContrato");
        case Fonte::NumeroContrato:
            return QStringLiteral("NumeroContrato");
        case Fonte::DigitoContrato:
            return QStringLiteral("DigitoContrato");
        case Fonte::CodigoAgenciaCorrespondente:
            return QStringLiteral("CodigoAgenciaCorrespondente");
        case Fonte::CodigoCedente:
            return QStringLiteral("CodigoCedente");
        case Fonte::DigitoCodigoCedente:
            return QStringLiteral("DigitoCodigoCedente");
        case Fonte::CodigoConvenio:
            return QStringLiteral("CodigoConvenio");
        case Fonte::CodigoEmpresaBanco:
            return QStringLiteral("CodigoEmpresaBanco");
        case Fonte::Carteira:
            return QStringLiteral("Carteira");
        case Fonte::NossoNumero:
            return QStringLiteral("NossoNumero");
        case Fonte::Parcela:
            return QStringLiteral("Parcela");
        case Fonte::DataJuliana:
            return QStringLiteral("DataJuliana");
    }
    return QString();
}

const QString& ValorFonte(const TBolTitulo& titulo, Fonte fonte) {
    const TBolCedente& cedente = titulo.Cedente();
    const TBolContaBancaria& conta = cedente.ContaBancaria();
    switch (fonte) {
        case Fonte::CodigoAgencia:
            return conta.CodigoAgencia;
        case Fonte::DigitoAgencia:
            return conta.DigitoAgencia;
        case Fonte::PostoAgencia:
            return conta.PostoAgencia;
        case Fonte::NumeroConta:
            return conta.NumeroConta;
        case Fonte::DigitoConta:
            return conta.DigitoConta;
        case Fonte::TipoConta:
            return conta.TipoConta;
        case Fonte::TipoContrato:
            return conta.TipoContrato;
        case Fonte::NumeroContrato:
            return conta.NumeroContrato;
        case Fonte::DigitoContrato:
            return conta.DigitoContrato;
        case Fonte::CodigoAgenciaCorrespondente:
            return conta.CodigoAgenciaCorrespondente;
        case Fonte::CodigoCedente:
            return cedente.CodigoCedente;
        case Fonte::DigitoCodigoCedente:
            return cedente.DigitoCodigoCedente;
        case Fonte::CodigoConvenio:
            return cedente.CodigoConvenio;
        case Fonte::CodigoEmpresaBanco:
            return cedente.CodigoEmpresaBanco;
        case Fonte::Carteira:
            return titulo.Carteira;
        case Fonte::NossoNumero:
            return titulo.NossoNumero;
        case Fonte::Parcela:
            return titulo.Parcela;
        case Fonte::DataJuliana:
            return titulo.DataJuliana;
    }
    static const QString vazio;
    return vazio;
}

CamposTitulo::CamposTitulo(const TBolTitulo& titulo, QString codigoBanco)
    : titulo_(titulo), codigoBanco_(std::move(codigoBanco)) {}

const QString& CamposTitulo::Texto(Fonte fonte) const { return ValorFonte(titulo_, fonte); }

QString CamposTitulo::digitosDe(const QString& valor, const QString& campo) const {
    const QString digitos = valor.trimmed();
    for (QChar c : digitos) {
        if (c < u'0' || c > u'9') {
            throw ECampoBanco(QStringLiteral("O campo %1 do banco %2 aceita apenas dígitos: \"%3\"")
                                  .arg(campo, codigoBanco_, valor));
        }
    }
    return digitos;
}

void CamposTitulo::naoCabe(const QString& valor, const QString& campo, int n) const {
    throw ECampoBanco(QStringLiteral("O campo %1 do banco %2 não cabe em %3 dígitos: \"%4\"")
                          .arg(campo, codigoBanco_)
                          .arg(n)
                          .arg(valor));
}

QString CamposTitulo::Numero(const QString& valor, const QString& campo, int n) const {
    const QString digitos = digitosDe(valor, campo);
    // Leading zeros may go; any other digit cut off would make the title another title.
    const qsizetype excesso = digitos.size() - n;
    for (qsizetype i = 0; i < excesso; ++i) {
        if (digitos[i] != u'0') naoCabe(valor, campo, n);
    }
    return Campo(digitos, n);
}

QString CamposTitulo::Numero(Fonte fonte, int n) const { return Numero(Texto(fonte), NomeFonte(fonte), n); }

QString CamposTitulo::NumeroPrimeiros(Fonte fonte, int k, int n) const {
    return Numero(Texto(fonte).trimmed().left(k), NomeFonte(fonte), n);
}

QString CamposTitulo::Digitos(Fonte fonte) const { return digitosDe(Texto(fonte), NomeFonte(fonte)); }

QString CamposTitulo::UltimosDigitos(Fonte fonte, int n) const { return Campo(Digitos(fonte), n); }

QString CamposTitulo::NumeroEsquerda(Fonte fonte, int n) const {
    const QString digitos = Digitos(fonte);
    if (digitos.size() > n) naoCabe(Texto(fonte), NomeFonte(fonte), n);
    return FormatarCampo(digitos, n, true, u'0');
}

QString CamposTitulo::Caixa(Fonte fonte, int n) const { return Campo(Texto(fonte), n); }

QString CamposTitulo::CaixaPrimeiros(Fonte fonte, int k, int n) const {
    return PrimeirosCampo(Texto(fonte), k, n);
}

}  // namespace revivavi::banks
