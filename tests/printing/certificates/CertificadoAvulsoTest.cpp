// The stand-alone certificate, printed from the host's stand-alone window.
#include <gtest/gtest.h>

#include <QDateTime>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/db/DBErrors.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/common/BlocosLayout.h"

using namespace zeldu;
using namespace zeldu::printing;

namespace {

// Rows on lines 11 to 22 at column 9; one line of 73 "*" ("S"); observation pieces and lines of
// 126 "X".
const testsupport::AreaItens kArea{11, 12, 9, {{QString(73, u'*'), u'S'}, {QString(126, u'X'), u'X'}}};

class CertificadoAvulsoTest : public ::testing::Test {
  protected:
    void imprime() { bancada.imprime(ImprimeCertificadoSanitarioAvulsoTolvane); }
    QString resumo() const { return testsupport::resumoPaginas(janela.RDprint1, kArea); }
    QStringList textosEm(int linha, int coluna) const {
        return testsupport::textosEm(janela.RDprint1, linha, coluna);
    }

    ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    testsupport::BancadaAvulsa bancada;
    hostwin::TF_CertificadoInspecaoAvulsa& janela = bancada.janela;
};

TEST_F(CertificadoAvulsoTest, RichCaseMatchesTheForm) {
    bancada.preparaProdutos(14);
    bancada.digitaCamposCompletos();
    imprime();
    EXPECT_TRUE(testsupport::confereGolden("certificado_avulsotolvane_rico.txt",
                                           dumpPlacements(janela.RDprint1.placements())));
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty()) << janela.RDprint1.erros().join('\n').toStdString();
}

TEST_F(CertificadoAvulsoTest, RowsObservationAndFillOnTheForm) {
    struct Case {
        const char* nome;
        int produtos;
        QString memo;
        QString esperado;
    };
    const Case cases[] = {
        {"nothing to print", 0, "", "p1: X11-22 R"},
        {"a memo of line breaks only", 0, "\r\n \r\n", "p1: X11-22 R"},
        {"three products and a short memo", 3, QString(10, u'o'), "p1: I11-13 S14 O15 X16-22 R"},
        {"three products, no memo", 3, "", "p1: I11-13 S14 X15-22 R"},
        // The asterisk line fills the page; without a memo the print ends there.
        {"eleven products, no memo", 11, "", "p1: I11-21 S22 R"},
        {"eleven products and a memo", 11, "oo", "p1: I11-21 S22 R | p2: O11 X12-22 R"},
        // A single character left for a full page is not printed.
        {"eleven products and a memo of one character", 11, "o", "p1: I11-21 S22 R"},
        // A full page continues before the asterisk line, which a new page does not get.
        {"twelve products, no memo", 12, "", "p1: I11-22 R | p2: X11-22 R"},
        {"twelve products and a memo", 12, "o", "p1: I11-22 R | p2: O11 X12-22 R"},
        {"thirteen products", 13, "", "p1: I11-22 R | p2: I11 S12 X13-22 R"},
        // 127 characters from the last line of a page: the one character left is not printed.
        {"a last character over the page end", 10, QString(127, u'o'), "p1: I11-20 S21 O22 R"},
        {"two characters over the page end", 10, QString(128, u'o'),
         "p1: I11-20 S21 O22 R | p2: O11 X12-22 R"},
    };
    for (const Case& c : cases) {
        bancada.preparaProdutos(c.produtos);
        janela.Memo1.SetText(c.memo);
        imprime();
        EXPECT_EQ(resumo(), c.esperado) << c.nome;
    }
}

