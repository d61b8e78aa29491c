#pragma once
// One prepared statement of a SqliteConnection: a translated query or DML, an anonymous block, or
// a session command. Binds are kept by the parameter's position among the statement's names
// (upper-cased, so a name used several times takes one value, and ":1" is just the name "1").
#include <sqlite3.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/oracle/Connection.h"
#include "platform/oracle/Translation.h"

namespace zeldu::oracle {

class PreparedStatements;
class SqliteConnection;

class SqliteStatement : public Statement {
  public:
    SqliteStatement(SqliteConnection& connection, std::shared_ptr<const Translation> translation);
    ~SqliteStatement() override;

    QStringList parameterNames() const override { return translation_->parameterNames; }
    void bind(const QString& name, const Variant& value) override;
    void execute() override;
    bool next() override;
    int columnCount() const override;
    QString columnName(int column) const override;
    ColumnKind columnKind(int column) const override;
    Variant value(int column) const override;
    int rowsAffected() const override { return rowsAffected_; }

  private:
    void run();
    bool step();
    void executeSql();
    void executeBlock();
    void checkAllBound() const;
    [[noreturn]] void fail(int sqliteCode);  // after a failed step: undo what the statement began
    void endOwnTransaction(bool succeeded);
    void checkColumn(int column) const;

    SqliteConnection& connection_;
    std::shared_ptr<const Translation> translation_;
    std::shared_ptr<PreparedStatements> statements_;  // where stmt_ came from and goes back to
    sqlite3_stmt* stmt_ = nullptr;
    const Variant* boundValue(const QString& upperName) const;  // nullptr when not bound
    std::map<QString, Variant> bindsByName() const;             // upper-case name -> value, for a block

    std::vector<std::optional<Variant>> binds_;  // by position in the translation's parameter names
    std::vector<ColumnKind> kinds_;
    bool executed_ = false;
    bool pendingRow_ = false;  // execute() stepped onto the first row
    bool onRow_ = false;
    bool done_ = true;
    int rowsAffected_ = 0;
    bool ownsTransaction_ = false;  // began a transaction for its writes (auto-commit) and ends it
};

}  // namespace zeldu::oracle
