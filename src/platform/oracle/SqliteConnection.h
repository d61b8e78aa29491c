#pragma once
// The session of the stand-in Oracle database over one SQLite handle: the dialect adapter, the
// transaction rules of the database component ("SQLPASSTHRU MODE=SHARED AUTOCOMMIT" or the
// implicit transaction), the session user, package state and the role check.
#include <sqlite3.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/oracle/Connection.h"
#include "platform/oracle/OracleFormats.h"
#include "platform/oracle/Translation.h"

namespace zeldu::oracle {

class Dialect;
class PreparedStatements;

class SqliteConnection : public Connection {
  public:
    // Takes ownership of an open handle (closing it when the constructor fails); registers the SQL
    // functions and creates the DUAL and sequence tables when they are missing.
    // `shared`: the file is one that several sessions use at once (a write-ahead journal).
    explicit SqliteConnection(sqlite3* db, bool shared = true);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::unique_ptr<Statement> prepare(const QString& sql) override;

    bool inTransaction() const override;
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    void setAutoCommit(bool on) override;
    bool autoCommit() const override { return autoCommit_; }

    void interrupt() override { cancelRequested_.store(true); }

    QString user() const override { return user_; }
    void setUser(const QString& user) { user_ = user.toUpper(); }
    bool isOpen() const override { return db_ != nullptr; }

    // Enabled roles of the session (SET ROLE).
    const QStringList& enabledRoles() const { return roles_; }

    sqlite3* handle() const { return db_; }
    Dialect& dialect() { return *dialect_; }
    // The session's prepared statements, shared with the statements that hold one of them, so a
    // statement that outlives the session can still let go of its own.
    const std::shared_ptr<PreparedStatements>& preparedStatements() const { return statements_; }
    // After DDL: cached translations and prepared statements that read the old catalogue go.
    void schemaChanged();
    // Package variables of this session (PKG_ZELDU's company, ...), by upper-case qualified name.
    std::map<QString, Variant>& packageState() { return packageState_; }
    // Package collections of this session (rows kept by a package between calls).
    std::map<QString, std::vector<std::vector<Variant>>>& packageLists() { return packageLists_; }
    // NLS settings of the session (number and date texts).
    NlsSettings& nls() { return nls_; }

    // Runs SQLite text directly (internal use: schema, transactions). Throws OracleError.
    void execRaw(const QString& sqliteSql);
    // The names of the file's tables (and views when asked) as SQLite keeps them
    // ("ZELDU_VEN.ROMANEIO", "DUAL"), read now, inside the session's transaction (internal use: the
    // Oracle path refuses SQLite's own schema table). Throws OracleError.
    QStringList tableNames(bool withViews);
    // Runs one transaction-control statement (BEGIN, COMMIT, SAVEPOINT, RELEASE, ROLLBACK TO) from a
    // statement prepared once per session: every block brackets itself in a savepoint, and parsing
    // those texts anew each time was a good part of a short block's cost. Throws OracleError.
    void execControl(const char* sqliteSql);

    // A block's COMMIT: commits every pending write of the session, as Oracle does, and keeps the
    // dataset layer's explicit transaction going.
    void commitSession();
    void rollbackSession();

    // Before a statement or block that may write, outside a transaction: BEGIN IMMEDIATE, which takes
    // the write lock now, waiting for another session's writes to end. A transaction that read first
    // and then asked for the lock would fail at once when another session wrote in between, so two
    // clerks writing at the same time would see errors instead of waiting for each other. Returns
    // true when the caller must end the transaction itself (endsWithStatement: auto-commit mode, or
    // DDL); otherwise it is the session's implicit transaction, ended by COMMIT or ROLLBACK.
    bool beginWrite(bool endsWithStatement);
    // Ends the transaction beginWrite opened for one statement: COMMIT after success, else ROLLBACK.
    void endStatementTransaction(bool succeeded);
    // Before DDL: Oracle commits the implicit transaction, and the DDL itself commits too; a
    // transaction the caller started keeps both, so a schema script installs whole or not at all.
    void commitImplicitTransaction();

    // Raises ORA-01013 when a cancel is pending (see interrupt()), clearing it.
    void checkCancelled();
    // The error of a failed step: ORA-01013 when the step stopped for a cancel, else SQLite's error
    // in Oracle's words.
    OracleError stepError(int sqliteCode);
    void enableRole(const QString& role, const QString& phrase);

    // OracleError from the handle's last error (or from an ORA- text a function raised).
    [[noreturn]] void raise(int code, const QString& context = QString()) const;

  private:
    void createSessionTables();
    bool sqliteInTransaction() const;
    OracleError cancelled();
    static int onBusy(void* self, int attempt);
    static int onProgress(void* self);
    // Transaction control and internal statements run to their end whatever is cancelled.
    class Uncancellable;

    sqlite3* db_;
    std::map<std::string, sqlite3_stmt*> controlStatements_;
    std::unique_ptr<Dialect> dialect_;
    std::shared_ptr<PreparedStatements> statements_;
    bool autoCommit_ = true;
    bool explicitTransaction_ = false;
    QString user_;
    QStringList roles_;
    std::map<QString, Variant> packageState_;
    std::map<QString, std::vector<std::vector<Variant>>> packageLists_;
    NlsSettings nls_;
    std::atomic<bool> cancelRequested_{false};
    int uncancellable_ = 0;  // transaction control running (never stopped half-way)
    std::chrono::steady_clock::time_point busySince_;
};

// The start of a statement as an error message quotes it: a generated statement can be megabytes, and
// its control characters are shown as escapes.
QString excerpt(const QString& sql);
// Maps a SQLite error text to Oracle's wording, with SQLite's own text told in Portuguese after it;
// texts that already carry an ORA- code pass through. Either way a control character in the text is
// shown as an escape. systemError is the operating system's error behind a failure of the file
// (sqlite3_system_errno), 0 when there is none: a full disk or the file-size limit is told as such.
// statement, when given, is the statement that failed, quoted by its start.
OracleError translateSqliteError(const QString& message, int sqliteCode, int systemError = 0,
                                 const QString& statement = QString());
// The operating system's error behind the session's last failure of a file; 0 when none is known.
int lastSystemError(sqlite3* db);
// Any failure of the session's own C++ code (a server routine, a value conversion) as the session's
// error type: an OracleError passes through, a conversion becomes ORA-01722 and its kin, anything
// else an internal error that keeps its text. where names the routine or step, or is empty.
OracleError asOracleError(const std::exception& error, const QString& where = QString());
// Runs fn; whatever it raises leaves as an OracleError (the session's boundary to its callers).
template <class Fn>
decltype(auto) raisingOracleErrors(Fn&& fn, const QString& where = QString()) {
    try {
        return fn();
    } catch (const OracleError&) {
        throw;
    } catch (const std::exception& e) {
        throw asOracleError(e, where);
    }
}

}  // namespace zeldu::oracle
