#include "platform/core/FatalSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zeldu {
namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};
constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};

}  // namespace

// A noted draft: a link of a list that a handler can walk without allocating.
struct DraftNote {
    DraftNote* previous;
    DraftNote* next;
    char* path;  // right after the note, in the same block
};

namespace {

// The noted drafts. A handler may run on any thread, while another thread notes a draft: both take the
// flag. The thread that notes holds the signals meanwhile, so a handler on that thread never waits for
// itself.
std::atomic_flag busy = ATOMIC_FLAG_INIT;
DraftNote* noted = nullptr;

void take() {
    while (busy.test_and_set(std::memory_order_acquire)) {
    }
}
void release() { busy.clear(std::memory_order_release); }

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndingSignals) sigaddset(&set, signal);
    return set;
}

// Only calls the system may make inside a handler: unlink, memcpy, strlen, sigaction, raise.
void removeDrafts() {
    take();
    char path[4096 + 16];
    for (const DraftNote* note = noted; note; note = note->next) {
        const char* draft = note->path;
        ::unlink(draft);
        const size_t length = std::strlen(draft);
        if (length >= 4096) continue;
        std::memcpy(path, draft, length);
        for (const char* journal : kJournals) {
            const size_t suffix = std::strlen(journal);
            std::memcpy(path + length, journal, suffix + 1);
            ::unlink(path);
        }
    }
    // The flag stays taken: the process ends here, and no draft may be noted after the sweep.
}

void removeDraftsAndEnd(int signal) {
    const int savedErrno = errno;
    removeDrafts();
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    ::sigaction(signal, &usual, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::raise(signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);  // delivered here: the process ends
    errno = savedErrno;
}

// Nothing: the write that went past the limit fails with EFBIG and its writer says so.
void writePastTheLimitFails(int) {}

bool inheritedAsIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void install(int signal, void (*handler)(int)) {
    if (inheritedAsIgnored(signal)) return;
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = endingSignals();  // one sweep at a time
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void removeDraftsOnFatalSignals() {
    for (int signal : kEndingSignals) install(signal, removeDraftsAndEnd);
    install(SIGXFSZ, writePastTheLimitFails);
}

SignalsHeld::SignalsHeld() {
    const sigset_t held = endingSignals();
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

DraftNote* noteDraft(const QByteArray& path) {
    auto* note = static_cast<DraftNote*>(std::malloc(sizeof(DraftNote) + size_t(path.size()) + 1));
    if (!note) throw std::bad_alloc();
    note->path = reinterpret_cast<char*>(note + 1);
    std::memcpy(note->path, path.constData(), size_t(path.size()) + 1);
    note->previous = nullptr;
    const SignalsHeld held;
    take();
    note->next = noted;
    if (noted) noted->previous = note;
    noted = note;
    release();
    return note;
}

void forgetDraft(DraftNote* note) {
    if (!note) return;
    {
        const SignalsHeld held;
        take();
        if (note->previous)
            note->previous->next = note->next;
        else
            noted = note->next;
        if (note->next) note->next->previous = note->previous;
        release();
    }
    std::free(note);
}

}  // namespace zeldu
