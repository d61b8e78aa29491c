// The page model: where bands land, drawing order, and what the drawing leaves on the page.
#include <gtest/gtest.h>

#include <QPainter>

#include "BoletoTeste.h"
#include "REVivavi/slips/page/SlipRender.h"

namespace revivavi::testing {
namespace {

using namespace slips;

// 292 mm below the top margin make 1103.6 units.
TEST(SlipReport, BandsGoToANewPageWhenTheyDoNotFit) {
    struct Caso {
        std::vector<int> alturas;
        std::vector<bool> ligadas;
        std::vector<std::pair<int, int>> paginaTopo;  // of the enabled bands
    };
    // 500 + 603 = 1103 still fits, while 1104 does not. The four bands reach 893 after the third,
    // and 378 more would make 1271, so the last one moves on; without the first they end at 1084
    // and share a page. A band taller than the page is not split: it starts at the top of a page,
    // and the next band goes to another.
    const Caso casos[] = {
        {{500, 603}, {true, true}, {{0, 0}, {0, 500}}},
        {{500, 604}, {true, true}, {{0, 0}, {1, 0}}},
        {{187, 367, 339, 378}, {true, true, true, true}, {{0, 0}, {0, 187}, {0, 554}, {1, 0}}},
        {{187, 367, 339, 378}, {false, true, true, true}, {{0, 0}, {0, 367}, {0, 706}}},
        {{1200, 100}, {true, true}, {{0, 0}, {1, 0}}},
        {{100, 1200, 100}, {true, true, true}, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Caso& caso : casos) {
        SlipReport relatorio;
        for (std::size_t b = 0; b < caso.alturas.size(); ++b) {
            relatorio.AddBand(QStringLiteral("b%1").arg(b), caso.alturas[b])->Enabled = caso.ligadas[b];
        }
        const auto layout = relatorio.Layout();
        // Stops here on a mismatch, since the loop below indexes both lists by the same number.
        ASSERT_EQ(layout.size(), caso.paginaTopo.size());
        for (std::size_t i = 0; i < layout.size(); ++i) {
            EXPECT_EQ(layout[i].page, caso.paginaTopo[i].first) << i;
            EXPECT_EQ(layout[i].top, caso.paginaTopo[i].second) << i;
        }
        // Pages are numbered from 0, so the last band's page plus one is the count.
        EXPECT_EQ(relatorio.PageCount(), caso.paginaTopo.back().first + 1);
    }
}

TEST(SlipReport, EveryBandDisabledStillPrintsAPage) {
    SlipReport relatorio;
    relatorio.AddBand("a", 100)->Enabled = false;
    EXPECT_TRUE(relatorio.Layout().empty());
    // With no band placed there is no last page to count from, yet the report still has one page.
    EXPECT_EQ(relatorio.PageCount(), 1);
}

TEST(SlipBand, FrontAndBackMoveAFieldInTheDrawingOrder) {
    SlipBand banda("b", 100);
    SlipLabel* a = banda.Add(std::make_unique<SlipLabel>("a", "a", QRect()));
    SlipLabel* b = banda.Add(std::make_unique<SlipLabel>("b", "b", QRect()));
    // A line is kept apart from the fields: it shows up in Rules() and does not take a place among
    // a, b and c.
    SlipLine* regra = banda.Add(std::make_unique<SlipLine>("r", QLine(0, 0, 10, 0), false));
    SlipLabel* c = banda.Add(std::make_unique<SlipLabel>("c", "c", QRect()));
    EXPECT_EQ(banda.Fields(), (std::vector<SlipComponent*>{a, b, c}));
    EXPECT_EQ(banda.Rules(), (std::vector<SlipLine*>{regra}));
    // The list runs from back to front, so the front is its end: a, b, c becomes b, c, a. Sending
    // c to the back then gives c, b, a.
    banda.BringToFront(*a);
    EXPECT_EQ(banda.Fields(), (std::vector<SlipComponent*>{b, c, a}));
    banda.SendToBack(*c);
    EXPECT_EQ(banda.Fields(), (std::vector<SlipComponent*>{c, b, a}));
    EXPECT_EQ(banda.FindByKey("b"), b);
    // The lookup by name reaches rules as well as fields, and an unknown key gives null.
    EXPECT_EQ(banda.FindByName("r"), regra);
    EXPECT_EQ(banda.FindByKey("zz"), nullptr);
}

class SlipDrawing : public TesteBoleto {
  protected:
    // A page image of a report with one band at the top, 96 dots per inch so a unit is a pixel.
    static QImage desenhar(const SlipReport& relatorio) { return PageImage(relatorio, 0, 96); }
    // Takes the area in the band's own units and tells whether at least one pixel in it is darker
    // than mid-gray. The margins shift it by 38 and 19 pixels. Both loops include the last row and
    // column, so a 1 x 1 area tests exactly one pixel.
    static bool temTinta(const QImage& pagina, QRect area) {
        // The band starts at the page's margins: 10 mm to the left, 5 mm down.
        area.translate(qRound(10 * SlipReport::kUnitsPerMm), qRound(5 * SlipReport::kUnitsPerMm));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(pagina.pixel(x, y)) < 128) return true;
        return false;
    }
};

TEST_F(SlipDrawing, AnEmptyLabelHidesNothingAndAFilledOneCoversWhatLiesUnder) {
    SlipReport relatorio;
    SlipBand* banda = relatorio.AddBand("b", 200);
    QImage preto(40, 20, QImage::Format_RGB32);
    preto.fill(Qt::black);
    // Two equal black pictures, at x 10 and x 110, one for each label.
    for (int i = 0; i < 2; ++i) {
        auto* figura = banda->Add(std::make_unique<SlipImage>(QStringLiteral("img%1").arg(i), "img",
                                                              QRect(10 + 100 * i, 10, 40, 20)));
        figura->Picture = preto;
    }
    // The labels are added after the pictures so that they are drawn over them. This one gets no
    // caption.
    banda->Add(std::make_unique<SlipLabel>("vazio", "vazio", QRect(10, 10, 40, 20)));
    auto* cheio = banda->Add(std::make_unique<SlipLabel>("cheio", "cheio", QRect(110, 10, 40, 20)));
    cheio->Caption = QStringLiteral("WWWW");
    const QImage pagina = desenhar(relatorio);
    EXPECT_TRUE(temTinta(pagina, QRect(12, 12, 36, 16)));
    // Under the text the white ground took the black away, apart from the glyphs; below the text the
    // box keeps what lies under it, as the ground covers the text only.
    int brancos = 0;
    for (int y = 11; y < 20; ++y)
        for (int x = 111; x < 149; ++x)
            if (!temTinta(pagina, QRect(x, y, 1, 1))) ++brancos;
    // The scan covers 9 rows of 38 pixels, 342 in all; asking for just over 40 white ones leaves
    // room for the glyphs whatever the font.
    EXPECT_GT(brancos, 40);
    // The picture covers rows 10 to 29, so row 28 is inside it but below the text.
    for (int x = 111; x < 149; ++x) EXPECT_TRUE(temTinta(pagina, QRect(x, 28, 1, 1))) << x;
}

TEST_F(SlipDrawing, HiddenAndDisabledPiecesAreNotDrawn) {
    SlipReport relatorio;
    SlipBand* banda = relatorio.AddBand("b", 100);
    auto* rotulo = banda->Add(std::make_unique<SlipLabel>("l", "l", QRect(10, 10, 200, 20)));
    rotulo->Caption = QStringLiteral("MMMMMMMM");
    rotulo->FontSize = 12;
    SlipBand* desligada = relatorio.AddBand("d", 100);
    desligada->Add(std::make_unique<SlipLine>("r", QLine(0, 50, 700, 50), false));
    // Checked while everything is still on, so that the blank page later cannot come from a label
    // that never drew.
    EXPECT_TRUE(temTinta(desenhar(relatorio), QRect(10, 10, 200, 20)));
    desligada->Enabled = false;
    rotulo->Visible = false;
    const QImage pagina = desenhar(relatorio);
    // The area spans both bands: the label at the top and the rule, which would be at 100 + 50 =
    // 150.
    EXPECT_FALSE(temTinta(pagina, QRect(0, 0, 700, 200)));
}

}  // namespace
}  // namespace revivavi::testing
