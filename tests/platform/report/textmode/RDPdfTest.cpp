#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "platform/core/WholeFile.h"
#include "platform/report/textmode/RDRender.h"
#include "support/Files.h"
#include "support/FullDisk.h"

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
    salvaPdf(rd, pdf);
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    const QString page1 = run("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    EXPECT_TRUE(page1.contains("CARNE BOVINA CONGELADA")) << page1.toStdString();
    EXPECT_TRUE(page1.contains("Março")) << page1.toStdString();
    EXPECT_FALSE(page1.contains("SEGUNDA"));
    const QString page2 = run("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_TRUE(page2.contains("SEGUNDA PAGINA"));
}

TEST_F(RDPdf, AnEmptyPageBetweenPagesStaysAPage) {
    TRDprint rd;
    rd.Abrir();
    rd.ImpF(1, 1, "PRIMEIRA", 16);
    rd.NovaPagina();
    rd.NovaPagina();
    rd.ImpF(1, 1, "TERCEIRA", 64);
    rd.NovaPagina();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("paginas.pdf");
    salvaPdf(rd, pdf);
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+4")));
    EXPECT_TRUE(run("pdftotext", {"-f", "3", "-l", "3", pdf, "-"}).contains("TERCEIRA"));
}

// A report that cannot be written whole is an error naming the file, and an earlier report of that
// name is kept (a full disk used to give a report of 0 bytes, reported as saved, over the old one).
TEST_F(RDPdf, AFailedSaveIsAnErrorAndKeepsTheEarlierFile) {
    TRDprint rd;
    rd.Abrir();
    for (int linha = 1; linha <= 60; ++linha) rd.ImpF(linha, 1, QStringLiteral("LINHA %1").arg(linha), 64);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.pdf"));
    const struct {
        const char* name;
        QString file;
        bool fullDisk;
    } cases[] = {
        {"pdf, full disk", dir.filePath("anterior.pdf"), true},
        {"text, full disk", dir.filePath("anterior.txt"), true},
        {"a folder of that name", dir.filePath("pasta.pdf"), false},
        {"a missing folder", dir.filePath("falta/x.pdf"), false},
    };
    for (const auto& c : cases) {
        for (const char* earlier : {"anterior.pdf", "anterior.txt"})
            ASSERT_TRUE(writeFile(dir.filePath(earlier), "earlier report"));
        try {
            std::optional<FullDisk> full;
            if (c.fullDisk) full.emplace();
            salvaRelatorio(rd, c.file);
            ADD_FAILURE() << c.name << ": reported as saved";
        } catch (const FileWriteError& error) {
            EXPECT_TRUE(error.Message().contains(c.file)) << c.name << ": " << error.what();
        }
        for (const char* earlier : {"anterior.pdf", "anterior.txt"})
            EXPECT_EQ(readFile(dir.filePath(earlier)), "earlier report") << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"anterior.pdf", "anterior.txt"}))
            << c.name;
    }
}

TEST_F(RDPdf, SavesByTheFilesExtension) {
    TRDprint rd;
    rd.TamanhoQteColunas = 20;
    rd.TamanhoQteLinhas = 2;
    rd.Abrir();
    rd.ImpF(1, 3, "Março", 64);
    QTemporaryDir dir;
    salvaRelatorio(rd, dir.filePath("pagina.txt"));
    QFile texto(dir.filePath("pagina.txt"));
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(texto.readAll()), dumpTexto(rd));
    salvaRelatorio(rd, dir.filePath("pagina.PDF"));
    QFile pdf(dir.filePath("pagina.PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}
