#include <vector>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// Words after which SQLite reads a literal as the name of an index, a trigger, a WITH query or a
// sequence, or as a table's new name (the tables of a statement are checkNamedTables').
constexpr const char* kObjectWords[] = {"INDEX", "TRIGGER", "WITH", "SEQUENCE", "RENAME", "TO", "DROP"};
// Words after which it reads one as a column's name: ALTER TABLE's ADD, MODIFY, [DROP|RENAME] COLUMN,
// UPDATE's SET, and a constraint's name.
constexpr const char* kColumnWords[] = {"COLUMN", "ADD", "MODIFY", "SET", "CONSTRAINT"};
// Words before a "(" whose list names columns: PRIMARY KEY (...), UNIQUE (...), ADD (...), SET (...),
// a join's USING (...).
constexpr const char* kColumnListWords[] = {"KEY", "UNIQUE", "ADD", "MODIFY", "SET", "USING"};
// Words that Oracle writes before a literal of its own: DATE '2025-03-07', LIKE ... ESCAPE '\', a
// column's DEFAULT. After any other name a literal would be the name's alias to SQLite.
constexpr const char* kBeforeLiteral[] = {"DATE",   "TIMESTAMP", "INTERVAL", "ESCAPE",     "DEFAULT",
                                          "RETURN", "PRIOR",     "ZONE",     "IDENTIFIED", "IMMEDIATE",
                                          "USING",  "IF",        "ELSIF",    "WHILE",      "ANY",
                                          "SOME",   "LEADING",   "TRAILING", "BOTH"};
// The prefixes of N'...', Q'[...]', NQ'...', U'...', written against the quote: with a blank between,
// the word is a column and the literal its alias.
constexpr const char* kLiteralPrefixes[] = {"N", "Q", "NQ", "U"};

class LiteralNames : TokenWalk {
  public:
    explicit LiteralNames(const Tokens& tokens) : TokenWalk(tokens) {
        const int first = next(-1);
        const int second = next(first);
        alter_ = at(first).isWord("ALTER");
        createsIndex_ =
            at(first).isWord("CREATE") &&
            (at(second).isWord("INDEX") || (at(second).isWord("UNIQUE") && at(next(second)).isWord("INDEX")));
    }

    void check() {
        // Per parenthesis depth: whether the "(" opened a list of column names, and whether the
        // depth is within a select list.
        std::vector<bool> columnList{false};
        std::vector<bool> selectList{false};
        for (int i = next(-1); i < int(tokens_.size()); i = next(i)) {
            const Token& t = at(i);
            if (t.isSymbol("(")) {
                columnList.push_back(opensColumnList(i));
                selectList.push_back(false);
            } else if (t.isSymbol(")") && columnList.size() > 1) {
                columnList.pop_back();
                selectList.pop_back();
            } else if (t.isWord("SELECT")) {
                // INSERT INTO X (SELECT ...): a query, not the list of X's columns.
                columnList.back() = false;
                selectList.back() = true;
            } else if (t.isWord("FROM")) {
                selectList.back() = false;
            } else if (t.kind == TokenKind::String) {
                checkLiteral(i, columnList.back(), selectList.back());
            }
        }
    }

  private:
    void checkLiteral(int i, bool inColumnList, bool inSelectList) const {
        const Token& before = at(previous(i));
        const Token& after = at(next(i));
        // 'T'.A, T.'A': the qualifier or the column of a qualified name.
        if (before.isSymbol(".") || after.isSymbol(".")) refuse(904, i);
        if (before.isWord("AS")) refuse(asType(i) ? 902 : (inSelectList ? 923 : 933), i);
        // CONNECT BY ... START WITH 'x' = A is a condition.
        if (isAnyWord(before, kObjectWords) &&
            !(before.isWord("WITH") && at(previous(previous(i))).isWord("START")))
            refuse(namesColumn(i) ? 904 : objectNameCode(before), i);
        const bool listed = before.isSymbol(",") || before.isSymbol("(");
        // UPDATE ... SET A = 1, 'B' = 2 names B.
        if (isAnyWord(before, kColumnWords) || (listed && inColumnList) ||
            (before.isSymbol(",") && after.isSymbol("=")))
            refuse(904, i);
        // WITH W AS (...), 'Z' AS (...): the name of a WITH query.
        if (after.isWord("AS") && at(next(next(i))).isSymbol("(")) refuse(903, i);
        const bool prefixed = i > 0 && isAnyWord(at(i - 1), kLiteralPrefixes);
        if (!prefixed && endsOperand(previous(i))) refuse(inSelectList ? 923 : 933, i);
    }

