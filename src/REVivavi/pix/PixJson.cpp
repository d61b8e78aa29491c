/*
 * Turns the API's JSON text into values and back. Analisar checks the nesting, parses the bytes
 * and returns an object; the readers then take fields from it by name, and the ParaTexto functions
 * format amounts, dates and instants for sending. A missing or null field reads as an empty, zero,
 * false or invalid value, while a present one of the wrong shape ends in campoInvalido, which
 * throws. Objeto and Lista return references, so the parsed object must outlive what they give.
 */
#include "REVivavi/pix/PixJson.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "REVivavi/pix/PixCausa.h"
#include "REVivavi/pix/PixExceptions.h"

namespace revivavi::pix::pixjson {
namespace {

// Deeper than any answer of the PIX API (a charge nests five levels); the value's copy, reading
// and freeing walk the nesting recursively, so an answer nested far deeper is refused unread.
constexpr int kProfundidadeMaxima = 32;

// Both overloads never return, which lets Inteiro and Booleano end on the call without a value.
[[noreturn]] void campoInvalido(const char* caminho, const QString& valor) {
    throw EPixException(QStringLiteral("JSON inválido: campo %1 com valor \"%2\"")
                            .arg(QString::fromLatin1(caminho), TrechoVisivel(valor, 100)));
}

// A rejected value as an error message shows it: a scalar as written, a list or an object by its
// size only (written whole it could be megabytes, and nested deep enough to exhaust the stack).
QString amostra(const Json& valor) {
    if (valor.is_array())
        return QStringLiteral("[lista com %1 %2]")
            .arg(valor.size())
            .arg(valor.size() == 1 ? "item" : "itens");
    if (valor.is_object())
        return QStringLiteral("{objeto com %1 %2}")
            .arg(valor.size())
            .arg(valor.size() == 1 ? "campo" : "campos");
    return QString::fromStdString(valor.dump());
}

[[noreturn]] void campoInvalido(const char* caminho, const Json& valor) {
    campoInvalido(caminho, amostra(valor));
}

// The deepest nesting of arrays and objects in the text, stopping once past the limit.
int profundidade(const QByteArray& utf8) {
    int nivel = 0, maior = 0;
    bool emTexto = false, escape = false;
    for (const char c : utf8) {
        // Brackets inside a string do not nest: {"a":"[["} has depth 1. The character after a
        // backslash is skipped, so an escaped quote does not end the string.
        if (emTexto) {
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                emTexto = false;
            continue;
        }
        if (c == '"') emTexto = true;
        if (c == '[' || c == '{') {
            maior = std::max(maior, ++nivel);
            if (maior > kProfundidadeMaxima) break;
        }
        // A stray closer can take the level below zero, but the parser stops at that closer, so
        // nesting after it is never built.
        if (c == ']' || c == '}') --nivel;
    }
    return maior;
}

// The empty values are static because composto returns references, which must stay valid after the
// call.
const Json& vazio(Json::value_t tipo) {
    static const Json objeto = Json::object();
    static const Json lista = Json::array();
    return tipo == Json::value_t::array ? lista : objeto;
}

const Json& composto(const Json& o, const char* nome, Json::value_t tipo) {
    const auto it = o.find(nome);
    if (it == o.end() || it->is_null()) return vazio(tipo);
    if (it->type() != tipo) campoInvalido(nome, *it);
    return *it;
}

}  // namespace

QString Texto(const Json& o, const char* nome) {
    const auto it = o.find(nome);
    if (it == o.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_structured()) campoInvalido(nome, *it);
    // A number comes back as the parser writes it, not as it was sent: 12.50 becomes "12.5".
    return QString::fromStdString(it->dump());
}

qint64 Inteiro(const Json& o, const char* nome) {
    const auto it = o.find(nome);
    if (it == o.end() || it->is_null()) return 0;
    if (it->is_number_integer()) return it->get<qint64>();
    if (it->is_string()) {
        bool ok = false;
        // A quoted whole number such as "42" is accepted; "", "4.2" or a number past 64 bits
        // leaves ok false and falls through to the error.
        const qint64 n = QString::fromStdString(it->get<std::string>()).toLongLong(&ok);
        if (ok) return n;
    }
    campoInvalido(nome, *it);
}

bool Booleano(const Json& o, const char* nome) {
    const auto it = o.find(nome);
    if (it == o.end() || it->is_null()) return false;
    if (it->is_boolean()) return it->get<bool>();
    // 0 and 1 pass as Booleans, but a quoted "true" is refused.
    if (it->is_number_integer()) return it->get<qint64>() != 0;
    campoInvalido(nome, *it);
}

const Json& Objeto(const Json& o, const char* nome) { return composto(o, nome, Json::value_t::object); }

const Json& Lista(const Json& o, const char* nome) { return composto(o, nome, Json::value_t::array); }

Json Analisar(const QByteArray& utf8) {
    if (profundidade(utf8) > kProfundidadeMaxima)
        throw EPixException(QStringLiteral("JSON inválido: listas e objetos aninhados em mais de %1 níveis")
                                .arg(kProfundidadeMaxima));
    // The final false makes a syntax error give a discarded value instead of the library's own
    // exception, so callers see EPixException for broken text, for empty input and for a top-level
    // list alike.
    Json j = Json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw EPixException(
            QStringLiteral("JSON inválido: %1").arg(TrechoVisivel(QString::fromUtf8(utf8))));
    return j;
}

QByteArray ComoTexto(const Json& j) { return QByteArray::fromStdString(j.dump()); }

QString ValorParaTexto(TCurrency valor) {
    if (valor < 0)
        throw EPixException(QStringLiteral("Valor negativo não é aceito pela API PIX: %1")
                                .arg(double(valor) / double(kCurrencyScale)));
    // Adding half a cent before the division rounds to the nearest cent: 123456 (12.3456) gives
    // 1235 and "12.35", 123449 gives 1234 and "12.34". This works for non-negative values, hence
    // the test above.
    const qint64 centavos = (valor + 50) / 100;
    // The cents are padded to two digits, so 1205 is written "12.05".
    return QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QChar(u'0'));
}

