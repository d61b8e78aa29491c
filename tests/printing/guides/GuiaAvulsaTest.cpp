// The stand-alone transit guide, printed from the host's stand-alone window.
#include <gtest/gtest.h>

#include <QDateTime>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/db/DBErrors.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/guides/ImpressaoGuias.h"

using namespace zeldu;
using namespace zeldu::printing;

namespace {

// Rows on lines 12 to 26; one line of 74 "*" ("S"); observation pieces and lines of 126 "X".
const testsupport::AreaItens kArea{12, 15, 5, {{QString(74, u'*'), u'S'}, {QString(126, u'X'), u'X'}}};

class GuiaAvulsaTest : public ::testing::Test {
  protected:
    void imprime() { bancada.imprime(ImprimeGuiaTransitoAvulsoTolvane); }
    QString resumo() const { return testsupport::resumoPaginas(janela.RDprint1, kArea); }

    // Members are built in this order: the clock stands at 10:00 on 5 July 2025 before the bench
    // exists, and janela refers into bancada, so it must stay below it.
    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaAvulsa bancada;
    hostwin::TF_CertificadoInspecaoAvulsa& janela = bancada.janela;
};

TEST_F(GuiaAvulsaTest, RichCaseMatchesTheForm) {
    bancada.preparaProdutos(16);
    bancada.digitaCamposCompletos();
    imprime();
    EXPECT_TRUE(testsupport::confereGolden("guia_avulsotolvane_rico.txt",
                                           dumpPlacements(janela.RDprint1.placements())));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
}

TEST_F(GuiaAvulsaTest, RowsObservationAndFillOnTheForm) {
    struct Case {
        const char* nome;
        int produtos;
        QString memo;
        QString esperado;
    };
    const Case cases[] = {
        {"nothing to print", 0, "", "p1: X12-25 R"},
        {"a memo of line breaks only", 0, "\r\n", "p1: X12-25 R"},
        {"three products and a short memo", 3, QString(10, u'o'), "p1: I12-14 S15 O16 X17-25 R"},
        {"thirteen products, no memo", 13, "", "p1: I12-24 S25 R"},
        {"fourteen products, no memo", 14, "", "p1: I12-25 S26 R"},
        {"fifteen products and a memo", 15, "o", "p1: I12-26 R | p2: O12 X13-25 R"},
        {"sixteen products", 16, "", "p1: I12-26 R | p2: I12 S13 X14-25 R"},
        // The "*" line leaves no line for the observation on the page: it goes on to the next one.
        {"thirteen products and a memo", 13, "o", "p1: I12-24 S25 R | p2: O12 X13-25 R"},
        {"fourteen products and a memo", 14, "o", "p1: I12-25 S26 R | p2: O12 X13-25 R"},
        {"an observation over two pages", 12, QString(600, u'o'),
         "p1: I12-23 S24 O25 R | p2: O12-15 X16-25 R"},
    };
    // The cases share one window, so products and memo are set again each time, even when empty;
    // anything left from the previous print would change the summary.
    for (const Case& c : cases) {
        bancada.preparaProdutos(c.produtos);
        janela.Memo1.SetText(c.memo);
        imprime();
        EXPECT_EQ(resumo(), c.esperado) << c.nome;
    }
}

TEST_F(GuiaAvulsaTest, ObservationPiecesAreTrimmedFilledAndWithoutLineBreaks) {
    bancada.preparaProdutos(1);
    // "OBS:" and 262 characters: pieces of 126, 126 and 14 followed by 112 "X"; the line break
    // inside the first piece prints as two blanks.
    janela.Memo1.SetText("  " + QString(60, u'a') + "\r\n" + QString(200, u'b') + "\t");
    imprime();
    QStringList pecas;
    for (const auto& pl : janela.RDprint1.placements())
        if (pl.coluna == 5 && pl.linha >= 14 && pl.linha <= 16) pecas << pl.texto;
    EXPECT_EQ(pecas, (QStringList{"OBS:" + QString(60, u'a') + "  " + QString(60, u'b'), QString(126, u'b'),
                                  QString(14, u'b') + QString(112, u'X')}));
}

TEST_F(GuiaAvulsaTest, EditsArePrintedAsTypedAndTotalsAreThePagesOwn) {
    // One product more than a page holds: each text of the lower block is expected twice, once per
    // page, while the totals differ.
    bancada.preparaProdutos(16);
    janela.Edit2.SetText("  CONSIGNATARIO  ");
    janela.Edit10.SetText("");
    janela.Edit7.SetText("edVias");
    imprime();
    QStringList consignatarios, temperaturas, vias, pesos, volumes;
    for (const auto& pl : janela.RDprint1.placements()) {
        if (pl.linha == 31 && pl.coluna == 84) consignatarios << pl.texto;
        if (pl.linha == 27 && pl.coluna == 122) temperaturas << pl.texto;
        if (pl.linha == 37 && pl.coluna == 74) vias << pl.texto;
        // Page 1 weighs 100 · (1 + ... + 15) + 15 · 0.25 = 12,003.75 and page 2 weighs 1,600.25.
        // Weights are padded on the left to 15 characters, volumes to 9.
        if (pl.linha == 27 && pl.coluna == 76) pesos << pl.texto;
        if (pl.linha == 27 && pl.coluna == 96) volumes << pl.texto;
    }
    EXPECT_EQ(consignatarios, QStringList(2, "  CONSIGNATARIO  "));
    // The suffix is added even to an empty edit, which leaves " GRAUS" with its leading blank.
    EXPECT_EQ(temperaturas, QStringList(2, " GRAUS"));
    EXPECT_EQ(vias, QStringList(2, "edVias"));
    // Page 1: products 1 to 15 (100·i + 0,25 and i volumes); page 2: product 16.
    EXPECT_EQ(pesos, (QStringList{"     12.003,750", "      1.600,250"}));
    EXPECT_EQ(volumes, (QStringList{"   120,00", "    16,00"}));
}

}  // namespace