    // Oracle's code for an invalid name of the object the word before it announces.
    static int objectNameCode(const Token& before) {
        if (before.isWord("INDEX")) return 953;
        if (before.isWord("SEQUENCE")) return 2277;
        if (before.isWord("TRIGGER")) return 4070;
        return 903;
    }

    // The "(" at open lists column names: it follows one of kColumnListWords, or the name of a table,
    // view or WITH query (CREATE TABLE X (, INSERT INTO X (, REFERENCES X (, an index's ON X (,
    // WITH W (). A join's ON X ( and START WITH F ( call a function.
    bool opensColumnList(int open) const {
        int name = previous(open);
        if (isAnyWord(at(name), kColumnListWords)) return true;
        if (!isNamePart(at(name)) || isReservedWord(at(name))) return false;
        while (at(previous(name)).isSymbol(".") && isNamePart(at(previous(previous(name)))))
            name = previous(previous(name));
        const Token& word = at(previous(name));
        if (word.isWord("ON")) return createsIndex_;
        if (word.isWord("WITH")) return !at(previous(previous(name))).isWord("START");
        return isAnyWord(word, std::initializer_list<const char*>{"TABLE", "INTO", "REFERENCES", "VIEW"});
    }

    // CAST(x AS 'NUMBER'): the literal stands where a type is named.
    bool asType(int i) const {
        int depth = 0;
        for (int k = previous(i); k >= 0; k = previous(k)) {
            if (at(k).isSymbol(")")) ++depth;
            if (at(k).isSymbol("(") && depth-- == 0) return at(previous(k)).isWord("CAST");
        }
        return false;
    }

    // Within ALTER TABLE, what is dropped or renamed is a column (SQLite's RENAME 'A' TO 'B', or a
    // RENAME COLUMN's new name), but for the table's own RENAME TO.
    bool namesColumn(int i) const {
        const int before = previous(i);
        return alter_ && !(at(before).isWord("TO") && at(previous(before)).isWord("RENAME"));
    }

    // The token at k ends a value or a name, so that a literal after it is an alias to SQLite.
    bool endsOperand(int k) const {
        const Token& t = at(k);
        if (t.isWord("END") || t.isWord("NULL")) return true;
        switch (t.kind) {
            case TokenKind::Word:
                return !isReservedWord(t) && !isAnyWord(t, kBeforeLiteral) && !isAnyWord(t, kObjectWords) &&
                       !isAnyWord(t, kColumnWords);
            case TokenKind::QuotedName:
            case TokenKind::Number:
            case TokenKind::String:
            case TokenKind::Bind:
                return true;
            default:
                return t.isSymbol(")");
        }
    }

    [[noreturn]] void refuse(int code, int i) const {
        const QString literal = ControlesVisiveis(at(i).text);
        switch (code) {
            case 902:
                throw OracleError(QStringLiteral("ORA-00902: tipo de dados inválido (%1)").arg(literal), 902);
            case 903:
                throw OracleError(QStringLiteral("ORA-00903: nome de tabela inválido (%1)").arg(literal),
                                  903);
            case 953:
                throw OracleError(
                    QStringLiteral("ORA-00953: nome de índice ausente ou inválido (%1)").arg(literal), 953);
            case 2277:
                throw OracleError(QStringLiteral("ORA-02277: nome de sequência inválido (%1)").arg(literal),
                                  2277);
            case 4070:
                throw OracleError(QStringLiteral("ORA-04070: nome de trigger inválido (%1)").arg(literal),
                                  4070);
            case 904:
                throw OracleError(QStringLiteral("ORA-00904: %1: identificador inválido").arg(literal), 904);
            case 923:
                throw OracleError(
                    QStringLiteral("ORA-00923: palavra-chave FROM não localizada onde esperada (%1)")
                        .arg(literal),
                    923);
            default:
                throw OracleError(
                    QStringLiteral("ORA-00933: comando SQL não finalizado corretamente (%1)").arg(literal),
                    933);
        }
    }

    bool alter_ = false;
    bool createsIndex_ = false;
};

}  // namespace

void refuseLiteralNames(const Tokens& tokens) { LiteralNames(tokens).check(); }

}  // namespace zeldu::oracle
