/*
 * Checks how session rows and parameter lists are read and built, without opening a database. Rows
 * become "NAME=value" lines, and lines of that form give the language and the default company,
 * each falling back to 1. Tables pair an input with its expected result, and ParameterList carries
 * the lines into the TStrings the readers take. The design-time test works through the shared
 * Settings overrides, which it clears again.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "host/SessionParameters.h"
#include "platform/core/Settings.h"

namespace zeldu::host {
namespace {

// Each row gives one line, in row order, even when its value is null ("EMPTY="). An equals sign
// inside a value is kept as it is, so only the first one in "PATH=a=b" separates name from value.
TEST(SessionRows, BecomeParameterLinesWithoutTheMarker) {
    const std::vector<SessionRow> rows = {
        {QStringLiteral("*BDE*USER NAME"), QStringLiteral("x")},
        {QStringLiteral("*BDE*A*BDE*B"), QStringLiteral("1")},  // every occurrence goes
        {QStringLiteral("*bde*KEEP"), QStringLiteral("2")},     // removal is case-sensitive
        {QStringLiteral("*BDE*EMPTY"), QString()},
        {QStringLiteral("*BDE*PATH"), QStringLiteral("a=b")},
    };
    EXPECT_EQ(parameterLinesFromSessionRows(rows),
              QStringList({"USER NAME=x", "AB=1", "*bde*KEEP=2", "EMPTY=", "PATH=a=b"}));
    EXPECT_TRUE(parameterLinesFromSessionRows({}).isEmpty());
}

// The database component's parameter list, filled with the given lines.
struct ParameterList {
    explicit ParameterList(const QStringList& lines) { strings.Assign(lines); }
    TStrings strings;
};

// An absent, empty, malformed or overflowing value gives 1, so a result of 1 does not tell whether
// the parameter was there. A well-formed integer such as 7 is returned unchecked, which leaves the
// range to the caller.
TEST(SessionParameters, LanguageFallsBackToPortuguese) {
    const std::pair<QStringList, int> cases[] = {
        {{"LANGUAGE=3"}, 3},
        {{"LANGUAGE=2", "LANGUAGE=3"}, 2},  // the first line of a name wins
        {{"language=3"}, 3},                // names ignore case
        {{"LANGUAGE", "LANGUAGE=2"}, 2},    // a line without "=" names nothing
        {{"LANGUAGE= 2"}, 2},               // leading blanks are read past
        {{"LANGUAGE=2 "}, 1},               // trailing text is not an integer
        {{"LANGUAGE=English"}, 1},
        {{"LANGUAGE=2,0"}, 1},
        {{"LANGUAGE="}, 1},
        {{"LANGUAGE=99999999999"}, 1},  // does not fit an integer
        {{"LANGUAGE=7"}, 7},            // out of range is the dispatcher's business
        {{}, 1},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_EQ(languageFromParameters(ParameterList(lines).strings), expected)
            << lines.join(u';').toStdString();
    }
}

// The format settings passed in decide what a number is: with the decimal comma "2,5" is 2.5,
// while "2.5" is no number and falls back to 1.
TEST(SessionParameters, DefaultCompanyReadsTheProcessNumberFormat) {
    const TFormatSettings fs = TFormatSettings::brazilian();
    const std::pair<QStringList, double> cases[] = {
        {{"DEFAULT COMPANY=4"}, 4},   {{"DEFAULT COMPANY=2,5"}, 2.5}, {{"DEFAULT COMPANY=2.5"}, 1},
        {{"DEFAULT COMPANY=abc"}, 1}, {{"DEFAULT COMPANY="}, 1},      {{}, 1},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_DOUBLE_EQ(defaultCompanyFromParameters(ParameterList(lines).strings, fs), expected)
            << lines.join(u';').toStdString();
    }
}

// The accepted phrase is 26 letters and 3 digits, 29 characters. The refused ones with a
// semicolon, a blank or a letter outside ASCII are also 29 long, so it is the character and not
// the length that fails them.
TEST(RolePassphrase, OnlyTwentyNineCapitalsAndDigits) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012"), true},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01"), false},    // 28
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), false},  // 30
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz012"), false},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01;"), false},
        {QStringLiteral("ABCDEFGHIJKLM OPQRSTUVWXYZ012"), false},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01\u00c7"), false},
        {QString(), false},
    };
    for (const auto& [phrase, expected] : cases) {
        EXPECT_EQ(isValidRolePassphrase(phrase), expected) << phrase.toStdString();
    }
}

TEST(DesignTimeParameters, TakeServerUserAndPasswordFromSettings) {
    Settings::set(QStringLiteral("db_server"), QStringLiteral("plant.db"));
    Settings::set(QStringLiteral("db_user"), QStringLiteral("OPERADOR"));
    Settings::set(QStringLiteral("db_password"), QStringLiteral("s3cr3t"));
    const ParameterList design(designTimeParameters());
    // The list was filled while the overrides were in force, so they can go before the checks and
    // do not reach later tests.
    Settings::clearOverrides();
    EXPECT_EQ(design.strings.Values(QStringLiteral("SERVER NAME")), QStringLiteral("plant.db"));
    EXPECT_EQ(design.strings.Values(QStringLiteral("USER NAME")), QStringLiteral("OPERADOR"));
    EXPECT_EQ(design.strings.Values(QStringLiteral("PASSWORD")), QStringLiteral("s3cr3t"));
    // The test sets neither this value nor the next; the function supplies them beside the three
    // settings.
    EXPECT_EQ(design.strings.Values(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("1"));
    EXPECT_EQ(design.strings.Values(QStringLiteral("SQLPASSTHRU MODE")), QStringLiteral("SHARED AUTOCOMMIT"));
}

}  // namespace
}  // namespace zeldu::host
