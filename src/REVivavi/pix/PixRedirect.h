#pragma once
// Where a redirect leads: the "Location" value resolved against the URL that answered it.
#include <QString>

namespace revivavi::pix {

// Absolute locations replace the URL; "//host/..." and "www...." take the https scheme; "/path" keeps
// the scheme, host and port; any other text is appended to the URL cut after its last "/".
QString ResolverRedirecionamento(const QString& urlAtual, const QString& location);

// Scheme, host and port (default port made explicit), lower case: two URLs of one origin share it.
QString OrigemDaURL(const QString& url);

bool URLHttps(const QString& url);

}  // namespace revivavi::pix
