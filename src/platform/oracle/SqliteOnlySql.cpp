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
// (pragma_table_info(...)), the page-statistics table, the JSON table functions and the loading of a
// library from disk.
bool isSqliteOwnName(const QString& name) {
    return startsWithName(name, "SQLITE_") || startsWithName(name, "PRAGMA_") ||
           name.compare(QLatin1String("DBSTAT"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("JSON_EACH"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("JSON_TREE"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("LOAD_EXTENSION"), Qt::CaseInsensitive) == 0;
}

// Parameter markers SQLite takes besides ":name" ("?", "?1", "@name", "$name", "#name"), and the
// quotes it takes around a name besides Oracle's double quotes (`name`, [name]): characters
// Oracle's SQL does not have.
bool isSqliteOnlyCharacter(const Token& t) {
    constexpr const char* kCharacters[] = {"?", "@", "$", "#", "`", "[", "]"};
    return isAnySymbol(t, kCharacters);
}

// Oracle statements the adapter has no translation for; any other first word is not Oracle's.
constexpr const char* kOracleStatementsNotCarried[] = {
    "ANALYZE", "AUDIT", "CALL",  "COMMENT", "COMMIT", "EXPLAIN",  "FLASHBACK", "GRANT",   "LOCK",
    "NOAUDIT", "MERGE", "PURGE", "RENAME",  "REVOKE", "ROLLBACK", "SET",       "TRUNCATE"};

constexpr const char* kProgramUnits[] = {"PROCEDURE", "FUNCTION", "PACKAGE", "TYPE", "LIBRARY", "JAVA"};

constexpr const char* kOracleStatementsCarried[] = {"SELECT", "WITH", "INSERT", "UPDATE",   "DELETE",
                                                    "CREATE", "DROP", "ALTER",  "SAVEPOINT"};

// ROLLBACK [WORK] TO [SAVEPOINT] name, which SQLite reads as Oracle does.
bool isRollbackToSavepoint(const Tokens& tokens, int rollback) {
    int i = nextSignificant(tokens, rollback + 1);
    if (i < int(tokens.size()) && tokens[i].isWord("WORK")) i = nextSignificant(tokens, i + 1);
    return i < int(tokens.size()) && tokens[i].isWord("TO");
}

}  // namespace

void refuseSqliteOnlyNames(const Tokens& tokens) {
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& t = tokens[i];
        if (isSqliteOnlyCharacter(t))
            throw OracleError(QStringLiteral("ORA-00911: caractere inválido (%1)").arg(t.text), 911);
        // An unquoted name of Oracle's starts with a letter; SQLite's also with "_" (its _rowid_).
        if (t.kind == TokenKind::Word && t.text.startsWith(u'_'))
            throw OracleError(QStringLiteral("ORA-00911: caractere inválido (%1)").arg(TrechoVisivel(t.text)),
                              911);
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
    if (isAnyWord(head, kOracleStatementsNotCarried)) unsupported(head.text.toUpper());
    if (!isAnyWord(head, kOracleStatementsCarried))
        throw OracleError(
            QStringLiteral("ORA-00900: instrução SQL inválida (%1)").arg(TrechoVisivel(head.text)), 900);
    if (!head.isWord("CREATE")) return;
    // SQLite's own kinds of table, which Oracle's CREATE does not know: a module's table (whose
    // shadow tables the module writes) and a table of the connection alone.
    const int kind = nextSignificant(tokens, first + 1);
    // Stored program units: Oracle's, which the stand-in does not carry (their parameter lists would
    // otherwise be read as conditions and refused as such).
    int unit = kind;
    if (unit < int(tokens.size()) && tokens[unit].isWord("OR")) unit = nextSignificant(tokens, unit + 1);
    if (unit < int(tokens.size()) && tokens[unit].isWord("REPLACE")) unit = nextSignificant(tokens, unit + 1);
    if (unit < int(tokens.size()) && isAnyWord(tokens[unit], kProgramUnits))
        unsupported(QStringLiteral("CREATE ") + tokens[unit].text.toUpper());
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
                          .arg(QString::fromUtf8(oracleText), TrechoVisivel(construct)),
                      code);
}

constexpr const char* kNotProperlyEnded = "comando SQL não finalizado corretamente";      // ORA-00933
constexpr const char* kFromNotFound = "palavra-chave FROM não localizada onde esperada";  // ORA-00923
constexpr const char* kInvalidRelationalOperator = "operador relacional inválido";        // ORA-00920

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
    // The index of the k-th significant token among all the tokens.
    int index(int k) const { return at_[k]; }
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
    // The "(" that the ")" at k closes, or -1.
    int opening(int k) const {
        int depth = 0;
        for (int j = k; j >= 0; --j) {
            if ((*this)[j].isSymbol(")")) ++depth;
            if ((*this)[j].isSymbol("(") && --depth == 0) return j;
        }
        return -1;
    }
    // Token k starts an item of an UPDATE's SET list ("SET (A, B) = ...", ", (A, B) = ..."), not an
    // operand within one ("SET N = CASE WHEN (ID) = (1) ...").
    bool startsSetItem(int k) const { return isWord(k - 1, "SET") || (*this)[k - 1].isSymbol(","); }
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

    // Whether token k stands in a select list, at its own depth: the clause it belongs to, looking
    // back at that depth, is SELECT's.
    bool inSelectList(int k) const {
        int depth = 0;
        for (int j = k - 1; j >= 0; --j) {
            const Token& t = (*this)[j];
            if (t.isSymbol(")")) ++depth;
            if (t.isSymbol("(") && --depth < 0) return false;
            if (depth > 0) continue;
            if (t.isWord("SELECT")) return true;
            for (const char* clause : {"FROM", "WHERE", "HAVING", "ON", "WHEN", "THEN", "ELSE", "BY", "SET",
                                       "VALUES", "CHECK", "USING", "INTO"})
                if (t.isWord(clause)) return false;
        }
        return false;
    }

    // The clause token k belongs to, at its own depth: the index of the nearest of these words
    // looking back, or -1 when the parentheses that hold k open first (a column list) or the text
    // starts. Whether a comma at k's depth comes between the clause and k, too.
    int clauseOf(int k, bool* commaBefore = nullptr) const {
        int depth = 0;
        if (commaBefore) *commaBefore = false;
        for (int j = k - 1; j >= 0; --j) {
            const Token& t = (*this)[j];
            if (t.isSymbol(")")) ++depth;
            if (t.isSymbol("(") && --depth < 0) return -1;
            if (depth > 0) continue;
            if (commaBefore && t.isSymbol(",")) *commaBefore = true;
            for (const char* clause : {"SELECT", "FROM", "WHERE", "GROUP", "HAVING", "ORDER", "ON", "JOIN",
                                       "SET", "VALUES", "INTO", "TABLE", "OF"})
                if (t.isWord(clause)) return j;
        }
        return -1;
    }

    // The range of the column definitions of CREATE TABLE name (...): the parentheses after the
    // table's name; {-1, -1} for another statement or a table made from a query alone.
    std::pair<int, int> columnDefinitions() const {
        const int table = isWord(1, "TABLE") ? 1 : isWord(3, "TABLE") ? 3 : -1;
        if (!isWord(0, "CREATE") || table < 0) return {-1, -1};
        int k = table + 1;
        while ((*this)[k + 1].isSymbol(".")) k += 2;
        if (!(*this)[k + 1].isSymbol("(")) return {-1, -1};
        int depth = 0;
        for (int j = k + 1; j < size(); ++j) {
            if ((*this)[j].isSymbol("(")) ++depth;
            if ((*this)[j].isSymbol(")") && --depth == 0) return {k + 1, j};
        }
        return {k + 1, size()};
    }

    // The index of the ")" that closes the "(" at k, or size() when none does.
    int closing(int k) const {
        int depth = 0;
        for (int j = k; j < size(); ++j) {
            if ((*this)[j].isSymbol("(")) ++depth;
            if ((*this)[j].isSymbol(")") && --depth == 0) return j;
        }
        return size();
    }

  private:
    static inline const Token kNone{TokenKind::Symbol, QString()};
    const Tokens& tokens_;
    std::vector<int> at_;
};

