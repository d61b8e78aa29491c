/*
 * Presents a data source's rows to Qt views and writes edited cells back. Data events arrive in
 * onDataEvent, which chooses between a full reset and a repaint of the current row, then reports
 * where the cursor stands. Column settings live in declared_, while the views work from shown_,
 * the visible copy made at each reset together with the row count rows_. Reads go through
 * fieldIndex and rawValue and leave the cursor alone; setData has to move it to the edited row
 * first.
 */
#include "platform/ui/DataSetModel.h"

#include "platform/core/DisplayFormat.h"
#include "platform/ui/CheckMark.h"
#include "platform/ui/ExceptionRouting.h"

namespace zeldu::ui {

TColumn fieldColumn(const QString& fieldName, const QString& caption, int width, Qt::Alignment alignment) {
    TColumn column;
    column.FieldName = fieldName;
    column.Caption = caption;
    column.ReadOnly = true;
    column.Width = width;
    column.Alignment = alignment;
    return column;
}

// Built on fieldColumn, so the column starts read-only: its boxes show the mark, but flags offers
// no ticking until the caller sets ReadOnly to false.
TColumn checkColumn(const QString& fieldName, const QString& caption, int width, Variant checked,
                    Variant unchecked) {
    TColumn column = fieldColumn(fieldName, caption, width, Qt::AlignCenter);
    column.CheckBox = true;
    column.ValueChecked = std::move(checked);
    column.ValueUnchecked = std::move(unchecked);
    return column;
}

Variant GridRow::value(const QString& fieldName) const {
    const TField* field = dataSet_.FindField(fieldName);
    // A negative index gives no position to read in the row, so such a field yields null just as
    // an unknown name does.
    if (!field || field->Index() < 0) return Variant::null();
    return dataSet_.RowValue(row_, field->Index());
}

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() {
    if (source_) source_->removeListener(listener_);
}

void DataSetModel::setDataSource(TDataSource* source) {
    if (source_) source_->removeListener(listener_);
    source_ = source;
    listener_ = source_ ? source_->addListener([this](TDataEvent e, TField* f) { onDataEvent(e, f); },
                                               [this] {
                                                   // The source is being destroyed when this runs.
                                                   // Clearing the pointer first makes active() false,
                                                   // so the event that follows brings the row count to
                                                   // 0 instead of reading through the dying source.
                                                   source_ = nullptr;
                                                   onDataEvent(TDataEvent::deDataSetChange, nullptr);
                                               })
                        : 0;
    onDataEvent(TDataEvent::deDataSetChange, nullptr);
}

void DataSetModel::setColumns(std::vector<TColumn> columns) {
    declared_ = std::move(columns);
    onDataEvent(TDataEvent::deDataSetChange, nullptr);
}

// Searches declared_, so hidden columns are found too. A change made through the pointer reaches
// the views only at the next reset, and setColumns invalidates the pointer.
TColumn* DataSetModel::columnByField(const QString& fieldName) {
    for (auto& column : declared_)
        if (column.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return &column;
    return nullptr;
}

// Declared columns win even if all of them are hidden; the dataset's own fields are used only when
// none were declared, and then only while it is open.
void DataSetModel::rebuildColumns() {
    shown_.clear();
    if (!declared_.empty()) {
        for (const auto& column : declared_)
            if (column.Visible) shown_.push_back(column);
        return;
    }
    if (!active()) return;
    for (const TField* field : dataSet()->Fields()) {
        if (!field->Visible()) continue;
        TColumn column;
        column.FieldName = field->FieldName();
        shown_.push_back(column);
    }
}

// A changed row count forces a reset whatever the event was: with rows_ at 10, an event that finds
// 11 records resets the model, while one that still finds 10 repaints just the current row. A
// plain scroll with an equal count repaints nothing and only moves the cursor.
void DataSetModel::onDataEvent(TDataEvent event, TField*) {
    const int rows = active() ? dataSet()->RecordCount() : 0;
    const bool reshape = event == TDataEvent::deDataSetChange || event == TDataEvent::deUpdateState;
    if (reshape || rows != rows_) {
        // Qt requires the columns and the row count to change between these two calls, so that
        // views drop their old indexes before either one is different.
        beginResetModel();
        rebuildColumns();
        rows_ = rows;
        endResetModel();
        emit rowsReloaded();
    } else if (event != TDataEvent::deDataSetScroll && rows_ > 0 && dataSet()->RecNo() > 0) {
        // RecNo counts from 1 and model rows from 0, so record 3 is row 2.
        const int row = dataSet()->RecNo() - 1;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    // Sent last, so that after a reset the views receive a row number that fits the new rows.
    if (active() && dataSet()->RecNo() > 0) emit cursorMoved(dataSet()->RecNo() - 1);
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

int DataSetModel::fieldIndex(int column) const {
    if (!active() || column < 0 || column >= int(shown_.size())) return -1;
    const TField* field = dataSet()->FindField(shown_[column].FieldName);
    return field ? field->Index() : -1;
}

Variant DataSetModel::rawValue(int row, int column) const {
    const int at = fieldIndex(column);
    // rows_ dates from the last reset and the dataset may hold fewer records by now, so the row is
    // checked against both counts.
    if (at < 0 || row < 0 || row >= rows_ || row >= dataSet()->RecordCount()) return Variant::null();
    return dataSet()->RowValue(row, at);
}

QString DataSetModel::cellText(int row, int column) const {
    const int at = fieldIndex(column);
    if (at < 0) return QString();
    const TColumn& c = shown_[column];
    // The column's own format takes precedence over the field's.
    const QString format =
        c.DisplayFormat.isEmpty() ? dataSet()->Fields()[at]->DisplayFormat() : c.DisplayFormat;
    return displayText(rawValue(row, column), format);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= int(shown_.size())) return {};
    const TColumn& column = shown_[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            // A check-box cell has no text, otherwise the field value would be drawn beside the
            // box.
            return column.CheckBox ? QVariant() : QVariant(cellText(index.row(), index.column()));
        case Qt::EditRole:
            return toQVariant(rawValue(index.row(), index.column()));
        case Qt::CheckStateRole: {
            if (!column.CheckBox) return {};
            return MarkMatches(rawValue(index.row(), index.column()), column.ValueChecked) ? Qt::Checked
                                                                                           : Qt::Unchecked;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.Alignment);
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            // The handler starts from the column's colours and may replace either. It runs once
            // for each colour role asked for, so painting a cell can call it twice; it should be
            // quick and give the same answer both times.
            CellStyle style{column.Color, column.FontColor};
            if (cellStyle_ && active()) cellStyle_(GridRow(*dataSet(), index.row()), column, style);
            const auto& colour = role == Qt::BackgroundRole ? style.background : style.text;
            return colour ? QVariant(*colour) : QVariant();
        }
        default:
            return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(shown_.size())) return {};
    const TColumn& column = shown_[section];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(column.HeaderAlignment);
    if (role != Qt::DisplayRole) return {};
    // The title falls back from the caption to the field's display label, and to the bare field
    // name when the dataset is closed or lacks the field.
    if (!column.Caption.isEmpty()) return column.Caption;
    const TField* field = active() ? dataSet()->FindField(column.FieldName) : nullptr;
    return field ? field->DisplayLabel() : column.FieldName;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid() || index.column() >= int(shown_.size())) return f;
    const TColumn& column = shown_[index.column()];
    // Cells accept changes only when the dataset caches its updates, whatever the model and column
    // settings say.
    const bool writable = !readOnly_ && !column.ReadOnly && dataSet() && dataSet()->CachedUpdates();
    // A read-only mark is still a cell of its row: it can be clicked to pick the row, not to change it.
    if (column.CheckBox) return writable ? (f | Qt::ItemIsUserCheckable) : f;
    return writable ? (f | Qt::ItemIsEditable) : f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    // Taken as a copy because moving, editing or posting below can raise data events that rebuild
    // shown_, which would leave a reference dangling in the middle of the write.
    const TColumn column = shown_[index.column()];
    TDataSet& ds = *dataSet();
    return runGuarded([&] {
        // SetValue works on the current record, so the cursor must reach the edited row before
        // Edit is called.
        if (ds.RecNo() - 1 != index.row()) ds.GotoBookmark(ds.RowBookmark(index.row()));
        if (ds.State() == TDataSetState::dsBrowse) ds.Edit();
        TField& field = ds.FieldByName(column.FieldName);
        if (column.CheckBox && role == Qt::CheckStateRole) {
            field.SetValue(value.toInt() == Qt::Checked ? column.ValueChecked : column.ValueUnchecked);
            ds.Post();  // a mark counts at once
            return;
        }
        if (role != Qt::EditRole) return;
        const QString text = value.toString();
        // Emptied text is stored as null, not as an empty string. The row stays unposted here,
        // unlike a check mark.
        field.SetValue(text.isEmpty() ? Variant::null() : Variant::fromString(text));
    });
}

QString DataSetModel::summaryText(int column) const {
    if (column < 0 || column >= int(shown_.size())) return QString();
    const TColumn& c = shown_[column];
    switch (c.Summary) {
        case SummaryKind::None:
            return QString();
        case SummaryKind::Count:
            return FormatFloat(c.SummaryFormat, rows_);
        // Reads all rows again on each call, skipping null and non-numeric values: 10.5, null and
        // 4.5 add up to 15.
        case SummaryKind::Sum: {
            double sum = 0;
            for (int row = 0; row < rows_; ++row) {
                const Variant v = rawValue(row, column);
                if (!v.isClear() && v.isNumeric()) sum += v.toDouble();
            }
            return FormatFloat(c.SummaryFormat, sum);
        }
    }
    return QString();
}

}  // namespace zeldu::ui
