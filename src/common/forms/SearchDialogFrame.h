#pragma once
// What the four search dialogs share on screen: the white tool bar with OK, Cancel and the hidden
// B_Tabela, the search bar Panel1 (each dialog fills its own), the grid DBGrid1 and the window menu
// PopupMenu1 (Pesquisar1 with F3, OK1 with Enter, Cancela1 with Esc). OK, a double click in the grid
// and OK1 confirm the row under the grid's cursor; Cancel, Cancela1 and closing the window cancel.
// The concrete dialog owns its query and the data source the grid shows (declared after the query,
// so it goes first).
#include <QToolButton>

#include "platform/ui/Components.h"
#include "platform/ui/Form.h"

class QFrame;
class QHBoxLayout;
class QMenu;

namespace zeldu::ui {
class TDBGrid;
struct TColumn;
}

namespace zeldu::forms {

class SearchDialogFrame : public ui::TForm {
    Q_OBJECT
  public:
    ui::ToolBarFrame Panel_ToolBar;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Tabela;
    QFrame* Panel1;
    ui::TDBGrid* DBGrid1;
    QMenu* PopupMenu1;
    QAction *Pesquisar1, *N1, *OK1, *Cancela1;

    void B_OKClick();
    void B_CancelaClick();
    void OK1Click();
    void Cancela1Click();
    void DBGrid1DblClick();
    virtual void Pesquisar1Click() = 0;

  protected:
    // pesquisar1: the caption of the F3 item, which differs between the dialogs.
    SearchDialogFrame(const QString& pesquisar1, QWidget* parent);
    // The rows of Panel1 that a dialog fills with its search controls: the first with what is searched,
    // the second (left out while empty) with how.
    QHBoxLayout* searchBar() const { return searchBar_; }
    QHBoxLayout* optionsBar() const { return optionsBar_; }

  private:
    QHBoxLayout* searchBar_;
    QHBoxLayout* optionsBar_;
};

}  // namespace zeldu::forms
