#include "REVivavi/BolDigitos.h"

#include "REVivavi/BolErros.h"

namespace revivavi {
namespace {

int digitValue(QChar c) {
    if (c < u'0' || c > u'9') throw EConvertError::InvalidInteger(QString(c));
    return c.unicode() - u'0';
}

constexpr char16_t kPesosWeights[] = u"019731973197319731973";
constexpr qsizetype kPesosMaxDigits = sizeof(kPesosWeights) / sizeof(char16_t) - 1;

}  // namespace

int WeightedRemainder(const QString& digits, const WeightScheme& scheme) {
    const qsizetype n = digits.size();
    const qsizetype cycle = qsizetype(scheme.weights.size());
    long long sum = 0;
    for (qsizetype step = 0; step < n; ++step) {
        const QChar c = scheme.fromRight ? digits[n - 1 - step] : digits[step];
        const int product = digitValue(c) * scheme.weights[step % cycle];
        sum += scheme.addProductDigits ? product / 10 + product % 10 : product;
    }
    return int(sum % scheme.modulus);
}

WeightScheme Modulo10Scheme() { return WeightScheme{{2, 1}, true, true, 10}; }

WeightScheme Modulo11Scheme(int highestWeight) {
    std::vector<int> weights;
    for (int w = 2; w <= highestWeight; ++w) weights.push_back(w);
    if (weights.empty()) weights.push_back(2);
    return WeightScheme{weights, true, false, 11};
}

QString CalcularModulo10(const QString& digits) {
    const int r = WeightedRemainder(digits, Modulo10Scheme());
    return QString::number(r == 0 ? 0 : 10 - r);
}

QString CalcularModulo11(const QString& digits, int highestWeight, bool remainder) {
    const int r = WeightedRemainder(digits, Modulo11Scheme(highestWeight));
    if (remainder) return QString::number(r);
    return QString::number(r <= 1 ? 0 : 11 - r);
}

QString CalcularModulo11Base9(const QString& digits) { return CalcularModulo11(digits, 9, false); }

QString CalcularModulo10Pesos(const QString& digits) {
    if (digits.size() > kPesosMaxDigits) {
        throw Exception(QStringLiteral("O cálculo do dígito aceita no máximo %1 dígitos: %2")
                            .arg(kPesosMaxDigits)
                            .arg(digits));
    }
    std::vector<int> weights;
    for (qsizetype i = 0; i < kPesosMaxDigits; ++i) weights.push_back(kPesosWeights[i] - u'0');
    return QString::number(WeightedRemainder(digits, WeightScheme{weights, false, false, 10}));
}

QString CalcularModulo11Bradesco(const QString& digits, int highestWeight, bool remainder) {
    const int r = WeightedRemainder(digits, Modulo11Scheme(highestWeight));
    if (remainder) return QString::number(r);
    if (r == 0) return QStringLiteral("1");
    if (r == 1) return QStringLiteral("0");
    return QString::number(11 - r);
}

}  // namespace revivavi
