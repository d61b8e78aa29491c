#include "platform/oracle/SqliteConnection.h"

#include <QRegularExpression>
#include <optional>

#include "platform/core/Exception.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemBytes.h"
#include "platform/core/SystemError.h"
#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/OracleFunctions.h"
#include "platform/oracle/PreparedStatements.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SessionTables.h"
#include "platform/oracle/SqlTokenizer.h"
#include "platform/oracle/SqliteMessages.h"
#include "platform/oracle/SqliteStatement.h"
#include "platform/oracle/StatementAuthorizer.h"

namespace zeldu::oracle {

namespace {

// An INSERT whose values do not match its columns, or a sub-query that gives more or fewer columns
// than it is compared with: Oracle tells too many values from too few.
std::optional<std::pair<int, const char*>> valueCountError(const QString& message) {
    static const QRegularExpression tableColumns(QStringLiteral("has (\\d+) columns but (\\d+) values"));
    static const QRegularExpression listedColumns(QStringLiteral("(\\d+) values for (\\d+) columns"));
    static const QRegularExpression subquery(
        QStringLiteral("sub-select returns (\\d+) columns - expected (\\d+)"));
    static const QRegularExpression assigned(QStringLiteral("(\\d+) columns assigned (\\d+) values"));
    int values = 0, columns = 0;
    if (const auto m = tableColumns.match(message); m.hasMatch()) {
        columns = m.captured(1).toInt();
        values = m.captured(2).toInt();
    } else if (const auto m = assigned.match(message); m.hasMatch()) {
        columns = m.captured(1).toInt();
        values = m.captured(2).toInt();
    } else if (const auto m = subquery.match(message); m.hasMatch()) {
        values = m.captured(1).toInt();
        columns = m.captured(2).toInt();
    } else if (const auto m = listedColumns.match(message); m.hasMatch()) {
        values = m.captured(1).toInt();
        columns = m.captured(2).toInt();
    } else {
        return std::nullopt;
    }
    if (values > columns) return std::pair{913, "ORA-00913: valores demais"};
    return std::pair{947, "ORA-00947: não há valores suficientes"};
}

// The engine compiles a column's DEFAULT only as a row is written, and then names a call there that
// matches no function of its number of arguments, or an aggregate, an unknown function.
std::optional<std::pair<int, const char*>> unknownFunctionError(const QString& message) {
    static const QRegularExpression unknown(QStringLiteral("^unknown function: (\\w+)\\(\\)$"));
    const QRegularExpressionMatch m = unknown.match(message);
    if (!m.hasMatch()) return std::nullopt;
    const QByteArray name = m.captured(1).toUtf8();
    for (const char* aggregate : {"avg", "count", "max", "min", "sum"})
        if (name.compare(aggregate, Qt::CaseInsensitive) == 0)
            return std::pair{934, "ORA-00934: função de grupo não é permitida aqui"};
    if (isAllowedFunction(name.constData()))
        return std::pair{909, "ORA-00909: número inválido de argumentos"};
    return std::pair{904, "ORA-00904: identificador inválido"};
}

// Whether the statement's first word, past blanks and comments, is this one.
bool firstWordIs(const QString& statement, const char* word) {
    const Tokens tokens = tokenize(statement);
    const int first = nextSignificant(tokens, 0);
    return first < int(tokens.size()) && tokens[first].isWord(word);
}

}  // namespace

QString excerpt(const QString& sql) {
    constexpr qsizetype kShown = 200;
    return ControlesVisiveis(sql.size() <= kShown ? sql : sql.left(kShown) + QStringLiteral("..."));
}

int lastSystemError(sqlite3* db) {
    int error = sqlite3_system_errno(db);
    // SQLite reads errno for that some calls later; the database file keeps its own.
    if (error == 0) sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

OracleError translateSqliteError(const QString& sqliteMessage, int sqliteCode, int systemError,
                                 const QString& statement) {
    // SQLite quotes the statement's own characters ("unrecognized token"), and so do the errors the
    // registered functions raise: a control character among them is shown, not sent to the reader.
    const QString message = ControlesVisiveis(sqliteMessage);
    if (message.startsWith(QLatin1String("ORA-"))) return OracleError(message, message.mid(4, 5).toInt());
    // SQLite's English is told in Portuguese; the Oracle error is still chosen by SQLite's own words.
    const QString where = statement.isEmpty() ? QString() : QStringLiteral(" em: ") + excerpt(statement);
    const QString said = sqliteTextInPortuguese(message, sqliteCode) + where;
    const auto withReason = [&](const char* oracle, const QString& reason, int code) {
        return OracleError(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(oracle), reason), code);
    };
    if (const auto error = valueCountError(message)) return withReason(error->second, said, error->first);
    if (const auto error = unknownFunctionError(message))
        return withReason(error->second, said, error->first);
    struct Rule {
        const char* sqlite;
        int code;
        const char* oracle;
    };
    static const Rule rules[] = {
        {"no such table", 942, "ORA-00942: a tabela ou view não existe"},
        {"no such column", 904, "ORA-00904: identificador inválido"},
        {"no such function", 904, "ORA-00904: identificador inválido"},
        // CREATE SEQUENCE of a name taken since its statement was prepared.
        {"UNIQUE constraint failed: SYS.SEQUENCES.NAME", 955,
         "ORA-00955: o nome já está sendo usado por um objeto existente"},
        {"UNIQUE constraint failed", 1, "ORA-00001: restrição exclusiva violada"},
        {"PRIMARY KEY constraint failed", 1, "ORA-00001: restrição exclusiva violada"},
        {"NOT NULL constraint failed", 1400, "ORA-01400: não é possível inserir NULL"},
        {"FOREIGN KEY constraint failed", 2291, "ORA-02291: restrição de integridade violada"},
        // A foreign key made before the DDL checked its parent's keys.
        {"foreign key mismatch", 2270,
         "ORA-02270: nenhuma chave exclusiva ou primária correspondente para esta lista de colunas"},
        // The CHECK every DATE column gets (see addDateRangeChecks).
        {"CHECK constraint failed: DATE_RANGE ", 1841,
         "ORA-01841: o ano (completo) deve estar entre -4713 e +9999 e não ser 0"},
        {"CHECK constraint failed", 2290, "ORA-02290: restrição de verificação violada"},
        {"syntax error", 900, "ORA-00900: instrução SQL inválida"},
        {"unrecognized token", 911, "ORA-00911: caractere inválido"},
        {"wrong number of arguments to function", 909, "ORA-00909: número inválido de argumentos"},
        {"incomplete input", 900, "ORA-00900: instrução SQL inválida"},
        {"duplicate column name", 957, "ORA-00957: nome de coluna duplicado"},
        {"Cannot add a NOT NULL column with default value NULL", 1758,
         "ORA-01758: a tabela deve estar vazia para adicionar uma coluna obrigatória (NOT NULL)"},
        // Oracle computes such a default for every row already there; the engine does not.
        {"Cannot add a column with non-constant default", 3001,
         "ORA-03001: construção não suportada pelo banco substituto"},
        // Oracle adds such a column with its index; the engine cannot add one to a table it has.
        {"Cannot add a UNIQUE column", 3001, "ORA-03001: construção não suportada pelo banco substituto"},
        {"Cannot add a PRIMARY KEY column", 3001,
         "ORA-03001: construção não suportada pelo banco substituto"},
        // A DEFAULT that names a column.
        {"is not constant", 984, "ORA-00984: coluna não permitida aqui"},
        {"already exists", 955, "ORA-00955: o nome já está sendo usado por um objeto existente"},
        {"database is locked", 54, "ORA-00054: recurso ocupado"},
        {"ambiguous column name", 918, "ORA-00918: coluna definida de maneira ambígua"},
        {"Expression tree is too large", 3001, "ORA-03001: expressão extensa demais para o banco substituto"},
        {"parser stack overflow", 3001, "ORA-03001: comando aninhado demais para o banco substituto"},
        {"do not have the same number of result columns", 1789,
         "ORA-01789: o bloco de consulta tem um número incorreto de colunas de resultado"},
        {"has no column named", 904, "ORA-00904: identificador inválido"},
        {"too many arguments on function", 939, "ORA-00939: argumentos demais para a função"},
        // Oracle sets no such limit on a join: it is the stand-in's own, told as its other limits are.
        {"tables in a join", 3001, "ORA-03001: junção de tabelas demais para o banco substituto"},
        // What Oracle says of an index-organized table without one.
        {"PRIMARY KEY missing", 25175, "ORA-25175: nenhuma restrição PRIMARY KEY encontrada"},
        // Oracle takes HAVING without GROUP BY for a group of all the rows, and then refuses the
        // columns that are not aggregated.
        {"HAVING clause on a non-aggregate query", 979, "ORA-00979: não é uma expressão GROUP BY"},
        // Oracle's parser reads the query as ended before a stray ON.
        {"a JOIN clause is required before ON", 933, "ORA-00933: comando SQL não finalizado corretamente"},
        // Oracle's DELETE and UPDATE end before ORDER BY, and a branch of a UNION before its own.
        {"ORDER BY without LIMIT on", 933, "ORA-00933: comando SQL não finalizado corretamente"},
        {"clause should come after", 933, "ORA-00933: comando SQL não finalizado corretamente"},
        // A view whose query reads itself, through others or not, which the engine finds only as it is read.
        {"is circularly defined", 1731, "ORA-01731: encontrada definição de view circular"},
        // An aggregate in WHERE, SET or a DEFAULT; the engine says the same of a window function.
        {"misuse of aggregate", 934, "ORA-00934: função de grupo não é permitida aqui"},
        {"misuse of window function", 30483, "ORA-30483: funções analíticas não são permitidas aqui"},
        {"ORDER BY term out of range", 1785,
         "ORA-01785: a especificação ORDER BY deve ser um número da lista SELECT"},
        // A compound query is ordered by its own columns only.
        {"ORDER BY term does not match any column", 904, "ORA-00904: identificador inválido"},
        // To Oracle a number in GROUP BY is a value, not a position: the query's columns are not grouped.
        {"GROUP BY term out of range", 979, "ORA-00979: não é uma expressão GROUP BY"},
        {"row value misused", 913, "ORA-00913: valores demais"},
        {"aggregate functions are not allowed in the GROUP BY", 934,
         "ORA-00934: função de grupo não é permitida aqui"},
        {"cannot join using column", 904, "ORA-00904: identificador inválido"},
        {"in foreign key definition", 904, "ORA-00904: identificador inválido"},
        {"must be a positive integer", 1428, "ORA-01428: argumento fora do intervalo"},
        {"offset must be a non-negative integer", 1428, "ORA-01428: argumento fora do intervalo"},
        {"ESCAPE expression must be a single character", 1425,
         "ORA-01425: o caractere de escape deve ser uma cadeia de caracteres de comprimento 1"},
        {"requires one ORDER BY expression", 30486,
         "ORA-30486: grupo de agregação de janela inválido na especificação da janela"},
        // A frame that ends before it starts, which Oracle reads as empty.
        {"unsupported frame", 3001,
         "ORA-03001: especificação de janela não suportada pelo banco substituto"},
        // Oracle has no named windows: OVER takes its window's clauses in parentheses.
        {"no such window", 906, "ORA-00906: parêntese esquerdo ausente"},
        {"has more than one primary key", 2260, "ORA-02260: a tabela só pode ter uma chave primária"},
        {"subqueries prohibited", 2251, "ORA-02251: subconsulta não permitida aqui"},
        {"must have at least one non-generated column", 54037,
         "ORA-54037: a tabela deve ter pelo menos uma coluna que não seja virtual"},
        {"non-deterministic functions prohibited in index", 1743,
         "ORA-01743: só funções puras podem ser indexadas"},
        {"cannot create INSTEAD OF trigger on table", 25002,
         "ORA-25002: não é possível criar gatilhos INSTEAD OF em tabelas"},
        {"there is already a", 955, "ORA-00955: o nome já está sendo usado por um objeto existente"},
        {"duplicate WITH table name", 955, "ORA-00955: o nome já está sendo usado por um objeto existente"},
        // DROP VIEW of a table, DROP TABLE of a view.
        {"to delete table", 942, "ORA-00942: a tabela ou view não existe"},
        {"to delete view", 942, "ORA-00942: a tabela ou view não existe"},
        {"no such view", 942, "ORA-00942: a tabela ou view não existe"},
        {"no such index", 1418, "ORA-01418: o índice especificado não existe"},
        {"no such trigger", 4080, "ORA-04080: o gatilho não existe"},
        {"no such savepoint", 1086, "ORA-01086: o ponto de salvamento nunca foi estabelecido"},
        // A schema the application does not have.
        {"unknown database", 1918, "ORA-01918: o usuário não existe"},
    };
    // Failures of the file itself, told apart by SQLite's code whatever its text says.
    struct StorageRule {
        int sqlite;
        int code;
        const char* oracle;
    };
    static const StorageRule storage[] = {
        {SQLITE_FULL, 1653, "ORA-01653: não há espaço para gravar no banco de dados (disco cheio)"},
        {SQLITE_READONLY, 16000, "ORA-16000: banco de dados aberto somente para leitura"},
        {SQLITE_NOTADB, 1122, "ORA-01122: o arquivo não é um banco de dados"},
        {SQLITE_CORRUPT, 1578, "ORA-01578: bloco de dados corrompido no arquivo do banco de dados"},
        {SQLITE_IOERR, 1115, "ORA-01115: erro de E/S no arquivo do banco de dados"},
    };
    for (const StorageRule& r : storage) {
        if ((sqliteCode & 0xff) != r.sqlite) continue;
        // SQLite's usual text for the code says what the Oracle text says already; the system's reason
        // and anything else SQLite says are told.
        QStringList why;
        if (const QString text = sqliteTextInPortuguese(message, sqliteCode);
            text != sqliteCodeText(sqliteCode))
            why << text;
        if (systemError != 0) why << systemErrorText(systemError);
        const QString reason = (why.join(QStringLiteral(": ")) + where).trimmed();
        if (reason.isEmpty()) return OracleError(QString::fromUtf8(r.oracle), r.code);
        return withReason(r.oracle, reason, r.code);
    }
    // Adding a column: SQLite checks a new column's CHECK against the rows already there with a bare
    // "CHECK constraint failed" (a row's own failure names the CHECK), and a name the table has
    // already is told apart from one given twice in CREATE TABLE.
    if (message == QLatin1String("CHECK constraint failed"))
        return withReason("ORA-02293: não é possível validar - restrição de verificação violada", said, 2293);
    if (message.startsWith(QLatin1String("duplicate column name")) && firstWordIs(statement, "ALTER"))
        return withReason("ORA-01430: a coluna que está sendo adicionada já existe na tabela", said, 1430);
    for (const Rule& r : rules)
        if (message.contains(QLatin1String(r.sqlite))) return withReason(r.oracle, said, r.code);
    // A text no row knows, for a code that blames the statement or its data: something the engine
    // refuses that Oracle may take. ORA-00600 stays for the codes of the stand-in's own faults.
    static const int statementFaults[] = {SQLITE_ERROR,  SQLITE_CONSTRAINT, SQLITE_MISMATCH,
                                          SQLITE_TOOBIG, SQLITE_RANGE,      SQLITE_AUTH};
    for (int fault : statementFaults)
        if ((sqliteCode & 0xff) == fault)
            return withReason("ORA-03001: construção não suportada pelo banco substituto", said, 3001);
    const QString internal = sqliteTextOrItsCode(message, sqliteCode) + where;
    return OracleError(
        QStringLiteral("ORA-00600: erro interno (%1, código %2)").arg(internal, QString::number(sqliteCode)),
        600);
}

namespace {

OracleError conversionError(const EVariantTypeCast& cast, const QString& where) {
    const bool fromText = cast.from() == VarType::String;
    const bool toNumber =
        cast.to() == VarType::Double || cast.to() == VarType::Int64 || cast.to() == VarType::Integer;
    int code = 6502;
    QString text = QStringLiteral("ORA-06502: erro numérico ou de valor");
    if (toNumber && fromText) {
        code = 1722;
        text = QStringLiteral("ORA-01722: número inválido");
    } else if (toNumber && cast.from() != VarType::Null && cast.from() != VarType::Bytes) {
        code = 1426;
        text = QStringLiteral("ORA-01426: estouro numérico");
    } else if (cast.to() == VarType::Date && fromText) {
        code = 1858;
        text = QStringLiteral("ORA-01858: data inválida");
    }
    if (!where.isEmpty()) text += QStringLiteral(" em ") + where;
    return OracleError(text + QStringLiteral(" (não é possível converter um valor %1 em %2)")
                                  .arg(Variant::typeName(cast.from()), Variant::typeName(cast.to())),
                       code);
}

}  // namespace

OracleError asOracleError(const std::exception& error, const QString& where) {
    if (const auto* oracle = dynamic_cast<const OracleError*>(&error)) return *oracle;
    if (const auto* cast = dynamic_cast<const EVariantTypeCast*>(&error))
        return conversionError(*cast, where);
    QString text = QStringLiteral("ORA-00600: erro interno");
    if (!where.isEmpty()) text += QStringLiteral(" em ") + where;
    return OracleError(text + QStringLiteral(" (%1)").arg(ControlesVisiveis(messageOf(error))), 600);
}

namespace {

// How long a session waits for another session's write lock before it gives up with ORA-00054:
// long enough for another clerk's send or closing to end, short enough to tell a stuck session.
constexpr std::chrono::seconds kBusyTimeout{30};
constexpr int kBusyPollMs = 20;
// Virtual-machine steps between two looks at a pending cancel.
constexpr int kProgressSteps = 1000;

}  // namespace

class SqliteConnection::Uncancellable {
  public:
    explicit Uncancellable(SqliteConnection& session) : session_(session) { ++session_.uncancellable_; }
    ~Uncancellable() { --session_.uncancellable_; }
    Uncancellable(const Uncancellable&) = delete;
    Uncancellable& operator=(const Uncancellable&) = delete;

