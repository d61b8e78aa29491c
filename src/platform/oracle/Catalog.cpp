/*
 * Answers which tables and views the SQLite database has and what kind their columns are, from an
 * in-memory copy of the schema. Each lookup first calls load(), which queries the database once
 * and fills two per-table maps and two name sets together. The copy doesn't notice DDL, so after a
 * schema change invalidate() must run before the next lookup.
 */
#include "platform/oracle/Catalog.h"

#include "platform/oracle/SqliteValues.h"

namespace zeldu::oracle {

bool isKnownSchema(const QString& upperName) {
    static const QSet<QString> schemas = {QStringLiteral("ZELDU"),     QStringLiteral("ZELDU_VEN"),
                                          QStringLiteral("ZELDU_FRO"), QStringLiteral("ZELDU_MAT"),
                                          QStringLiteral("ZELDU_FIS"), QStringLiteral("ZELDU_RH"),
                                          QStringLiteral("ZELDU_FIN"), QStringLiteral("ZELDU_PCP")};
    // The match is case-sensitive: "zeldu_ven" gives false, so callers upper-case first.
    return schemas.contains(upperName);
}

QString qualifiedTableName(const QString& schema, const QString& name) {
    return schema.toUpper() + u'.' + name.toUpper();
}

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    // An inner quote is doubled so it can't end the identifier early: A"B becomes "A""B".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool Catalog::hasTable(const QString& table) {
    load();
    return tables_.contains(table.toUpper());
}

std::optional<ColumnKind> Catalog::columnKind(const QString& table, const QString& column) {
    load();
    auto t = tables_.constFind(table.toUpper());
    if (t == tables_.constEnd()) return std::nullopt;
    auto c = t->constFind(column.toUpper());
    if (c == t->constEnd()) return std::nullopt;
    return *c;
}

std::vector<std::pair<QString, ColumnKind>> Catalog::columns(const QString& table) {
    load();
    return ordered_.value(table.toUpper());
}

bool Catalog::matchesColumnOnlyIgnoringCase(const QString& quotedName) {
    load();
    // Both sets pool the columns of all tables, so an exact declaration in one table gives false
    // even where another table's differs in case.
    return !declaredColumns_.contains(quotedName) && upperCaseColumns_.contains(quotedName.toUpper());
}

void Catalog::invalidate() {
    // The containers must be emptied too: load() appends to ordered_, and a reload over old
    // entries would list each column twice.
    loaded_ = false;
    tables_.clear();
    ordered_.clear();
    declaredColumns_.clear();
    upperCaseColumns_.clear();
}

void Catalog::load() {
    if (loaded_) return;
    loaded_ = true;
    sqlite3_stmt* stmt = nullptr;
    const char* sql =
        "SELECT m.name, p.name, p.type FROM sqlite_schema m, pragma_table_info(m.name) p "
        "WHERE m.type IN ('table','view') ORDER BY m.name, p.cid";
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString table =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toUpper();
        const QString declared =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        const QString column = declared.toUpper();
        declaredColumns_.insert(declared);
        upperCaseColumns_.insert(column);
        const ColumnKind kind =
            kindFromDeclaredType(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
        tables_[table][column] = kind;
        ordered_[table].push_back({column, kind});
    }
    sqlite3_finalize(stmt);
}

}  // namespace zeldu::oracle
