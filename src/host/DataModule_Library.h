#pragma once
// The library's data module: the shared database component "Data_Base" every query names, the
// language dispatcher the windows follow, and the grid pack's localizer.
#include <QObject>
#include <QString>

#include "host/CxLocalizer.h"
#include "platform/db/TDatabase.h"
#include "platform/core/TsiLangDispatcher.h"

namespace zeldu::host {

// The file of translations for the grid pack, looked up in the host executable's folder.
// Constant-initialised: the start routine runs while the library is being loaded, before dynamic
// initialisers of other files are guaranteed to have run.
inline constexpr QLatin1StringView kLocalizerFileName{"traducaodevexpress.ini"};

class TDataModule_Library : public QObject {
  public:
    // hostFolder: where the host's executable lives (the folder of the translation file).
    explicit TDataModule_Library(const QString& hostFolder);
    ~TDataModule_Library() override;

    TDatabase Database1;
    zeldu::TsiLangDispatcher& siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    // OnCreate: activates the localizer with the host's translation file when there is one.
    void DataModuleCreate(QObject* sender);
    // AfterConnect of Database1 (only when it connects by itself, never on a borrowed handle): enables
    // the role, the session's language settings and the company context of "DEFAULT COMPANY".
    void Database1AfterConnect(QObject* sender);
    // Sets the server's company context.
    void SetEmpresa(double empresa);

  private:
    QString hostFolder_;
};

}  // namespace zeldu::host
