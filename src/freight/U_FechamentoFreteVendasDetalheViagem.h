#pragma once
// The trip closing window: one carrier trip of the freight list (the list's current row, edited in
// place through the list's data source), its expense items through the trip item editor, their
// totals, and closing the trip's freight or undoing the closing. What it decides lives in
// FechamentoFreteVendasDetalheViagemLogic; this class holds the widgets. The list window creates one
// instance and opens it for a new, a pending or a closed trip.
#include <QToolButton>

#include "common/forms/C_DetailGrid5.h"
#include "freight/FechamentoFreteVendasDetalheViagemLogic.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataSource.h"

namespace zeldu::freight {

class TF_FechamentoFreteDetalhesJustificativaVendas;
class TF_FechamentoFreteVendas;
class TF_FechamentoFreteVendasDetalheViagemItem;

class TF_FechamentoFreteVendasDetalheViagem : public forms::TF_DetailGrid5,
                                              public FechamentoFreteVendasDetalheViagemLogic {
    Q_OBJECT
  public:
    explicit TF_FechamentoFreteVendasDetalheViagem(TF_FechamentoFreteVendas& lista);
    ~TF_FechamentoFreteVendasDetalheViagem() override;

    ui::TDataSource DS_Item_Lancamento_Despesa{&Q_Item_Lancamento_Despesa};
    ui::TDataSource DS_Valores{&Q_Valores};

    ui::TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8;
    ui::TcxDBDateEdit *DBDateEdit1, *DBDateEdit2, *DBDateEdit3;
    ui::TcxDBTimeEdit *AdrockDBDateTimeEdit1, *AdrockDBDateTimeEdit2;
    ui::TDBMemo* DBMemo1;
    QToolButton *b_veiculo, *b_motorista, *b_Transportadora, *b_Categoria;
    QToolButton *b_OK, *b_FecharFrete;
    QToolButton *b_adiciona, *b_exclui, *b_modifica;
    ui::TcxGrid* DBGrid2;

    // The trip item editor, created with this window as owner.
    TF_FechamentoFreteVendasDetalheViagemItem* F_FechamentoFreteVendasDetalheViagemItem = nullptr;
    // The reopening justification window (the romaneio window's instance).
    TF_FechamentoFreteDetalhesJustificativaVendas* F_FechamentoFreteDetalhesJustificativaVendas = nullptr;

    // Locks every control (a closed trip) or unlocks them; the item grid stays usable.
    void TravaJanela(bool trava);

    void FormShow() override;
    void FormClose(ui::TCloseAction& action) override;
    void b_FecharFreteClick();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    // The pickers: the chosen code goes into the row's field and the edit's leave step runs.
    void b_veiculoClick();
    void b_motoristaClick();
    void b_TransportadoraClick();
    void b_CategoriaClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The picker's choice; Null when the person cancels.
    virtual Variant Escolhe(const QString& sql);

  private:
    void montaCabecalho();
    void montaLancamentos();
    void montaTotais(QWidget* painel);
    void escolhe(ui::TDBEdit* edit, const QString& sql, const QString& campo);
    void mostraEstado(bool fechado);

    TF_FechamentoFreteVendas& lista_;
};

}  // namespace zeldu::freight
