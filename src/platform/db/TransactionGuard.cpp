#include "platform/db/TransactionGuard.h"

#include "platform/db/TDatabase.h"

namespace zeldu {

TransactionGuard::TransactionGuard(TDatabase& database)
    : database_(database), joined_(database.InTransaction()) {
    if (!joined_) database_.StartTransaction();
}

TransactionGuard::~TransactionGuard() {
    if (committed_) return;
    try {
        if (database_.InTransaction()) database_.Rollback();
    } catch (...) {
        // The error that ended the work is on its way to the caller; a failing rollback (a lost
        // connection) must not replace it.
    }
}

void TransactionGuard::Commit() {
    if (database_.InTransaction()) database_.Commit();
    committed_ = true;
}

}  // namespace zeldu
