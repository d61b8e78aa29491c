#include "platform/oracle/Schema.h"

#include <algorithm>
#include <mutex>

#include "platform/oracle/Catalog.h"
#include "platform/oracle/Fixture.h"

namespace zeldu::oracle {

namespace {

std::vector<SchemaArea>& registry() {
    static std::vector<SchemaArea> areas;
    return areas;
}

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

SchemaAreaRegistration::SchemaAreaRegistration(const SchemaArea& area) {
    std::lock_guard lock(registryMutex());
    registry().push_back(area);
}

std::vector<SchemaArea> schemaAreas() {
    std::lock_guard lock(registryMutex());
    std::vector<SchemaArea> out = registry();
    std::stable_sort(out.begin(), out.end(),
                     [](const SchemaArea& a, const SchemaArea& b) { return a.order < b.order; });
    return out;
}

bool tableExists(Connection& db, const QString& qualifiedName) {
    auto st =
        db.prepare(QStringLiteral("SELECT COUNT(*) FROM SQLITE_SCHEMA WHERE TYPE IN ('table', 'view') AND "
                                  "UPPER(NAME) = UPPER(:NAME)"));
    st->bind(QStringLiteral("NAME"), qualifiedName);
    st->execute();
    return st->next() && st->value(0).toInt() > 0;
}

QStringList createSchema(Connection& db, bool withDemoData) {
    QStringList created;
    for (const SchemaArea& area : schemaAreas()) {
        // Looked for and created in one transaction, which holds the write lock from its start: two
        // programs opening a database that lacks an area create it once, the second finding it there.
        const bool ownTransaction = !db.inTransaction();
        if (ownTransaction) db.startTransaction();
        try {
            if (!tableExists(db, QString::fromUtf8(area.markerTable))) {
                applyScript(db, QString::fromUtf8(area.ddl));
                if (withDemoData && area.demoData && *area.demoData)
                    applyScript(db, QString::fromUtf8(area.demoData));
                created << QString::fromUtf8(area.name);
            }
            if (ownTransaction) db.commit();
        } catch (...) {
            if (ownTransaction) db.rollback();
            throw;
        }
    }
    return created;
}

void loadDemoData(Connection& db, const QStringList& areas) {
    for (const SchemaArea& area : schemaAreas()) {
        if (!areas.isEmpty() && !areas.contains(QString::fromUtf8(area.name))) continue;
        if (area.demoData && *area.demoData) applyScript(db, QString::fromUtf8(area.demoData));
    }
}

std::vector<TableCount> tableCounts(Connection& db) {
    QStringList names;
    {
        auto st = db.prepare(
            QStringLiteral("SELECT NAME FROM SQLITE_SCHEMA WHERE TYPE = 'table' AND NAME LIKE '%.%' "
                           "AND NAME NOT LIKE 'SYS.%' ORDER BY NAME"));
        st->execute();
        while (st->next()) names << st->value(0).toString();
    }
    std::vector<TableCount> out;
    for (const QString& name : names) {
        auto st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(name));
        st->execute();
        st->next();
        out.push_back({name, st->value(0).toInt64()});
    }
    return out;
}

}  // namespace zeldu::oracle
