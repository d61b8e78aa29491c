/*
 * Sums digits under repeating weights and turns the remainder modulo 10 or 11 into a check digit
 * or its text. Some routines walk the text with a running weight or a weight list; RestoModulo11
 * and DigitoModulo10 read ready tables instead and report a non-digit only after their loop. The
 * modulo-11 remainder then passes through modulo11Text or bradescoText, which differ only in the
 * digit for remainder 0. No call changes shared state, so the order of calls does not matter.
 */
#include "REVivavi/BolDigitos.h"

#include "REVivavi/BolErros.h"

namespace revivavi {
namespace {

int digitValue(QChar c) {
    // Only the characters 0 to 9 pass; digits of other scripts are refused too, since the
    // subtraction below holds for this range alone.
    if (c < u'0' || c > u'9') throw EConvertError::InvalidInteger(QString(c));
    return c.unicode() - u'0';
}

// Raises for the first character from the right that is not a digit, as a walk from the right meets it.
[[noreturn]] void refuseFromTheRight(QStringView digits) {
    // The table loops count a non-digit as 0 and go on, so this second walk finds the one to name.
    // For "1A2B" that is B, the same character modulo11Remainder would stop at.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) digitValue(digits[i]);
    throw EConvertError::InvalidInteger(QString());  // not reached: the caller saw a non-digit
}

// The weights 2, 3, ..., highest, 2, ... from the right, laid out for texts up to 64 digits.
struct Modulo11Weights {
    int weight[64];
    constexpr explicit Modulo11Weights(int highest) : weight{} {
        int w = 2;
        for (int& slot : weight) {
            // With highest 9, slots 0 to 7 hold 2 to 9 and slot 8 starts again at 2. Slot 0
            // belongs to the rightmost digit.
            slot = w;
            w = w == highest ? 2 : w + 1;
        }
    }
};
constexpr Modulo11Weights kAte7(7);
constexpr Modulo11Weights kAte9(9);
constexpr Modulo11Weights kAte10(10);

constexpr char16_t kPesosWeights[] = u"019731973197319731973";
// The final 1 takes off the terminating null, which leaves 21 weights.
constexpr qsizetype kPesosMaxDigits = sizeof(kPesosWeights) / sizeof(char16_t) - 1;

// Weights 2, 3, ..., highest, 2, ... from the right; a highest weight below 2 keeps weight 2.
int modulo11Remainder(QStringView digits, int highestWeight) {
    const int highest = highestWeight < 2 ? 2 : highestWeight;
    int sum = 0;
    int weight = 2;
    // For "237" the sum is 7*2 + 3*3 + 2*4 = 31, remainder 9. An empty text gives 0.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digitValue(digits[i]) * weight;
        weight = weight == highest ? 2 : weight + 1;
    }
    return sum % 11;
}

QString modulo11Text(int r, Modulo11 resultado) {
    if (resultado == Modulo11::Resto) return TextoDigito(r);
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0;
    // remainder 9 gives 2.
    return TextoDigito(r <= 1 ? 0 : 11 - r);
}

QString bradescoText(int r, Modulo11 resultado) {
    if (resultado == Modulo11::Resto) return TextoDigito(r);
    if (r == 0) return TextoDigito(1);
    if (r == 1) return TextoDigito(0);
    return TextoDigito(11 - r);
}

}  // namespace

// The scheme needs at least one weight and a modulus other than zero, because both are used as
// divisors.
int WeightedRemainder(QStringView digits, const WeightScheme& scheme) {
    const qsizetype n = digits.size();
    const qsizetype cycle = qsizetype(scheme.weights.size());
    long long sum = 0;
    for (qsizetype step = 0; step < n; ++step) {
        const QChar c = scheme.fromRight ? digits[n - 1 - step] : digits[step];
        const int product = digitValue(c) * scheme.weights[step % cycle];
        // Adding tens and units is the full digit sum only for products below 100; 18 counts as 9.
        sum += scheme.addProductDigits ? product / 10 + product % 10 : product;
    }
    return int(sum % scheme.modulus);
}

WeightScheme Modulo10Scheme() { return WeightScheme{{2, 1}, true, true, 10}; }

