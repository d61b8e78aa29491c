#pragma once
// The "Lançamentos" tab of the romaneio closing window: the expense items of the romaneio's
// expense-control row, the rules that run when one is saved or deleted, and their totals (credits,
// debits and net value, and the same split by approval situation).
#include <functional>

#include "freight/ItemLancamentoDespesa.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"

namespace zeldu::freight {

// The text of Q_Valores (one parameter, :sequencial_controle): credits, debits and net value of the
// control row's items, and the same split by approval situation; an item whose type has no kind
// counts as a credit.
QString sqlValores();

class LancamentosRomaneioLogic {
  public:
    LancamentosRomaneioLogic();
    virtual ~LancamentosRomaneioLogic() = default;

    // Cached updates through Upd_Item_Lancamento_Despesa.
    TQuery Q_Item_Lancamento_Despesa;
    TUpdateSQL Upd_Item_Lancamento_Despesa;
    TQuery Q_Valores;

    // SEQUENCIAL_CONTROLE of the romaneio's expense-control row; 0 when there is none.
    double Controle = 0;
    // The carrier of the romaneio, the supplier of a new item.
    std::function<Variant()> Transportadora;
    // Where a failing item check puts the focus (the item editor's controls).
    FocaCampoItem FocaCampo;

    void AbreItens();
    void AbreValores();

    // The current item is automatic ('A').
    bool ItemAutomatico() const;
    bool ItemManual() const;
    // Before an automatic item is deleted, the romaneio's freight value goes back to 0 (the
    // calculation set it from the automatic items).
    void ZeraValorFrete(const Variant& romaneio);
    // The trip category of the company's sales parameters; an error and a silent abort when it is
    // not set.
    static double CategoriaViagemDaEmpresa(const Variant& empresa);
    // Writes the category into the control row.
    void GravaCategoria(double categoria);

  protected:
    void Q_Item_Lancamento_DespesaAfterInsert();
    void Q_Item_Lancamento_DespesaBeforePost();
    void Q_Item_Lancamento_DespesaBeforeDelete();
};

}  // namespace zeldu::freight