// The field is looked up by nome, and caminho is the name shown when its text is refused; a list
// or an object is refused earlier, by Texto, under nome.
TCurrency LerValor(const Json& o, const char* nome, const char* caminho) {
    static const QRegularExpression kValor(QStringLiteral("^(\\d{1,15})\\.(\\d{2})$"));
    const QString texto = Texto(o, nome);
    if (texto.isEmpty()) return 0;
    const QRegularExpressionMatch m = kValor.match(texto);
    if (!m.hasMatch()) campoInvalido(caminho, texto);
    // Fifteen digits of reais fit in cents; the count of ten-thousandths may not.
    const qint64 centavos = m.captured(1).toLongLong() * 100 + m.captured(2).toLongLong();
    // Comparing with the maximum divided by 100 keeps the multiplication below from overflowing.
    // For "12.34", centavos is 1234 and the result 123400.
    if (centavos > std::numeric_limits<TCurrency>::max() / 100) campoInvalido(caminho, texto);
    return centavos * 100;
}

QString DataParaTexto(const QDate& data) { return data.toString(Qt::ISODate); }

QDate LerData(const Json& o, const char* nome, const char* caminho) {
    const QString texto = Texto(o, nome);
    if (texto.isEmpty()) return {};
    static const QRegularExpression kData(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QDate data = QDate::fromString(texto, Qt::ISODate);
    // Both tests are needed: the pattern fixes the exact length and separators, and isValid
    // refuses a well-formed day that does not exist, such as 2023-02-30.
    if (!kData.match(texto).hasMatch() || !data.isValid()) campoInvalido(caminho, texto);
    return data;
}

// Written in UTC and without fractions: 10:00:00.250-03:00 goes out as 13:00:00Z on the same day.
QString InstanteParaTexto(const QDateTime& instante) { return instante.toUTC().toString(Qt::ISODate); }

QDateTime LerInstante(const Json& o, const char* nome, const char* caminho) {
    const QString texto = Texto(o, nome);
    if (texto.isEmpty()) return {};
    // Fractions of a second are optional here. The result keeps the offset it was written with,
    // and a text without one is taken as local time.
    const QDateTime instante = QDateTime::fromString(texto, Qt::ISODateWithMs);
    if (!instante.isValid()) campoInvalido(caminho, texto);
    return instante;
}

}  // namespace revivavi::pix::pixjson
