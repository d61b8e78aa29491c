#pragma once
// What the stand-in host does with its command line, in the order a host calls the library: open
// its session, leave its parameters, load the library, DBSync, the command, LibExit, unload.
#include <QTextStream>

#include "HostOptions.h"

namespace zeldu::hostsim {

// Writes what the run found and made to `out`, and its progress and the library's messages to `log`;
// HostError (or the library's exception) on failure.
void runHost(const HostOptions& options, QTextStream& out, QTextStream& log);

}  // namespace zeldu::hostsim
