/*
 * Shows a record of the caller's query in a modal window, for insert, change or viewing.
 * NovoRegistro, AlteraRegistro and ConsultaRegistro each set MainTable, prepare the controls and
 * stay in ShowModal until the window closes. When AlteraRegistro finds the update right denied,
 * the next activation saves the state of the controls in SavedObjects and locks them; a later
 * NovoRegistro puts that state back. The save buttons run ExecutaOnExit before Grava, so the value
 * still being edited is part of the record, and closing goes through FormClose, which can refuse.
 */
#include "common/forms/C_DetailGrid5.h"

#include <QMenu>

#include "common/forms/CliqueTitulo.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/EnterKeyRule.h"
#include "platform/ui/LangCaptions.h"

namespace zeldu::forms {

using namespace ui;

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeyPreview = true;
    ToolBar = addToolBarFrame(this);
    addToolBarSeparator(ToolBar, QStringLiteral("Template_Separator1"));
    B_Novo = makeSpeedButton(this, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                             QStringLiteral("Gravar e inserir um registro"));
    B_Grava = makeSpeedButton(this, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                              QStringLiteral("Gravar e fechar a tela"));
    for (QToolButton* b : {B_Novo, B_Grava}) addToolBarButton(ToolBar, b);
    addToolBarSeparator(ToolBar, QStringLiteral("Template_Separator2"));
    B_Sair = makeSpeedButton(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                             QStringLiteral("Fechar a janela"));
    addToolBarButton(ToolBar, B_Sair);

    PopupMenu1 = makePopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = makeMenuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                         QKeySequence(Qt::Key_Insert));
    Grava1 = makeMenuItem(PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = makeMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Sair1 = makeMenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                         QKeySequence(Qt::Key_Escape));
    PopupMenu2 = makePopupMenu(this, QStringLiteral("PopupMenu2"));
    // Insert is already the key of Novo1, and Qt triggers neither of two actions whose same key is
    // active at once, so Adiciona1 must stay a local item.
    Adiciona1 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                  QKeySequence(Qt::Key_Insert));
    Modifica1 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                  QKeySequence(Qt::Key_Return));
    Exclui1 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                QKeySequence(Qt::CTRL | Qt::Key_Delete));
    followLanguage(*this, siLang_F_DetailGrid5);

    bind(B_Novo, &QToolButton::clicked, &TF_DetailGrid5::B_NovoClick);
    bind(B_Grava, &QToolButton::clicked, &TF_DetailGrid5::B_GravaClick);
    bind(B_Sair, &QToolButton::clicked, &TF_DetailGrid5::B_SairClick);
    bind(Novo1, &QAction::triggered, &TF_DetailGrid5::Novo1Click);
    bind(Grava1, &QAction::triggered, &TF_DetailGrid5::Grava1Click);
    bind(Sair1, &QAction::triggered, &TF_DetailGrid5::Sair1Click);
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction& action) { FormClose(action); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

// FormCreate is called directly, not through runEvent, so an exception from it passes on to the
// caller.
void TF_DetailGrid5::created() { FormCreate(); }

void TF_DetailGrid5::FormCreate() {
    // Handlers that do nothing stand in until an opener sets its own. It must do so after
    // created(), or they are overwritten here.
    OnCommit = [](int) {};
    OnCancel = [] {};
    // The control focused while the window was built becomes the start field. It is null when
    // there was none, which FormShow tests.
    FirstTabField = focusWidget();
}

// B_NovoClick calls this again through OnShow, which brings the cursor back to the start field for
// the next record.
void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::FormKeyPress(QChar& key) { applyEnterRule(*this, key, EnterRule::RecordEditor); }

void TF_DetailGrid5::restoreSavedObjects() {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& entry = SavedObjects[i];
        // Entry 0 holds only the show handler and no control. The count is left alone here:
        // NovoRegistro sets it to 0 and lockControls starts again at 1.
        if (i == 0) {
            if (entry.OnShow) OnShow = entry.OnShow;
            continue;
        }
        // The static casts rely on SavedClass, which lockControls sets after a successful
        // qobject_cast. A new kind needs a case here and in the lock loop.
        switch (entry.SavedClass) {
            case TSavedClass::SpeedButton:
                static_cast<QWidget*>(entry.SavedObject)->setEnabled(entry.Enabled);
                break;
            case TSavedClass::MenuItem:
                static_cast<QAction*>(entry.SavedObject)->setEnabled(entry.Enabled);
                break;
            case TSavedClass::DBGrid:
                static_cast<TDBGrid*>(entry.SavedObject)->setReadOnly(entry.ReadOnly);
                break;
            case TSavedClass::None:
                break;
        }
    }
}

