/*
 * Builds the cause that an error message carries after its own text, either from a raw HTTP answer
 * or from the problem report an endpoint kept. Text from outside passes through the mask first and
 * through TrechoVisivel second. That order matters: cutting first could leave half a credential
 * that the mask no longer recognizes. ComCausa then joins the result to the message.
 */
#include "REVivavi/pix/PixCausa.h"

#include "platform/core/TextoSemControles.h"

#include <QStringList>
#include <algorithm>

namespace revivavi::pix {
namespace {

// The mask reads this much of an answer: far more than a message quotes, so no credential that
// starts inside the quoted part is cut before the mask sees the whole of it.
constexpr qsizetype kMascaraLe = 64 * 1024;

QString mascarado(const QByteArray& texto, const PixLogMask& mascara) {
    return mascara.Texto(texto.left(kMascaraLe));
}

}  // namespace

QString DescreverRespostaHttp(int status, const QByteArray& textoDoStatus, const QByteArray& corpo,
                              const PixLogMask& mascara) {
    QString causa = QStringLiteral("HTTP %1").arg(status);
    // A blank status text adds nothing, so the cause reads "HTTP 500" without a trailing space.
    const QString textoStatus = TrechoVisivel(mascarado(textoDoStatus.trimmed(), mascara), 60);
    if (!textoStatus.isEmpty()) causa += u' ' + textoStatus;
    if (corpo.isEmpty()) return causa + QStringLiteral("; resposta vazia");
    const QString trecho = TrechoVisivel(mascarado(corpo, mascara));
    // The size is that of the whole body, not of the excerpt. The excerpt goes in with the last
    // arg, so a "%1" inside an answer stays plain text.
    return causa + QStringLiteral("; resposta (%1 bytes): \"%2\"").arg(corpo.size()).arg(trecho);
}

// Each piece is masked and cut on its own, so the whole may run longer than one excerpt. Status
// 400, title "A", detail "B" and violations "x: C" and "D" give "HTTP 400 A: B (x: C; D)".
QString DescreverProblema(const TPixProblema& problema, const PixLogMask& mascara) {
    const auto visivel = [&](const QString& texto) {
        return TrechoVisivel(mascarado(texto.toUtf8(), mascara));
    };
    QStringList partes;
    if (problema.status != 0) partes << QStringLiteral("HTTP %1").arg(problema.status);
    if (!problema.title.trimmed().isEmpty()) partes << visivel(problema.title.trimmed());
    QString causa = partes.join(u' ');
    // The colon needs something before it: with status 0 and no title, the detail stands alone.
    if (!problema.detail.trimmed().isEmpty())
        causa += (causa.isEmpty() ? QString() : QStringLiteral(": ")) + visivel(problema.detail.trimmed());
    QStringList violacoes;
    for (const TPixViolacao& v : problema.violacoes)
        violacoes << visivel(v.propriedade.isEmpty() ? v.razao
                                                     : v.propriedade + QStringLiteral(": ") + v.razao);
    if (!violacoes.isEmpty()) causa += QStringLiteral(" (") + violacoes.join(QStringLiteral("; ")) + u')';
    return causa;
}

QString ComCausa(const QString& mensagem, const QString& causa) {
    return causa.isEmpty() ? mensagem : mensagem + QStringLiteral(" - Causa: ") + causa;
}

}  // namespace revivavi::pix
