#pragma once
// One piece of database work that must be all or nothing, in the connection's transaction:
//
//     TransactionGuard transaction(query.Database());
//     ... statements, ApplyUpdates ...
//     transaction.Commit();
//
// The guard joins the transaction already in progress on the connection (the host's) or starts one.
// Commit commits the transaction in progress, whoever started it; leaving the scope without Commit
// (an exception on the way) rolls back whatever is still in progress, so no half of the work stays
// behind. A statement that commits by itself (a server block ending in COMMIT) ends the transaction
// early; Commit and the rollback then find nothing to do.
namespace zeldu {

class TDatabase;

class TransactionGuard {
  public:
    explicit TransactionGuard(TDatabase& database);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void Commit();
    // True when the transaction was already in progress when the guard began.
    bool Joined() const { return joined_; }

  private:
    TDatabase& database_;
    bool joined_;
    bool committed_ = false;
};

}  // namespace zeldu
