#include "HostSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ExtensionLibrary.h"
#include "platform/core/Clock.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "printing/common/EsquemaImpressao.h"

namespace zeldu::hostsim {
namespace {

void execute(oracle::Connection& connection, const QString& sql,
             std::initializer_list<std::pair<const char*, Variant>> binds = {}) {
    auto statement = connection.prepare(sql);
    for (const auto& [name, value] : binds) statement->bind(QString::fromLatin1(name), value);
    statement->execute();
}

// The printing tables, with their demo orders when they are new (also in a database made before
// they existed), in one transaction so a failure leaves no half of the orders. Other areas share
// some of these tables, so a table only printing has tells whether they are new.
void addPrintingTables(oracle::Connection& connection) {
    const bool fresh = !oracle::tableExists(connection, QStringLiteral("ZELDU_PCP.LOTE_ENTRADA"));
    const bool ownTransaction = !connection.inTransaction();
    if (ownTransaction) connection.startTransaction();
    try {
        printing::criaTabelasImpressao(connection);
        if (fresh) printing::insereDadosDemonstracao(connection, Clock::now());
        if (ownTransaction) connection.commit();
    } catch (...) {
        if (ownTransaction) connection.rollback();
        throw;
    }
}

}  // namespace

HostSession::HostSession(const QString& databasePath) {
    const QFileInfo file(databasePath);
    if (!file.absoluteDir().exists()) {
        throw HostError(QStringLiteral("A pasta do banco de dados não existe: %1").arg(file.absolutePath()));
    }
    created_ = !file.exists();
    try {
        connection_ = oracle::openConnection(databasePath);
        // An area new to an existing database comes with its demo rows too.
        const QStringList newAreas = oracle::createSchema(*connection_);
        if (created_ || !newAreas.isEmpty())
            oracle::loadDemoData(*connection_, created_ ? QStringList() : newAreas);
        addPrintingTables(*connection_);
    } catch (const std::exception& error) {
        connection_.reset();
        if (created_) QFile::remove(databasePath);
        throw HostError(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                            .arg(databasePath, QString::fromUtf8(error.what())));
    }
}

HostSession::~HostSession() = default;

void HostSession::setUpSession(double company) {
    execute(*connection_, QStringLiteral("BEGIN ZELDU.SET_NLS_PARAMETERS; END;"));
    execute(*connection_, QStringLiteral("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(:empresa); END;"),
            {{"empresa", Variant::fromDouble(company)}});
}

void HostSession::writeConnectionParameters(const QStringList& lines) {
    execute(*connection_, QStringLiteral("delete zeldu.zeldu_session where name like '*BDE*%'"));
    int order = 0;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        execute(*connection_,
                QStringLiteral(
                    "insert into zeldu.zeldu_session (name, c_value, n_value) values (:name, :value, :n)"),
                {{"name", Variant::fromString(QStringLiteral("*BDE*") + line.left(equals))},
                 {"value", Variant::fromString(line.mid(equals + 1))},
                 {"n", Variant::fromInteger(++order)}});
    }
}

int HostSession::connectionParameterRows() const {
    auto statement = connection_->prepare(
        QStringLiteral("select count(*) from zeldu.zeldu_session where name like '*BDE*%'"));
    statement->execute();
    return statement->next() ? statement->value(0).toInt() : 0;
}

void HostSession::commit() {
    if (connection_->inTransaction()) connection_->commit();
}

}  // namespace zeldu::hostsim
