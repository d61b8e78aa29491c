#pragma once
// The host opening the freight closing of sales through Ex_F_FechamentoFreteVendas.
#include <QTextStream>

#include "ExtensionLibrary.h"
#include "HostOptions.h"
#include "platform/oracle/Connection.h"

namespace zeldu::hostsim {

// With a screen the person works in the window until closing it (a modeless window keeps the host's
// event loop running until then). Without one the window is shown off screen, long enough for its
// picture to be saved, then closed; progress and messages go to `log`. With options.sendStatements the
// host sends the statements of those romaneios instead (runSendStatements).
void runFreight(const ExtensionLibrary& library, oracle::Connection& connection, const HostOptions& options,
                QTextStream& out, QTextStream& log);

// Whether the windows have a screen to appear on.
bool hasScreen();

}  // namespace zeldu::hostsim
