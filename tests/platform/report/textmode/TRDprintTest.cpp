#include <gtest/gtest.h>

#include <vector>

#include "platform/core/TextoSemControles.h"
#include "platform/report/textmode/RDRender.h"
#include "platform/report/textmode/TRDprint.h"

using namespace zeldu;

namespace {

TRDprint aberto(int colunas = 136, int linhas = 44) {
    TRDprint rd;
    rd.TamanhoQteColunas = colunas;
    rd.TamanhoQteLinhas = linhas;
    rd.Abrir();
    return rd;
}

}  // namespace

TEST(TRDprint, RecordsPlacementsInCallOrderWithPageAndFontSet) {
    TRDprint rd = aberto();
    rd.ImpF(16, 8, "CARNE", FonteRD::Comprimido17);
    rd.Imp(3, 1, "padrao");
    EXPECT_EQ(rd.NovaPagina(), 2);
    rd.ImpF(16, 8, "SEGUNDA", FonteRD::Normal);
    const QVector<RDPlacement> expected{
        {1, 16, 8, 64, "CARNE"}, {1, 3, 1, 0, "padrao"}, {2, 16, 8, 16, "SEGUNDA"}};
    EXPECT_EQ(rd.placements(), expected);
    EXPECT_EQ(rd.quantidadePaginas(), 2);
    EXPECT_TRUE(rd.erros().isEmpty());
}

TEST(TRDprint, RefusesPositionsOffThePageAndPlacesNothing) {
    struct Case {
        int linha, coluna, colunas;
        bool aceita;
    };
    const Case cases[] = {
        {1, 1, 136, true},
        {999, 136, 136, true},
        {0, 5, 136, false},
        {-1, 5, 136, false},
        {1000, 5, 136, false},
        {5, 0, 136, false},
        {5, 137, 136, false},
        {5, 999, 1200, true},
        {5, 1000, 1200, false},
        // The window's design width of RDprint1 is narrower than what the layouts place: the host
        // must open the report wider, or the far columns of a form are lost.
        {50, 150, 136, false},
        {50, 150, 157, true},
        {70, 10, 136, true},  // lines past the page are kept
    };
    for (const auto& c : cases) {
        TRDprint rd = aberto(c.colunas);
        QStringList recebidos;
        rd.setOnErro([&](const QString& m) { recebidos << m; });
        rd.ImpF(c.linha, c.coluna, "X", 64);
        SCOPED_TRACE(testing::Message() << c.linha << "," << c.coluna << " of " << c.colunas);
        EXPECT_EQ(rd.placements().size(), c.aceita ? 1 : 0);
        if (c.aceita) {
            EXPECT_TRUE(recebidos.isEmpty());
        } else {
            EXPECT_EQ(recebidos,
                      QStringList{QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2")
                                      .arg(c.linha)
                                      .arg(c.coluna)});
        }
    }
}

// What a form shows of a text: a line break or a tab keeps its words apart as a blank; no other
// control character, and no bidirectional control that could turn a text around or hide part of it,
// reaches the form.
TEST(TRDprint, PlacesTextsWithoutControlOrBidirectionalCharacters) {
    const struct {
        QString placed;
        QString shown;
    } cases[] = {
        {"CARNE BOVINA - Março", "CARNE BOVINA - Março"},
        {"OBS\r\nLINHA\tDOIS", "OBS  LINHA DOIS"},
        {QStringLiteral("A\u0001B\u001BC") + QChar(0) + "D\u007FE\u0085F\u009BG", "ABCDE FG"},
        {QStringLiteral("lote \u202Elive\u202C 12"), "lote live 12"},
        {QStringLiteral("\u202Ae\u202Bm\u202Db\u2066u\u2067t\u2068i\u2069d\u200Eo\u200F\u061C"), "embutido"},
        {QStringLiteral("linha\u2028nova\u2029par\u000Bx\u000Cy"), "linha nova par x y"},
        {QStringLiteral("árabe \u0627\u0644 e hebraico \u05D0"),
         QStringLiteral("árabe \u0627\u0644 e hebraico \u05D0")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextoSemControles(c.placed), c.shown) << c.placed.toStdString();
        TRDprint rd = aberto();
        rd.ImpF(1, 1, c.placed, FonteRD::Comprimido17);
        rd.Imp(2, 1, c.placed);
        ASSERT_EQ(rd.placements().size(), 2);
        EXPECT_EQ(rd.placements()[0].texto, c.shown);
        EXPECT_EQ(rd.placements()[1].texto, c.shown);
    }
}

