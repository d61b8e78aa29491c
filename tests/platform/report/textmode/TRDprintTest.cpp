#include <gtest/gtest.h>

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

TEST(RDTextDump, GridOverwritesInCallOrderAndCutsAtTheLastColumn) {
    TRDprint rd = aberto(12, 3);
    rd.ImpF(1, 1, "xxxxxxxxxxxx", 64);
    rd.ImpF(1, 3, "AB", 64);      // later placement wins
    rd.ImpF(2, 10, "LONGO", 64);  // cut after column 12
    rd.ImpF(3, 2, "a\nb", 64);    // a control character takes its cell blank
    rd.ImpF(5, 1, "fora", 64);    // a line past the page length still shows
    EXPECT_EQ(gradeDaPagina(rd, 1),
              (QStringList{"1|xxABxxxxxxxx", "2|         LON", "3| a b", "4|", "5|fora"}));
}

TEST(RDTextDump, DumpListsEveryPage) {
    TRDprint rd = aberto(10, 2);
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
              "2|dois\n");
}
