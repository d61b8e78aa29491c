#pragma once
// Opens a session of the stand-in Oracle database: a SQLite file (created when missing) or
// ":memory:". Every statement sent through the session goes through the dialect adapter.
// The schema and demo data are separate steps (see Schema.h), so a test starts from an empty
// database when it wants to.
#include <QString>
#include <memory>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

// Throws OracleError when the file cannot be opened. The session user is the setting "db_user"
// (default "ZELDU"); see SqliteConnection for the rest of the session services.
std::unique_ptr<Connection> openConnection(const QString& path);

}  // namespace zeldu::oracle
