/*
 * Checks the number texts used on the printed forms and the reverse step, reading a number out of
 * an edit control.
 */
#include <gtest/gtest.h>

#include "common/U_Numerico.h"
#include "platform/hostwin/Controls.h"
#include "printing/common/Formatos.h"

using namespace zeldu;
using namespace zeldu::printing;

TEST(Formatos, WeightsQuantitiesAndCopies) {
    struct Case {
        double valor;
        QString peso, quantidade, vias;
    };
    // Copies are rounded to a whole number with at least two digits and no thousands separator: 3
    // gives "03" and 1234.5 gives "1235". A negative value that rounds to zero loses its sign.
    const Case cases[] = {
        {0, "0,000", "0,00", "00"},
        {3, "3,000", "3,00", "03"},
        {1234.5, "1.234,500", "1.234,50", "1235"},
        {1234567.125, "1.234.567,125", "1.234.567,13", "1234567"},
        {0.0005, "0,001", "0,00", "00"},
        {2.675, "2,675", "2,67", "03"},  // the binary value is just below 2.675
        {-1500.25, "-1.500,250", "-1.500,25", "-1500"},
        {-0.001, "-0,001", "0,00", "00"},
        {999.9995, "1.000,000", "1.000,00", "1000"},  // just above the half
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormataPeso(c.valor), c.peso) << c.valor;
        EXPECT_EQ(FormataQuantidade(c.valor), c.quantidade) << c.valor;
        EXPECT_EQ(FormataVias(c.valor), c.vias) << c.valor;
    }
}

// The pattern stays the same; only the separator characters come from the settings.
TEST(Formatos, SeparatorsFollowTheFormatSettings) {
    TFormatSettings ponto;
    ponto.DecimalSeparator = u'.';
    ponto.ThousandSeparator = u',';
    EXPECT_EQ(zeldu::FormatFloat(kFormatoPeso, 1234.5, ponto), "1,234.500");
}

TEST(Formatos, NumberTypedIntoAnEdit) {
    struct Case {
        QString texto;
        double esperado;
    };
    // Dots and letters are skipped, a minus counts only as the very first character, and only the
    // first comma is decimal: "1,2,3" gives 1.23 and " -5" gives 5.
    const Case cases[] = {
        {"1.234,56", 1234.56}, {"-12,5", -12.5}, {"12-5", 125}, {"abc", 0}, {"", 0},
        {",5", 0.5},           {"1,2,3", 1.23},  {" -5", 5},    {"3", 3},   {"edVias", 0},
    };
    for (const Case& c : cases) {
        hostwin::TEdit edit("edVias", c.texto);
        EXPECT_DOUBLE_EQ(double(ValorNumericoControle(edit)), c.esperado) << c.texto.toStdString();
    }
    hostwin::TEdit outro("edOutro", "edVias");
    EXPECT_DOUBLE_EQ(double(ValorNumericoControle(outro)), 0);
}
