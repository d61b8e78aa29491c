#pragma once
// The demo database on the demo's "today" (Friday 07/03/2025), company 1 as the session's company,
// a scripted dialog service and the error window, for the romaneio closing window and its parts.
#include <QStringList>

#include "common/forms/FormsFixture.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/Schema.h"

namespace zeldu::freight::testing {

class RomaneioTest : public forms::testing::FormsTest {
  protected:
    RomaneioTest() {
        oracle::loadDemoData(*connection);
        sql(QStringLiteral("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(1); END;"));
    }

    // The named columns of every row of an open dataset, tab-separated, in the dataset's order.
    static QStringList linhas(TDataSet& q, const QStringList& colunas) {
        QStringList out;
        if (!q.Active()) return out;
        for (int row = 0; row < q.RecordCount(); ++row) {
            QStringList valores;
            for (const QString& coluna : colunas) {
                const Variant& v = q.RowValue(row, q.FieldByName(coluna).Index());
                valores << (v.isClear() ? QStringLiteral("-") : v.toString());
            }
            out << valores.join(u'\t');
        }
        return out;
    }
    ScopedFixedClock today{QDateTime(QDate(2025, 3, 7), QTime(10, 0))};
};

}  // namespace zeldu::freight::testing

QT_BEGIN_NAMESPACE
// Readable failures for lists of rows.
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join(QStringLiteral(" | ")).toStdString(); }
QT_END_NAMESPACE
