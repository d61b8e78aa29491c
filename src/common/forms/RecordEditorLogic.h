#pragma once
// What the record editor decides, without a widget: the main table handed in by the caller, the
// session's rights, saving and deleting in one transaction, and the close question. TF_DetailGrid5
// derives from it, so these fields and routines keep their names on every record-editing window,
// and a test drives them without a QApplication.
#include <functional>

#include "platform/core/TsiLangDispatcher.h"

namespace zeldu {
class TQuery;
}

namespace zeldu::forms {

class RecordEditorLogic {
  public:
    RecordEditorLogic();
    virtual ~RecordEditorLogic();
    RecordEditorLogic(const RecordEditorLogic&) = delete;
    RecordEditorLogic& operator=(const RecordEditorLogic&) = delete;

    // The window's texts in the three languages (messages and captions).
    zeldu::TsiLang siLang_F_DetailGrid5;

    TQuery* MainTable = nullptr;
    // Called inside the save transaction: 0 after a save, 1 after a delete.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;

    // Deletes the current row of the caller's table; asks first when Pergunta is set, otherwise takes
    // Retorno as the answer (6: Yes).
    void ExcluiRegistro(TQuery& table, bool Pergunta, int Retorno);
    // Posts and writes the current row in one transaction (the host's when one is in progress, which
    // the save then commits); on failure everything is rolled back and the row is in edit again.
    void Grava();
    void Cancela();
    void Novo();
    void Altera();

  protected:
    // Reads the session's rights into NO_Insert, NO_Update and NO_Delete.
    void readRights();
    // Without the insert right: a warning and a silent abort, before anything changes.
    void refuseInsertWithoutRight();
    bool editing() const;
    // After the modal show: a row still in edit or insert state is cancelled.
    void cancelPendingRow();
    // The close question for a changed row (IDS_1): Yes saves (a failure propagates), No cancels the
    // cached changes, Cancel keeps the window open (false). An unchanged row asks nothing.
    bool confirmClose();

  private:
    // change, ApplyUpdates and OnCommit(commitKind) in one transaction; on failure undo runs.
    void applyInTransaction(const std::function<void()>& change, int commitKind, void (RecordEditorLogic::*undo)());
};

}  // namespace zeldu::forms
