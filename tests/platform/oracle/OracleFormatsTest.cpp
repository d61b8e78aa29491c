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
        {12000, "FM999G999G999D999", "NLS_NUMERIC_CHARACTERS = '.,'", "12,000.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.model, kBrazil, c.nls), QString::fromUtf8(c.text))
            << c.value << " " << c.model;
}

// A model of numbers is read as one where the value's type is unknown; anything else as a date's.
TEST(OracleFormats, TellsNumberModelsFromDateModels) {
    for (const char* model : {"09", "999G999G999D999", "FM990D00", "9,999.99", "TM9", "RN"})
        EXPECT_FALSE(isDateModel(QString::fromUtf8(model))) << model;
    for (const char* model : {"D", "DD/MM/YYYY", "HH24:MI", "Q", "WW", "AM", "J", "MI", "SS", "\"de\"", "RM"})
        EXPECT_TRUE(isDateModel(QString::fromUtf8(model))) << model;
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