// The one character a full page leaves over is not printed, but the operator hears of it.
TEST_F(CertificadoAvulsoTest, AnObservationsLastCharacterLeftOffIsToldTheOperator) {
    QStringList avisos;
    auto anterior = printing::instalaAvisaOperador([&](const QString& texto) { avisos << texto; });
    const struct {
        int produtos;
        QString memo;
        QStringList esperados;
    } cases[] = {
        {11,
         "o",
         {"Página 1: o último caractere da observação (\"o\") não cabe no formulário e não foi impresso."}},
        {10,
         QString(126, u'o') + u'z',
         {"Página 1: o último caractere da observação (\"z\") não cabe no formulário e não foi impresso."}},
        {10, QString(128, u'o'), {}},
        {3, "o", {}},
    };
    for (const auto& c : cases) {
        avisos.clear();
        bancada.preparaProdutos(c.produtos);
        janela.Memo1.SetText(c.memo);
        imprime();
        EXPECT_EQ(avisos, c.esperados) << c.produtos << " " << c.memo.size();
    }
    printing::instalaAvisaOperador(std::move(anterior));
}

TEST_F(CertificadoAvulsoTest, ContinuationMarkStandsOnTheLastItemLine) {
    const struct {
        int produtos;
        QString memo;
        int linha;
    } cases[] = {{13, "", 22}, {11, "oo", 21}, {12, "", 22}};
    for (const auto& c : cases) {
        bancada.preparaProdutos(c.produtos);
        janela.Memo1.SetText(c.memo);
        imprime();
        EXPECT_EQ(textosEm(c.linha, 124), QStringList{"CONTINUA..."}) << c.produtos;
    }
}

TEST_F(CertificadoAvulsoTest, ObservationPiecesAreTrimmedFilledAndWithoutLineBreaks) {
    bancada.preparaProdutos(1);
    // 262 characters once trimmed: pieces of 126, 126 and 10 followed by 116 "X"; the line break
    // inside the first piece prints as two blanks.
    janela.Memo1.SetText("  " + QString(60, u'a') + "\r\n" + QString(200, u'b') + "\t");
    imprime();
    EXPECT_EQ(textosEm(13, 9), QStringList{QString(60, u'a') + "  " + QString(64, u'b')});
    EXPECT_EQ(textosEm(14, 9), QStringList{QString(126, u'b')});
    EXPECT_EQ(textosEm(15, 9), QStringList{QString(10, u'b') + QString(116, u'X')});
}

TEST_F(CertificadoAvulsoTest, EditsAreReadAsTypedAndTotalsAreThePagesOwn) {
    bancada.preparaProdutos(13);
    janela.Edit2.SetText("  CONSIGNATARIO  ");
    janela.Edit6.SetText("L-1");
    janela.Edit14.SetText("SIF 99");
    janela.Edit10.SetText("");
    janela.Edit7.SetText("edVias");
    janela.Edit1.SetText("MARCA");
    janela.Edit12.SetText("PONTO DE EMBARQUE");
    imprime();
    // The brand and the loading point are not on this form.
    for (const auto& pl : janela.RDprint1.placements()) {
        EXPECT_NE(pl.texto, "MARCA");
        EXPECT_NE(pl.texto, "PONTO DE EMBARQUE");
    }
    EXPECT_EQ(textosEm(27, 86), QStringList(2, "  CONSIGNATARIO  "));
    EXPECT_EQ(textosEm(30, 86), QStringList(2, "L-1 / SIF 99"));
    EXPECT_EQ(textosEm(24, 116), QStringList(2, " GRAUS"));
    EXPECT_EQ(textosEm(31, 61), QStringList(2, "edVias"));
    // Page 1: products 1 to 12 (100·i + 0,25 and i volumes); page 2: product 13.
    EXPECT_EQ(textosEm(24, 76), (QStringList{"      7.803,000", "      1.300,250"}));
    EXPECT_EQ(textosEm(24, 97), (QStringList{"     78,00", "     13,00"}));
    // The computer's date with a two-digit year, whatever the window holds.
    EXPECT_EQ(textosEm(34, 76), QStringList(2, "05"));
    EXPECT_EQ(textosEm(34, 86), QStringList(2, "Julho"));
    EXPECT_EQ(textosEm(34, 126), QStringList(2, "25"));
}

}  // namespace
