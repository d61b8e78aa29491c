#include "platform/oracle/PreparedStatements.h"

#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {

namespace {

// A text runs at most this many times at once in practice (a statement inside its own loop).
constexpr size_t kIdlePerText = 4;
// Statements built at run time (search texts with literals) would grow the cache without end.
constexpr int kMaxIdle = 512;

}  // namespace

sqlite3_stmt* PreparedStatements::take(const QString& sql, const QString& shownSql) {
    auto idle = idle_.find(sql);
    if (idle != idle_.end() && !idle->empty()) {
        sqlite3_stmt* stmt = idle->back();
        idle->pop_back();
        --idleCount_;
        return stmt;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = authorizer_.prepare(utf8, &stmt, &tail);
    if (rc != SQLITE_OK) {
        throw translateSqliteError(QString::fromUtf8(sqlite3_errmsg(db_)), rc, 0, shownSql);
    }
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        sqlite3_finalize(stmt);
        throw OracleError(QStringLiteral("ORA-00911: caractere inválido (mais de um comando no texto)"), 911);
    }
    if (!stmt) throw OracleError(QStringLiteral("ORA-00900: instrução SQL inválida (texto vazio)"), 900);
    return stmt;
}

void PreparedStatements::giveBack(const QString& sql, sqlite3_stmt* stmt) {
    const auto idle = idle_.constFind(sql);
    if (closed_ || (idle != idle_.constEnd() && idle->size() >= kIdlePerText)) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (idleCount_ >= kMaxIdle) clear();
    idle_[sql].push_back(stmt);
    ++idleCount_;
}

void PreparedStatements::clear() {
    for (auto& statements : idle_)
        for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    idle_.clear();
    idleCount_ = 0;
}

void PreparedStatements::close() {
    clear();
    closed_ = true;
}

}  // namespace zeldu::oracle
