#pragma once
// The older search dialog, F_PesquisaGlobal: the caller writes the whole statement into Query, with
// the parameter :WordSearch where the typed text goes, and sets ResultField, WordSearch and TableForm
// before Open. The typed text is bound (its ASCII letters in capitals, "%" around, after or before it
// by the radio buttons); a title click sorts through OrdenaGridPorColuna. After a confirmation the
// whole row is held, and GetResults reads any of its columns.
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "common/forms/SearchDialogFrame.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DataSource.h"

namespace zeldu::forms {

class TF_PesquisaGlobal : public SearchDialogFrame {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    TQuery Query;
    ui::TDataSource DataSource1{&Query};
    QLineEdit* Word_Search;
    QToolButton* B_Pesquisa;
    QRadioButton* RadioConteudo;
    QRadioButton* RadioIniciadoPor;
    QRadioButton* RadioFinalizadoPor;
    QMenu* PopupMenu2;
    QAction* Pesquisar2;

    // Set by the caller before Open: the column handed back (from 1), whether the search bar shows,
    // and the window of the table behind the search (kept for the caller; the dialog does not use it).
    int ResultField = 1;
    bool WordSearch = true;
    QWidget* TableForm = nullptr;

    // Shows Query's rows; the chosen row's column ResultField, or Null when the person cancels.
    Variant Open();
    // Column Position (from 1) of the row confirmed by the last Open; Null when it was cancelled.
    Variant GetResults(int Position) const;

    void FormShow();
    void B_PesquisaClick();
    void Pesquisar1Click() override;
    void Pesquisar2Click();
    void DBGrid1TitleClick(const ui::TColumn& column);

  private:
    void bindWordSearch();

    std::vector<Variant> results_;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

}  // namespace zeldu::forms
