// Expected digits are worked out by hand from the public modulo-10/11 rules.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolErros.h"

namespace revivavi {
namespace {

// Weights 2 and 1 alternate from the right, the digits of each product are added, and the result
// is what is missing to the next ten. 005712345 sums 23 and gives 7. A sum already on a ten gives
// 0, and so does an empty text.
TEST(CalcularModulo10, ComplementsTheSumOfProductDigits) {
    const std::pair<QString, QString> cases[] = {
        {"5", "9"},           // 5 x 2 = 10 counts as 1
        {"19", "0"},          // 9 x 2 = 18 -> 9, plus 1 = 10
        {"005712345", "7"},   // Itaú's agency and account digit
        {"237912340", "5"},   // first group of a typeable line
        {"0000000012", "5"},  // 2 x 2 + 1 x 1
        {"", "0"},
    };
    for (const auto& [digits, expected] : cases) {
        SCOPED_TRACE(digits.toStdString());
        EXPECT_EQ(CalcularModulo10(digits), expected);
    }
}

TEST(CalcularModulo11, WeightsCycleUpToTheHighestWeight) {
    struct Case {
        QString digits;
        int highestWeight;
        // When true, the function returns the remainder itself instead of 11 less the remainder.
        bool remainder;
        QString expected;
    };
    const Case cases[] = {
        {"237", 9, false, "2"},
        {"001", 9, false, "9"},
        {"104", 9, false, "0"},  // remainder 1 gives 0
        {"5", 9, true, "10"},    // with the flag the remainder itself, two digits
        {"0019", 9, true, "10"},
        {"0900000000123", 7, true, "2"},  // weights 2..7 repeat: 6 + 6 + 4 + 63 = 79
        {"0900000000123", 7, false, "9"},
        {"0", 9, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits.toStdString());
        // Weights rise from 2 at the right and start again after highestWeight. 237 sums 7 x 2 + 3
        // x 3 + 2 x 4 = 31, remainder 9, digit 2. A complement of 10 or 11 becomes 0.
        EXPECT_EQ(CalcularModulo11(c.digits, c.highestWeight, c.remainder), c.expected);
    }
    // The short form must agree with weights up to 9 and no flag.
    EXPECT_EQ(CalcularModulo11Base9("237"), "2");
}

TEST(CalcularModulo11, PublicBankCodeDigits) {
    const std::pair<QString, QString> cases[] = {
        {"001", "9"}, {"033", "7"}, {"104", "0"}, {"237", "2"}, {"341", "7"}, {"399", "9"}, {"756", "0"},
    };
    for (const auto& [code, digit] : cases) {
        SCOPED_TRACE(code.toStdString());
        // Two of the zeros come by different ways: 104 sums 12, remainder 1, and 756 sums 55,
        // remainder 0.
        EXPECT_EQ(CalcularModulo11(code, 9, false), digit);
    }
}

// Differs from CalcularModulo11 only at the edge: remainder 0 gives 1 here and 0 there. 00000123
// sums 16, remainder 5, digit 6.
TEST(CalcularModulo11Bradesco, MapsRemaindersZeroAndOne) {
    const std::pair<QString, QString> cases[] = {
        {"0", "1"},  // sum divisible by 11
        {"6", "0"},  // 12: remainder 1
        {"1", "9"},  // 2: 11 - 2
        {"00000123", "6"},
    };
    for (const auto& [digits, expected] : cases) {
        SCOPED_TRACE(digits.toStdString());
        EXPECT_EQ(CalcularModulo11Bradesco(digits, 9, false), expected);
    }
    // With the flag the mapping is skipped: 5 x 2 + 2 x 3 = 16 leaves 5.
    EXPECT_EQ(CalcularModulo11Bradesco("25", 9, true), "5");
}

TEST(CalcularModulo10Pesos, WeightsFromTheLeftWithoutComplement) {
    const std::pair<QString, QString> cases[] = {
        {"1", "0"},  // first weight is 0
        {"11", "1"},
        {"123456789012345678901", "0"},
        {"000000000000000000001", "3"},
    };
    for (const auto& [digits, expected] : cases) {
        SCOPED_TRACE(digits.toStdString());
        // The remainder is returned as it is: a 1 in the 21st place, whose weight is 3, gives 3
        // and not 7. The first digit never counts, as its weight is 0.
        EXPECT_EQ(CalcularModulo10Pesos(digits), expected);
    }
    // There are weights for 21 places, so a text of 22 digits is refused instead of cut.
    EXPECT_THROW(CalcularModulo10Pesos("1234567890123456789012"), Exception);
}

// All four routines must fail alike on a letter, with the converter's own error type and a message
// that quotes the character, not the whole text.
TEST(CheckDigits, RejectANonDigitNamingIt) {
    const std::function<QString()> routines[] = {
        [] { return CalcularModulo10("12A"); },
        [] { return CalcularModulo11("12A", 9, false); },
        [] { return CalcularModulo11Bradesco("12A", 9, false); },
        [] { return CalcularModulo10Pesos("12A"); },
    };
    for (const auto& routine : routines) {
        try {
            routine();
            ADD_FAILURE() << "no error for a letter";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'A' não é um número inteiro válido");
        }
    }
}

TEST(WeightedRemainder, ServesAFixedWeightSequenceFromTheLeft) {
    // 3,1,9,7 from the left over 21 digits, modulus 11 (a cooperative bank's scheme).
    const WeightScheme scheme{{3, 1, 9, 7}, false, false, 11};
    // The weight comes from the place counted from the left, so the 1 in front takes 3; in the
    // fourth place it takes 7.
    EXPECT_EQ(WeightedRemainder("1000", scheme), 3);
    EXPECT_EQ(WeightedRemainder("00001", scheme), 3);  // the cycle restarts at the fifth digit
    EXPECT_EQ(WeightedRemainder("0001", scheme), 7);
}

}  // namespace
}  // namespace revivavi
