#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "REVivavi/BolFormatacao.h"

namespace revivavi {
namespace {

TEST(FormatarCampo, AlignsFillsCutsAndCleans) {
    struct Case {
        QString text;
        int width;
        bool left;
        QChar fill;
        QString expected;
    };
    const Case cases[] = {
        {"12", 4, false, u'0', "0012"},
        {"123456", 4, false, u'0', "3456"},  // a longer text keeps its rightmost characters
        {"12", 4, true, u' ', "12  "},
        {"123456", 4, true, u' ', "1234"},  // left-aligned keeps the first ones
        {"12", 4, false, u'-', "  12"},     // a fill that is not a letter or digit is a blank
        {"12", 4, true, u'x', "12XX"},      // the fill is upper-cased with the rest
        {"ação", 4, true, u' ', "ACAO"},
        {"  341 ", 3, false, u'0', "341"},
        {"\t7\n", 3, false, u'0', "007"},  // control characters at the ends are trimmed
        {"ÀÉÎÕÜÑç", 7, true, u' ', "AEIOUNC"},
        {"a?b", 3, true, u' ', "A B"},      // "?" is outside the permitted set
        {"ÅÆØ×Ð", 5, true, u' ', "     "},  // no plain form: blanks
        {"a\tb", 3, true, u' ', "A B"},     // a control character inside becomes a blank
        {"#$%^&*()_-+=|/\\{}[]:;,.<>!@`~'\"", 31, true, u' ', "#$%^&*()_-+=|/\\{}[]:;,.<>!@`~'\""},
        {"straße", 6, true, u' ', "STRA E"},  // one character stays one character
        {"", 3, false, u'0', "000"},
        {"12", 0, false, u'0', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FormatarCampo(c.text, c.width, c.left, c.fill), c.expected);
    }
}

TEST(RemoverZerosEsquerda, StartsAtTheFirstSignOrNonZeroDigit) {
    const std::pair<QString, QString> cases[] = {
        {"000123", "123"}, {"00-5", "-5"}, {"0000", ""}, {"", ""}, {"0A1", "1"}, {"120", "120"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(RemoverZerosEsquerda(text), expected);
    }
}

TEST(AplicarMascara, InsertsLiteralsAndBlanks) {
    struct Case {
        QString mask;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"!000\\.000\\.000\\-00;0; ", "12345678901", "123.456.789-01"},
        {"!00\\.000\\.000\\/0000\\-00;0; ", "12345678000195", "12.345.678/0001-95"},
        {"00000-000;0; ", "01310100", "01310-100"},
        {"00000-000;0; ", "0131", "0131 -   "},                        // missing positions are blanks
        {"00000-000;0; ", "0131010099", "01310-100"},                  // surplus characters are dropped
        {"!000\\.000\\.000\\-00;0; ", "123456789", "  1.234.567-89"},  // "!" puts the gap on the left
        {"#####\\-##;0; ", "1234567", "12345-67"},
        {"00000-000;0;", "0131", "0131_-___"},  // the default blank
        {">LL-000;0; ", "ab123", "AB-123"},
        {"00-00;1; ", "12-34", "12-34"},  // the text carries the literals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.mask + " " + c.text).toStdString());
        EXPECT_EQ(AplicarMascara(c.mask, c.text), c.expected);
    }
}

}  // namespace
}  // namespace revivavi
