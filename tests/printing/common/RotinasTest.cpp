/*
 * Checks the plain text and date helpers with literal inputs, without window or database. Most of
 * the cases sit at the edges: empty texts, widths that are too small, counts of zero or less,
 * months out of range and the origin of the day count.
 */
#include <gtest/gtest.h>

#include "platform/core/DateSerial.h"
#include "printing/common/Rotinas.h"

using namespace zeldu;
using namespace zeldu::printing;

// The padding is worked out from the length before trimming, then put before the trimmed text. "
// 12" in 6 columns has length 4, so two blanks plus "12" give four characters, not six.
TEST(Rotinas, AlinhaDireita) {
    struct Case {
        QString texto;
        int largura;
        QString esperado;
    };
    const Case cases[] = {
        {"12.345", 15, "         12.345"},
        {"  texto longo  ", 5, "texto longo"},  // never cut; surrounding blanks removed
        {"12  ", 6, "  12"},                    // trailing blanks count, then go
        {"  12", 6, "  12"},
        {"", 5, "     "},
        {"abc", 3, "abc"},
        {"\tab", 5, "  \tab"},  // a tab is not a blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlinhaDireita(c.texto, c.largura), c.esperado) << c.texto.toStdString();
}

// Only the space counts as a blank here; tabs and line breaks stay and also shield the spaces
// behind them.
TEST(Rotinas, TiraBrancos) {
    EXPECT_EQ(TiraBrancosEsquerda("   palavra "), "palavra ");
    EXPECT_EQ(TiraBrancosDireita("  palavra   "), "  palavra");
    EXPECT_EQ(TiraBrancos("    "), "");
    EXPECT_EQ(TiraBrancos("\tx "), "\tx");
    EXPECT_EQ(TiraBrancos(""), "");
    EXPECT_EQ(TiraBrancos("\r\n x \r\n"), "\r\n x \r\n");
}

TEST(Rotinas, Repeticoes) {
    EXPECT_EQ(RepeteCaractere(u'*', 0), "");
    EXPECT_EQ(RepeteCaractere(u'*', -3), "");
    EXPECT_EQ(RepeteCaractere(u'*', 73), QString(73, u'*'));
    EXPECT_EQ(RepeteTexto("ab", 3), "ababab");
    EXPECT_EQ(RepeteTexto("ab", 0), "");
    EXPECT_EQ(RepeteTexto("ab", -1), "");
}

TEST(Rotinas, NomeMes) {
    const QStringList nomes{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                            "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NomeMes(m), nomes[m - 1]);
    // A month outside 1 to 12 gives an empty name, not an error.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

TEST(Rotinas, DecompoeDataHora) {
    TDataHoraDecomposta partes;
    DecompoeDataHora(toDateSerial(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 500))), partes);
    EXPECT_EQ(partes, (TDataHoraDecomposta{2024, 12, 31, 23, 59, 58, 500}));
    // The same struct is filled again, so every field of the first date must be overwritten.
    DecompoeDataHora(0.0, partes);
    EXPECT_EQ(partes, (TDataHoraDecomposta{1899, 12, 30, 0, 0, 0, 0}));
}

// "a b c" in 9 columns lacks 4: each of the two gaps gets one blank, and the remaining 2 go before
// "c". A text longer than the width is cut.
TEST(Rotinas, JustificaTexto) {
    struct Case {
        QString texto;
        int largura;
        QString esperado;
    };
    const Case cases[] = {
        {"a b c", 9, "a  b    c"},  // one pass over the gaps, the rest before the last word
        {"a b c", 6, "a  b c"},
        {"ab cd", 8, "ab    cd"},
        {"palavra", 10, "palavra"},  // no blank: unchanged
        {"palavra", 5, "palav"},
        {"a b", 3, "a b"},
        {"", 4, ""},
        {"a  b", 6, "a    b"},
    };
    for (const auto& c : cases) {
        const QString r = JustificaTexto(c.texto, c.largura);
        EXPECT_EQ(r, c.esperado) << c.texto.toStdString() << " / " << c.largura;
    }
}

// The ox takes two units, so width 4 adds only two blanks and width 2 holds it alone.
TEST(Rotinas, LengthsCountUtf16CodeUnits) {
    const QString boi = QString::fromUtf16(u"\U0001F402");  // two code units
    EXPECT_EQ(AlinhaDireita(boi, 4), "  " + boi);
    EXPECT_EQ(JustificaTexto(boi + "abc", 2), boi);
}

// Unlike TiraBrancos, this also strips tabs and line breaks, but only at the ends.
TEST(Rotinas, TrimControleRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(TrimControle("\r\n\t obs \r\n"), "obs");
    EXPECT_EQ(TrimControle("\r\n"), "");
    EXPECT_EQ(TrimControle("a\r\nb"), "a\r\nb");
}
