#pragma once
// The database component. Queries name it ("Data_Base"; any case) and find it through the session.
// It works on a borrowed connection handle (the host's: attached with SetHandle, never closed here)
// or, when a query needs it and no handle is attached, connects by itself: the parameter
// "SERVER NAME" names the database file (":memory:" allowed); "SQLPASSTHRU MODE" containing
// AUTOCOMMIT (the default) makes statements outside an explicit transaction commit one by one.
// After connecting by itself it runs AfterConnect; when that hook fails the connection is closed
// again, so the next query retries the whole connect instead of working without the hook's setup.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/TStrings.h"
#include "platform/oracle/Connection.h"

namespace zeldu {

class TDataSet;
class TQuery;

class TDatabase {
  public:
    // Opens a connection from the parameter list (used when the database connects by itself).
    using ConnectionFactory = std::function<std::unique_ptr<oracle::Connection>(const TStrings& params)>;

    explicit TDatabase(const QString& databaseName = QString());
    ~TDatabase();  // closes its datasets; a borrowed handle stays open
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // Registered in the session under this name; two databases of one name raise EDatabaseError.
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);

    TStrings& Params() { return params_; }
    const TStrings& Params() const { return params_; }

    // The connection in use, or nullptr. Setting a handle closes the database first (its datasets
    // too), then attaches the borrowed connection; nullptr only detaches.
    oracle::Connection* Handle() const { return handle_; }
    void SetHandle(oracle::Connection* handle);

    bool Connected() const { return handle_ != nullptr; }
    // Connects by itself when no handle is attached (see above); a no-op when connected.
    void Open();
    // Closes every dataset open on it, then lets go of the connection (its own is closed).
    void Close();
    void CloseDatasets();
    int DataSetCount() const { return int(dataSets_.size()); }

    // Explicit transactions on the connection in use (raising EDatabaseError when not connected).
    bool InTransaction() const;
    void StartTransaction();  // the connection refuses a second explicit transaction
    void Commit();
    void Rollback();

    // Runs after the database connected by itself (not when a handle is attached).
    std::function<void(TDatabase&)> AfterConnect;

    // The factory used by Open; the default opens the stand-in Oracle database named by
    // "SERVER NAME". Tests may install their own; an empty function restores the default.
    static void SetConnectionFactory(ConnectionFactory factory);

  private:
    friend class TQuery;
    void registerDataSet(TDataSet* dataSet);
    void unregisterDataSet(TDataSet* dataSet);
    oracle::Connection& connection() const;

    QString databaseName_;
    TStrings params_;
    oracle::Connection* handle_ = nullptr;
    std::unique_ptr<oracle::Connection> own_;
    std::vector<TDataSet*> dataSets_;
};

// The registry of databases by name (the database engine's default session).
class TSession {
  public:
    static TSession& Default();
    // Case-insensitive; nullptr when none has that name.
    TDatabase* FindDatabase(const QString& name) const;
    // EDatabaseError "Database 'X' not found" when none has that name.
    TDatabase& DatabaseByName(const QString& name) const;

  private:
    friend class TDatabase;
    void add(TDatabase* db);
    void remove(TDatabase* db);
    std::vector<TDatabase*> databases_;
};

}  // namespace zeldu
