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

// The functions SQLite's own statements call after a schema change: to rewrite the text of the
// schema table after ALTER TABLE (printf, substr, length, like and its sqlite_rename_ and
// sqlite_drop_ functions) and to check the rows against a new column's CHECK (glob).
constexpr const char* kFunctionsOfSchemaBookkeeping[] = {"printf",
                                                         "substr",
                                                         "length",
                                                         "like",
                                                         "glob",
                                                         "sqlite_rename_column",
                                                         "sqlite_rename_table",
                                                         "sqlite_rename_test",
                                                         "sqlite_rename_quotefix",
                                                         "sqlite_drop_column"};

// The engine's table-valued functions, in case the handle does not list its modules.
constexpr const char* kKnownModules[] = {"json_each",   "json_tree",    "dbstat",  "sqlite_dbpage",
                                         "sqlite_stmt", "fts3tokenize", "fts4aux", "fts5vocab"};

bool isOneOf(const char* name, const auto& names) {
    if (!name) return false;
    for (const char* known : names)
        if (strcasecmp(name, known) == 0) return true;
    return false;
}

bool startsWithNoCase(const char* text, const char* prefix) {
    return text && strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// The engine's own tables: its schema, sequence and statistics tables.
bool isEngineTable(const char* name) { return startsWithNoCase(name, "sqlite_"); }

// The engine's copy of a table whose new column ALTER TABLE ADD is reading, before it asks about the
// ALTER itself: what it reads there is the table the statement names, and what the engine then says
// of the column (a UNIQUE or PRIMARY KEY one it cannot add) is the answer.
bool isAlteredTableCopy(const char* name) { return startsWithNoCase(name, "sqlite_altertab_"); }

// The schema table, which the engine's statements after a schema change write.
bool isSchemaTable(const char* name) {
    for (const char* table : {"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"})
        if (name && strcasecmp(name, table) == 0) return true;
    return false;
}

std::string lowerCase(const char* text) { return QByteArray(text).toLower().toStdString(); }

QString invalidIdentifier(const char* name) {
    return QStringLiteral("ORA-00904: \"%1\": identificador inválido").arg(QString::fromUtf8(name).toUpper());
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
    for (const char* known : kKnownModules) modules_.insert(known);
    // The modules of this build of the engine (fts, rtree, ...); each eponymous one is a table of
    // its name.
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA module_list", -1, &list, nullptr) == SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW)
            modules_.insert(lowerCase(reinterpret_cast<const char*>(sqlite3_column_text(list, 0))));
    sqlite3_finalize(list);
    sqlite3_set_authorizer(db_, &StatementAuthorizer::authorize, this);
}

// A table-valued function of the engine: a PRAGMA's table or an eponymous virtual table.
bool StatementAuthorizer::isTableFunction(const char* name) const {
    return startsWithNoCase(name, "pragma_") || (name && modules_.count(lowerCase(name)) > 0);
}

int StatementAuthorizer::refuse(const QString& text, int code) {
    // A table-valued function named after a read of the engine's tables is what the refusal names.
    if (refusal_.isEmpty() || (refusalCode_ == 942 && code == 904)) {
        refusal_ = text;
        refusalCode_ = code;
    }
    return SQLITE_DENY;
}

int StatementAuthorizer::authorize(void* self, int action, const char* first, const char* second, const char*,
                                   const char*) {
    auto* authorizer = static_cast<StatementAuthorizer*>(self);
    if (!authorizer->checking_) return SQLITE_OK;
    if (changesSchema(action)) {
        authorizer->changingSchema_ = true;
        // Everything ALTER TABLE prepares after this is the engine's own.
        authorizer->bookkeeping_ = authorizer->bookkeeping_ || action == SQLITE_ALTER_TABLE;
        return SQLITE_OK;
    }
    if (authorizer->changingSchema_ && (action == SQLITE_UPDATE || action == SQLITE_DELETE) &&
        isSchemaTable(first))
        authorizer->bookkeeping_ = true;
    return authorizer->bookkeeping_ ? authorizer->authorizeBookkeeping(action, first, second)
                                    : authorizer->authorizeStatement(action, first, second);
}

int StatementAuthorizer::authorizeStatement(int action, const char* first, const char* second) {
    switch (action) {
        case SQLITE_FUNCTION:
            return isAllowedFunction(second) ? SQLITE_OK : refuse(invalidIdentifier(second), 904);
        case SQLITE_PRAGMA:
            return refuse(QStringLiteral("ORA-00900: instrução SQL inválida (PRAGMA)"), 900);
        case SQLITE_ATTACH:
            return refuse(QStringLiteral("ORA-00900: instrução SQL inválida (ATTACH)"), 900);
        case SQLITE_DETACH:
            return refuse(QStringLiteral("ORA-00900: instrução SQL inválida (DETACH)"), 900);
        case SQLITE_READ:
            if (isTableFunction(first)) return refuse(invalidIdentifier(first), 904);
            // The read is let through and the statement refused once prepared, as SQLite reads its
            // schema table on its own as it first opens a table-valued function, which it asks about
            // only afterwards: that function is what the statement named.
            if (isEngineTable(first) && !isAlteredTableCopy(first))
                refuse(QStringLiteral("ORA-00942: a tabela ou view não existe (%1)")
                           .arg(QString::fromUtf8(first)),
                       942);
            return SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

int StatementAuthorizer::authorizeBookkeeping(int action, const char* first, const char* second) {
    switch (action) {
        case SQLITE_FUNCTION:
            if (isOneOf(second, kFunctionsOfSchemaBookkeeping)) return SQLITE_OK;
            break;
        case SQLITE_PRAGMA:
            if (first && strcasecmp(first, "quick_check") == 0) return SQLITE_OK;
            break;
        case SQLITE_READ:
            if (isEngineTable(first) || (first && strcasecmp(first, "pragma_quick_check") == 0))
                return SQLITE_OK;
            break;
        default:
            break;
    }
    return authorizeStatement(action, first, second);
}

int StatementAuthorizer::prepare(const QByteArray& sql, sqlite3_stmt** stmt, const char** tail) {
    checking_ = true;
    changingSchema_ = bookkeeping_ = false;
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
