/*
 * Walks the step tree of a parsed block and runs it on the session inside a savepoint. run copies
 * the binds into a scope, runSteps recurses through IF and FOR bodies, and loops add the fields of
 * each row to that scope. open sets the savepoint only when a step needs it; finish closes it on
 * success and rollback on error. lastRowCount_ carries the count of the last DML step to a later
 * IF and to the result of run.
 */
#include "platform/oracle/BlockExecutor.h"

#include "platform/oracle/ServerPackages.h"
#include "platform/oracle/SqliteStatement.h"

namespace zeldu::oracle {

namespace {

// Looks each parameter up by its upper-case name but binds it under the spelling the translation
// lists. A missing bind raises ORA-01008 instead of passing as null, and surplus binds are
// ignored.
void bindFrom(SqliteStatement& statement, const Translation& translation,
              const std::map<QString, Variant>& binds) {
    for (const QString& name : translation.parameterNames) {
        auto value = binds.find(name.toUpper());
        if (value == binds.end())
            throw OracleError(
                QStringLiteral("ORA-01008: nem todas as variáveis são limitadas (:%1)").arg(name), 1008);
        statement.bind(name, value->second);
    }
}

}  // namespace

int BlockExecutor::run(const Block& block, const std::map<QString, Variant>& binds) {
    // A copy, so the loop fields added along the way never reach the caller's map.
    std::map<QString, Variant> scope = binds;
    try {
        runSteps(block.steps, scope);
    } catch (...) {
        rollback();
        throw;
    }
    finish();
    return std::max(lastRowCount_, 0);
}

void BlockExecutor::open() {
    if (open_) return;
    // A block is taken to write: it holds the write lock from its first step (see beginWrite).
    if (session_.beginWrite(session_.autoCommit())) ownsTransaction_ = true;
    // The transaction has to be under way first: outside one, SQLite lets a savepoint start its
    // own transaction, and the RELEASE would then commit it.
    session_.execControl("SAVEPOINT ORA_BLOCK");
    open_ = true;
}

void BlockExecutor::finish() {
    if (!open_) return;
    session_.execControl("RELEASE ORA_BLOCK");
    open_ = false;
    if (ownsTransaction_) {
        ownsTransaction_ = false;
        session_.endStatementTransaction(true);
    }
}

void BlockExecutor::rollback() {
    // Undo the block's own writes only; the session's earlier pending work stays.
    try {
        if (open_ && session_.inTransaction()) {
            session_.execControl("ROLLBACK TO ORA_BLOCK");
            // ROLLBACK TO undoes the writes but leaves the savepoint on SQLite's stack, so it has
            // to be released as well.
            session_.execControl("RELEASE ORA_BLOCK");
        }
    } catch (const OracleError&) {
        // The savepoint is gone only when a COMMIT step just failed; nothing is left to undo.
    }
    open_ = false;
    if (ownsTransaction_) {
        ownsTransaction_ = false;
        try {
            session_.endStatementTransaction(false);
        } catch (const OracleError&) {
            // The block's own error is on its way to the caller.
        }
    }
}

// Both flags are cleared before the session commits, so the next step opens a new savepoint and a
// later failure undoes only what followed. In INSERT, COMMIT, UPDATE, a failing UPDATE leaves the
// INSERT in place.
void BlockExecutor::commit() {
    if (open_) session_.execControl("RELEASE ORA_BLOCK");
    open_ = false;
    ownsTransaction_ = false;
    session_.commitSession();
}

void BlockExecutor::runSteps(const std::vector<BlockStep>& steps, std::map<QString, Variant>& binds) {
    for (const BlockStep& step : steps) {
        // After a COMMIT or ROLLBACK step, the next step that reaches the database starts anew.
        if (step.kind != BlockStep::Kind::Commit && step.kind != BlockStep::Kind::Rollback &&
            step.kind != BlockStep::Kind::IfFound)
            open();
        switch (step.kind) {
            case BlockStep::Kind::Sql:
                lastRowCount_ = runSql(step.sql, binds);
                break;
            case BlockStep::Kind::Call:
                runCall(step, binds);
                break;
            case BlockStep::Kind::Commit:
                commit();
                break;
            case BlockStep::Kind::Rollback:
                if (open_) session_.execControl("RELEASE ORA_BLOCK");
                open_ = false;
                ownsTransaction_ = false;
                session_.rollbackSession();
                break;
            case BlockStep::Kind::IfFound: {
                // After an UPDATE that changed 0 rows, found is false; IF SQL%NOTFOUND has
                // whenFound false, so the two match and body runs. The -1 before any DML also
                // counts as not found.
                const bool found = lastRowCount_ > 0;
                runSteps(found == step.whenFound ? step.body : step.elseBody, binds);
                break;
            }
            case BlockStep::Kind::ForLoop:
                runLoop(step, binds);
                break;
        }
    }
}

int BlockExecutor::runSql(const std::shared_ptr<const Translation>& sql,
                          const std::map<QString, Variant>& binds) {
    SqliteStatement statement(session_, sql);
    bindFrom(statement, *sql, binds);
    statement.execute();
    return statement.rowsAffected();
}

// Builds the argument values in their written order. Plain binds and loop fields come straight
// from the scope; anything else is computed by a SELECT whose first column is taken. Nothing is
// copied back into binds, and lastRowCount_ keeps its value.
void BlockExecutor::runCall(const BlockStep& step, const std::map<QString, Variant>& binds) {
    std::vector<Variant> args;
    for (const CallArgument& arg : step.arguments) {
        if (!arg.bindName.isEmpty()) {
            auto value = binds.find(arg.bindName);
            if (value == binds.end())
                throw OracleError(
                    QStringLiteral("ORA-01008: nem todas as variáveis são limitadas (:%1)").arg(arg.bindName),
                    1008);
            args.push_back(value->second);
            continue;
        }
        SqliteStatement expression(session_, arg.expression);
        bindFrom(expression, *arg.expression, binds);
        expression.execute();
        expression.next();
        args.push_back(expression.value(0));
        while (expression.next()) {
        }
    }
    ServerPackages::instance().callProcedure(session_, step.procedure, args);
}

// Row fields share the scope with the block's own binds, under names such as REG__COD that each
// new row overwrites. The query itself leaves lastRowCount_ alone, so an IF after the loop tests
// the last DML step, whether in the body or before the loop.
void BlockExecutor::runLoop(const BlockStep& step, std::map<QString, Variant>& binds) {
    // Oracle's cursor reads a consistent snapshot: fetch every row before the body changes them.
    SqliteStatement cursor(session_, step.sql);
    bindFrom(cursor, *step.sql, binds);
    cursor.execute();
    std::vector<std::map<QString, Variant>> rows;
    while (cursor.next()) {
        std::map<QString, Variant> row;
        for (int c = 0; c < cursor.columnCount(); ++c)
            row[loopFieldBind(step.loopVariable, cursor.columnName(c))] = cursor.value(c);
        rows.push_back(std::move(row));
    }
    for (const auto& row : rows) {
        for (const auto& [name, value] : row) binds[name] = value;
        runSteps(step.body, binds);
    }
}

}  // namespace zeldu::oracle
