#pragma once
// Static typing of small expressions against the catalogue, so the adapter can tell a DATE from a
// NUMBER where Oracle would (TO_CHAR of a date without format, text binds compared with a column,
// result columns computed from dates). Only what the rewrites need: column references, numbers
// written, products, sums of numbers, functions that give a NUMBER (SUM and AVG too), SYSDATE, TO_DATE,
// TRUNC and ROUND of them, what NVL, MIN, MAX, DECODE and CASE choose from them, a date plus or minus a
// number (date + date and number - date are Oracle's errors, raised as the statement is typed), and a
// scalar sub-query of one.
#include <QHash>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/oracle/Catalog.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

class ExpressionTypes {
  public:
    ExpressionTypes(const Tokens& tokens, Catalog& catalog);

    // Kind of the expression [first, last) as seen from its position; Unknown when it cannot tell.
    ColumnKind kindOf(int first, int last) const;
    // Whether the call of TRUNC or ROUND whose name is at token name is the DATE form: its first
    // argument is a DATE, or a text or a value whose type the adapter cannot tell (a bind, a column
    // of a view it cannot read) with a unit written as text ('MM'), which no NUMBER takes. Any other
    // is the NUMBER form.
    bool roundsADate(int name) const;
    // Whether the first argument of that call is a NUMBER, as the adapter types it: a number written,
    // a NUMBER column, a product, a sum of numbers, a function that gives a NUMBER.
    bool roundsANumber(int name) const;
    const std::vector<QueryBlock>& blocks() const { return blocks_; }
    // The index in blocks() of the block whose SELECT is at selectToken, or -1.
    int blockAt(int selectToken) const;
    // The block of the branch after a UNION / MINUS / INTERSECT that ends blockIndex, or -1.
    int nextBranch(int blockIndex) const;

    struct OutputColumn {
        QString name;  // upper-case, or as quoted
        ColumnKind kind;
    };
    // The result columns of a query block ("*" and "X.*" expanded over tables and inline views);
    // nullopt when a source cannot be expanded.
    std::optional<std::vector<OutputColumn>> outputColumns(int blockIndex) const;

  private:
    struct Source {
        QString table;       // SQLite table name, or empty for an inline view
        int viewBlock = -1;  // index in blocks_ of the inline view's first SELECT
    };
    struct Scope {
        int first, last;                 // token range the scope covers
        QHash<QString, Source> aliases;  // alias -> source
        std::vector<QString> order;      // aliases in FROM order
    };
    // kindOf of [first, last) without the memo: a chain of + and -, a group, a term.
    ColumnKind sumKind(int first, int last) const;
    ColumnKind columnKind(int at, const QString& qualifier, const QString& column) const;
    // A column, qualified column or function call spanning [head, tail] (no top-level + or -).
    ColumnKind termKind(int head, int tail) const;
    // CASE ... END spanning [head, tail]: the kind of the first branch whose kind is known.
    ColumnKind caseKind(int head, int tail) const;
    // [head, tail] is operands joined by * or / at its top level.
    bool isProduct(int head, int tail) const;
    // The parenthesis paired with the one at paren (or the END of a CASE, the CASE of an END), or -1.
    int partnerOf(int paren) const;
    // The first token in [from, last) outside parentheses and CASE ... END that wanted accepts, or -1.
    int firstTopLevel(int from, int last, bool (*wanted)(const Token&)) const;
    std::optional<ColumnKind> kindInSource(const Source& source, const QString& column) const;
    std::optional<std::vector<OutputColumn>> sourceColumns(const Source& source) const;
    void addScope(int first, int last, int listFirst, int listLast);
    const Scope* scopeOfBlock(int blockIndex) const;

    const Tokens& tokens_;
    Catalog& catalog_;
    std::vector<QueryBlock> blocks_;
    std::vector<Scope> scopes_;      // statement target first, then query blocks in order
    std::vector<int> scopeOfBlock_;  // block index -> index in scopes_, or -1
    // The innermost scope at each token and the one around each scope (-1: none), so that a column
    // of a statement of thousands of sub-queries finds its scopes without looking through all.
    std::vector<int> scopeAt_;
    std::vector<int> outerScope_;
    QHash<int, int> blockOfSelect_;  // token of a SELECT -> its block index
    TokenPairs pairs_;               // each parenthesis, CASE and END with its pair
    mutable std::map<int, std::optional<std::vector<OutputColumn>>> outputCache_;
    // kindOf by its first and last significant tokens: a sum nested in parentheses hundreds deep is
    // typed once per level, not once per enclosing level again. A pass that renames a call while it
    // holds the analysis (TRUNC to its DATE form) keeps the call's kind.
    mutable std::unordered_map<qint64, ColumnKind> kinds_;
    mutable std::vector<int> computing_;  // blocks being expanded (guards against cycles)
};

}  // namespace zeldu::oracle
