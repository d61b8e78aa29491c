// Oracle's number and date texts under the session's NLS settings.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/core/DateSerial.h"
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

TEST(OracleFormats, DatesBothWays) {
    const double serial = toDateSerial(QDateTime(QDate(2025, 3, 5), QTime(14, 30, 15)));
    EXPECT_EQ(formatDate(serial, "DD/MM/YYYY"), "05/03/2025");
    EXPECT_EQ(formatDate(serial, "HH24:MI"), "14:30");
    EXPECT_EQ(formatDate(serial, "YYYY-MM-DD HH24:MI:SS"), "2025-03-05 14:30:15");
    EXPECT_EQ(parseDate("05/03/2025 14:30:15", "DD/MM/YYYY"), serial);
    EXPECT_EQ(parseDate("05/03/2025", "DD/MM/YYYY"), toDateSerial(QDate(2025, 3, 5)));
    EXPECT_EQ(parseDate("05-03-2025", "DD/MM/YYYY"),
              toDateSerial(QDate(2025, 3, 5)));  // any punctuation, as Oracle
    for (const char* bad : {"31/02/2025", "5/3", "", "05/03/2025 25:00", "05/03/2025x", "0503/2025"})
        EXPECT_FALSE(parseDate(bad, "DD/MM/YYYY")) << bad;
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
