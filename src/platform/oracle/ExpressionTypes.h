#pragma once
// Static typing of small expressions against the catalogue, so the adapter can tell a DATE from a
// NUMBER where Oracle would (TO_CHAR of a date without format, text binds compared with a column,
// result columns computed from dates). Only what the rewrites need: column references, SYSDATE,
// TRUNC/NVL/MIN/MAX/TO_DATE of them, and a date plus or minus a number.
#include <QHash>
#include <vector>

#include "platform/oracle/Catalog.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

class ExpressionTypes {
public:
    ExpressionTypes(const Tokens& tokens, Catalog& catalog);

    // Kind of the expression [first, last) as seen from its position; Unknown when it cannot tell.
    ColumnKind kindOf(int first, int last) const;
    const std::vector<QueryBlock>& blocks() const { return blocks_; }

private:
    struct Scope {
        int first, last;                  // token range the scope covers
        QHash<QString, QString> aliases;  // alias -> SQLite table name
    };
    ColumnKind columnKind(int at, const QString& qualifier, const QString& column) const;
    void addScope(int first, int last, int listFirst, int listLast);

    const Tokens& tokens_;
    Catalog& catalog_;
    std::vector<QueryBlock> blocks_;
    std::vector<Scope> scopes_;  // statement target first, then query blocks in order
};

}  // namespace zeldu::oracle
