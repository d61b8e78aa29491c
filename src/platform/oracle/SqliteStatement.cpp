/*
 * Runs one translated statement on a SQLite connection: a query, DML or DDL through a pooled
 * sqlite3_stmt, a PL/SQL block through BlockExecutor, or a commit, rollback or role change on the
 * session. Values given to bind() wait in binds_ until execute(), which refuses to start while one
 * is missing. For SQL, execute() already takes the first step, so writes and errors happen there,
 * and next() hands over that row before stepping further. A transaction the statement began is
 * ended once, by whichever comes first of the last row, a failure, a cancellation, a new execute()
 * or the destructor.
 */
#include "platform/oracle/SqliteStatement.h"

#include <utility>

#include "platform/oracle/BlockExecutor.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/PreparedStatements.h"
#include "platform/oracle/SqliteConnection.h"
#include "platform/oracle/SqliteValues.h"

namespace zeldu::oracle {

// binds_ is sized through translation_, which is declared ahead of it and so is already set; the
// argument has been moved from by then.
SqliteStatement::SqliteStatement(SqliteConnection& connection, std::shared_ptr<const Translation> translation)
    : connection_(connection),
      translation_(std::move(translation)),
      binds_(translation_->parameterNames.size()) {
    // Blocks and session commands leave stmt_ null and kinds_ empty, so they have no columns and
    // next() returns false for them.
    if (translation_->kind != TranslationKind::Sql) return;
    statements_ = connection_.preparedStatements();
    stmt_ = statements_->take(translation_->positionalSql, translation_->oracleSql);
    // Values go to the "?" by their order, so a parameter marker the adapter did not place would
    // shift every value after it.
    if (sqlite3_bind_parameter_count(stmt_) != int(translation_->positionalBinds.size())) {
        // A constructor that throws gets no destructor call, so the statement has to go back to
        // the pool here.
        statements_->giveBack(translation_->positionalSql, std::exchange(stmt_, nullptr));
        throw OracleError(QStringLiteral("ORA-00911: caractere inválido (marcador de parâmetro fora do "
                                         "padrão do Oracle em: %1)")
                              .arg(excerpt(translation_->sql)),
                          911);
    }
    // SQLite counts the columns of its own check that follows ALTER TABLE ... ADD ... CHECK: DDL has none.
    const int columns = translation_->changesSchema ? 0 : sqlite3_column_count(stmt_);
    kinds_.resize(columns, ColumnKind::Unknown);
    for (int c = 0; c < columns; ++c) {
        // A hint from the translation wins. The declared type is only a fallback, since SQLite
        // gives none for an expression such as a sum, which then stays Unknown.
        ColumnKind hinted =
            c < int(translation_->columnHints.size()) ? translation_->columnHints[c] : ColumnKind::Unknown;
        kinds_[c] =
            hinted != ColumnKind::Unknown ? hinted : kindFromDeclaredType(sqlite3_column_decltype(stmt_, c));
    }
}

SqliteStatement::~SqliteStatement() {
    // The run may have stopped midway through its rows; the reset ends it before the transaction
    // closes and before another user can take the statement.
    if (stmt_) sqlite3_reset(stmt_);
    try {
        endOwnTransaction(true);  // a query left before its last row: its writes stay, as SQLite's would
    } catch (const OracleError&) {
        // A destructor has no caller to tell; the transaction was rolled back instead.
    }
    if (stmt_) statements_->giveBack(translation_->positionalSql, stmt_);
}

void SqliteStatement::endOwnTransaction(bool succeeded) {
    if (!ownsTransaction_) return;
    // Cleared before the call, so if ending the transaction throws, a later call from fail() or
    // the destructor does not try to end it again.
    ownsTransaction_ = false;
    connection_.endStatementTransaction(succeeded);
}

// One leading colon is dropped and the rest upper-cased, so ":cod" and "COD" fill the same slot.
// Values stay for later executions until bound again.
void SqliteStatement::bind(const QString& name, const Variant& value) {
    const QString key = (name.startsWith(u':') ? name.mid(1) : name).toUpper();
    const auto position = translation_->parameterIndex.constFind(key);
    if (position == translation_->parameterIndex.constEnd())
        throw OracleError(QStringLiteral("ORA-01036: nome/número de variável ilegal: %1").arg(name), 1036);
    binds_[*position] = value;
}

// Expects the name already upper-cased and without its colon. The pointer leads into binds_, so a
// new bind() of that name changes what it shows.
const Variant* SqliteStatement::boundValue(const QString& upperName) const {
    const auto position = translation_->parameterIndex.constFind(upperName);
    if (position == translation_->parameterIndex.constEnd() || !binds_[*position]) return nullptr;
    return &*binds_[*position];
}

// Needs checkAllBound() to have passed, as run() ensures: each slot is dereferenced without a
// test.
std::map<QString, Variant> SqliteStatement::bindsByName() const {
    std::map<QString, Variant> byName;
    for (qsizetype k = 0; k < translation_->parameterNames.size(); ++k)
        byName.emplace(translation_->parameterNames[k].toUpper(), *binds_[k]);
    return byName;
}

void SqliteStatement::checkAllBound() const {
    for (qsizetype k = 0; k < translation_->parameterNames.size(); ++k)
        if (!binds_[k])
            throw OracleError(QStringLiteral("ORA-01008: nem todas as variáveis são limitadas (:%1)")
                                  .arg(translation_->parameterNames[k]),
                              1008);
}

void SqliteStatement::execute() {
    raisingOracleErrors([this] {
        // Comes before the cancellation check, so the earlier run's writes are settled even when
        // this one is cancelled.
        endOwnTransaction(true);  // executed again before its last row
        connection_.checkCancelled();
        run();
    });
}

void SqliteStatement::run() {
    checkAllBound();
    onRow_ = pendingRow_ = false;
    // Assume no rows until a step finds one: after a failure, a block or a session command, next()
    // then returns false at once.
    done_ = true;
    rowsAffected_ = 0;
    executed_ = true;
    switch (translation_->kind) {
        case TranslationKind::Sql:
            executeSql();
            return;
        case TranslationKind::Block:
            executeBlock();
            return;
        case TranslationKind::Commit:
            connection_.commitSession();
            return;
        case TranslationKind::Rollback:
            connection_.rollbackSession();
            return;
        case TranslationKind::SetRole:
            connection_.enableRole(translation_->role, translation_->rolePhrase);
            return;
    }
}

void SqliteStatement::executeSql() {
    // SQLite refuses new binds on a statement still in the middle of its rows, and a reset alone
    // would keep the old values.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    // Each "?" of the text takes its parameter's value (see Translation::positionalSql).
    const std::vector<int>& places = translation_->positionalBinds;
    for (int i = 0; i < int(places.size()); ++i) {
        if (places[i] >= 0) {
            bindVariant(stmt_, i + 1, *binds_[places[i]]);
            continue;
        }
        // A negative place asks for the kind of a parameter's value, not the value: -1 - place
        // gives its position, so -1 means parameter 0 and -3 means parameter 2.
        const Variant& value = *binds_[-1 - places[i]];
        const BoundKind kind = value.isDate()      ? BoundKind::Date
                               : value.isNumeric() ? BoundKind::Number
                                                   : BoundKind::Other;
        sqlite3_bind_int(stmt_, i + 1, int(kind));
    }
    // A bind shown as a column has the kind of its value (a date stays a date).
    for (int c = 0; c < translation_->columnBinds.size() && c < int(kinds_.size()); ++c) {
        const Variant* bound = boundValue(translation_->columnBinds[c]);
        if (bound && bound->isDate()) kinds_[c] = ColumnKind::Date;
    }
    if (translation_->changesSchema)
        connection_.commitImplicitTransaction();  // DDL commits what is pending, as in Oracle
    // Begun after the implicit commit above, so DDL gets a transaction of its own. The result
    // tells whether this statement must end it or the session already holds one.
    if (translation_->mayWrite())
        ownsTransaction_ = connection_.beginWrite(connection_.autoCommit() || translation_->changesSchema);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        pendingRow_ = true;
        done_ = false;
        return;  // a query's own transaction ends with its last row
    }
    if (rc != SQLITE_DONE) fail(rc);
    // sqlite3_changes keeps the count of the last INSERT/UPDATE/DELETE, so DDL must not read it.
    rowsAffected_ = translation_->writesRows ? sqlite3_changes(connection_.handle()) : 0;
    sqlite3_reset(stmt_);
    endOwnTransaction(true);
    // Reached only when the transaction ended without an error, since endOwnTransaction() would
    // have thrown past it.
    if (translation_->changesSchema) connection_.schemaChanged();
}

