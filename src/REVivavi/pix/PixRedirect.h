#pragma once
// Where a redirect leads: the "Location" value resolved against the URL that answered it.
#include <QString>

namespace revivavi::pix {

// Absolute locations replace the URL; "//host/..." and "www...." take the https scheme; "/path" keeps
// the scheme, host and port; any other text is appended to the URL cut after its last "/".
QString ResolverRedirecionamento(const QString& urlAtual, const QString& location);

// Scheme, host and port (default port made explicit), lower case: two URLs of one origin share it.
QString OrigemDaURL(const QString& url);

// Why a redirect to that URL is not followed: "somente https" for another scheme (a hop to plain
// http would carry the token and the body in clear), "endereço inválido" for an https URL without a
// host; empty when it is followed.
QString RecusaDoDestino(const QString& url);

bool URLHttps(const QString& url);

}  // namespace revivavi::pix
