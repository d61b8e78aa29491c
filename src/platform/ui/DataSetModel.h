#pragma once
// A Qt table model over a data source's dataset: one row per dataset row (read without moving the
// cursor), one column per grid column. Check-box columns write and post at once.
#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/DataSource.h"

namespace zeldu::ui {

enum class SummaryKind { None, Count, Sum };

struct TColumn {
    QString FieldName;
    QString Caption = {};  // empty: the field's display label
    bool Visible = true;
    bool ReadOnly = false;
    bool CheckBox = false;
    Variant ValueChecked = Variant::fromInteger(1);
    Variant ValueUnchecked = Variant::fromInteger(0);
    QString DisplayFormat = {};  // empty: the field's own
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment HeaderAlignment = Qt::AlignCenter;
    std::optional<QColor> Color = {};      // cell background of the column
    std::optional<QColor> FontColor = {};  // text colour of the column
    int Width = 0;                    // pixels; 0: as wide as its title and the rows read (see TDBGridBase)
    SummaryKind Summary = SummaryKind::None;
    QString SummaryFormat = {};  // "Total:,0", ",0.00"
};

// A read-only column of a field, with its caption and width in pixels (0: fitted to its rows).
TColumn fieldColumn(const QString& fieldName, const QString& caption, int width = 0,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A check-box column, centred: the field's values for a ticked and an unticked box.
TColumn checkColumn(const QString& fieldName, const QString& caption, int width, Variant checked,
                    Variant unchecked);

// Read access to one row for colour handlers.
class GridRow {
  public:
    GridRow(const TDataSet& dataSet, int row) : dataSet_(dataSet), row_(row) {}
    int index() const { return row_; }
    // Null when the field does not exist.
    Variant value(const QString& fieldName) const;

  private:
    const TDataSet& dataSet_;
    int row_;
};

struct CellStyle {
    std::optional<QColor> background;
    std::optional<QColor> text;
};
using CellStyleHandler = std::function<void(const GridRow& row, const TColumn& column, CellStyle& style)>;

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit DataSetModel(QObject* parent = nullptr);
    ~DataSetModel() override;

    void setDataSource(TDataSource* source);
    TDataSource* dataSource() const { return source_; }
    TDataSet* dataSet() const { return source_ ? source_->DataSet() : nullptr; }
    bool active() const { return dataSet() && dataSet()->Active(); }

    // The columns; with none set, one column per visible field of the open dataset.
    void setColumns(std::vector<TColumn> columns);
    const std::vector<TColumn>& columns() const { return shown_; }
    TColumn* columnByField(const QString& fieldName);
    void setReadOnly(bool on) { readOnly_ = on; }
    bool readOnly() const { return readOnly_; }
    void setCellStyleHandler(CellStyleHandler handler) { cellStyle_ = std::move(handler); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    Variant rawValue(int row, int column) const;
    QString cellText(int row, int column) const;
    // The footer text of a column ("" without a summary).
    QString summaryText(int column) const;

  signals:
    void cursorMoved(int row);
    void rowsReloaded();

  private:
    void onDataEvent(TDataEvent event, TField* field);
    void rebuildColumns();
    int fieldIndex(int column) const;

    TDataSource* source_ = nullptr;
    int listener_ = 0;
    std::vector<TColumn> declared_;
    std::vector<TColumn> shown_;
    int rows_ = 0;
    bool readOnly_ = false;
    CellStyleHandler cellStyle_;
};

}  // namespace zeldu::ui
