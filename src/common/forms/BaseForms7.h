#pragma once
// The version-7 window family: TCF_Global_Form7 (frame, Enter moving on from every control but the
// data-aware grid) and TCF_Single_Form7 (close button and a pop-up menu whose search items are
// hidden).
#include <QStringList>
#include <QToolButton>

#include "platform/db/TField.h"

#include "platform/ui/Components.h"
#include "platform/ui/Form.h"

class QMenu;

namespace zeldu {
class TDataSet;
}

namespace zeldu::forms {

class TCF_Global_Form7 : public ui::TForm {
    Q_OBJECT
  public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);
    ui::ToolBarFrame ToolBar;

    virtual void FormKeyPress(QChar& key);

    // Each named field gets exactly these provider flags and is no longer required.
    static void SetFlagField(TDataSet& dataSet, const QStringList& fields, TProviderFlags flags);
    // The named fields become the key of the generated update: update, where and key; every other
    // field loses the where flag. Every key field keeps the where flag, so a row is found by all of
    // its key columns together.
    static void SetFlagKey(TDataSet& dataSet, const QStringList& keys);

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
