#include "REVivavi/banks/BradescoFamily.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BankFields.h"

namespace revivavi::banks {
namespace {

// The rows of Bradesco's correspondent-bank table.
enum class Correspondente { Nenhum, Cessao320, Safra422, PeloCodigoCedente, Outro };

Correspondente correspondenteDe(const TBolTitulo& titulo) {
    const QString& codigo = titulo.Cedente().ContaBancaria().BancoCorrespondente;
    if (codigo.isEmpty()) return Correspondente::Nenhum;
    if (codigo == QStringLiteral("320")) return Correspondente::Cessao320;
    if (codigo == QStringLiteral("422")) return Correspondente::Safra422;
    if (codigo == QStringLiteral("229") || codigo == QStringLiteral("707")) {
        return Correspondente::PeloCodigoCedente;
    }
    return Correspondente::Outro;
}

// Safra's own number inside a Bradesco title: the current year, eight digits and Safra's digit.
QString nossoNumeroSafra(const TBolTitulo& titulo) {
    const QString nn = Campo(titulo.NossoNumero, 8);
    return AnoCorrente2() + nn + CalcularModulo11Bradesco(nn, 9, false);
}

}  // namespace

QString DigitoComP(const QString& x) {
    const int r = CalcularModulo11(x, 7, true).toInt();
    if (r == 1) return QStringLiteral("P");
    if (r == 0) return QStringLiteral("0");
    return QString::number(11 - r);
}

QString BaseDigitoBradesco(const TBolTitulo& titulo) {
    const QString carteira = Campo(titulo.Carteira, 2);
    switch (correspondenteDe(titulo)) {
        case Correspondente::Cessao320:
            return carteira + Campo(titulo.Cedente().ContaBancaria().CodigoAgenciaCorrespondente, 2) +
                   Campo(titulo.NossoNumero, 9);
        case Correspondente::Safra422:
            return carteira + nossoNumeroSafra(titulo);
        default:
            return carteira + Campo(titulo.NossoNumero, 11);
    }
}

QString CampoLivreBradesco(const TBolTitulo& titulo) {
    const TBolCedente& cedente = titulo.Cedente();
    const QString agenciaCarteira =
        Campo(cedente.ContaBancaria().CodigoAgencia, 4) + Campo(titulo.Carteira, 2);
    const QString conta = Campo(cedente.ContaBancaria().NumeroConta, 7);
    switch (correspondenteDe(titulo)) {
        case Correspondente::Safra422:
            return agenciaCarteira + nossoNumeroSafra(titulo) + conta + u'0';
        case Correspondente::PeloCodigoCedente:
            return agenciaCarteira + Campo(titulo.NossoNumero, 11) + Campo(cedente.CodigoCedente, 7) + u'0';
        default:
            return agenciaCarteira + Campo(titulo.NossoNumero, 11) + conta + u'0';
    }
}

}  // namespace revivavi::banks
