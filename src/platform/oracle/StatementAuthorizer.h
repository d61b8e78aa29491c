#pragma once
// What a statement translated from Oracle text may ask of the engine, checked by SQLite itself while
// it prepares the statement (its authorizer): it calls only the functions of the allowlist (Oracle's
// built-ins that the engine computes as Oracle does, and the adapter's own functions, through which
// the server packages are reached), and it runs no PRAGMA, ATTACH or DETACH and reads none of the
// engine's own tables. The check holds whatever way the text took to get there, and it covers a
// view or trigger as the statement that uses it is prepared. The adapter's own statements (schema,
// session tables, catalogue) are prepared outside it.
#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

class StatementAuthorizer {
  public:
    // Installs the check on the handle; it applies only within prepare().
    explicit StatementAuthorizer(sqlite3* db);
    StatementAuthorizer(const StatementAuthorizer&) = delete;
    StatementAuthorizer& operator=(const StatementAuthorizer&) = delete;

    // sqlite3_prepare_v2 under the check. When it refused the text, throws Oracle's error naming what
    // it refused (ORA-00904 for a function, ORA-00900 for PRAGMA, ATTACH or DETACH, ORA-00942 for the
    // engine's own tables); any other failure is returned as SQLite's code.
    int prepare(const QByteArray& sql, sqlite3_stmt** stmt, const char** tail);

  private:
    static int authorize(void* self, int action, const char* first, const char* second, const char* database,
                         const char* trigger);
    int refuse(const QString& text, int code);

    sqlite3* db_;
    bool checking_ = false;
    bool changingSchema_ = false;  // the statement being prepared creates, drops or alters an object
    bool alteringTable_ = false;
    QString refusal_;  // Oracle's text for what the check refused, while prepare() runs
    int refusalCode_ = 0;
};

// True for a function a translated statement may call (case-insensitive).
bool isAllowedFunction(const char* name);

}  // namespace zeldu::oracle