  private:
    SqliteConnection& session_;
};

int SqliteConnection::onBusy(void* self, int attempt) {
    auto* session = static_cast<SqliteConnection*>(self);
    if (session->cancelRequested_.load()) return 0;
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) session->busySince_ = now;
    if (now - session->busySince_ >= kBusyTimeout) return 0;
    sqlite3_sleep(kBusyPollMs);
    return 1;
}

int SqliteConnection::onProgress(void* self) {
    const auto* session = static_cast<SqliteConnection*>(self);
    return session->uncancellable_ == 0 && session->cancelRequested_.load(std::memory_order_relaxed) ? 1 : 0;
}

SqliteConnection::SqliteConnection(sqlite3* db, bool shared) : db_(db) {
    try {
        dialect_ = std::make_unique<Dialect>(db);
        statements_ = std::make_shared<PreparedStatements>(db);
        user_ = Settings::value(QStringLiteral("db_user"), QStringLiteral("ZELDU")).toUpper();
        int off = 0;
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, &off);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, &off);
        // No statement, however it reaches the handle, may write the schema table or the file's
        // pages directly: that is how a database is ruined for every later session.
        int on = 0;
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, &on);
        if (on != 1)
            throw OracleError(QStringLiteral("ORA-00600: erro interno (modo defensivo do SQLite)"), 600);
        sqlite3_busy_handler(db_, &SqliteConnection::onBusy, this);
        sqlite3_progress_handler(db_, kProgressSteps, &SqliteConnection::onProgress, this);
        // Readers and the one writer of a write-ahead journal do not block each other, so several
        // sessions share the file. A file that cannot take the journal (read-only) keeps its own.
        if (shared) sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        execRaw(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        execRaw(QStringLiteral("PRAGMA foreign_keys = ON"));
        registerOracleFunctions(db_, *this);
        createSessionTables();
    } catch (...) {
        // The handle is ours from the first line on; a failed session must not keep it open.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

// DUAL and the sequence table, written only when missing, so a read-only file opens and reads; the
// session's own tables (see SessionTables.h).
void SqliteConnection::createSessionTables() {
    auto count = [this](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        const int n = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        if (rc != SQLITE_ROW) raise(rc);
        return n;
    };
    if (count("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = 'DUAL'") == 0)
        execRaw(QStringLiteral("CREATE TABLE DUAL (DUMMY VARCHAR2(1))"));
    if (count("SELECT COUNT(*) FROM DUAL") == 0) execRaw(QStringLiteral("INSERT INTO DUAL VALUES ('X')"));
    if (count("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = 'SYS.SEQUENCES'") == 0)
        execRaw(
            QStringLiteral("CREATE TABLE \"SYS.SEQUENCES\" (NAME VARCHAR2(61) PRIMARY KEY, "
                           "LAST_NUMBER NUMBER(18) NOT NULL, INCREMENT_BY NUMBER(18) NOT NULL DEFAULT 1)"));
    for (const SessionTable& table : kSessionTables) {
        const QString name = QString::fromLatin1(table.name);
        Tokens create = tokenize(
            QStringLiteral("CREATE TEMP TABLE \"%1\" (%2)").arg(name, QString::fromLatin1(table.columns)));
        addDateRangeChecks(create);
        execRaw(joinTokens(create));
        execRaw(QStringLiteral("CREATE INDEX temp.\"%1_%2\" ON \"%1\" (%2)")
                    .arg(name, QString::fromLatin1(table.indexed)));
    }
}

SqliteConnection::~SqliteConnection() {
    if (statements_) statements_->close();
    for (const auto& [text, statement] : controlStatements_) sqlite3_finalize(statement);
    if (db_) sqlite3_close_v2(db_);
}

void SqliteConnection::schemaChanged() {
    dialect_->schemaChanged();
    statements_->clear();
}

std::unique_ptr<Statement> SqliteConnection::prepare(const QString& sql) {
    if (!db_) throw OracleError(QStringLiteral("ORA-03114: não conectado ao ORACLE"), 3114);
    return raisingOracleErrors(
        [&] { return std::make_unique<SqliteStatement>(*this, dialect_->translate(sql)); });
}

bool SqliteConnection::sqliteInTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool SqliteConnection::inTransaction() const { return sqliteInTransaction(); }

void SqliteConnection::startTransaction() {
    if (explicitTransaction_)
        throw OracleError(QStringLiteral("ORA-01453: transação já iniciada nesta sessão"), 1453);
    // The dataset layer starts a transaction to write (cached updates, a multi-statement change).
    if (!inTransaction()) execControl("BEGIN IMMEDIATE");
    explicitTransaction_ = true;
}

void SqliteConnection::commit() {
    explicitTransaction_ = false;
    if (inTransaction()) execControl("COMMIT");
}

void SqliteConnection::rollback() {
    explicitTransaction_ = false;
    if (inTransaction()) execControl("ROLLBACK");
}

void SqliteConnection::setAutoCommit(bool on) { autoCommit_ = on; }

void SqliteConnection::commitSession() {
    if (inTransaction()) execControl("COMMIT");
    // The dataset layer still holds its transaction open; Oracle starts the next one implicitly.
    if (explicitTransaction_) execControl("BEGIN IMMEDIATE");
}

void SqliteConnection::rollbackSession() {
    if (inTransaction()) execControl("ROLLBACK");
    if (explicitTransaction_) execControl("BEGIN IMMEDIATE");
}

bool SqliteConnection::beginWrite(bool endsWithStatement) {
    // A read-only file takes no write lock: a query that calls a routine still reads, and a write
    // fails by itself with ORA-16000.
    if (inTransaction() || sqlite3_db_readonly(db_, "main") == 1) return false;
    execControl("BEGIN IMMEDIATE");
    return endsWithStatement;
}

void SqliteConnection::endStatementTransaction(bool succeeded) {
    if (!sqliteInTransaction()) return;  // SQLite already undid it (a failed or cancelled write)
    try {
        execControl(succeeded ? "COMMIT" : "ROLLBACK");
    } catch (const OracleError&) {
        if (sqliteInTransaction()) execControl("ROLLBACK");  // a failed COMMIT keeps nothing half-done
        throw;
    }
}

void SqliteConnection::checkCancelled() {
    if (cancelRequested_.load()) throw cancelled();
}

OracleError SqliteConnection::cancelled() {
    cancelRequested_.store(false);
    QString text = QStringLiteral("ORA-01013: o usuário solicitou o cancelamento da operação atual");
    if (explicitTransaction_ && !sqliteInTransaction()) {
        explicitTransaction_ = false;
        text += QStringLiteral(" (a transação pendente foi desfeita)");
    }
    return OracleError(text, 1013);
}

OracleError SqliteConnection::stepError(int sqliteCode) {
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_INTERRUPT || (primary == SQLITE_BUSY && cancelRequested_.load()))
        return cancelled();
    return translateSqliteError(QString::fromUtf8(sqlite3_errmsg(db_)), sqliteCode, lastSystemError(db_));
}

