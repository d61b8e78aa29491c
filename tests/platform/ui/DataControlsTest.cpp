/*
 * Drives data-bound edits, labels, a memo, check boxes, date and time edits, lookup combos and
 * grids over small in-memory datasets, mostly in a shown window so that focus, keys and mouse
 * clicks pass through Qt. Values flow from the dataset through a TDataSource to the control; they
 * flow back when an edit loses focus, when UpdateRecord() is called, or directly on a tick or a
 * combo choice. The tests compare what a control shows with the field value, State() and RecNo().
 * Grid model rows count from 0 while RecNo() counts from 1, so model row 1 is record 2.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

#include "MemoryDataSet.h"
#include "QtTestMain.h"
#include "platform/ui/CheckMark.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ExceptionRouting.h"
#include "platform/ui/Form.h"

namespace zeldu::ui {
namespace {

using zeldu::testing::MemoryDataSet;

// The three rows carry the special cases the tests rely on: Gama alone is ticked and has no
// VALOR_FRETE, Beta has no DATA, and Alfa has a null OBS. Changing a value here changes expected
// results further down, such as the footer sum 1500.5 + 250 = 1750.5.
MemoryDataSet freightRows() {
    return MemoryDataSet({{"SELECIONADO", TFieldType::ftFloat},
                          {"CODIGO", TFieldType::ftFloat},
                          {"NOME", TFieldType::ftString},
                          {"VALOR_FRETE", TFieldType::ftFloat},
                          {"DATA", TFieldType::ftDateTime},
                          {"OBS", TFieldType::ftString}},
                         {{0.0, 1.0, "Alfa", 1500.5, Variant::fromDate(QDate(2025, 3, 5)), Variant::null()},
                          {0.0, 2.0, "Beta", 250.0, Variant::null(), "x"},
                          {1.0, 3.0, "Gama", Variant::null(), Variant::fromDate(QDate(2025, 3, 7)), "y"}});
}

// GoogleTest builds a new fixture for each test, so edits made to rows_ in one test are not seen
// by the next. Member order matters: members are built from top to bottom and destroyed in
// reverse.
class DataControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zeldu::testing::testApplication();
        // Collects exceptions handed to the application handler as text in errors_, so a test can
        // count them and go on. The former handler is kept for TearDown.
        previous_ =
            setApplicationExceptionHandler([this](std::exception_ptr e) { errors_ << exceptionMessage(e); });
        rows_.Open();
        window_.show();
        window_.activateWindow();
        // Keyboard focus goes to a widget of the active window, so the focus tests need the window
        // active before they start. ASSERT stops the test here if it does not become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    // The installed handler captures this, so it has to be replaced before the fixture is
    // destroyed.
    void TearDown() override { setApplicationExceptionHandler(previous_); }

    // Binds a new control to one field of rows_ and hands it back with its own type. The window
    // becomes its owner, which is why the tests create controls with new and never delete them.
    template <typename T>
    T* place(T* control, const QString& field) {
        // setParent() hides a widget, even one that was visible, so show() has to come after it.
        control->setParent(&window_);
        control->setObjectName(field);
        control->setDataSource(&source_);
        control->setDataField(field);
        control->show();
        return control;
    }

    // Declared first so that the application object exists before window_ is constructed, since Qt
    // needs one before any widget. SetUp would be too late, because it runs after the members are
    // built.
    bool appReady_ = (zeldu::testing::testApplication(), true);
    MemoryDataSet rows_ = freightRows();
    TDataSource source_{&rows_};
    // Declared after rows_ and source_ and therefore destroyed before them, so the controls it
    // owns go away while their data source still exists.
    TForm window_;
    QStringList errors_;
    ExceptionHandler previous_;
};

// Follows one edit through its whole cycle: show the row, take keys, write on leaving, drop the
// change, move to the next row. The second edit is there to receive the focus.
TEST_F(DataControlsTest, EditShowsTheRowAndWritesOnLeaving) {
    auto* name = place(new TDBEdit, "NOME");
    auto* other = place(new TDBEdit, "CODIGO");
    int exits = 0;
    name->OnExit = [&](QObject* sender) {
        ++exits;
        EXPECT_EQ(sender, name);
    };
    EXPECT_EQ(name->text(), "Alfa");
    name->setFocus();
    // setFocus() leaves the cursor at the end of "Alfa" with nothing selected, so the key is
    // appended and gives "Alfa!".
    QTest::keyClicks(name, "!");
    EXPECT_EQ(rows_.State(), TDataSetState::dsBrowse);  // nothing written while typing
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(rows_.State(), TDataSetState::dsEdit);
    EXPECT_EQ(rows_.FieldByName("NOME").AsString(), "Alfa!");
    EXPECT_EQ(exits, 1);
    // Cancel drops the pending edit, and the control must show the stored "Alfa" again without
    // being told to reload.
    rows_.Cancel();
    EXPECT_EQ(name->text(), "Alfa");
    rows_.Next();
    EXPECT_EQ(name->text(), "Beta");
}

// "abc" is no number, so the float field refuses it when the edit is left. The refusal must reach
// the application handler, not escape from the focus change.
TEST_F(DataControlsTest, ARefusedValueIsReportedAndTheEditKeepsTheFocusAndText) {
    auto* value = place(new TDBEdit, "VALOR_FRETE");
    auto* other = place(new TDBEdit, "NOME");
    value->setFocus();
    // The whole old text is selected so that typing replaces it; otherwise "abc" would join the
    // amount already shown.
    value->selectAll();
    QTest::keyClicks(value, "abc");
    other->setFocus();
    // The event queue is run twice before the checks, leaving room for work that the focus change
    // itself puts off.
    QApplication::processEvents();
    QApplication::processEvents();
    // Exactly one error is expected: giving the focus back to the refused edit must not report it
    // again.
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), value);
    EXPECT_EQ(value->text(), "abc");
    EXPECT_DOUBLE_EQ(rows_.FieldByName("VALOR_FRETE").AsFloat(), 1500.5);
}

// The display format is set in AfterOpen, which runs on Open(), so the dataset is closed, given
// its handler and opened again. The label is bound while the dataset is still closed and has to
// pick up both the value and the format: 1500.5 becomes "1.500,50".
TEST_F(DataControlsTest, ATextShowsTheDisplayFormatSetAfterOpening) {
    rows_.Close();
    rows_.AfterOpen = [](TDataSet& q) { q.FieldByName("VALOR_FRETE").SetDisplayFormat("##,###,##0.00"); };
    auto* text = place(new TDBText, "VALOR_FRETE");
    rows_.Open();
    EXPECT_EQ(text->text(), "1.500,50");
}

// Binding depends on the shared data source, not on the window: these controls sit in a second
// form that is never shown, yet they follow rows_ to its last record.
TEST_F(DataControlsTest, ControlsOfAnotherWindowFollowTheSameRow) {
    TForm otherWindow;
    auto* text = new TDBText(&otherWindow);
    text->setDataSource(&source_);
    text->setDataField("NOME");
    auto* memo = new TDBMemo(&otherWindow);
    memo->setDataSource(&source_);
    memo->setDataField("OBS");
    memo->setMaxLength(5);
    rows_.Last();
    EXPECT_EQ(text->text(), "Gama");
    // The limit of 5 also cuts text set by code, not just typed keys: "123456789" is kept as
    // "12345", and that shorter text is what UpdateRecord() writes.
    memo->setPlainText("123456789");
    EXPECT_EQ(memo->toPlainText(), "12345");
    memo->UpdateRecord();
    EXPECT_EQ(rows_.FieldByName("OBS").AsString(), "12345");
}

// Takes each kind of control through a write to its field. The steps build on each other: the date
// written first is the one the time edit later joins, and the posted row is the one the bound
// combo reads.
TEST_F(DataControlsTest, CheckBoxDateAndLookupWriteTheirValues) {
    auto* check = place(new TDBCheckBox, "SELECIONADO");
    check->ValueChecked = 1;
    check->ValueUnchecked = 0;
    // The two values are assigned after place() has bound the control, so refresh() is needed to
    // compare the row with them.
    check->refresh();
    auto* date = place(new TcxDBDateEdit, "DATA");
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(date->date(), QDate(2025, 3, 5));
    // A click writes the field at once; unlike the date edit below, no UpdateRecord() is needed.
    check->click();
    EXPECT_DOUBLE_EQ(rows_.FieldByName("SELECIONADO").AsFloat(), 1.0);
    date->setDate(QDate(2025, 4, 1));
    date->UpdateRecord();
    EXPECT_EQ(rows_.FieldByName("DATA").AsDateTime().date(), QDate(2025, 4, 1));
    auto* time = place(new TcxDBTimeEdit, "DATA");
    time->setTime(QTime(14, 45));
    time->UpdateRecord();  // the time joins the field's date
    EXPECT_EQ(rows_.FieldByName("DATA").AsDateTime(), QDateTime(QDate(2025, 4, 1), QTime(14, 45)));
    // Clearing the date empties the whole field, so the 14:45 written just before goes with it.
    date->clearDate();
    date->UpdateRecord();
    EXPECT_TRUE(rows_.FieldByName("DATA").IsNull());
    rows_.Post();

    MemoryDataSet companies({{"CODIGO_EMPRESA", TFieldType::ftFloat}, {"RAZAO_SOCIAL", TFieldType::ftString}},
                            {{1.0, " 01 - Matriz"}, {2.0, " 02 - Filial"}});
    companies.Open();
    TDataSource companySource(&companies);
    // This combo gets a list source but no data source, so it shows the list's current record and
    // works as a navigator for that list.
    auto* combo = new TDBLookupComboBox(&window_);
    combo->KeyField = "CODIGO_EMPRESA";
    combo->ListField = "RAZAO_SOCIAL";
    combo->setListSource(&companySource);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), " 01 - Matriz");
    emit combo->activated(1);  // without a data source the list's cursor moves
    EXPECT_EQ(companies.RecNo(), 2);

    // The list cursor stands on record 2 by now, yet the text must be that of record 1, because a
    // bound combo takes its entry from the row's key and not from the list's cursor.
    auto* bound = place(new TDBLookupComboBox, "CODIGO");
    bound->KeyField = "CODIGO_EMPRESA";
    bound->ListField = "RAZAO_SOCIAL";
    bound->setListSource(&companySource);
    EXPECT_EQ(bound->currentText(), " 01 - Matriz");  // the row's CODIGO is 1
    emit bound->activated(1);                         // with a data source the key is written
    EXPECT_DOUBLE_EQ(rows_.FieldByName("CODIGO").AsFloat(), 2.0);
    EXPECT_EQ(companies.RecNo(), 2);
}

// A trip's return is one date-and-time field shown by a date edit and a time edit: passing through
// either must not change what the other shows, and an empty field stays empty.
TEST_F(DataControlsTest, DateAndTimeEditsKeepEachOthersPartAndLeaveAnEmptyFieldAlone) {
    auto* date = place(new TcxDBDateEdit, "DATA");
    auto* time = place(new TcxDBTimeEdit, "DATA");
    // Gives Alfa a time of day as well as a date, because the date-only value in the test rows
    // could not show whether 18:30 survives the date edit.
    rows_.Edit();
    rows_.FieldByName("DATA").SetValue(Variant::fromDateTime(QDateTime(QDate(2025, 3, 5), QTime(18, 30))));
    date->UpdateRecord();  // same date: nothing written, the time stays
    EXPECT_EQ(rows_.FieldByName("DATA").AsDateTime(), QDateTime(QDate(2025, 3, 5), QTime(18, 30)));
    date->setDate(QDate(2025, 3, 6));
    date->UpdateRecord();  // a new date keeps the stored time of day
    EXPECT_EQ(rows_.FieldByName("DATA").AsDateTime(), QDateTime(QDate(2025, 3, 6), QTime(18, 30)));
    rows_.Cancel();

    rows_.Next();  // Beta: no date
    ASSERT_TRUE(rows_.FieldByName("DATA").IsNull());
    // Both edits are flushed on an empty field. Neither may turn "nothing entered" into a midnight
    // or a default date.
    time->UpdateRecord();
    date->UpdateRecord();
    EXPECT_TRUE(rows_.FieldByName("DATA").IsNull());
    EXPECT_EQ(rows_.State(), TDataSetState::dsBrowse);  // nothing was written, so no edit began
}

// Uses explicit columns, one of them hidden. Model columns and footer numbers count the visible
// ones: 0 is SELECIONADO, 1 is NOME and 2 is VALOR_FRETE, although the last two sit at 2 and 3 in
// the vector.
TEST_F(DataControlsTest, GridShowsFormatsColoursFooterAndFollowsTheCursor) {
    auto* grid = new TcxGrid(&window_);
    grid->setObjectName("cxGrid1");
    grid->setDataSource(&source_);
    std::vector<TColumn> columns(4);
    columns[0] = {.FieldName = "SELECIONADO", .CheckBox = true};
    columns[1] = {.FieldName = "CODIGO", .Visible = false};
    columns[2] = {.FieldName = "NOME",
                  .Caption = "Nome",
                  .ReadOnly = true,
                  .Summary = SummaryKind::Count,
                  .SummaryFormat = "Total:,0"};
    columns[3] = {.FieldName = "VALOR_FRETE",
                  .DisplayFormat = ",0.00",
                  .Color = QColor(Qt::yellow),
                  .Summary = SummaryKind::Sum,
                  .SummaryFormat = ",0.00"};
    grid->setColumns(columns);
    // The handler gets the whole row, so one cell's style can depend on another field. A cell it
    // leaves alone reports no foreground at all, as checked for Alfa below.
    grid->setCellStyleHandler([](const GridRow& row, const TColumn& column, CellStyle& style) {
        if (column.FieldName == "NOME" && row.value("SELECIONADO").toDouble() == 1)
            style.text = QColor(Qt::red);
    });
    DataSetModel* model = grid->model();
    ASSERT_EQ(model->columnCount(), 3);  // the hidden column is left out
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Nome");
    EXPECT_EQ(model->data(model->index(0, 2), Qt::DisplayRole).toString(), "1.500,50");
    // Gama's amount is null and shows as empty text, not as "0,00".
    EXPECT_EQ(model->data(model->index(2, 2), Qt::DisplayRole).toString(), "");
    EXPECT_EQ(model->data(model->index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(model->data(model->index(2, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::ForegroundRole).isValid());
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid->footerText(1), "Total:3");
    // The null amount adds nothing to the sum, 1500.5 + 250 = 1750.5, while the count beside it
    // still takes in the three rows.
    EXPECT_EQ(grid->footerText(2), "1.750,50");
    EXPECT_EQ(grid->findChild<QLabel*>("footer1")->text(), "Total:3");

    // Picking a row moves the dataset; moving the dataset moves the grid.
    grid->view()->setCurrentIndex(model->index(1, 1));
    EXPECT_EQ(rows_.RecNo(), 2);
    rows_.Last();
    EXPECT_EQ(grid->view()->currentIndex().row(), 2);

    // A check-box column is written and posted at once, and the footer follows changed values.
    EXPECT_TRUE(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // The tick was made on row 0 while the dataset stood on Gama. The grid has to move to that
    // record, write 1 and post, which leaves the browse state, record 1 and an update still
    // pending.
    EXPECT_EQ(rows_.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(rows_.RecNo(), 1);
    EXPECT_DOUBLE_EQ(rows_.FieldByName("SELECIONADO").AsFloat(), 1.0);
    EXPECT_TRUE(rows_.UpdatesPending());
    grid->setReadOnly(true);
    // Row 1 is unticked, so this tick would be a real change; it is refused because the whole grid
    // is read-only.
    EXPECT_FALSE(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
}

// No columns are set here, so the grid shows the dataset's fields in their own order and NOME is
// section 2.
TEST_F(DataControlsTest, GridTitleClickDoubleClickSelectionAndExport) {
    auto* grid = new TDBGrid(&window_);
    grid->setDataSource(&source_);
    // The clicks below are aimed by section and cell positions, so the grid needs a size and must
    // be shown first.
    grid->resize(400, 200);
    grid->show();
    QStringList clicked;
    grid->OnTitleClick = [&](const TColumn& column) { clicked << column.FieldName; };
    int doubleClicks = 0;
    grid->OnDblClick = [&] { ++doubleClicks; };
    QHeaderView* header = grid->view()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, 5));
    EXPECT_EQ(clicked, QStringList{"NOME"});
    const QRect cell = grid->view()->visualRect(grid->model()->index(1, 1));
    // A real double click: press and release, then the second press arrives as a double click.
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->view()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(doubleClicks, 1);

    grid->setMultiSelect(true);
    auto* selection = grid->view()->selectionModel();
    // Gama is selected before Alfa on purpose: SelectedRows() must answer in row order, not in the
    // order of selection.
    selection->select(grid->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(grid->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const auto selected = grid->SelectedRows();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0], rows_.RowBookmark(0));
    EXPECT_EQ(selected[1], rows_.RowBookmark(2));

    const SheetData sheet = grid->exportSheet();
    // Without captions the field names serve as headers.
    EXPECT_EQ(sheet.headers, (QStringList{"SELECIONADO", "CODIGO", "NOME", "VALOR_FRETE", "DATA", "OBS"}));
    ASSERT_EQ(sheet.rows.size(), 3u);  // every row, not only the selected ones
    EXPECT_EQ(sheet.rows[0][2].toString(), "Alfa");
    // The sheet carries the number itself and not the display text, and Beta's missing date
    // becomes an invalid value.
    EXPECT_DOUBLE_EQ(sheet.rows[0][3].toDouble(), 1500.5);
    EXPECT_FALSE(sheet.rows[1][4].isValid());
}

// Each case pairs a stored value with a column's mark. Numbers and numeric text match across
// kinds, such as 1.0 with "1", other text matches as text, and a null stored value never matches,
// not even a null mark.
TEST(CheckMark, StoredValueAndMarkCompareByValueWhateverTheirKinds) {
    const struct Case {
        Variant stored;
        Variant mark;
        bool matches;
    } cases[] = {
        {Variant::fromInteger(1), Variant::fromString("1"), true},  // a query's number, a column's text
        {Variant::fromString("1"), Variant::fromInteger(1), true},
        {Variant::fromDouble(1.0), Variant::fromString("1"), true},
        {Variant::fromDouble(1.0), Variant::fromInteger(1), true},
        {Variant::fromInteger(0), Variant::fromString("1"), false},
        {Variant::fromString("S"), Variant::fromString("S"), true},
        {Variant::fromString("N"), Variant::fromString("S"), false},
        {Variant::fromString("S"), Variant::fromInteger(1), false},  // a text that is no number
        {Variant::null(), Variant::fromString("1"), false},
        {Variant::null(), Variant::null(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkMatches(c.stored, c.mark), c.matches)
            << c.stored.toString().toStdString() << " / " << c.mark.toString().toStdString();
}

// The marks are numbers; the columns and the check box give their checked value as the text "1".
TEST_F(DataControlsTest, ATextMarkTicksANumberAndAClickClearsIt) {
    // The stored marks are doubles and the column's are text, so the tick for Gama depends on the
    // comparison by value: 1.0 matches "1".
    auto* grid = new TcxGrid(&window_);
    grid->setDataSource(&source_);
    TColumn mark =
        checkColumn("SELECIONADO", "Enviar", 60, Variant::fromString("1"), Variant::fromString("0"));
    // checkColumn() gives a read-only column, so a mark that a click may change has to be released
    // here.
    mark.ReadOnly = false;
    grid->setColumns({mark, fieldColumn("NOME", "Nome", 120)});
    grid->resize(300, 200);
    grid->show();
    DataSetModel* model = grid->model();
    QStringList ticks;
    for (int row = 0; row < 3; ++row)
        ticks << (model->data(model->index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked ? "x" : "-");
    EXPECT_EQ(ticks, (QStringList{"-", "-", "x"}));

    // The click goes 10 px in from the cell's left edge, where the check box is drawn, and not to
    // the middle of the 60 px column. The rectangle is used for both clicks.
    const QRect gama = grid->view()->visualRect(model->index(2, 0));
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      QPoint(gama.left() + 10, gama.center().y()));
    EXPECT_EQ(model->data(model->index(2, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The click also made Gama the current record, so FieldByName() reads the row just changed.
    EXPECT_EQ(rows_.FieldByName("SELECIONADO").AsFloat(), 0.0);
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      QPoint(gama.left() + 10, gama.center().y()));
    EXPECT_EQ(model->data(model->index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    // A ticked mark is exported as the text "X", not as its stored 1.
    EXPECT_EQ(grid->exportSheet().rows[2][0].toString(), "X");

    // The check box reads the same current row, Gama, which the second click set back to 1, so it
    // must start out ticked.
    auto* check = place(new TDBCheckBox, "SELECIONADO");
    check->ValueChecked = Variant::fromString("1");
    check->ValueUnchecked = Variant::fromString("0");
    check->refresh();
    EXPECT_TRUE(check->isChecked());
}

// Read-only must block the change but not the choice of the row: the cell stays enabled and merely
// loses its user-checkable flag.
TEST_F(DataControlsTest, AReadOnlyMarkStillPicksItsRow) {
    auto* grid = new TcxGrid(&window_);
    grid->setDataSource(&source_);
    grid->setColumns({checkColumn("SELECIONADO", "Aprovado", 70, 1, 0), fieldColumn("NOME", "Nome", 120)});
    grid->resize(300, 200);
    grid->show();
    DataSetModel* model = grid->model();
    EXPECT_TRUE(model->flags(model->index(1, 0)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model->flags(model->index(1, 0)) & Qt::ItemIsUserCheckable);
    const QRect beta = grid->view()->visualRect(model->index(1, 0));
    // Aimed at the same spot that toggles an editable mark, so the unchanged 0 below comes from
    // the read-only column and not from a click beside the box.
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      QPoint(beta.left() + 10, beta.center().y()));
    EXPECT_EQ(rows_.RecNo(), 2);
    EXPECT_EQ(grid->view()->currentIndex().row(), 1);
    EXPECT_EQ(rows_.FieldByName("SELECIONADO").AsFloat(), 0.0);  // picked, not changed
    EXPECT_EQ(rows_.State(), TDataSetState::dsBrowse);
}

// Covers three width rules in turn: a given width is kept, a column without one fits its rows, and
// with auto width the columns share the grid. The footer label must follow its column in each
// state.
TEST_F(DataControlsTest, ColumnsKeepTheirWidthOrFitTheirRowsOrShareTheGridsWidth) {
    // One ordinary long name and one text of 200 characters: the first tests fitting to the
    // content, the second the upper limit.
    MemoryDataSet texts(
        {{"CODIGO", TFieldType::ftFloat}, {"NOME", TFieldType::ftString}, {"OBS", TFieldType::ftString}},
        {{1.0, "Transportes Rápido Cerrado Ltda", QString(200, u'x')}, {2.0, "Beta", "y"}});
    texts.Open();
    TDataSource textSource(&texts);
    auto* grid = new TcxGrid(&window_);
    TColumn total = fieldColumn("CODIGO", "Código", 90, Qt::AlignRight | Qt::AlignVCenter);
    total.Summary = SummaryKind::Sum;
    total.SummaryFormat = ",0.00";
    grid->setColumns({total, fieldColumn("NOME", "Nome"), fieldColumn("OBS", "Obs")});
    grid->setDataSource(&textSource);
    grid->resize(500, 200);
    grid->show();
    QHeaderView* header = grid->view()->horizontalHeader();
    const QFontMetrics metrics = grid->view()->fontMetrics();
    EXPECT_EQ(header->sectionSize(0), 90);
    // The lower bound makes sure the name is not cut; the 12 px above it allow for cell margins.
    EXPECT_GE(header->sectionSize(1), metrics.horizontalAdvance("Transportes Rápido Cerrado Ltda"));
    EXPECT_LE(header->sectionSize(1), metrics.horizontalAdvance("Transportes Rápido Cerrado Ltda") + 12);
    EXPECT_EQ(header->sectionSize(2), 400);  // one long text does not take the whole grid

    // The total stands under its own column, right-aligned like it.
    auto* footer = grid->findChild<QLabel*>("footer0");
    // Header positions are relative to the viewport and the label's to its own parent, so both are
    // mapped to the grid before they are compared.
    const int column =
        grid->view()->viewport()->mapTo(grid, QPoint(header->sectionViewportPosition(0), 0)).x();
    EXPECT_EQ(footer->mapTo(grid, QPoint(0, 0)).x(), column);
    EXPECT_EQ(footer->width(), 90);
    EXPECT_TRUE(footer->alignment() & Qt::AlignRight);

    // Fitted to the grid's width: every column in sight, in proportion to its width, also after a resize.
    grid->setColumnAutoWidth(true);
    for (int width : {500, 800}) {
        grid->resize(width, 200);
        QApplication::processEvents();
        const int room = grid->view()->viewport()->width();
        // The widths must add up to the viewport's width exactly, so rounding may leave neither a
        // gap nor an overflow.
        EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), room) << width;
        // Whole pixels cannot keep the ratio 400 / 90 = 4.444 exactly. Widths of 289 and 65, for
        // example, give 4.446, well within the 0.1 allowed.
        EXPECT_NEAR(double(header->sectionSize(2)) / header->sectionSize(0), 400.0 / 90, 0.1) << width;
        EXPECT_EQ(footer->mapTo(grid, QPoint(0, 0)).x(),
                  grid->view()->viewport()->mapTo(grid, QPoint(header->sectionViewportPosition(0), 0)).x());
        EXPECT_EQ(footer->width(), header->sectionSize(0));
    }
}

// A column a person widens or narrows by dragging its title's edge keeps that width when a mark is
// ticked, when the rows are read again and when other columns are hidden and shown again (as the
// list's export does); the columns the person left alone keep theirs.
TEST_F(DataControlsTest, AColumnThePersonResizedKeepsItsWidth) {
    auto* grid = new TcxGrid(&window_);
    grid->setDataSource(&source_);
    TColumn mark =
        checkColumn("SELECIONADO", "Enviar", 60, Variant::fromString("1"), Variant::fromString("0"));
    mark.ReadOnly = false;
    std::vector<TColumn> columns{mark, fieldColumn("NOME", "Nome", 120), fieldColumn("OBS", "Obs")};
    grid->setColumns(columns);
    grid->resize(500, 200);
    grid->show();
    // Lets the layout settle before positions and widths are read from the header.
    QApplication::processEvents();
    QHeaderView* header = grid->view()->horizontalHeader();
    // OBS has no width of its own, so its fitted width is measured before the drag and serves as
    // the expected one.
    const int obs = header->sectionSize(2);
    // The person drags the right edge of "Nome" 130 px to the right.
    const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    const int middle = header->height() / 2;
    // The press lands on the last pixel of the section, where the header takes hold of the edge.
    // The drag then goes in two moves of 65 px, making 120 + 130 = 250.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, middle));
    QTest::mouseMove(header->viewport(), QPoint(edge + 65, middle));
    QTest::mouseMove(header->viewport(), QPoint(edge + 130, middle));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 130, middle));
    ASSERT_EQ(header->sectionSize(1), 250);

    // Joins the section widths into one string, so a failure shows them together.
    const auto widths = [&] {
        QStringList out;
        for (int c = 0; c < header->count(); ++c) out << QString::number(header->sectionSize(c));
        return out.join(u' ').toStdString();
    };
    const std::string expected = QStringLiteral("60 250 %1").arg(obs).toStdString();
    // The mark is editable, so this click unticks Gama and makes the grid take in a changed row.
    const QRect gama = grid->view()->visualRect(grid->model()->index(2, 0));
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      QPoint(gama.left() + 10, gama.center().y()));
    EXPECT_EQ(widths(), expected) << "after a tick";
    rows_.Close();
    rows_.Open();
    QApplication::processEvents();
    EXPECT_EQ(widths(), expected) << "after the rows are read again";
    // The vector still says 120 for NOME, so passing it again must not bring that width back over
    // the person's 250.
    columns[0].Visible = false;
    grid->setColumns(columns);
    columns[0].Visible = true;
    grid->setColumns(columns);
    QApplication::processEvents();
    EXPECT_EQ(widths(), expected) << "after a column was hidden and shown";
}

}  // namespace
}  // namespace zeldu::ui
