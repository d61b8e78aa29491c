#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Catalog.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/OracleFunctions.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"
#include "platform/oracle/StatementAuthorizer.h"

namespace zeldu::oracle {

namespace {

// Words of Oracle's syntax, besides the reserved ones (SELECT, VALUES, IN, ...), that a "(" may follow
// without them calling anything: a list (KEY, UNIQUE, ...), a type (CAST) or a clause of DDL (CHECK,
// DEFAULT, ADD, MODIFY, ...).
constexpr const char* kWordsBeforeParenthesis[] = {
    "ADD",     "ALL",    "AND",      "ANY",       "AS",     "BETWEEN", "BY",     "CASE",  "CAST",   "CHECK",
    "DEFAULT", "DELETE", "DISTINCT", "DROP",      "ELSE",   "ESCAPE",  "EXISTS", "FOR",   "FROM",   "GROUP",
    "HAVING",  "IN",     "INSERT",   "INTERSECT", "INTO",   "IS",      "JOIN",   "KEEP",  "KEY",    "LIKE",
    "MINUS",   "MODIFY", "NOT",      "ON",        "OR",     "ORDER",   "OVER",   "PRIOR", "RETURN", "SELECT",
    "SET",     "SOME",   "THEN",     "UNION",     "UNIQUE", "UPDATE",  "USING",  "WHEN",  "WHERE",  "WITH"};

// Oracle's types that take a length, precision or scale in parentheses.
constexpr const char* kTypesWithLength[] = {"NUMBER", "VARCHAR2",  "VARCHAR",   "NVARCHAR2", "CHAR",
                                            "NCHAR",  "CHARACTER", "RAW",       "FLOAT",     "DECIMAL",
                                            "DEC",    "NUMERIC",   "TIMESTAMP", "UROWID"};

// The words Oracle reserves, which alone cannot name a column (WINDOW, OVER, NULLS, JOIN ... can).
constexpr const char* kOracleReservedWords[] = {
    "ACCESS",     "ADD",        "ALL",        "ALTER",   "AND",        "ANY",        "AS",        "ASC",
    "AUDIT",      "BETWEEN",    "BY",         "CHAR",    "CHECK",      "CLUSTER",    "COLUMN",    "COMMENT",
    "COMPRESS",   "CONNECT",    "CREATE",     "CURRENT", "DATE",       "DECIMAL",    "DEFAULT",   "DELETE",
    "DESC",       "DISTINCT",   "DROP",       "ELSE",    "EXCLUSIVE",  "EXISTS",     "FILE",      "FLOAT",
    "FOR",        "FROM",       "GRANT",      "GROUP",   "HAVING",     "IDENTIFIED", "IMMEDIATE", "IN",
    "INCREMENT",  "INDEX",      "INITIAL",    "INSERT",  "INTEGER",    "INTERSECT",  "INTO",      "IS",
    "LEVEL",      "LIKE",       "LOCK",       "LONG",    "MAXEXTENTS", "MINUS",      "MLSLABEL",  "MODE",
    "MODIFY",     "NOAUDIT",    "NOCOMPRESS", "NOT",     "NOWAIT",     "NULL",       "NUMBER",    "OF",
    "OFFLINE",    "ON",         "ONLINE",     "OPTION",  "OR",         "ORDER",      "PCTFREE",   "PRIOR",
    "PRIVILEGES", "PUBLIC",     "RAW",        "RENAME",  "RESOURCE",   "REVOKE",     "ROW",       "ROWID",
    "ROWNUM",     "ROWS",       "SELECT",     "SESSION", "SET",        "SHARE",      "SIZE",      "SMALLINT",
    "START",      "SUCCESSFUL", "SYNONYM",    "SYSDATE", "TABLE",      "THEN",       "TO",        "TRIGGER",
    "UID",        "UNION",      "UNIQUE",     "UPDATE",  "USER",       "VALIDATE",   "VALUES",    "VARCHAR",
    "VARCHAR2",   "VIEW",       "WHENEVER",   "WHERE",   "WITH"};

// After these words a name followed by "(" is a table, view or index with its column list.
constexpr const char* kWordsBeforeTable[] = {"TABLE", "INTO", "REFERENCES", "VIEW", "EXISTS"};

// SQLite's words that are calls of its clock without parentheses. The stand-in's dates are day
// numbers: the UTC text these give would be stored in a DATE column and refused at every later read.
// CURRENT_DATE and CURRENT_TIMESTAMP are Oracle's too (the session's date), which the stand-in does
// not carry; CURRENT_TIME is not Oracle's.
constexpr const char* kOracleClockWords[] = {"CURRENT_DATE", "CURRENT_TIMESTAMP"};
constexpr const char* kEngineOnlyClockWords[] = {"CURRENT_TIME"};

// Oracle's functions the stand-in carries; the adapter's own (ORA_CALL and its kin), which its
// translations call, are none of them.
bool isCallableByName(const QByteArray& name) {
    return isAllowedFunction(name.constData()) && !isAdapterOwnFunction(name.constData());
}

class FunctionCalls : public TokenWalk {
  public:
    explicit FunctionCalls(const Tokens& tokens) : TokenWalk(tokens) {
        const int first = next(-1);
        const int second = next(first);
        createsTrigger_ = isCreateTrigger(tokens);
        std::vector<int> open;
        enclosing_.reserve(tokens.size());
        for (const Token& t : tokens) {
            if (t.isSymbol(")") && !open.empty()) open.pop_back();
            enclosing_.push_back(open.empty() ? -1 : open.back());
            if (t.isSymbol("(")) open.push_back(int(enclosing_.size()) - 1);
        }
        definesColumns_ = (at(first).isWord("CREATE") || at(first).isWord("ALTER")) &&
                          (at(second).isWord("TABLE") || at(next(next(second))).isWord("TABLE"));
        createsIndex_ =
            at(first).isWord("CREATE") &&
            (at(second).isWord("INDEX") || (at(second).isWord("UNIQUE") && at(next(second)).isWord("INDEX")));
    }

