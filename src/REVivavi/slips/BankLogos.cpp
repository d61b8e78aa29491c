/*
 * Draws a bank's badge, a framed chevron followed by the word in capitals, and keeps each finished
 * image for the life of the process. A request first looks in a mutex-guarded table keyed by word
 * and size, and drawing happens only on a miss.
 */
#include "REVivavi/slips/BankLogos.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>

namespace revivavi::slips {
namespace {

QImage desenhar(const QString& palavra, const QSize& tamanho) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter painter(&imagem);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset leaves room for the outer half of the 1.5-wide border, 0.75, which the
    // image edge would otherwise cut.
    const QRectF caixa = QRectF(imagem.rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.drawRoundedRect(caixa, 4, 4);
    // A small chevron on the left makes the badge read as a mark rather than as a text field.
    const qreal lado = caixa.height() * 0.5;
    const QPointF meio(caixa.left() + lado * 0.6, caixa.center().y());
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.drawLine(meio + QPointF(0, -lado / 2), meio + QPointF(lado / 2, 0));
    painter.drawLine(meio + QPointF(lado / 2, 0), meio + QPointF(0, lado / 2));

    QFont fonte(QStringLiteral("Arial"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setBold(true);
    const QRectF areaTexto = caixa.adjusted(lado * 1.4, 2, -3, -2);
    fonte.setPixelSize(std::max(6, int(areaTexto.height() * 0.7)));
    const qreal largura = QFontMetricsF(fonte).horizontalAdvance(palavra.toUpper());
    if (largura > areaTexto.width()) {
        // Shrinks in proportion to the overflow, but not below 5: at 23 pixels, a word 120 wide in
        // an 88.4 area gets int(16.9) = 16.
        fonte.setPixelSize(std::max(5, int(fonte.pixelSize() * areaTexto.width() / largura)));
    }
    painter.setFont(fonte);
    painter.setPen(QColor(30, 30, 30));
    painter.drawText(areaTexto, Qt::AlignCenter, palavra.toUpper());
    return imagem;
}

}  // namespace

QImage LogoBanco(const QString& palavra, const QSize& tamanho) {
    static QMutex mutex;
    static QHash<QString, QImage> feitos;
    const QString chave = QStringLiteral("%1/%2x%3").arg(palavra).arg(tamanho.width()).arg(tamanho.height());
    // Held until the return value is copied, so concurrent callers cannot draw the same badge
    // twice or rehash the table under the iterator.
    QMutexLocker trava(&mutex);
    auto it = feitos.find(chave);
    if (it == feitos.end()) it = feitos.insert(chave, desenhar(palavra, tamanho));
    return *it;
}

}  // namespace revivavi::slips