void TF_DetailGrid5::NovoRegistro(TQuery& table) {
    MainTable = &table;
    readRights();
    // Stands before Novo and the display, so a refusal that raises starts no row and shows no
    // window.
    refuseInsertWithoutRight();
    // A lock left by an earlier AlteraRegistro is undone, since a new record has to be typed in.
    // Clearing the flags below keeps FormActivate from locking the window again.
    restoreSavedObjects();
    SavedObjectsCount = 0;
    SaveObjectsNow = SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
    Novo();
    ShowModal();
    // ShowModal returns only after the window has closed, so this runs whichever button or key
    // closed it.
    cancelPendingRow();
}

void TF_DetailGrid5::AlteraRegistro(TQuery& table) {
    MainTable = &table;
    readRights();
    // lockControls empties OnShow and keeps the handler in entry 0. It goes back now, so the start
    // field gets the focus when the window is shown again.
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
    // The flags must be set before ShowModal, because the activation during it reads them.
    // NO_Update alone decides on the lock; the insert and delete flags only choose the grid menu
    // items within it.
    SaveObjectsNow = NO_Update;
    SaveObjectsIns = NO_Insert;
    SaveObjectsUpd = NO_Update;
    SaveObjectsDel = NO_Delete;
    Altera();
    ShowModal();
    cancelPendingRow();
}

void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow) return;
    lockControls();
    // One lock for each display: coming back from another window activates this one again and must
    // not repeat it. The flags are cleared after lockControls, which still reads them.
    SaveObjectsNow = SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
}

