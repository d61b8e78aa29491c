#pragma once
// The version-7 window family: TCF_Global_Form7 (frame, Enter moving on from every control but the
// data-aware grid) and TCF_Single_Form7 (close button and a pop-up menu whose search items are
// hidden).
#include <QToolButton>

#include "platform/ui/Components.h"
#include "platform/ui/Form.h"

class QMenu;

namespace zeldu::forms {

class TCF_Global_Form7 : public ui::TForm {
    Q_OBJECT
  public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);
    ui::ToolBarFrame ToolBar;

    virtual void FormKeyPress(QChar& key);

  protected:
    void created();
    virtual void FormCreate() {}
};

class TCF_Single_Form7 : public TCF_Global_Form7 {
    Q_OBJECT
  public:
    explicit TCF_Single_Form7(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* Main_PopupMenu;
    QAction* Localizar;
    QAction* LimparFiltro;
    QAction* N2;
    QAction* Sair1;

    void FormCreate() override;
    virtual void B_SairClick();
    virtual void Sair1Click();
};

}  // namespace zeldu::forms
