/*
 * Holds the host's single database connection and runs its SQL on it, from opening the file to the
 * last commit. The company is checked and set first; then the parameter rows are written in a
 * transaction that stays open while the library's DBSync runs on the same connection, until
 * commit() ends it.
 */
#include "HostSession.h"

#include "ExtensionLibrary.h"
#include "platform/core/SystemFiles.h"
#include "platform/oracle/DemoDatabase.h"

namespace zeldu::hostsim {
namespace {

// Binds each value by name, then runs the statement once; any result is dropped, so queries
// prepare their own.
void execute(oracle::Connection& connection, const QString& sql,
             std::initializer_list<std::pair<const char*, Variant>> binds = {}) {
    auto statement = connection.prepare(sql);
    for (const auto& [name, value] : binds) statement->bind(QString::fromLatin1(name), value);
    statement->execute();
}

}  // namespace

HostSession::HostSession(const QString& databasePath) {
    const QString folder = absoluteFolderOf(databasePath);
    // Tested outside the try block, so a missing folder keeps its own message instead of being
    // wrapped in the open failure below.
    if (!isFolder(folder))
        throw HostError(QStringLiteral("A pasta do banco de dados não existe: %1").arg(folder));
    try {
        oracle::DemoDatabase database = oracle::openDemoDatabase(databasePath);
        connection_ = std::move(database.connection);
        created_ = database.created;
    } catch (const std::exception& error) {
        throw HostError(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                            .arg(databasePath, messageOf(error)));
    }
}

HostSession::~HostSession() = default;

void HostSession::setUpSession(double company) {
    execute(*connection_, QStringLiteral("BEGIN ZELDU.SET_NLS_PARAMETERS; END;"));
    execute(*connection_, QStringLiteral("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(:empresa); END;"),
            {{"empresa", Variant::fromDouble(company)}});
}

void HostSession::writeConnectionParameters(const QStringList& lines) {
    // Joins a transaction already under way; the delete and the inserts are then committed
    // together.
    if (!connection_->inTransaction()) connection_->startTransaction();
    execute(*connection_, QStringLiteral("delete zeldu.zeldu_session where name like '*BDE*%'"));
    int order = 0;
    for (const QString& line : lines) {
        // The first '=' splits the line, so a value may hold others: "SERVER NAME=/a=b" as first
        // line gives name "*BDE*SERVER NAME", value "/a=b", n 1.
        const qsizetype equals = line.indexOf(u'=');
        execute(*connection_,
                QStringLiteral(
                    "insert into zeldu.zeldu_session (name, c_value, n_value) values (:name, :value, :n)"),
                {{"name", Variant::fromString(QStringLiteral("*BDE*") + line.left(equals))},
                 {"value", Variant::fromString(line.mid(equals + 1))},
                 {"n", Variant::fromInteger(++order)}});
    }
}

bool HostSession::hasCompany(double company) const {
    auto statement = connection_->prepare(
        QStringLiteral("SELECT COUNT(*) FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA"));
    statement->bind(QStringLiteral("EMPRESA"), Variant::fromDouble(company));
    statement->execute();
    return statement->next() && statement->value(0).toInt() > 0;
}

int HostSession::connectionParameterRows() const {
    // Runs on the session's own connection, so it also counts rows not yet committed.
    auto statement = connection_->prepare(
        QStringLiteral("select count(*) from zeldu.zeldu_session where name like '*BDE*%'"));
    statement->execute();
    return statement->next() ? statement->value(0).toInt() : 0;
}

void HostSession::commit() {
    // Does nothing without an open transaction, so runHost can call it again at its end.
    if (connection_->inTransaction()) connection_->commit();
}

}  // namespace zeldu::hostsim
