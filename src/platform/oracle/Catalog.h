#pragma once
// What the adapter knows of the stand-in database's tables: which exist and the declared type of
// each column, so a rewrite can tell a DATE column from a NUMBER one. Oracle's schema-qualified
// names (ZELDU_VEN.ROMANEIO) are single SQLite tables named "ZELDU_VEN.ROMANEIO".
#include <sqlite3.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

// The schemas of the application's database; a qualified name starts with one of them.
bool isKnownSchema(const QString& upperName);
// "ZELDU_VEN", "romaneio" -> "ZELDU_VEN.ROMANEIO" (the SQLite table name, unquoted).
QString qualifiedTableName(const QString& schema, const QString& name);
QString quoteIdentifier(const QString& name);

class Catalog {
  public:
    explicit Catalog(sqlite3* db) : db_(db) {}
    // Table names are compared upper-case.
    bool hasTable(const QString& table);
    // Declared kind of a column, or nullopt when the table or column is unknown.
    std::optional<ColumnKind> columnKind(const QString& table, const QString& column);
    // The table's columns in their declared order (empty when the table is unknown).
    std::vector<std::pair<QString, ColumnKind>> columns(const QString& table);
    // A quoted name as Oracle resolves it: true when no column is declared with exactly this name
    // but one is declared with the same letters in another case ("nome" against NOME).
    bool matchesColumnOnlyIgnoringCase(const QString& quotedName);
    void invalidate();

  private:
    void load();
    sqlite3* db_;
    bool loaded_ = false;
    QHash<QString, QHash<QString, ColumnKind>> tables_;
    QHash<QString, std::vector<std::pair<QString, ColumnKind>>> ordered_;
    QSet<QString> declaredColumns_;   // as declared
    QSet<QString> upperCaseColumns_;  // the same, upper-case
};

}  // namespace zeldu::oracle
