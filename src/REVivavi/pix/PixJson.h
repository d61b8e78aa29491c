#pragma once
// Reading and writing the PIX API's JSON objects: lenient where the standard allows a missing field,
// strict (a clear EPixException naming the field) where a present value cannot be what it claims.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include "REVivavi/pix/BRCode.h"

namespace revivavi::pix::pixjson {

using Json = nlohmann::ordered_json;

// The text of a field; a number or a Boolean is given as its JSON text; missing or null is empty; a
// list or an object is not a text (EPixException naming the field).
QString Texto(const Json& o, const char* nome);
qint64 Inteiro(const Json& o, const char* nome);
bool Booleano(const Json& o, const char* nome);
// A sub-object, or an empty object when the field is missing (a field of another kind is an error).
const Json& Objeto(const Json& o, const char* nome);
const Json& Lista(const Json& o, const char* nome);

// The whole answer: a JSON object, or EPixException "JSON inválido: ..." (also for lists and objects
// nested more than 32 levels deep, which no answer of the API holds). A field the answer names twice
// is read by its last value.
Json Analisar(const QByteArray& utf8);
QByteArray ComoTexto(const Json& j);

// Amounts travel as "\d+.\d{2}"; the value is a count of ten-thousandths rounded to the cent.
QString ValorParaTexto(TCurrency valor);
// Raises when the field holds anything but "\d+.\d{2}".
TCurrency LerValor(const Json& o, const char* nome, const char* caminho);

// Dates travel as "YYYY-MM-DD", instants as RFC 3339 date-times.
QString DataParaTexto(const QDate& data);
QDate LerData(const Json& o, const char* nome, const char* caminho);
QString InstanteParaTexto(const QDateTime& instante);
QDateTime LerInstante(const Json& o, const char* nome, const char* caminho);

inline std::string Utf8(const QString& s) { return s.toStdString(); }

}  // namespace revivavi::pix::pixjson
