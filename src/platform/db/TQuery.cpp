/*
 * Runs a query's SQL against a named database and writes cached changes back. Editing the text
 * closes the query and rebuilds its parameter list. Opening and ExecSQL share one path of connect,
 * prepare, bind and execute; opening then copies the rows into the dataset and registers it with
 * the database until closeCursor. ApplyUpdates instead asks the update object for a statement per
 * pending record and binds it from that record's fields, not from the parameter list.
 */
#include "platform/db/TQuery.h"

#include "platform/db/DBErrors.h"
#include "platform/db/TDatabase.h"

namespace zeldu {

using detail::TRecord;

// The handler captures this and uses params_, which is built after sql_; that works because
// constructing the list of lines does not call the handler.
TQuery::TQuery(const QString& name) : TDataSet(name), sql_([this] { sqlChanged(); }) {}

TQuery::~TQuery() {
    // The owner of the hooks may already be half destroyed; closing here runs none of them.
    BeforeClose = nullptr;
    AfterClose = nullptr;
    // Closing has to happen in this destructor: once the base destructor runs, a virtual call no
    // longer reaches this class's closeCursor.
    Close();
}

void TQuery::SetDatabaseName(const QString& name) {
    Close();
    databaseName_ = name;
}

TDatabase& TQuery::Database() const { return TSession::Default().DatabaseByName(databaseName_); }

void TQuery::sqlChanged() {
    Close();
    params_.Rebuild(ParseParamNames(sql_.Text()));
}

namespace {

TFieldType fieldTypeOf(oracle::ColumnKind kind) {
    switch (kind) {
        case oracle::ColumnKind::Integer:
        case oracle::ColumnKind::Float:
            return TFieldType::ftFloat;
        case oracle::ColumnKind::Text:
            return TFieldType::ftString;
        case oracle::ColumnKind::Date:
            return TFieldType::ftDateTime;
        case oracle::ColumnKind::Blob:
            return TFieldType::ftBlob;
        case oracle::ColumnKind::Unknown:
            break;
    }
    return TFieldType::ftUnknown;
}

// Open only runs statements that return rows, so opening can never change data: the first word,
// after comments and opening parentheses, must be SELECT or WITH.
bool returnsRows(const QString& sql) {
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        if (sql[i].isSpace() || sql[i] == u'(') {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    // Only the leading run of letters is compared, so "(select" and "SELECT*" pass while
    // "SELECTED" does not. A text that is empty or all comment gives an empty word and is refused.
    int j = i;
    while (j < n && sql[j].isLetter()) ++j;
    const QString word = sql.mid(i, j - i).toUpper();
    return word == QLatin1String("SELECT") || word == QLatin1String("WITH");
}

// Binds every parameter the statement names before anything runs, so a missing value fails cleanly.
void bindAll(oracle::Statement& statement, TParams& params) {
    for (const QString& name : statement.parameterNames()) {
        TParam* param = params.FindParam(name);
        if (!param) throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
        if (!param->Assigned()) throw EDatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
        statement.bind(name, param->Value());
    }
}

oracle::Connection& connectionOf(TDatabase& db) {
    db.Open();
    return *db.Handle();
}

}  // namespace

void TQuery::openCursor() {
    TDatabase& db = Database();
    const QString text = sql_.Text();
    // Refused before the database is opened, so a wrong statement causes no connection.
    if (!returnsRows(text))
        throw EDatabaseError(
            QStringLiteral("%1: Open needs a statement that returns rows (SELECT); use ExecSQL")
                .arg(Name().isEmpty() ? QStringLiteral("Query") : Name()));
    oracle::Connection& connection = connectionOf(db);
    std::unique_ptr<oracle::Statement> statement = connection.prepare(text);
    bindAll(*statement, params_);
    statement->execute();
    std::vector<Column> columns;
    for (int c = 0; c < statement->columnCount(); ++c)
        columns.push_back({statement->columnName(c), fieldTypeOf(statement->columnKind(c))});
    std::vector<std::vector<Variant>> rows;
    while (statement->next()) {
        std::vector<Variant> row;
        row.reserve(columns.size());
        for (int c = 0; c < int(columns.size()); ++c) row.push_back(statement->value(c));
        rows.push_back(std::move(row));
    }
    setResult(columns, std::move(rows));
    // Registration waits until the rows are in place; an exception in an earlier step leaves
    // nothing registered for closeCursor to undo.
    db.registerDataSet(this);
    openOn_ = &db;
}

void TQuery::closeCursor() {
    // Uses the remembered database instead of Database(), whose lookup by name can throw or lead
    // to another one by now.
    if (openOn_) openOn_->unregisterDataSet(this);
    openOn_ = nullptr;
}

void TQuery::ExecSQL() {
    oracle::Connection& connection = connectionOf(Database());
    std::unique_ptr<oracle::Statement> statement = connection.prepare(sql_.Text());
    bindAll(*statement, params_);
    statement->execute();
    rowsAffected_ = statement->rowsAffected();
}

// ---------------------------------------------------------------- cached updates

void TQuery::applyRecord(oracle::Connection& connection, const TRecord& record) {
    const TUpdateKind kind = record.status == TUpdateStatus::usInserted  ? TUpdateKind::ukInsert
                             : record.status == TUpdateStatus::usDeleted ? TUpdateKind::ukDelete
                                                                         : TUpdateKind::ukModify;
    const QString text = updateObject_->StatementFor(kind, *this);
    // The record is skipped without an error, and ApplyUpdates still counts it as written when it
    // commits the cache.
    if (text.trimmed().isEmpty()) return;
    std::unique_ptr<oracle::Statement> statement = connection.prepare(text);
    for (const QString& name : statement->parameterNames()) {
        // A parameter that names no field would silently write NULL; refuse it instead.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) && !FindField(name);
        // The prefix is cut off only when no field has the full name: OLD_PRICE means PRICE as
        // read, unless a field OLD_PRICE exists, which then gives its own current value.
        TField* field = FindField(old ? name.mid(4) : name);
        if (!field)
            throw EDatabaseError(QStringLiteral("%1: parameter '%2' of the update statement names no field")
                                     .arg(Name().isEmpty() ? QStringLiteral("Query") : Name(), name));
        const int i = field->Index();
        Variant value = record.values[i];
        // An inserted record was never read, so its OLD_ parameters are null and record.original
        // is not touched.
        if (old) value = record.status == TUpdateStatus::usInserted ? Variant::null() : record.original[i];
        statement->bind(name, value);
    }
    statement->execute();
}

void TQuery::ApplyUpdates() {
    checkActive();
    if (!CachedUpdates()) throw EDatabaseError(QStringLiteral("Cached updates not enabled"));
    // Must come before pendingRecords: a row still being edited is posted here and would otherwise
    // be missing from the list.
    CheckBrowseMode();
    const std::vector<const TRecord*> pending = pendingRecords();
    if (!pending.empty() && !updateObject_)
        throw EDatabaseError(QStringLiteral("%1: no update object to write the cached changes")
                                 .arg(Name().isEmpty() ? QStringLiteral("Query") : Name()));
    oracle::Connection& connection = connectionOf(Database());
    // Kept from before the start, because inTransaction cannot tell afterwards who began it;
    // commit, rollback and CommitUpdates all depend on this value.
    const bool ownTransaction = !connection.inTransaction();
    if (ownTransaction) connection.startTransaction();
    try {
        for (const TRecord* record : pending) applyRecord(connection, *record);
        if (ownTransaction) connection.commit();
    } catch (...) {
        // If the second of three records fails, the first write is undone and the third is not
        // tried. In a caller's transaction the first write stays until the caller rolls back.
        if (ownTransaction) connection.rollback();
        throw;
    }
    if (ownTransaction) CommitUpdates();
}

}  // namespace zeldu
