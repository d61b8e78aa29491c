#pragma once
// The host sending the freight statements of some closed romaneios through the freight-closing
// window, as an operator does: the window lists the closed rows of the demo period, the given
// romaneios are marked and sent; in the statement window every carrier is chosen and sent, and each
// question is answered Yes. The messages queued in the outbox are listed afterwards.
#include <QList>
#include <QString>
#include <QTextStream>

#include "ExtensionLibrary.h"
#include "HostOptions.h"
#include "platform/oracle/Connection.h"

namespace zeldu::hostsim {

// HostError when a romaneio is not among the closed rows of the company. With options.keepPdfDir
// the statements are copied there while the send still has them (it deletes them at its end). The
// statements kept and the messages queued are told on `out`; progress, the messages and the error
// window the library shows, on `log`.
void runSendStatements(const ExtensionLibrary& library, oracle::Connection& connection,
                       const HostOptions& options, QTextStream& out, QTextStream& log);

// Keeps a copy of a statement: the copy is written whole beside the kept file of that name, which it
// replaces only then; zeldu::FileWriteError (the earlier copy left as it was) when it cannot be.
void guardaExtrato(const QString& extrato, const QString& destino);

}  // namespace zeldu::hostsim