    void check() const {
        for (int i = 0; i < int(tokens_.size()); ++i) {
            if (tokens_[i].kind == TokenKind::Word && isAnyWord(tokens_[i], kOracleClockWords))
                unsupported(tokens_[i].text.toUpper(),
                            QStringLiteral("o banco substituto não tem a data da sessão; use SYSDATE"));
            if (tokens_[i].kind == TokenKind::Word && isAnyWord(tokens_[i], kEngineOnlyClockWords))
                throw OracleError(QStringLiteral("ORA-00904: \"%1\": identificador inválido")
                                      .arg(tokens_[i].text.toUpper()),
                                  904);
            if (!isNamePart(tokens_[i]) || at(previous(i)).isSymbol(".")) continue;
            // The whole dotted name, and the "(" after it.
            std::vector<int> parts{i};
            int after = next(i);
            while (at(after).isSymbol(".") && isNamePart(at(next(after)))) {
                parts.push_back(next(after));
                after = next(parts.back());
            }
            if (!at(after).isSymbol("(") || isOuterJoinMarker(after)) continue;
            if (parts.size() == 1 && isCallableByName(tokens_[i].name().toUtf8())) {
                refuseTooFewArguments(i, after);
                continue;
            }
            // How a trigger of the stand-in refuses a row (see refuseSqliteOnlySyntax).
            if (parts.size() == 1 && createsTrigger_ && tokens_[i].isWord("RAISE")) continue;
            if (!callsAFunction(parts, after)) continue;
            // A qualified call reaches a server package of one of the application's schemas.
            if (parts.size() > 1 && isKnownSchema(tokens_[i].name().toUpper())) continue;
            QStringList shown;
            // As Oracle names it: a word upper-case, a quoted name as written.
            for (int part : parts) shown << QStringLiteral("\"%1\"").arg(tokens_[part].name());
            throw OracleError(QStringLiteral("ORA-00904: %1: identificador inválido")
                                  .arg(TrechoVisivel(shown.join(u'.'), 80)),
                              904);
        }
    }

  private:
    // The engine takes any number of arguments for DECODE and would count them only as a row is
    // computed: never for a query without rows, at every INSERT for a column's DEFAULT.
    void refuseTooFewArguments(int name, int open) const {
        if (tokens_[name].name().toUpper() != QLatin1String("DECODE")) return;
        const int close = matchingParen(tokens_, open);
        if (close < 0) return;
        const qsizetype count =
            at(next(open)).isSymbol(")") ? 0 : splitTopLevel(tokens_, open + 1, close, ",").size();
        if (count < 3)
            throw OracleError(QStringLiteral("ORA-00938: argumentos insuficientes para DECODE"), 938);
    }

    // "col (+)": Oracle's outer-join marker, not a call.
    bool isOuterJoinMarker(int open) const {
        const int plus = next(open);
        return at(plus).isSymbol("+") && at(next(plus)).isSymbol(")");
    }

    // Whether the name whose parts end before the "(" at open is called: not a word of the syntax, a
    // type's length, a table's column list nor a WITH query's column list.
    bool callsAFunction(const std::vector<int>& parts, int open) const {
        const Token& name = tokens_[parts.front()];
        const Token& before = at(previous(parts.front()));
        if (isAnyWord(before, kWordsBeforeTable) || (createsIndex_ && before.isWord("ON"))) return false;
        if (parts.size() > 1) return true;
        if (isReservedWord(name) ||
            (name.kind == TokenKind::Word && isAnyWord(name, kWordsBeforeParenthesis)))
            return false;
        if (isAnyWord(name, kTypesWithLength) && isTypePosition(parts.front())) return false;
        // WITH name (columns) AS (query)
        const int close = matchingParen(tokens_, open);
        return !(close >= 0 && at(next(close)).isWord("AS") && at(next(next(close))).isSymbol("("));
    }

