#pragma once
// The application's tables in the stand-in database, one schema area per feature. Each area is a
// script of Oracle DDL (tables and sequences) plus a script of demo data, registered from its own
// source file (SchemaCore.cpp holds the tables the library frame reads); a feature adds its
// tables by adding a file with one more SchemaAreaRegistration.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

struct SchemaArea {
    const char* name;         // "core", "freight", ...
    int order;                // creation order (areas that others refer to first)
    const char* markerTable;  // "ZELDU.CLAUSULA_IN": the area exists when this table does
    const char* ddl;          // script (see Fixture.h)
    const char* demoData;     // script, may be empty
};

class SchemaAreaRegistration {
  public:
    explicit SchemaAreaRegistration(const SchemaArea& area);
};

std::vector<SchemaArea> schemaAreas();  // in creation order

// Creates every area that is missing (existing tables are left alone), with its demo data when asked
// (in the same transaction as its tables, so another program never sees the area without its rows);
// returns the names of the areas it created.
QStringList createSchema(Connection& db, bool withDemoData = false);
// Loads the demo data of the named areas (all when empty) into their freshly created tables.
void loadDemoData(Connection& db, const QStringList& areas = {});
// True when the table ("SCHEMA.NAME") exists.
bool tableExists(Connection& db, const QString& qualifiedName);

struct TableCount {
    QString name;  // "ZELDU.CLAUSULA_IN"
    qint64 rows;
};
// Every application table with its row count, by name (the adapter's own tables left out).
std::vector<TableCount> tableCounts(Connection& db);

}  // namespace zeldu::oracle
