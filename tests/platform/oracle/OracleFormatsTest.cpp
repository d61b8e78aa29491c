// Oracle's number and date texts under the session's NLS settings.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/oracle/OracleFormats.h"

namespace zeldu::oracle {
namespace {

const NlsSettings kBrazil;

TEST(OracleFormats, NumberWithoutFormat) {
    const std::vector<std::pair<double, QString>> cases = {{1500, "1500"}, {12.5, "12,5"},
                                                           {0.5, ",5"},    {-0.25, "-,25"},
                                                           {-3, "-3"},     {1.0 / 3, ",333333333333333"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberToText(value, kBrazil), text) << value;
}

TEST(OracleFormats, NumberModels) {
    struct Case {
        double value;
        const char* model;
        const char* nls;
        const char* text;
    };
    const Case cases[] = {
        {1, "09", "", " 01"},
        {-5, "09", "", "-05"},
        {5, "99", "", "  5"},
        {0, "99", "", "  0"},
        {123, "09", "", "###"},
        {0.5, "990D99", "", "   0,50"},
        {1234.5, "9G999D99", "", " 1.234,50"},
        {12000, "999G999G999D999", "NLS_NUMERIC_CHARACTERS = ',.'", "      12.000,000"},
        // FM drops the trailing zeros of 9 positions; 0 positions keep theirs
        {12000, "FM999G999G999D999", "NLS_NUMERIC_CHARACTERS = '.,'", "12,000."},
        {1234.5, "FM9G999D99", "", "1.234,5"},
        {10.5, "FM999.99", "", "10.5"},
        {1, "FM999.99", "", "1."},
        {1, "FM990.00", "", "1.00"},
        {1.5, "FM9.90", "", "1.50"},
        {1.05, "FM9.99", "", "1.05"},
        {0, "FM999.99", "", "0."},
        {0.5, "FM999.99", "", ".5"},
        {-10.5, "FM999.99", "", "-10.5"},
        // rounded half away from zero on the decimal the number was written as, whatever binary
        // fraction the double holds for it
        {1.005, "9D99", "", " 1,01"},
        {-1.005, "9D99", "", "-1,01"},
        {0.285, "0D99", "", " 0,29"},
        {2.675, "0D00", "", " 2,68"},
        {1234.565, "FM9G999D99", "", "1.234,57"},
        {9.995, "0D00", "", "#####"},
        {99.5, "999", "", " 100"},
        {0.5, "9", "", " 1"},
        {1.004, "9D99", "", " 1,00"},
        // hexadecimal: one leading blank, or the model's zeros, or neither with FM; rounded; '#' when
        // the digits do not fit or the number is negative
        {255, "XX", "", " FF"},
        {255, "xx", "", " ff"},
        {255, "XXXX", "", "   FF"},
        {255, "FMXXXX", "", "FF"},
        {10, "0XXX", "", "000A"},
        {10, "FM0XX", "", "00A"},
        {2.5, "XX", "", "  3"},
        {0, "X", "", " 0"},
        {4096, "XX", "", "###"},
        {-1, "XX", "", "###"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.model, kBrazil, c.nls), QString::fromUtf8(c.text))
            << c.value << " " << c.model;
}

// A model that is no number's, or holds an element of Oracle's that the stand-in does not print, is
// refused naming it, never printed as text.
TEST(OracleFormats, NumberModelsThatAreNotOnesAreRefused) {
    const std::pair<const char*, const char*> refused[] = {
        {"DD/MM/YYYY", ""},   {"9X", ""},     {"X9", ""},    {"9D9D9", "dois"}, {"9D9G9", "grupo"},
        {"FM", ""},           {"FMFM99", ""}, {"S999", "S"}, {"999MI", "MI"},   {"$999", "$"},
        {"9.99EEEE", "EEEE"}, {"RN", "RN"},   {"L999", "L"}, {"99V9", "V"},     {"TM9", "TM"},
    };
    for (const auto& [model, named] : refused) {
        try {
            formatNumber(5, QString::fromUtf8(model), kBrazil);
            ADD_FAILURE() << "printed with " << model;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 1481) << model;
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(model))) << e.what();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(named))) << e.what();
        }
    }
}

// A model of numbers is read as one where the value's type is unknown; anything else as a date's.
TEST(OracleFormats, TellsNumberModelsFromDateModels) {
    for (const char* model :
         {"09", "999G999G999D999", "FM990D00", "9,999.99", "TM9", "RN", "XX", "0XXX", "FMxx"})
        EXPECT_FALSE(isDateModel(QString::fromUtf8(model))) << model;
    for (const char* model : {"D", "DD/MM/YYYY", "HH24:MI", "Q", "WW", "AM", "J", "MI", "SS", "\"de\"", "RM"})
        EXPECT_TRUE(isDateModel(QString::fromUtf8(model))) << model;
}

