#include "common/forms/CliqueTitulo.h"

#include <QApplication>
#include <QCursor>

#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"

namespace zeldu {
namespace {
const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

class HourglassCursor {
  public:
    HourglassCursor() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~HourglassCursor() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
};
}  // namespace

void CliqueTitulo(TQuery& query, const QString& fieldName) {
    HourglassCursor hourglass;
    TStrings& sql = query.SQL();
    int marker = -1;
    for (int i = 0; i < sql.Count(); ++i)
        if (sql[i].contains(kOrderMarker)) marker = i;
    if (marker > 0) {
        while (sql.Count() > marker) sql.Delete(sql.Count() - 1);
    } else {
        sql.Add(kWhereMarker);
    }
    sql.Add(kOrderMarker);
    QString quoted = fieldName;
    quoted.replace(u'"', QStringLiteral("\"\""));
    sql.Add(QStringLiteral("ORDER BY \"%1\"").arg(quoted));
    query.Open();
}

void CliqueTitulo(ui::TDBGridBase& grid, const ui::TColumn& column) {
    auto* query = grid.DataSource() ? dynamic_cast<TQuery*>(grid.DataSource()->DataSet()) : nullptr;
    if (query) CliqueTitulo(*query, column.FieldName);
}

}  // namespace zeldu
