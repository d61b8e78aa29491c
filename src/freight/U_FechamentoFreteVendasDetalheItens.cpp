// The romaneio window's expense items: adding, changing (or only viewing) and deleting them through
// the expense-item editor, which works on the window's item query.
#include "common/forms/WindowRoutines.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "freight/U_FechamentoFreteVendasDetalheItem.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

// Prepares the one editor instance that every add, change, view and delete shares. p_OrigemM and
// MainTable are set on each call, because the previous use may have left other values. With
// habilita false the controls keep the state they had.
TF_FechamentoFreteVendasDetalheItem& TF_FechamentoFreteVendasDetalhe::editorItem(bool manual, bool habilita) {
    if (habilita) HabilitaControles(F_FechamentoFreteVendasDetalheItem, true);
    F_FechamentoFreteVendasDetalheItem->p_OrigemM = manual;
    F_FechamentoFreteVendasDetalheItem->MainTable = &Lancamentos.Q_Item_Lancamento_Despesa;
    return *F_FechamentoFreteVendasDetalheItem;
}

void TF_FechamentoFreteVendasDetalhe::b_adicionaClick() {
    TQuery& itens = Lancamentos.Q_Item_Lancamento_Despesa;
    if (Categoria_Lanc_Despesa != 0) {
        editorItem(true, true).NovoRegistro(itens);
        Lancamentos.AbreItens();
        Lancamentos.AbreValores();
        return;
    }
    // With no expense category yet (0), the trip category is found from the row's company and
    // recorded before the editor opens on the new item.
    Categoria_Viagem = LancamentosRomaneioLogic::CategoriaViagemDaEmpresa(Campo(u"CODIGO_EMPRESA"_s));
    Lancamentos.GravaCategoria(Categoria_Viagem);
    editorItem(true, false).NovoRegistro(itens);
    Lancamentos.AbreValores();
    Lancamentos.AbreItens();
}

void TF_FechamentoFreteVendasDetalhe::b_modificaClick() {
    TQuery& itens = Lancamentos.Q_Item_Lancamento_Despesa;
    if (!itens.Active() || itens.IsEmpty()) return;
    // The destructor reopens the item query on every way out: after viewing, after changing and
    // after an exception. It swallows errors because an exception leaving a destructor would end
    // the program.
    struct Reabre {
        LancamentosRomaneioLogic& lancamentos;
        ~Reabre() {
            try {
                lancamentos.AbreItens();
            } catch (...) {
            }
        }
    } reabre{Lancamentos};
    // An item that is not manual, or any item of a closed freight, is only shown. All the editor's
    // controls are locked first and the exit button is then enabled again, so the window can be
    // left.
    if (!Lancamentos.ItemManual() || p_fechado) {
        TF_FechamentoFreteVendasDetalheItem& editor = editorItem(false, false);
        HabilitaControles(&editor, false);
        editor.B_Sair->setEnabled(true);
        editor.ShowModal();
        return;
    }
    TF_FechamentoFreteVendasDetalheItem& editor = editorItem(true, true);
    itens.Edit();
    editor.AlteraRegistro(itens);
    Lancamentos.AbreValores();
}

void TF_FechamentoFreteVendasDetalhe::b_excluiClick() {
    TQuery& itens = Lancamentos.Q_Item_Lancamento_Despesa;
    // Without an open query holding a row there is no current item to delete.
    if (!itens.Active() || itens.IsEmpty()) return;
    if (Lancamentos.ItemAutomatico()) Lancamentos.ZeraValorFrete(Campo(u"SEQUENCIAL_ROMANEIO"_s));
    editorItem(false, false).ExcluiRegistro(itens, true, 0);
    Lancamentos.AbreValores();
}

}  // namespace zeldu::freight
