#pragma once
// The title-click sort of the list windows: the query's order is replaced by the clicked column,
// keeping its conditions. The markers are SQL comments, so they change nothing in the result.
#include <QString>

namespace zeldu {
class TQuery;
namespace ui {
struct TColumn;
class TDBGridBase;
}  // namespace ui

void CliqueTitulo(TQuery& query, const QString& fieldName);
// The same for a grid's clicked column, when the grid shows a query (anything else is not sorted).
void CliqueTitulo(ui::TDBGridBase& grid, const ui::TColumn& column);

}  // namespace zeldu
