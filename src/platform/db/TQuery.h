#pragma once
// A query on a named database. Its SQL is a list of lines; changing it closes the query and
// rebuilds the parameters (values of names that stay are kept). Open runs a SELECT (or WITH) and
// fetches every row; anything else is refused before it runs, so Open never changes data.
// ExecSQL runs any statement or anonymous block.
#include <QString>

#include "platform/db/TDataSet.h"
#include "platform/db/TParam.h"
#include "platform/db/TStrings.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/oracle/Connection.h"

namespace zeldu {

class TDatabase;

class TQuery : public TDataSet {
  public:
    explicit TQuery(const QString& name = QString());
    ~TQuery() override;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);  // closes the query
    // The database of that name in the default session (EDatabaseError when there is none).
    TDatabase& Database() const;

    TStrings& SQL() { return sql_; }
    const TStrings& SQL() const { return sql_; }

    TParams& Params() { return params_; }
    TParam& ParamByName(const QString& name) { return params_.ParamByName(name); }

    // Runs the statement; connects the database first when needed.
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    TUpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(TUpdateSQL* updateObject) { updateObject_ = updateObject; }

    // Writes every cached change through the update object, in the order the changes were made;
    // rows whose only change is in NotPersisted fields are skipped. A row in edit or insert state is
    // posted first. Inside the caller's transaction nothing is committed and the cache stays until
    // CommitUpdates. Outside one, the writes run in a transaction of their own: all or nothing, and
    // on success the cache is committed too, so the rows cannot be written twice. On failure the
    // cache stays as it was and the error propagates.
    void ApplyUpdates();

  protected:
    void openCursor() override;
    void closeCursor() override;

  private:
    void sqlChanged();
    void applyRecord(oracle::Connection& connection, const detail::TRecord& record);

    TDatabase* openOn_ = nullptr;  // the database this query is registered with while open

    QString databaseName_;
    TStrings sql_;
    TParams params_;
    TUpdateSQL* updateObject_ = nullptr;
    int rowsAffected_ = 0;
};

}  // namespace zeldu
