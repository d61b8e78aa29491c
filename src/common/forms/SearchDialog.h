#pragma once
// The word-search dialog that TF_PesquisaGlobal5, TF_PesquisaGlobal2 and TF_PesquisaGlobalXE are: a
// grid over the caller's SELECT, a search bar (column, operator, value, case buttons) whose filter
// binds the typed value, a title-click order, and the chosen row's column handed back. The three
// differ only in data (SearchDialogVariant): names and captions, the operator order, where the search
// button sits, whether ROWID is left out of sight and whether a single row found is taken at once.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSize>
#include <QStringList>

#include "common/forms/SearchDialogFrame.h"
#include "common/forms/SearchDialogLogic.h"
#include "platform/ui/DataSource.h"

namespace zeldu::forms {

struct SearchDialogVariant {
    QString objectName;  // the global's name: "F_PesquisaGlobal5"
    QSize size;
    QStringList operators;  // ComboBox2, in order
    // B_Localiza on the tool bar, enabled only while there is a text to look for, or B_Pesquisa on
    // the search bar, always enabled.
    QString searchButtonName, searchButtonCaption, searchButtonHint;
    bool searchButtonOnSearchBar = false;
    QString pesquisar1Caption;  // the window menu's F3 item
    QString localizar1Caption;  // Enter while typing the value
    // PopupMenu2 (Localizar1) belongs to Word_Search, or to the whole search bar.
    bool localizar1OnSearchBar = false;
    // ROWID is left out of ComboBox1 and hidden in the grid.
    bool hidesRowid = true;
    // A search that finds exactly one row confirms it at once.
    bool confirmsSingleRow = true;
    // On show: the value's text selected, or the grid in a pick list; otherwise only the value
    // edit takes the focus when it can.
    bool showSelectsSearchText = true;
    bool keyPreview = false;
    QString queryName;     // the dataset the grid shows
    QString databaseName;  // the database its statement runs on
};

class SearchDialog : public SearchDialogFrame, public SearchDialogLogic {
    Q_OBJECT
  public:
    ~SearchDialog() override;

    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QToolButton* B_Localiza;  // B_Pesquisa in TF_PesquisaGlobal2
    QMenu* PopupMenu2;
    QAction* Localizar1;
    ui::TDataSource DataSource1{&Query};
    // 1 while the dialog runs a word search, 0 as a pick list.
    int Tag = 0;

    // Shows the rows of sql and waits for the person. ResultField: the column handed back (from 1,
    // among the statement's columns, ROWID included); DefaultField: the column preselected for the
    // search (from 1, counted before ROWID leaves the list); DefaultOperator: the operator
    // preselected (from 1, in ComboBox2's order); OrderField: the first order, or empty. Returns the
    // chosen row's value, or Null when the person cancels. A statement that fails raises before the
    // dialog shows.
    Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                       const QString& OrderField);

    void FormShow();
    void QueryAfterOpen();
    void Word_SearchChange();
    void B_LocalizaClick();
    void Pesquisar1Click() override;
    void Localizar1Click();
    void DBGrid1TitleClick(const ui::TColumn& column);

  protected:
    explicit SearchDialog(const SearchDialogVariant& variant, QWidget* parent = nullptr);

  private:
    void buildSearchBar();
    void prepareSearchBar(int DefaultField, int DefaultOperator);
    LetterCase letterCase() const;

    const SearchDialogVariant& variant_;
};

}  // namespace zeldu::forms
