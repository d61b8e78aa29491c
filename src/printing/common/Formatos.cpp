#include "printing/common/Formatos.h"

#include <cmath>

namespace zeldu::printing {

namespace {

// Decimal digits of |valor| rounded half away from zero to the given decimals. The stored binary
// value decides, as on the original forms: 2.675 is a little below 2.675 and prints 2,67.
QString digitosArredondados(double valor, int casas) {
    const long double escalado =
        std::round(std::fabs(static_cast<long double>(valor)) * std::pow(10.0L, casas));
    return QString::number(static_cast<double>(escalado), 'f', 0);
}

}  // namespace

QString FormataAgrupado(double valor, int casasDecimais, const TFormatSettings& fs) {
    QString digitos = digitosArredondados(valor, casasDecimais);
    while (digitos.size() <= casasDecimais) digitos.prepend(u'0');
    const QString inteira = digitos.left(digitos.size() - casasDecimais);
    const QString decimais = digitos.right(casasDecimais);
    QString agrupada;
    for (qsizetype i = 0; i < inteira.size(); ++i) {
        if (i > 0 && (inteira.size() - i) % 3 == 0) agrupada += fs.ThousandSeparator;
        agrupada += inteira.at(i);
    }
    const bool zero = digitos.count(u'0') == digitos.size();
    QString texto = (valor < 0 && !zero ? QStringLiteral("-") : QString()) + agrupada;
    if (casasDecimais > 0) texto += fs.DecimalSeparator + decimais;
    return texto;
}

QString FormataVias(double valor) {
    QString digitos = digitosArredondados(valor, 0);
    while (digitos.size() < 2) digitos.prepend(u'0');
    const bool zero = digitos.count(u'0') == digitos.size();
    return (valor < 0 && !zero ? QStringLiteral("-") : QString()) + digitos;
}

}  // namespace zeldu::printing
