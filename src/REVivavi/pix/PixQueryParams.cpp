/*
 * Holds query parameters as plain "name=value" lines and percent-encodes them only when AsURL
 * builds the query text. SetAsURL works the other way, so SetValue and Value deal in decoded text.
 */
#include "REVivavi/pix/PixQueryParams.h"

#include "REVivavi/pix/PixTextUtils.h"

namespace revivavi::pix {

void TQueryParams::SetValue(const QString& nome, const QString& valor) {
    const QString prefixo = nome + u'=';
    for (QString& linha : linhas_) {
        // The "=" in the prefix keeps "cpf" from matching a line "cpfx=1". With duplicate names
        // only the first line is replaced.
        if (linha.startsWith(prefixo)) {
            linha = prefixo + valor;
            return;
        }
    }
    linhas_.append(prefixo + valor);
}

QString TQueryParams::Value(const QString& nome) const {
    const QString prefixo = nome + u'=';
    for (const QString& linha : linhas_)
        if (linha.startsWith(prefixo)) return linha.mid(prefixo.size());
    return {};
}

QString TQueryParams::AsURL() const {
    QStringList pares;
    for (const QString& linha : linhas_) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual <= 0) continue;  // a line without a name
        // Cut at the first "=": "a=b=c" is name "a" with value "b=c", written as "a=b%3Dc".
        pares << URLEncode(linha.left(igual)) + u'=' + URLEncode(linha.mid(igual + 1));
    }
    return pares.join(u'&');
}

void TQueryParams::SetAsURL(const QString& url) {
    linhas_.clear();
    QString texto = url.trimmed();
    if (texto.startsWith(u'?')) texto.remove(0, 1);
    if (texto.isEmpty()) return;
    // Split before decoding: an encoded "&" belongs to its value.
    for (const QString& par : texto.split(u'&')) linhas_.append(URLDecode(par));
}

}  // namespace revivavi::pix
