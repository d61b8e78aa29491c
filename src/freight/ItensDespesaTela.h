#pragma once
// What both closing windows show of their expense items: the item grid's columns, and the totals
// (Q_Valores) as the line "Total Crédito", "Total Débito", "Valor Líquido" and the block "Situação
// Lançamentos", one row per kind of expense and one column per approval situation. Each total is a
// text named after its field ("DBT_VALOR_PENDENTE_CREDITO", ...).
#include <QString>
#include <vector>

#include "platform/ui/DataSetModel.h"

class QLayout;
class QWidget;

namespace zeldu::freight {

// "Código", "Descrição", "Tipo", "Quantidade", "Valor Unitário", "Valor Total", "Situação", "Origem" and
// "Observação" (the remark's first 70 characters), each wide enough for what it holds.
std::vector<ui::TColumn> colunasItensDespesa();

// The totals line, in a row of its own.
QLayout* montaTotaisLancamentos(QWidget* pai, ui::TDataSource* valores);

// The block, named nome; its caption stands in the corner above the kinds and each column's title takes
// two lines, so it stays low enough for the romaneio window's header beside the tallest price panel.
QWidget* montaSituacaoLancamentos(QWidget* pai, ui::TDataSource* valores, const QString& nome);

}  // namespace zeldu::freight
