#pragma once
// The closing history of the list's current row (romaneio or trip), newest entry first: who closed
// it and when, and each reopening with its justification. Created for one showing.
#include "common/forms/BaseForms5.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataSource.h"

namespace zeldu::freight {

class FechamentoFreteVendasLogic;

class TF_FechamentoFreteVendasHistorico : public forms::TF_Single_Form5 {
    Q_OBJECT
  public:
    // lista: the list window whose current row's history is shown.
    explicit TF_FechamentoFreteVendasHistorico(FechamentoFreteVendasLogic& lista, QWidget* parent = nullptr);
    ~TF_FechamentoFreteVendasHistorico() override;

    TQuery Q_HistoricoFechamento;
    ui::TDataSource DS_HistoricoFechamento{&Q_HistoricoFechamento};
    ui::TDBText* DBText_Romaneio;
    ui::TcxGrid* grdHistorico;

    void FormShow() override;

  private:
    FechamentoFreteVendasLogic& lista_;
};

// The history window while it is shown.
extern TF_FechamentoFreteVendasHistorico* F_FechamentoFreteVendasHistorico;

}  // namespace zeldu::freight