    // Whether the word at k is where a type is written: a column's, after its name in the column list
    // of CREATE TABLE or after ADD or MODIFY of ALTER TABLE, or CAST's, after its AS.
    bool isTypePosition(int k) const {
        const int before = previous(k);
        if (at(before).isWord("AS")) {
            const int open = enclosingParen(before);
            return open >= 0 && at(previous(open)).isWord("CAST");
        }
        if (!definesColumns_ || !isNamePart(at(before))) return false;
        if (at(before).kind == TokenKind::Word && isAnyWord(at(before), kOracleReservedWords)) return false;
        const int opener = previous(before);
        if (at(opener).isWord("ADD") || at(opener).isWord("MODIFY")) return true;
        return (at(opener).isSymbol("(") || at(opener).isSymbol(",")) && isColumnList(enclosingParen(before));
    }
    // Whether the "(" at open holds a table's column definitions: it follows the table's name in
    // CREATE TABLE, or ADD or MODIFY of ALTER TABLE (and not a CHECK's or a DEFAULT's expression).
    bool isColumnList(int open) const {
        if (open < 0) return false;
        const int before = previous(open);
        if (at(before).isWord("ADD") || at(before).isWord("MODIFY")) return true;
        const Token& ahead = at(previous(before));
        return isNamePart(at(before)) && (ahead.isWord("TABLE") || ahead.isSymbol("."));
    }
    // The "(" whose parentheses hold token k, or -1.
    int enclosingParen(int k) const { return enclosing_[k]; }

    std::vector<int> enclosing_;
    bool definesColumns_ = false;
    bool createsIndex_ = false;
    bool createsTrigger_ = false;
};

// Oracle's group functions that the engine computes (see StatementAuthorizer.cpp).
constexpr const char* kGroupFunctions[] = {"AVG", "COUNT", "MAX", "MIN", "SUM"};

}  // namespace

bool opensGroupFunction(const Tokens& tokens, int open) {
    const int name = previousSignificant(tokens, open - 1);
    if (name < 0 || !isAnyWord(tokens[name], kGroupFunctions)) return false;
    const int before = previousSignificant(tokens, name - 1);
    if (before >= 0 && tokens[before].isSymbol(".")) return false;
    const int close = matchingParen(tokens, open);
    const int after = close < 0 ? int(tokens.size()) : nextSignificant(tokens, close + 1);
    return !(after < int(tokens.size()) && tokens[after].isWord("OVER"));
}

void refuseUnknownFunctions(const Tokens& tokens) { FunctionCalls(tokens).check(); }

void refuseNestedGroupFunctions(const Tokens& tokens) {
    // Per open parenthesis: whether a group function's, and whether a sub-query's, which starts anew.
    struct Open {
        bool groupFunction;
        bool subquery;
    };
    std::vector<Open> open;
    int groupFunctionsOpen = 0;  // within the innermost query
    std::vector<int> outerCounts;
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[i].isSymbol(")") && !open.empty()) {
            if (open.back().groupFunction) --groupFunctionsOpen;
            if (open.back().subquery) {
                groupFunctionsOpen = outerCounts.back();
                outerCounts.pop_back();
            }
            open.pop_back();
        }
        if (!tokens[i].isSymbol("(")) continue;
        const int first = nextSignificant(tokens, i + 1);
        const Open here{opensGroupFunction(tokens, i),
                        first < int(tokens.size()) && tokens[first].isWord("SELECT")};
        if (here.groupFunction && groupFunctionsOpen > 0) {
            const QString call = tokens[previousSignificant(tokens, i - 1)].text.toUpper();
            // Oracle takes MAX(COUNT(*)) over the groups of a GROUP BY; the engine cannot.
            bool grouped = false;
            for (const QueryBlock& block : findQueryBlocks(tokens))
                if (block.select < i && i < block.end) grouped = block.groupBy >= 0;  // the innermost last
            if (grouped) unsupported(QStringLiteral("função de grupo aninhada"), call);
            throw OracleError(
                QStringLiteral("ORA-00978: função de grupo aninhada sem GROUP BY (%1)").arg(call), 978);
        }
        if (here.subquery) {
            outerCounts.push_back(groupFunctionsOpen);
            groupFunctionsOpen = 0;
        }
        if (here.groupFunction) ++groupFunctionsOpen;
        open.push_back(here);
    }
}

}  // namespace zeldu::oracle
