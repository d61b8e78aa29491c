#include "REVivavi/pix/PixCausa.h"

#include <QStringList>
#include <algorithm>

namespace revivavi::pix {
namespace {

// The mask reads this much of an answer: far more than a message quotes, so no credential that
// starts inside the quoted part is cut before the mask sees the whole of it.
constexpr qsizetype kMascaraLe = 64 * 1024;

bool controleDeDirecao(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

QString escape(QChar c) {
    switch (c.unicode()) {
        case u'\n':
            return QStringLiteral("\\n");
        case u'\r':
            return QStringLiteral("\\r");
        case u'\t':
            return QStringLiteral("\\t");
    }
    const char16_t u = c.unicode();
    const auto hexa = [u](int digitos) {
        return QString::number(u, 16).toUpper().rightJustified(digitos, u'0');
    };
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return QStringLiteral("\\x") + hexa(2);
    if (controleDeDirecao(u)) return QStringLiteral("\\u") + hexa(4);
    return {};
}

QString mascarado(const QByteArray& texto, const PixLogMask& mascara) {
    return mascara.Texto(texto.left(kMascaraLe));
}

}  // namespace

QString TrechoVisivel(const QString& texto, qsizetype maximo) {
    QString out;
    qsizetype fim = std::min(texto.size(), maximo);
    // A character outside the basic plane is two units: never cut between them.
    if (fim < texto.size() && fim > 0 && texto.at(fim - 1).isHighSurrogate()) --fim;
    for (qsizetype i = 0; i < fim; ++i) {
        const QString e = escape(texto.at(i));
        if (e.isEmpty())
            out += texto.at(i);
        else
            out += e;
    }
    if (fim < texto.size()) out += u'…';
    return out;
}

QString DescreverRespostaHttp(int status, const QByteArray& textoDoStatus, const QByteArray& corpo,
                              const PixLogMask& mascara) {
    QString causa = QStringLiteral("HTTP %1").arg(status);
    const QString textoStatus = TrechoVisivel(mascarado(textoDoStatus.trimmed(), mascara), 60);
    if (!textoStatus.isEmpty()) causa += u' ' + textoStatus;
    if (corpo.isEmpty()) return causa + QStringLiteral("; resposta vazia");
    const QString trecho = TrechoVisivel(mascarado(corpo, mascara));
    return causa + QStringLiteral("; resposta (%1 bytes): \"%2\"").arg(corpo.size()).arg(trecho);
}

QString DescreverProblema(const TPixProblema& problema, const PixLogMask& mascara) {
    const auto visivel = [&](const QString& texto) {
        return TrechoVisivel(mascarado(texto.toUtf8(), mascara));
    };
    QStringList partes;
    if (problema.status != 0) partes << QStringLiteral("HTTP %1").arg(problema.status);
    if (!problema.title.trimmed().isEmpty()) partes << visivel(problema.title.trimmed());
    QString causa = partes.join(u' ');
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
