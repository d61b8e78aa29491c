#pragma once
// The SQL functions the adapter's rewrites call, registered on each SQLite handle: Oracle built-ins
// whose SQLite namesakes behave differently (SUBSTR, UPPER, LOWER, TRUNC, ROUND, TRIM), the ones
// SQLite lacks (NVL, NVL2, DECODE, TO_CHAR, TO_NUMBER, TO_DATE), the session's SYSDATE and USER,
// sequences, and the bridge to the server packages.
#include <sqlite3.h>

namespace zeldu::oracle {

class SqliteConnection;

void registerOracleFunctions(sqlite3* db, SqliteConnection& session);
// True for the name of a function registerOracleFunctions registers (case-insensitive).
bool isAdapterFunction(const char* name);

}  // namespace zeldu::oracle