// The clauses of a query a named WINDOW clause of SQLite's follows. A FROM with joins ends in the
// last join's ON or its table (after JOIN, USING's column list being skipped as a parenthesis).
constexpr const char* kClausesBeforeWindow[] = {"FROM", "WHERE", "GROUP", "HAVING", "ON", "JOIN"};

constexpr const char* kConflictResolutions[] = {"REPLACE", "IGNORE", "ABORT", "FAIL", "ROLLBACK"};

// SQLite's remainder and its operators on bits: characters Oracle's SQL does not have.
constexpr const char* kEngineOnlyOperators[] = {"%", "&", "|", "~"};

constexpr const char* kComparisons[] = {"=", "<>", "!=", "^=", "<", ">", "<=", ">="};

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

// A SELECT without FROM, which SQLite computes on its own and Oracle's parser refuses. A trigger of
// the stand-in refuses a row with SELECT RAISE(ABORT, 'text'), as an Oracle trigger would with
// RAISE_APPLICATION_ERROR: that one stays.
void refuseSelectWithoutFrom(const Tokens& tokens) {
    const bool trigger = isCreateTrigger(tokens);
    for (const QueryBlock& block : findQueryBlocks(tokens)) {
        if (block.from >= 0) continue;
        const int first = nextSignificant(tokens, block.select + 1);
        if (trigger && first < int(tokens.size()) && tokens[first].isWord("RAISE")) continue;
        refuseSyntax(923, kFromNotFound, QStringLiteral("SELECT sem FROM"));
    }
}

