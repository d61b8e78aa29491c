#pragma once
// The cached changes of a dataset's rows: which rows were inserted, changed or deleted since they
// were read or last committed, in the order the changes were made, each changed row keeping its
// values as read, so that the changes can be written, accepted or undone.
#include <QtGlobal>
#include <memory>
#include <vector>

#include "platform/db/Variant.h"

namespace zeldu {

enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

namespace detail {

struct TRecord {
    quint64 id = 0;
    int position = 0;  // place among the rows as read or last committed (CancelUpdates restores it)
    std::vector<Variant> values;
    std::vector<Variant> original;  // as read or last committed; empty while unmodified
    TUpdateStatus status = TUpdateStatus::usUnmodified;
};

using Rows = std::vector<std::unique_ptr<TRecord>>;

class CachedChanges {
  public:
    // A new row was posted.
    void inserted(TRecord* record);
    // An edit was posted; before: the row's values when the edit started.
    void edited(TRecord* record, const std::vector<Variant>& before);
    // The row left the visible rows: one inserted since the last commit is simply forgotten, one that
    // was read is kept until its delete is written.
    void deleted(std::unique_ptr<TRecord> record);

    bool empty() const { return log_.empty(); }
    // The changed rows, deleted ones included, in the order of their first change.
    const std::vector<TRecord*>& changes() const { return log_; }

    // Accepts every change: the rows' values become their values as read, their order the order
    // that cancel restores.
    void commit(Rows& rows);
    // Undoes every change: deleted rows come back, inserted rows go, values are as read, and the
    // rows stand in the order of the last commit.
    void cancel(Rows& rows);
    void clear();

  private:
    void log(TRecord* record);

    Rows deleted_;               // cached deletes, kept for apply
    std::vector<TRecord*> log_;  // rows with cached changes, in order
};

}  // namespace detail
}  // namespace zeldu
