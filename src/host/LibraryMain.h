#pragma once
// The library's start and stop and the routines behind its entry points DBSync, LibExit and
// Ex_F_FechamentoFreteVendas.
#include <QObject>
#include <QString>

#include "platform/oracle/Connection.h"

namespace zeldu::host {

class TDataModule_Library;

// The data module created at load and freed by LibExit (nullptr before and after).
extern TDataModule_Library* DataModule_Library;

// Runs when the library is loaded: the start routine, provided the host created its widget
// application object (QApplication) first; without one no window can exist, and DBSync reports it.
void libraryLoaded();
// Runs when the library is unloaded: frees the globals a host that skipped LibExit left behind.
void libraryUnloaded();

// The start routine: the global windows in their order, then the data module, then the short date format.
void CriaFormulariosGlobais();

// Reads the host's "*BDE*" rows of zeldu.zeldu_session in n_value order as "NAME=value" lines (joined
// by CR LF) and deletes them, inside the host's session.
QString LeParametrosSessaoBDE();

// Binds the library to the host's open connection. On failure the database component is left as it
// was before the call, and the exception goes back to the host.
void DBSync(oracle::Connection* handle);

// Frees what the start routine created, in order; the library may then only be unloaded.
void LibExit();

// Opens the freight-closing list window, modally or not.
void Ex_F_FechamentoFreteVendas(bool modal);

// The global objects in the order the start routine created them (the ones still alive).
QList<QObject*> globalObjects();

}  // namespace zeldu::host