// What may follow IS in Oracle: [NOT] NULL; [NOT] DISTINCT FROM is SQLite's (refused on its own), and
// Oracle's other forms (IS NAN, IS JSON, IS OF ...) are not carried. SQLite reads any other operand
// after IS as an equality ("1 IS 1").
void refuseIsOperand(const Significant& s, int is) {
    const int operand = s.isWord(is + 1, "NOT") ? is + 2 : is + 1;
    if (s.isWord(operand, "NULL") || s.isWord(operand, "DISTINCT")) return;
    const QString written = s[is].text.toUpper() +
                            (operand > is + 1 ? QStringLiteral(" NOT ") : QStringLiteral(" ")) +
                            s[operand].text.toUpper();
    for (const char* form : {"NAN", "INFINITE", "EMPTY", "JSON", "OF", "A", "PRESENT"})
        if (s.isWord(operand, form)) unsupported(written);
    refuseSyntax(908, "palavra-chave NULL não encontrada", written);
}

// SQLite's postfix tests "x ISNULL", "x NOTNULL" and "x NOT NULL". In a condition Oracle's parser
// wants a relational operator; in a select list it takes ISNULL or NOTNULL for the column's alias,
// which SQLite cannot (they are its keywords), and a NOT after an alias for the end of the list.
void refusePostfixNullTest(const Significant& s, int k, const QString& written) {
    if (!s.inSelectList(k)) refuseSyntax(920, kInvalidRelationalOperator, written);
    if (written == QLatin1String("NOT NULL")) refuseSyntax(923, kFromNotFound, written);
    unsupported(QStringLiteral("apelido de coluna %1").arg(written));
}

// CREATE TABLE ... (columns) followed by SQLite's options of a table (WITHOUT ROWID, STRICT).
void refuseTableOptions(const Significant& s) {
    if (!s.isWord(0, "CREATE")) return;
    int depth = 0;
    bool table = false;
    for (int k = 1; k < s.size(); ++k) {
        if (s[k].isSymbol("(")) ++depth;
        if (s[k].isSymbol(")")) --depth;
        if (depth == 0 && s.isWord(k, "TABLE")) table = true;
        if (depth == 0 && s.isWord(k, "AS")) return;
        if (!table || depth != 0 || !(s[k - 1].isSymbol(")") || s[k - 1].isSymbol(","))) continue;
        if (s.isWord(k, "STRICT") || (s.isWord(k, "WITHOUT") && s.isWord(k + 1, "ROWID")))
            refuseSyntax(922, "opção ausente ou inválida", s[k].text.toUpper());
    }
}

}  // namespace

