/*
 * Ties Qt widgets to one field of a dataset's current record. Each control has a link that listens
 * to its data source and calls the control's refresh on an event; entries travel the other way,
 * from UpdateRecord into the link's write, which puts the dataset into edit state if needed and
 * sets the field. The edits, memo, date and time controls write when they lose the focus, the
 * check box and lookup list as soon as a choice is made. Flags separate changes made by the code
 * from those made by the person, so a refresh is not written back.
 */
#include "platform/ui/DataControls.h"

#include <QFocusEvent>
#include <QTimer>

#include "platform/ui/CheckMark.h"
#include "platform/ui/ExceptionRouting.h"

namespace zeldu::ui {
namespace {
// Day serial 0, which carries a time that has no date. It is also the date edit's minimum.
const QDate kNullDate(1899, 12, 30);

// Values whose comparison throws count as different, so a write goes ahead and a key search moves
// on to the next row.
bool sameValue(const Variant& a, const Variant& b) {
    try {
        return a == b;
    } catch (...) {
        return false;
    }
}
}  // namespace

// ---- FieldDataLink

FieldDataLink::~FieldDataLink() {
    // The listener captures this link, so it has to leave the source before the link is gone.
    if (source_) source_->removeListener(listenerId_);
}

void FieldDataLink::setDataSource(TDataSource* source) {
    // Uses the id given by the old source, so it must run before both members are replaced. The
    // second callback clears source_, after which no removal is tried.
    if (source_) source_->removeListener(listenerId_);
    source_ = source;
    listenerId_ = source_ ? source_->addListener(
                                [this](TDataEvent, TField*) {
                                    // Events arriving during a write are skipped, or the control
                                    // could fall back to the old value before the new one is set;
                                    // write refreshes once at its end.
                                    if (!writing_) refresh_();
                                },
                                [this] { source_ = nullptr; })
                          : 0;
    refresh_();
}

void FieldDataLink::setDataField(const QString& name) {
    fieldName_ = name;
    refresh_();
}

TField* FieldDataLink::field() const {
    // The field is looked up on each call and not kept, so a closed or exchanged dataset leaves no
    // stale pointer behind.
    if (!source_ || !source_->DataSet() || !source_->DataSet()->Active() || fieldName_.isEmpty())
        return nullptr;
    return source_->DataSet()->FindField(fieldName_);
}

bool FieldDataLink::canWrite() const { return field() != nullptr; }

void FieldDataLink::write(const Variant& value) {
    TField* target = field();
    if (!target) return;
    TDataSet& dataSet = *source_->DataSet();
    // Clears the flag on the early return and on an exception too; left set, it would stop the
    // control from following its source.
    struct Writing {
        bool& flag;
        explicit Writing(bool& f) : flag(f) { flag = true; }
        ~Writing() { flag = false; }
    };
    {
        Writing writing(writing_);
        // While browsing, an equal value returns before Edit, so confirming what is already stored
        // does not open the record. In other states the value is set without this comparison.
        if (dataSet.State() == TDataSetState::dsBrowse) {
            if (sameValue(target->Value(), value)) return;
            dataSet.Edit();
        }
        target->SetValue(value);
    }
    refresh_();  // shows the value as the field keeps it
}

void DataControl::leave(QWidget* self, const QFocusEvent& event) {
    // Another window taking over (a message, a closing window) is not leaving the control.
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason) return;
    // The write precedes OnExit, so the handler finds the new value in the field and does not run
    // after a failure. The timer has the control as its context and is dropped if the control is
    // deleted first.
    const bool written = runGuarded([&] { UpdateRecord(); });
    if (!written) {
        // Back to the control once the focus change under way has ended.
        QTimer::singleShot(0, self, [self] { self->setFocus(); });
        return;
    }
    if (OnExit) runGuarded([&] { OnExit(self); });
}

// ---- TDBEdit

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), DataControl([this] { refresh(); }) {}

void TDBEdit::refresh() {
    const TField* f = Field();
    setText(f ? ui::displayText(*f) : QString());
    setModified(false);
}

void TDBEdit::UpdateRecord() {
    TField* f = Field();
    // Only text changed by the person is written, so tabbing through the edit leaves the record
    // alone.
    if (!f || !isModified()) return;
    const QString typed = text();
    link_.write(typed.isEmpty() ? Variant::null() : Variant::fromString(typed));
    // Not reached when the write throws: the refused text stays marked as modified and the next
    // leave tries it again.
    setModified(false);
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    leave(this, *event);
}

