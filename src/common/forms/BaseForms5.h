#pragma once
// The version-5 window family: TF_Global_Form5 (the white tool bar frame), TF_Single_Form5 (close
// button, Esc, Enter moving to the next control) and TF_Consult_Form5 (list window with search,
// detail and print buttons and the title-click sort). Handlers are virtual: a descendant overrides
// one and calls the base handler where it wants the base behaviour. A concrete window calls
// created() at the end of its constructor, which runs FormCreate, and destroying() first in its
// destructor, which runs FormDestroy while the descendant's members still exist.
#include <QToolButton>

#include "common/forms/CliqueTitulo.h"
#include "platform/ui/Components.h"
#include "platform/ui/Form.h"

class QMenu;

namespace zeldu::forms {

class TF_Global_Form5 : public ui::TForm {
    Q_OBJECT
  public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ui::ToolBarFrame ToolBar;

  protected:
    // Runs the create handler (OnCreate) once the whole window is built.
    void created();
    virtual void FormCreate() {}
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
  public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    void FormCreate() override;
    virtual void FormShow() {}
    virtual void FormDestroy() {}
    virtual void FormKeyPress(QChar& key);
    virtual void B_SairClick();
    virtual void Sair1Click();
};

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;
    ui::TPrintDialog* PrintDialog1;

    virtual void B_LocalizaClick();
    // Re-sorts the grid's query by the clicked column.
    void CliqueTitulo(ui::TDBGridBase& grid, const ui::TColumn& column);
};

// Moves the focus away from the window's active control, so its exit handler runs and a
// data-aware control hands its value to its field.
void removeFocusFromActiveControl(ui::TForm& form);

}  // namespace zeldu::forms
