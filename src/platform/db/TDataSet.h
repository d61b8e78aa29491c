#pragma once
// The rows of an open query, a cursor over them, the edit states and the cached updates. All rows
// are fetched when the dataset opens. After Next past the last row the cursor stays on the last row
// (Eof is true and the fields still read that row), as the printing layouts expect.
//
// Cached updates: with CachedUpdates on, Post, Delete and Cancel change only the rows held here and
// record what changed; ApplyUpdates (TQuery) writes them, CommitUpdates accepts them (the values
// become the new old values), CancelUpdates puts every row back as read. Without cached updates a
// query is read-only; an in-memory table edits its rows in place.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/CachedChanges.h"
#include "platform/db/TField.h"
#include "platform/db/Variant.h"

namespace zeldu {

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
// What a data-aware control is told (see AddDataEventHandler).
enum class TDataEvent {
    deFieldChange,    // a field of the current row was written (the field is passed)
    deRecordChange,   // the current row was replaced (post, cancel)
    deDataSetChange,  // rows added or removed, or many rows changed (EnableControls)
    deDataSetScroll,  // the cursor moved
    deUpdateState,    // the state changed (also open and close)
};

struct TLocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // text keys match when the row's text starts with the value
};

using TBookmark = quint64;  // 0: no bookmark

class TDataSet {
  public:
    using Hook = std::function<void(TDataSet&)>;
    using DataEventHandler = std::function<void(TDataEvent, TField*)>;

    explicit TDataSet(const QString& name = QString());
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    // ---- opening
    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool on) { on ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    // ---- fields
    const std::vector<TField*>& Fields() const { return fieldList_; }
    int FieldCount() const { return int(fieldList_.size()); }
    TField* FindField(const QString& name) const;    // case-insensitive; nullptr when missing
    TField& FieldByName(const QString& name) const;  // EDatabaseError "Field 'X' not found"
    // The field of that name, created ahead of the first Open when needed, so that its settings
    // (NotPersisted, DisplayFormat) hold from the start.
    TField& PersistentField(const QString& name);

    // ---- cursor
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return records_.empty(); }
    int RecordCount() const { return int(records_.size()); }
    int RecNo() const { return current_ + 1; }  // 0 when there is no row
    // Key fields separated by ";"; one value per key field. Moves to the first matching row.
    bool Locate(const QString& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options = {});
    bool Locate(const QString& keyField, const Variant& keyValue, TLocateOptions options = {}) {
        return Locate(keyField, std::vector<Variant>{keyValue}, options);
    }
    TBookmark GetBookmark() const;  // of the current row
    bool BookmarkValid(TBookmark bookmark) const;
    // Grids read every row without moving the cursor: the value of a field (by index) in a row
    // (0-based, in cursor order) and the row's bookmark. Out of range: EDatabaseError.
    const Variant& RowValue(int row, int fieldIndex) const;
    TBookmark RowBookmark(int row) const;
    void GotoBookmark(TBookmark bookmark);  // EDatabaseError "Record not found" when no longer valid

    // ---- editing (needs CachedUpdates, or an in-memory table)
    void Insert();  // a new row before the current one
    void Append();  // a new row after the last one
    void Edit();
    // Refuses a row whose required field is null; the row stays in edit or insert state.
    void Post();
    void Cancel();
    void Delete();
    // Posts a row in edit or insert state that was written to, cancels one that was not.
    void CheckBrowseMode();
    TUpdateStatus UpdateStatus() const;  // of the current row

    // ---- cached updates
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool on);  // EDatabaseError while updates are pending
    // Changes that would be written: rows inserted, deleted, or with a changed persisted field.
    bool UpdatesPending() const;
    void CommitUpdates();
    void CancelUpdates();

    // ---- controls
    void DisableControls() { ++disableCount_; }
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    int AddDataEventHandler(DataEventHandler handler);
    void RemoveDataEventHandler(int id);

    // ---- hooks (an exception thrown by a Before hook stops the operation)
    Hook BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Hook AfterInsert, BeforeEdit, BeforePost, AfterPost, AfterCancel, BeforeDelete, AfterDelete;
    Hook AfterScroll;

  protected:
    // Runs the statement and fills the result with setResult; called by Open.
    virtual void openCursor() = 0;
    virtual void closeCursor() {}
    struct Column {
        QString name;
        TFieldType type;
    };
    // Columns as the database names them (duplicates become NAME_1, NAME_2) and their rows.
    void setResult(const std::vector<Column>& columns, std::vector<std::vector<Variant>> rows);
    // Every cached change in the order it was made (for ApplyUpdates).
    std::vector<const detail::TRecord*> pendingRecords() const;
    bool hasPersistedChange(const detail::TRecord& record) const;
    TField* fieldAt(int index) const { return fieldList_[index]; }
    void checkActive() const;
    // Rows that live only in the dataset (an in-memory table): editable without cached updates.
    void setEditableInPlace(bool on) { editableInPlace_ = on; }
    // Removes every row, leaving the dataset open.
    void removeAllRows();

  private:
    friend class TField;
    const Variant& currentValue(int index) const;
    Variant originalValue(int index) const;
    void setCurrentValue(TField& field, const Variant& value);
    bool fieldModified(int index) const;

    void checkCanModify() const;
    detail::TRecord* currentRecord() const;
    void moveTo(int index, bool bof = false, bool eof = false);
    void insertAt(int index);
    void notify(TDataEvent event, TField* field = nullptr);
    void setState(TDataSetState state);
    void clearRecords();
    void endEdit();

    QString name_;
    TDataSetState state_ = TDataSetState::dsInactive;
    std::vector<std::unique_ptr<TField>> fieldStore_;  // every field ever made, kept alive
    std::vector<TField*> fieldList_;                   // the fields of the open result, in order
    detail::Rows records_;                             // visible rows in order
    detail::CachedChanges changes_;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    quint64 nextId_ = 1;
    bool cachedUpdates_ = false;
    bool editableInPlace_ = false;
    std::vector<Variant> editSaved_;  // the row's values when Edit started
    std::vector<bool> writtenFields_;
    bool rowWritten_ = false;
    int insertedAt_ = -1;
    int disableCount_ = 0;
    bool pendingDataChange_ = false;
    std::vector<std::pair<int, DataEventHandler>> handlers_;
    int nextHandlerId_ = 1;
};

}  // namespace zeldu
