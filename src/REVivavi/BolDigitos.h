#pragma once
// Check digits. Every rule is a weighted sum of digits: a bank picks its weights, the direction they
// run, whether products count by their decimal digits, the modulus, and how the remainder becomes a
// digit. A character that is not a digit raises EConvertError naming that character.
//
// The named forms (PesoMaximo, Modulo11) are what the bank rules call, so a reader sees "weights up
// to 9, the check digit" instead of a bare (x, 9, false). The routines on QStringView allocate
// nothing: the bar code of a remittance run calls them millions of times.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace revivavi {

struct WeightScheme {
    std::vector<int> weights;       // repeated cyclically
    bool fromRight = true;          // the first weight applies to the rightmost digit
    bool addProductDigits = false;  // a product of 14 counts as 1 + 4
    int modulus = 11;
};

// The weighted sum of the digits modulo the scheme's modulus.
int WeightedRemainder(QStringView digits, const WeightScheme& scheme);
inline int WeightedRemainder(const QString& digits, const WeightScheme& scheme) {
    return WeightedRemainder(QStringView(digits), scheme);
}

// 2, 1, 2, 1, ... from the right, products by their digits, modulus 10.
WeightScheme Modulo10Scheme();
// 2, 3, ..., highestWeight, 2, ... from the right, modulus 11.
WeightScheme Modulo11Scheme(int highestWeight);

// The highest weight of a modulo-11 sum: the weights run 2, 3, ..., this one, then 2 again.
enum class PesoMaximo : std::uint8_t { Ate7 = 7, Ate9 = 9, Ate10 = 10 };
// What a modulo-11 routine answers: its check digit, or the bare remainder of the weighted sum.
enum class Modulo11 : std::uint8_t { Digito, Resto };

// "0" to "10" as texts that share static data: a digit handed out costs no allocation.
const QString& TextoDigito(int valor);

// The weighted sum of CalcularModulo11 modulo 11.
int RestoModulo11(QStringView digits, PesoMaximo pesos);
// The digit of CalcularModulo10, as a character.
char16_t DigitoModulo10(QStringView digits);

// 0 when the remainder is 0, else 10 - r.
QString CalcularModulo10(const QString& digits);
inline QString CalcularModulo10(QStringView digits) { return TextoDigito(DigitoModulo10(digits) - u'0'); }
// With Resto the remainder itself ("0" to "10"); with Digito "0" for remainders 0 and 1, else 11 - r.
QString CalcularModulo11(QStringView digits, PesoMaximo pesos, Modulo11 resultado);
// The routine's general form: any highest weight, the remainder flag as a Boolean.
QString CalcularModulo11(const QString& digits, int highestWeight, bool remainder);
QString CalcularModulo11Base9(const QString& digits);
// Digits weighted from the left by "019731973197319731973"; the remainder of 10, uncomplemented.
QString CalcularModulo10Pesos(QStringView digits);
inline QString CalcularModulo10Pesos(const QString& digits) { return CalcularModulo10Pesos(QStringView(digits)); }
// With Digito "1" for remainder 0, "0" for remainder 1, else 11 - r.
QString CalcularModulo11Bradesco(QStringView digits, PesoMaximo pesos, Modulo11 resultado);
QString CalcularModulo11Bradesco(const QString& digits, int highestWeight, bool remainder);

}  // namespace revivavi
