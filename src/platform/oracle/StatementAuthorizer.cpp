#include "platform/oracle/StatementAuthorizer.h"

#include <strings.h>

#include <cstring>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/oracle/OracleFunctions.h"

namespace zeldu::oracle {

namespace {

// Oracle's built-ins whose meaning the engine's functions of the same name share, and the LIKE
// operator, which the engine runs as a function. Everything else of the engine's own (json, printf,
// typeof, randomblob, date, strftime, last_insert_rowid, fts3_tokenizer, ...) is no Oracle function.
constexpr const char* kOracleBuiltinsOfTheEngine[] = {
    // aggregates
    "avg", "count", "max", "min", "sum",
    // analytic functions
    "row_number", "rank", "dense_rank", "percent_rank", "cume_dist", "ntile", "lag", "lead", "first_value",
    "last_value", "nth_value",
    // numbers and texts
    "abs", "coalesce", "instr", "length", "nullif", "round", "sign", "ceil", "floor", "power", "sqrt", "exp",
    "ln", "log", "sin", "cos", "tan", "asin", "acos", "atan", "atan2", "sinh", "cosh", "tanh",
    // the LIKE operator
    "like"};

// The functions SQLite's own ALTER TABLE calls, in the statements it runs against its schema table to
// rename or add a column.
constexpr const char* kFunctionsOfAlterTable[] = {"printf",
                                                  "sqlite_rename_column",
                                                  "sqlite_rename_table",
                                                  "sqlite_rename_test",
                                                  "sqlite_rename_quotefix",
                                                  "sqlite_drop_column"};

bool isOneOf(const char* name, const auto& names) {
    if (!name) return false;
    for (const char* known : names)
        if (strcasecmp(name, known) == 0) return true;
    return false;
}

bool startsWithNoCase(const char* text, const char* prefix) {
    return text && strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// The engine's own tables: its schema and statistics tables, the PRAGMA tables and the page statistics.
bool isEngineTable(const char* name) {
    return startsWithNoCase(name, "sqlite_") || startsWithNoCase(name, "pragma_") ||
           (name && strcasecmp(name, "dbstat") == 0);
}

bool changesSchema(int action) {
    switch (action) {
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_ALTER_TABLE:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool isAllowedFunction(const char* name) {
    // Asked for each call of every statement prepared, thousands in a generated one.
    static const std::unordered_set<std::string> builtins(std::begin(kOracleBuiltinsOfTheEngine),
                                                          std::end(kOracleBuiltinsOfTheEngine));
    return name && (builtins.count(QByteArray(name).toLower().toStdString()) > 0 || isAdapterFunction(name));
}

StatementAuthorizer::StatementAuthorizer(sqlite3* db) : db_(db) {
    sqlite3_set_authorizer(db_, &StatementAuthorizer::authorize, this);
}

int StatementAuthorizer::refuse(const QString& text, int code) {
    if (refusal_.isEmpty()) {
        refusal_ = text;
        refusalCode_ = code;
    }
    return SQLITE_DENY;
}

int StatementAuthorizer::authorize(void* self, int action, const char* first, const char* second, const char*,
                                   const char*) {
    auto* authorizer = static_cast<StatementAuthorizer*>(self);
    if (!authorizer->checking_) return SQLITE_OK;
    // SQLite keeps its schema by statements of its own against its schema table, which it checks
    // here as part of the statement that changes the schema (after the change itself). The Oracle
    // text of such a statement cannot name the engine's tables (see SqliteOnlySql.cpp).
    if (changesSchema(action)) {
        authorizer->changingSchema_ = true;
        authorizer->alteringTable_ = authorizer->alteringTable_ || action == SQLITE_ALTER_TABLE;
        return SQLITE_OK;
    }
    switch (action) {
        case SQLITE_FUNCTION:
            if (isAllowedFunction(second) ||
                (authorizer->alteringTable_ && isOneOf(second, kFunctionsOfAlterTable)))
                return SQLITE_OK;
            return authorizer->refuse(QStringLiteral("ORA-00904: \"%1\": identificador inválido")
                                          .arg(QString::fromUtf8(second).toUpper()),
                                      904);
        case SQLITE_PRAGMA:
            return authorizer->refuse(QStringLiteral("ORA-00900: instrução SQL inválida (PRAGMA)"), 900);
        case SQLITE_ATTACH:
            return authorizer->refuse(QStringLiteral("ORA-00900: instrução SQL inválida (ATTACH)"), 900);
        case SQLITE_DETACH:
            return authorizer->refuse(QStringLiteral("ORA-00900: instrução SQL inválida (DETACH)"), 900);
        case SQLITE_READ:
            if (!isEngineTable(first) || (authorizer->changingSchema_ && startsWithNoCase(first, "sqlite_")))
                return SQLITE_OK;
            return authorizer->refuse(
                QStringLiteral("ORA-00942: a tabela ou view não existe (%1)").arg(QString::fromUtf8(first)),
                942);
        default:
            return SQLITE_OK;
    }
}

int StatementAuthorizer::prepare(const QByteArray& sql, sqlite3_stmt** stmt, const char** tail) {
    checking_ = true;
    changingSchema_ = alteringTable_ = false;
    refusal_.clear();
    const int rc = sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), stmt, tail);
    checking_ = false;
    if (refusal_.isEmpty()) return rc;
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
    const QString text = std::exchange(refusal_, QString());
    throw OracleError(text, refusalCode_);
}

}  // namespace zeldu::oracle
