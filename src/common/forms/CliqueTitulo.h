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

// The comment lines that mark where a list query's conditions and order start.
inline const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
// A field name as an Oracle quoted identifier (a double quote inside it doubled).
QString quotedFieldName(QString fieldName);

// The query a grid shows, or nullptr when it shows anything else.
TQuery* queryOfGrid(const ui::TDBGridBase& grid);

void CliqueTitulo(TQuery& query, const QString& fieldName);
// The same for a grid's clicked column, when the grid shows a query (anything else is not sorted).
void CliqueTitulo(ui::TDBGridBase& grid, const ui::TColumn& column);

}  // namespace zeldu
