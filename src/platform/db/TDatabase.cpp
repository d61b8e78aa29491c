/*
 * Holds one database connection, borrowed or self-opened, and the list of datasets open on it.
 * handle_ is the connection in use in both cases; own_ is set only when Open made it, and so
 * decides what Close destroys. Named databases are also listed in the one shared session, which
 * keeps plain pointers, so the destructor has to take itself off that list.
 */
#include "platform/db/TDatabase.h"

#include <algorithm>

#include "platform/db/DBErrors.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/OpenConnection.h"

namespace zeldu {

namespace {

std::unique_ptr<oracle::Connection> openFromParams(const TStrings& params) {
    // A name made up of blanks counts as missing.
    const QString path = params.Values(QStringLiteral("SERVER NAME")).trimmed();
    if (path.isEmpty())
        throw EDatabaseError(QStringLiteral("The parameter SERVER NAME names no database to connect to"));
    return oracle::openConnection(path, oracle::OpenMode::MustExist);
}

// Created on first use, so a factory can be installed even while other static objects are being
// set up. The reference lets SetConnectionFactory replace it.
TDatabase::ConnectionFactory& factory() {
    static TDatabase::ConnectionFactory f = openFromParams;
    return f;
}

}  // namespace

void TDatabase::SetConnectionFactory(ConnectionFactory f) { factory() = f ? std::move(f) : openFromParams; }

TDatabase::TDatabase(const QString& databaseName) {
    if (!databaseName.isEmpty()) SetDatabaseName(databaseName);
}

TDatabase::~TDatabase() {
    Close();
    TSession::Default().remove(this);
}

void TDatabase::SetDatabaseName(const QString& name) {
    if (name == databaseName_) return;
    // The lookup ignores case, so changing "data" to "DATA" finds this very database and is
    // allowed. The check comes before Close, so a refused name leaves the database open under its
    // old one.
    TDatabase* other = TSession::Default().FindDatabase(name);
    if (other && other != this)
        throw EDatabaseError(QStringLiteral("Duplicate database name '%1'").arg(name));
    Close();
    TSession::Default().remove(this);
    databaseName_ = name;
    // Unnamed databases stay out of the session, so several can exist at once.
    if (!name.isEmpty()) TSession::Default().add(this);
}

void TDatabase::SetHandle(oracle::Connection* handle) {
    Close();
    handle_ = handle;
}

void TDatabase::Open() {
    if (handle_) return;
    own_ = factory()(params_);
    // Set before AfterConnect runs, so the hook can already use the connection, and a nested Open
    // returns at once.
    handle_ = own_.get();
    const QString mode = params_.Values(QStringLiteral("SQLPASSTHRU MODE"));
    own_->setAutoCommit(mode.isEmpty() || mode.contains(QLatin1String("AUTOCOMMIT"), Qt::CaseInsensitive));
    if (!AfterConnect) return;
    try {
        AfterConnect(*this);
    } catch (...) {
        Close();
        throw;
    }
}

// The order matters: datasets close while the connection still exists, then the pointer is
// cleared, and last the own connection is destroyed.
void TDatabase::Close() {
    CloseDatasets();
    handle_ = nullptr;
    own_.reset();
}

void TDatabase::CloseDatasets() {
    const std::vector<TDataSet*> open = dataSets_;  // closing unregisters
    for (TDataSet* ds : open) ds->Close();
}

void TDatabase::registerDataSet(TDataSet* dataSet) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end())
        dataSets_.push_back(dataSet);
}

void TDatabase::unregisterDataSet(TDataSet* dataSet) { std::erase(dataSets_, dataSet); }

oracle::Connection& TDatabase::connection() const {
    if (!handle_) throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed database"));
    return *handle_;
}

// Answers false on a closed database, whereas the three calls below throw through connection().
bool TDatabase::InTransaction() const { return handle_ && handle_->inTransaction(); }

void TDatabase::StartTransaction() { connection().startTransaction(); }

void TDatabase::Commit() { connection().commit(); }

void TDatabase::Rollback() { connection().rollback(); }

// ---------------------------------------------------------------- session

TSession& TSession::Default() {
    // Never destroyed: databases that outlive static destruction can still unregister.
    static TSession* session = new TSession;
    return *session;
}

TDatabase* TSession::FindDatabase(const QString& name) const {
    for (TDatabase* db : databases_)
        if (db->DatabaseName().compare(name, Qt::CaseInsensitive) == 0) return db;
    return nullptr;
}

TDatabase& TSession::DatabaseByName(const QString& name) const {
    if (TDatabase* db = FindDatabase(name)) return *db;
    throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(name));
}

// Does not look for duplicates; SetDatabaseName has done so before calling.
void TSession::add(TDatabase* db) { databases_.push_back(db); }

void TSession::remove(TDatabase* db) { std::erase(databases_, db); }

}  // namespace zeldu
