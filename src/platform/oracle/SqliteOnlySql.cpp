#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

bool startsWithName(const QString& name, const char* prefix) {
    return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The engine's own tables and functions: its schema table (sqlite_master, sqlite_schema), its
// statistics and sequence tables, sqlite_version() and its kin, the PRAGMA table functions
// (pragma_table_info(...)), the page-statistics table and the loading of a library from disk.
bool isSqliteOwnName(const QString& name) {
    return startsWithName(name, "SQLITE_") || startsWithName(name, "PRAGMA_") ||
           name.compare(QLatin1String("DBSTAT"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("LOAD_EXTENSION"), Qt::CaseInsensitive) == 0;
}

// Parameter markers SQLite takes besides ":name" ("?", "?1", "@name", "$name", "#name").
bool isSqliteParameterMarker(const Token& t) {
    return t.kind == TokenKind::Symbol && (t.text == QLatin1String("?") || t.text == QLatin1String("@") ||
                                           t.text == QLatin1String("$") || t.text == QLatin1String("#"));
}

// Oracle statements the adapter has no translation for; any other first word is not Oracle's.
constexpr const char* kOracleStatementsNotCarried[] = {
    "ANALYZE", "AUDIT", "CALL",  "COMMENT", "COMMIT", "EXPLAIN",  "FLASHBACK", "GRANT",   "LOCK",
    "NOAUDIT", "MERGE", "PURGE", "RENAME",  "REVOKE", "ROLLBACK", "SET",       "TRUNCATE"};

constexpr const char* kOracleStatementsCarried[] = {"SELECT", "WITH", "INSERT", "UPDATE",   "DELETE",
                                                    "CREATE", "DROP", "ALTER",  "SAVEPOINT"};

// ROLLBACK [WORK] TO [SAVEPOINT] name, which SQLite reads as Oracle does.
bool isRollbackToSavepoint(const Tokens& tokens, int rollback) {
    int i = nextSignificant(tokens, rollback + 1);
    if (i < int(tokens.size()) && tokens[i].isWord("WORK")) i = nextSignificant(tokens, i + 1);
    return i < int(tokens.size()) && tokens[i].isWord("TO");
}

bool isOneOf(const Token& t, const auto& words) {
    for (const char* word : words)
        if (t.isWord(word)) return true;
    return false;
}

}  // namespace

void refuseSqliteOnlyNames(const Tokens& tokens) {
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& t = tokens[i];
        if (isSqliteParameterMarker(t))
            throw OracleError(QStringLiteral("ORA-00911: caractere inválido (%1)").arg(t.text), 911);
        if (t.kind != TokenKind::Word && t.kind != TokenKind::QuotedName) continue;
        const QString name = t.name();
        if (!isSqliteOwnName(name)) continue;
        const int next = nextSignificant(tokens, i + 1);
        if (next < int(tokens.size()) && tokens[next].isSymbol("("))
            throw OracleError(QStringLiteral("ORA-00904: \"%1\": identificador inválido").arg(name.toUpper()),
                              904);
        throw OracleError(QStringLiteral("ORA-00942: a tabela ou view não existe (%1)").arg(name), 942);
    }
}

void refuseSqliteOnlyStatement(const Tokens& tokens) {
    const int first = nextSignificant(tokens, 0);
    if (first >= int(tokens.size()) || tokens[first].isSymbol("(")) return;
    const Token& head = tokens[first];
    if (head.isWord("ROLLBACK") && isRollbackToSavepoint(tokens, first)) return;
    if (isOneOf(head, kOracleStatementsNotCarried)) unsupported(head.text.toUpper());
    if (!isOneOf(head, kOracleStatementsCarried))
        throw OracleError(QStringLiteral("ORA-00900: instrução SQL inválida (%1)").arg(head.text.left(40)),
                          900);
    if (!head.isWord("CREATE")) return;
    // SQLite's own kinds of table, which Oracle's CREATE does not know: a module's table (whose
    // shadow tables the module writes) and a table of the connection alone.
    const int kind = nextSignificant(tokens, first + 1);
    if (kind < int(tokens.size()) &&
        (tokens[kind].isWord("VIRTUAL") || tokens[kind].isWord("TEMP") || tokens[kind].isWord("TEMPORARY")))
        throw OracleError(
            QStringLiteral("ORA-00901: comando CREATE inválido (CREATE %1)").arg(tokens[kind].text.toUpper()),
            901);
}

}  // namespace zeldu::oracle