// TO_NUMBER with a model reads what TO_CHAR writes with it: G and D the session's characters (or the
// NLS parameter's), group separators where the model has them (or left out), a sign, blanks around.
TEST(OracleFormats, TextToNumberWithAModel) {
    struct Case {
        const char* text;
        const char* model;
        const char* nls;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.234,56", "9G999D99", "", 1234.56},
        {" -1.234,5 ", "FM9G999D99", "", -1234.5},
        {"+12", "999", "", 12},
        {"1234,56", "9G999D99", "", 1234.56},
        {",5", "0D99", "", 0.5},
        {"12,", "99D9", "", 12},
        {"1,234.5", "9,999.9", "", 1234.5},
        {"12,345.6", "99G999D9", "NLS_NUMERIC_CHARACTERS = '.,'", 12345.6},
        {"ff", "XX", "", 255},
        {"A", "FM0XXX", "", 10},
        // past 64 bits: the number, as near as a double holds it
        {"FFFFFFFFFFFFFFFFFFFF", "XXXXXXXXXXXXXXXXXXXX", "", 1208925819614629174706175.0},
        // what the model does not write
        {"12.345,6", "9G999D9", "", std::nullopt},
        {"1.23,4", "9G999D9", "", std::nullopt},
        {".123", "9G999", "", std::nullopt},
        {"1,234", "9G999", "", std::nullopt},
        {"1,234", "9999", "", std::nullopt},
        {"1,234", "9D99", "", std::nullopt},
        {"1.2", "9D9", "", std::nullopt},
        {",", "9D9", "", std::nullopt},
        {"abc", "999", "", std::nullopt},
        {"1 2", "999", "", std::nullopt},
        {"FFF", "XX", "", std::nullopt},
        {"-F", "XX", "", std::nullopt},
        {"0x1", "XXX", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseNumber(QString::fromUtf8(c.text), QString::fromUtf8(c.model), kBrazil,
                              QString::fromUtf8(c.nls)),
                  c.value)
            << c.text << " " << c.model;
    for (const char* model : {"$999", "S999", "DD/MM", "9D9D9"})
        EXPECT_THROW(parseNumber("1", QString::fromUtf8(model), kBrazil), OracleError) << model;
}

// The NLS parameter of a number's conversions is Oracle's: NLS_NUMERIC_CHARACTERS with two different
// characters that are no digit, sign or angle bracket, NLS_CURRENCY and NLS_ISO_CURRENCY, apart by
// blanks; anything else is ORA-12702, for TO_CHAR as for TO_NUMBER.
TEST(OracleFormats, NumberNlsParameters) {
    const std::pair<const char*, const char*> taken[] = {
        {"NLS_NUMERIC_CHARACTERS = '.,'", "12,345.6"},
        {" nls_numeric_characters=', ' ", "12 345,6"},
        {"NLS_CURRENCY = 'R$' NLS_NUMERIC_CHARACTERS = '.,' NLS_ISO_CURRENCY = BRAZIL", "12,345.6"},
        {"NLS_ISO_CURRENCY = 'AMERICA'", "12.345,6"},
    };
    for (const auto& [parameter, text] : taken) {
        EXPECT_EQ(formatNumber(12345.6, "FM99G999D9", kBrazil, QString::fromUtf8(parameter)),
                  QString::fromUtf8(text))
            << parameter;
        EXPECT_EQ(parseNumber(QString::fromUtf8(text), "99G999D9", kBrazil, QString::fromUtf8(parameter)),
                  12345.6)
            << parameter;
    }
    for (const char* parameter :
         {"garbage", "NLS_FOO=',.'", "NLS_NUMERIC_CHARACTERS='xx'", "NLS_NUMERIC_CHARACTERS=','",
          "NLS_NUMERIC_CHARACTERS=',.;'", "NLS_NUMERIC_CHARACTERS='1.'", "NLS_NUMERIC_CHARACTERS=',-'",
          "NLS_NUMERIC_CHARACTERS = ',.' garbage", "NLS_NUMERIC_CHARACTERS",
          "NLS_DATE_LANGUAGE = AMERICAN"}) {
        for (int toNumber = 0; toNumber < 2; ++toNumber) {
            try {
                if (toNumber)
                    parseNumber("1", "9", kBrazil, QString::fromUtf8(parameter));
                else
                    formatNumber(1, "9", kBrazil, QString::fromUtf8(parameter));
                ADD_FAILURE() << "taken: " << parameter;
            } catch (const OracleError& e) {
                EXPECT_EQ(e.code(), 12702) << parameter;
            }
        }
    }
}

TEST(OracleFormats, TextToNumber) {
    EXPECT_EQ(parseNumber("1,5", kBrazil), 1.5);
    EXPECT_EQ(parseNumber(" -2 ", kBrazil), -2.0);
    EXPECT_EQ(parseNumber("1.5", kBrazil), 1.5);  // no decimal comma: the point reads as one
    for (const char* bad : {"", "abc", "1,5,0", "1.000,5", "1e", "--1"})
        EXPECT_FALSE(parseNumber(bad, kBrazil)) << bad;
}

}  // namespace
}  // namespace zeldu::oracle
