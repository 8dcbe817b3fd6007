#include "render/stopsignals.h"

#include <atomic>
#include <unistd.h>

namespace {

// Set by the handler, which may run on any thread: a lock-free atomic is
// safe to store to there.
std::atomic<int> arrived{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void noteStopSignal(int signal) {
    arrived.store(signal);
}

}  // namespace

StopSignalCatch::StopSignalCatch() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (sigaction(kSignals[i], nullptr, &before_[i]) != 0 || before_[i].sa_handler == SIG_IGN) continue;
        struct sigaction caught {};
        caught.sa_handler = noteStopSignal;
        sigemptyset(&caught.sa_mask);
        // Interrupted calls carry on, so that no write fails for it; the
        // handler returns to the default action, for a second signal.
        caught.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(kSignals[i], &caught, nullptr);
    }
}

StopSignalCatch::~StopSignalCatch() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &before_[i], nullptr);
}

int stopSignal() {
    return arrived.load();
}

void endByStopSignal(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);  // only where the signal's default action did not end it
}
