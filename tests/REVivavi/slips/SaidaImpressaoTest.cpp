// Preview, print and the PDF operation that prints or previews after writing, with a scripted dialog
// service and a set of printers of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "BoletoTeste.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/print/ImpressorasSistema.h"
#include "REVivavi/slips/print/SaidaImpressao.h"
#include "TitulosBoleto.h"
#include "platform/core/Clock.h"
#include "platform/ui/QtTestMain.h"
#include "support/ScriptedDialogs.h"

namespace revivavi::testing {
namespace {

using namespace slips;

// Records the printer each print asks for and sends the print to a PDF file instead.
class ImpressorasDeTeste : public ImpressorasSistema {
  public:
    ImpressorasDeTeste(QStringList nomes, QString pasta)
        : nomes_(std::move(nomes)), pasta_(std::move(pasta)) {}
    QStringList Nomes() const override { return nomes_; }
    // The number in the file name is the size of usadas after this print is added, so the first
    // print goes to impressao1.pdf. Emptying usadas or installing a new set starts the numbering
    // at 1 again, over the same folder.
    void Preparar(QPrinter& impressora, const QString& nome) override {
        usadas << nome;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(
            QDir(pasta_).filePath(QStringLiteral("impressao%1.pdf").arg(usadas.size())));
    }
    QStringList usadas;

  private:
    QStringList nomes_;
    QString pasta_;
};

class SaidaImpressao : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so the clock is already fixed and the
    // dialogs scripted when the title is filled in.
    SaidaImpressao() {
        zeldu::testing::testApplication();
        preencherTituloBoleto(titulo);
        auto impressoras = std::make_unique<ImpressorasDeTeste>(
            QStringList{"Laser Sala 2", "Impressora pdf", "Outra PDF"}, pasta.path());
        // The raw pointer has to be taken before the move below empties the local unique_ptr,
        // which hides the member of the same name in this scope. Ownership goes to install; the
        // tests keep the pointer to read usadas.
        this->impressoras = impressoras.get();
        anteriores = ImpressorasSistema::install(std::move(impressoras));
    }
    // The previous set goes back while pasta still exists, as members are destroyed after this
    // body. The impressoras pointer must not be used from here on.
    ~SaidaImpressao() override {
        ImpressorasSistema::install(std::move(anteriores));
        // The PDFs stay for their caller; the tests are that caller.
        QDir(PastaTemporariaBoletos()).removeRecursively();
    }

    // Swaps in a set with an empty usadas and points impressoras at it. What install hands back is
    // dropped on purpose: anteriores must keep holding the set from before the test, which the
    // destructor restores.
    void trocarImpressoras(QStringList nomes) {
        auto novas = std::make_unique<ImpressorasDeTeste>(std::move(nomes), pasta.path());
        impressoras = novas.get();
        ImpressorasSistema::install(std::move(novas));
    }
    int previas() {
        int n = 0;
        for (const auto& s : dialogos->shown()) n += s.kind == zeldu::ui::ScriptedDialogs::Kind::Modal;
        return n;
    }
    // A folder that does not exist lists no files and so counts as 0.
    static int arquivosNaPastaDosBoletos() {
        return int(QDir(PastaTemporariaBoletos()).entryList(QDir::Files).size());
    }

