#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>

#include "platform/core/WholeFile.h"
#include "platform/report/textmode/RDRender.h"

namespace zeldu {

namespace {

// The form's columns start a quarter inch in from the paper's left edge; its first line is at the
// top of the form, as continuous forms are fed.
constexpr double kMargemEsquerda = 0.25;

int linhasUsadas(const TRDprint& report) {
    int linhas = report.TamanhoQteLinhas;
    for (const auto& p : report.placements()) linhas = std::max(linhas, p.linha);
    return std::max(linhas, 1);
}

// The paper a form printer is loaded with: the smallest of the usual sheets and continuous forms that
// holds the page (its columns at the column grid, its lines at the line spacing, and any line placed
// below it). A page no usual paper holds gets a sheet of its own size rather than losing its edges.
QPageSize papelDoFormulario(const TRDprint& report) {
    const double largura =
        kMargemEsquerda * 2 + std::max(report.TamanhoQteColunas, 1) / report.colunasPorPolegada();
    const double altura = linhasUsadas(report) / report.linhasPorPolegada();
    for (const QPageSize::PageSizeId papel : {QPageSize::Letter, QPageSize::FanFoldGerman, QPageSize::Legal,
                                              QPageSize::FanFoldUS, QPageSize::Tabloid, QPageSize::A3}) {
        const QSizeF tamanho = QPageSize(papel).size(QPageSize::Inch);
        if (tamanho.width() + 1e-9 >= largura && tamanho.height() + 1e-9 >= altura) return QPageSize(papel);
    }
    return QPageSize(QSizeF(largura, altura), QPageSize::Inch, QStringLiteral("Formulário contínuo"),
                     QPageSize::ExactMatch);
}

// A monospace face for one pitch on this device, its glyphs widened to fill the pitch so that a text
// stays one word for text extraction. Each glyph is then set in its own cell of the pitch: a face's
// advances, rounded as the device rounds them, drift off the pitch over a line of 126 characters.
struct FaceNoPasso {
    QRawFont face;
    double passo = 0.0;
};

FaceNoPasso faceNoPasso(QPaintDevice& device, double cpi, double lpi) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setKerning(false);
    const double passo = device.logicalDpiX() / cpi;
    const double altura = device.logicalDpiY() / lpi;
    font.setPixelSize(std::max(1, static_cast<int>(std::min(altura * 0.8, passo / 0.6))));
    const double natural = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('M'));
    font.setStretch(std::clamp(static_cast<int>(passo / natural * 100.0 + 0.5), 1, 4000));
    return {QRawFont::fromFont(font), passo};
}

void desenhaNasCelulas(QPainter& painter, const FaceNoPasso& face, QPointF origem, const QString& texto) {
    QGlyphRun linha;
    linha.setRawFont(face.face);
    const QList<quint32> glifos = face.face.glyphIndexesForString(texto);
    QList<QPointF> posicoes;
    posicoes.reserve(glifos.size());
    for (qsizetype i = 0; i < glifos.size(); ++i) posicoes.append(QPointF(i * face.passo, 0.0));
    linha.setGlyphIndexes(glifos);
    linha.setPositions(posicoes);
    painter.drawGlyphRun(origem, linha);
}

bool ehArquivoPdf(const QString& arquivo) {
    return arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

bool escreveTexto(const TRDprint& report, QIODevice& destino) {
    const QByteArray texto = dumpTexto(report).toUtf8();
    return destino.write(texto) == texto.size();
}

}  // namespace

bool renderizaPaginas(const TRDprint& report, QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(papelDoFormulario(report), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const double passoColuna = dpiX / report.colunasPorPolegada();
    const double alturaLinha = dpiY / report.linhasPorPolegada();
    const double margemX = kMargemEsquerda * dpiX;
    // Fitting a face to a pitch measures glyphs: done once per font set, not per placement.
    QHash<int, FaceNoPasso> faces;
    // Placements are recorded page by page, so one pass draws them in order. Glyphs go in the order
    // of the text, one a cell, left to right, as a form printer prints them.
    int pagina = 1;
    for (const auto& p : report.placements()) {
        for (; pagina < p.pagina; ++pagina) device.newPage();
        auto face = faces.find(p.fonte);
        if (face == faces.end())
            face = faces.insert(p.fonte, faceNoPasso(device, report.caracteresPorPolegada(p.fonte),
                                                     report.linhasPorPolegada()));
        const double x = margemX + (p.coluna - 1) * passoColuna;
        // What runs past the page's last column is cut as the form cuts it; the component reported
        // it when the text was placed.
        const QString texto = p.texto.left(report.caracteresQueCabem(p.coluna, p.fonte));
        const double baseline = p.linha * alturaLinha - alturaLinha * 0.25;
        desenhaNasCelulas(painter, *face, QPointF(x, baseline), texto);
    }
    for (; pagina < report.quantidadePaginas(); ++pagina) device.newPage();
    return painter.end();
}

bool escrevePdf(const TRDprint& report, QIODevice& destino) {
    QPdfWriter writer(&destino);
    writer.setResolution(720);
    writer.setCreator(QStringLiteral("zeldu_ext"));
    writer.setTitle(report.Titulo);
    return renderizaPaginas(report, writer);
}

void salvaPdf(const TRDprint& report, const QString& arquivo) {
    writeWholeFile(arquivo, [&](QIODevice& destino) { return escrevePdf(report, destino); });
}

bool escreveRelatorio(const TRDprint& report, const QString& arquivo, QIODevice& destino) {
    return ehArquivoPdf(arquivo) ? escrevePdf(report, destino) : escreveTexto(report, destino);
}

void salvaRelatorio(const TRDprint& report, const QString& arquivo) {
    writeWholeFile(arquivo, [&](QIODevice& destino) { return escreveRelatorio(report, arquivo, destino); });
}

}  // namespace zeldu