WeightScheme Modulo11Scheme(int highestWeight) {
    std::vector<int> weights;
    for (int w = 2; w <= highestWeight; ++w) weights.push_back(w);
    // A highest weight below 2 leaves the list empty, and WeightedRemainder would then divide by a
    // cycle of zero.
    if (weights.empty()) weights.push_back(2);
    return WeightScheme{weights, true, false, 11};
}

const QString& TextoDigito(int valor) {
    static const QString kTextos[] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
    };
    // The index is not checked: valor must lie in 0 to 10, which remainders modulo 10 and 11 and
    // the digits made from them do.
    return kTextos[valor];
}

int RestoModulo11(QStringView digits, PesoMaximo pesos) {
    const qsizetype n = digits.size();
    // The tables hold 64 weights; longer texts take the running-weight loop, with the same result.
    if (n > 64) return modulo11Remainder(digits, int(pesos));
    const int* weight = (pesos == PesoMaximo::Ate7 ? kAte7 : pesos == PesoMaximo::Ate9 ? kAte9 : kAte10).weight;
    const char16_t* text = digits.utf16();
    int sum = 0;
    unsigned outside = 0;  // any character that is not a digit
    for (qsizetype step = 0; step < n; ++step) {
        // A character below '0' wraps round to a huge unsigned number, so the one test against 9
        // catches both sides of the range.
        const unsigned c = unsigned(text[n - 1 - step]) - u'0';
        outside |= c > 9 ? 1u : 0u;
        sum += int(c > 9 ? 0 : c) * weight[step];
    }
    if (outside != 0) refuseFromTheRight(digits);
    return sum % 11;
}

char16_t DigitoModulo10(QStringView digits) {
    // The decimal digits of 2 x d added up, for each digit d.
    static constexpr int kDobroSomado[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    const char16_t* text = digits.utf16();
    int sum = 0;
    unsigned outside = 0;  // any character that is not a digit
    bool doubled = true;   // the rightmost digit is multiplied by 2
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const unsigned c = unsigned(text[i]) - u'0';
        outside |= c > 9 ? 1u : 0u;
        const unsigned d = c > 9 ? 0 : c;
        // A doubled 7 gives 14 and counts as 5. For "25" the sum is 1 + 2 = 3, so the digit is 7.
        sum += doubled ? kDobroSomado[d] : int(d);
        doubled = !doubled;
    }
    if (outside != 0) refuseFromTheRight(digits);
    const int r = sum % 10;
    return char16_t(u'0' + (r == 0 ? 0 : 10 - r));
}

QString CalcularModulo10(const QString& digits) { return CalcularModulo10(QStringView(digits)); }

QString CalcularModulo11(QStringView digits, PesoMaximo pesos, Modulo11 resultado) {
    return modulo11Text(RestoModulo11(digits, pesos), resultado);
}

QString CalcularModulo11(const QString& digits, int highestWeight, bool remainder) {
    // Takes the running loop because highestWeight may be a number for which there is no table.
    return modulo11Text(modulo11Remainder(digits, highestWeight),
                        remainder ? Modulo11::Resto : Modulo11::Digito);
}

QString CalcularModulo11Base9(const QString& digits) {
    return CalcularModulo11(digits, PesoMaximo::Ate9, Modulo11::Digito);
}

QString CalcularModulo10Pesos(QStringView digits) {
    // Past the last weight the loop would read beyond the array, so the length is checked first.
    if (digits.size() > kPesosMaxDigits) {
        throw Exception(QStringLiteral("O cálculo do dígito aceita no máximo %1 dígitos: %2")
                            .arg(kPesosMaxDigits)
                            .arg(digits));
    }
    int sum = 0;
    // The first weight is 0, so the leftmost digit never changes the result but must still be a
    // digit. "123" gives 0 + 2 + 27 = 29, hence "9".
    for (qsizetype i = 0; i < digits.size(); ++i) sum += digitValue(digits[i]) * (kPesosWeights[i] - u'0');
    return TextoDigito(sum % 10);
}

QString CalcularModulo11Bradesco(QStringView digits, PesoMaximo pesos, Modulo11 resultado) {
    return bradescoText(RestoModulo11(digits, pesos), resultado);
}

QString CalcularModulo11Bradesco(const QString& digits, int highestWeight, bool remainder) {
    return bradescoText(modulo11Remainder(digits, highestWeight),
                        remainder ? Modulo11::Resto : Modulo11::Digito);
}

}  // namespace revivavi
