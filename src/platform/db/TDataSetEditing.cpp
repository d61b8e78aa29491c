// Edit states and cached updates of TDataSet.
#include <algorithm>

#include "platform/db/DBErrors.h"
#include "platform/db/TDataSet.h"

namespace zeldu {

using detail::TRecord;

namespace {

// Both states hold an unfinished row that must end in Post or Cancel.
bool inEditModes(TDataSetState s) { return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert; }

}  // namespace

void TDataSet::checkCanModify() const {
    if (!cachedUpdates_ && !editableInPlace_)
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

// Ends an open edit before the caller goes on to change rows. Post can throw, for example on a
// null required field; the exception then stops the caller as well and the row stays in its edit
// state.
void TDataSet::CheckBrowseMode() {
    checkActive();
    if (!inEditModes(state_)) return;
    if (rowWritten_) {
        Post();
    } else {
        Cancel();
    }
}

// TField::SetValue calls this with a value already converted. It goes straight into the visible
// row, while the record's status stays as it was until Post.
void TDataSet::setCurrentValue(TField& field, const Variant& value) {
    if (!inEditModes(state_)) throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    TRecord* record = currentRecord();
    record->values[field.Index()] = value;
    writtenFields_[field.Index()] = true;
    rowWritten_ = true;
    notify(TDataEvent::deFieldChange, &field);
}

void TDataSet::Edit() {
    checkActive();
    if (inEditModes(state_)) return;
    checkCanModify();
    // With no row to edit a new one is started instead, and BeforeEdit does not run.
    if (records_.empty()) return Insert();
    if (BeforeEdit) BeforeEdit(*this);
    // Cancel and Delete put this copy back and Post hands it to changes_.edited, so it must be
    // taken before the first write.
    editSaved_ = currentRecord()->values;
    // One flag per field, because setCurrentValue indexes this vector by the field's position.
    writtenFields_.assign(fieldList_.size(), false);
    rowWritten_ = false;
    setState(TDataSetState::dsEdit);
}

// The index may run from 0 to the row count. The new row is visible at once, but changes_ hears of
// it only in Post, so a cancelled insert leaves nothing to undo there.
void TDataSet::insertAt(int index) {
    checkActive();
    CheckBrowseMode();
    checkCanModify();
    auto record = std::make_unique<TRecord>();
    record->id = nextId_++;
    record->values.assign(fieldList_.size(), Variant::null());
    record->status = TUpdateStatus::usInserted;
    records_.insert(records_.begin() + index, std::move(record));
    insertedAt_ = index;
    current_ = index;
    bof_ = eof_ = false;
    writtenFields_.assign(fieldList_.size(), false);
    rowWritten_ = false;
    setState(TDataSetState::dsInsert);
    notify(TDataEvent::deDataSetChange);
    if (AfterInsert) AfterInsert(*this);
}

// In an empty dataset current_ is -1, so the new row goes to position 0.
void TDataSet::Insert() { insertAt(std::max(current_, 0)); }

void TDataSet::Append() {
    checkActive();
    // The open edit must end before the rows are counted. With 3 rows and an unwritten insert the
    // count is 4; cancelling brings it back to 3, and an index of 4 would lie past the end.
    CheckBrowseMode();
    insertAt(int(records_.size()));
}

// Drops the saved values and the insert position, so Post and Cancel must have used both before
// they call this.
void TDataSet::endEdit() {
    editSaved_.clear();
    writtenFields_.clear();
    rowWritten_ = false;
    insertedAt_ = -1;
    setState(TDataSetState::dsBrowse);
    notify(TDataEvent::deRecordChange);
}

// The required fields are checked after BeforePost, so the hook can still fill them in. AfterPost
// runs once the dataset is back in browse state.
void TDataSet::Post() {
    checkActive();
    if (!inEditModes(state_)) return;
    if (BeforePost) BeforePost(*this);
    TRecord* record = currentRecord();
    for (const TField* field : fieldList_)
        if (field->Required() && record->values[field->Index()].isClear())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(field->DisplayLabel()));
    if (editableInPlace_) {
        record->status = TUpdateStatus::usUnmodified;  // nothing to write anywhere
    } else if (state_ == TDataSetState::dsInsert) {
        changes_.inserted(record);
    } else {
        // The saved values go along as the row's state before this edit; endEdit clears them
        // afterwards.
        changes_.edited(record, editSaved_);
    }
    endEdit();
    if (AfterPost) AfterPost(*this);
}

void TDataSet::Cancel() {
    checkActive();
    if (!inEditModes(state_)) return;
    if (state_ == TDataSetState::dsInsert) {
        records_.erase(records_.begin() + insertedAt_);
        // The cursor lands on the row that followed the cancelled one, or on the last row if none
        // did. With 3 rows and a cancelled append at index 3, min(3, 2) gives 2; with no rows left
        // it gives -1.
        current_ = std::min(insertedAt_, int(records_.size()) - 1);
        eof_ = records_.empty();
        bof_ = records_.empty();
    } else {
        currentRecord()->values = editSaved_;
    }
    endEdit();
    if (AfterCancel) AfterCancel(*this);
}

void TDataSet::Delete() {
    checkActive();
    // A row still being inserted is simply cancelled: AfterCancel runs and the delete hooks do
    // not.
    if (state_ == TDataSetState::dsInsert) return Cancel();
    if (records_.empty())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify();
    if (BeforeDelete) BeforeDelete(*this);
    // The unposted edit is undone first, so the deleted record carries the values it had before
    // Edit. The state is set directly here; setState follows once the row is gone.
    if (state_ == TDataSetState::dsEdit) {
        currentRecord()->values = editSaved_;
        editSaved_.clear();
        state_ = TDataSetState::dsBrowse;
    }
    // The record is taken out before its slot is erased so that changes_ can take ownership of it.
    // For an in-memory table it is freed when this method returns.
    std::unique_ptr<TRecord> record = std::move(records_[current_]);
    records_.erase(records_.begin() + current_);
    if (!editableInPlace_) changes_.deleted(std::move(record));  // in-memory rows live only here
    // Deleting the last of 3 rows moves the cursor from 2 to 1; deleting the only row leaves -1.
    current_ = std::min(current_, int(records_.size()) - 1);
    bof_ = eof_ = records_.empty();
    setState(TDataSetState::dsBrowse);
    notify(TDataEvent::deDataSetChange);
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
}

TUpdateStatus TDataSet::UpdateStatus() const {
    const TRecord* record = currentRecord();
    return record ? record->status : TUpdateStatus::usUnmodified;
}

// ---------------------------------------------------------------- cached updates

void TDataSet::SetCachedUpdates(bool on) {
    if (on == cachedUpdates_) return;
    if (Active() && !changes_.empty())
        throw EDatabaseError(QStringLiteral("Cannot change CachedUpdates while updates are pending"));
    cachedUpdates_ = on;
}

bool TDataSet::hasPersistedChange(const TRecord& record) const {
    // An inserted or deleted row counts whatever its fields hold. A modified row is compared with
    // its original values, so a number changed from 5 to 7 and posted back as 5 is no change.
    if (record.status != TUpdateStatus::usModified) return record.status != TUpdateStatus::usUnmodified;
    for (int i = 0; i < int(fieldList_.size()); ++i)
        if (!fieldList_[i]->NotPersisted() && record.values[i] != record.original[i]) return true;
    return false;
}

bool TDataSet::UpdatesPending() const {
    const auto& changed = changes_.changes();
    return std::any_of(changed.begin(), changed.end(),
                       [&](const TRecord* r) { return hasPersistedChange(*r); });
}

std::vector<const TRecord*> TDataSet::pendingRecords() const {
    std::vector<const TRecord*> pending;
    for (const TRecord* r : changes_.changes())
        if (hasPersistedChange(*r)) pending.push_back(r);
    return pending;
}

void TDataSet::CommitUpdates() {
    checkActive();
    changes_.commit(records_);
}

void TDataSet::CancelUpdates() {
    checkActive();
    if (inEditModes(state_)) Cancel();
    // Rows may come back or vanish in the cancel, so the cursor is restored by row id and not by
    // position. If the row is gone, as an inserted one may be, the cursor goes to the first row.
    const TBookmark here = GetBookmark();
    changes_.cancel(records_);
    auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r->id == here; });
    current_ = it != records_.end() ? int(it - records_.begin()) : (records_.empty() ? -1 : 0);
    bof_ = eof_ = records_.empty();
    notify(TDataEvent::deDataSetChange);
}

}  // namespace zeldu
