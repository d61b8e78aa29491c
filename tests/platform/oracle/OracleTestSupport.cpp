/*
 * Prepares a statement, binds its named values, executes it and gives the outcome as text rows or
 * an affected-row count. Cells pass through render, where the null check comes before the
 * conversions by type.
 */
#include "OracleTestSupport.h"

#include "platform/oracle/Fixture.h"

namespace zeldu::oracle::testing {

QString render(const Variant& value) {
    if (value.isClear()) return QStringLiteral("<null>");
    if (value.isDate()) return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Fifteen significant digits keep binary rounding noise out of the text, so 241.75 gives
    // "241.75" and 850 gives "850".
    if (value.type() == VarType::Double) return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QStringList rows(Connection& db, const QString& sql, const Binds& binds) {
    auto st = db.prepare(sql);
    for (const auto& [name, value] : binds) st->bind(name, value);
    st->execute();
    QStringList out;
    while (st->next()) {
        QStringList row;
        for (int c = 0; c < st->columnCount(); ++c) row << render(st->value(c));
        out << row.join(u'|');
    }
    return out;
}

int execute(Connection& db, const QString& sql, const Binds& binds) {
    auto st = db.prepare(sql);
    for (const auto& [name, value] : binds) st->bind(name, value);
    st->execute();
    return st->rowsAffected();
}

void runScript(Connection& db, const QString& script) { applyScript(db, script); }

}  // namespace zeldu::oracle::testing
