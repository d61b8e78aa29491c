#pragma once
// Which table a column reference reads, as Oracle scopes names: a reference sees the tables of its
// own query block first, then those of each query around it, then the target of the UPDATE or
// DELETE it is part of. An INSERT's target is no table of its VALUES or its query. The engine scopes
// its rowid's names (OID, _ROWID_) otherwise, and the sequence rules need the same answer.
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

#include "platform/oracle/Catalog.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

// A table, or a query used as one, that a statement's FROM or DML target names.
struct ColumnSource {
    int block = -1;         // the query block whose FROM names it; -1 for an UPDATE's or DELETE's target
    int statement = 0;      // which statement of a trigger's body holds it
    QString qualifier;      // upper-case: its alias, else its own name (empty for a query without alias)
    QString table;          // upper-case "SCHEMA.NAME"; empty for a query in FROM
    QString engineName;     // what the translation qualifies its columns with
    int query = -1;         // the block of a query in FROM, or of the WITH query the name reads
    QSet<QString> columns;  // upper-case
};

class ColumnScopes : public TokenWalk {
  public:
    ColumnScopes(const Tokens& tokens, Catalog& catalog);
    // The source that a reference at token `at` qualified by `qualifier` (upper-case; "SCHEMA.NAME"
    // for a table's full name) reads, innermost scope first; nullptr when none.
    const ColumnSource* qualifiedBy(const QString& qualifier, int at) const;
    // The source whose column an unqualified `column` (upper-case) at `at` reads: one of the innermost
    // scope that has such a column; nullptr when none.
    const ColumnSource* owner(const QString& column, int at) const;
    // Whether `source` is of another scope than the innermost one at `at`.
    bool isOuter(const ColumnSource& source, int at) const;
    // Whether a scope nearer to `at` than source's has a source of the same qualifier.
    bool isShadowed(const ColumnSource& source, int at) const;
    // The innermost query block that holds token `at` (not its own SELECT), or -1.
    int blockOf(int at) const;
    const std::vector<QueryBlock>& blocks() const { return blocks_; }
    // The names of a query block's result columns (upper-case).
    QSet<QString> resultColumns(int block) const;
    // The statement of a trigger's body that holds token `at`.
    int statementOf(int at) const { return statementOf_[at]; }

  private:
    void addSource(int nameStart, int block);
    void addQuerySource(int open, int block);
    int aliasAfter(int last) const;
    QSet<QString> columnsOf(const ColumnSource& source) const;
    // The scopes at `at`, innermost first: query blocks, then -1 for the statement's target.
    std::vector<int> scopesAt(int at) const;
    bool inScope(const ColumnSource& source, int scope, int at) const;
    // The indexes of the sources a scope (a query block, or -1 for the statement's target) names: a
    // statement of thousands of sub-queries would otherwise look through all of them for each name.
    const std::vector<int>& sourcesOf(int scope) const { return sourcesOf_[scope + 1]; }

    Catalog& catalog_;
    std::vector<QueryBlock> blocks_;
    std::vector<int> blockAt_;  // per token: blockOf's answer
    std::vector<int> statementOf_;
    std::vector<ColumnSource> sources_;
    std::vector<std::vector<int>> sourcesOf_;  // per scope, one past its block's index
    QHash<QString, int> withQueries_;          // a WITH query's name -> its block
    mutable QHash<int, QSet<QString>> resultColumns_;
    mutable QSet<int> computing_;
};

}  // namespace zeldu::oracle
