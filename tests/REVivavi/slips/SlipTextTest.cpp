// What a filled slip does not show of its texts: a label wider than its box, memo lines past the box's
// bottom, characters the slip's font has no letter for. Texts the window still holds as designed are its
// own and never told.
#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "REVivavi/slips/page/SlipText.h"

namespace revivavi::testing {
namespace {

using namespace slips;
using Why = UnshownText::Why;

// What a case expects of one unshown text.
struct Esperado {
    Why why;
    const char* campo;
    int linha = -1;
    qsizetype mostrados = 0;
    qsizetype tamanho = 0;
    const char* faltam = "";
};

QString descrito(Why why, const QString& campo, int linha, qsizetype mostrados, qsizetype tamanho,
                 const QString& faltam) {
    return QStringLiteral("%1 %2 line %3 shown %4 of %5 missing %6")
        .arg(int(why))
        .arg(campo)
        .arg(linha)
        .arg(mostrados)
        .arg(tamanho)
        .arg(faltam);
}

QString descrito(const UnshownText& t) {
    return descrito(t.why, t.field->objectName(), t.line, t.shown, t.length, t.missing);
}

QString descrito(const Esperado& e) {
    return descrito(e.why, QString::fromUtf8(e.campo), e.linha, e.mostrados, e.tamanho,
                    QString::fromUtf8(e.faltam));
}

TEST(UnshownTexts, WhatTheFilledTextsDoNotShow) {
    // An 8-point "W" is 10.07 units wide, a 7-point one 8.81: 22 of them fill a 200-unit line. A 7-point
    // line takes 10.72 units, its letters 10.43: a memo 40 high holds 3 lines whole.
    const QString ws = QStringLiteral("W").repeated(60);
    struct Caso {
        const char* nome;
        QString legenda;
        QStringList linhas;
        std::vector<Esperado> esperados;
    };
    const Caso casos[] = {
        {"all shown", QStringLiteral("Frigorífico"), {"a", "b", "c"}, {}},
        {"label a little too wide",
         QStringLiteral("W").repeated(10),
         {},
         {{Why::TooWide, "rotulo", -1, 0, 10}}},
        {"lines past the box", {}, {"1", "2", "3", "4", "5"}, {{Why::LinesLeftOut, "memo", 3, 0, 1}}},
        // A word wider than the memo breaks into lines: 22 + 22 of its 60 letters are shown.
        {"a long word cut", {}, {"a", ws, "b"}, {{Why::LinesLeftOut, "memo", 1, 44, 60}}},
        {"characters the font lacks",
         QStringLiteral("Ação 牛 😀 ő ?"),
         {QStringLiteral("x😀y")},
         {{Why::MissingCharacters, "rotulo", -1, 0, 12, "牛😀"},
          {Why::MissingCharacters, "memo", 0, 0, 3, "😀"}}},
        // Lines left out are told as left out, whatever characters they hold.
        {"lacking lines not shown",
         {},
         {"1", "2", "3", QStringLiteral("牛")},
         {{Why::LinesLeftOut, "memo", 3, 0, 1}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        SlipReport relatorio;
        SlipBand* banda = relatorio.AddBand("b", 200);
        auto* rotulo = banda->Add(std::make_unique<SlipLabel>("rotulo", "rotulo", QRect(0, 0, 100, 12)));
        auto* memo = banda->Add(std::make_unique<SlipMemo>("memo", "memo", QRect(0, 20, 200, 40)));
        memo->FontSize = 7;
        // A design that shows nothing whole: as designed, it is the window's and not told.
        rotulo->Caption = QStringLiteral("W").repeated(30);
        memo->Lines = QStringList(10, QStringLiteral("Linha"));
        relatorio.KeepDesign();
        EXPECT_TRUE(UnshownTexts(relatorio).empty());
        if (!caso.legenda.isEmpty()) rotulo->Caption = caso.legenda;
        if (!caso.linhas.isEmpty()) memo->Lines = caso.linhas;
        const std::vector<UnshownText> obtidos = UnshownTexts(relatorio);
        ASSERT_EQ(obtidos.size(), caso.esperados.size());
        for (std::size_t i = 0; i < obtidos.size(); ++i)
            EXPECT_EQ(descrito(obtidos[i]), descrito(caso.esperados[i])) << i;
    }
}

TEST(UnshownTexts, HiddenFieldsAndBandsThatDoNotPrintAreNotTold) {
    SlipReport relatorio;
    SlipBand* banda = relatorio.AddBand("b", 100);
    auto* rotulo = banda->Add(std::make_unique<SlipLabel>("r", "r", QRect(0, 0, 10, 12)));
    relatorio.KeepDesign();
    rotulo->Caption = QStringLiteral("bem mais largo que a caixa");
    ASSERT_EQ(UnshownTexts(relatorio).size(), 1u);
    rotulo->Visible = false;
    EXPECT_TRUE(UnshownTexts(relatorio).empty());
    rotulo->Visible = true;
    banda->Enabled = false;
    EXPECT_TRUE(UnshownTexts(relatorio).empty());
}

TEST(MemoLayout, WholeLinesWrappedAtBlanksOrInsideAWordTooLongForTheMemo) {
    struct Caso {
        QStringList linhas;
        int altura;
        QStringList mostradas;
        int primeiraCortada;
        qsizetype mostradosDaCortada;
    };
    const QString ws = QStringLiteral("W").repeated(30);
    const Caso casos[] = {
        {{"um dois", "tres"}, 40, {"um dois", "tres"}, -1, 0},
        // The blank where a line breaks is on neither line; blanks inside a line and at its start stay.
        {{QStringLiteral("WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW")},
         40,
         {"WWWWWWWWWW WWWWWWWWWW", "WWWWWWWWWW"},
         -1,
         0},
        {{"  recuo", ""}, 40, {"  recuo", ""}, -1, 0},
        {{ws + " fim"}, 40, {ws.left(22), ws.mid(22) + " fim"}, -1, 0},
        // 10.43 units hold one line, 21.14 two; a box between holds the first line only.
        {{"a", "b"}, 21, {"a"}, 1, 0},
        {{"a", "b"}, 22, {"a", "b"}, -1, 0},
        {{"a"}, 10, {}, 0, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linhas.join(u'|').toStdString());
        SlipMemo memo("m", "m", QRect(5, 10, 200, caso.altura));
        memo.FontSize = 7;
        memo.Lines = caso.linhas;
        const MemoLayout layout = LayOutMemo(memo);
        QStringList mostradas;
        for (const MemoLine& linha : layout.lines) mostradas << linha.text;
        EXPECT_EQ(mostradas, caso.mostradas);
        EXPECT_EQ(layout.firstCut, caso.primeiraCortada);
        EXPECT_EQ(layout.shownOfCut, caso.mostradosDaCortada);
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            EXPECT_DOUBLE_EQ(layout.lines[i].x, 5);
            EXPECT_NEAR(layout.lines[i].baseline, 10 + (0.905 + 1.149 * double(i)) * 7 * 96 / 72, 1e-9);
        }
    }
}

}  // namespace
}  // namespace revivavi::testing
