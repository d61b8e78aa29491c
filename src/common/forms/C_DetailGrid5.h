#pragma once
// The record editor base: a caller hands over its list query as the main table; the editor puts
// it into insert or edit state, shows itself modally and saves the cached updates inside a database
// transaction, or cancels. Without the update right the window opens locked (commands disabled,
// grids read-only) until the next NovoRegistro. What it decides without widgets is RecordEditorLogic;
// this class adds the widgets, the modal show and the lock.
#include <QToolButton>
#include <array>
#include <functional>

#include "common/forms/RecordEditorLogic.h"
#include "common/forms/CliqueTitulo.h"
#include "platform/ui/Components.h"
#include "platform/ui/Form.h"

class QMenu;

namespace zeldu::forms {

// The kinds of component whose state a locking display saves.
enum class TSavedClass { None, SpeedButton, MenuItem, DBGrid };

struct TSavedObject {
    QObject* SavedObject = nullptr;
    TSavedClass SavedClass = TSavedClass::None;
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow;
};
using TSavedObjects = std::array<TSavedObject, 513>;

class TF_DetailGrid5 : public ui::TForm, public RecordEditorLogic {
    Q_OBJECT
  public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    ui::ToolBarFrame ToolBar;
    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction *Novo1, *Grava1, *N1, *Sair1;
    QMenu* PopupMenu2;  // a descendant attaches it to its grids (attachPopupMenu)
    QAction *Adiciona1, *Modifica1, *Exclui1;

    QString LogZeldu;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false, SaveObjectsIns = false, SaveObjectsUpd = false, SaveObjectsDel = false;
    int ButtonResult = 0;
    QWidget* FirstTabField = nullptr;

    // What callers use (ExcluiRegistro comes from RecordEditorLogic).
    void NovoRegistro(TQuery& table);
    void AlteraRegistro(TQuery& table);
    void ConsultaRegistro(TQuery& table);
    // What descendants use (Grava, Cancela, Novo and Altera come from RecordEditorLogic).
    void ExecutaOnExit();

    // Handlers the base binds; descendants override and call them as inherited.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(ui::TCloseAction& action);
    virtual void FormKeyPress(QChar& key);
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void Novo1Click() { B_Novo->click(); }
    void Grava1Click() { B_Grava->click(); }
    void Sair1Click() { B_Sair->click(); }
    // Re-sorts a descendant's grid query by the clicked column.
    void CliqueTitulo(ui::TDBGridBase& grid, const ui::TColumn& column);

  protected:
    // A concrete window calls this at the end of its constructor (runs FormCreate).
    void created();

  private:
    void restoreSavedObjects();
    void lockControls();
};

}  // namespace zeldu::forms
