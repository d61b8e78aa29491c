#pragma once
// The SQL functions the adapter's rewrites call, registered on each SQLite handle: Oracle built-ins
// whose SQLite namesakes behave differently (SUBSTR, UPPER, LOWER, TRUNC, ROUND, TRIM), the ones
// SQLite lacks (NVL, NVL2, DECODE, TO_CHAR, TO_NUMBER, TO_DATE), the session's SYSDATE and USER,
// sequences, and the bridge to the server packages.
#include <sqlite3.h>

#include <QStringList>

namespace zeldu::oracle {

class SqliteConnection;

void registerOracleFunctions(sqlite3* db, SqliteConnection& session);
// True for the name of a function registerOracleFunctions registers (case-insensitive).
bool isAdapterFunction(const char* name);
// True for one of them that only the adapter's translations call (ORA_CALL, ORA_CONCAT, NEXTVAL,
// SYSDATE, ...): a statement's own text cannot name it, as it is none of Oracle's functions.
bool isAdapterOwnFunction(const char* name);
// Every name registerOracleFunctions registers, once each.
QStringList registeredFunctionNames();

}  // namespace zeldu::oracle
