#pragma once
// The dataset grids: a table view over a DataSetModel that follows the dataset's cursor (and moves
// it when the person picks a row), with hidden and read-only columns, check-box columns, colours,
// column widths, a footer of counts and sums under their columns, title click, double click, multiple
// row selection and the export of every row. TDBGrid is the class library's grid; TcxGrid the
// component pack's (footer, Enter handled by the grid itself).
#include <QTableView>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/DataSetModel.h"
#include "platform/ui/SpreadsheetWriters.h"

class QLabel;

namespace zeldu::ui {

class TDBGridBase : public QWidget {
    Q_OBJECT
  public:
    void setDataSource(TDataSource* source) { model_->setDataSource(source); }
    TDataSource* DataSource() const { return model_->dataSource(); }
    void setColumns(std::vector<TColumn> columns) { model_->setColumns(std::move(columns)); }
    const std::vector<TColumn>& Columns() const { return model_->columns(); }
    void setCellStyleHandler(CellStyleHandler handler) { model_->setCellStyleHandler(std::move(handler)); }

    bool ReadOnly() const { return model_->readOnly(); }
    void setReadOnly(bool on);
    // The selected column (0-based among the shown ones).
    int SelectedIndex() const;
    void setSelectedIndex(int column);
    // Multiple row selection: the bookmarks of the selected rows, in row order.
    void setMultiSelect(bool on);
    std::vector<TBookmark> SelectedRows() const;

    void setFooterVisible(bool on);
    QString footerText(int column) const;

    // The columns share the grid's whole width, each in proportion to its width (the component
    // pack's column auto width): no column is left out of sight behind a scroll.
    void setColumnAutoWidth(bool on);
    bool ColumnAutoWidth() const { return columnAutoWidth_; }

    // Every row (not only the selected ones) with the shown columns, as the export writes them.
    SheetData exportSheet() const;

    QTableView* view() const { return view_; }
    DataSetModel* model() const { return model_; }

    // Handlers, each run guarded.
    std::function<void(const TColumn& column)> OnTitleClick;
    std::function<void()> OnDblClick;

    ~TDBGridBase() override;

  protected:
    explicit TDBGridBase(QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void followCursor(int row);
    void rowPicked(const QModelIndex& current);
    void refreshFooter();
    void placeFooter();
    void applyColumnWidths();
    void keepWidthGiven(int column, int oldWidth, int width);
    void fitColumnsToWidth();
    int bestFitWidth(int column) const;

    QTableView* view_;
    DataSetModel* model_;
    QWidget* footer_;
    std::vector<QLabel*> footerLabels_;
    std::vector<int> widths_;  // each shown column's own width, before any fitting to the grid's width
    std::map<QString, int> widthsGiven_;  // by field (upper case): the widths the person gave columns
    bool columnAutoWidth_ = false;
    bool syncing_ = false;
    // Above 0 while the grid itself, or Qt laying the titles out again, sets the columns' widths.
    int settingWidths_ = 0;
    struct SettingWidths {
        explicit SettingWidths(int& count) : count_(count) { ++count_; }
        ~SettingWidths() { --count_; }
        int& count_;
    };
};

class TDBGrid : public TDBGridBase {
    Q_OBJECT
  public:
    explicit TDBGrid(QWidget* parent = nullptr);
};

class TcxGrid : public TDBGridBase {
    Q_OBJECT
  public:
    explicit TcxGrid(QWidget* parent = nullptr);
};

}  // namespace zeldu::ui
