#pragma once
// The title-click sort of the older search dialog (F_PesquisaGlobal): the query's text is split at
// its first "where" and first "order by", and rebuilt with the clicked column as the order; a second
// click on the same column turns the order to descending, a third back to ascending. A sort that
// fails shows "Erro no filtro!" and puts the statement and rows back.
#include <QString>

namespace zeldu {
class TQuery;
namespace ui {
struct TColumn;
class TDBGridBase;
}  // namespace ui

void OrdenaGridPorColuna(TQuery& query, const QString& fieldName);
// The same for a grid's clicked column; a grid over anything but a query is left alone.
void OrdenaGridPorColuna(ui::TDBGridBase& grid, const ui::TColumn& column);

}  // namespace zeldu
