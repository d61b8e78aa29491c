#pragma once
// The private folders the statement sends write their PDFs into: one per send, in the temporary
// folder, named after the process that sends ("zeldu-fechamento-frete-<process>-XXXXXX") and readable
// by its owner only. A send killed half-way leaves its folder behind with its statements; a later
// send removes the folders of processes that are no longer running, and never those of a send that
// still runs (another clerk's, or a second window of the same host).
#include <QLatin1StringView>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace zeldu::freight {

inline constexpr QLatin1StringView kPrefixoPastaDoEnvio("zeldu-fechamento-frete-");

// A new folder for a send of this process inside `temporaria`; isValid() tells whether it was made.
std::unique_ptr<QTemporaryDir> CriaPastaDoEnvio(const QString& temporaria);

// Removes from `temporaria` the send folders of this user whose process has ended; returns how many.
// Anything else there (a folder of a running send, another user's, a link) is left alone.
int RemovePastasDeEnviosEncerrados(const QString& temporaria);

}  // namespace zeldu::freight