void SqliteConnection::commitImplicitTransaction() {
    if (!explicitTransaction_ && inTransaction()) execControl("COMMIT");
}

void SqliteConnection::enableRole(const QString& role, const QString& phrase) {
    // The pass phrase is a setting, never part of the code; its form is checked before anything.
    static const QRegularExpression form(QStringLiteral("^[A-Z0-9]{29}$"));
    if (!form.match(phrase).hasMatch())
        throw OracleError(
            QStringLiteral("ORA-01979: senha de função ausente ou inválida para '%1'").arg(role), 1979);
    const std::optional<QString> expected = Settings::value(QStringLiteral("role_passphrase"));
    if (!expected || expected->isEmpty())
        throw OracleError(
            QStringLiteral("ORA-01979: senha da função '%1' não configurada (role_passphrase)").arg(role),
            1979);
    if (*expected != phrase)
        throw OracleError(
            QStringLiteral("ORA-01979: senha de função ausente ou inválida para '%1'").arg(role), 1979);
    if (!roles_.contains(role)) roles_ << role;
}

void SqliteConnection::execRaw(const QString& sqliteSql) {
    const Uncancellable running(*this);
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sqliteSql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(error);
        throw translateSqliteError(message, rc, lastSystemError(db_));
    }
}

QStringList SqliteConnection::tableNames(bool withViews) {
    const Uncancellable running(*this);
    sqlite3_stmt* stmt = nullptr;
    const char* sql = withViews ? "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')"
                                : "SELECT name FROM sqlite_schema WHERE type = 'table'";
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    QStringList names;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) raise(rc);
    return names;
}