// Columns stand on the page's column grid, whatever the default font: a text runs over as many
// columns as its font's pitch takes on that grid, and one that runs past the last column is placed
// whole (the text dump shows it) and reported, as the form loses what does not fit.
TEST(TRDprint, ReportsATextThatRunsPastTheLastColumn) {
    const struct {
        const char* nome;
        double grade;
        TamanhoFonte padrao;
        int coluna;
        QString texto;
        int fonte;
        int cabem;  // characters that fit; -1: no error expected
    } cases[] = {
        {"compressed print ending on the last column", 17, TamanhoFonte::S17cpp, 91, QString(10, u'*'), 64,
         -1},
        {"one compressed character past it", 17, TamanhoFonte::S17cpp, 92, QString(10, u'*'), 64, 9},
        {"trailing blanks past it lose nothing", 17, TamanhoFonte::S17cpp, 92, "123456789   ", 64, -1},
        {"normal print takes 1.7 columns a character", 17, TamanhoFonte::S17cpp, 84, QString(10, u'*'), 16,
         -1},
        {"normal print one character too long", 17, TamanhoFonte::S17cpp, 84, QString(11, u'*'), 16, 10},
        {"the default font does not move the grid", 17, TamanhoFonte::S20cpp, 92, QString(10, u'*'), 64, 9},
        {"Imp takes the default font", 12, TamanhoFonte::S12cpp, 11, QString(90, u'*'), 0, -1},
        {"Imp one character past a 12-pitch page", 12, TamanhoFonte::S12cpp, 12, QString(90, u'*'), 0, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        TRDprint rd;
        rd.TamanhoQteColunas = 100;
        rd.ColunasPorPolegada = c.grade;
        rd.FonteTamanhoPadrao = c.padrao;
        rd.Abrir();
        if (c.fonte == 0)
            rd.Imp(5, c.coluna, c.texto);
        else
            rd.ImpF(5, c.coluna, c.texto, c.fonte);
        ASSERT_EQ(rd.placements().size(), 1);
        EXPECT_EQ(rd.placements().front().texto, c.texto);
        if (c.cabem < 0) {
            EXPECT_TRUE(rd.erros().isEmpty()) << rd.erros().join(u'\n').toStdString();
            continue;
        }
        const int visiveis = int(c.texto.trimmed().size());
        EXPECT_EQ(rd.erros(),
                  QStringList{QStringLiteral("Erro #10 - (TEXTO CORTADO) Linha 5, Coluna %1: só %2 de "
                                             "%3 caracteres cabem até a coluna 100")
                                  .arg(c.coluna)
                                  .arg(c.cabem)
                                  .arg(visiveis)});
    }
}

TEST(TRDprint, WithoutAnOpenReportReportsAndNeverThrows) {
    TRDprint rd;
    QStringList recebidos;
    rd.setOnErro([&](const QString& m) { recebidos << m; });
    EXPECT_NO_THROW(rd.ImpF(1, 1, "a", 64));
    EXPECT_NO_THROW(rd.Imp(1, 1, "a"));
    EXPECT_EQ(rd.NovaPagina(), 0);
    EXPECT_EQ(recebidos, (QStringList{"Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                                      "Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                                      "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."}));
    EXPECT_EQ(rd.erros(), recebidos);
    EXPECT_TRUE(rd.placements().isEmpty());

    rd.Abrir();
    rd.ImpF(1, 1, "a", 64);
    rd.Fechar();
    rd.ImpF(2, 1, "b", 64);
    EXPECT_EQ(rd.placements().size(), 1);  // kept for rendering, nothing added after closing
}

TEST(TRDprint, NewPageRunsTheHostHandlerWithTheNewPageNumber) {
    TRDprint rd = aberto();
    QList<int> paginas;
    rd.setOnNewPage([&](TRDprint& sender, int pagina) {
        EXPECT_EQ(&sender, &rd);
        paginas << pagina;
        sender.ImpF(1, 1, QStringLiteral("cabecalho %1").arg(pagina), 16);  // the host prints its header
    });
    rd.NovaPagina();
    rd.NovaPagina();
    EXPECT_EQ(paginas, (QList<int>{2, 3}));
    ASSERT_EQ(rd.placementsDaPagina(3).size(), 1);
    EXPECT_EQ(rd.placementsDaPagina(3).front().texto, "cabecalho 3");
}

TEST(TRDprint, ReopeningStartsAnEmptyReport) {
    TRDprint rd = aberto();
    rd.ImpF(1, 1, "a", 64);
    rd.NovaPagina();
    rd.Abrir();
    EXPECT_TRUE(rd.placements().isEmpty());
    EXPECT_EQ(rd.paginaAtual(), 1);
}

TEST(RDTextDump, PlacementLineQuotesTheText) {
    EXPECT_EQ(dumpPlacement({1, 27, 18, 64, "SIF - \"12\" a\\b"}),
              "p1 L27 C18 F64 \"SIF - \\\"12\\\" a\\\\b\"");
    EXPECT_EQ(dumpPlacement({3, 5, 1, 0, "a\r\nb"}), "p3 L5 C1 F0 \"a\\r\\nb\"");
}

// The page view shows what the printer strikes. On a grid of 17 columns an inch a character of
// compressed print (F64) takes one column, of normal print (F16) 1.7 and of expanded print (F8) 3.4;
// a glyph stands in the cell where it starts, rounded. Blanks strike nothing.
TEST(RDTextDump, ThePageViewIsWhatThePrinterStrikes) {
    const QString X = QString(kMarcaColisao);
    struct Colocacao {
        int linha, coluna;
        const char* texto;
        int fonte;
    };
    const struct {
        const char* caso;
        std::vector<Colocacao> colocacoes;
        QString linha;  // line 1 of the view
    } casos[] = {
        {"a later text's blanks leave an earlier text",
         {{1, 6, "OBS : ", 16}, {1, 6, "      linha", 16}},
         // "OBS : " from cell 5, a glyph each 1.7 cells: 5, 6.7, 8.4, (10.1), 11.8, (13.5); "linha"
         // from 15.2: 15.2, 16.9, 18.6, 20.3, 22
         "     O BS   :  l i nh a"},
        {"a blank over a dot keeps the dot", {{1, 1, "S.I.F.", 64}, {1, 6, " 12", 64}}, "S.I.F.12"},
        {"two texts on one spot collide", {{1, 1, "xxxx", 64}, {1, 2, "AB", 64}}, "x" + X + X + "x"},
        {"the same text twice on the same spot prints once",
         {{1, 3, "08:00", 64}, {1, 3, "08:00", 64}},
         "  08:00"},
        {"normal print takes its real room", {{1, 1, "Março", 16}, {1, 12, "2025", 64}}, "M ar ç o   2025"},
        {"expanded print takes its real room", {{1, 1, "AB", 8}}, "A  B"},
        {"a wide text runs into a later one",
         {{1, 1, "ABCDE", 16}, {1, 8, "xyz", 64}},
         // E stands from 6.8 to 8.5, over the x at 7 and the y at 8
         "A BC D " + X + X + "z"},
        {"a text is cut at the last column", {{1, 28, "LONGO", 64}}, QString(27, u' ') + "LON"},
        {"a line break strikes nothing", {{1, 2, "a\nb", 64}}, " a b"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TRDprint rd = aberto(30, 3);
        rd.ColunasPorPolegada = 17.0;
        for (const Colocacao& c : caso.colocacoes)
            rd.ImpF(c.linha, c.coluna, QString::fromUtf8(c.texto), c.fonte);
        const QStringList vista = gradeDaPagina(rd, 1);
        ASSERT_EQ(vista.size(), 3);
        EXPECT_EQ(vista[0].toStdString(), ("1|" + caso.linha).toStdString());
    }
}

// The view's cells are of the finest print on the report: compressed print (17 an inch) on a form of
// 15 columns an inch makes 10 columns 11.33 cells (12 whole ones), and a text at column 3 starts at
// cell 2.27.
// A line past the page length still shows.
TEST(RDTextDump, ThePageViewHasCellsOfTheFinestPrint) {
    TRDprint rd = aberto(10, 2);
    rd.ColunasPorPolegada = 15.0;
    rd.ImpF(1, 3, "abc", 64);
    rd.ImpF(2, 1, "de", 16);  // normal print: 1.7 cells a character
    rd.ImpF(3, 1, "fora", 64);
    EXPECT_EQ(celulasDaLinha(rd), 12);
    EXPECT_EQ(gradeDaPagina(rd, 1), (QStringList{"1|  abc", "2|d e", "3|fora"}));
    EXPECT_TRUE(dumpTexto(rd).contains("\n--- 12 cells of 1/17 inch\n")) << dumpTexto(rd).toStdString();
}

TEST(RDTextDump, DumpListsEveryPage) {
    TRDprint rd = aberto(10, 2);
    rd.ColunasPorPolegada = 17.0;
    rd.ImpF(1, 2, "um", 64);
    rd.NovaPagina();
    rd.ImpF(2, 1, "dois", 16);
    EXPECT_EQ(dumpTexto(rd),
              "=== page 1 (2 lines x 10 columns) ===\n"
              "p1 L1 C2 F64 \"um\"\n"
              "---\n"
              "1| um\n"
              "2|\n"
              "=== page 2 (2 lines x 10 columns) ===\n"
              "p2 L2 C1 F16 \"dois\"\n"
              "---\n"
              "1|\n"
              "2|d oi s\n");
}
