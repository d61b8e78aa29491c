/*
 * Exercises the library's life cycle from the host's side: global creation, binding to the host's
 * connection with DBSync, and release with LibExit. The host is played by a recording connection,
 * so tests can check which statements were sent, in what order and with which binds. The database
 * has two ways to get a connection: DBSync lends it the host's handle, or, with no handle, opening
 * a query makes it connect through a factory and run the connect handler. The globals, settings,
 * factory and exception handler are process-wide, so the fixture builds them before each test and
 * undoes them afterwards.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "HostFixtures.h"
#include "support/QtPrinters.h"
#include "host/DataModule_Library.h"
#include "host/LibraryMain.h"
#include "common/U_ZELDU.h"
#include "common/forms/C_Erro.h"
#include "common/forms/C_PesquisaGlobal.h"
#include "common/forms/C_PesquisaGlobal5.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Settings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ExceptionRouting.h"
#include "support/ScriptedDialogs.h"
#include "printing/common/BlocosLayout.h"

namespace zeldu::host {
namespace {

using testing::RecordingConnection;
using testing::run;
using zeldu::Language;

// A well-formed value of 29 characters; the malformed ones further down depart from it in letter
// case, length or character set.
const QString kPassphrase = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012");

class HostBridge : public ::testing::Test {
  protected:
    // The order matters: widgets need the application object before the global forms are created.
    // The design-time parameters are copied last, before any DBSync can replace them.
    void SetUp() override {
        testing::ensureApplication();
        Settings::set(QStringLiteral("role_passphrase"), kPassphrase);
        testing::createHostTables(host.inner());
        CriaFormulariosGlobais();
        designParameters = database().Params().Lines();
    }
    // LibExit comes first so that the data module lets go of the borrowed host connection while
    // that member is still alive. The factory must be removed too, because its lambda captures
    // this fixture.
    void TearDown() override {
        LibExit();
        TDatabase::SetConnectionFactory({});
        Settings::clearOverrides();
    }

    TDatabase& database() { return DataModule_Library->Database1; }
    Language language() { return DataModule_Library->siLangDispatcher_Main.ActiveLanguage(); }

    // The order goes into N_VALUE, the column that decides the sequence of the parameter lines, so
    // rows can be inserted out of order on purpose.
    void addSessionRow(const QString& name, const QString& value, int order) {
        auto s = host.inner().prepare(
            "INSERT INTO ZELDU.ZELDU_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:1, :2, :3)");
        s->bind("1", Variant::fromString(name));
        s->bind("2", Variant::fromString(value));
        s->bind("3", Variant::fromInteger(order));
        s->execute();
    }
    QStringList sessionNames() {
        auto s = host.inner().prepare("SELECT NAME FROM ZELDU.ZELDU_SESSION ORDER BY N_VALUE");
        s->execute();
        QStringList names;
        while (s->next()) names << s->value(0).toString();
        return names;
    }
    // Finds the database by its registered name, as the application's queries do. If no handle is
    // attached, opening the query is what triggers the connection.
    void openQueryOnDataBase() {
        TQuery query;
        query.SetDatabaseName(QStringLiteral("Data_Base"));
        query.SQL().Add(QStringLiteral("select 1 X from dual"));
        query.Open();
    }
    // The database connects by itself through a recording session; ownLog holds what it was sent.
    void installOwnConnectionFactory(const QString& failingMarker = QString()) {
        // Dropped first, so that an attempt that never reaches the factory reads as no statements
        // rather than showing the previous attempt's log.
        ownLog.reset();
        // The marker is captured by value because the factory runs later, when the database
        // connects, after this method's argument has gone.
        TDatabase::SetConnectionFactory([this, failingMarker](const TStrings&) {
            auto connection = std::make_unique<RecordingConnection>();
            if (!failingMarker.isEmpty())
                connection->failOn(failingMarker, QStringLiteral("ORA-20001: falhou"));
            // The log is shared and taken before the connection is moved away, so it stays
            // readable even when a failed connect destroys the connection.
            ownLog = connection->sharedLog();
            return std::unique_ptr<oracle::Connection>(std::move(connection));
        });
    }
    QStringList ownStatements() const {
        return ownLog ? RecordingConnection::statementsOf(*ownLog) : QStringList();
    }

    RecordingConnection host;
    std::shared_ptr<std::vector<testing::RecordedStatement>> ownLog;
    QStringList designParameters;
};

// Rows are taken in N_VALUE order and every "*BDE*" in the name is removed, not just the leading
// one: "*BDE*A*BDE*B" with value 1 becomes "AB=1". Repeated names are kept as separate lines. The
// rows taken are deleted from the table, and the others stay for whoever owns them.
TEST_F(HostBridge, DBSyncTakesOverTheHostsParameterRows) {
    addSessionRow("*BDE*USER NAME", "x", 2);
    addSessionRow("*BDE*A*BDE*B", "1", 1);
    addSessionRow("*bde*LOWER", "y", 3);  // the marker is case-sensitive: not the library's row
    addSessionRow("*BDE*LANGUAGE", "3", 4);
    addSessionRow("*BDE*LANGUAGE", "2", 5);
    addSessionRow("OTHER", "z", 6);

    DBSync(&host);

    EXPECT_EQ(database().Handle(), &host);
    EXPECT_EQ(database().Params().Lines(), QStringList({"AB=1", "USER NAME=x", "LANGUAGE=3", "LANGUAGE=2"}));
    EXPECT_EQ(language(), Language::English) << "the first LANGUAGE line wins";
    EXPECT_EQ(sessionNames(), QStringList({"*bde*LOWER", "OTHER"}));
    // The host has already prepared its own session, so attaching its handle must not send the
    // role, NLS or company statements again.
    for (const QString& sql : host.statements()) {
        EXPECT_FALSE(sql.contains(QStringLiteral("SET ROLE")) || sql.contains(QStringLiteral("SET_NLS")) ||
                     sql.contains(QStringLiteral("SET_EMPRESA")))
            << "the connect handler ran on a borrowed handle: " << sql.toStdString();
    }
}

// Only "3" and "2" select another language; text, an empty value and a missing parameter all fall
// back to Portuguese.
TEST_F(HostBridge, LanguageComesFromTheLanguageParameter) {
    const std::pair<QString, Language> cases[] = {
        {"3", Language::English},         {"2", Language::Spanish},   {"1", Language::Portuguese},
        {"Inglês", Language::Portuguese}, {"", Language::Portuguese},
    };
    for (const auto& [value, expected] : cases) {
        // Set before each case so that a result can't simply be carried over from the case before.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(3);
        addSessionRow("*BDE*LANGUAGE", value, 1);
        DBSync(&host);
        EXPECT_EQ(language(), expected) << value.toStdString();
    }
    // Each DBSync consumes its row, which is why every case can reuse order 1 and why nothing is
    // left for this call.
    DBSync(&host);  // no row left: the parameter is missing
    EXPECT_EQ(language(), Language::Portuguese);
}

// The parameters are replaced, not merged: the LANGUAGE line of the first call is gone after the
// second, and the language falls back with it. The handle stays usable for queries.
TEST_F(HostBridge, ASecondDBSyncWithoutRowsEmptiesTheParametersAndStaysAttached) {
    addSessionRow("*BDE*LANGUAGE", "2", 1);
    DBSync(&host);
    DBSync(&host);
    EXPECT_TRUE(database().Params().Lines().isEmpty());
    EXPECT_EQ(language(), Language::Portuguese);
    EXPECT_EQ(database().Handle(), &host);
    EXPECT_NO_THROW(openQueryOnDataBase());
}

// No DBSync here, so opening the query makes the database connect through the factory. The
// handler's three statements must come before the query's own: role first, then the NLS
// parameters, then the company.
TEST_F(HostBridge, ConnectHandlerRunsWhenTheDatabaseConnectsByItself) {
    database().Params().SetValue(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("7"));
    installOwnConnectionFactory();
    openQueryOnDataBase();
    const QStringList statements = ownStatements();
    ASSERT_GE(statements.size(), 4);
    // Compared without trimming, line break included, because the pass phrase is part of the
    // statement's text; the other statements are trimmed first.
    EXPECT_EQ(statements[0], QStringLiteral("SET ROLE ZELDU_USER IDENTIFIED BY ") + kPassphrase + "\r\n");
    EXPECT_EQ(statements[1].trimmed(), QStringLiteral("BEGIN ZELDU.SET_NLS_PARAMETERS; END;"));
    EXPECT_EQ(statements[2].trimmed(), QStringLiteral("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(:empresa); END;"));
    const auto& binds = (*ownLog)[2].binds;
    ASSERT_EQ(binds.size(), 1u);
    // The parameter is the text "7", but it must be bound as a number of type Double.
    EXPECT_EQ(binds[0].second.type(), VarType::Double);
    EXPECT_EQ(binds[0].second.toDouble(), 7);
    EXPECT_TRUE(statements[3].contains(QStringLiteral("select 1 X from dual")));
}

// "sete" isn't a number, so the handler must bind company 1 instead of failing the connect.
TEST_F(HostBridge, ConnectHandlerDefaultsTheCompanyToOne) {
    database().Params().SetValue(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("sete"));
    installOwnConnectionFactory();
    openQueryOnDataBase();
    ASSERT_GE(ownLog->size(), 3u);
    EXPECT_EQ((*ownLog)[2].binds.at(0).second.toDouble(), 1);
}

TEST_F(HostBridge, SetEmpresaSetsTheServersCompanyContext) {
    DBSync(&host);
    // Emptied after DBSync so that the count of one below covers SetEmpresa alone.
    host.log().clear();
    DataModule_Library->SetEmpresa(5);
    ASSERT_EQ(host.log().size(), 1u);
    EXPECT_EQ(host.log()[0].sql.trimmed(),
              QStringLiteral("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(:empresa); END;"));
    ASSERT_EQ(host.log()[0].binds.size(), 1u);
    EXPECT_EQ(host.log()[0].binds[0].second.type(), VarType::Double);
    // The client-side value has to follow the server's context, or the two would disagree about
    // the current company.
    EXPECT_EQ(EmpresaAtual().toInt(), 5);
}

// The second statement fails. Finding it exactly once shows that it isn't retried, and the company
// statement and the query must not follow on a half-prepared session. The error reaches the code
// that opened the query.
TEST_F(HostBridge, ConnectHandlerStopsAtTheFirstFailingStatement) {
    installOwnConnectionFactory(QStringLiteral("SET_NLS_PARAMETERS"));
    EXPECT_THROW(openQueryOnDataBase(), oracle::OracleError);
    const QStringList statements = ownStatements();
    EXPECT_EQ(statements.filter(QStringLiteral("SET_NLS_PARAMETERS")).size(), 1);
    EXPECT_TRUE(statements.filter(QStringLiteral("SET_EMPRESA")).isEmpty());
    EXPECT_TRUE(statements.filter(QStringLiteral("select 1 X")).isEmpty());
}

// The phrase is placed in the SQL text rather than bound, so its form must be checked before the
// statement is built. The cases are a missing setting, lower case, too few characters, and the
// right length of 29 but with a semicolon and a space.
TEST_F(HostBridge, AMalformedPassphraseNeverReachesTheServer) {
    const std::optional<QString> phrases[] = {std::nullopt, QStringLiteral("abcdefghijklmnopqrstuvwxyz012"),
                                              QStringLiteral("SHORT"),
                                              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW; DROP")};
    for (const auto& phrase : phrases) {
        Settings::set(QStringLiteral("role_passphrase"), phrase);
        installOwnConnectionFactory();
        try {
            openQueryOnDataBase();
            ADD_FAILURE() << "connected with a malformed pass phrase";
        } catch (const EZeldu& error) {
            if (phrase) {
                EXPECT_FALSE(QString::fromUtf8(error.what()).contains(*phrase));
            }
        }
        EXPECT_TRUE(ownStatements().filter(QStringLiteral("SET ROLE")).isEmpty());
    }
}

// The simulated server echoes the whole statement in its error. The phrase must be taken out
// before the error reaches the caller, while the leading ORA code is kept so the cause can still
// be recognised.
TEST_F(HostBridge, ARefusedRoleDoesNotShowThePassphrase) {
    TDatabase::SetConnectionFactory([](const TStrings&) {
        auto connection = std::make_unique<RecordingConnection>();
        connection->failOn(
            QStringLiteral("SET ROLE"),
            QStringLiteral("ORA-01979: senha inválida em SET ROLE ZELDU_USER IDENTIFIED BY ") + kPassphrase);
        return std::unique_ptr<oracle::Connection>(std::move(connection));
    });
    try {
        openQueryOnDataBase();
        ADD_FAILURE() << "the role was refused";
    } catch (const oracle::OracleError& error) {
        EXPECT_FALSE(error.text().contains(kPassphrase)) << error.text().toStdString();
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("ORA-01979")));
    }
}

// DBSync must change either everything or nothing. After one good call, both a connection without
// the session table and a null handle have to leave the earlier handle and parameter lines in
// place.
TEST_F(HostBridge, AFailingDBSyncLeavesTheComponentAsItWas) {
    addSessionRow("*BDE*LANGUAGE", "3", 1);
    DBSync(&host);
    const QStringList boundParameters = database().Params().Lines();

    // createHostTables never ran on this connection, so reading the session rows from it fails.
    RecordingConnection withoutSessionTable;
    EXPECT_ANY_THROW(DBSync(&withoutSessionTable));
    EXPECT_EQ(database().Handle(), &host);
    EXPECT_EQ(database().Params().Lines(), boundParameters);

    EXPECT_THROW(DBSync(nullptr), EZeldu);
    EXPECT_EQ(database().Handle(), &host);
    EXPECT_EQ(database().Params().Lines(), boundParameters);
}

// The same rule with nothing bound before: the handle stays null and the parameters keep their
// design-time lines, so no part of the failed attempt remains.
TEST_F(HostBridge, AFailingFirstDBSyncLeavesTheComponentDetached) {
    RecordingConnection withoutSessionTable;
    EXPECT_ANY_THROW(DBSync(&withoutSessionTable));
    EXPECT_EQ(database().Handle(), nullptr);
    EXPECT_EQ(database().Params().Lines(), designParameters);
}

// SetUp has already created the globals, so they are released first and created again under
// observation. The date format is set to another value beforehand, which proves that the start
// routine writes it.
TEST_F(HostBridge, StartCreatesTheSearchDialogsTheErrorWindowThenTheDataModuleThenTheDateFormat) {
    LibExit();
    TFormatSettings::global().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    CriaFormulariosGlobais();
    QStringList created;
    for (QObject* global : globalObjects()) created << global->objectName();
    EXPECT_EQ(created, QStringList({"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobalXE",
                                    "F_Erro", "DataModule_Library"}));
    const QList<QObject*> globals = {forms::F_PesquisaGlobal, forms::F_PesquisaGlobal2, forms::F_PesquisaGlobal5,
                                     forms::F_PesquisaGlobalXE, forms::F_Erro};
    // Compares addresses as well as names, so each global variable must point at the object listed
    // in its position.
    EXPECT_EQ(globalObjects().mid(0, 5), globals);
    EXPECT_EQ(TFormatSettings::global().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
}

// The error window becomes the application's handler before anything in DBSync can fail.
TEST_F(HostBridge, DBSyncRoutesWindowExceptionsToTheErrorWindow) {
    RecordingConnection withoutSessionTable;
    const struct {
        const char* road;
        oracle::Connection* handle;
    } cases[] = {{"bound", &host}, {"failed", &withoutSessionTable}, {"no handle", nullptr}};
    for (const auto& c : cases) {
        // Removed for each road, so that a handler installed by the previous one can't make this
        // case pass.
        ui::setApplicationExceptionHandler({});
        // Two of the three roads are expected to throw; only the handler left behind matters here.
        try {
            DBSync(c.handle);
        } catch (const std::exception&) {
        }
        ui::ScopedScriptedDialogs dialogs;
        // Queued before the exception is routed, because the error window runs modally and would
        // otherwise wait for an answer.
        dialogs->answerModal();
        ui::handleException(std::make_exception_ptr(EZeldu(QStringLiteral("Falha de teste"))));
        ASSERT_EQ(dialogs->shown().size(), 1u) << c.road;
        EXPECT_EQ(dialogs->shown()[0].kind, ui::ScriptedDialogs::Kind::Modal) << c.road;
        EXPECT_EQ(dialogs->shown()[0].objectName, QStringLiteral("F_Erro")) << c.road;
        EXPECT_EQ(forms::F_Erro->MensagemTecnica(), QStringLiteral("Falha de teste")) << c.road;
    }
}

// The layouts link no widgets; their messages (the edible check's) must still reach the person.
TEST_F(HostBridge, PrintingMessagesReachTheDialogServiceFromTheStart) {
    // DBSync isn't called: the message route must already be in place once the global objects
    // exist.
    ui::ScopedScriptedDialogs dialogs;
    dialogs->answerMessage(ui::mrOk);
    printing::mostraMensagemErro(QStringLiteral("Não há produtos para imprimir!"));
    const auto messages = dialogs->messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_EQ(messages[0].type, ui::MsgDlgType::Error);
    EXPECT_EQ(messages[0].buttons, ui::MsgDlgButtons(ui::mbOK));
}

// Each global is watched through its destroyed signal, so the checks run in the middle of LibExit.
// At that moment the global must already be unset and the exception handler gone, or an error
// raised during the release could reach a window being freed. Release follows creation order,
// which puts the data module last, after the forms.
TEST_F(HostBridge, LibExitFreesTheGlobalsAfterRemovingTheHandler) {
    DBSync(&host);
    QStringList freed;
    for (QObject* global : globalObjects()) {
        QObject::connect(global, &QObject::destroyed, [&freed, global] {
            EXPECT_FALSE(globalObjects().contains(global))
                << "a global still pointed at its object while it was freed";
            EXPECT_FALSE(ui::applicationExceptionHandler()) << "the handler outlived the windows";
            freed << global->objectName();
        });
    }
    // Names are copied beforehand because the list is empty once LibExit returns.
    QStringList created;
    for (QObject* global : globalObjects()) created << global->objectName();

    LibExit();

    EXPECT_EQ(freed, created);
    EXPECT_TRUE(globalObjects().isEmpty()) << "every global reads nil";
    EXPECT_EQ(created.last(), QStringLiteral("DataModule_Library")) << "the data module goes last";
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(TSession::Default().FindDatabase(kDataBase), nullptr);
    EXPECT_TRUE(host.isOpen()) << "the host's connection is borrowed, never closed";
    EXPECT_THROW(DBSync(&host), EZeldu) << "after LibExit the library only waits to be unloaded";
    CriaFormulariosGlobais();  // for TearDown
}

// Builds data modules directly on a temporary folder, without the global start routine, so the
// presence of the localizer file is the only thing that changes.
TEST(DataModuleCreate, ActivatesTheLocalizerOnlyWhenTheHostHasTheFile) {
    testing::ensureApplication();
    QTemporaryDir folder;
    {
        TDataModule_Library without(folder.path());
        EXPECT_FALSE(without.cxLocalizer.Active());
    }
    // With two language sections the second one, index 1, is used; with a single section index 1
    // doesn't exist and becomes 0. Values read the same with or without quotes.
    const struct {
        const char* content;
        int languageIndex;
        const char* text;
    } cases[] = {
        {"[1033]\nsGridNoData=\"No data\"\n[1046]\nsGridNoData=\"Sem dados\"\n", 1, "Sem dados"},
        {"[1046]\nsGridNoData=Sem dados\n", 0, "Sem dados"},  // the index is clamped to the file's languages
    };
    for (const auto& c : cases) {
        QFile file(folder.filePath(kLocalizerFileName));
        // Truncate matters because the second content is shorter than the first and would
        // otherwise leave its tail behind.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closed before the module is built, so that the buffered text is on disk when the module
        // reads it.
        file.close();
        TDataModule_Library module(folder.path());
        EXPECT_TRUE(module.cxLocalizer.Active());
        EXPECT_EQ(module.cxLocalizer.FileName(), folder.filePath(kLocalizerFileName));
        EXPECT_EQ(module.cxLocalizer.LanguageIndex(), c.languageIndex);
        EXPECT_EQ(module.cxLocalizer.Text("sGridNoData", "?"), QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace zeldu::host