void SqliteConnection::execControl(const char* sqliteSql) {
    const Uncancellable running(*this);
    auto found = controlStatements_.find(sqliteSql);
    if (found == controlStatements_.end()) {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v3(db_, sqliteSql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(statement);
            throw translateSqliteError(QString::fromUtf8(sqlite3_errmsg(db_)), rc);
        }
        found = controlStatements_.emplace(sqliteSql, statement).first;
    }
    sqlite3_stmt* statement = found->second;
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        OracleError error = stepError(rc);  // a cancel ends the wait of BEGIN IMMEDIATE
        sqlite3_reset(statement);
        throw error;
    }
    sqlite3_reset(statement);
}

void SqliteConnection::raise(int code, const QString& context) const {
    throw translateSqliteError(QString::fromUtf8(sqlite3_errmsg(db_)), code, lastSystemError(db_), context);
}

std::unique_ptr<Connection> openConnection(const QString& path, OpenMode mode, const QString& shownAs) {
    const QString& named = shownAs.isEmpty() ? path : shownAs;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(toSystemBytes(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString reason = sqliteTextInPortuguese(ControlesVisiveis(db ? QString::fromUtf8(sqlite3_errmsg(db))
                                                                     : QString::fromUtf8(sqlite3_errstr(rc))),
                                                rc);
        if (const int systemError = db ? lastSystemError(db) : 0; systemError != 0)
            reason += QStringLiteral(": ") + systemErrorText(systemError);
        if (db) sqlite3_close_v2(db);
        throw OracleError(
            QStringLiteral("ORA-12154: não foi possível abrir o banco '%1' (%2)").arg(named, reason), 12154);
    }
    try {
        // closes the handle when it throws
        return std::make_unique<SqliteConnection>(db, mode != OpenMode::PrivateDraft);
    } catch (const OracleError& e) {
        throw OracleError(QStringLiteral("%1 (banco '%2')").arg(e.text(), named), e.code());
    }
}

}  // namespace zeldu::oracle
