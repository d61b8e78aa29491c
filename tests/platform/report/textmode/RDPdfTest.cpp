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

struct Palavra {
    QString texto;
    double xMin, yMin, xMax;
};

// The words of a PDF page with their boxes, in points, as pdftotext reads them.
QList<Palavra> palavras(const QString& pdf, int pagina = 1) {
    const QString html =
        run("pdftotext", {"-bbox", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    QList<Palavra> lista;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        lista.append(
            {w.captured(4), w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble()});
    }
    return lista;
}

std::optional<Palavra> palavra(const QList<Palavra>& lista, const QString& texto) {
    for (const Palavra& p : lista)
        if (p.texto == texto) return p;
    return std::nullopt;
}

// The page goes on the paper a form printer is loaded with: the smallest usual sheet or continuous
// form that holds its columns on its grid (a quarter inch in from either edge) and its lines, and a
// sheet of its own size when none does.
TEST_F(RDPdf, EachPageIsPrintedOnTheSmallestUsualPaperThatHoldsIt) {
    const struct {
        const char* nome;
        int colunas, linhas;
        double grade;
        LinhasPorPolegada espacamento;
        const char* tamanho;  // as pdfinfo gives it
    } casos[] = {
        {"the host's wide page: US standard fanfold", 231, 66, 17, LinhasPorPolegada::Seis, "1071 x 792 pts"},
        {"Kestulo's 94 columns at 12 a inch: letter", 94, 44, 12, LinhasPorPolegada::Seis,
         "612 x 792 pts (letter)"},
        {"Tesquin's 136 columns at 17 a inch, 8 lines an inch", 136, 48, 17, LinhasPorPolegada::Oito,
         "612 x 792 pts (letter)"},
        {"longer than 11 inches and wider than 8.5: tabloid", 100, 80, 10, LinhasPorPolegada::Seis,
         "792 x 1224 pts"},
        {"wider than any usual paper", 300, 66, 10, LinhasPorPolegada::Seis, "2196 x 792 pts"},
    };
    QTemporaryDir dir;
    for (const auto& c : casos) {
        TRDprint rd;
        rd.TamanhoQteColunas = c.colunas;
        rd.TamanhoQteLinhas = c.linhas;
        rd.ColunasPorPolegada = c.grade;
        rd.TamanhoQteLPP = c.espacamento;
        rd.Abrir();
        rd.ImpF(1, 1, "A", 64);
        const QString pdf = dir.filePath("pagina.pdf");
        salvaPdf(rd, pdf);
        EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QStringLiteral("Page size:       %1").arg(c.tamanho)))
            << c.nome << "\n"
            << run("pdfinfo", {pdf}).toStdString();
    }
}

// Columns stand on the page's column grid, not on the default font; each text keeps its font set's
// pitch; what runs past the last column is cut there, as the component reported when it was placed;
// and the form reads left to right whatever a text holds.
TEST_F(RDPdf, TextsStandOnTheColumnGridAtTheirOwnPitch) {
    TRDprint rd;
    rd.TamanhoQteColunas = 130;
    rd.TamanhoQteLinhas = 20;
    rd.ColunasPorPolegada = 17;
    rd.FonteTamanhoPadrao = TamanhoFonte::S20cpp;
    rd.Abrir();
    rd.ImpF(2, 1, "AAAAAAAAAA", 64);
    rd.ImpF(2, 35, "BBBBBBBBBB", 64);
    rd.ImpF(3, 35, "CCCCCCCCCC", 16);
    rd.ImpF(4, 121, "DDDDDDDDDDDD", 64);
    rd.ImpF(5, 1, QStringLiteral("lote \u202Eevil\u202C"), 64);
    rd.ImpF(6, 1, QString(126, u'*'), 64);
    ASSERT_EQ(rd.erros().size(), 1);
    EXPECT_TRUE(rd.erros().front().contains("Linha 4, Coluna 121: só 10 de 12"))
        << rd.erros().front().toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("grade.pdf");
    salvaPdf(rd, pdf);
    const QList<Palavra> lista = palavras(pdf);
    const auto a = palavra(lista, "AAAAAAAAAA");
    const auto b = palavra(lista, "BBBBBBBBBB");
    const auto c = palavra(lista, "CCCCCCCCCC");
    const auto d = palavra(lista, "DDDDDDDDDD");
    const auto linha = palavra(lista, QString(126, u'*'));
    ASSERT_TRUE(a && b && c && d && linha) << run("pdftotext", {"-bbox", pdf, "-"}).toStdString();
    const double ponto = 72.0;
    EXPECT_NEAR(a->xMin, 0.25 * ponto, 1.0);
    EXPECT_NEAR(b->xMin - a->xMin, 34.0 / 17 * ponto, 1.0);  // column 35 on a grid of 17 a inch
    EXPECT_NEAR(c->xMin, b->xMin, 1.0);
    EXPECT_NEAR(b->xMax - b->xMin, 10.0 / 17 * ponto, 2.0);  // compressed print
    EXPECT_NEAR(c->xMax - c->xMin, 10.0 / 10 * ponto, 2.0);  // normal print
    EXPECT_NEAR(d->xMax, (0.25 + 130.0 / 17) * ponto, 2.0);  // ends at the last column
    EXPECT_NEAR(linha->xMax - linha->xMin, 126.0 / 17 * ponto, 2.0) << "a long line drifts off its pitch";
    EXPECT_TRUE(palavra(lista, "evil")) << "the override turned the text around";
}

}  // namespace
