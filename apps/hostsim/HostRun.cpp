#include "HostRun.h"

#include <sys/stat.h>

#include <cerrno>

#include "ExtensionLibrary.h"
#include "HostFreight.h"
#include "HostPrint.h"
#include "HostSession.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemBytes.h"
#include "platform/core/SystemError.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/TsiLangDispatcher.h"
#include "platform/core/WholeFile.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/Connection.h"

namespace zeldu::hostsim {
namespace {

QString languageName(zeldu::Language language) {
    switch (language) {
        case zeldu::Language::Portuguese:
            return QStringLiteral("português");
        case zeldu::Language::Spanish:
            return QStringLiteral("espanhol");
        case zeldu::Language::English:
            return QStringLiteral("inglês");
    }
    return QString();
}

// The parameters a host's database connection carries; the password stays out of the table. They are
// text: a byte of the database's name that is not UTF-8 is shown as an escape.
QStringList hostConnectionParameters(const HostOptions& options, const oracle::Connection& connection) {
    return {
        QStringLiteral("SERVER NAME=") + withSystemBytesEscaped(absolutePath(options.databasePath)),
        QStringLiteral("USER NAME=") + connection.user(),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("LANGUAGE=") + options.language,
        QStringLiteral("DEFAULT COMPANY=") + options.defaultCompany,
    };
}

// LibExit runs once whatever happens after loading, before the library is unloaded.
class BoundLibrary {
  public:
    explicit BoundLibrary(const QString& path) : library_(path) {}
    ~BoundLibrary() {
        if (!exited_) {
            try {
                library_.LibExit();
            } catch (...) {
            }
        }
    }
    const ExtensionLibrary& operator*() const { return library_; }
    void exit() {
        exited_ = true;
        library_.LibExit();
    }

  private:
    ExtensionLibrary library_;
    bool exited_ = false;
};

void reportBinding(const HostSession& session, QTextStream& out) {
    const TDatabase* database = TSession::Default().FindDatabase(QStringLiteral("Data_Base"));
    if (!database) throw HostError(QStringLiteral("A biblioteca não criou o banco de dados Data_Base."));
    out << "Data_Base ligado à conexão do hospedeiro: "
        << (database->Handle() == session.handle() ? QStringLiteral("sim") : QStringLiteral("não")) << '\n';
    out << "Parâmetros de Data_Base (" << database->Params().Count() << "):\n";
    for (const QString& line : database->Params().Lines()) out << "  " << line << '\n';
    const zeldu::Language language = zeldu::TsiLangDispatcher::main().ActiveLanguage();
    out << "Idioma: " << int(language) << " (" << languageName(language) << ")\n";
    out << "Linhas *BDE* restantes em zeldu.zeldu_session: " << session.connectionParameterRows() << '\n';
}

// The files the run reads, checked before anything is opened, so a mistyped name is told in the host's
// words rather than in the loader's.
void checkInputFiles(const HostOptions& options) {
    const struct {
        const QString& path;
        const char* failure;
    } inputs[] = {
        {options.libraryPath, "Não foi possível carregar a biblioteca %1: %2"},
        {options.print.fieldsPath, "Não foi possível ler o arquivo de campos %1: %2"},
    };
    for (const auto& input : inputs) {
        if (input.path.isEmpty()) continue;
        try {
            checkReadableFile(input.path);
        } catch (const FileReadError& error) {
            throw HostError(QString::fromUtf8(input.failure).arg(input.path, error.reason()));
        }
    }
}

// A folder named for the run's output is made when missing, as a file named for it is; the folder it
// goes in must exist, as a file's must, so a mistyped path makes no tree of folders. A folder that
// cannot be made fails the run before it starts, not file by file after a run that says it succeeded.
void makeOutputFolder(const QString& path, const char* failure) {
    if (path.isEmpty()) return;
    if (isFolder(path)) return;
    // "imagens/" names the folder "imagens": the folder above is the one it goes in.
    QString folder = path;
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    QString reason;
    const QString above = absoluteFolderOf(folder);
    if (pathExists(folder))
        reason = QStringLiteral("já existe um arquivo com esse nome");
    else if (!isFolder(above))
        reason = QStringLiteral("a pasta %1 não existe").arg(above);
    else if (::mkdir(toSystemBytes(folder).constData(), 0777) != 0)
        reason = systemErrorText(errno);
    if (!reason.isEmpty()) throw HostError(QString::fromUtf8(failure).arg(path, reason));
}

}  // namespace

void runHost(const HostOptions& options, QTextStream& out, QTextStream& log) {
    Settings::checkFile();
    checkInputFiles(options);
    makeOutputFolder(options.screenshotDir, "Não foi possível criar a pasta das imagens %1: %2");
    makeOutputFolder(options.keepPdfDir, "Não foi possível criar a pasta dos extratos %1: %2");
    const double company = TryStrToFloat(options.defaultCompany).value_or(1.0);

    HostSession session(options.databasePath);
    // No report or picture of the run may take the place of what it reads, the database it just made
    // included.
    const RunInputs inputs({options.databasePath, options.libraryPath, options.print.fieldsPath});
    log << "Banco de dados: " << options.databasePath
        << (session.created() ? QStringLiteral(" (criado com dados de demonstração)") : QString()) << '\n';
    if (!session.hasCompany(company)) {
        throw HostError(QStringLiteral("--company: a empresa %1 não existe no banco de dados %2")
                            .arg(options.defaultCompany, options.databasePath));
    }
    session.setUpSession(company);
    session.writeConnectionParameters(hostConnectionParameters(options, *session.handle()));

    const QString libraryPath = options.libraryPath.isEmpty() ? defaultLibraryPath() : options.libraryPath;
    {
        BoundLibrary library(libraryPath);
        log << "Biblioteca carregada: " << libraryPath << '\n';
        (*library).DBSync(session.handle());
        session.commit();
        log << "DBSync concluído.\n";
        log.flush();
        if (options.command == HostCommand::Print)
            runPrint(*library, *session.handle(), options, out, log);
        else if (options.command == HostCommand::Freight)
            runFreight(*library, *session.handle(), options, out, log);
        else
            reportBinding(session, out);
        // On a terminal what the command found stands before the lines that follow it.
        out.flush();
        library.exit();
        log << "LibExit concluído.\n";
    }
    log << "Biblioteca descarregada.\n";
    session.commit();
}

}  // namespace zeldu::hostsim
