#include "host/LibraryMain.h"

#include <QApplication>
#include <utility>
#include <vector>

#include "host/DataModule_Library.h"
#include "host/FreightExport.h"
#include "host/GlobalWindows.h"
#include "host/SessionParameters.h"
#include "common/U_ZELDU.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ExceptionRouting.h"
#include "printing/common/MensagensDialogos.h"
#include "REVivavi/BolBancoPlugin.h"

namespace zeldu::host {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The handle the last successful DBSync attached. Database1's handle is borrowed only when it is
// this one; otherwise it is a connection the component opened by itself.
oracle::Connection* boundHandle = nullptr;

// The windows need a widget application; a console host's QCoreApplication is not one, and creating a
// window there would end the host's process.
bool hasWidgetApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

TDataModule_Library& dataModule() {
    if (DataModule_Library) return *DataModule_Library;
    if (!hasWidgetApplication()) {
        throw EZeldu(
            QStringLiteral("A biblioteca foi carregada sem que o programa hospedeiro tivesse criado o seu "
                           "objeto de aplicação com janelas (QApplication); carregue-a depois de criá-lo."));
    }
    throw EZeldu(QStringLiteral("A biblioteca já foi encerrada (LibExit) e não pode mais ser usada."));
}

QStringList parameterLinesOfSession() {
    TQuery query;
    query.SetDatabaseName(QStringLiteral("data_base"));
    query.SQL().Add(
        QStringLiteral("select * from zeldu.zeldu_session where name like '*BDE*%' order by n_value"));
    query.Open();
    std::vector<SessionRow> rows;
    for (; !query.Eof(); query.Next()) {
        rows.push_back({query.FieldByName(QStringLiteral("name")).AsString(),
                        query.FieldByName(QStringLiteral("c_value")).AsString()});
    }
    query.Close();
    return parameterLinesFromSessionRows(rows);
}

// The global reads nullptr before the data module is freed, as LibExit orders it.
void freeDataModule() {
    TDataModule_Library* dataModule = std::exchange(DataModule_Library, nullptr);
    delete dataModule;
}

void deleteSessionParameterRows() {
    TQuery query;
    query.SetDatabaseName(QStringLiteral("data_base"));
    query.SQL().Add(QStringLiteral("delete zeldu.zeldu_session where name like '*BDE*%'"));
    query.ExecSQL();
}

}  // namespace

QList<QObject*> globalObjects() {
    QList<QObject*> objects = globalWindows();
    if (DataModule_Library) objects << DataModule_Library;
    return objects;
}

void libraryLoaded() {
    // The bank plug-ins register as the library loads, before the start routine, as every used
    // unit initialises before its users.
    revivavi::TBolBancoRegistro::Instance();
    if (hasWidgetApplication()) CriaFormulariosGlobais();
}

void libraryUnloaded() {
    // Without the application object the windows can no longer be freed safely; the process is ending.
    if (!hasWidgetApplication()) return;
    liberaJanelasDeFrete();
    freeGlobalWindows();
    freeDataModule();
}

void CriaFormulariosGlobais() {
    // Qt needs no deferred unit loader for its widgets; what stands in its place is the route of the
    // printing layouts' messages (they link no widgets) to the dialog service.
    printing::instalaMensagensNoServicoDeDialogos();
    createGlobalWindows();
    DataModule_Library = new TDataModule_Library(QCoreApplication::applicationDirPath());
    TFormatSettings::global().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
}

QString LeParametrosSessaoBDE() {
    const QStringList lines = parameterLinesOfSession();
    deleteSessionParameterRows();
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

void DBSync(oracle::Connection* handle) {
    TDataModule_Library& module = dataModule();
    ui::setApplicationExceptionHandler(errorWindowHandler());
    if (!handle) throw EZeldu(QStringLiteral("DBSync recebeu um handle de banco de dados vazio."));

    TDatabase& database = module.Database1;
    oracle::Connection* const previousHandle =
        database.Handle() && database.Handle() == boundHandle ? boundHandle : nullptr;
    const QStringList previousParameters = database.Params().Lines();
    try {
        database.Close();
        database.SetHandle(handle);
        const QString parameters = LeParametrosSessaoBDE();
        database.SetHandle(nullptr);
        database.Params().SetText(parameters);
        database.SetHandle(handle);
    } catch (...) {
        // Never half-bound: back to the earlier borrowed handle and parameters, or detached.
        database.SetHandle(nullptr);
        database.Params().Assign(previousParameters);
        if (previousHandle) database.SetHandle(previousHandle);
        throw;
    }
    boundHandle = handle;
    module.siLangDispatcher_Main.setActiveLanguage(languageFromParameters(database.Params()));
}

void LibExit() {
    ui::setApplicationExceptionHandler({});
    liberaJanelasDeFrete();
    freeGlobalWindows();
    freeDataModule();
    boundHandle = nullptr;
    // Nothing to finalise for Qt's widgets (the counterpart of the start routine's loader).
}

void Ex_F_FechamentoFreteVendas(bool modal) {
    dataModule();
    AbreFechamentoFreteVendas(modal);
}

}  // namespace zeldu::host
