/*
 * Turns a "Location" value into the next URL by testing how it begins. Resolving does not judge
 * the result: RecusaDoDestino and OrigemDaURL answer separately whether it may be followed and
 * whether the origin changed.
 */
#include "REVivavi/pix/PixRedirect.h"

#include <QRegularExpression>
#include <QUrl>

namespace revivavi::pix {

QString ResolverRedirecionamento(const QString& urlAtual, const QString& location) {
    static const QRegularExpression kAbsoluta(QStringLiteral("^(https?|ftp)://"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Must come before the test for a single "/", which "//host/x" would also pass, ending up as a
    // path on the current host.
    if (location.startsWith(QStringLiteral("//"))) return QStringLiteral("https:") + location;
    if (kAbsoluta.match(location).hasMatch()) return location;
    if (location.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QStringLiteral("https://") + location;
    if (location.startsWith(u'/')) {
        const QUrl atual(urlAtual);
        return atual.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() +
               location;
    }
    return urlAtual.left(urlAtual.lastIndexOf(u'/') + 1) + location;
}

QString OrigemDaURL(const QString& url) {
    const QUrl u(url);
    const QString esquema = u.scheme().toLower();
    const int porta = u.port(esquema == QStringLiteral("https")  ? 443
                             : esquema == QStringLiteral("http") ? 80
                                                                 : -1);
    return esquema + QStringLiteral("://") + u.host().toLower() + u':' + QString::number(porta);
}

QString RecusaDoDestino(const QString& url) {
    const QUrl u(url);
    // Tested first, so a text without a scheme is answered with "somente https" too.
    if (u.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("somente https");
    if (!u.isValid() || u.host().isEmpty()) return QStringLiteral("endereço inválido");
    return {};
}

bool URLHttps(const QString& url) { return RecusaDoDestino(url).isEmpty(); }

}  // namespace revivavi::pix
