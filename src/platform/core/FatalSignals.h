#pragma once
// The drafts of a run that a signal ends. A run stopped by Ctrl+C, a hang-up or a kill ends inside a
// signal, where no destructor runs: its drafts (WholeFile.h), megabytes for a long run, would stay on
// disk until another run swept the folder. Each draft is therefore noted while it exists, and the
// handlers that removeDraftsOnFatalSignals() installs remove every noted draft, then let the signal end
// the process as it would have (the same signal, the same exit status seen by the shell).
//
// A write past the process's file-size limit (ulimit -f) would end the process the same way, with no
// word of why. With the handlers in place it fails as a full disk does, so the writer names its file
// and the limit.
#include <signal.h>

#include <QByteArray>

namespace zeldu {

// Installs the handlers for SIGHUP, SIGINT, SIGQUIT, SIGTERM and SIGPIPE, and turns SIGXFSZ into a
// failed write. A signal the run inherited as ignored (nohup, a background job) stays ignored. Called
// by a program's main: a library loaded into a host leaves the host's signals alone.
void removeDraftsOnFatalSignals();

// While one lives, the signals above wait: a draft is noted in the same step as it is made on disk,
// and forgotten in the same step as it goes, so no signal sees it on disk unnoted or noted twice.
class SignalsHeld {
  public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_;  // the thread's signal mask before
};

// The draft at `path`, with the journals a database built in it may have beside it, is removed if a
// signal ends the run, until the note is forgotten.
struct DraftNote;
DraftNote* noteDraft(const QByteArray& path);
void forgetDraft(DraftNote* note);

}  // namespace zeldu
