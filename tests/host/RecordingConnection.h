/*
 * Wraps a database session and passes the work on to it while keeping a log of what was prepared
 * and bound. prepare() adds an entry, checks the text against the registered failures and only
 * then asks the inner session, handing back a wrapper that adds each bound value to its own entry.
 * The connection and its statements share the log through a shared pointer.
 */
#pragma once
// A session of the stand-in database that records every statement prepared on it (and the values
// bound), and can make the statements that contain a given text fail as the server would.
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "platform/oracle/Connection.h"
#include "platform/oracle/OpenConnection.h"

namespace zeldu::host::testing {

struct RecordedStatement {
    QString sql;
    // One pair for each bind() call, in call order, so a name bound twice appears twice.
    std::vector<std::pair<QString, Variant>> binds;
};

class RecordingConnection : public oracle::Connection {
  public:
    explicit RecordingConnection(
        std::unique_ptr<oracle::Connection> inner = oracle::openConnection(":memory:"))
        : inner_(std::move(inner)) {}

    // Statements write their binds by position in this list, so empty or shorten it only when no
    // statement prepared earlier will bind again.
    std::vector<RecordedStatement>& log() { return *log_; }
    // The log outlives the connection (a database closes a connection whose setup failed).
    std::shared_ptr<std::vector<RecordedStatement>> sharedLog() const { return log_; }
    QStringList statements() const { return statementsOf(*log_); }
    static QStringList statementsOf(const std::vector<RecordedStatement>& log) {
        QStringList sql;
        for (const auto& s : log) sql << s.sql;
        return sql;
    }
    // Statements whose text contains `marker` raise OracleError(message) when prepared.
    void failOn(const QString& marker, const QString& message) { failures_.emplace_back(marker, message); }
    // Statements prepared directly on this session leave no entry in the log and are not stopped
    // by failOn().
    oracle::Connection& inner() { return *inner_; }

    std::unique_ptr<oracle::Statement> prepare(const QString& sql) override {
        // The entry comes before the failure check and the inner prepare(), so a refused statement
        // is in the log too.
        log_->push_back({sql, {}});
        // The first registered marker found in the text decides the message. The match is
        // case-sensitive, and a marker stays in force for later statements.
        for (const auto& [marker, message] : failures_) {
            if (sql.contains(marker)) throw oracle::OracleError(message, 20001);
        }
        // The new entry is the last one, at size() - 1. A position stays right when the vector
        // grows and moves its elements, where a pointer to the entry would not.
        return std::make_unique<Statement>(inner_->prepare(sql), log_->size() - 1, log_);
    }
    bool inTransaction() const override { return inner_->inTransaction(); }
    void startTransaction() override { inner_->startTransaction(); }
    void commit() override { inner_->commit(); }
    void rollback() override { inner_->rollback(); }
    void setAutoCommit(bool on) override { inner_->setAutoCommit(on); }
    bool autoCommit() const override { return inner_->autoCommit(); }
    void interrupt() override { inner_->interrupt(); }
    QString user() const override { return inner_->user(); }
    bool isOpen() const override { return inner_->isOpen(); }

  private:
    class Statement : public oracle::Statement {
      public:
        Statement(std::unique_ptr<oracle::Statement> inner, size_t index,
                  std::shared_ptr<std::vector<RecordedStatement>> log)
            : inner_(std::move(inner)), index_(index), log_(log) {}
        QStringList parameterNames() const override { return inner_->parameterNames(); }
        // Recorded before it is passed on, so a value the inner statement refuses still shows in
        // the log.
        void bind(const QString& name, const Variant& value) override {
            (*log_)[index_].binds.emplace_back(name, value);
            inner_->bind(name, value);
        }
        void execute() override { inner_->execute(); }
        bool next() override { return inner_->next(); }
        int columnCount() const override { return inner_->columnCount(); }
        QString columnName(int column) const override { return inner_->columnName(column); }
        oracle::ColumnKind columnKind(int column) const override { return inner_->columnKind(column); }
        Variant value(int column) const override { return inner_->value(column); }
        int rowsAffected() const override { return inner_->rowsAffected(); }

      private:
        std::unique_ptr<oracle::Statement> inner_;
        size_t index_;
        std::shared_ptr<std::vector<RecordedStatement>> log_;
    };

    std::unique_ptr<oracle::Connection> inner_;
    std::shared_ptr<std::vector<RecordedStatement>> log_ = std::make_shared<std::vector<RecordedStatement>>();
    std::vector<std::pair<QString, QString>> failures_;
};

// Runs one statement directly on a session (fixtures).
inline void run(oracle::Connection& connection, const QString& sql) {
    auto statement = connection.prepare(sql);
    statement->execute();
}

}  // namespace zeldu::host::testing
