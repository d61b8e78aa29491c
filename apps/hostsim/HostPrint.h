#pragma once
// The host's side of a print: it prepares its certificate window with the selected orders, calls
// one printing export of the loaded library with the address of its window variable, closes the
// reports and saves what was printed. Nothing is written unless the whole print succeeded.
#include <QTextStream>

#include "HostOptions.h"

namespace zeldu::oracle {
class Connection;
}

namespace zeldu::hostsim {

class ExtensionLibrary;

// Runs `request` against the bound library over the host's connection; reports the pages printed
// on `out`, and its progress and the messages the layouts showed on `log`. HostError for an export that is
// not a printing export, an unknown order, a fields file the window cannot take, a print that raised, placed
// nothing or lost a text (a placement the report component refused or cut), or an output file that cannot be
// written; once the print has run, the error names the production lots it stamped, which stay stamped.
void runPrint(const ExtensionLibrary& library, oracle::Connection& connection, const HostOptions& options,
              QTextStream& out, QTextStream& log);

}  // namespace zeldu::hostsim