    zeldu::ScopedFixedClock relogio{QDateTime(QDate(2026, 2, 10), QTime(14, 30, 5))};
    zeldu::ui::ScopedScriptedDialogs dialogos;
    QTemporaryDir pasta;
    TBolTitulo titulo;
    ImpressorasDeTeste* impressoras = nullptr;
    std::unique_ptr<ImpressorasSistema> anteriores;
};

TEST_F(SaidaImpressao, TheOperationsFirstLetterPrintsOrPreviewsAfterThePdf) {
    struct Caso {
        const char* operacao;
        int impressoes;
        int previas;
    };
    // Just the first letter counts, and its case matters: "Imprimir" prints like "I", while "v"
    // does nothing beyond writing the PDF. Origin "A" is used throughout, so the choice of a PDF
    // printer stays out of this test.
    const Caso casos[] = {{"V", 0, 1}, {"I", 1, 0}, {"Imprimir", 1, 0}, {"P", 0, 0}, {"v", 0, 0}, {"", 0, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        // Both counts below are per case, so the dialogs and prints of the case before have to go
        // first.
        dialogos->clear();
        impressoras->usadas.clear();
        dialogos->answerModal();
        QStringList mensagens;
        const QString caminho = GerarPDF(titulo, QString::fromUtf8(caso.operacao), "A", mensagens);
        EXPECT_TRUE(QFile::exists(caminho));
        EXPECT_EQ(QFileInfo(caminho).absolutePath(), QFileInfo(PastaTemporariaBoletos()).absoluteFilePath());
        EXPECT_EQ(impressoras->usadas.size(), caso.impressoes);
        EXPECT_EQ(previas(), caso.previas);
    }
}

TEST_F(SaidaImpressao, APdfPrinterOnlyUnlessTheOriginIsA) {
    struct Caso {
        QStringList impressoras;
        const char* origem;
        const char* usada;
    };
    // Two names hold "pdf" in some case, and the earlier one is expected. An empty name means that
    // no printer was asked for by name, which is the result for origin "A" and also when no
    // printer in the list is a PDF one.
    const Caso casos[] = {
        {{"Laser Sala 2", "Impressora pdf", "Outra PDF"}, "", "Impressora pdf"},
        {{"Laser Sala 2", "Impressora pdf", "Outra PDF"}, "B", "Impressora pdf"},
        {{"Laser Sala 2", "Impressora pdf", "Outra PDF"}, "A", ""},
        {{"Laser Sala 2", "Jato de tinta"}, "", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.origem);
        // A fresh set for each case lets the whole usadas list be compared with a single name.
        trocarImpressoras(caso.impressoras);
        QStringList mensagens;
        GerarPDF(titulo, "I", QString::fromUtf8(caso.origem), mensagens);
        EXPECT_EQ(impressoras->usadas, QStringList{QString::fromUtf8(caso.usada)});
    }
}

TEST_F(SaidaImpressao, SwitchingToThePdfPrinterLeavesLaterPrintsOnTheirPrinter) {
    QStringList mensagens;
    GerarPDF(titulo, "I", "", mensagens);
    Imprimir(titulo);
    GerarPDF(titulo, "I", "A", mensagens);
    // The plain print and the one with origin "A" both come after the switch, so a choice that
    // stuck would show up as a repeated "Impressora pdf".
    EXPECT_EQ(impressoras->usadas, (QStringList{"Impressora pdf", "", ""}));
}

TEST_F(SaidaImpressao, TheInstructionLinesReplaceTheCallersList) {
    titulo.GeraObsevacaoPadraoVariaveis = 1;
    titulo.ValorDesconto = Currency::FromCents(250);
    QStringList mensagens = {"antiga 1", "antiga 2"};
    // The empty operation neither prints nor previews. The 250 cents come back as "R$ 2,50" in the
    // first line, and neither old line may survive.
    GerarPDF(titulo, "", "A", mensagens);
    EXPECT_EQ(mensagens,
              (QStringList{"Conceder desconto de R$ 2,50", "Não receber após 30 dias do vencimento"}));
}

TEST_F(SaidaImpressao, AFailureReturnsNoPathAndTouchesNothing) {
    // This number makes the generation throw. Operation "I" is asked for so that an empty usadas
    // shows the failure came before the print.
    titulo.NossoNumero = QStringLiteral("0");
    QStringList mensagens = {"antiga"};
    // The count is compared with itself rather than with zero, so files already in the folder do
    // not matter.
    const int antes = arquivosNaPastaDosBoletos();
    EXPECT_THROW(GerarPDF(titulo, "I", "", mensagens), Exception);
    EXPECT_EQ(mensagens, QStringList{"antiga"});
    EXPECT_EQ(arquivosNaPastaDosBoletos(), antes);
    EXPECT_TRUE(impressoras->usadas.isEmpty());
}

TEST_F(SaidaImpressao, PreviewShowsEveryPageZoomedToFit) {
    titulo.ImprimeComprovanteEntrega = aSim;
    titulo.ImprimeFichaRegistro = tSim;
    int paginas = 0;
    // Starts on a mode other than the expected one, as paginas starts at 0, so the checks fail if
    // the callback never runs.
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    dialogos->answerModal([&](QDialog& janela) {
        auto* previa = janela.findChild<QPrintPreviewWidget*>();
        // Inside the lambda a failed assertion leaves just the lambda; the test goes on and then
        // fails on the page count too.
        ASSERT_NE(previa, nullptr);
        // The pages are counted after a refresh, because the widget has none until its preview has
        // been generated.
        previa->updatePreview();
        paginas = previa->pageCount();
        zoom = previa->zoomMode();
    });
    Visualizar(titulo);
    ASSERT_EQ(dialogos->shown().size(), 1u);
    EXPECT_EQ(dialogos->shown()[0].caption,
              QStringLiteral(" Cobrança - NF4321  BRADESCO S.A. - Sacado: José da Conceição"));
    EXPECT_EQ(paginas, 2);
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitInView);
}

TEST_F(SaidaImpressao, ATitleListPrintsAndPreviewsAsOneJob) {
    TBolTituloList titulos;
    titulos.Add(titulo);
    TBolTitulo caixa;
    preencherTituloBoleto(caixa, "104");
    caixa.ImprimeFichaRegistro = tSim;
    titulos.Add(caixa);
    Imprimir(titulos);
    // One entry for two titles is what shows a single job. That job is impressao1.pdf, which must
    // hold the pages of both.
    ASSERT_EQ(impressoras->usadas, QStringList{""});
    EXPECT_EQ(paginasPdf(pasta.filePath("impressao1.pdf")), 3);

    int paginas = 0;
    dialogos->answerModal([&](QDialog& janela) {
        auto* previa = janela.findChild<QPrintPreviewWidget*>();
        previa->updatePreview();
        paginas = previa->pageCount();
    });
    Visualizar(titulos);
    EXPECT_EQ(paginas, 3);

    titulos.GetItem(1).NossoNumero.clear();
    // One title without its number fails the whole list. The count stays at the 1 of the earlier
    // print, so nothing was sent for the valid title either.
    EXPECT_THROW(Imprimir(titulos), Exception);
    EXPECT_EQ(impressoras->usadas.size(), 1);
}

}  // namespace
}  // namespace revivavi::testing
