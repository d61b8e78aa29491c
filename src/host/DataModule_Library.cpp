/*
 * Sets up the shared database component and prepares each session it opens. The constructor fills
 * the connection parameters and installs the connect handler, then loads the grid translations.
 * When the database connects, the handler enables the role, sets the language parameters and sets
 * the company, in that order; an error stops the steps that follow.
 */
#include "host/DataModule_Library.h"

#include <QDir>
#include <QFileInfo>

#include "host/SessionParameters.h"
#include "common/U_ZELDU.h"
#include "platform/core/Settings.h"
#include "platform/db/TQuery.h"

namespace zeldu::host {
namespace {

constexpr QLatin1StringView kRolePassphraseSetting{"role_passphrase"};

void execute(TQuery& query, const QString& sql) {
    query.SQL().Clear();
    query.SQL().Add(sql);
    query.ExecSQL();
}

void setCompany(TQuery& query, double empresa) {
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(:empresa); END;"));
    query.ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
    query.ExecSQL();
}

// The role's pass phrase cannot be bound, so it travels inside the statement text; an error that
// quotes the statement must not carry it to the error window or a log.
[[noreturn]] void rethrowWithoutSecret(const oracle::OracleError& error, const QString& secret) {
    // Replaces each occurrence of the phrase and keeps the error code, so callers can still tell
    // errors apart.
    QString text = error.text();
    text.replace(secret, QStringLiteral("********"));
    throw oracle::OracleError(text, error.code());
}

}  // namespace

// The folder is stored in the initialiser list because DataModuleCreate, called at the end of the
// body, already reads it.
TDataModule_Library::TDataModule_Library(const QString& hostFolder)
    : Database1(kDataBase), siLangDispatcher_Main(zeldu::TsiLangDispatcher::main()), hostFolder_(hostFolder) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.Params().Assign(designTimeParameters());
    Database1.AfterConnect = [this](TDatabase&) { Database1AfterConnect(this); };
    siLangDispatcher_Main.setActiveLanguage(int(zeldu::Language::Portuguese));
    DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate(QObject* /*sender*/) {
    const QString file = QDir(hostFolder_).filePath(kLocalizerFileName);
    // Without the file the localizer stays inactive and its lookups return the fallback.
    if (!QFileInfo::exists(file)) return;
    cxLocalizer.SetFileName(file);
    // Counted from 0, so this asks for the file's second language; it must precede activation,
    // which picks the section.
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(QObject* /*sender*/) {
    const std::optional<QString> passphrase = Settings::value(kRolePassphraseSetting);
    // Checked before the phrase is joined to the SQL text, where no binding would separate it from
    // the statement.
    if (!passphrase || !isValidRolePassphrase(*passphrase)) {
        throw EZeldu(QStringLiteral("A senha do papel ZELDU_USER não está configurada ou não tem 29 letras "
                                    "maiúsculas e dígitos (configuração \"%1\").")
                         .arg(kRolePassphraseSetting));
    }
    TQuery query;
    query.SetDatabaseName(kDataBase);
    try {
        execute(query, QStringLiteral("SET ROLE ZELDU_USER IDENTIFIED BY ") + *passphrase);
    } catch (const oracle::OracleError& error) {
        rethrowWithoutSecret(error, *passphrase);
    }
    execute(query, QStringLiteral("BEGIN ZELDU.SET_NLS_PARAMETERS; END;"));
    setCompany(query, defaultCompanyFromParameters(Database1.Params()));
}

void TDataModule_Library::SetEmpresa(double empresa) {
    TQuery query;
    query.SetDatabaseName(kDataBase);
    setCompany(query, empresa);
}

}  // namespace zeldu::host
