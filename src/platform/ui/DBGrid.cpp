#include "platform/ui/DBGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/CheckMark.h"
#include "platform/ui/ExceptionRouting.h"

namespace zeldu::ui {

namespace {
// Room the item delegate keeps around a cell's text.
constexpr int kCellPadding = 8;
// A column fitted to its rows never grows past this, so one long text does not push the others away;
// nor are more rows than these measured.
constexpr int kBestFitMaximum = 400;
constexpr int kBestFitRows = 1000;
}  // namespace

TDBGridBase::TDBGridBase(QWidget* parent)
    : QWidget(parent),
      view_(new QTableView(this)),
      model_(new DataSetModel(this)),
      footer_(new QWidget(this)) {
    view_->setObjectName(QStringLiteral("view"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click belongs to OnDblClick; editing starts from the keyboard or a second click.
    view_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->verticalHeader()->setDefaultSectionSize(20);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionsClickable(true);
    // Titles keep their font whatever row is selected, so a title that fits its column always does.
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setMinimumSectionSize(16);
    view_->viewport()->installEventFilter(this);
    setFocusProxy(view_);
    footer_->setObjectName(QStringLiteral("footer"));
    footer_->setFixedHeight(fontMetrics().height() + 6);
    footer_->installEventFilter(this);
    footer_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);

    connect(model_, &DataSetModel::cursorMoved, this, &TDBGridBase::followCursor);
    connect(model_, &DataSetModel::rowsReloaded, this, &TDBGridBase::applyColumnWidths);
    connect(model_, &DataSetModel::rowsReloaded, this, &TDBGridBase::refreshFooter);
    connect(model_, &QAbstractItemModel::dataChanged, this, &TDBGridBase::refreshFooter);
    QHeaderView* header = view_->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &TDBGridBase::placeFooter);
    connect(header, &QHeaderView::sectionResized, this, &TDBGridBase::keepWidthGiven);
    // Qt lays the titles out again when the rows are reloaded; those widths are nobody's choice.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++settingWidths_; });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { --settingWidths_; });
    connect(header, &QHeaderView::sectionMoved, this, &TDBGridBase::placeFooter);
    connect(header, &QHeaderView::geometriesChanged, this, &TDBGridBase::placeFooter);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TDBGridBase::placeFooter);
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowPicked(current); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (OnTitleClick && section >= 0 && section < int(Columns().size())) {
            const TColumn column = Columns()[section];
            runGuarded([&] { OnTitleClick(column); });
        }
    });
    connect(view_, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnDblClick) runGuarded(OnDblClick);
    });
}

TDBGridBase::~TDBGridBase() {
    // The model, the view and the footer outlive this part of the grid by a moment.
    model_->disconnect(this);
    view_->horizontalHeader()->disconnect(this);
    view_->horizontalScrollBar()->disconnect(this);
    view_->viewport()->removeEventFilter(this);
    footer_->removeEventFilter(this);
}

void TDBGridBase::setReadOnly(bool on) {
    model_->setReadOnly(on);
    view_->viewport()->update();
}

int TDBGridBase::SelectedIndex() const {
    const int column = view_->currentIndex().column();
    return column < 0 ? 0 : column;
}

void TDBGridBase::setSelectedIndex(int column) {
    if (column < 0 || column >= model_->columnCount()) return;
    const int row = std::max(0, view_->currentIndex().row());
    if (model_->rowCount() == 0) return;
    syncing_ = true;  // the row stays, only the column moves
    view_->setCurrentIndex(model_->index(row, column));
    syncing_ = false;
}

void TDBGridBase::setMultiSelect(bool on) {
    view_->clearSelection();
    view_->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

std::vector<TBookmark> TDBGridBase::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<TBookmark> bookmarks;
    for (int row : rows) bookmarks.push_back(model_->dataSet()->RowBookmark(row));
    return bookmarks;
}

