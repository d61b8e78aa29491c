#include "platform/oracle/Schema.h"

#include <algorithm>
#include <mutex>

#include "platform/oracle/Catalog.h"
#include "platform/oracle/Fixture.h"
#include "platform/oracle/SqliteConnection.h"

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

namespace {

// The file's own table list, which statements in Oracle's dialect cannot read.
QStringList tableNames(Connection& db, bool withViews) {
    auto* session = dynamic_cast<SqliteConnection*>(&db);
    if (!session)
        throw OracleError(QStringLiteral("ORA-03114: sessão não é do banco de dados substituto"), 3114);
    return session->tableNames(withViews);
}

}  // namespace

bool tableExists(Connection& db, const QString& qualifiedName) {
    return tableNames(db, true).contains(qualifiedName, Qt::CaseInsensitive);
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
    for (const QString& name : tableNames(db, false))
        if (name.contains(u'.') && !name.startsWith(QLatin1String("SYS."), Qt::CaseInsensitive))
            names << name;
    names.sort();
    std::vector<TableCount> out;
    for (const QString& name : names) {
        // Written as Oracle names it: a quoted "SCHEMA.TABLE" is a table of that whole name.
        auto st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM %1.%2")
                                 .arg(name.section(u'.', 0, 0), quoteIdentifier(name.section(u'.', 1))));
        st->execute();
        st->next();
        out.push_back({name, st->value(0).toInt64()});
    }
    return out;
}

}  // namespace zeldu::oracle
