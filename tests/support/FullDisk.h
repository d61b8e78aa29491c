#pragma once
// A full disk without filling one: while a FullDisk lives, no file of this process can grow past a
// few bytes (writes beyond fail with EFBIG, as they fail with ENOSPC on a full disk). Child processes
// inherit the limit; FullDisk::applyInChild sets it in a child about to start.
#include <sys/resource.h>

#include <csignal>

namespace zeldu {

class FullDisk {
  public:
    static constexpr rlim_t kRoomLeft = 512;

    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        applyInChild();
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Async-signal-safe: fit for QProcess::setChildProcessModifier.
    static void applyInChild() {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kRoomLeft;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

}  // namespace zeldu
