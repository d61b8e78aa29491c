/*
 * Carries out saving, deleting and closing for a record editor on the table that MainTable points
 * to. A save and a delete take the same path: change the row, write it, call OnCommit, commit, and
 * undo on any error. Rights are read from the session into flags, and a missing right ends the
 * action with a warning and Abort.
 */
#include "common/forms/RecordEditorLogic.h"

#include "common/UserRights.h"
#include "common/forms/WindowRoutines.h"
#include "platform/core/EAbort.h"
#include "platform/db/TQuery.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::forms {

using namespace Qt::StringLiterals;
using namespace ui;

// The callbacks start as functions that do nothing, because OnCommit is called without a test and
// an empty std::function would throw.
RecordEditorLogic::RecordEditorLogic()
    : siLang_F_DetailGrid5(u"siLang_F_DetailGrid5"_s, &TsiLangDispatcher::main()),
      OnCommit([](int) {}),
      OnCancel([] {}) {
    // B_Grava, Grava1 and Modifica1 keep their Portuguese captions in every language.
    siLang_F_DetailGrid5.addTexts({
        {TranslatedText::Message, {u"IDS_0"_s},
         {u"Deseja excluir registro?"_s, u"Desea borrar el registro?"_s, u"Do you delete record?"_s}},
        {TranslatedText::Message, {u"IDS_1"_s},
         {u"Dados alterados. Deseja gravar o registro?"_s, u"Desea gravar el registro?"_s,
          u"Do you save record?"_s}},
        {TranslatedText::Caption, {u"B_Novo"_s, u"Novo1"_s}, {u"&Novo"_s, u"&Nuevo"_s, u"&New"_s}},
        {TranslatedText::Caption, {u"B_Sair"_s, u"Sair1"_s}, {u"&Sair"_s, u"&Salir"_s, u"E&xit"_s}},
        {TranslatedText::Caption, {u"Adiciona1"_s}, {u"&Adiciona"_s, u"&Añade"_s, u"&Adds"_s}},
        {TranslatedText::Caption, {u"Exclui1"_s}, {u"&Exclui"_s, u"&Borra"_s, u"&Delete"_s}},
    });
}

RecordEditorLogic::~RecordEditorLogic() = default;

void RecordEditorLogic::readRights() {
    const SessionRights rights = readSessionRights();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
}

void RecordEditorLogic::refuseInsertWithoutRight() {
    if (!NO_Insert) return;
    Dialogs::instance().messageDlg(u"Usuário sem permissão para incluir registros."_s, MsgDlgType::Warning, mbOK);
    Abort();
}

// Accepts a null MainTable, so it can be asked before a table is handed in.
bool RecordEditorLogic::editing() const {
    return MainTable &&
           (MainTable->State() == TDataSetState::dsEdit || MainTable->State() == TDataSetState::dsInsert);
}

void RecordEditorLogic::cancelPendingRow() {
    if (editing()) MainTable->Cancel();
}

// The guard lives inside the try block, so it is already destroyed when undo runs in the handler.
// The error is then thrown on to the caller.
void RecordEditorLogic::applyInTransaction(const std::function<void()>& change, int commitKind,
                                           void (RecordEditorLogic::*undo)()) {
    try {
        TransactionGuard transaction(MainTable->Database());
        change();
        MainTable->ApplyUpdates();
        // Called before Commit, so an exception from the callback stops the commit and takes the
        // undo path like a failed write.
        OnCommit(commitKind);
        transaction.Commit();
    } catch (...) {
        (this->*undo)();
        throw;
    }
    // Reached only after a successful commit, since the handler above rethrows.
    MainTable->CommitUpdates();
}

void RecordEditorLogic::Grava() {
    applyInTransaction([this] { if (editing()) MainTable->Post(); }, 0, &RecordEditorLogic::Altera);
}

// ExcluiRegistro(table, false, 6) deletes without a question, but the delete right is checked all
// the same.
void RecordEditorLogic::ExcluiRegistro(TQuery& table, bool Pergunta, int Retorno) {
    const int answer = Pergunta ? Dialogs::instance().messageDlg(
                                      siLang_F_DetailGrid5.GetTextOrDefault(u"IDS_0"_s),
                                      MsgDlgType::Confirmation, mbYes | mbNo)
                                : Retorno;
    if (answer != mrYes) return;
    // A "no" has returned before this point and leaves MainTable unchanged; from here it points to
    // the caller's table, also after the call.
    MainTable = &table;
    readRights();
    if (NO_Delete) {
        // The session may not delete: refuse and leave the row as it is.
        Dialogs::instance().messageDlg(u"Usuário sem permissão para excluir registros."_s, MsgDlgType::Warning,
                                       mbOK);
        Abort();
    }
    applyInTransaction([this] { MainTable->Delete(); }, 1, &RecordEditorLogic::Cancela);
}

// Needs MainTable set. Without cached updates there is nothing to ask about, and closing is
// allowed at once.
bool RecordEditorLogic::confirmClose() {
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || RegistroAlterado(MainTable))) return true;
    const int answer = Dialogs::instance().messageDlg(siLang_F_DetailGrid5.GetTextOrDefault(u"IDS_1"_s),
                                                      MsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
    if (answer == mrYes)
        Grava();
    else if (answer == mrNo)
        Cancela();
    return answer == mrYes || answer == mrNo;
}

void RecordEditorLogic::Cancela() { MainTable->CancelUpdates(); }
void RecordEditorLogic::Novo() { MainTable->Insert(); }
void RecordEditorLogic::Altera() { MainTable->Edit(); }

}  // namespace zeldu::forms
