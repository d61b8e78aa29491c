#include "REVivavi/pix/PixLogMask.h"

#include <QRegularExpression>
#include <QUrl>

namespace revivavi::pix {
namespace {
const QString kMascara = QStringLiteral("***");

void mascararValor(QByteArray& text, const QByteArray& valor) {
    if (valor.size() < 3) return;  // masking one or two characters would garble the line, not hide anything
    text.replace(valor, kMascara.toLatin1());
}
}  // namespace

QString PixLogMask::Texto(const QByteArray& original) const {
    QByteArray text = original;
    for (const SecretText* segredo : Segredos) {
        if (!segredo || segredo->empty()) continue;
        const PlainSecret plain = segredo->reveal();
        mascararValor(text, plain.bytes());
        mascararValor(text, QUrl::toPercentEncoding(QString::fromUtf8(plain.bytes())));
        mascararValor(text, plain.bytes().toBase64());
    }
    QString out = QString::fromUtf8(text);
    static const QRegularExpression kPem(
        QStringLiteral("-----BEGIN ([A-Z0-9 ]+)-----.*?-----END [A-Z0-9 ]+-----"),
        QRegularExpression::DotMatchesEverythingOption);
    out.replace(kPem, QStringLiteral("-----BEGIN \\1----- *** -----END \\1-----"));
    // A text value, also one an answer cut short leaves open; any other value (a list, an object, a
    // number: what no token should be) up to the next field.
    static const QRegularExpression kJson(
        QStringLiteral(
            R"re("(access_token|refresh_token|id_token|client_secret|password|senha)"\s*:\s*(?:"(?:[^"\\]|\\.)*(?:"|\\?$)|[^,}"\s][^,}]*))re"),
        QRegularExpression::CaseInsensitiveOption);
    out.replace(kJson, QStringLiteral("\"\\1\":\"***\""));
    static const QRegularExpression kForm(
        QStringLiteral("(^|[&?])(client_secret|access_token|refresh_token|password)=[^&\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    out.replace(kForm, QStringLiteral("\\1\\2=***"));
    return out;
}

QString PixLogMask::Cabecalhos(const QList<QByteArray>& headers) const {
    QStringList linhas;
    for (const QByteArray& h : headers) {
        const qsizetype colon = h.indexOf(':');
        const QString nome = QString::fromLatin1(colon < 0 ? h : h.left(colon)).trimmed();
        if (colon >= 0 && CabecalhosSecretos.contains(nome, Qt::CaseInsensitive))
            linhas << nome + QStringLiteral(": ") + kMascara;
        else
            linhas << Texto(h);
    }
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace revivavi::pix
