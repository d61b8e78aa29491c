#pragma once
// "Vínculo Manual de CT-e ao Romaneio": the person marks CT-e documents of the romaneio's carrier and
// links them to the romaneio by hand. The romaneio window creates it for one add action:
//
//     TF_FechamentoFreteVendasDetalheItemCTE janela(this);
//     janela.Abre(romaneio, transportadora, categoriaEntradaFrete, dataEmissaoNotaSaida);
//     janela.ShowModal();
//
// and re-opens its CT-e list afterwards, whatever happened in the window. What it decides (the
// candidates, the marks, the links) is VinculoCteLogic.
#include <QToolButton>

#include "common/forms/BaseForms7.h"
#include "freight/VinculoCte.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"

namespace zeldu::freight {

class TF_FechamentoFreteVendasDetalheItemCTE : public forms::TCF_Single_Form7, public VinculoCteLogic {
    Q_OBJECT
  public:
    explicit TF_FechamentoFreteVendasDetalheItemCTE(QWidget* owner = nullptr);
    ~TF_FechamentoFreteVendasDetalheItemCTE() override;

    ui::TDataSource DS_NotaCteRomaneio{&Qr_NotaCteRomaneio};
    QToolButton* SpB_Vincular;
    ui::TcxGrid* Grd_VinculoManualCte;
    QToolButton *Spb_SelecionarTodos, *Spb_DesmarcarTodos, *Spb_InverterSelecao;

    void FormShow();
    void Spb_SelecionarTodosClick() { MarcaNotasCte(0); }
    void Spb_DesmarcarTodosClick() { MarcaNotasCte(1); }
    void Spb_InverterSelecaoClick() { MarcaNotasCte(2); }
    // Asks and links the marked documents, then closes; with nothing marked it warns and stays.
    void SpB_VincularClick();
};

}  // namespace zeldu::freight
