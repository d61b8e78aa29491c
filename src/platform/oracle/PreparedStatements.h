#pragma once
// The prepared SQLite statements of one session, kept by their SQLite text for reuse: preparing is
// most of what a small statement costs, and the application runs the same texts over and over
// (a cursor loop's body once per row). A statement is lent out while a SqliteStatement holds it,
// so one still open (a cursor being read) is never reset under its reader: whoever asks for the
// same text meanwhile gets a fresh one.
#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <vector>

#include "platform/oracle/StatementAuthorizer.h"

namespace zeldu::oracle {

class PreparedStatements {
  public:
    explicit PreparedStatements(sqlite3* db) : db_(db), authorizer_(db) {}
    ~PreparedStatements() { close(); }
    PreparedStatements(const PreparedStatements&) = delete;
    PreparedStatements& operator=(const PreparedStatements&) = delete;

    // An idle statement for the text, or a fresh one; throws OracleError when the text does not
    // prepare (or holds more than one statement), quoting shownSql (the text with its binds by name),
    // or asks the engine for what a statement of Oracle's may not (see StatementAuthorizer).
    sqlite3_stmt* take(const QString& sql, const QString& shownSql);
    // Back from its holder: reset and kept for the next taker, or finalized when enough are kept.
    void giveBack(const QString& sql, sqlite3_stmt* stmt);
    // Finalizes the idle statements (the schema changed, or the cache is full).
    void clear();
    // The session is closing: idle statements are finalized and returned ones no longer kept.
    void close();

  private:
    sqlite3* db_;
    StatementAuthorizer authorizer_;
    bool closed_ = false;
    QHash<QString, std::vector<sqlite3_stmt*>> idle_;
    int idleCount_ = 0;
};

}  // namespace zeldu::oracle
