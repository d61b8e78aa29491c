#include "CancelOnInterrupt.h"

#include <atomic>
#include <csignal>

namespace zeldu::oraclesql {

namespace {

std::atomic<oracle::Connection*> cancelled{nullptr};
struct sigaction previous {};

// Only sets the session's cancel flag: nothing else is safe inside a signal handler.
void onInterrupt(int) {
    if (oracle::Connection* session = cancelled.load()) session->interrupt();
}

}  // namespace

CancelOnInterrupt::CancelOnInterrupt(oracle::Connection& session) {
    cancelled.store(&session);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the next Ctrl+C has its usual effect
    sigaction(SIGINT, &action, &previous);
}

CancelOnInterrupt::~CancelOnInterrupt() {
    sigaction(SIGINT, &previous, nullptr);
    cancelled.store(nullptr);
}

}  // namespace zeldu::oraclesql
