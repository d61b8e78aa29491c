#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "platform/core/WholeFile.h"
#include "platform/report/textmode/RDRender.h"

namespace zeldu {

namespace {

constexpr double kMarginInches = 0.25;

int linhasUsadas(const TRDprint& report) {
    int linhas = report.TamanhoQteLinhas;
    for (const auto& p : report.placements()) linhas = std::max(linhas, p.linha);
    return std::max(linhas, 1);
}

QPageSize tamanhoDoFormulario(const TRDprint& report) {
    const double largura = std::max(report.TamanhoQteColunas, 1) / report.caracteresPorPolegadaPadrao();
    const double altura = linhasUsadas(report) / report.linhasPorPolegada();
    return QPageSize(QSizeF(largura + 2 * kMarginInches, altura + 2 * kMarginInches), QPageSize::Inch,
                     QStringLiteral("Formulário contínuo"), QPageSize::ExactMatch);
}

// A monospace face whose advance is exactly one character of the given pitch on this device.
QFont fonteNoPasso(QPaintDevice& device, double cpi, double lpi) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setKerning(false);
    const double passo = device.logicalDpiX() / cpi;
    const double altura = device.logicalDpiY() / lpi;
    font.setPixelSize(std::max(1, static_cast<int>(std::min(altura * 0.8, passo / 0.6))));
    // Widen the glyphs rather than spread them, so a text stays one word for text extraction.
    double natural = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('M'));
    font.setStretch(std::clamp(static_cast<int>(passo / natural * 100.0 + 0.5), 1, 4000));
    natural = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('M'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, passo - natural);
    return font;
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
    device.setPageLayout(QPageLayout(tamanhoDoFormulario(report), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const double passoColuna = dpiX / report.caracteresPorPolegadaPadrao();
    const double alturaLinha = dpiY / report.linhasPorPolegada();
    const double margemX = kMarginInches * dpiX;
    const double margemY = kMarginInches * dpiY;
    const double limiteDireito = margemX + report.TamanhoQteColunas * passoColuna;
    // Fitting a face to a pitch measures glyphs twice: done once per font set, not per placement.
    QHash<int, QFont> fontes;
    int fonteAtual = -1;
    // Placements are recorded page by page, so one pass draws them in order.
    int pagina = 1;
    for (const auto& p : report.placements()) {
        for (; pagina < p.pagina; ++pagina) device.newPage();
        const double cpi = report.caracteresPorPolegada(p.fonte);
        if (p.fonte != fonteAtual) {
            auto fonte = fontes.find(p.fonte);
            if (fonte == fontes.end())
                fonte = fontes.insert(p.fonte, fonteNoPasso(device, cpi, report.linhasPorPolegada()));
            painter.setFont(*fonte);
            fonteAtual = p.fonte;
        }
        const double x = margemX + (p.coluna - 1) * passoColuna;
        const double passoTexto = dpiX / cpi;
        const int cabe = std::max(0, static_cast<int>((limiteDireito - x) / passoTexto + 1e-6));
        QString texto = p.texto.left(cabe);
        for (QChar& ch : texto)
            if (ch.unicode() < 32) ch = u' ';
        const double baseline = margemY + p.linha * alturaLinha - alturaLinha * 0.25;
        painter.drawText(QPointF(x, baseline), texto);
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