void refuseSqliteOnlySyntax(const Tokens& tokens) {
    const Significant s(tokens);
    refusePartialIndex(s);
    refuseTableOptions(s);
    refuseSelectWithoutFrom(tokens);
    // A column's NOT NULL constraint follows its type or its default.
    const bool altersTable = s.isWord(0, "ALTER") && s.isWord(1, "TABLE");
    const std::pair<int, int> definitions = s.columnDefinitions();
    const std::optional<MisplacedCondition> misplaced = findMisplacedCondition(tokens);
    const auto definesColumns = [&](int k) {
        return altersTable || (k > definitions.first && k < definitions.second);
    };
    int depth = 0;
    for (int k = 0; k < s.size(); ++k) {
        const Token& t = s[k];
        if (t.isSymbol("(")) ++depth;
        if (t.isSymbol(")")) --depth;
        if ((t.isWord("INSERT") || t.isWord("UPDATE")) && s.isWord(k + 1, "OR") &&
            isAnyWord(s[k + 2], kConflictResolutions)) {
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
        if (t.isWord("COLLATE") && s.endsOperand(k - 1) && isNamePart(s[k + 1]))
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral("COLLATE"));
        if (t.isWord("GLOB") && s.endsOperand(k - 1) && s.startsOperand(k + 1))
            refuseSyntax(920, "operador relacional inválido", QStringLiteral("GLOB"));
        if (t.isWord("X") && s[k + 1].kind == TokenKind::String && s.touchesPrevious(k + 1))
            refuseSyntax(933, kNotProperlyEnded, t.text + s[k + 1].text);
        if (isAnySymbol(t, kEngineOnlyOperators)) refuseSyntax(911, "caractere inválido", t.text);
        // A comparison is no value in Oracle: after an expression of a select list its parser wants
        // FROM, where SQLite selects 1 or 0.
        if (isAnySymbol(t, kComparisons) && s.inSelectList(k)) refuseSyntax(923, kFromNotFound, t.text);
        // SQLite's shifts "<<" and ">>": Oracle's parser finds no operand after the first "<" or ">".
        if ((t.isSymbol("<") || t.isSymbol(">")) && s[k + 1].kind == TokenKind::Symbol &&
            s[k + 1].text == t.text && s.touchesPrevious(k + 1))
            refuseSyntax(936, "expressão ausente", t.text + t.text);
        if (t.isSymbol("=") && s[k + 1].isSymbol("=") && s.touchesPrevious(k + 1))
            refuseSyntax(936, "expressão ausente", QStringLiteral("=="));
        // SQLite's JSON operators "->" and "->>": Oracle's parser finds no operand after "-".
        if (t.isSymbol("-") && s[k + 1].isSymbol(">") && s.touchesPrevious(k + 1))
            refuseSyntax(936, "expressão ausente",
                         s[k + 2].isSymbol(">") && s.touchesPrevious(k + 2) ? QStringLiteral("->>")
                                                                            : QStringLiteral("->"));
        if (t.isWord("IS") &&
            (s.isWord(k + 1, "DISTINCT") || (s.isWord(k + 1, "NOT") && s.isWord(k + 2, "DISTINCT"))))
            refuseSyntax(908, "palavra-chave NULL não encontrada",
                         s.isWord(k + 1, "NOT") ? QStringLiteral("IS NOT DISTINCT FROM")
                                                : QStringLiteral("IS DISTINCT FROM"));
        if (t.isWord("WITH") && s.isWord(k + 1, "RECURSIVE") && !s.isWord(k + 2, "AS") &&
            !s[k + 2].isSymbol("("))
            refuseSyntax(905, "palavra-chave não encontrada", QStringLiteral("WITH RECURSIVE"));
        if (t.isWord("IS")) refuseIsOperand(s, k);
        if ((t.isWord("ISNULL") || t.isWord("NOTNULL")) && s.endsOperand(k - 1))
            refusePostfixNullTest(s, k, t.text.toUpper());
        if (!definesColumns(k) && t.isWord("NOT") && s.isWord(k + 1, "NULL") && s.endsOperand(k - 1))
            refusePostfixNullTest(s, k, QStringLiteral("NOT NULL"));
        if ((t.isWord("INDEXED") && s.isWord(k + 1, "BY")) || (t.isWord("NOT") && s.isWord(k + 1, "INDEXED")))
            refuseSyntax(933, kNotProperlyEnded,
                         t.isWord("NOT") ? QStringLiteral("NOT INDEXED") : QStringLiteral("INDEXED BY"));
        if (t.isWord("FILTER") && s[k - 1].isSymbol(")") && s[k + 1].isSymbol("(") &&
            s.isWord(k + 2, "WHERE")) {
            if (s.inSelectList(k)) refuseSyntax(923, kFromNotFound, QStringLiteral("FILTER (WHERE"));
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral("FILTER (WHERE"));
        }
        if (t.isWord("WINDOW") && s.isWord(k + 2, "AS") && s[k + 3].isSymbol("(") &&
            isAnyWord(s[s.clauseOf(k)], kClausesBeforeWindow))
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral("WINDOW"));
        // A comma join takes no ON in Oracle: the query ends before it.
        if (bool afterComma = false;
            t.isWord("ON") && s.isWord(s.clauseOf(k, &afterComma), "FROM") && afterComma)
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral(", ... ON"));
        // Rows after the first of VALUES are SQLite's: Oracle's INSERT writes one.
        if (t.isWord("VALUES") && s[k + 1].isSymbol("(") && s[s.closing(k + 1) + 1].isSymbol(","))
            refuseSyntax(933, kNotProperlyEnded, QStringLiteral("VALUES (...), (...)"));
        // SET (c1, c2) = (e1, e2) is SQLite's: Oracle takes a list of columns from a sub-query alone.
        if (t.isSymbol("=") && s[k - 1].isSymbol(")") && s[k + 1].isSymbol("(") &&
            !s.isWord(k + 2, "SELECT") && s.isWord(s.clauseOf(k), "SET") && s.startsSetItem(s.opening(k - 1)))
            refuseSyntax(1767, "a expressão de UPDATE ... SET deve ser uma subconsulta",
                         QStringLiteral("SET (...) = (...)"));
        if (t.isWord("DEFAULT") && s.isWord(k + 1, "VALUES"))
            refuseSyntax(926, "palavra-chave VALUES não encontrada", QStringLiteral("DEFAULT VALUES"));
        if (t.isWord("IN") && s[k + 1].isSymbol("(") && s[k + 2].isSymbol(")"))
            refuseSyntax(936, "expressão ausente", QStringLiteral("IN ()"));
        // SQLite's "x IN table" reads the table a name or a literal ('SYS.SEQUENCES') names; Oracle's
        // IN takes a list or a query in parentheses.
        if (t.isWord("IN") && s.endsOperand(k - 1) && !s[k + 1].isSymbol("("))
            refuseSyntax(936, "expressão ausente", QStringLiteral("IN ") + s[k + 1].text);
        // GENERATED ALWAYS | BY DEFAULT [ON NULL] AS IDENTITY: Oracle's numbering of a column.
        if (t.isWord("IDENTITY") && s.isWord(k - 1, "AS") && definesColumns(k) &&
            (s.isWord(k - 2, "ALWAYS") || s.isWord(k - 2, "DEFAULT") || s.isWord(k - 2, "NULL")))
            unsupported(QStringLiteral("coluna IDENTITY"), QStringLiteral("GENERATED ... AS IDENTITY"));
        if (t.isWord("AUTOINCREMENT") &&
            (s.isWord(k - 1, "KEY") || s.isWord(k - 1, "ASC") || s.isWord(k - 1, "DESC")))
            refuseSyntax(907, "parêntese direito ausente", QStringLiteral("AUTOINCREMENT"));
        if (misplaced && misplaced->token == s.index(k)) {
            // A condition of Oracle's that the stand-in does not carry (REGEXP_LIKE(...)) reads as a
            // bare value: its function is named first, as for any call the stand-in does not have.
            refuseUnknownFunctions(tokens);
            refuseSyntax(misplaced->code, misplaced->oracleText.toUtf8().constData(), misplaced->written);
        }
    }
}

}  // namespace zeldu::oracle