void SqliteStatement::fail(int rc) {
    // Taken first, because the reset and the rollback below make SQLite calls of their own that
    // can replace the handle's last error.
    const OracleError error = connection_.stepError(rc);
    sqlite3_reset(stmt_);
    try {
        endOwnTransaction(false);
    } catch (const OracleError&) {
        // The step's own error is the one the caller needs.
    }
    throw error;
}

void SqliteStatement::executeBlock() {
    rowsAffected_ = BlockExecutor(connection_).run(*translation_->block, bindsByName());
}

bool SqliteStatement::next() {
    return raisingOracleErrors([this] {
        if (!done_) {
            try {
                // Checked before each fetch while rows may remain. A cancelled query drops its
                // pending row, rolls back what it began and counts as finished, so a further
                // next() returns false.
                connection_.checkCancelled();
            } catch (const OracleError&) {
                pendingRow_ = onRow_ = false;
                done_ = true;
                sqlite3_reset(stmt_);
                endOwnTransaction(false);
                throw;
            }
        }
        return step();
    });
}

// For a query of two rows, execute() has stepped onto row 1; the first call only hands it over,
// the second steps to row 2, and the third meets SQLITE_DONE and returns false.
bool SqliteStatement::step() {
    onRow_ = false;
    if (done_ || !stmt_) return false;
    if (pendingRow_) {
        pendingRow_ = false;
        onRow_ = true;
        return true;
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        onRow_ = true;
        return true;
    }
    // Set before fail() can throw. Without it a later next() would step the finished statement
    // again, and SQLite would run it from the start.
    done_ = true;
    if (rc != SQLITE_DONE) fail(rc);
    sqlite3_reset(stmt_);  // releases the read lock as soon as the last row is read
    endOwnTransaction(true);
    return false;
}

