/*
 * Holds a result's rows in memory and walks them with a cursor. Open fetches through openCursor;
 * setResult binds the columns to TField objects that outlive the result and turns the rows into
 * records with ids and positions. Navigation, Locate and GotoBookmark need an open dataset, call
 * CheckBrowseMode, then change row through moveTo, which updates current_, bof_ and eof_ before
 * notify and AfterScroll tell anyone. Notifications are held back while controls are disabled and
 * merged into one when they are enabled again.
 */
#include "platform/db/TDataSet.h"

#include <algorithm>

#include "platform/db/DBErrors.h"

namespace zeldu {

using detail::TRecord;

TDataSet::TDataSet(const QString& name) : name_(name) {}

TDataSet::~TDataSet() = default;

void TDataSet::checkActive() const {
    if (!Active()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---------------------------------------------------------------- opening

void TDataSet::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    try {
        openCursor();
    } catch (...) {
        // Rows and field bindings left by a half-done open are dropped, so the dataset stays
        // closed and a later Open starts afresh. AfterOpen does not run.
        clearRecords();
        for (TField* f : fieldList_) f->bind(-1, f->DataType());
        fieldList_.clear();
        closeCursor();
        throw;
    }
    // The cursor is placed before setState tells the controls, so they find the first row. One row
    // gives bof_ true and eof_ false; an empty result sets both.
    current_ = records_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = records_.empty();
    setState(TDataSetState::dsBrowse);
    if (AfterOpen) {
        AfterOpen(*this);
        // What the handler set (display formats above all) shows in the controls already drawn.
        notify(TDataEvent::deDataSetChange);
    }
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(*this);
    clearRecords();
    closeCursor();
    setState(TDataSetState::dsInactive);
    if (AfterClose) AfterClose(*this);
}

void TDataSet::removeAllRows() {
    checkActive();
    // The edit is cancelled while its row still exists. The dataset then stays open, with its
    // fields bound and no rows.
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Cancel();
    clearRecords();
    notify(TDataEvent::deDataSetChange);
}

void TDataSet::clearRecords() {
    records_.clear();
    changes_.clear();
    editSaved_.clear();
    writtenFields_.clear();
    rowWritten_ = false;
    insertedAt_ = -1;
    current_ = -1;
    bof_ = eof_ = true;
}

namespace {

// The value as the field type holds it: numbers as doubles (the application's driver runs with integers
// disabled), day serials as dates.
Variant normalized(const Variant& v, TFieldType type) {
    if (v.isClear()) return Variant::null();
    // A numeric 45000 in a date column becomes the date of that serial; on the next line an
    // integral 7 in a float column becomes 7.0.
    if (type == TFieldType::ftDateTime && v.isNumeric()) return Variant::fromDate(v.toDouble());
    if ((type == TFieldType::ftFloat || type == TFieldType::ftUnknown) && v.isIntegral())
        return Variant::fromDouble(v.toDouble());
    return v;
}

TFieldType typeOfValue(const Variant& v) {
    if (v.isNumeric()) return TFieldType::ftFloat;
    if (v.isDate()) return TFieldType::ftDateTime;
    if (v.isString()) return TFieldType::ftString;
    if (v.type() == VarType::Bytes) return TFieldType::ftBlob;
    return TFieldType::ftUnknown;
}

}  // namespace

void TDataSet::setResult(const std::vector<Column>& columns, std::vector<std::vector<Variant>> rows) {
    // Fields the new result lacks keep their TField in fieldStore_ with index -1, so references
    // held by callers stay valid.
    for (TField* f : fieldList_) f->bind(-1, f->DataType());
    fieldList_.clear();
    QStringList used;
    for (int c = 0; c < int(columns.size()); ++c) {
        // A name the result already holds gets the first free suffix: VALOR, VALOR_1, VALOR_2.
        QString name = columns[c].name;
        // The test ignores case, so valor after VALOR becomes valor_1.
        for (int suffix = 1; used.contains(name, Qt::CaseInsensitive); ++suffix)
            name = columns[c].name + QStringLiteral("_%1").arg(suffix);
        used << name;
        TFieldType type = columns[c].type;
        if (type == TFieldType::ftUnknown) {
            // The first value that is not clear decides an undeclared type; a column of nulls
            // stays ftUnknown.
            for (const auto& row : rows)
                if (!row[c].isClear()) {
                    type = typeOfValue(row[c]);
                    break;
                }
        }
        TField& field = PersistentField(name);
        field.bind(c, type);
        fieldList_.push_back(&field);
    }
    records_.clear();
    records_.reserve(rows.size());
    for (auto& row : rows) {
        auto record = std::make_unique<TRecord>();
        // Neither clearRecords nor this method resets nextId_, so a bookmark taken in an earlier
        // result matches no row of this one.
        record->id = nextId_++;
        record->position = int(records_.size());
        // Needs every field bound by the loop above: a row holds one value per column, in column
        // order, and row[c] takes its type from fieldList_[c].
        for (int c = 0; c < int(row.size()); ++c) row[c] = normalized(row[c], fieldList_[c]->DataType());
        record->values = std::move(row);
        records_.push_back(std::move(record));
    }
}

// ---------------------------------------------------------------- fields

TField* TDataSet::FindField(const QString& name) const {
    for (TField* f : fieldList_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f;
    // While closed, fields made ahead by PersistentField are found too, so they can be set up
    // before Open. While open, a field absent from the result is not found.
    if (!Active()) {
        for (const auto& f : fieldStore_)
            if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    }
    return nullptr;
}

TField& TDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name)) return *f;
    throw EDatabaseError(QStringLiteral("%1: Field '%2' not found")
                             .arg(name_.isEmpty() ? QStringLiteral("Query") : name_, name));
}

