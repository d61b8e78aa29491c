#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "common/U_Numerico.h"
#include "common/U_ZELDU_Texto.h"
#include "platform/hostwin/Controls.h"

namespace zeldu {
namespace {

struct ReplaceCase {
    const char16_t* text;
    const char16_t* searched;
    const char16_t* replacement;
    const char16_t* expected;
};

TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning) {
    const ReplaceCase cases[] = {
        {u"aaa", u"aa", u"b", u"ba"},          // not overlapping
        {u"abc", u"b", u"bb", u"abbc"},        // the replacement is not searched again
        {u"a.b.c", u".", u"", u"abc"},         // every occurrence
        {u"Abc abc", u"a", u"x", u"Abc xbc"},  // case-sensitive
        {u"abc", u"", u"x", u"abc"},           // empty search leaves the text
        {u"", u"a", u"x", u""},
        {u"<tag> e <tag>", u"<tag>", u"Ana", u"Ana e Ana"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(SubstituiTexto(QString::fromUtf16(c.text), QString::fromUtf16(c.searched),
                                 QString::fromUtf16(c.replacement)),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(LinhasEmUmaLinha, JoinsTrimmedLinesWithOneBlank) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"a\r\n  b  ", u"a b"},
        {u"a\n\nb", u"a  b"},             // an empty line keeps its own blank
        {u"a\rb\nc", u"a b c"},           // CR, LF and CR LF all break lines
        {u"a\r\n", u"a"},                 // no trailing blank
        {u"\t a \t\r\n\tb\x01", u"a b"},  // control characters go with the blanks
        {u"", u""},
        {u"\r\n\r\n", u""},
        {u"Ação  \n  Frigorífico", u"Ação Frigorífico"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LinhasEmUmaLinha(QString::fromUtf16(text)), QString::fromUtf16(expected))
            << QString::fromUtf16(text).toStdString();
    }
}

TEST(EmailValido, FollowsTheAddressRules) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"", true},
        {u"   ", true},
        {u"ana@ab.cd", true},         // five-character domain, two after the dot
        {u"ana@a.bc", false},         // four characters, even with a dot
        {u"ana@abcd.", false},        // ends with its only dot
        {u"ana@abc.d", false},        // one character after the first dot
        {u"ana@abcde", false},        // no dot
        {u"ana@@ab.cd", false},       // second at-sign lands in the domain
        {u" ana@ab.cd", false},       // a leading blank is not trimmed away
        {u"@ab.cd", false},           // empty local part
        {u"anaab.cd", false},         // no at-sign
        {u"jo\u00e3o@ab.cd", false},  // accented letter
        {u"a_b-c.d@mail.com.br", true},
        {u"ana@x.y.com", true},  // only the first dot counts
    };
    for (const auto& [address, expected] : cases) {
        EXPECT_EQ(EmailValido(QString::fromUtf16(address)), expected)
            << QString::fromUtf16(address).toStdString();
    }
    EXPECT_TRUE(CaracteresValidosEmail(QString()));
    EXPECT_FALSE(CaracteresValidosEmail(QStringLiteral("a b")));
}

struct NumberCase {
    const char16_t* text;
    long double expected;
};

TEST(TextoParaNumero, KeepsDigitsAndTheFirstDecimalSeparator) {
    const NumberCase comma[] = {
        {u"1.234,56", 1234.56L}, {u"-12,5", -12.5L}, {u"12-5", 125}, {u"abc", 0},  {u"", 0},
        {u",5", 0.5L},           {u"1,2,3", 1.23L},  {u" -5", 5},    {u"-abc", 0}, {u"R$ 7", 7},
    };
    for (const NumberCase& c : comma) {
        EXPECT_DOUBLE_EQ(double(TextoParaNumero(QString::fromUtf16(c.text), TFormatSettings::brazilian())),
                         double(c.expected))
            << QString::fromUtf16(c.text).toStdString();
    }
    TFormatSettings dot = TFormatSettings::brazilian();
    dot.DecimalSeparator = u'.';
    dot.ThousandSeparator = u',';
    EXPECT_DOUBLE_EQ(double(TextoParaNumero(QStringLiteral("1.234,56"), dot)), 1.23456);
}

TEST(ValorNumericoControle, IsZeroWhileTheEditShowsItsOwnName) {
    const TFormatSettings fs = TFormatSettings::brazilian();
    EXPECT_EQ(ValorNumericoControle(QStringLiteral("edtPeso"), QStringLiteral("edtPeso"), fs), 0);
    EXPECT_EQ(ValorNumericoControle(QStringLiteral("edtPeso"), QStringLiteral("2"), fs), 2);
    EXPECT_DOUBLE_EQ(double(ValorNumericoControle(QStringLiteral("Edit1"), QStringLiteral("3,5"), fs)), 3.5);

    // The host window's edits, as the printing layouts pass them (the process's format settings).
    EXPECT_EQ(ValorNumericoControle(hostwin::TEdit(QStringLiteral("edVias"), QStringLiteral("edVias"))), 0);
    EXPECT_DOUBLE_EQ(
        double(ValorNumericoControle(hostwin::TEdit(QStringLiteral("edVias"), QStringLiteral("-2,5")))),
        -2.5);
}

}  // namespace
}  // namespace zeldu
