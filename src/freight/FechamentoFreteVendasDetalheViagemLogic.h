#pragma once
// What the trip closing window decides, without a widget: the trip is the list's current row (the
// list query is the record editor's main table), its expense-control row (which the database writes
// once the trip is stored), its expense items and their totals, the field steps of the header, and
// closing the trip's freight or undoing the closing through the server.
#include <QString>
#include <functional>

#include "freight/ItemLancamentoDespesa.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"

namespace zeldu::forms {
class RecordEditorLogic;
}

namespace zeldu::freight {

class FechamentoFreteVendasDetalheViagemLogic {
  public:
    // editor: the window's record editor, whose MainTable the list sets to its list query.
    explicit FechamentoFreteVendasDetalheViagemLogic(forms::RecordEditorLogic& editor);
    virtual ~FechamentoFreteVendasDetalheViagemLogic();

    bool p_fechado = false;
    bool p_fechou = false;
    QString Justificativa;

    TQuery Q_VerificaLancamento;
    // Cached updates through Upd_Item_Lancamento_Despesa, the statements both closing windows share.
    TQuery Q_Item_Lancamento_Despesa;
    TUpdateSQL Upd_Item_Lancamento_Despesa;
    TQuery Q_Valores;

    // Where a failing item check puts the focus (the item editor's controls).
    FocaCampoItem FocaCampo;
    // Shows the reopening justification window, which writes Justificativa.
    std::function<void()> PedeJustificativa;
    // Shows the state after a closing (true) or an undo (false): captions and controls.
    std::function<void(bool fechado)> MostraEstado;
    // A refused vehicle keeps the focus in the vehicle edit until a valid code or an empty edit.
    std::function<void()> FocaVeiculo;

    // The trip row (the list's current row).
    TQuery& Viagem() const;
    Variant Campo(const QString& nome) const;

    // Re-opens the control row for the row's trip, then the items and the totals.
    void AbreLancamentos();
    void AbreItens();
    void AbreValores();
    // The show step of a trip that is not closed: the row in edit (a new one stays in insert), the
    // control row, items and totals read, p_fechou cleared.
    void PreparaAberta();

    // Leaving the header's fields; each does nothing while p_fechado. The vehicle's refuses an
    // unknown or inactive vehicle with a warning and a silent abort.
    void SaiVeiculo();
    void SaiMotorista();
    void SaiTransportadora();
    void SaiCategoria();
    void SaiKm();

    // Adding an item: a trip in edit or insert is saved first (a new trip is stored before its first
    // item), the control row is re-read, novoItem inserts and edits the item, then the items and the
    // totals are re-read.
    void AdicionaItem(const std::function<void(TQuery& itens)>& novoItem);

    // The close button: closes the trip's freight, or undoes the closing when p_fechou.
    void FecharFrete();

  private:
    void fecha();
    void desfaz();
    void editaViagem();
    forms::RecordEditorLogic& editor_;
};

}  // namespace zeldu::freight
