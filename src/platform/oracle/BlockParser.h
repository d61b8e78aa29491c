#pragma once
// Anonymous PL/SQL blocks as the application sends them: one or more BEGIN ... END; (also joined
// without separators), holding procedure calls (with or without parentheses), DML, COMMIT,
// ROLLBACK, NULL, nested BEGIN ... END, IF SQL%NOTFOUND / SQL%FOUND THEN ... [ELSE ...] END IF and
// FOR r IN (SELECT ...) LOOP ... END LOOP. Anything else (DECLARE, assignments, EXCEPTION, other
// conditions) is refused with an error naming it.
#include <memory>
#include <vector>

#include "platform/oracle/SqlTokenizer.h"
#include "platform/oracle/Translation.h"

namespace zeldu::oracle {

class Dialect;

struct CallArgument {
    QString bindName;                               // a bare bind: its value is passed as bound
    std::shared_ptr<const Translation> expression;  // otherwise "SELECT <expr> FROM DUAL"
};

struct BlockStep {
    enum class Kind { Sql, Call, Commit, Rollback, IfFound, ForLoop };
    Kind kind = Kind::Sql;
    std::shared_ptr<const Translation> sql;  // Sql; ForLoop: the cursor query
    QString procedure;                       // Call
    std::vector<CallArgument> arguments;     // Call
    bool whenFound = false;                  // IfFound: SQL%FOUND (true) or SQL%NOTFOUND (false)
    std::vector<BlockStep> body;             // IfFound (THEN), ForLoop
    std::vector<BlockStep> elseBody;         // IfFound (ELSE)
    QString loopVariable;                    // ForLoop, upper-case
};

struct Block {
    std::vector<BlockStep> steps;
};

// The loop variable's fields reach the loop body as binds named "<VAR>__<COLUMN>".
QString loopFieldBind(const QString& variable, const QString& column);

std::shared_ptr<const Block> parseBlock(const Tokens& tokens, Dialect& dialect);

}  // namespace zeldu::oracle
