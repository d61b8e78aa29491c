/*
 * Prints a two-page text report through a QPrinter that writes a PDF, then extracts the text with
 * pdftotext to check both pages.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/textmode/RDPrinter.h"

using namespace zeldu;

TEST(RDPrinter, PrintsEveryPageOnThePrinter) {
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome};
    // Qt needs the application object before fonts and painting are used, and argc and argv must
    // outlive it.
    QGuiApplication app(argc, argv);
    TRDprint rd;
    rd.TamanhoQteColunas = 157;
    rd.Abrir();
    // Column 150 fits only because the page is 157 columns wide; 136 would refuse it.
    rd.ImpF(5, 150, "2025", 64);
    rd.NovaPagina();
    rd.ImpF(5, 1, "PAGINA DOIS", 64);

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("impresso.pdf"));
    ASSERT_TRUE(imprimeNaImpressora(rd, printer));
    QProcess texto;
    texto.start("pdftotext", {dir.filePath("impresso.pdf"), "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString saida = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(saida.contains(QStringLiteral("2025"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("PAGINA DOIS")));
    EXPECT_EQ(saida.count(u'\f'), 2);  // one form feed per page
}
