/*
 * Runs the page-layout routines against a report object that records each printed text, and
 * compares the recorded placements as a dump. Each dump row gives page, line, column, the fourth
 * ImpF argument and the text, so position and order are checked together. The routines share one
 * page object, which holds the position and the page totals, and a page break prints the lower
 * block before moving on. Each table case builds its own form, so no position or total carries
 * over to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/DateSerial.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/common/PaginaLayout.h"

using namespace zeldu;
using namespace zeldu::printing;

namespace {

// A small form: item lines 3 to 5, lower block marked on line 9.
struct Formulario {
    Formulario(int colunaBase = 0, Continuacao continuacao = {}) : pagina(rd, 3, 3, colunaBase) {
        rd.TamanhoQteColunas = 200;
        rd.Abrir();
        pagina.continuacao = continuacao;
        // The lower block prints the page quantity, so the dump shows whether it ran before the
        // totals were reset. The lambda keeps this, so a Formulario must not be copied or moved:
        // the copy's footer would still print through the old object.
        pagina.imprimeRodape = [this] {
            rd.ImpF(9, 1, QStringLiteral("RODAPE %1").arg(pagina.quantidadePagina), 64);
        };
    }
    QString dump() const { return dumpPlacements(rd.placements()); }
    // Has to stay declared before pagina, whose constructor receives it.
    TRDprint rd;
    PaginaLayout pagina;
    hostwin::TF_CertificadoInspecao janela;
};

}  // namespace

TEST(PaginaLayout, ContinuationPrintsLowerBlockThenMarkThenStartsThePage) {
    struct Case {
        Continuacao continuacao;
        QString esperado;
    };
    const Case cases[] = {
        {{}, "p1 L9 C1 F64 \"RODAPE 7\"\n"},
        {{Continuacao::Linha::UltimoItem, 50, false},
         "p1 L9 C1 F64 \"RODAPE 7\"\np1 L4 C52 F64 \"CONTINUA...\"\n"},
        {{Continuacao::Linha::AposUltimoItem, 50, true},
         "p1 L9 C1 F64 \"RODAPE 7\"\np1 L5 C52 F0 \"CONTINUA...\"\n"},
        {{Continuacao::Linha::Atual, 50, false},
         "p1 L9 C1 F64 \"RODAPE 7\"\np1 L6 C52 F64 \"CONTINUA...\"\n"},
    };
    for (const Case& c : cases) {
        Formulario f(2, c.continuacao);
        f.pagina.L = 4;
        AcumulaItem(f.pagina, 7, 70.5);  // K = 4, L = 5
        f.pagina.L = 6;
        f.pagina.continuaPagina();
        EXPECT_EQ(f.dump(), c.esperado);
        EXPECT_EQ(f.rd.paginaAtual(), 2);
        EXPECT_EQ(f.pagina.L, 3);
        // The lower block above still showed 7, so the totals are cleared after it has printed,
        // not before.
        EXPECT_EQ(f.pagina.quantidadePagina, 0.0);
        EXPECT_EQ(f.pagina.pesoPagina, 0.0);
    }
}

TEST(PaginaLayout, ItemLineAlignsWeightAndQuantityInTheirWidths) {
    Formulario f(-1);
    // The first four numbers are columns, each shifted by the base of -1; 15 and 9 are the widths
    // of weight and quantity. "1.234,500" has 9 characters and gets 6 leading blanks, "12,00" has
    // 5 and gets 4.
    ImprimeItem(f.pagina, {8, 80, 103, 122, 15, 9}, "CARNE", 1234.5, 12, "CAIXAS");
    // Printing the item does not advance the page; this call does, so it has to come after
    // ImprimeItem.
    AcumulaItem(f.pagina, 12, 1234.5);
    EXPECT_EQ(f.dump(),
              "p1 L3 C7 F64 \"CARNE\"\n"
              "p1 L3 C79 F64 \"      1.234,500\"\n"
              "p1 L3 C102 F64 \"    12,00\"\n"
              "p1 L3 C121 F64 \"CAIXAS\"\n");
    EXPECT_EQ(f.pagina.K, 3);
    EXPECT_EQ(f.pagina.L, 4);
    EXPECT_EQ(f.pagina.pesoPagina, 1234.5);
}

TEST(PaginaLayout, LoopFormFillsTheLastPieceAndContinuesFullPages) {
    struct Case {
        QString texto;
        std::optional<QChar> preenchimento;
        QString esperado;
    };
    const Case cases[] = {
        {"abcd", u'*', "p1 L3 C5 F64 \"abcd\"\n"},  // exactly W: no fill
        {"abcde", u'*', "p1 L3 C5 F64 \"abcd\"\np1 L4 C5 F64 \"e***\"\n"},
        {"abcde", std::nullopt, "p1 L3 C5 F64 \"abcd\"\np1 L4 C5 F64 \"e\"\n"},
        {"", u'*', ""},
        {"aaaabbbbccccd", u'*',
         "p1 L3 C5 F64 \"aaaa\"\np1 L4 C5 F64 \"bbbb\"\np1 L5 C5 F64 \"cccc\"\n"
         "p1 L9 C1 F64 \"RODAPE 0\"\np2 L3 C5 F64 \"d***\"\n"},
    };
    for (const Case& c : cases) {
        Formulario f;
        ImprimeObservacaoEmLaco(f.pagina, c.texto, 4, 5, c.preenchimento);
        EXPECT_EQ(f.dump(), c.esperado) << c.texto.toStdString();
    }
}

TEST(PaginaLayout, ThreePieceFormByLength) {
    struct Case {
        int comprimento;
        int largura;
        int pedacos;
        int impressos;
    };
    // A third piece only above 2W + 1 characters, so character 2W + 1 alone is never printed.
    const Case cases[] = {{1, 126, 0, 0},     {2, 126, 1, 2},     {126, 126, 1, 126},
                          {127, 126, 2, 127}, {253, 126, 2, 252}, {254, 126, 3, 254},
                          {400, 126, 3, 378}, {173, 86, 2, 172},  {174, 86, 3, 174}};
    for (const Case& c : cases) {
        Formulario f;
        f.pagina.L = 1;  // room for three pieces on this small form
        ImprimeObservacaoTresPartes(f.pagina, f.janela, QString(c.comprimento, u'o'), c.largura, 8);
        ASSERT_EQ(f.rd.placements().size(), c.pedacos) << c.comprimento << "/" << c.largura;
        // Adding up the printed characters shows how much text is lost: with width 126, length 253
        // prints 252, 254 prints everything, and 400 stops at 3 x 126 = 378. A single character
        // prints nothing.
        int impressos = 0;
        for (const auto& p : f.rd.placements()) impressos += int(p.texto.size());
        EXPECT_EQ(impressos, c.impressos) << c.comprimento << "/" << c.largura;
    }
}

TEST(PaginaLayout, ThreePieceFormTrimsAndRemovesLineBreaks) {
    Formulario f;
    // The line break turns into two blanks, giving "um  dois  tres". The first 10 characters end
    // in blanks that are trimmed when the piece is printed, and "tres" is left for the second
    // line.
    ImprimeObservacaoTresPartes(f.pagina, f.janela, "  um\r\ndois  tres", 10, 8);
    EXPECT_EQ(f.dump(), "p1 L3 C8 F64 \"um  dois\"\np1 L4 C8 F64 \"tres\"\n");
}

TEST(PaginaLayout, PaddedFormFillsWithXToThePageEndOrCutsAtTheArea) {
    struct Case {
        const char* nome;
        int linha;
        QString texto;
        FimDaArea fim;
        QString esperado;
    };
    const Case cases[] = {
        // The pieces are filled before they are trimmed: a piece that ends in a line break is
        // printed shorter, and one character left on a full page is not printed.
        {"trimmed piece, one character left", 4, "ab\r\ncdefg", FimDaArea::ContinuaNaPagina,
         "p1 L4 C1 F64 \"ab\"\np1 L5 C1 F64 \"cdef\"\n"},
        {"line break inside a piece", 5, "a\r\nb", FimDaArea::ContinuaNaPagina, "p1 L5 C1 F64 \"a  b\"\n"},
        {"continues on the next page, then X lines", 5, "abcdefgh", FimDaArea::ContinuaNaPagina,
         "p1 L5 C1 F64 \"abcd\"\np1 L9 C1 F64 \"RODAPE 0\"\n"
         "p2 L3 C1 F64 \"efgh\"\np2 L4 C1 F64 \"XXXX\"\np2 L5 C1 F64 \"XXXX\"\n"},
        {"one character left on a full page is dropped", 5, "abcde", FimDaArea::ContinuaNaPagina,
         "p1 L5 C1 F64 \"abcd\"\n"},
        {"last piece filled, then X lines", 3, "abcdef", FimDaArea::Corta,
         "p1 L3 C1 F64 \"abcd\"\np1 L4 C1 F64 \"efXX\"\np1 L5 C1 F64 \"XXXX\"\n"},
        {"exactly the area", 4, "abcdefg", FimDaArea::Corta,
         "p1 L4 C1 F64 \"abcd\"\np1 L5 C1 F64 \"efgX\"\n"},
        {"cut at the area, shown on its last line", 4, "abcdefghij", FimDaArea::Corta,
         "p1 L4 C1 F64 \"abcd\"\np1 L5 C1 F64 \"e...\"\n"},
    };
    for (const Case& c : cases) {
        Formulario f;
        f.pagina.L = c.linha;
        ImprimeObservacaoPreenchida(f.pagina, f.janela, c.texto, 4, 1, c.fim);
        EXPECT_EQ(f.dump(), c.esperado) << c.nome;
    }
}

TEST(PaginaLayout, FillsAndSeparatorLine) {
    Formulario f;
    f.pagina.L = 4;
    // Fills from the current line to the last item line, here 4 and 5, with width 3 in column 2.
    PreencheAteFimDaPagina(f.pagina, u'*', 3, 2);
    EXPECT_EQ(f.dump(), "p1 L4 C2 F64 \"***\"\np1 L5 C2 F64 \"***\"\n");

    // The flag tells whether an observation follows. It matters on a full page, where it decides
    // between a page break and doing nothing.
    struct Case {
        int linha;
        bool observacao;
        QString esperado;
    };
    const Case cases[] = {
        {4, false, "p1 L4 C1 F16 \"*****\"\n"},
        {3, true, ""},                             // the page has just started
        {6, false, ""},                            // full, nothing follows
        {6, true, "p1 L9 C1 F64 \"RODAPE 0\"\n"},  // continues, then the new page is empty
    };
    for (const Case& c : cases) {
        Formulario g;
        g.pagina.L = c.linha;
        PreencheLinhaSeparadora(g.pagina, c.observacao, u'*', 5, 1, 16);
        EXPECT_EQ(g.dump(), c.esperado) << c.linha;
    }
}

TEST(PaginaLayout, DateTexts) {
    // A single-digit day is chosen to show the leading zero, and the month name comes out in
    // Portuguese.
    const double data = toDateSerial(QDate(2024, 3, 5));
    EXPECT_EQ(TextoDia(data), "05");
    EXPECT_EQ(TextoMes(data), "Março");
    EXPECT_EQ(TextoAno(data, FormaAno::QuatroDigitos), "2024");
    EXPECT_EQ(TextoAno(data, FormaAno::DoisDigitos), "24");
}
