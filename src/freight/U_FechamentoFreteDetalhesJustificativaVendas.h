#pragma once
// The justification asked before a closed freight is reopened: the server's date, the database user
// and a memo. "&OK" hands the text to the closing window of the list's current row (the romaneio
// window for a romaneio, the trip window for a trip) and closes; leaving any other way hands nothing.
// The romaneio window creates the one instance; the trip window uses it too.
#include <QLabel>
#include <QPlainTextEdit>

#include "common/forms/C_DetailGrid5.h"

namespace zeldu::freight {

class FechamentoFreteVendasLogic;

class TF_FechamentoFreteDetalhesJustificativaVendas : public forms::TF_DetailGrid5 {
    Q_OBJECT
  public:
    // lista: the list whose current row tells which closing window the text goes to.
    TF_FechamentoFreteDetalhesJustificativaVendas(const FechamentoFreteVendasLogic& lista, QWidget* owner = nullptr);

    QLabel* lbl_Data;
    QLabel* lbl_Usuario;
    QPlainTextEdit* memo_justificativa;

    // Where "&OK" writes the text: the romaneio window's and the trip window's Justificativa.
    QString* JustificativaRomaneio = nullptr;
    QString* JustificativaViagem = nullptr;

    // Shows the server's date and the database user, empties the memo and shows the window modally.
    void Pede();
    void B_NovoClick() override;

  private:
    const FechamentoFreteVendasLogic& lista_;
};

}  // namespace zeldu::freight
