/*
 * Keeps a log of pending row changes as plain pointers, while the rows belong to the caller's Rows
 * or, once deleted, to deleted_. A first edit or a delete saves the row's values in original. Both
 * commit and cancel end with the log empty and the remaining rows unmodified, one keeping the new
 * values, the other restoring the saved ones.
 */
#include "platform/db/CachedChanges.h"

#include <algorithm>

namespace zeldu::detail {

void CachedChanges::log(TRecord* record) {
    if (std::find(log_.begin(), log_.end(), record) == log_.end()) log_.push_back(record);
}

void CachedChanges::inserted(TRecord* record) { log(record); }

void CachedChanges::edited(TRecord* record, const std::vector<Variant>& before) {
    // Only the first edit since the last commit saves the old values: 5 changed to 7, then 9,
    // keeps 5. An inserted row stays usInserted.
    if (record->status != TUpdateStatus::usUnmodified || record->values == before) return;
    record->original = before;
    record->status = TUpdateStatus::usModified;
    log(record);
}

void CachedChanges::deleted(std::unique_ptr<TRecord> record) {
    if (record->status == TUpdateStatus::usInserted) {
        // Never written: dropping it from the cache is all there is to do.
        std::erase(log_, record.get());
        return;
    }
    if (record->original.empty()) record->original = record->values;
    record->status = TUpdateStatus::usDeleted;
    log(record.get());
    deleted_.push_back(std::move(record));
}

void CachedChanges::commit(Rows& rows) {
    // The log may point at rows owned by deleted_, so it is walked before clear() frees them.
    for (TRecord* r : log_) {
        r->original.clear();
        r->status = TUpdateStatus::usUnmodified;
    }
    clear();
    for (int i = 0; i < int(rows.size()); ++i) rows[i]->position = i;
}

void CachedChanges::cancel(Rows& rows) {
    for (auto& d : deleted_) rows.push_back(std::move(d));
    deleted_.clear();
    std::erase_if(rows, [](const auto& r) { return r->status == TUpdateStatus::usInserted; });
    for (auto& r : rows) {
        if (!r->original.empty()) r->values = r->original;
        r->original.clear();
        r->status = TUpdateStatus::usUnmodified;
    }
    log_.clear();
    // Rows inserted and committed since the read keep their place instead of following the rows
    // that were read.
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a->position < b->position; });
}

void CachedChanges::clear() {
    log_.clear();
    deleted_.clear();
}

}  // namespace zeldu::detail
