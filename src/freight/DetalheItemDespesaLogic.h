#pragma once
// What the two expense-item editors (romaneio and trip) look up while the person types an item, and
// the few texts in which they differ. The windows are TF_FechamentoFreteVendasDetalheItem and
// TF_FechamentoFreteVendasDetalheViagemItem over TF_DetalheItemDespesa.
#include <QString>

#include "platform/db/TQuery.h"
#include "platform/db/Variant.h"

namespace zeldu::freight {

// Everything in which the romaneio editor and the trip editor differ, besides when their look-ups act.
struct VarianteDetalheItem {
    // Picker texts (of ItemLancamentoDespesaSql.h) of the expense types that allow manual items and
    // of the suppliers.
    const QString* pesquisaDespesa;
    const QString* pesquisaFornecedor;
    // Leaving the supplier code: the BuscaValor condition, and whether a supplier it does not find is
    // refused (an error, the focus back and the name kept) or just leaves the name empty.
    QString condicaoFornecedor;
    bool recusaFornecedorInexistente = false;
};
extern const VarianteDetalheItem kDetalheItemRomaneio;
extern const VarianteDetalheItem kDetalheItemViagem;

// The group picker's text (the same in both editors).
QString pesquisaGrupoDespesa();

// An expense type as the editor reads it when the code is left: its description (null for a code
// without a type that allows manual items), its default group, and whether it asks for the quantity
// and for the value.
struct TipoDespesaManual {
    Variant descricao;
    Variant grupo;
    bool pedeQuantidade = true;
    bool pedeValor = true;
};
TipoDespesaManual LeTipoDespesaManual(const Variant& codigo);

Variant DescricaoGrupoDespesa(const Variant& grupo);
// The supplier's name, looked up with the variant's condition; null when there is no such supplier.
Variant RazaoSocialFornecedor(const Variant& codigo, const VarianteDetalheItem& variante);

// Q_Usuarios: who created, endorsed and approved an item (parameter :sequencial_item_lancamento).
void ConfiguraUsuarios(TQuery& usuarios);

}  // namespace zeldu::freight
