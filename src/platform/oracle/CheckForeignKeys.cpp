#include <QSet>
#include <vector>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

using ColumnSet = QSet<QString>;  // upper-case

// The rows of the first column of a query of the adapter's own about one table or index.
QStringList namesOf(sqlite3* db, const char* sql, const QString& object) {
    QStringList names;
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = object.toUtf8();
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // An index on an expression has a part with no column: it is no key of columns.
            names << (text ? QString::fromUtf8(text).toUpper() : QString());
        }
    }
    sqlite3_finalize(st);
    return names;
}

ColumnSet setOf(const QStringList& names) { return ColumnSet(names.begin(), names.end()); }

// The parent's primary key, and every key its unique indexes give (its UNIQUE constraints' and the
// primary key's own index among them).
struct ParentKeys {
    bool exists = false;
    ColumnSet primaryKey;
    std::vector<ColumnSet> uniqueKeys;
};

ParentKeys keysOf(sqlite3* db, const QString& table) {
    ParentKeys keys;
    const QStringList columns = namesOf(db, "SELECT name FROM pragma_table_info(?1)", table);
    keys.exists = !columns.isEmpty();
    keys.primaryKey = setOf(namesOf(db, "SELECT name FROM pragma_table_info(?1) WHERE pk > 0", table));
    if (!keys.primaryKey.isEmpty()) keys.uniqueKeys.push_back(keys.primaryKey);
    for (const QString& index :
         namesOf(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1 AND partial = 0", table)) {
        const QStringList parts = namesOf(db, "SELECT name FROM pragma_index_info(?1)", index);
        if (!parts.contains(QString())) keys.uniqueKeys.push_back(setOf(parts));
    }
    return keys;
}

// The names within the parentheses that open at `open`, upper-case.
ColumnSet namesWithin(const Tokens& tokens, int open) {
    ColumnSet names;
    const int close =
        open < int(tokens.size()) && tokens[open].isSymbol("(") ? matchingParen(tokens, open) : -1;
    for (int k = open + 1; k < close; ++k)
        if (isNamePart(tokens[k])) names.insert(tokens[k].name().toUpper());
    return names;
}

// The keys a CREATE TABLE declares in its list [first, last): a column's PRIMARY KEY or UNIQUE, and
// PRIMARY KEY (...) or UNIQUE (...) of the table, each after a CONSTRAINT name or not.
ParentKeys keysDeclared(const Tokens& tokens, int first, int last) {
    ParentKeys keys;
    keys.exists = true;
    for (const auto& [begin, end] : splitTopLevel(tokens, first, last, ",")) {
        int k = nextSignificant(tokens, begin);
        if (k < end && tokens[k].isWord("CONSTRAINT"))
            k = nextSignificant(tokens, nextSignificant(tokens, k + 1) + 1);
        if (k >= end) continue;
        const int afterFirst = nextSignificant(tokens, k + 1);
        if (tokens[k].isWord("PRIMARY") || tokens[k].isWord("UNIQUE")) {
            const ColumnSet key = namesWithin(
                tokens, tokens[k].isWord("UNIQUE") ? afterFirst : nextSignificant(tokens, afterFirst + 1));
            if (tokens[k].isWord("PRIMARY")) keys.primaryKey = key;
            keys.uniqueKeys.push_back(key);
            continue;
        }
        if (tokens[k].isWord("FOREIGN") || tokens[k].isWord("CHECK") || !isNamePart(tokens[k])) continue;
        // A column's own constraints stand at its item's top level, past its type's length.
        int depth = 0;
        for (int c = afterFirst; c < end; ++c) {
            if (tokens[c].isSymbol("(")) ++depth;
            if (tokens[c].isSymbol(")")) --depth;
            if (depth > 0 || !(tokens[c].isWord("PRIMARY") || tokens[c].isWord("UNIQUE"))) continue;
            const ColumnSet key{tokens[k].name().toUpper()};
            if (tokens[c].isWord("PRIMARY")) keys.primaryKey = key;
            keys.uniqueKeys.push_back(key);
        }
    }
    return keys;
}

// The table a CREATE TABLE makes ("SCHEMA.NAME") and the "(" of its list, or an empty name.
std::pair<QString, int> createdTable(const Tokens& tokens) {
    const int create = nextSignificant(tokens, 0);
    const int table = create < int(tokens.size()) ? nextSignificant(tokens, create + 1) : create;
    if (table >= int(tokens.size()) || !tokens[create].isWord("CREATE") || !tokens[table].isWord("TABLE"))
        return {};
    const int schema = nextSignificant(tokens, table + 1);
    const int dot = nextSignificant(tokens, schema + 1);
    if (dot >= int(tokens.size()) || !tokens[dot].isSymbol(".")) return {};
    const int name = nextSignificant(tokens, dot + 1);
    const int open = nextSignificant(tokens, name + 1);
    if (open >= int(tokens.size()) || !tokens[open].isSymbol("(")) return {};
    return {qualifiedTableName(tokens[schema].name(), tokens[name].name()), open};
}

}  // namespace

void checkForeignKeys(const Tokens& tokens, sqlite3* db) {
    const int size = int(tokens.size());
    for (int i = 0; i < size; ++i) {
        if (!tokens[i].isWord("REFERENCES")) continue;
        // REFERENCES schema.table [(columns)]
        const int first = nextSignificant(tokens, i + 1);
        QStringList parts;
        int after = first;
        while (after < size && isNamePart(tokens[after])) {
            parts << tokens[after].name();
            const int dot = nextSignificant(tokens, after + 1);
            after = dot;
            if (dot >= size || !tokens[dot].isSymbol(".")) break;
            after = nextSignificant(tokens, dot + 1);
        }
        if (parts.size() != 2) continue;
        const QString table = qualifiedTableName(parts[0], parts[1]);
        const int close = after < size && tokens[after].isSymbol("(") ? matchingParen(tokens, after) : -1;
        ColumnSet referenced;
        for (int k = after + 1; k < close; ++k)
            if (isNamePart(tokens[k])) referenced.insert(tokens[k].name().toUpper());
        // A table that references itself has the keys its own statement declares.
        const auto [created, list] = createdTable(tokens);
        const ParentKeys keys = !created.isEmpty() && created == table
                                    ? keysDeclared(tokens, list + 1, matchingParen(tokens, list))
                                    : keysOf(db, table);
        // A table not there yet (this statement's own) is the engine's to check as rows are written.
        if (!keys.exists) continue;
        if (referenced.isEmpty() && keys.primaryKey.isEmpty())
            throw OracleError(
                QStringLiteral("ORA-02268: a tabela referenciada não tem uma chave primária (%1)").arg(table),
                2268);
        bool matches = referenced.isEmpty();
        for (const ColumnSet& key : keys.uniqueKeys) matches = matches || key == referenced;
        if (!matches)
            throw OracleError(
                QStringLiteral("ORA-02270: nenhuma chave exclusiva ou primária correspondente para "
                               "esta lista de colunas (%1)")
                    .arg(ControlesVisiveis(textOf(tokens, first, close + 1))),
                2270);
    }
}

}  // namespace zeldu::oracle