void TDBGridBase::followCursor(int row) {
    if (syncing_ || row < 0 || row >= model_->rowCount()) return;
    syncing_ = true;
    const int column = std::max(0, view_->currentIndex().column());
    const QModelIndex index = model_->index(row, std::min(column, std::max(0, model_->columnCount() - 1)));
    // With multiple selection the marks are the person's; moving the cursor does not change them.
    const bool multi = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
    view_->selectionModel()->setCurrentIndex(
        index, multi ? QItemSelectionModel::NoUpdate
                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

void TDBGridBase::rowPicked(const QModelIndex& current) {
    if (syncing_ || !current.isValid() || !model_->active()) return;
    TDataSet& ds = *model_->dataSet();
    if (ds.RecNo() - 1 == current.row()) return;
    syncing_ = true;
    const bool moved = runGuarded([&] { ds.GotoBookmark(ds.RowBookmark(current.row())); });
    syncing_ = false;
    if (!moved) followCursor(ds.RecNo() - 1);  // the row could not be left (a refused post)
}

void TDBGridBase::setFooterVisible(bool on) {
    footer_->setVisible(on);
    refreshFooter();
}

QString TDBGridBase::footerText(int column) const { return model_->summaryText(column); }

void TDBGridBase::refreshFooter() {
    if (footer_->isHidden()) return;
    while (int(footerLabels_.size()) < model_->columnCount()) {
        auto* label = new QLabel(footer_);
        label->setObjectName(QStringLiteral("footer%1").arg(footerLabels_.size()));
        footerLabels_.push_back(label);
    }
    for (int c = 0; c < int(footerLabels_.size()); ++c) {
        footerLabels_[c]->setVisible(c < model_->columnCount());
        footerLabels_[c]->setText(footerText(c));
    }
    placeFooter();
}

// Each total stands under its own column, aligned as the column's cells, and follows it when the
// columns are resized or scrolled.
void TDBGridBase::placeFooter() {
    if (footer_->isHidden()) return;
    const QHeaderView* header = view_->horizontalHeader();
    const int left = view_->viewport()->geometry().left();
    for (int c = 0; c < int(footerLabels_.size()) && c < model_->columnCount(); ++c) {
        QLabel* label = footerLabels_[c];
        label->setGeometry(left + header->sectionViewportPosition(c), 0, header->sectionSize(c),
                           footer_->height());
        label->setContentsMargins(kCellPadding / 2, 0, kCellPadding / 2, 0);
        label->setAlignment((Columns()[c].Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        label->setVisible(!header->isSectionHidden(c));
    }
}

void TDBGridBase::setColumnAutoWidth(bool on) {
    columnAutoWidth_ = on;
    view_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    applyColumnWidths();
}

// A column the person has widened or narrowed keeps that width; else a column with a width keeps it;
// one without is as wide as its title and its rows' texts.
void TDBGridBase::applyColumnWidths() {
    widths_.clear();
    for (int c = 0; c < model_->columnCount(); ++c) {
        const auto given = widthsGiven_.find(Columns()[c].FieldName.toUpper());
        widths_.push_back(given != widthsGiven_.end() ? given->second
                          : Columns()[c].Width > 0    ? Columns()[c].Width
                                                      : bestFitWidth(c));
    }
    if (columnAutoWidth_) {
        fitColumnsToWidth();
        return;
    }
    const SettingWidths setting(settingWidths_);
    for (int c = 0; c < int(widths_.size()); ++c) view_->horizontalHeader()->resizeSection(c, widths_[c]);
}

// A width the person gave a column by dragging its title's edge stays with the column (by its field,
// so also when other columns are hidden or shown) however often the rows are read again or a row
// changes state. A grid fitted to its width shares its width out again instead.
void TDBGridBase::keepWidthGiven(int column, int, int width) {
    if (settingWidths_ > 0 || columnAutoWidth_ || column < 0 || column >= int(Columns().size())) return;
    widthsGiven_[Columns()[column].FieldName.toUpper()] = width;
}

void TDBGridBase::fitColumnsToWidth() {
    const SettingWidths setting(settingWidths_);
    int total = 0;
    for (int width : widths_) total += width;
    const int room = view_->viewport()->width();
    if (total <= 0 || room <= 0) return;
    int given = 0;
    for (int c = 0; c < int(widths_.size()); ++c) {
        const bool last = c + 1 == int(widths_.size());
        const int width = last ? room - given : widths_[c] * room / total;
        view_->horizontalHeader()->resizeSection(c, std::max(width, 16));
        given += width;
    }
}

int TDBGridBase::bestFitWidth(int column) const {
    int width = view_->horizontalHeader()->sectionSizeHint(column);
    if (Columns()[column].CheckBox) return width;
    const QFontMetrics metrics = view_->fontMetrics();
    const int rows = std::min(model_->rowCount(), kBestFitRows);
    for (int r = 0; r < rows && width < kBestFitMaximum; ++r)
        width = std::max(width, metrics.horizontalAdvance(model_->cellText(r, column)) + kCellPadding);
    return std::min(width, kBestFitMaximum);
}

bool TDBGridBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == view_->viewport() && columnAutoWidth_) fitColumnsToWidth();
        if (watched == footer_ || watched == view_->viewport()) placeFooter();
    }
    return QWidget::eventFilter(watched, event);
}

SheetData TDBGridBase::exportSheet() const {
    SheetData sheet;
    const int columns = model_->columnCount();
    for (int c = 0; c < columns; ++c)
        sheet.headers << model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = 0; r < model_->rowCount(); ++r) {
        std::vector<QVariant> row;
        for (int c = 0; c < columns; ++c) {
            const TColumn& column = model_->columns()[c];
            const Variant value = model_->rawValue(r, c);
            // Numbers and dates keep their kind so the spreadsheet can compute with them; texts and
            // marks are written as shown.
            if (!column.CheckBox && (value.isNumeric() || value.isDate()))
                row.push_back(toQVariant(value));
            else if (column.CheckBox)
                row.push_back(MarkMatches(value, column.ValueChecked) ? QStringLiteral("X") : QString());
            else
                row.push_back(value.isClear() ? QVariant() : QVariant(model_->cellText(r, c)));
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

TDBGrid::TDBGrid(QWidget* parent) : TDBGridBase(parent) {}

TcxGrid::TcxGrid(QWidget* parent) : TDBGridBase(parent) { setFooterVisible(true); }

}  // namespace zeldu::ui
