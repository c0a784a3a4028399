/*
 * Turns SIGINT and SIGTERM into two atomics that the handler writes and the rest of the program
 * reads.
 */
#include "platform/device/QuitSignals.h"

#include <csignal>

namespace tsim {
namespace {

// Lock-free, so a store from the handler is safe.
std::atomic<bool> g_requested{false};
std::atomic<int> g_signal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void onQuitSignal(int number) {
    int none = 0;
    // Succeeds only while g_signal is 0, so SIGINT followed by SIGTERM still exits with 130. The
    // number is stored before the flag, so whoever sees the flag finds it.
    g_signal.compare_exchange_strong(none, number);
    g_requested.store(true);
}

}  // namespace

void QuitSignals::install() {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
}

const std::atomic<bool>& QuitSignals::flag() { return g_requested; }

int QuitSignals::signal() { return g_signal.load(); }

int QuitSignals::exitStatus() { return signal() ? 128 + signal() : 0; }

void QuitSignals::clear() {
    g_requested.store(false);
    g_signal.store(0);
}

}  // namespace tsim
