#pragma once
// What a statement translated from Oracle text may ask of the engine, checked by SQLite itself while
// it prepares the statement (its authorizer): it calls only the functions of the allowlist (Oracle's
// built-ins that the engine computes as Oracle does, and the adapter's own functions, through which
// the server packages are reached), and it runs no PRAGMA, ATTACH or DETACH and reads none of the
// engine's own tables nor any of its table-valued functions (json_each, pragma_table_info, dbstat,
// ...). The check covers a view or trigger as the statement that uses it is prepared. The adapter's
// own statements (schema, session tables, catalogue) are prepared outside it.
//
// A statement that changes the schema is followed, within its prepare, by SQLite's own statements
// against its schema table (rewriting the table's text after ALTER TABLE, checking the rows against a
// new column's CHECK). From the moment the engine starts them (an ALTER TABLE, or a write of the
// schema table after CREATE or DROP) they may do what they need and only that: read the engine's
// tables and its quick check, and call the few functions they use. What the statement's own text
// holds comes before that point and is checked as any other; SQLite does not ask about a column's
// DEFAULT or CHECK expression, nor a view's query, at CREATE, which is why the dialect checks the
// Oracle text's function calls before translation (see RewritePasses.h).
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <string>
#include <unordered_set>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

class StatementAuthorizer {
  public:
    // Installs the check on the handle; it applies only within prepare(). The engine's table-valued
    // functions are read from the handle here.
    explicit StatementAuthorizer(sqlite3* db);
    StatementAuthorizer(const StatementAuthorizer&) = delete;
    StatementAuthorizer& operator=(const StatementAuthorizer&) = delete;

    // sqlite3_prepare_v2 under the check. When it refused the text, throws Oracle's error naming what
    // it refused (ORA-00904 for a function or table-valued function, ORA-00900 for PRAGMA, ATTACH or
    // DETACH, ORA-00942 for the engine's own tables); any other failure is returned as SQLite's code.
    int prepare(const QByteArray& sql, sqlite3_stmt** stmt, const char** tail);

  private:
    static int authorize(void* self, int action, const char* first, const char* second, const char* database,
                         const char* trigger);
    // The check of the statement's own text, and the wider one of SQLite's statements after a
    // schema change.
    int authorizeStatement(int action, const char* first, const char* second);
    int authorizeBookkeeping(int action, const char* first, const char* second);
    bool isTableFunction(const char* name) const;
    int refuse(const QString& text, int code);

    sqlite3* db_;
    bool checking_ = false;
    bool changingSchema_ = false;  // the statement being prepared creates, drops or alters an object
    bool bookkeeping_ = false;     // SQLite's own statements that follow a schema change are under way
    std::unordered_set<std::string> modules_;  // the engine's virtual-table modules, lower-case
    QString refusal_;  // Oracle's text for what the check refused, while prepare() runs
    int refusalCode_ = 0;
};

// True for a function a translated statement may call (case-insensitive).
bool isAllowedFunction(const char* name);

}  // namespace zeldu::oracle