// ---- TDBText

TDBText::TDBText(QWidget* parent) : QLabel(parent), DataControl([this] { refresh(); }) {}

void TDBText::refresh() {
    const TField* f = Field();
    setText(f ? ui::displayText(*f) : QString());
}

// ---- TDBMemo

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), DataControl([this] { refresh(); }) {
    // The signal also fires for setPlainText, hence the flag; only the person's changes set
    // typed_.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (refreshing_) return;
        typed_ = true;
        enforceMaxLength();
    });
}

// Cuts from the end, wherever the typing happened. With a limit of 10, a character typed at
// position 4 of a full text stays, the last one drops off and the cursor stands at 5.
void TDBMemo::enforceMaxLength() {
    if (refreshing_ || maxLength_ <= 0) return;
    const QString text = toPlainText();
    if (text.size() <= maxLength_) return;
    refreshing_ = true;
    QTextCursor cursor = textCursor();
    const int position = std::min(int(cursor.position()), maxLength_);
    setPlainText(text.left(maxLength_));
    // Replacing the text sends the cursor to the start, so a fresh one is moved back to the
    // remembered position.
    cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    refreshing_ = false;
}

void TDBMemo::refresh() {
    refreshing_ = true;
    const TField* f = Field();
    setPlainText(f ? f->AsString() : QString());
    typed_ = false;
    refreshing_ = false;
}

void TDBMemo::UpdateRecord() {
    if (!Field() || !typed_) return;
    const QString typed = toPlainText();
    link_.write(typed.isEmpty() ? Variant::null() : Variant::fromString(typed));
    typed_ = false;
}

void TDBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    leave(this, *event);
}

// ---- TDBCheckBox

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), DataControl([this] { refresh(); }) {
    // setChecked in refresh emits this signal as well; without the flag, showing a record would
    // write to it.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!refreshing_) runGuarded([this] { UpdateRecord(); });
    });
}

void TDBCheckBox::refresh() {
    refreshing_ = true;
    const TField* f = Field();
    setChecked(f && MarkMatches(f->Value(), ValueChecked));
    refreshing_ = false;
}

void TDBCheckBox::UpdateRecord() {
    if (!Field()) return;
    // The error travels on after the refresh, so the caller still learns that the write failed.
    try {
        link_.write(isChecked() ? ValueChecked : ValueUnchecked);
    } catch (...) {
        refresh();  // the field refused: show what it holds
        throw;
    }
}

// ---- TcxDBDateEdit

