#pragma once
// The global database routines every subsystem calls. Each runs one statement on the shared database
// component "Data_Base" through a query of its own, and commits nothing: what they write lives in the
// host's transaction on the borrowed connection.
#include <QString>
#include <stdexcept>

#include "platform/db/Variant.h"

namespace zeldu {

// The database name every query of the library uses.
// Constant-initialised, so it is usable by the start routine while the library is being loaded.
inline constexpr QLatin1StringView kDataBase{"Data_Base"};

// Raised with the Portuguese texts of these routines.
class EZeldu : public std::runtime_error {
  public:
    explicit EZeldu(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The company's name in capitals (ASCII letters only); "<Todas>" for 0 or less; "" when there is no company.
QString NomeEmpresa(double empresa);
// The database user of the session.
QString UsuarioBanco();
// The first column of the first row of "SELECT campo FROM tabela WHERE campoChave = :1 [AND (condicao)]",
// or Null. The key value is bound as text. Table, field and key field must be plain identifiers; the
// condition is a fixed text of the caller, never typed by a user.
Variant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave,
                   const QString& condicao, const Variant& chave);
// One column of ZELDU.CONFIG_ZELDU, or Null when the table is empty.
Variant ValorConfiguracao(const QString& coluna);
// The company context of the session as an integer (0 when the server has none).
Variant EmpresaAtual();
// The next value of a sequence. Any failure becomes "Sequence <name> não existe!", with the database's
// own error kept as the nested cause (std::rethrow_if_nested).
double ProximoSequencial(const QString& sequencia);
// The server's date and time as a day serial.
double DataHoraServidor();
// Empties one key of the clause table.
void LimpaClausula(int chave);
// Adds one value under a key of the clause table: numbers to NUMERO, dates to DATA, texts to CARACTER,
// bound as text; any other kind raises "Tipo de dado inválido!" and writes nothing.
void InsereClausula(int chave, const Variant& valor);

// Names pasted into SQL (tables, columns, sequences) must be plain, optionally schema-qualified,
// identifiers; anything else raises before a statement is built.
bool isPlainIdentifier(const QString& name);

}  // namespace zeldu