void TF_DetailGrid5::lockControls() {
    raise();
    // A lock still in place from an earlier display is undone first, so what is saved is always the
    // unlocked design state and the next NovoRegistro does not restore a locked window.
    if (SavedObjectsCount > 0) restoreSavedObjects();
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = OnShow;
    // Entry 0 now has the only copy of the handler, so it must be filled before this line.
    OnShow = nullptr;
    SavedObjectsCount = 1;
    auto save = [this](QObject* object, TSavedClass kind, bool enabled, bool readOnly) {
        if (SavedObjectsCount >= int(SavedObjects.size())) return;  // window designs stay within the limit
        SavedObjects[SavedObjectsCount++] = TSavedObject{object, kind, enabled, readOnly, {}};
    };
    // Every state is saved before any is changed, so the restore gives each control the state it
    // had before the lock (the grid menu's items included, which the lock sets by the rights).
    for (QObject* component : findChildren<QObject*>()) {
        if (component->objectName().isEmpty()) continue;  // parts of controls are not components
        // B_Sair and Sair1 are kept off the list, because a locked window must still be able to
        // close. findChildren also searches nested children, so controls inside frames are found.
        if (auto* button = qobject_cast<QToolButton*>(component); button && button != B_Sair)
            save(button, TSavedClass::SpeedButton, button->isEnabled(), false);
        else if (auto* item = qobject_cast<QAction*>(component); item && item != Sair1)
            save(item, TSavedClass::MenuItem, item->isEnabled(), false);
        else if (auto* grid = qobject_cast<TDBGrid*>(component))
            save(grid, TSavedClass::DBGrid, grid->isEnabled(), grid->ReadOnly());
    }
    // Starts at 1 because entry 0 has no object to cast.
    for (int i = 1; i < SavedObjectsCount; ++i) {
        QObject* component = SavedObjects[i].SavedObject;
        switch (SavedObjects[i].SavedClass) {
            case TSavedClass::DBGrid:
                static_cast<TDBGrid*>(component)->setReadOnly(true);
                break;
            case TSavedClass::MenuItem:
                static_cast<QAction*>(component)->setEnabled(false);
                break;
            case TSavedClass::SpeedButton:
                static_cast<QWidget*>(component)->setEnabled(false);
                break;
            case TSavedClass::None:
                break;
        }
    }
    // These come last because the loop above has just disabled them with the other menu items.
    // With insert allowed but update and delete denied, Adiciona1 ends enabled, Modifica1 and
    // Exclui1 disabled.
    Adiciona1->setEnabled(!SaveObjectsIns);
    Modifica1->setEnabled(!SaveObjectsUpd);
    Exclui1->setEnabled(!SaveObjectsDel);
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* active = ActiveControl();
    auto* edit = qobject_cast<TDBEdit*>(active);
    std::function<void(QObject*)> onExit;
    // The handler is taken off the edit so that clearing the focus does not fire it. It runs once,
    // by the direct call at the end, where an exception reaches the caller and stops the save.
    if (edit) onExit = std::exchange(edit->OnExit, nullptr);
    struct Restore {
        TDBEdit* edit;
        QWidget* active;
        std::function<void(QObject*)>& onExit;
        // Runs on an exception too, so the edit gets its handler back and the cursor returns to
        // the control. The control is tested first because an exit handler may have hidden or
        // disabled it.
        ~Restore() {
            if (edit) edit->OnExit = onExit;
            if (active && active->isVisible() && active->isEnabled()) active->setFocus();
        }
    } restore{edit, active, onExit};
    // Leaving the control hands its value to its field; a refused value stops here.
    if (auto* control = dynamic_cast<DataControl*>(active)) control->UpdateRecord();
    if (active) active->clearFocus();
    if (onExit) onExit(edit);
}

void TF_DetailGrid5::ConsultaRegistro(TQuery& table) {
    MainTable = &table;
    // The states are read before the controls are disabled, and the local Restore puts them back
    // whether ShowModal returns or throws. The menu items are covered as well, since their
    // shortcuts would otherwise still reach them.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    for (QToolButton* b : {B_Grava, B_Novo}) b->setEnabled(false);
    for (QAction* a : {Grava1, Novo1}) a->setEnabled(false);
    struct Restore {
        TF_DetailGrid5& w;
        bool grava, novo, grava1, novo1;
        ~Restore() {
            w.B_Grava->setEnabled(grava);
            w.B_Novo->setEnabled(novo);
            w.Grava1->setEnabled(grava1);
            w.Novo1->setEnabled(novo1);
        }
    } restore{*this, grava, novo, grava1, novo1};
    ShowModal();
}

// The order matters: the pending value goes to its field, the row is saved, and only then does a
// new one start. An exception in the first two steps leaves the present row in the editor.
void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    // Not reached when the save raises, so the window stays open with what was typed.
    Close();
}

void TF_DetailGrid5::B_SairClick() { Close(); }

void TF_DetailGrid5::CliqueTitulo(TDBGridBase& grid, const TColumn& column) {
    // Qualified because the member of the same name hides the free function.
    zeldu::CliqueTitulo(grid, column);
}

void TF_DetailGrid5::FormClose(TCloseAction& action) {
    // Without a table there is nothing to save, and without the update right nothing may be saved,
    // so the window closes with no question.
    if (!MainTable || NO_Update) return;
    if (editing()) ExecutaOnExit();
    // Starts as false because runEvent catches an exception from confirmClose; only a normal
    // return of true lets the window close.
    bool mayClose = false;
    // A failed save keeps the window open; the error window tells why.
    runEvent([&] { mayClose = confirmClose(); });
    if (!mayClose) action = TCloseAction::caNone;
}

}  // namespace zeldu::forms
