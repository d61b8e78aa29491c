#include "REVivavi/pix/PixLogMask.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace revivavi::pix {
namespace {
const QString kMascara = QStringLiteral("***");

// Masking one or two characters would garble the line, not hide anything.
constexpr qsizetype kMenorForma = 3;

bool utf8Valido(const QByteArray& bytes) { return QString::fromUtf8(bytes).toUtf8() == bytes; }

// The short escapes of a JSON string (RFC 8259), as patterns; "/" may be written either way.
const std::pair<char32_t, const char*> kEscapesCurtos[] = {
    {U'"', R"(\\")"},  {U'\\', R"(\\\\)"}, {U'/', R"(\\/)"},  {U'\b', R"(\\b)"},
    {U'\f', R"(\\f)"}, {U'\n', R"(\\n)"},  {U'\r', R"(\\r)"}, {U'\t', R"(\\t)"},
};

// A backslash, "u" and the unit's four hex digits, each letter in either case.
QString padraoUnicode(char16_t unidade) {
    QString padrao = QStringLiteral(R"(\\u)");
    for (const QChar d : QStringLiteral("%1").arg(uint(unidade), 4, 16, QChar(u'0')))
        padrao += d.isLetter() ? QStringLiteral("[%1%2]").arg(d, d.toUpper()) : QString(d);
    return padrao;
}

// Every way a JSON string may carry the text, the text as it is among them: encoders differ, and a
// server echoing what it got may write any character as itself or as \uXXXX (a character past the
// BMP as its surrogate pair), "/" as "\/", and quote, backslash and controls by their short escapes.
QString padraoJson(const QString& valor) {
    QString padrao;
    for (const char32_t c : valor.toUcs4()) {
        QString formas = QStringLiteral("\\x{%1}|").arg(quint32(c), 0, 16);
        if (QChar::requiresSurrogates(c))
            formas += padraoUnicode(QChar::highSurrogate(c)) + padraoUnicode(QChar::lowSurrogate(c));
        else
            formas += padraoUnicode(char16_t(c));
        for (const auto& [caractere, escape] : kEscapesCurtos)
            if (c == caractere) formas += u'|' + QString::fromLatin1(escape);
        padrao += QStringLiteral("(?:") + formas + u')';
    }
    return padrao;
}
}  // namespace

std::vector<QByteArray> PixLogMask::FormasDosSegredos() const {
    std::vector<QByteArray> formas;
    const auto acrescentar = [&](const QByteArray& forma) {
        if (forma.size() >= kMenorForma) formas.push_back(forma);
    };
    for (const SecretText* segredo : Segredos) {
        if (!segredo || segredo->empty()) continue;
        const PlainSecret plain = segredo->reveal();
        acrescentar(plain.bytes());
        acrescentar(QUrl::toPercentEncoding(QString::fromUtf8(plain.bytes())));
        acrescentar(plain.bytes().toBase64());
    }
    for (const CredencialBasic& credencial : Credenciais) {
        if (!credencial.senha || credencial.senha->empty()) continue;
        const PlainSecret senha = credencial.senha->reveal();
        acrescentar((credencial.usuario.toUtf8() + ':' + senha.bytes()).toBase64());
    }
    // The longest first: a shorter form masked inside a longer one would leave the rest of it readable.
    std::stable_sort(formas.begin(), formas.end(),
                     [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
    return formas;
}

QString PixLogMask::Texto(const QByteArray& original) const {
    const std::vector<QByteArray> formas = FormasDosSegredos();
    // A JSON string carries text only: a value that is no UTF-8 text is masked as the bytes it is.
    QByteArray text = original;
    for (const QByteArray& forma : formas)
        if (!utf8Valido(forma)) text.replace(forma, kMascara.toLatin1());
    QString out = QString::fromUtf8(text);
    for (const QByteArray& forma : formas)
        if (utf8Valido(forma))
            out.replace(QRegularExpression(padraoJson(QString::fromUtf8(forma))), kMascara);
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
