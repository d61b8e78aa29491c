/*
 * Runs the search dialog from the caller's statement to the chosen value. Open executes the
 * statement, sets up the search bar or hides it for a pick list, shows the window and reads the
 * result while the query is still open. Clicks and shortcuts end in a few handlers that pass the
 * controls' contents to the search logic, which rewrites and reopens the query behind the grid.
 * Each reopening can also rebuild the grid's columns, to keep ROWID out of sight.
 */
#include "common/forms/SearchDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>

#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::forms {

using namespace ui;

namespace {

bool isRowid(const QString& name) { return name.toUpper() == QLatin1String("ROWID"); }

// Closes the query when Open returns, also when it ends with an error.
struct ClosesWhenDone {
    TQuery& query;
    ~ClosesWhenDone() { query.Close(); }
};

}  // namespace

// The variant is kept by reference and read again on later calls, so it must outlive the dialog.
SearchDialog::SearchDialog(const SearchDialogVariant& variant, QWidget* parent)
    : SearchDialogFrame(variant.pesquisar1Caption, parent),
      SearchDialogLogic(variant.queryName, variant.databaseName),
      variant_(variant) {
    setObjectName(variant.objectName);
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(variant.size);
    KeyPreview = variant.keyPreview;
    buildSearchBar();
    DBGrid1->setDataSource(&DataSource1);

    // Set before the first Open, so that the columns are already right when the grid first shows
    // rows.
    if (variant.hidesRowid) Query.AfterOpen = [this](TDataSet&) { QueryAfterOpen(); };
    OnShow = [this] { FormShow(); };
    if (!variant.searchButtonOnSearchBar) bind(Word_Search, &QLineEdit::textChanged, &SearchDialog::Word_SearchChange);
    bind(B_Localiza, &QToolButton::clicked, &SearchDialog::B_LocalizaClick);
    bind(Localizar1, &QAction::triggered, &SearchDialog::Localizar1Click);
    DBGrid1->OnTitleClick = [this](const TColumn& column) { DBGrid1TitleClick(column); };
    Word_Search->setFocus();
}

SearchDialog::~SearchDialog() { destroying(); }

void SearchDialog::buildSearchBar() {
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(variant_.operators);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    // The three case buttons exclude each other because they share Panel1 as parent, which is how
    // Qt groups radio buttons.
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    // What is searched on the first row, the value with room to be read; how, on the second.
    for (QWidget* control : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, Word_Search})
        searchBar()->addWidget(control);
    searchBar()->setStretchFactor(Word_Search, 1);
    Word_Search->setMinimumWidth(180);
    for (QWidget* control : std::initializer_list<QWidget*>{RadioMaiuscula, RadioMinuscula, RadioIdentico})
        optionsBar()->addWidget(control);
    optionsBar()->addStretch();

    B_Localiza = makeSpeedButton(this, variant_.searchButtonName, variant_.searchButtonCaption,
                                 variant_.searchButtonHint);
    if (variant_.searchButtonOnSearchBar) {
        B_Localiza->setParent(Panel1);
        searchBar()->addWidget(B_Localiza);
    } else {
        addToolBarButton(Panel_ToolBar, B_Localiza);
        // Starts disabled because the edit is empty; Word_SearchChange enables it with the first
        // character.
        B_Localiza->setEnabled(false);
    }

    PopupMenu2 = makePopupMenu(this, QStringLiteral("PopupMenu2"));
    Localizar1 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Localizar1"), variant_.localizar1Caption,
                                   QKeySequence(Qt::Key_Return));
    attachPopupMenu(variant_.localizar1OnSearchBar ? static_cast<QWidget*>(Panel1) : Word_Search, PopupMenu2);
}

Variant SearchDialog::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                           pgStyle Style, const QString& OrderField) {
    // Declared first so that its destructor runs last: the returned value has been read from the
    // row by the time the query closes.
    ClosesWhenDone closes{Query};
    // Must come before prepareSearchBar, which fills the column list from the opened query's
    // fields.
    openWrapped(SQL, OrderField);
    const bool wordSearch = Style == pgWordSearch;
    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    // In a pick list F3 is switched off too, since the combo boxes have not been prepared for a
    // search.
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) prepareSearchBar(DefaultField, DefaultOperator);
    // FormShow reads Tag to choose the focus, so it is set before ShowModal.
    Tag = wordSearch ? 1 : 0;
    if (ShowModal() != mrOk) return Variant::null();
    return resultValue(ResultField);
}

void SearchDialog::prepareSearchBar(int DefaultField, int DefaultOperator) {
    ComboBox1->clear();
    ComboBox1->addItems(columnNames());
    // Positions count from 1 and combo indexes from 0. With ROWID, CODIGO, NOME and DefaultField
    // 3, index 2 selects NOME; removing ROWID then moves it to index 1 and NOME stays selected. A
    // 0 becomes -1, which selects nothing.
    ComboBox1->setCurrentIndex(DefaultField - 1);
    if (variant_.hidesRowid) {
        int rowid = -1;
        for (int i = 0; i < ComboBox1->count(); ++i)
            if (isRowid(ComboBox1->itemText(i))) rowid = i;
        if (rowid >= 0) {
            // A preselected ROWID leaves no column preselected, rather than another one unasked.
            const bool wasCurrent = ComboBox1->currentIndex() == rowid;
            ComboBox1->removeItem(rowid);
            if (wasCurrent) ComboBox1->setCurrentIndex(-1);
        }
    }
    ComboBox2->setCurrentIndex(DefaultOperator - 1);
}

// ROWID is only made invisible and remains a field of the query, so the column numbers used for
// the result do not shift.
void SearchDialog::QueryAfterOpen() {
    std::vector<TColumn> columns;
    for (const TField* field : Query.Fields()) {
        TColumn column;
        column.FieldName = field->FieldName();
        column.Visible = !isRowid(field->FieldName());
        columns.push_back(column);
    }
    DBGrid1->setColumns(columns);
}

void SearchDialog::FormShow() {
    if (!variant_.showSelectsSearchText) {
        if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
        return;
    }
    if (Tag == 1) {
        Word_Search->setFocus();
        // Open does not clear the edit, so a text from an earlier call may still be there;
        // selected, it is replaced by the first key typed.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Spaces count as text here; Predicado trims them later.
void SearchDialog::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

LetterCase SearchDialog::letterCase() const {
    if (RadioMaiuscula->isChecked()) return LetterCase::Upper;
    if (RadioMinuscula->isChecked()) return LetterCase::Lower;
    return LetterCase::AsTyped;
}

void SearchDialog::B_LocalizaClick() {
    // False means the value was refused with a message and the query was not changed. Other
    // failures arrive as exceptions and skip the rest as well.
    if (!search(ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(), letterCase())) return;
    // A single row is confirmed through the OK button, so it ends the dialog just as a click
    // would. With no rows neither branch applies and the dialog stays open for another try.
    if (Query.RecordCount() == 1 && variant_.confirmsSingleRow)
        B_OK->click();
    else if (Query.RecordCount() >= 2)
        Query.First();
}

void SearchDialog::Pesquisar1Click() { B_LocalizaClick(); }

void SearchDialog::Localizar1Click() {
    B_LocalizaClick();
    // The grid takes the focus even when the value was refused or nothing was found.
    DBGrid1->setFocus();
}

void SearchDialog::DBGrid1TitleClick(const TColumn& column) { sortBy(column.FieldName); }

}  // namespace zeldu::forms
