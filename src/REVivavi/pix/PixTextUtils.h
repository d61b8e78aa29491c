#pragma once
// Small text rules the PIX client relies on: the receiver-name normaliser, the state validator, the
// PIX-key kind detection and URL encoding.
#include <QString>

namespace revivavi::pix {

enum class TPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

// Letters with diacritics become the plain letter; any other character outside printable ASCII
// becomes one blank.
QString NormalizarTexto(const QString& text);
QString ApenasNumeros(const QString& text);

// Empty when the two-letter state code is valid, otherwise the message to raise.
QString ValidarUF(const QString& uf);

bool CPFValido(const QString& digits);
bool CNPJValido(const QString& digits);
// The kind of a PIX key as the central bank defines them; tchNenhuma when it is none of them.
TPIXTipoChave DetectarTipoChave(const QString& key);

QString URLEncode(const QString& text);
QString URLDecode(const QString& text);

}  // namespace revivavi::pix
