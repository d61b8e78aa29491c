#pragma once
// The global search dialogs of the word-search family, one instance each, created when the library
// loads and freed by LibExit:
// - F_PesquisaGlobal5 serves the freight windows' pickers;
// - F_PesquisaGlobal2 the notification window;
// - F_PesquisaGlobalXE is created for the callers of the application that use it; its statement
//   runs on the connection "DBXConnection", which this library does not hold, so Open raises.
//
// How a window picks a code (the carrier picker of the freight list, for example):
//
//     const Variant codigo = F_PesquisaGlobal5->Open(
//         QStringLiteral("SELECT T.SEQUENCIAL_TRANSPORTADORA \"Código\", T.RAZAO_SOCIAL \"Razão Social\" "
//                        "FROM ZELDU_VEN.TRANSPORTADORA T"),
//         1,             // ResultField: hand back the first column (the code)
//         2,             // DefaultField: search by the second column (the name)
//         1,             // DefaultOperator: "Iniciado" (starts with)
//         pgWordSearch,  // with the search bar; pgSingle shows only the grid
//         QString());    // OrderField: no first order
//     if (!codigo.isClear()) Q_Romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetValue(codigo);
//
// Open returns the chosen row's value of column ResultField (Null when the person cancels or closes
// the dialog). The statement is fixed text of the calling code, never typed by a person; a statement
// that fails raises out of Open before the dialog shows. Everything the person types is bound as a
// parameter. A column named ROWID may be selected to hand back the row itself: F_PesquisaGlobal5
// neither shows nor offers it for searching, yet ResultField counts it. Open does not nest: the
// dialog is shown modally and waits.
#include "common/forms/SearchDialog.h"

namespace zeldu::forms {

class TF_PesquisaGlobal5 : public SearchDialog {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
};

class TF_PesquisaGlobalXE : public SearchDialog {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobalXE(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal2 : public SearchDialog {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // The same as TF_PesquisaGlobal5::Open, without a first order.
    Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style) {
        return SearchDialog::Open(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
    }
    void B_PesquisaClick() { B_LocalizaClick(); }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace zeldu::forms
