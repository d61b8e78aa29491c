#pragma once
// One session of the stand-in Oracle database (SQLite underneath). The dataset layer sends every
// statement here exactly as the application writes it for Oracle; the dialect adapter translates it
// or refuses it with an error that names the construct. A Connection is what a TDatabase's Handle
// points at: the host opens one and the library borrows it, so both work inside one session.
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "platform/core/SystemBytes.h"
#include "platform/db/Variant.h"

namespace zeldu::oracle {

// A database error. text() is what Oracle would print ("ORA-00942: table or view does not exist"
// style, or the adapter's "construct not supported" text); it becomes the exception message the
// windows and the error window show.
class OracleError : public std::runtime_error {
  public:
    explicit OracleError(const QString& text, int code = 0)
        : std::runtime_error(toSystemBytes(text).toStdString()), text_(text), code_(code) {}
    const QString& text() const { return text_; }
    int code() const { return code_; }  // ORA number when there is one, else 0

  private:
    QString text_;
    int code_;
};

// The kind of a result column, from the declared column type where there is one; a DATE column
// yields Variant dates even when its first row is null.
enum class ColumnKind { Unknown, Integer, Float, Text, Date, Blob };

class Statement {
  public:
    virtual ~Statement() = default;
    // Parameter names in order of first appearance, as written but without the colon (":1" -> "1").
    // A name used twice appears once.
    virtual QStringList parameterNames() const = 0;
    // Case-insensitive. Unknown name -> OracleError. Empty Variant binds as NULL.
    virtual void bind(const QString& name, const Variant& value) = 0;
    // Runs the statement (a query, DML, DDL or an anonymous block). For a query the rows are then
    // read with next(); for DML rowsAffected() tells how many rows changed.
    virtual void execute() = 0;
    virtual bool next() = 0;  // advances to the next row; false after the last
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;  // upper-case as Oracle reports it
    virtual ColumnKind columnKind(int column) const = 0;
    virtual Variant value(int column) const = 0;  // of the current row
    virtual int rowsAffected() const = 0;
};

class Connection {
  public:
    virtual ~Connection() = default;

    // Prepares one statement or anonymous block; may throw OracleError (syntax, unknown table, a
    // construct the adapter cannot translate).
    virtual std::unique_ptr<Statement> prepare(const QString& sql) = 0;

    // Explicit transactions of the dataset layer. Outside one, the session follows the database
    // component's auto-commit mode (see setAutoCommit).
    virtual bool inTransaction() const = 0;
    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // "SQLPASSTHRU MODE=SHARED AUTOCOMMIT": each statement outside an explicit transaction commits.
    virtual void setAutoCommit(bool on) = 0;
    virtual bool autoCommit() const = 0;

    // Cancels the call running on the session (a statement, a fetch, a block, a wait for another
    // session's lock): it ends with ORA-01013 and the session stays usable. When no call is running,
    // the next one the session starts is cancelled instead, so a cancel between two statements of a
    // script still stops the script. Safe from any thread and from a signal handler (it only sets a
    // flag). A cancelled write inside a transaction ends that transaction (its pending work is undone
    // and the error says so), as SQLite undoes it whole.
    virtual void interrupt() = 0;

    // The session user (what USER returns) and whether the connection is still usable.
    virtual QString user() const = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace zeldu::oracle
