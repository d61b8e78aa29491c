/*
 * Sorts a list query by rewriting the end of its statement and opening it again; the grid overload
 * first finds the query behind the grid and does nothing when there is none.
 */
#include "common/forms/CliqueTitulo.h"

#include "common/forms/HourglassCursor.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"

namespace zeldu {

QString quotedFieldName(QString fieldName) {
    return u'"' + fieldName.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void CliqueTitulo(TQuery& query, const QString& fieldName) {
    HourglassCursor hourglass;
    TStrings& sql = query.SQL();
    int marker = -1;
    for (int i = 0; i < sql.Count(); ++i)
        if (sql[i].contains(kClausulaOrderBy)) marker = i;
    if (marker > 0) {
        while (sql.Count() > marker) sql.Delete(sql.Count() - 1);
    } else {
        sql.Add(kClausulaWhere);
    }
    sql.Add(kClausulaOrderBy);
    sql.Add(QStringLiteral("ORDER BY ") + quotedFieldName(fieldName));
    query.Open();
}

TQuery* queryOfGrid(const ui::TDBGridBase& grid) {
    return grid.DataSource() ? dynamic_cast<TQuery*>(grid.DataSource()->DataSet()) : nullptr;
}

void CliqueTitulo(ui::TDBGridBase& grid, const ui::TColumn& column) {
    if (TQuery* query = queryOfGrid(grid)) CliqueTitulo(*query, column.FieldName);
}

}  // namespace zeldu
