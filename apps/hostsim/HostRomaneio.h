#pragma once
// The host opening one romaneio's closing window through the freight-closing window, as an operator
// does: the list shows every romaneio of the company from 2000 on, the romaneio is chosen and
// "&Detalhes" opens its window. With a screen the person works in it; without one it is shown off
// screen and closed. With options.screenshotDir a picture of each of its tabs is saved there.
#include <QTextStream>

#include "ExtensionLibrary.h"
#include "HostOptions.h"

namespace zeldu::hostsim {

// HostError when the romaneio is not in the company's list. The window opened and the pictures saved
// are told on `out`, progress and messages on `log`.
void runOpenRomaneio(const ExtensionLibrary& library, const HostOptions& options, QTextStream& out,
                     QTextStream& log);

}  // namespace zeldu::hostsim
