#include "platform/core/TextoSemControles.h"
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

namespace {

[[noreturn]] void refuseSyntax(int code, const char* oracleText, const QString& construct) {
    throw OracleError(QStringLiteral("ORA-%1: %2 (%3)")
                          .arg(code, 5, 10, QChar(u'0'))
                          .arg(QString::fromUtf8(oracleText), ControlesVisiveis(construct.left(40))),
                      code);
}

constexpr const char* kNotProperlyEnded = "comando SQL não finalizado corretamente";  // ORA-00933

// The statement's tokens without blanks and comments, with what the checks ask of their neighbours.
class Significant {
  public:
    explicit Significant(const Tokens& tokens) : tokens_(tokens) {
        for (int i = 0; i < int(tokens.size()); ++i)
            if (!tokens[i].isTrivia()) at_.push_back(i);
    }
    int size() const { return int(at_.size()); }
    // The k-th significant token; an empty symbol past either end.
    const Token& operator[](int k) const { return k >= 0 && k < size() ? tokens_[at_[k]] : kNone; }
    bool isWord(int k, const char* word) const { return (*this)[k].isWord(word); }
    // Token k is written right against token k - 1 ("X'41'", "==").
    bool touchesPrevious(int k) const { return k > 0 && k < size() && at_[k] == at_[k - 1] + 1; }
    // Token k closes an operand: a value, a name, ")", or a word that ends an expression or a clause.
    bool endsOperand(int k) const {
        const Token& t = (*this)[k];
        if (t.isWord("NOT")) return endsOperand(k - 1);  // "a NOT GLOB 'x'"
        if (t.kind == TokenKind::Word)
            return !isReservedWord(t) || t.isWord("NULL") || t.isWord("END") || t.isWord("ASC") ||
                   t.isWord("DESC");
        return t.kind == TokenKind::Number || t.kind == TokenKind::String || t.kind == TokenKind::Bind ||
               t.kind == TokenKind::QuotedName || t.isSymbol(")");
    }
    // Token k opens an operand: a value, a name, "(", or a sign.
    bool startsOperand(int k) const {
        const Token& t = (*this)[k];
        if (t.kind == TokenKind::Word) return !isReservedWord(t);
        return t.kind == TokenKind::Number || t.kind == TokenKind::String || t.kind == TokenKind::Bind ||
               t.kind == TokenKind::QuotedName || t.isSymbol("(") || t.isSymbol("-") || t.isSymbol("+");
    }
    // Whether the word INTO follows the RETURNING at k at its own depth of parentheses, before the
    // statement ends or another RETURNING starts (so no token is read again for every RETURNING).
    bool intoFollows(int k) const {
        int depth = 0;
        for (int j = k + 1; j < size(); ++j) {
            const Token& t = (*this)[j];
            if (t.isSymbol("(")) ++depth;
            if (t.isSymbol(")") && --depth < 0) return false;
            if (t.isSymbol(";")) return false;
            if (depth == 0 && t.isWord("RETURNING")) return false;
            if (depth == 0 && t.isWord("INTO")) return true;
        }
        return false;
    }

  private:
    static inline const Token kNone{TokenKind::Symbol, QString()};
    const Tokens& tokens_;
    std::vector<int> at_;
};

constexpr const char* kConflictResolutions[] = {"REPLACE", "IGNORE", "ABORT", "FAIL", "ROLLBACK"};

// CREATE [UNIQUE] INDEX ... WHERE: a partial index, which Oracle's CREATE INDEX does not have.
void refusePartialIndex(const Significant& s) {
    const int index = s.isWord(1, "UNIQUE") ? 2 : 1;
    if (!s.isWord(0, "CREATE") || !s.isWord(index, "INDEX")) return;
    int depth = 0;
    for (int k = index + 1; k < s.size(); ++k) {
        if (s[k].isSymbol("(")) ++depth;
        if (s[k].isSymbol(")")) --depth;
        if (depth == 0 && s.isWord(k, "WHERE"))
            refuseSyntax(2158, "opção de CREATE INDEX inválida", QStringLiteral("WHERE"));
    }
}

}  // namespace

void refuseSqliteOnlySyntax(const Tokens& tokens) {
    const Significant s(tokens);
    refusePartialIndex(s);
    int depth = 0;
    for (int k = 0; k < s.size(); ++k) {
        const Token& t = s[k];
        if (t.isSymbol("(")) ++depth;
        if (t.isSymbol(")")) --depth;
        if ((t.isWord("INSERT") || t.isWord("UPDATE")) && s.isWord(k + 1, "OR") &&
            isOneOf(s[k + 2], kConflictResolutions)) {
            const QString construct = t.text.toUpper() + QStringLiteral(" OR ") + s[k + 2].text.toUpper();
            if (t.isWord("INSERT")) refuseSyntax(925, "palavra-chave INTO não encontrada", construct);
            refuseSyntax(903, "nome de tabela inválido", construct);
        }
        if (t.isWord("REPLACE") && s.isWord(k + 1, "INTO") && !s.isWord(k - 1, "OR"))
            refuseSyntax(900, "instrução SQL inválida", QStringLiteral("REPLACE INTO"));
        if (t.isWord("ON") && s.isWord(k + 1, "CONFLICT") && !s[k + 2].isSymbol(".")) {
            if (depth > 0) refuseSyntax(907, "parêntese direito ausente", QStringLiteral("ON CONFLICT"));
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral("ON CONFLICT"));
        }
        if (t.isWord("RETURNING") && !s.intoFollows(k))
            refuseSyntax(925, "palavra-chave INTO não encontrada", QStringLiteral("RETURNING sem INTO"));
        if (t.isWord("LIMIT") && s.endsOperand(k - 1) &&
            (s[k + 1].kind == TokenKind::Number || s[k + 1].kind == TokenKind::Bind))
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral("LIMIT"));
        if (t.isWord("COLLATE") && s.endsOperand(k - 1) &&
            (s[k + 1].kind == TokenKind::Word || s[k + 1].kind == TokenKind::QuotedName))
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral("COLLATE"));
        if (t.isWord("GLOB") && s.endsOperand(k - 1) && s.startsOperand(k + 1))
            refuseSyntax(920, "operador relacional inválido", QStringLiteral("GLOB"));
        if (t.isWord("X") && s[k + 1].kind == TokenKind::String && s.touchesPrevious(k + 1))
            refuseSyntax(933, kNotProperlyEnded, t.text + s[k + 1].text);
        if (t.isSymbol("=") && s[k + 1].isSymbol("=") && s.touchesPrevious(k + 1))
            refuseSyntax(936, "expressão ausente", QStringLiteral("=="));
        if (t.isWord("IS") &&
            (s.isWord(k + 1, "DISTINCT") || (s.isWord(k + 1, "NOT") && s.isWord(k + 2, "DISTINCT"))))
            refuseSyntax(908, "palavra-chave NULL não encontrada",
                         s.isWord(k + 1, "NOT") ? QStringLiteral("IS NOT DISTINCT FROM")
                                                : QStringLiteral("IS DISTINCT FROM"));
        if (t.isWord("WITH") && s.isWord(k + 1, "RECURSIVE") && !s.isWord(k + 2, "AS") &&
            !s[k + 2].isSymbol("("))
            refuseSyntax(905, "palavra-chave não encontrada", QStringLiteral("WITH RECURSIVE"));
    }
}

}  // namespace zeldu::oracle
