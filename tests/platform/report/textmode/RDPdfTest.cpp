#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/textmode/RDRender.h"

using namespace zeldu;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class RDPdf : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
};

}  // namespace

TEST_F(RDPdf, WritesOnePdfPagePerReportPageWithTheTexts) {
    TRDprint rd;
    rd.TamanhoQteColunas = 157;
    rd.TamanhoQteLinhas = 66;
    rd.FonteTamanhoPadrao = TamanhoFonte::S17cpp;
    rd.Abrir();
    rd.ImpF(16, 8, "CARNE BOVINA CONGELADA", 64);
    rd.ImpF(50, 115, "Março", 16);
    rd.NovaPagina();
    rd.ImpF(16, 8, "SEGUNDA PAGINA", 64);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("certificado.pdf");
    ASSERT_TRUE(salvaPdf(rd, pdf));
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    const QString page1 = run("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    EXPECT_TRUE(page1.contains("CARNE BOVINA CONGELADA")) << page1.toStdString();
    EXPECT_TRUE(page1.contains("Março")) << page1.toStdString();
    EXPECT_FALSE(page1.contains("SEGUNDA"));
    const QString page2 = run("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_TRUE(page2.contains("SEGUNDA PAGINA"));
}

TEST_F(RDPdf, UnwritablePathFails) {
    TRDprint rd;
    rd.Abrir();
    rd.ImpF(1, 1, "a", 64);
    EXPECT_FALSE(salvaPdf(rd, "/nonexistent-dir/x/y.pdf"));
}

TEST_F(RDPdf, SavesByTheFilesExtension) {
    TRDprint rd;
    rd.TamanhoQteColunas = 20;
    rd.TamanhoQteLinhas = 2;
    rd.Abrir();
    rd.ImpF(1, 3, "Março", 64);
    QTemporaryDir dir;
    ASSERT_TRUE(salvaRelatorio(rd, dir.filePath("pagina.txt")));
    QFile texto(dir.filePath("pagina.txt"));
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(texto.readAll()), dumpTexto(rd));
    ASSERT_TRUE(salvaRelatorio(rd, dir.filePath("pagina.PDF")));
    QFile pdf(dir.filePath("pagina.PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_FALSE(salvaRelatorio(rd, "/nonexistent-dir/x.txt"));
}