TcxDBDateEdit::TcxDBDateEdit(QWidget* parent) : QDateEdit(parent), DataControl([this] { refresh(); }) {
    // Qt shows the special text in place of the minimum date, so 30/12/1899 appears blank.
    setMinimumDate(kNullDate);
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

void TcxDBDateEdit::refresh() {
    const TField* f = Field();
    if (!f || f->IsNull())
        clearDate();
    else
        setDate(f->AsDateTime().date());
}

void TcxDBDateEdit::UpdateRecord() {
    TField* f = Field();
    if (!f) return;
    if (isNull()) {
        if (!f->IsNull()) link_.write(Variant::null());
        return;
    }
    // A date-and-time field keeps its time of day: the edit only shows and changes the date.
    if (!f->IsNull()) {
        const QDateTime stored = f->AsDateTime();
        if (stored.date() == date()) return;
        // Changing 05/03/2024 14:30 to the 6th stores 06/03/2024 14:30. A field at midnight, or a
        // null one, gets a plain date below.
        if (stored.time() != QTime(0, 0)) {
            link_.write(Variant::fromDateTime(QDateTime(date(), stored.time())));
            return;
        }
    }
    link_.write(Variant::fromDate(date()));
}

void TcxDBDateEdit::focusOutEvent(QFocusEvent* event) {
    QDateEdit::focusOutEvent(event);
    leave(this, *event);
}

// ---- TcxDBTimeEdit

TcxDBTimeEdit::TcxDBTimeEdit(QWidget* parent) : QTimeEdit(parent), DataControl([this] { refresh(); }) {
    setDisplayFormat(QStringLiteral("HH:mm"));
}

void TcxDBTimeEdit::refresh() {
    const TField* f = Field();
    setTime(f && !f->IsNull() ? f->AsDateTime().time() : QTime(0, 0));
}

void TcxDBTimeEdit::UpdateRecord() {
    TField* f = Field();
    if (!f) return;
    // An empty field shows midnight: leaving it untouched must not store a time on day 0.
    if (f->IsNull() && time() == QTime(0, 0)) return;
    // The field keeps its date part; a null field gets the time on the day serial 0.
    const QDate day = f->IsNull() ? kNullDate : f->AsDateTime().date();
    // Choosing 14:30 over 05/03/2024 08:15 gives 05/03/2024 14:30; over a null field it gives
    // 30/12/1899 14:30.
    const QDateTime value(day, QTime(time().hour(), time().minute()));
    if (!f->IsNull() && f->AsDateTime() == value) return;
    link_.write(Variant::fromDateTime(value));
}

void TcxDBTimeEdit::focusOutEvent(QFocusEvent* event) {
    QTimeEdit::focusOutEvent(event);
    leave(this, *event);
}

// ---- TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent)
    : QComboBox(parent), DataControl([this] { refresh(); }) {
    // activated fires for the person's choice only, not for setCurrentIndex, so refresh does not
    // end up here.
    connect(this, &QComboBox::activated, this,
            [this](int index) { runGuarded([=, this] { chosen(index); }); });
}

TDBLookupComboBox::~TDBLookupComboBox() {
    if (listSource_) listSource_->removeListener(listListener_);
}

void TDBLookupComboBox::setListSource(TDataSource* source) {
    if (listSource_) listSource_->removeListener(listListener_);
    listSource_ = source;
    listListener_ = 0;
    if (listSource_)
        listListener_ = listSource_->addListener(
            [this](TDataEvent event, TField*) {
                // These events can change the rows, so the list is rebuilt. Others matter only
                // without a data source, when the box shows the list's own current row.
                if (event == TDataEvent::deDataSetChange || event == TDataEvent::deUpdateState)
                    reloadList();
                else if (!DataSource())
                    refresh();
            },
            [this] { listSource_ = nullptr; });
    reloadList();
}

// keys_[i] belongs to item i, so both are cleared and filled together. The list stays empty unless
// KeyField and ListField are both found.
void TDBLookupComboBox::reloadList() {
    refreshing_ = true;
    clear();
    keys_.clear();
    TDataSet* list = listSource_ ? listSource_->DataSet() : nullptr;
    if (list && list->Active() && list->FindField(KeyField) && list->FindField(ListField)) {
        const int keyAt = list->FieldByName(KeyField).Index();
        const int textAt = list->FieldByName(ListField).Index();
        for (int row = 0; row < list->RecordCount(); ++row) {
            keys_.push_back(list->RowValue(row, keyAt));
            addItem(list->RowValue(row, textAt).toString());
        }
    }
    // Released before the refresh, which would otherwise return at once and leave the selection
    // addItem made.
    refreshing_ = false;
    refresh();
}

Variant TDBLookupComboBox::KeyValue() const {
    const int index = currentIndex();
    return index >= 0 && index < int(keys_.size()) ? keys_[index] : Variant::null();
}

void TDBLookupComboBox::refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    Variant key = Variant::null();
    if (const TField* f = Field())
        key = f->Value();
    else if (!DataSource() && listSource_ && listSource_->DataSet() && listSource_->DataSet()->Active() &&
             listSource_->DataSet()->FindField(KeyField))
        key = listSource_->DataSet()->FieldByName(KeyField).Value();
    int found = -1;
    // A clear key selects nothing. The search does not stop at a match, so keys 3, 5, 5 with a
    // value of 5 select index 2.
    for (int i = 0; i < int(keys_.size()) && !key.isClear(); ++i)
        if (sameValue(keys_[i], key)) found = i;
    setCurrentIndex(found);
    refreshing_ = false;
}

// With a data source the choice is written to the field and OnExit follows at once; without one,
// it moves the list's dataset to the chosen row.
void TDBLookupComboBox::chosen(int index) {
    if (refreshing_ || index < 0 || index >= int(keys_.size())) return;
    if (DataSource()) {
        if (Field()) link_.write(keys_[index]);
        if (OnExit) OnExit(this);
        return;
    }
    if (listSource_ && listSource_->DataSet()) listSource_->DataSet()->Locate(KeyField, keys_[index]);
}

void TDBLookupComboBox::UpdateRecord() {
    if (!Field()) return;
    link_.write(KeyValue());
}

}  // namespace zeldu::ui
