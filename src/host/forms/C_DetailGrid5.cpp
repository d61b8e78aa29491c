/*
 * Edits one row of a caller's query in a modal window, and deletes a row without opening it. The
 * routines for a new, changed or viewed record store the query in MainTable, which the save,
 * cancel and close steps then work on. Saving posts the row, applies the cached changes and runs
 * OnCommit in one transaction. The user's rights are read from the database before a record is
 * added, changed or deleted. A missing update right does not stop the window from opening: its
 * controls are locked on activation and their former states kept in SavedObjects for a later
 * restore.
 */
#include "host/forms/C_DetailGrid5.h"

#include <QMenu>
#include <QVBoxLayout>

#include "common/U_ZELDU.h"
#include "host/forms/CliqueTitulo.h"
#include "host/forms/WindowRoutines.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/EAbort.h"
#include "platform/ui/EnterKeyRule.h"
#include "platform/ui/LangCaptions.h"

namespace zeldu::forms {

using namespace ui;

namespace {
// NVL turns a flag the session has not set into 0, which denied reads as permission granted.
const QString kRightsSql = QStringLiteral(
    "SELECT NVL(zeldu.pkg_zeldu.get_NO_INSERT,0) NO_INSERT, NVL(zeldu.pkg_zeldu.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(zeldu.pkg_zeldu.get_NO_DELETE,0) NO_DELETE from DUAL");

// True while a row is open for change and not yet posted; a null table counts as not editing.
bool editing(const TQuery* table) {
    return table && (table->State() == TDataSetState::dsEdit || table->State() == TDataSetState::dsInsert);
}

// Nothing but the number 1 denies: a null, a text or any other number leaves the right in place.
bool denied(const TQuery& rights, const char* column) {
    const Variant value = rights.FieldByName(QString::fromLatin1(column)).Value();
    return !value.isClear() && value.isNumeric() && value.toDouble() == 1;
}

// The window's texts in the three languages; B_Grava, Grava1 and Modifica1 keep their Portuguese
// captions in every language.
void addTexts(TsiLang& texts) {
    texts.addString(QStringLiteral("IDS_0"),
                    {QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"),
                     QStringLiteral("Do you delete record?")});
    texts.addString(QStringLiteral("IDS_1"),
                    {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                     QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?")});
    const Texts3 novo{QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")};
    const Texts3 sair{QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")};
    for (const char* name : {"B_Novo", "Novo1"}) texts.addCaption(QString::fromLatin1(name), novo);
    for (const char* name : {"B_Sair", "Sair1"}) texts.addCaption(QString::fromLatin1(name), sair);
    texts.addCaption(QStringLiteral("Adiciona1"),
                     {QStringLiteral("&Adiciona"), QStringLiteral("&Añade"), QStringLiteral("&Adds")});
    texts.addCaption(QStringLiteral("Exclui1"),
                     {QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete")});
}
}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TForm(parent),
      siLang_F_DetailGrid5(QStringLiteral("siLang_F_DetailGrid5"), &TsiLangDispatcher::main()) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeyPreview = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar = makeToolBarFrame(this);
    layout->addWidget(ToolBar.panel);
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
    Adiciona1 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                  QKeySequence(Qt::Key_Insert));
    Modifica1 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                  QKeySequence(Qt::Key_Return));
    Exclui1 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // Comes after the buttons and menu items exist, since the captions are applied to them. The
    // handler serves later language changes; the direct call brings in the language active now.
    addTexts(siLang_F_DetailGrid5);
    siLang_F_DetailGrid5.OnChangeLanguage = [this] { applyLanguage(); };
    applyLanguage();

    auto bind = [this](auto* sender, auto signal, void (TF_DetailGrid5::*handler)()) {
        connect(sender, signal, this, [this, handler] { runEvent([this, handler] { (this->*handler)(); }); });
    };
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

void TF_DetailGrid5::created() { FormCreate(); }

void TF_DetailGrid5::applyLanguage() { applyCaptions(*this, siLang_F_DetailGrid5); }

// The empty hooks let Grava and ExcluiRegistro call OnCommit without a test, as calling an unset
// std::function throws. A hook assigned before this runs is overwritten.
void TF_DetailGrid5::FormCreate() {
    OnCommit = [](int) {};
    OnCancel = [] {};
    // May be null when no control has the focus yet; FormShow tests for that.
    FirstTabField = focusWidget();
}

// Runs when the window is shown and again from B_NovoClick, to bring the cursor back to the first
// field for the next record.
void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::FormKeyPress(QChar& key) { applyEnterRule(*this, key, EnterRule::RecordEditor); }

// The flags are negative: true means the right is missing. They are read anew on each call, so a
// change of rights takes effect at the next operation.
void TF_DetailGrid5::readRights() {
    TQuery rights;
    rights.SetDatabaseName(QString(kDataBase));
    rights.SQL().Add(kRightsSql);
    rights.Open();
    NO_Insert = denied(rights, "NO_INSERT");
    NO_Update = denied(rights, "NO_UPDATE");
    NO_Delete = denied(rights, "NO_DELETE");
}

// Puts back what lockControls saved, without resetting SavedObjectsCount; the callers do that.
// Entry 0 holds the OnShow handler and no control. In the others SavedClass decides the cast, so
// the name stored must match the object's real type.
void TF_DetailGrid5::restoreSavedObjects() {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& entry = SavedObjects[i];
        if (i == 0) {
            if (entry.OnShow) OnShow = entry.OnShow;
            continue;
        }
        if (entry.SavedClass == QStringLiteral("TSpeedButton"))
            static_cast<QWidget*>(entry.SavedObject)->setEnabled(entry.Enabled);
        else if (entry.SavedClass == QStringLiteral("TMenuItem"))
            static_cast<QAction*>(entry.SavedObject)->setEnabled(entry.Enabled);
        else if (entry.SavedClass == QStringLiteral("TDBGrid"))
            static_cast<TDBGrid*>(entry.SavedObject)->setReadOnly(entry.ReadOnly);
    }
}

// The right is checked before Novo, so a refusal leaves no half-inserted row in the table.
void TF_DetailGrid5::NovoRegistro(TQuery& table) {
    MainTable = &table;
    readRights();
    if (NO_Insert) {
        // The session may not insert: refuse before the window opens.
        Dialogs::instance().messageDlg(QStringLiteral("Usuário sem permissão para incluir registros."),
                                       MsgDlgType::Warning, mbOK);
        Abort();
    }
    // An earlier AlteraRegistro may have left the window locked; a new record needs its controls
    // back.
    restoreSavedObjects();
    SavedObjectsCount = 0;
    SaveObjectsNow = SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
    Novo();
    ShowModal();
    // Closing without saving leaves the row in insert state; this takes the table out of it.
    if (editing(MainTable)) MainTable->Cancel();
}

// Unlike NovoRegistro it does not refuse: a user without the update right sees the record in a
// locked window. The lock itself waits for FormActivate, and these flags tell it what to do.
void TF_DetailGrid5::AlteraRegistro(TQuery& table) {
    MainTable = &table;
    readRights();
    // A former lock moved OnShow into entry 0 and emptied it. Taking it back here lets this
    // display run it, before a new lock removes it again.
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    SaveObjectsIns = NO_Insert;
    SaveObjectsUpd = NO_Update;
    SaveObjectsDel = NO_Delete;
    Altera();
    ShowModal();
    // Without the update right FormClose returns at once, so this is what ends the edit that
    // Altera began.
    if (editing(MainTable)) MainTable->Cancel();
}

// A window is activated again whenever the user comes back to it, so the flags are cleared after
// the first time. They are cleared after lockControls, which still reads them.
void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow) return;
    lockControls();
    SaveObjectsNow = SaveObjectsIns = SaveObjectsUpd = SaveObjectsDel = false;
}

void TF_DetailGrid5::lockControls() {
    raise();
    // A lock still in place from an earlier display is undone first, so what is saved is always the
    // unlocked design state and the next NovoRegistro does not restore a locked window.
    if (SavedObjectsCount > 0) restoreSavedObjects();
    SavedObjects[0] = TSavedObject{};
    // Entry 0 is reserved for the handler, which is why the count starts at 1 and the controls
    // follow from entry 1. The restore above must come first, as it brings back a handler that an
    // earlier lock had taken away.
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    auto save = [this](QObject* object, const QString& className, bool enabled, bool readOnly) {
        if (SavedObjectsCount >= int(SavedObjects.size())) return;  // window designs stay within the limit
        SavedObjects[SavedObjectsCount++] = TSavedObject{object, className, enabled, readOnly, {}};
    };
    // Every state is saved before any is changed, so the restore gives each control the state it
    // had before the lock (the grid menu's items included, which the lock sets by the rights).
    for (QObject* component : findChildren<QObject*>()) {
        if (component->objectName().isEmpty()) continue;  // parts of controls are not components
        // B_Sair, and Sair1 below, stay out of the list so that a locked window can still be
        // closed.
        if (auto* button = qobject_cast<QToolButton*>(component); button && button != B_Sair)
            save(button, QStringLiteral("TSpeedButton"), button->isEnabled(), false);
        else if (auto* item = qobject_cast<QAction*>(component); item && item != Sair1)
            save(item, QStringLiteral("TMenuItem"), item->isEnabled(), false);
        else if (auto* grid = qobject_cast<TDBGrid*>(component))
            save(grid, QStringLiteral("TDBGrid"), grid->isEnabled(), grid->ReadOnly());
    }
    for (int i = 1; i < SavedObjectsCount; ++i) {
        QObject* component = SavedObjects[i].SavedObject;
        // A grid is made read-only and not disabled, so its rows can still be browsed.
        if (SavedObjects[i].SavedClass == QStringLiteral("TDBGrid"))
            static_cast<TDBGrid*>(component)->setReadOnly(true);
        else if (auto* item = qobject_cast<QAction*>(component))
            item->setEnabled(false);
        else
            static_cast<QWidget*>(component)->setEnabled(false);
    }
    // Must follow the loop, which has just disabled these three along with the other items. With
    // NO_UPDATE at 1 and the other two at 0, Adiciona1 and Exclui1 come back on while Modifica1
    // stays off.
    Adiciona1->setEnabled(!SaveObjectsIns);
    Modifica1->setEnabled(!SaveObjectsUpd);
    Exclui1->setEnabled(!SaveObjectsDel);
}

// Makes the focused control finish its work before a save, since a shortcut can start one while
// the cursor is still in a field. An edit's OnExit is taken off first, so that clearing the focus
// does not fire it, and is then called once at the end.
void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* active = ActiveControl();
    auto* edit = qobject_cast<TDBEdit*>(active);
    std::function<void(QObject*)> onExit;
    if (edit) onExit = std::exchange(edit->OnExit, nullptr);
    // Puts the handler and the focus back on every way out, including an exception from
    // UpdateRecord or from the handler. It is declared after onExit, which it refers to, so it is
    // destroyed first.
    struct Restore {
        TDBEdit* edit;
        QWidget* active;
        std::function<void(QObject*)>& onExit;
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

// Joins a transaction already open or starts one, and commits it in both cases. OnCommit runs
// before the commit, with 0 for a save, so an exception in it undoes the row as well.
void TF_DetailGrid5::Grava() {
    TDatabase& db = MainTable->Database();
    if (!db.InTransaction()) db.StartTransaction();
    try {
        if (editing(MainTable)) MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(0);
        // Tested again because OnCommit may itself have ended the transaction.
        if (db.InTransaction()) db.Commit();
    } catch (...) {
        if (db.InTransaction()) db.Rollback();
        // Reopens the row for editing, so the user can correct it and save again; the exception
        // still reaches the caller.
        Altera();
        throw;
    }
    // The cached changes are let go after the database commit, so a failed save still has them.
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::ExcluiRegistro(TQuery& table, bool Pergunta, int Retorno) {
    // With Pergunta false no question is shown and Retorno stands for the answer: mrYes deletes,
    // and another value returns with nothing touched.
    const int answer = Pergunta ? Dialogs::instance().messageDlg(
                                      siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_0")),
                                      MsgDlgType::Confirmation, mbYes | mbNo)
                                : Retorno;
    if (answer != mrYes) return;
    MainTable = &table;
    readRights();
    if (NO_Delete) {
        // The session may not delete: refuse and leave the row as it is.
        Dialogs::instance().messageDlg(QStringLiteral("Usuário sem permissão para excluir registros."),
                                       MsgDlgType::Warning, mbOK);
        Abort();
    }
    TDatabase& db = MainTable->Database();
    if (!db.InTransaction()) db.StartTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        // The value 1 tells the hook that a row was deleted; Grava passes 0.
        OnCommit(1);
        if (db.InTransaction()) db.Commit();
    } catch (...) {
        if (db.InTransaction()) db.Rollback();
        // Drops the cached deletion after the rollback, so the table again shows the row the
        // database still has.
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(TQuery& table) {
    MainTable = &table;
    // The present states are kept, not assumed to be enabled, because an earlier lock may have
    // switched these controls off. The destructor sets them back even if ShowModal throws.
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

// These three use MainTable without a test, so a routine that takes the table must have run first.
void TF_DetailGrid5::Cancela() { MainTable->CancelUpdates(); }
void TF_DetailGrid5::Novo() { MainTable->Insert(); }
void TF_DetailGrid5::Altera() { MainTable->Edit(); }

// An exception from the exit step or the save stops here, so no new row is begun over an unsaved
// one. OnShow is tested because lockControls empties it.
void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow();
}

// Close is reached after a successful save alone; if it fails, the window stays open with the row
// back in edit.
void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick() { Close(); }

void TF_DetailGrid5::CliqueTitulo(TDBGridBase& grid, const TColumn& column) {
    zeldu::CliqueTitulo(grid, column);
}

void TF_DetailGrid5::FormClose(TCloseAction& action) {
    if (!MainTable || NO_Update) return;
    // Hands over the value still in the focused control first, so that a change just typed counts
    // in the test below.
    if (editing(MainTable)) ExecutaOnExit();
    // Without cached updates, or with nothing changed, the window closes without a question, and
    // the routine that opened it cancels an edit still open.
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || RegistroAlterado(MainTable))) return;
    const int answer =
        Dialogs::instance().messageDlg(siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_1")),
                                       MsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
    if (answer == mrYes) {
        // A failed save keeps the window open, so what the user typed is not lost.
        if (!runEvent([this] { Grava(); })) action = TCloseAction::caNone;  // the error window told why
    } else if (answer == mrNo) {
        Cancela();
    } else {
        // Cancel, or dismissing the question, returns to the record with its changes untouched.
        action = TCloseAction::caNone;
    }
}

}  // namespace zeldu::forms