TField& TDataSet::PersistentField(const QString& name) {
    for (const auto& f : fieldStore_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return *f;
    fieldStore_.push_back(std::make_unique<TField>(this, name));
    return *fieldStore_.back();
}

TRecord* TDataSet::currentRecord() const {
    return current_ >= 0 && current_ < int(records_.size()) ? records_[current_].get() : nullptr;
}

const Variant& TDataSet::currentValue(int index) const {
    static const Variant nullValue = Variant::null();
    const TRecord* record = currentRecord();
    return record ? record->values[index] : nullValue;
}

Variant TDataSet::originalValue(int index) const {
    const TRecord* record = currentRecord();
    if (!record) return Variant::null();
    // The saved original comes first: a record whose original holds 5 answers 5 even while an edit
    // takes its value from 7 to 8. With no original, an edit answers from editSaved_, as values
    // may already have changed.
    if (!record->original.empty()) return record->original[index];
    if (state_ == TDataSetState::dsInsert || record->status == TUpdateStatus::usInserted)
        return Variant::null();
    if (state_ == TDataSetState::dsEdit) return editSaved_[index];
    return record->values[index];
}

bool TDataSet::fieldModified(int index) const {
    return (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) &&
           index < int(writtenFields_.size()) && writtenFields_[index];
}

// ---------------------------------------------------------------- cursor

void TDataSet::moveTo(int index, bool bof, bool eof) {
    current_ = index;
    bof_ = bof;
    eof_ = eof;
    notify(TDataEvent::deDataSetScroll);
    // Runs even while controls are disabled; only notify is held back.
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::First() {
    checkActive();
    CheckBrowseMode();
    if (records_.empty()) return;
    moveTo(0, true, false);
}

void TDataSet::Last() {
    checkActive();
    CheckBrowseMode();
    if (records_.empty()) return;
    moveTo(int(records_.size()) - 1, false, true);
}

void TDataSet::Next() {
    checkActive();
    CheckBrowseMode();
    // eof_ comes one call after the last row is reached: with 3 rows, from row 0, two calls reach
    // row 2 and the third sets eof_, so a loop until eof_ visits the last row too.
    if (current_ + 1 < int(records_.size())) {
        moveTo(current_ + 1);
    } else {
        eof_ = true;  // the cursor stays on the last row
    }
}

void TDataSet::Prior() {
    checkActive();
    CheckBrowseMode();
    if (current_ > 0) {
        moveTo(current_ - 1);
    } else {
        bof_ = true;
    }
}

namespace {

bool keyMatches(const TField& field, const Variant& stored, const Variant& wanted, TLocateOptions options) {
    // A null key finds only null values, and a null value matches no other key.
    if (wanted.isClear() || stored.isClear()) return wanted.isClear() && stored.isClear();
    if (stored.isString() || field.DataType() == TFieldType::ftString) {
        const QString have = stored.toString();
        const QString want = wanted.toString();
        const auto cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return options.partialKey ? have.startsWith(want, cs) : have.compare(want, cs) == 0;
    }
    Variant converted;
    try {
        converted = field.Convert(wanted);
    } catch (const EDatabaseError&) {
        return false;  // a value the field cannot hold matches no row
    }
    if (stored.isNumeric() || stored.isDate()) return stored.toDouble() == converted.toDouble();
    return stored == converted;
}

}  // namespace

bool TDataSet::Locate(const QString& keyFields, const std::vector<Variant>& keyValues,
                      TLocateOptions options) {
    checkActive();
    // Names and counts are checked before CheckBrowseMode, so a wrong call throws with an edit in
    // progress untouched. "COD; LOTE" gives two keys and needs two values.
    std::vector<TField*> keys;
    for (const QString& name : keyFields.split(u';', Qt::SkipEmptyParts))
        keys.push_back(&FieldByName(name.trimmed()));
    if (keys.empty() || keys.size() != keyValues.size())
        throw EDatabaseError(
            QStringLiteral("Locate: %1 key fields but %2 values").arg(keys.size()).arg(keyValues.size()));
    CheckBrowseMode();
    // The search starts at the first row wherever the cursor is and stops at the first match;
    // without one, moveTo is not called.
    for (int row = 0; row < int(records_.size()); ++row) {
        bool all = true;
        for (size_t k = 0; k < keys.size() && all; ++k)
            all = keyMatches(*keys[k], records_[row]->values[keys[k]->Index()], keyValues[k], options);
        if (all) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

TBookmark TDataSet::GetBookmark() const {
    const TRecord* record = currentRecord();
    return record ? record->id : 0;
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
    return bookmark != 0 &&
           std::any_of(records_.begin(), records_.end(), [&](const auto& r) { return r->id == bookmark; });
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    checkActive();
    CheckBrowseMode();
    // Rows are found by id, not by index, so a bookmark follows its row when others come or go.
    for (int row = 0; row < int(records_.size()); ++row)
        if (records_[row]->id == bookmark) return moveTo(row);
    throw EDatabaseError(QStringLiteral("Record not found"));
}

// ---------------------------------------------------------------- controls

void TDataSet::setState(TDataSetState state) {
    state_ = state;
    notify(TDataEvent::deUpdateState);
}

void TDataSet::notify(TDataEvent event, TField* field) {
    if (disableCount_ > 0) {
        // One flag stands for all held events: their kind and field are dropped, and 500 scrolls
        // become a single deDataSetChange in EnableControls.
        pendingDataChange_ = true;
        return;
    }
    if (handlers_.empty()) return;
    const auto handlers = handlers_;  // a handler may remove itself
    // The copy is fixed for this round: a handler removed meanwhile may still be called, and one
    // added waits for the next event.
    for (const auto& [id, handler] : handlers) handler(event, field);
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0) return;
    if (--disableCount_ == 0 && pendingDataChange_) {
        // Cleared before the call, or a handler that disables and enables the controls would set
        // off the same notification again.
        pendingDataChange_ = false;
        notify(TDataEvent::deDataSetChange);
    }
}

int TDataSet::AddDataEventHandler(DataEventHandler handler) {
    handlers_.emplace_back(nextHandlerId_, std::move(handler));
    return nextHandlerId_++;
}

void TDataSet::RemoveDataEventHandler(int id) {
    std::erase_if(handlers_, [&](const auto& h) { return h.first == id; });
}

}  // namespace zeldu
