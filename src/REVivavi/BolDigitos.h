#pragma once
// Check digits. One weighted sum serves every rule: a bank picks its weights, the direction they run,
// whether products count by their decimal digits, the modulus, and how the remainder becomes a digit.
// A character that is not a digit raises EConvertError naming that character.
#include <QString>
#include <vector>

namespace revivavi {

struct WeightScheme {
    std::vector<int> weights;       // repeated cyclically
    bool fromRight = true;          // the first weight applies to the rightmost digit
    bool addProductDigits = false;  // a product of 14 counts as 1 + 4
    int modulus = 11;
};

// The weighted sum of the digits modulo the scheme's modulus.
int WeightedRemainder(const QString& digits, const WeightScheme& scheme);

// 2, 1, 2, 1, ... from the right, products by their digits, modulus 10.
WeightScheme Modulo10Scheme();
// 2, 3, ..., highestWeight, 2, ... from the right, modulus 11.
WeightScheme Modulo11Scheme(int highestWeight);

// 0 when the remainder is 0, else 10 - r.
QString CalcularModulo10(const QString& digits);
// With the flag the remainder itself ("0" to "10"); without it "0" for remainders 0 and 1, else 11 - r.
QString CalcularModulo11(const QString& digits, int highestWeight, bool remainder);
QString CalcularModulo11Base9(const QString& digits);
// Digits weighted from the left by "019731973197319731973"; the remainder of 10, uncomplemented.
QString CalcularModulo10Pesos(const QString& digits);
// Without the flag "1" for remainder 0, "0" for remainder 1, else 11 - r.
QString CalcularModulo11Bradesco(const QString& digits, int highestWeight, bool remainder);

}  // namespace revivavi