int SqliteStatement::columnCount() const { return int(kinds_.size()); }

// Columns count from 0. With a valid one stmt_ cannot be null, as only SQL statements fill kinds_,
// so the callers use it without a test.
void SqliteStatement::checkColumn(int column) const {
    if (column < 0 || column >= columnCount())
        throw OracleError(QStringLiteral("ORA-01007: variável não está na lista de seleção (%1)").arg(column),
                          1007);
}

QString SqliteStatement::columnName(int column) const {
    checkColumn(column);
    // The translation's name comes first; SQLite's own name serves where the list is shorter or
    // the entry is empty.
    if (column < translation_->columnNames.size() && !translation_->columnNames[column].isEmpty())
        return translation_->columnNames[column];
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

ColumnKind SqliteStatement::columnKind(int column) const {
    checkColumn(column);
    return kinds_[column];
}

Variant SqliteStatement::value(int column) const {
    checkColumn(column);
    // SQLite's column values hold only while the statement stands on a row, that is, after next()
    // returned true and until the next fetch or execution.
    if (!onRow_) throw OracleError(QStringLiteral("ORA-01002: busca fora de sequência"), 1002);
    return variantFromValue(sqlite3_column_value(stmt_, column), kinds_[column]);
}

}  // namespace zeldu::oracle
