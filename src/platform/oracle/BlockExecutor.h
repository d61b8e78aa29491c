#pragma once
// Runs a parsed anonymous block on a session. The block is one statement for the transaction
// rules: when it fails, what it wrote since its start (or since its last COMMIT) is undone, and the
// error names the step. A COMMIT inside the block commits the session's pending work, as Oracle does.
#include <map>

#include "platform/oracle/BlockParser.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {

class BlockExecutor {
  public:
    explicit BlockExecutor(SqliteConnection& session) : session_(session) {}

    // binds: upper-case name -> value. Returns the rows the last DML step changed.
    int run(const Block& block, const std::map<QString, Variant>& binds);

  private:
    void runSteps(const std::vector<BlockStep>& steps, std::map<QString, Variant>& binds);
    int runSql(const std::shared_ptr<const Translation>& sql, const std::map<QString, Variant>& binds);
    void runCall(const BlockStep& step, const std::map<QString, Variant>& binds);
    void runLoop(const BlockStep& step, std::map<QString, Variant>& binds);
    void open();    // the block's savepoint (and transaction) before a step that reaches the database
    void finish();  // after the last step
    void commit();
    void rollback();

    SqliteConnection& session_;
    int lastRowCount_ = -1;         // SQL%ROWCOUNT of the last DML; -1 before any
    bool open_ = false;             // the savepoint ORA_BLOCK is set
    bool ownsTransaction_ = false;  // the block began the transaction and ends it (auto-commit)
};

}  // namespace zeldu::oracle
